// The page "Eiwit bepaling": sugar and protein of the wort from one SG and one
// Brix reading, and from them the wort protein factor or the boil factor.

#include "uitkomstenvenster.h"
#include "applicatie.h"
#include "brouwconstantenvenster.h"
#include "eiwitpagina.h"
#include "fitten.h"
#include "getallen.h"
#include "hoofdvenster.h"
#include "oplossing.h"
#include "testdialogen.h"
#include "testhulp.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// Qt Test cases for the protein page: each slot builds its own Venster with the page current, sets
// readings or a choice, clicks the compute button and checks the page's fields, the dialogs shown
// and the brewing constants. Expected values come from bepaal, which runs the fit and the solution
// model directly on the same readings. Dialog answers are set in v.d.antwoorden before a click.
// The working constants from v.werk() and the constants window's record are compared separately,
// because they can differ after a "no" answer.
const QString vraagWort
    = QStringLiteral("wilt u de brouwconstanten aanpassen met de berekende eiwitfactorwort? (aanbevolen)");
const QString vraagKoken
    = QStringLiteral("wilt u de brouwconstanten aanpassen met de berekende eiwitfactorkoken? (aanbevolen)");

// Expected information text: a fixed header, the parameter name and the value formatted with
// GetalNaarTekst(waarde, 2, 4), separated by carriage returns.
QString melding(const char* naam, double waarde)
{
    return QStringLiteral("De volgende parameters zijn aangepast\r") + QString::fromUtf8(naam) + QStringLiteral("\r")
        + GetalNaarTekst(waarde, 2, 4);
}

// The whole program with the page current.
struct Venster : MetPagina<EiwitPagina> {
    TForm1& hoofd = *a.Form1;

    // Aborts the whole run with qFatal when toon() fails, so every test can assume the page is
    // shown.
    Venster()
    {
        if (!toon())
            qFatal("main window not active");
    }

    // Heading of the measurement box; kopVolgtKeuze checks that it follows the radio choice.
    QString kop() const { return pagina->findChild<QGroupBox*>("eiwitmeetBox")->title(); }
    // Goes through typEnVerlaat, unlike the direct setText calls in kopVolgtKeuze.
    void typ(const char* naam, const QString& tekst) const { typEnVerlaat(veld(naam), tekst); }
    // Clicks the radio button named EiwitfactorGroup_<item>; the tests use 0 for the wort factor
    // and 1 for the boil factor.
    void kies(int item) const
    {
        klikKeuze(pagina->findChild<QRadioButton*>(QStringLiteral("EiwitfactorGroup_%1").arg(item)));
    }
    // Button19 is the "Bereken gegevens" button checked in beginstand.
    void bereken() const { klikKnop(pagina, "Button19"); }
    // Reads a field of the brewing-constants window, not of the page.
    QString constanteTekst(const char* naam) const { return veldIn(a.brouwconstanten.get(), naam)->text(); }
};

// What the page should find for readings SG (ratio) and Brix: the fit and the
// solution model run directly.
struct Suikereiwit {
    // S and P are the fitted sugar and protein, and brixcorr is the solution's Brix divided by its
    // Plato.
    double S, P, brixcorr;
};
// Fits sugar and protein with 0.01 as third argument, then runs BerekenOplossing on 10000 and the
// fitted pair, with zero for the last two arguments.
Suikereiwit bepaal(double SG, double Brix)
{
    const Paar sp = BepaalSuikerEiwit(SG, Brix, 0.01);
    const TOplossingswaarden o = BerekenOplossing(10000, sp.u1, sp.u2, 0, 0);
    return {sp.u1, sp.u2, o.Brix / o.Plato};
}

} // namespace

class EiwitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    void beginstand()
    {
        Venster v;
        QCOMPARE(v.hoofd.PageControl1->tabText(v.hoofd.PageControl1->currentIndex()), QStringLiteral("Eiwit bepaling"));
        QCOMPARE(v.kop(), QStringLiteral("Gemeten waarden direct na het spoelen"));
        auto* groep = v.pagina->findChild<RadioGroep*>("EiwitfactorGroup");
        QCOMPARE(groep->title(), QStringLiteral("Eiwitfactor bepalen"));
        QCOMPARE(groep->itemIndex(), 0);
        auto* knop = v.pagina->findChild<QPushButton*>("Button19");
        QCOMPARE(knop->text(), QStringLiteral("Bereken gegevens"));
        QCOMPARE(knop->toolTip(), QStringLiteral("bepaal eiwitfactor dmv huidige brouwconstanten"));
        QCOMPARE(v.pagina->findChild<QPushButton*>("brouwconstButton")->text(),
                 QStringLiteral("brouwconstanten aanpassen"));
        // Before any calculation, the output fields hold their own names as placeholder texts, and
        // every field must be editable.
        const QList<std::pair<const char*, const char*>> beginteksten{
            {"SG_ewEdit", "1050"},  {"Plato_ewEdit", "12.4"}, {"Brix_ewEdit", "12.8"},
            {"Zeiss_ewEdit", "65.44"}, {"Ri_ewEdit", "1.352"},  {"suikerEdit", "suiker"},
            {"eiwitEdit", "eiwit"}, {"Brixcorr_ewEdit", "brixcorr"}, {"eiwitfactorwortEdit", "eiwitfactorwort"},
            {"eiwitfactorkokenEdit", "eiwitfactorkoken"}};
        for (const auto& [naam, tekst] : beginteksten) {
            QCOMPARE(v.tekst(naam), QString::fromUtf8(tekst));
            QVERIFY2(!v.veld(naam)->isReadOnly(), naam);
        }
    }

    // Switching the choice twice must change only the heading: every line edit's text, including
    // texts set by hand, stays the same and no dialog appears.
    void kopVolgtKeuze()
    {
        Venster v;
        v.veld("SG_ewEdit")->setText("1040");
        v.veld("suikerEdit")->setText("123");
        QStringList teksten;
        for (QLineEdit* e : v.pagina->findChildren<QLineEdit*>())
            teksten << e->text();
        v.kies(1);
        QCOMPARE(v.kop(), QStringLiteral("Gemeten waarden direct na het koelen wan de gekookte wort"));
        v.kies(0);
        QCOMPARE(v.kop(), QStringLiteral("Gemeten waarden direct na het spoelen"));
        QStringList erna;
        for (QLineEdit* e : v.pagina->findChildren<QLineEdit*>())
            erna << e->text();
        QCOMPARE(erna, teksten);
        QCOMPARE(v.d.getoond.size(), 0);
    }

    void eiwitfactorWort_data()
    {
        QTest::addColumn<bool>("ja");
        QTest::newRow("ja: in de brouwconstanten") << true;
        QTest::newRow("nee: venster blijft") << false;
    }
    void eiwitfactorWort()
    {
        QFETCH(bool, ja);
        Venster v;
        // Copy of the window's record taken before the click, so the checks below can compare
        // against it.
        const TBrouwconstanten venster = v.a.brouwconstanten->constanten;
        // The single answer for the question that follows the information dialog.
        v.d.antwoorden = {ja};
        v.bereken();

        const Suikereiwit w = bepaal(1.05, 12.8);
        // The default readings: about 1.2 kg sugar and some tens of grams of
        // protein in 10 L, Brix a little above Plato.
        QCOMPARE_GT(w.S, 1100.0);
        QCOMPARE_LT(w.S, 1300.0);
        QCOMPARE_GT(w.P, 10.0);
        QCOMPARE_LT(w.P, 100.0);
        QCOMPARE_GT(w.brixcorr, 1.0);
        QCOMPARE_LT(w.brixcorr, 1.1);
        // extraheerbaar 0.75 and msrend 0.9 of the window's defaults.
        const double f = 0.75 * 0.9 / (w.S / w.P);
        QCOMPARE_LE(qAbs(f - 0.675 * w.P / w.S), 1e-15);
        QCOMPARE_GT(f, 0.03);
        QCOMPARE_LT(f, 0.05);

        QCOMPARE(v.tekst("suikerEdit"), GetalNaarTekst(w.S, 2, 0));
        QCOMPARE(v.tekst("eiwitEdit"), GetalNaarTekst(w.P, 2, 0));
        QCOMPARE(v.tekst("Brixcorr_ewEdit"), GetalNaarTekst(w.brixcorr, 2, 4));
        QCOMPARE(v.tekst("eiwitfactorwortEdit"), GetalNaarTekst(f, 2, 4));
        // With item 0 chosen, the boil-factor field keeps its placeholder.
        QCOMPARE(v.tekst("eiwitfactorkokenEdit"), QStringLiteral("eiwitfactorkoken"));
        QCOMPARE(v.d.soorten(), (QStringList{"informatie", "vraag"}));
        QCOMPARE(v.d.getoond[0].tekst, melding("eiwitfactorwort", f));
        QCOMPARE(v.d.getoond[1].tekst, vraagWort);

        const TBrouwconstanten& werk = v.werk().constanten;
        // On "yes" the working constant gets f unrounded, while the window's record gets f parsed
        // back from its four-decimal text.
        if (ja) {
            QCOMPARE_EQ(werk.eiwitfactorwort, f);
            QCOMPARE(v.constanteTekst("eiwitfactorwortEdit"), GetalNaarTekst(f, 4, 4));
            // The window's record holds what its field shows.
            QCOMPARE_EQ(v.a.brouwconstanten->constanten.eiwitfactorwort, LeesGetal(GetalNaarTekst(f, 4, 4), v.d));
        } else {
            // On "no" both the working constant and the window keep the default 0.05.
            QCOMPARE_EQ(werk.eiwitfactorwort, venster.eiwitfactorwort);
            QCOMPARE(v.constanteTekst("eiwitfactorwortEdit"), QStringLiteral("0.05"));
            QCOMPARE_EQ(v.a.brouwconstanten->constanten.eiwitfactorwort, 0.05);
        }
        // Everything else of the working constants is the window's record.
        QCOMPARE_EQ(werk.extraheerbaar, venster.extraheerbaar);
        QCOMPARE_EQ(werk.eiwitfactorwortkoken, venster.eiwitfactorwortkoken);
        QCOMPARE_EQ(werk.vgb, venster.vgb);
        // Accepting rewrites the window's fields, so even the untouched boil factor is reformatted
        // as "0.7000".
        QCOMPARE(v.constanteTekst("eiwitfactorwortkokenEdit"), ja ? QStringLiteral("0.7000") : QStringLiteral("0.7"));
        // Nothing here runs the process or shows the results.
        QVERIFY(!v.a.uitkomsten->isVisible());
    }

    void metingenGecalibreerd()
    {
        // SG line offset 0.002 and Brix line gain 1.1: the fit gets the true values.
        Venster v;
        // SG readings are raised by 0.002 and Brix readings multiplied by 1.1, so 1.05 and 12.8
        // become 1.052 and 14.08 before the fit.
        v.werk().Calibratielijnen[schaalSG] = TCalibratielijn{1, 0.002};
        v.werk().Calibratielijnen[schaalBrix] = TCalibratielijn{1.1, 0};
        v.d.antwoorden = {false};
        v.bereken();
        const Suikereiwit w = bepaal(1.05 + 0.002, 1.1 * 12.8);
        QCOMPARE(v.tekst("suikerEdit"), GetalNaarTekst(w.S, 2, 0));
        QCOMPARE(v.tekst("eiwitEdit"), GetalNaarTekst(w.P, 2, 0));
    }

    void eiwitfactorKoken_data()
    {
        QTest::addColumn<bool>("eerstWort");  // run the first item before
        QTest::addColumn<double>("extrasuiker"); // g, as the main window last computed it
        QTest::addColumn<bool>("ja");
        // Without a prior wort calculation, the field still holds its placeholder word, which is
        // read as 1 after a warning.
        QTest::newRow("woord in het veld geeft 1, ja") << false << 0.0 << true;
        QTest::newRow("factor van het eerste item, nee") << true << 0.0 << false;
        QTest::newRow("extra suiker telt niet als moutsuiker, ja") << true << 150.0 << true;
    }
    void eiwitfactorKoken()
    {
        QFETCH(bool, eerstWort);
        QFETCH(double, extrasuiker);
        QFETCH(bool, ja);
        Venster v;
        v.werk().recept.extrasuiker = extrasuiker;
        const Suikereiwit w = bepaal(1.05, 12.8);
        double F = 1; // LeesGetal's value for the text "eiwitfactorwort"
        if (eerstWort) {
            v.d.antwoorden = {false};
            v.bereken();
            F = v.waarde("eiwitfactorwortEdit");
            QCOMPARE_LE(qAbs(F - 0.675 * w.P / w.S), 0.00005);
            // Clears what the first click recorded, so the dialog checks below see only the second
            // click.
            v.d.wis();
        }
        v.kies(1);
        v.d.antwoorden = {ja};
        v.bereken();

        // Extra sugar is taken off before scaling: with S = 1200 and extrasuiker = 150, the malt
        // sugar is 1050 / 0.675 ≈ 1555.6, and that times F divides P.
        const double c = w.P / (((w.S - extrasuiker) / (0.75 * 0.9)) * F);
        QCOMPARE(v.tekst("eiwitfactorkokenEdit"), GetalNaarTekst(c, 2, 4));
        QStringList verwacht;
        // The warning for the unreadable field comes before the information and question dialogs.
        if (!eerstWort) {
            QCOMPARE(v.d.getoond[0].tekst, ongeldigeInvoerMelding("eiwitfactorwort"));
            verwacht << "waarschuwing";
        }
        verwacht << "informatie" << "vraag";
        QCOMPARE(v.d.soorten(), verwacht);
        QCOMPARE(v.d.teksten("informatie"), QStringList{melding("eiwitfactorkoken", c)});
        QCOMPARE(v.d.teksten("vraag"), QStringList{vraagKoken});
        // The warning leaves the field's text as it was.
        if (!eerstWort)
            QCOMPARE(v.tekst("eiwitfactorwortEdit"), QStringLiteral("eiwitfactorwort"));

        if (ja) {
            QCOMPARE_EQ(v.werk().constanten.eiwitfactorwortkoken, c);
            QCOMPARE(v.constanteTekst("eiwitfactorwortkokenEdit"), GetalNaarTekst(c, 4, 4));
        } else {
            QCOMPARE_EQ(v.werk().constanten.eiwitfactorwortkoken, 0.7);
            QCOMPARE(v.constanteTekst("eiwitfactorwortkokenEdit"), QStringLiteral("0.7"));
        }
        // The wort factor of the window is not touched by the second item.
        QCOMPARE_EQ(v.werk().constanten.eiwitfactorwort, 0.05);
    }

    // A typed wort factor of 0 makes the boil-factor denominator zero. Only an error dialog
    // appears, and what was written before the division stays.
    void factorNulIsFout()
    {
        Venster v;
        v.kies(1);
        v.typ("eiwitfactorwortEdit", "0");
        v.bereken();
        QCOMPARE(v.d.soorten(), QStringList{"fout"});
        QCOMPARE(v.d.getoond[0].tekst, QStringLiteral("Floating point division by zero."));
        // Fields written before the fault keep their new texts.
        QCOMPARE(v.tekst("suikerEdit"), GetalNaarTekst(bepaal(1.05, 12.8).S, 2, 0));
        QCOMPARE(v.tekst("eiwitfactorkokenEdit"), QStringLiteral("eiwitfactorkoken"));
        QCOMPARE(v.constanteTekst("eiwitfactorwortkokenEdit"), QStringLiteral("0.7"));
    }

    void onrealistischeBepaling_data()
    {
        QTest::addColumn<QString>("brix");
        QTest::addColumn<bool>("onrealistisch");
        QTest::newRow("standaard 12.8 Brix") << "12.8" << false;
        // Less Brix than sugar alone gives for SG 1050: protein below 0, and so the factor.
        QTest::newRow("11 Brix bij 1050") << "11" << true;
    }
    void onrealistischeBepaling()
    {
        QFETCH(QString, brix);
        QFETCH(bool, onrealistisch);
        Venster v;
        // Label found before the click; the same label is checked after each calculation.
        const QLabel* label = onrealistischLabel(v.pagina);
        v.typ("Brix_ewEdit", brix);
        v.d.antwoorden = {false};
        v.bereken();
        QCOMPARE(v.d.soorten(), (QStringList{"informatie", "vraag"}));
        const Suikereiwit w = bepaal(1.05, getalVan(brix));
        const double f = 0.675 * w.P / w.S; // extraheerbaar 0.75 × msrend 0.9 of the window's defaults
        // A negative fitted protein is what makes a row unrealistic; f is then negative too.
        QCOMPARE(w.P < 0, onrealistisch);
        if (!onrealistisch) {
            QCOMPARE(label->text(), QString());
            return;
        }
        QCOMPARE(label->text(), "onrealistisch: eiwit " + GetalNaarTekst(w.P, 1, 1) + " < 0 g; eiwitfactorwort "
                                    + GetalNaarTekst(f, 1, 4) + " < 0");
        QVERIFY(isRood(label));
        // Cleared at the start of the next click.
        v.typ("Brix_ewEdit", "12.8");
        v.d.antwoorden = {false};
        v.bereken();
        QCOMPARE(label->text(), QString());
    }

    // The button only has to make the brewing-constants window visible.
    void knopToontBrouwconstanten()
    {
        Venster v;
        QVERIFY(!v.a.brouwconstanten->isVisible());
        klikKnop(v.pagina, "brouwconstButton");
        QVERIFY(v.a.brouwconstanten->isVisible());
    }
};

// QTEST_MAIN supplies main() for EiwitTest; the moc include is needed because the class uses
// Q_OBJECT.
QTEST_MAIN(EiwitTest)
#include "eiwit_test.moc"
