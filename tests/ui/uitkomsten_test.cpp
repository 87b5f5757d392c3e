// The results window, and the two pages that show
// the window: "losse berekeningen2" and "berekende uitkomsten".

#include "uitkomstenvenster.h"
#include "applicatie.h"
#include "brouwconstantenvenster.h"
#include "getallen.h"
#include "handler.h"
#include "kengetallen.h"
#include "losseberekeningen2pagina.h"
#include "hoofdvenster.h"
#include "receptvenster.h"
#include "rekenfout.h"
#include "standaardinvoer.h"
#include "testdialogen.h"
#include "testhulp.h"
#include "berekendeuitkomstenpagina.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <cmath>

namespace {

// Every field of the window in the order ToonUitkomsten writes them.
const QStringList vulVolgorde{
    "beginSGEdit",     "beginPlatoEdit",     "beginBrixEdit",   "beginRiEdit",      "beginZEEdit",
    "EindSGEdit",      "EindPlatoEdit",      "EindBrixEdit",    "EindRiEdit",       "eindZEEdit",
    "alcvolpEdit",     "alcvolpVoorBottelenEdit", "alcgewpEdit",   "co2Edit",          "co2volumesEdit",
    "vgbsuikerEdit",
    "ovgsuikerEdit",   "eiwitwortEdit",      "overigwortEdit",  "alcoholbierEdit",  "restsuikerbierEdit",
    "eiwitnbEdit",     "overignbEdit",       "UK_brouwzaalEdit", "vgbdeel_Edit",    "alcomzetEdit",
    "bierverliestotaalEdit", "VsEdit",       "VssimpleEdit",    "VwEdit",           "eindsgzavEdit",
    "eindsgzagEdit",   "eindplatozagEdit",   "eindplatozavEdit", "EindBrixzavEdit", "EindBrixzagEdit"};

// The texts of all edit fields of a window, by object name.
QMap<QString, QString> alleTeksten(QWidget* venster)
{
    // Keyed by object name, so two maps compare equal whatever order findChildren returns the
    // fields in; a name used twice keeps only the text of the last field found.
    QMap<QString, QString> teksten;
    for (auto* v : venster->findChildren<QLineEdit*>())
        teksten.insert(v->objectName(), v->text());
    return teksten;
}

} // namespace

