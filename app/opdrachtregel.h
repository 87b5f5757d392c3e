#pragma once
// The command line: brouwlab [opties] [bestand]. It is read before there is a
// window, so that --help and --version work without a display.

#include <QString>
#include <QStringList>

#include <optional>

struct Opdrachtregel {
    // Set when the program ends here: 0 after --help or --version, 2 after a
    // mistake on the command line.
    std::optional<int> stoppen;
    QString uitvoer; // for standard output
    QString fout; // for standard error: one line
    // The brew file (.brouw) named on the command line, empty when there is none.
    QString brouwsel;
    // --standaardinstellingen: start with the default settings, and neither read
    // nor write the user's.
    bool standaardinstellingen = false;
};

// Reads the arguments, the program's name first. Qt's Dutch texts for the help
// and the errors come from the application object's translations (zetProgramma).
Opdrachtregel leesOpdrachtregel(const QStringList& argumenten);

// For main, before any window: reads the command line in a QCoreApplication of
// its own, prints what there is to print, and gives the result.
Opdrachtregel leesOpdrachtregel(int& argc, char* argv[]);
