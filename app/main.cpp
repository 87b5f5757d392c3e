/*
 * Starts the program: reads the command line, which may end the run at once with its exit code,
 * then builds the application, the dialogs, the settings and the windows. It shows the main
 * window, and opens the brew file the command line names, if any.
 */
#include "applicatie.h"
#include "dialogen.h"
#include "hoofdvenster.h"
#include "brouwbestand.h"
#include "instellingen.h"
#include "opdrachtregel.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const Opdrachtregel opdracht = leesOpdrachtregel(argc, argv);
    if (opdracht.stoppen)
        return *opdracht.stoppen;
    QApplication app(argc, argv);
    zetApplicatie(app);
    QtDialogen dialogen;
    const auto instellingen
        = opdracht.standaardinstellingen ? Instellingen::standaard() : Instellingen::vanGebruiker();
    Applicatie vensters(dialogen, *instellingen);
    // The dialogs get the main window as their parent once the windows exist.
    dialogen.zetOuder(vensters.Form1.get());
    vensters.Form1->show();
    // A file that cannot be opened gives its error box, and the program starts empty.
    if (!opdracht.brouwsel.isEmpty())
        vensters.Form1->brouwbestand()->open(opdracht.brouwsel);
    return QApplication::exec();
}