// Each test builds its own TestDialogen and Applicatie, so no window state carries over from one
// slot to the next, and every box the program would show is recorded in d.getoond instead.
class UitkomstenTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this once before any other slot, so each test works with the application that
    // zetApplicatie has set up.
    void initTestCase() { zetApplicatie(*qApp); }

    // Checks the four tab titles, that every field in vulVolgorde exists and is read-only, and
    // that the window holds no other edit field.
    void vensterIndeling()
    {
        TestDialogen d;
        Applicatie a(d);
        auto* tabs = a.uitkomsten->findChild<QTabWidget*>();
        QVERIFY(tabs);
        QCOMPARE(tabTitels(tabs), (QStringList{"basis", "aanvullend", "rendementen", "uitkoken/aanvullen"}));
        for (const QString& naam : vulVolgorde) {
            auto* v = a.uitkomsten->findChild<QLineEdit*>(naam);
            QVERIFY2(v, qPrintable(naam));
            QVERIFY2(v->isReadOnly(), qPrintable(naam));
        }
        // This count makes vulVolgorde complete: a new edit in the window fails here until it is
        // listed, in the place ToonUitkomsten writes it, which foutStoptBijZijnVeld relies on.
        QCOMPARE(a.uitkomsten->findChildren<QLineEdit*>().size(), vulVolgorde.size());
    }

    void receptStandaard()
    {
        TestDialogen d;
        Applicatie a(d);
        // The third argument is the glycerol factor, as uitkomstenBerekenen shows; ToonUitkomsten
        // also shows the window, which the next line checks.
        a.uitkomsten->ToonUitkomsten(BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1));
        QVERIFY(a.uitkomsten->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(a.uitkomsten.get()));
        // About 4.27 % v/v for the default recipe; 0.98 × 0.95 = 0.931 (hand calculation).
        QCOMPARE(tekstVan(a.uitkomsten.get(), "alcvolpEdit"), QStringLiteral("4.27"));
        QCOMPARE(tekstVan(a.uitkomsten.get(), "bierverliestotaalEdit"), QStringLiteral("0.931"));
        QCOMPARE(tekstVan(a.uitkomsten.get(), "alcomzetEdit"), QStringLiteral("0.484"));
        // 0.75 × 0.9 = 0.675 (hand calculation).
        QCOMPARE(tekstVan(a.uitkomsten.get(), "UK_brouwzaalEdit"), QStringLiteral("0.675"));
        // A field that ToonUitkomsten skipped would still be empty here.
        for (const QString& naam : vulVolgorde)
            QVERIFY2(!tekstVan(a.uitkomsten.get(), naam).isEmpty(), qPrintable(naam));
        // The default recipe must fill every field without a single warning or error box.
        QCOMPARE(d.getoond.size(), 0);
    }

    void alcoholVoorBottelenNaastAlcVolProcent()
    {
        TestDialogen d;
        Applicatie a(d);
        // The record is kept so the expected text comes from the same number with the same
        // formatting, not from a fixed string.
        const TBrouwresultaat r = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
        a.uitkomsten->ToonUitkomsten(r);
        QVERIFY(QTest::qWaitForWindowExposed(a.uitkomsten.get()));
        const QLineEdit* voor = veldIn(a.uitkomsten.get(), "alcvolpVoorBottelenEdit");
        QVERIFY(voor->isReadOnly());
        QCOMPARE(voor->text(), GetalNaarTekst(alcoholVoorBottelen(r), 2, 2));
        // The priming sugar of the default recipe (75 g per 10 l) adds alcohol on the bottle.
        QCOMPARE_LT(getalVan(voor->text()), getalVan(tekstVan(a.uitkomsten.get(), "alcvolpEdit")));
        QVERIFY(!voor->toolTip().isEmpty());

        // Its label on the same tab, to its left at its height, on the same row as "Alc vol%".
        const QLabel* label = nullptr;
        // Only labels under the field's own parent, the tab page, are searched, by exact text; if
        // several match, the last one found is used.
        for (const QLabel* l : voor->parentWidget()->findChildren<QLabel*>())
            if (l->text() == QStringLiteral("Alc vol% voor bottelen"))
                label = l;
        QVERIFY(label);
        QVERIFY(label->isVisible());
        // The label's right edge must lie left of the field's x, so the label is to the field's
        // left.
        QCOMPARE_LT(label->geometry().right(), voor->x());
        // A band as wide as any window at the field's height: the label must overlap the field
        // vertically.
        QVERIFY(label->geometry().intersects(QRect(0, voor->y(), 10000, voor->height())));
        QCOMPARE(voor->y(), veldIn(a.uitkomsten.get(), "alcvolpEdit")->y());
    }

    // Single fields from records that show one figure plainly.
    void bijzondereUitkomsten()
    {
        TestDialogen d;
        Applicatie a(d);
        // SG 1.050 to 1.010: (1050 − 1010) / (1050 − 1000) = 0.8 (hand calculation).
        TBrouwresultaat r = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
        // Both SG values are set after the calculation, so only what ToonUitkomsten does with them
        // is tested; 0.8 shows as a percentage with two decimals, "80.00".
        r.wort.SG = 1.05;
        r.bier.SG = 1.01;
        a.uitkomsten->ToonUitkomsten(r);
        QCOMPARE(tekstVan(a.uitkomsten.get(), "VssimpleEdit"), QStringLiteral("80.00"));

        // All malt sugar fermentable and all of it fermented: nothing is left unfermented.
        TBrouwconstanten alles = standaardConstanten();
        alles.vgb = 1;
        alles.dextrrend = 1;
        alles.vgrend = 1;
        const TBrouwresultaat volledig = BerekenBrouwproces(standaardRecept(), alles, 1);
        // Compared exactly with 0.0, so a tiny remainder that merely rounds to zero fails.
        QCOMPARE_EQ(volledig.onvergiste_suiker + volledig.ovgbmoutsuiker1, 0.0);
        a.uitkomsten->ToonUitkomsten(volledig);
        QCOMPARE(tekstVan(a.uitkomsten.get(), "vgbdeel_Edit"), QStringLiteral("1.000"));
        QCOMPARE(tekstVan(a.uitkomsten.get(), "ovgsuikerEdit"), QStringLiteral("0.00"));
        QCOMPARE(d.getoond.size(), 0);
    }

    // A fault stops the fill at its field; earlier fields keep their new text,
    // later ones their old, and the window stays hidden.
    void foutStoptBijZijnVeld_data()
    {
        // geval is an index into the nul array of the test; the row order must match that array's
        // order.
        QTest::addColumn<int>("geval");
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("melding");
        QTest::newRow("bier SG 0") << 0 << "alcgewpEdit" << "Floating point division by zero.";
        QTest::newRow("volume eind gisting 0") << 1 << "vgbsuikerEdit" << "Floating point division by zero.";
        QTest::newRow("wortvolume 0") << 2 << "eiwitwortEdit" << "Floating point division by zero.";
        QTest::newRow("volume na bottelen 0") << 3 << "alcoholbierEdit" << "Floating point division by zero.";
        QTest::newRow("wort Plato 0") << 4 << "VsEdit" << "Floating point division by zero.";
    }
    void foutStoptBijZijnVeld()
    {
        QFETCH(int, geval);
        QFETCH(QString, veld);
        QFETCH(QString, melding);
        TestDialogen d;
        Applicatie a(d);
        TBrouwresultaat r = BerekenBrouwproces(standaardRecept(), standaardConstanten(), 1);
        // Index 0 to 4 here matches geval in the data rows; zero is written into the record after
        // the calculation, so only ToonUitkomsten meets it.
        double* nul[] = {&r.bier.SG, &r.volume_eind_gisting, &r.volume, &r.volume_nb, &r.wort.Plato};
        *nul[geval] = 0;
        // The old text marks every field that the fill never reached.
        for (auto* v : a.uitkomsten->findChildren<QLineEdit*>())
            v->setText("oud");

        // The exception from ToonUitkomsten goes through voerUit, and the next line expects
        // exactly one "fout" box with the division message.
        voerUit(d, [&] { a.uitkomsten->ToonUitkomsten(r); });

        QCOMPARE(d.teksten("fout"), QStringList{melding});
        // The fault stops the fill before the window is shown.
        QVERIFY(!a.uitkomsten->isVisible());
        const qsizetype stop = vulVolgorde.indexOf(veld);
        // indexOf gives -1 for a name not in the list, so this also catches a misspelt field; stop
        // above 0 means at least one field was filled.
        QVERIFY(stop > 0);
        for (qsizetype i = 0; i < vulVolgorde.size(); ++i) {
            const QString t = tekstVan(a.uitkomsten.get(), vulVolgorde[i]);
            // For "bier SG 0", alcgewpEdit is at index 12: fields 0 to 11, up to
            // alcvolpVoorBottelenEdit, must hold new text, and 12 onward, alcgewpEdit included,
            // still say "oud".
            QVERIFY2((t == "oud") == (i >= stop), qPrintable(vulVolgorde[i] + ": " + t));
        }
    }

    // "uitkomsten berekenen": the records of the two windows with what their
    // edits show now, the glycerol factor of the page "gisten"; no page field changes.
    void uitkomstenBerekenen_data()
    {
        QTest::addColumn<QString>("glycerol");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("waarschuwingen");
        QTest::newRow("glycerolfactor 2") << "2" << 2.0 << 0;
        QTest::newRow("glycerolfactor geen getal") << "x" << 1.0 << 1; // LeesGetal's 1, warned once
    }
    void uitkomstenBerekenen()
    {
        QFETCH(QString, glycerol);
        QFETCH(double, factor);
        QFETCH(int, waarschuwingen);
        TestDialogen d;
        Applicatie a(d);
        a.Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.Form1.get()));
        Omgeving& omgeving = a.Form1->omgeving();
        QVERIFY(omgeving.glycerolVeld);
        // The glycerol field on the page is read when Button10 is pressed, so it is set before any
        // button.
        omgeving.glycerolVeld->setText(glycerol);

        auto* pagina = toonPagina<LosseBerekeningen2Pagina>(a.Form1.get());
        QVERIFY(pagina);
        // Button11 opens the recipe window and Button16 the constants window; typEnVerlaat leaves
        // each field, so their records hold 2000 and 0.7 before Button10 runs.
        klikKnop(pagina, "Button11");
        QVERIFY(QTest::qWaitForWindowExposed(a.receptForm.get()));
        typEnVerlaat(veldIn(a.receptForm.get(), "extrhbEdit"), "2000");
        klikKnop(pagina, "Button16");
        QVERIFY(QTest::qWaitForWindowExposed(a.brouwconstanten.get()));
        typEnVerlaat(veldIn(a.brouwconstanten.get(), "vgbEdit"), "0.7");
        // Snapshot of every page field, compared at the end to prove Button10 writes to no field
        // of Form1.
        const auto paginaVelden = alleTeksten(a.Form1.get());

        klikKnop(pagina, "Button10");

        QCOMPARE(d.aantal("waarschuwing"), waarschuwingen);
        QCOMPARE(d.aantal("fout"), 0);
        // Button10 closes both input windows and shows the results window.
        QVERIFY(!a.receptForm->isVisible());
        QVERIFY(!a.brouwconstanten->isVisible());
        QVERIFY(a.uitkomsten->isVisible());
        QCOMPARE_EQ(omgeving.werk.recept.moutgewicht, 2000.0);
        // The total volume was never typed, so it comes from the recipe window's own record.
        QCOMPARE_EQ(omgeving.werk.recept.totaalvolume, 10.0);
        QCOMPARE_EQ(omgeving.werk.constanten.vgb, 0.7);
        QCOMPARE_EQ(omgeving.werk.constanten.eiwitfactor_uitkoken, 0.8); // the window's default, not the page's
        // Built from the same two records with the same factor, so the results must be exactly
        // equal.
        const TBrouwresultaat verwacht
            = BerekenBrouwproces(a.receptForm->recept, a.brouwconstanten->constanten, factor);
        QCOMPARE_EQ(omgeving.werk.resultaat.alcvolp, verwacht.alcvolp);
        QCOMPARE_EQ(omgeving.werk.resultaat.glycerol_nagisting, verwacht.glycerol_nagisting);
        QCOMPARE(tekstVan(a.uitkomsten.get(), "alcvolpEdit"), GetalNaarTekst(verwacht.alcvolp, 2, 2));
        QCOMPARE(alleTeksten(a.Form1.get()), paginaVelden);
    }

    // "uitkomstenformulier" and a press on the free area of the page: the main
    // calculation from the page fields first. Needs the main calculation.
    void uitkomstenformulier_data()
    {
        QTest::addColumn<bool>("knop");
        QTest::newRow("uitkomstenformulier") << true;
        QTest::newRow("vrije plek van de pagina") << false;
    }
    void uitkomstenformulier()
    {
        QFETCH(bool, knop);
        TestDialogen d;
        Applicatie a(d);
        a.Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.Form1.get()));
        auto* mout = a.Form1->findChild<QLineEdit*>("moutedit");
        QVERIFY2(mout, "page brouwen not built");
        // Page 0 holds moutedit; making it current first lets typEnVerlaat type in a shown field
        // and leave it, so the value is taken.
        a.Form1->PageControl1->setCurrentIndex(0);
        typEnVerlaat(mout, "2000");

        auto* pagina = toonPagina<UitkomstenPagina>(a.Form1.get());
        auto* Button17 = pagina->findChild<QPushButton*>("Button17");
        QCOMPARE(Button17->text(), QStringLiteral("uitkomstenformulier"));
        QCOMPARE(Button17->toolTip(), QStringLiteral("uitkomsten laten zien via uitkomstenformulier"));
        // Without the button, the press goes to the page's horizontal middle, 20 pixels above its
        // bottom edge, a spot the test takes to hold no control.
        if (knop)
            QTest::mouseClick(Button17, Qt::LeftButton);
        else
            QTest::mousePress(pagina, Qt::LeftButton, {}, QPoint(pagina->width() / 2, pagina->height() - 20));

        QCOMPARE(d.getoond.size(), 0);
        QVERIFY(a.uitkomsten->isVisible());
        const Werkgegevens& werk = a.Form1->omgeving().werk;
        QCOMPARE_EQ(werk.recept.moutgewicht, 2000.0);
        // Expected texts come from the stored result, so they follow whatever the main calculation
        // gave from 2000.
        QCOMPARE(tekstVan(a.uitkomsten.get(), "alcvolpEdit"), GetalNaarTekst(werk.resultaat.alcvolp, 2, 2));
        QCOMPARE(tekstVan(a.uitkomsten.get(), "alcvolpVoorBottelenEdit"),
            GetalNaarTekst(alcoholVoorBottelen(werk.resultaat), 2, 2));
        // The same "0.931" as for the default recipe: the malt weight does not change this figure,
        // 0.98 × 0.95.
        QCOMPARE(tekstVan(a.uitkomsten.get(), "bierverliestotaalEdit"), QStringLiteral("0.931"));
    }
};

// QTEST_MAIN makes the application object and runs the private slots in declaration order; the moc
// include supplies the Q_OBJECT code.
QTEST_MAIN(UitkomstenTest)
#include "uitkomsten_test.moc"
