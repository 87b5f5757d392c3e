#include "applicatie.h"
#include "dialogen.h"
#include "hoofdvenster.h"
#include "brouwbestand.h"
#include "opdrachtregel.h"

#include <QApplication>

#include <csignal>

int main(int argc, char* argv[])
{
    // A write beyond the file-size limit fails with an error instead of ending
    // the program; the save then says why.
    std::signal(SIGXFSZ, SIG_IGN);
    const Opdrachtregel opdracht = leesOpdrachtregel(argc, argv);
    if (opdracht.stoppen)
        return *opdracht.stoppen;
    QApplication app(argc, argv);
    zetApplicatie(app);
    QtDialogen dialogen;
    Applicatie vensters(dialogen);
    dialogen.zetOuder(vensters.Form1.get());
    vensters.Form1->show();
    // A file that cannot be opened gives its error box, and the program starts empty.
    if (!opdracht.brouwsel.isEmpty())
        vensters.Form1->brouwbestand()->open(opdracht.brouwsel);
    return QApplication::exec();
}
