// The command line: what ends the program at once, with what it prints, and
// what lets it start.

#include "applicatie.h"
#include "opdrachtregel.h"
#include "testhulp.h"

#include <QtTest>

// Checks leesOpdrachtregel, which turns the program's argument list into an Opdrachtregel holding
// an optional exit code in stoppen, text for standard output in uitvoer, an error line in fout,
// the batch file to open in brouwsel and the flag standaardinstellingen. lees runs every row of
// lees_data with a program path put in front as the first element, as argv[0] would be. Help and
// version end with code 0 and their text, usage errors with code 2, an empty output and one line
// in fout, and the rest let the program start. initTestCase has to run first so that zetApplicatie
// has set up the application.
class OpdrachtregelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    void lees_data()
    {
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<int>("stoppen"); // -1: the program starts
        QTest::addColumn<QStringList>("uitvoerBevat");
        QTest::addColumn<QString>("fout");
        QTest::addColumn<QString>("brouwsel");
        const QStringList geen;
        QTest::newRow("zonder argumenten") << geen << -1 << geen << QString() << QString();
        QTest::newRow("een brouwsel") << QStringList { "ipa.brouw" } << -1 << geen << QString() << "ipa.brouw";
        QTest::newRow("hulp in het Nederlands")
            << QStringList { "--help" } << 0
            << QStringList { "Gebruik: ", "[bestand]", "brouwsel dat bij het starten wordt geopend", "--version",
                   "Toont versie-informatie." }
            << QString() << QString();
        QTest::newRow("hulp met Qt-opties")
            << QStringList { "--help-all" } << 0 << QStringList { "--help" } << QString() << QString();
        QTest::newRow("hulp kort, voor een bestand")
            << QStringList { "-h", "ipa.brouw" } << 0 << QStringList { "--help" } << QString() << QString();
        QTest::newRow("versie") << QStringList { "--version" } << 0 << QStringList { "Brouwlab 3.0\n" } << QString()
                                << QString();
        // A usage error ends with code 2, writes nothing to the output, and puts one line in fout
        // that starts with the program name.
        QTest::newRow("onbekende optie") << QStringList { "--unknown" } << 2 << geen
                                         << "brouwlab: Onbekende optie: 'unknown'.\n"
                                         << QString();
        QTest::newRow("twee bestanden") << QStringList { "a.brouw", "b.brouw" } << 2 << geen
                                        << "brouwlab: te veel argumenten: hoogstens één bestand\n"
                                        << QString();
        // Qt's own options are passed over together with their values, so the single argument left
        // over is still taken as the batch.
        QTest::newRow("Qt-opties gaan door")
            << QStringList { "-platform", "offscreen", "-style", "Fusion", "-reverse", "ipa.brouw" } << -1 << geen
            << QString() << "ipa.brouw";
        // A Qt option that needs a value but comes last is not passed over: it is a usage error
        // like any unknown option.
        QTest::newRow("Qt-optie zonder waarde")
            << QStringList { "-style" } << 2 << geen << "brouwlab: Ontbrekende waarde na '-style'.\n"
            << QString();
    }
    void lees()
    {
        QFETCH(QStringList, argumenten);
        QFETCH(int, stoppen);
        QFETCH(QStringList, uitvoerBevat);
        QFETCH(QString, fout);
        QFETCH(QString, brouwsel);
        const Opdrachtregel r = leesOpdrachtregel(QStringList { "/usr/bin/brouwlab" } + argumenten);
        // value_or(-1) turns "no exit" into the -1 the table uses, so one column covers both
        // outcomes.
        QCOMPARE(r.stoppen.value_or(-1), stoppen);
        for (const QString& stuk : uitvoerBevat)
            QVERIFY2(r.uitvoer.contains(stuk), qPrintable(r.uitvoer));
        // An empty list means the output must be wholly empty, not just free of required pieces.
        if (uitvoerBevat.isEmpty())
            QCOMPARE(r.uitvoer, QString());
        QCOMPARE(r.fout, fout);
        QCOMPARE(r.brouwsel, brouwsel);
        // No row of the table passes --standaardinstellingen, so the flag has to stay off for each
        // of them.
        QVERIFY(!r.standaardinstellingen);
    }

    // Start with the default settings, neither reading nor writing them.
    void standaardinstellingen()
    {
        const Opdrachtregel r = leesOpdrachtregel({"/usr/bin/brouwlab", "--standaardinstellingen", "ipa.brouw"});
        QVERIFY(!r.stoppen);
        QVERIFY(r.standaardinstellingen);
        QCOMPARE(r.brouwsel, QStringLiteral("ipa.brouw"));
        // The help must name the option as well as describe it.
        const QString hulp = leesOpdrachtregel({"/usr/bin/brouwlab", "--help"}).uitvoer;
        QVERIFY2(hulp.contains("--standaardinstellingen") && hulp.contains("standaardinstellingen (zoom, venster"),
                 qPrintable(hulp));
    }
};

QTEST_MAIN(OpdrachtregelTest)
#include "opdrachtregel_test.moc"
