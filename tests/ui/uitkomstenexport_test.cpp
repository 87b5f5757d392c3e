// The results window's "Kopiëren" and "Exporteren…": the figures as shown, as
// tab-separated lines on the clipboard or as a CSV file.

#include "uitkomstenvenster.h"
#include "applicatie.h"
#include "standaardinvoer.h"
#include "testdialogen.h"
#include "testhulp.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The whole program, the results window filled from the default recipe.
struct Venster {
    // The dialogs object is declared before the application because members are built in
    // declaration order, and `a` is constructed with a reference to `d`.
    TestDialogen d;
    Applicatie a { d };
    // Initialised after `a`, so `a.uitkomsten` already exists. The window stays owned by `a`; `u`
    // only points at it.
    Tuitkomstform* u = a.uitkomsten.get();
    // Fills the results window from a process run on the default recipe and constants. The third
    // argument, 1, sits where the other tests pass the glycerol factor.
    Venster() { u->ToonUitkomsten(BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1)); }
    QString tekst(const char* veld) const { return tekstVan(u, QString::fromLatin1(veld)); }
};

// On a failed open it returns a marker text instead of an empty array, so a later `startsWith` or
// `contains` check fails visibly.
QByteArray lees(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(niet te lezen)");
}

} // namespace

class UitkomstenexportTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test slot, so every `Venster` below is built inside the prepared
    // application.
    void initTestCase() { zetApplicatie(*qApp); }

    void knoppenPassenInHetVenster()
    {
        Venster v;
        // Geometry is only final once the window has been shown and laid out; checking earlier
        // could compare unlaid-out rectangles.
        QVERIFY(QTest::qWaitForWindowExposed(v.u));
        const QRect binnen = v.u->rect();
        for (const QPushButton* knop : { v.u->KopierenKnop, v.u->ExporterenKnop }) {
            QVERIFY(knop);
            // Each button's rectangle must lie inside the window's rectangle. The object name
            // labels the failure.
            QVERIFY2(binnen.contains(knop->geometry()), qPrintable(knop->objectName()));
            // The buttons may not overlap the tab widget that holds the result pages.
            QVERIFY2(!knop->geometry().intersects(v.u->PageControl1->geometry()), qPrintable(knop->objectName()));
            // The caption is not cut.
            QCOMPARE_GE(knop->width(), knop->sizeHint().width());
        }
        QCOMPARE(v.u->KopierenKnop->text(), QStringLiteral("Kopiëren"));
        QCOMPARE(v.u->ExporterenKnop->text(), QStringLiteral("Exporteren…"));
        // The two buttons may not overlap each other either.
        QVERIFY(!v.u->KopierenKnop->geometry().intersects(v.u->ExporterenKnop->geometry()));
    }

    void kopierenZetDeVeldenOpHetKlembord()
    {
        // The field is edited after the window was filled, so the copied text must come from the
        // widget and not from the computed figures.
        Venster v;
        // A text is copied exactly as the field shows it.
        veldIn(v.u, "UK_brouwzaalEdit")->setText(" 0.675 ");
        // Clearing first makes sure a text left on the clipboard by an earlier run cannot pass the
        // checks.
        QGuiApplication::clipboard()->clear();
        klikKnop(v.u, "KopierenKnop");

        // Lines are name, tab, value and optionally a tab and a unit. Because the text ends with a
        // newline, the split yields a final empty element, which is the extra 1 in the count.
        const QStringList regels = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        // A title for each of basis, the two groups of aanvullend, rendementen and
        // uitkoken/aanvullen, a line per field, and the last line's end.
        QCOMPARE(regels.size(), 5 + 36 + 1);
        QCOMPARE(regels.first(), QStringLiteral("basis"));
        QCOMPARE(regels.last(), QString());
        // `contains` checks that each line is present, not the order in which the lines appear.
        for (const QString& regel : {
                 QStringLiteral("beginSG\t") + v.tekst("beginSGEdit"),
                 // About 4.27 % vol for the default recipe.
                 QStringLiteral("Alc vol%\t4.27"),
                 QStringLiteral("Co2 (Volumes)\t") + v.tekst("co2volumesEdit"),
                 QStringLiteral("aanvullend – wort samenstelling"),
                 QStringLiteral("vergistbare suiker\t") + v.tekst("vgbsuikerEdit") + QStringLiteral("\tg/100ml"),
                 QStringLiteral("aanvullend – Bier samenstelling [1]"),
                 QStringLiteral("eiwit\t") + v.tekst("eiwitnbEdit") + QStringLiteral("\tg/100ml"),
                 QStringLiteral("Brouwzaalrendement\t 0.675 "),
                 QStringLiteral("uitkoken/aanvullen"),
             })
            QVERIFY2(regels.contains(regel), qPrintable(regel));
        // Copying must not show any dialog.
        QCOMPARE(v.d.getoond.size(), 0);
    }

    // The boolean is the answer to the format question. True selects a semicolon and a decimal
    // comma, false a comma and a decimal point. `%1` marks where the simple-attenuation field's
    // text goes.
    void exporteren_data()
    {
        QTest::addColumn<bool>("nederlands");
        QTest::addColumn<QStringList>("regels");
        QTest::newRow("puntkomma en decimale komma") << true
            << QStringList { "basis", "Alc vol%;4,27", "Schb verg. graad simpel (beginSG-EindSG);%1" };
        QTest::newRow("komma en decimale punt") << false
            << QStringList { "basis", "Alc vol%,4.27", "Schb verg. graad simpel (beginSG-EindSG),%1" };
    }
    void exporteren()
    {
        QFETCH(bool, nederlands);
        QFETCH(QStringList, regels);
        Venster v;
        QTemporaryDir map;
        const QString pad = map.filePath("uitkomsten.csv");
        // One scripted answer for the format question and one file name for the save dialog,
        // consumed in that order.
        v.d.antwoorden = { nederlands };
        v.d.bestandsnamen = { pad };
        klikKnop(v.u, "ExporterenKnop");

        // Exactly a question box followed by a save dialog, and no dialog the script did not
        // expect.
        QCOMPARE(v.d.soorten(), (QStringList { "vraag", "bewaar" }));
        QCOMPARE(v.d.onverwacht, 0);
        const QByteArray inhoud = lees(pad);
        // The file starts with the UTF-8 byte order mark EF BB BF.
        QVERIFY(inhoud.startsWith("\xEF\xBB\xBF"));
        // The three mark bytes are skipped before decoding, and the lines are split on CRLF.
        const QStringList gelezen = QString::fromUtf8(inhoud.mid(3)).split(QStringLiteral("\r\n"));
        QString simpel = v.tekst("VssimpleEdit");
        // In the Dutch format every decimal point of the field text becomes a comma, matching the
        // file.
        if (nederlands)
            simpel.replace(QLatin1Char('.'), QLatin1Char(','));
        for (const QString& regel : regels)
            QVERIFY2(gelezen.contains(regel.contains(QLatin1String("%1")) ? regel.arg(simpel) : regel),
                     qPrintable(regel));
        // Same line count as the clipboard: five titles, 36 fields and the empty piece after the
        // last CRLF.
        QCOMPARE(gelezen.size(), 5 + 36 + 1);
    }

    void exporterenAfgebroken()
    {
        Venster v;
        v.d.antwoorden = { true };
        // An empty file name stands for a cancelled save dialog. No error box and no unexpected
        // dialog may follow.
        v.d.bestandsnamen = { QString() };
        klikKnop(v.u, "ExporterenKnop");
        QCOMPARE(v.d.soorten(), (QStringList { "vraag", "bewaar" }));
        QCOMPARE(v.d.onverwacht, 0);
    }

    // The rows come from `mislukteOpslagen`, each naming a kind of failing save and its expected
    // message.
    void exporterenFaalt_data() { mislukteOpslagen(); }
    void exporterenFaalt()
    {
        QFETCH(QString, soort);
        QFETCH(QString, melding);
        Venster v;
        // Prepares a path of the given failing kind for the file name. `vergelijk` then checks the
        // dialogs shown against `melding`.
        MislukteOpslag opslag(soort, QStringLiteral("uitkomsten.csv"));
        QVERIFY(opslag.klaar());
        v.d.antwoorden = { false };
        v.d.bestandsnamen = { opslag.pad };
        klikKnop(v.u, "ExporterenKnop");
        opslag.vergelijk(v.d, melding);
    }
};

QTEST_MAIN(UitkomstenexportTest)
#include "uitkomstenexport_test.moc"
