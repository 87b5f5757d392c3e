/*
 * Reads the program's arguments into an Opdrachtregel with QCommandLineParser. Qt's own platform
 * options are declared but hidden, so the parser accepts them instead of failing on them. After
 * parsing, the first case that applies wins: a parse error, help, version, too many files, or else
 * the normal start with a file and the settings flag. The argc/argv overload parses inside a
 * QCoreApplication that lives only for that call, then prints the output and error texts.
 */
#include "opdrachtregel.h"

#include "applicatie.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

// Qt's own options, which QApplication takes from the same command line: they
// pass the parser, with their value where they have one, and stay out of the help.
struct QtOptie {
    const char* naam;
    // With a value name the parser takes the next word as the option's value; without one,
    // "-platform offscreen" would leave "offscreen" as a positional file name.
    bool metWaarde;
};
constexpr QtOptie qtOpties[] = {
    { "platform", true },
    { "platformpluginpath", true },
    { "platformtheme", true },
    { "plugin", true },
    { "qwindowgeometry", true },
    { "qwindowicon", true },
    { "qwindowtitle", true },
    { "session", true },
    { "display", true },
    { "geometry", true },
    { "style", true },
    { "stylesheet", true },
    { "qmljsdebugger", true },
    { "reverse", false },
    { "widgetcount", false },
};

} // namespace

Opdrachtregel leesOpdrachtregel(const QStringList& argumenten)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Brouwlab rekent het brouwproces van bier door, van mout tot gebotteld bier."));
    // Qt's options are written with one dash (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption hulp = parser.addHelpOption();
    const QCommandLineOption versie = parser.addVersionOption();
    const QCommandLineOption standaard(QStringLiteral("standaardinstellingen"),
        QStringLiteral("Begint met de standaardinstellingen (zoom, venster, mappen, recente bestanden) en leest of "
                       "schrijft geen instellingen."));
    parser.addOption(standaard);
    parser.addPositionalArgument(QStringLiteral("bestand"),
        QStringLiteral("brouwsel dat bij het starten wordt geopend"), QStringLiteral("[bestand]"));
    for (const QtOptie& qt : qtOpties) {
        QCommandLineOption optie(QString::fromLatin1(qt.naam));
        if (qt.metWaarde)
            optie.setValueName(QStringLiteral("waarde"));
        optie.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(optie);
    }

    Opdrachtregel uit;
    // value(0) gives an empty string on an empty list, so messages then start with ": ".
    const QString programma = QFileInfo(argumenten.value(0)).fileName();
    // Every error becomes one line and exit code 2, for example "brouwlab: te veel argumenten:
    // hoogstens één bestand".
    auto fout = [&](const QString& melding) {
        uit.fout = programma + QStringLiteral(": ") + melding + QLatin1Char('\n');
        uit.stoppen = 2;
    };
    // Parse errors are checked first, so an unknown option together with --help still ends with
    // code 2 and no help text.
    if (!parser.parse(argumenten)) {
        fout(parser.errorText());
    }
    // --help-all, which addHelpOption adds as well, gives the same help: the
    // parser has no texts for Qt's own options.
    else if (parser.isSet(hulp) || parser.isSet(QStringLiteral("help-all"))) {
        uit.uitvoer = parser.helpText();
        uit.stoppen = 0;
    }
    else if (parser.isSet(versie)) {
        uit.uitvoer = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
            + QLatin1Char('\n');
        uit.stoppen = 0;
    }
    else if (parser.positionalArguments().size() > 1) {
        fout(QStringLiteral("te veel argumenten: hoogstens één bestand"));
    }
    else {
        // This is empty when no file is given; stoppen stays unset, so the caller goes on to
        // start.
        uit.brouwsel = parser.positionalArguments().value(0);
        uit.standaardinstellingen = parser.isSet(standaard);
    }
    return uit;
}

Opdrachtregel leesOpdrachtregel(int& argc, char* argv[])
{
    // arguments(), applicationName() and applicationVersion() need an application object, which is
    // destroyed again on return.
    QCoreApplication kern(argc, argv);
    zetProgramma(kern);
    Opdrachtregel uit = leesOpdrachtregel(QCoreApplication::arguments());
    // Both texts are always printed; an empty string prints nothing, so a normal start writes no
    // output.
    std::fputs(uit.uitvoer.toUtf8().constData(), stdout);
    std::fputs(uit.fout.toUtf8().constData(), stderr);
    return uit;
}
