#include "applicatie.h"
#include "dialogen.h"
#include "hoofdvenster.h"
#include "opdrachtregel.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // opdracht.brouwsel waits for the program to open brew files.
    const Opdrachtregel opdracht = leesOpdrachtregel(argc, argv);
    if (opdracht.stoppen)
        return *opdracht.stoppen;
    QApplication app(argc, argv);
    zetApplicatie(app);
    QtDialogen dialogen;
    Applicatie vensters(dialogen);
    dialogen.zetOuder(vensters.Form1.get());
    vensters.Form1->show();
    return QApplication::exec();
}
