// The page "Alcohol verdampen /aanvullen": field states of the six methods, the
// linked reading fields, and every method run through the widgets with the
// dialogs answered. Expected numbers come from the model's own fit functions
// called on the windows' records, independently of the page.

#include "uitkomstenvenster.h"
#include "applicatie.h"
#include "brouwconstantenvenster.h"
#include "fitten.h"
#include "getallen.h"
#include "hoofdvenster.h"
#include "receptvenster.h"
#include "testdialogen.h"
#include "testhulp.h"
#include "verdampenpagina.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// The report of the combined methods 5 and 6: the two protein factors, then
// malt weight and vgb.
QString berichtM5(double wort, double uitkoken, double moutgewicht, double vgb)
{
    // Labels and values are passed in report order: the two protein factors, then malt weight per
    // 10 L and the fermentable part.
    return aangepastMelding({ { "eiwitfactor_wort: ", wort }, { "eiwitfactor_uitkoken: ", uitkoken },
        { "moutgewicht per 10L bier: ", moutgewicht }, { "vergistbare deel van de moutsuikers:", vgb } });
}

QString onrealistisch(const QString& naam, double waarde)
{
    // Builds one warning as the fixed heading, CR, the label, the value at width 2 with 4
    // decimals, then CR. For example, -0.049 is shown as -0.0490.
    return "De volgende parameter is onrealistisch \r" + naam + GetalNaarTekst(waarde, 2, 4) + "\r";
}

using Fit = Paar (*)(const TRecept&, const TBrouwconstanten&, double, double, double, double, double, double);

// The whole program, with the page "Alcohol verdampen /aanvullen" in front.
struct Opstelling : MetPagina<VerdampenPagina> {
    // Leaves the focus in the field: the next field or button that takes the
    // focus runs its exit handler.
    void typ(const char* naam, const QString& tekst) { typIn(veld(naam), tekst); }
    // The four readings, beer and boiled-off sample, SG then Brix.
    void typMetingen(const QString& sgBier, const QString& sgUitgekookt, const QString& brixBier,
        const QString& brixUitgekookt)
    {
        // Each `typ` leaves the focus in its field, so typing the next field runs the previous
        // field's exit handler. `Edit30` keeps the focus until a button takes it.
        typ("Edit26", sgBier);
        typ("Edit27", sgUitgekookt);
        typ("Edit33", brixBier);
        typ("Edit30", brixUitgekookt);
    }
    void kies(int methode)
    {
        // The radio buttons are named by a zero-based index, so method 5 clicks "RadioGroup3_4".
        QTest::mouseClick(
            pagina->findChild<QRadioButton*>(QStringLiteral("RadioGroup3_%1").arg(methode - 1)), Qt::LeftButton);
    }
    void klik(const char* knop) { klikKnop(pagina, knop); }
};

} // namespace

class VerdampenTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the slots.
    void initTestCase() { zetApplicatie(*qApp); }

    // For each of the six methods, whether the SG group and the Brix group of reading fields take
    // input.
    void veldstanden_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<bool>("sgInvoer");
        QTest::addColumn<bool>("brixInvoer");
        QTest::newRow("1 SG zelfde volume") << 1 << true << false;
        QTest::newRow("2 SG zelfde gewicht") << 2 << true << false;
        QTest::newRow("3 Brix zelfde volume") << 3 << false << true;
        QTest::newRow("4 Brix zelfde gewicht") << 4 << false << true;
        QTest::newRow("5 beide zelfde volume") << 5 << true << true;
        QTest::newRow("6 beide zelfde gewicht") << 6 << true << true;
    }
    void veldstanden()
    {
        QFETCH(int, methode);
        QFETCH(bool, sgInvoer);
        QFETCH(bool, brixInvoer);
        Opstelling o;
        QVERIFY(o.toon());
        // Start-up has run RadioGroup3Click for the first item.
        QCOMPARE(soortVan(o.veld("Edit26")), Soort::Invoer);
        QCOMPARE(soortVan(o.veld("Edit33")), Soort::Uitvoer);
        // From a combined method, so that every switch is visible.
        o.kies(6);
        o.kies(methode);
        const auto controleer = [&](std::initializer_list<const char*> namen, bool invoer) {
            for (const char* naam : namen) {
                QLineEdit* v = o.veld(naam);
                // An input field is editable with a white base. A read-only field has a yellow
                // base.
                QVERIFY2(v->isReadOnly() != invoer, naam);
                QCOMPARE(v->palette().color(QPalette::Base), invoer ? QColor(Qt::white) : QColor(Qt::yellow));
            }
        };
        // The SG group is beer SG and Plato, then the boiled-off sample's SG and Plato. The Brix
        // group is beer Brix, Zeiss and Ri, then the sample's Brix, Zeiss and Ri.
        controleer({ "Edit26", "Edit29", "Edit27", "Edit28" }, sgInvoer);
        controleer({ "Edit33", "Edit38", "Edit39", "Edit30", "Edit31", "Edit32" }, brixInvoer);
        QCOMPARE(o.d.getoond.size(), 0);
    }

    void gekoppeldeVelden_data()
    {
        // Identity calibration lines. Literal texts are the worked examples of the
        // linked fields (1010 -> 2.57, Brix 12.8 -> Ri 1.3520, Zeiss 65.44 -> Brix 12.8);
        // the others come from the model's conversions.
        QTest::addColumn<QString>("veld");
        // Columns: the field typed in, the text typed, the linked field that must update, and its
        // expected text.
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("partner");
        QTest::addColumn<QString>("verwacht");
        // clang-format off
        QTest::newRow("Edit26 EindSG")         << "Edit26" << "1010"  << "Edit29" << "2.57";
        // Plato is converted to SG, shown times 1000 at width 2 with 1 decimal. The expected text
        // comes from the same model conversion.
        QTest::newRow("Edit29 Plato")          << "Edit29" << "12.4"  << "Edit26" << GetalNaarTekst(PlatoNaarSG(12.4) * 1000, 2, 1);
        QTest::newRow("Edit27 SG na koken")    << "Edit27" << "1020"  << "Edit28" << GetalNaarTekst(SGNaarPlato(1.020), 2, 2);
        QTest::newRow("Edit28 Plato na koken") << "Edit28" << "5"     << "Edit27" << GetalNaarTekst(PlatoNaarSG(5) * 1000, 2, 1);
        QTest::newRow("Edit33 EindBrix")       << "Edit33" << "12.8"  << "Edit39" << "1.3520";
        QTest::newRow("Edit38 Zeiss")          << "Edit38" << "65.44" << "Edit33" << "12.8";
        // Ri and Zeiss are linked through Brix: Ri to Brix, then Brix to Zeiss.
        QTest::newRow("Edit39 Ri")             << "Edit39" << "1.352" << "Edit38" << GetalNaarTekst(BrixNaarZeiss(RiNaarBrix(1.352)), 2, 2);
        QTest::newRow("Edit30 Brix na koken")  << "Edit30" << "6"     << "Edit31" << GetalNaarTekst(BrixNaarZeiss(6), 2, 2);
        // The sample's Zeiss goes through Brix to a refractive index shown with 5 decimals.
        QTest::newRow("Edit31 Zeiss na koken") << "Edit31" << "40"    << "Edit32" << GetalNaarTekst(BrixNaarRi(ZeissNaarBrix(40)), 2, 5);
        QTest::newRow("Edit32 Ri na koken")    << "Edit32" << "1.343" << "Edit30" << GetalNaarTekst(RiNaarBrix(1.343), 2, 1);
        // clang-format on
    }
    void gekoppeldeVelden()
    {
        QFETCH(QString, veld);
        QFETCH(QString, tekst);
        QFETCH(QString, partner);
        QFETCH(QString, verwacht);
        Opstelling o;
        QVERIFY(o.toon());
        // Method 5 makes every reading field editable, so each row can type into its field.
        o.kies(5); // every reading field editable
        o.typ(qPrintable(veld), tekst);
        // Tab moves the focus away, which runs the exit handler that fills the partner field.
        QTest::keyClick(o.veld(qPrintable(veld)), Qt::Key_Tab);
        QCOMPARE(o.veld(qPrintable(partner))->text(), verwacht);
        // The typed field keeps its text as typed. Only the partner is rewritten.
        QCOMPARE(o.veld(qPrintable(veld))->text(), tekst);
    }

    void methoden_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<bool>("ja");
        // The Brix line maps a reading x to helling × x + offset. The SG line is left as it is.
        QTest::addColumn<double>("brixHelling"); // Brix calibration line; the SG line stays the identity
        QTest::addColumn<double>("brixOffset");
        // Readings 1010, 1018, Brix 7 and 5: the combined fits give plausible
        // values (eiwitfactorwort 0.036 / 0.039, eiwitfactor_uitkoken 0.88 / 0.80,
        // vgb 0.71), so no warning follows M5.
        QTest::newRow("1 SG zelfde volume, ja") << 1 << true << 1.0 << 0.0;
        QTest::newRow("2 SG zelfde gewicht, nee") << 2 << false << 1.0 << 0.0;
        QTest::newRow("3 Brix zelfde volume, ja") << 3 << true << 1.0 << 0.0;
        QTest::newRow("4 Brix zelfde gewicht, nee") << 4 << false << 1.0 << 0.0;
        QTest::newRow("5 gecombineerd zelfde volume, ja") << 5 << true << 1.0 << 0.0;
        QTest::newRow("6 gecombineerd zelfde gewicht, nee") << 6 << false << 1.0 << 0.0;
        // The same calibrated beer Brix (1.02 × 7 = 7.14) in every method that reads it; the
        // combined fits stay plausible (eiwitfactorwort 0.052 / 0.055, vgb 0.72).
        QTest::newRow("3 met Brix-lijn") << 3 << false << 1.02 << 0.0;
        QTest::newRow("4 met Brix-lijn") << 4 << false << 1.02 << 0.0;
        QTest::newRow("5 met Brix-lijn") << 5 << false << 1.02 << 0.0;
        QTest::newRow("6 met Brix-lijn") << 6 << false << 1.02 << 0.0;
    }
    void methoden()
    {
        QFETCH(int, methode);
        QFETCH(bool, ja);
        QFETCH(double, brixHelling);
        QFETCH(double, brixOffset);
        Opstelling o;
        QVERIFY(o.toon());
        // The line is set on the working record before any reading is typed, so the page reads the
        // Brix values through it.
        o.werk().Calibratielijnen[schaalBrix] = TCalibratielijn { brixHelling, brixOffset };
        o.kies(methode);
        // Methods 3 and 4 read only Brix, so no SG is typed for them. Methods 3 to 6 all read
        // Brix.
        if (methode != 3 && methode != 4) {
            o.typ("Edit26", "1010");
            o.typ("Edit27", "1018");
        }
        if (methode >= 3) {
            o.typ("Edit33", "7");
            o.typ("Edit30", "5");
        }
        // Snapshots of the windows' records and field texts, compared after the click. On "nee"
        // they must be unchanged.
        const TRecept recept0 = o.a.receptForm->recept;
        const TBrouwconstanten constanten0 = o.a.brouwconstanten->constanten;
        const QString receptVeld0 = tekstVan(o.a.receptForm.get(), "extrhbEdit");
        const QString vgbVeld0 = tekstVan(o.a.brouwconstanten.get(), "vgbEdit");
        // Both the expected fits and the process run use the same glycerol factor.
        const double g = o.glycerolfactor();
        QVERIFY(!o.a.uitkomsten->isVisible());

        // The only scripted answer, for the closing question.
        o.d.antwoorden = { ja };
        // The click's duration is only logged, never checked.
        QElapsedTimer klok;
        klok.start();
        o.klik("Button6");
        qInfo("methode %d: klik %lld ms", methode, static_cast<long long>(klok.elapsed()));

        // Independently: the readings through the lines, the fits on the windows' records.
        const double E = 1010.0 / 1000;
        const double S2 = 1018.0 / 1000;
        // The calibrated Brix readings: with helling 1.02 and offset 0, 7 becomes 7.14 and 5
        // becomes 5.1.
        const double Ex = brixHelling * 7 + brixOffset;
        const double X2 = brixHelling * 5 + brixOffset;
        TRecept recept = recept0;
        TBrouwconstanten constanten = constanten0;
        QStringList verwacht;
        if (methode <= 4) {
            // Fits are indexed by method − 1: SG same volume, SG same weight, Brix same volume,
            // Brix same weight.
            const Fit fits[] = { BepaalMoutVgbZavSG, BepaalMoutVgbZagSG, BepaalMoutVgbZavBrix, BepaalMoutVgbZagBrix };
            const bool sg = methode <= 2;
            // SG methods get E and S2, Brix methods Ex and X2. The trailing arguments are the same
            // in every fit call in this file.
            const Paar p = fits[methode - 1](recept0, constanten0, g, sg ? E : Ex, sg ? S2 : X2, 1000, 0.65, 0.01);
            recept.moutgewicht = p.u1;
            constanten.vgb = p.u2;
            verwacht << aangepastMoutVgb(p.u1, p.u2);
        }
        else {
            const bool zelfdeVolume = methode == 5;
            // Combined methods fit the protein factors first and store them in the constants
            // before the SG malt fit. The malt fit therefore runs with the new factors.
            const Paar f = BepaalEiwitfactoren(zelfdeVolume, recept0, constanten0, g, E, S2, Ex, X2);
            constanten.eiwitfactorwort = f.u1;
            constanten.eiwitfactor_uitkoken = f.u2;
            const Paar p = (zelfdeVolume ? BepaalMoutVgbZavSG : BepaalMoutVgbZagSG)(
                recept0, constanten, g, E, S2, 1000, 0.65, 0.01);
            recept.moutgewicht = p.u1;
            constanten.vgb = p.u2;
            verwacht << berichtM5(f.u1, f.u2, p.u1, p.u2);
        }
        // After the report comes the question whether to write the values into the windows.
        verwacht << vraagQ;

        QStringList getoond;
        for (const Getoond& t : o.d.getoond)
            getoond << t.tekst;
        // Compares every dialog text, in order, against the report followed by the question.
        QCOMPARE(getoond, verwacht);
        QCOMPARE(o.d.teksten("informatie").size(), 1);
        QCOMPARE(o.d.onverwacht, 0);

        // The working records hold the fit whatever the answer; the result is the run on them.
        QVERIFY(bitGelijk(o.werk().recept, recept));
        QVERIFY(bitGelijk(o.werk().constanten, constanten));
        // The expected result is a process run on the fitted records.
        const TBrouwresultaat r = BerekenBrouwproces(recept, constanten, g);
        QVERIFY(bitGelijk(o.werk().resultaat, r));
        QVERIFY(o.a.uitkomsten->isVisible());

        // On "ja" the fitted values are written into the windows' fields at width 4 with 4
        // decimals.
        if (ja) {
            QCOMPARE(tekstVan(o.a.receptForm.get(), "extrhbEdit"), GetalNaarTekst(recept.moutgewicht, 4, 4));
            QCOMPARE(tekstVan(o.a.brouwconstanten.get(), "vgbEdit"), GetalNaarTekst(constanten.vgb, 4, 4));
            // The windows read their fields back: a second click starts from these.
            QCOMPARE_EQ(o.a.receptForm->recept.moutgewicht,
                getalVan(GetalNaarTekst(recept.moutgewicht, 4, 4)));
            QCOMPARE_EQ(o.a.brouwconstanten->constanten.vgb,
                getalVan(GetalNaarTekst(constanten.vgb, 4, 4)));
            // Only the combined methods change a protein factor, so only they check that field.
            if (methode >= 5)
                QCOMPARE(tekstVan(o.a.brouwconstanten.get(), "eiwitfactorwortEdit"),
                    GetalNaarTekst(constanten.eiwitfactorwort, 4, 4));
        }
        else {
            // On "nee" the windows' records and fields stay exactly as before the click.
            QVERIFY(bitGelijk(o.a.receptForm->recept, recept0));
            QVERIFY(bitGelijk(o.a.brouwconstanten->constanten, constanten0));
            QCOMPARE(tekstVan(o.a.receptForm.get(), "extrhbEdit"), receptVeld0);
            QCOMPARE(tekstVan(o.a.brouwconstanten.get(), "vgbEdit"), vgbVeld0);
        }
        // A busy cursor set during the click must be restored on every path.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void aannemelijkheid_data()
    {
        // Which checks fail was found by running the fits on these readings; the
        // values in the row names are those fits (with the windows' defaults).
        QTest::addColumn<int>("methode");
        QTest::addColumn<QString>("sgBier");
        QTest::addColumn<QString>("sgUitgekookt");
        QTest::addColumn<QString>("brixBier");
        QTest::addColumn<QString>("brixUitgekookt");
        // Expected warnings: W1 for the wort protein factor, W2 for the boiling protein factor, W3
        // for the fermentable part.
        QTest::addColumn<QStringList>("waarschuwingen");
        // clang-format off
        QTest::newRow("wort -0.049: alleen W1")
            << 5 << "1010" << "1020" << "7" << "5" << QStringList { "W1" };
        QTest::newRow("uitkoken 1.22, vgb 0.752 net boven 0.75: W2 en W3")
            << 5 << "1010" << "1020" << "8" << "6" << QStringList { "W2", "W3" };
        QTest::newRow("wort 0.14, uitkoken 1.12, vgb 0.756: alle drie")
            << 5 << "1012" << "1022" << "9" << "7" << QStringList { "W1", "W2", "W3" };
        QTest::newRow("standaardwaarden gewicht, wort 0.24, vgb 0.84: W1 en W3")
            << 6 << "1010" << "1020" << "10" << "7" << QStringList { "W1", "W3" };
        QTest::newRow("wort -0.037, uitkoken -0.066: W1 en W2")
            << 6 << "1010" << "1022" << "7.5" << "5.8" << QStringList { "W1", "W2" };
        // clang-format on
    }
    void aannemelijkheid()
    {
        QFETCH(int, methode);
        QFETCH(QString, sgBier);
        QFETCH(QString, sgUitgekookt);
        QFETCH(QString, brixBier);
        QFETCH(QString, brixUitgekookt);
        QFETCH(QStringList, waarschuwingen);
        Opstelling o;
        QVERIFY(o.toon());
        o.kies(methode);
        o.typMetingen(sgBier, sgUitgekookt, brixBier, brixUitgekookt);
        const TRecept recept0 = o.a.receptForm->recept;
        TBrouwconstanten c = o.a.brouwconstanten->constanten;
        const double g = o.glycerolfactor();
        // "nee", so the windows stay untouched and only the dialogs are checked.
        o.d.antwoorden = { false };
        o.klik("Button6");

        const double E = getalVan(sgBier) / 1000;
        const double S2 = getalVan(sgUitgekookt) / 1000;
        const bool zelfdeVolume = methode == 5;
        // Brix readings are used as typed, as with an identity calibration line. The factors found
        // are stored in `c` before the malt fit.
        const Paar f
            = BepaalEiwitfactoren(zelfdeVolume, recept0, c, g, E, S2, getalVan(brixBier), getalVan(brixUitgekookt));
        c.eiwitfactorwort = f.u1;
        c.eiwitfactor_uitkoken = f.u2;
        const Paar p = (zelfdeVolume ? BepaalMoutVgbZavSG : BepaalMoutVgbZagSG)(recept0, c, g, E, S2, 1000, 0.65, 0.01);
        // The report comes first, then one warning per failing check in the fixed order W1, W2,
        // W3.
        QStringList verwacht { berichtM5(f.u1, f.u2, p.u1, p.u2) };
        if (waarschuwingen.contains("W1"))
            verwacht << onrealistisch("eiwitfactor_wort: ", f.u1);
        if (waarschuwingen.contains("W2"))
            verwacht << onrealistisch("eiwitfactor_uitkoken: ", f.u2);
        if (waarschuwingen.contains("W3"))
            verwacht << onrealistisch("vergistbare deel van de moutsuikers:", p.u2);
        QCOMPARE(o.d.teksten("informatie"), verwacht);
        QCOMPARE(o.d.teksten("vraag"), QStringList { vraagQ });
        // The question comes last, after every warning.
        QCOMPARE(o.d.getoond.last().soort, QStringLiteral("vraag"));
        // Implausible values stay in the working records and reach the results window.
        QCOMPARE_EQ(o.werk().constanten.eiwitfactorwort, f.u1);
        QCOMPARE_EQ(o.werk().constanten.vgb, p.u2);
        QVERIFY(o.a.uitkomsten->isVisible());
    }

    void onrealistischeFit_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<QString>("sgBier");
        QTest::addColumn<QString>("sgUitgekookt");
        // An empty `deel` means the label must stay empty.
        QTest::addColumn<QString>("deel"); // a part of the red line; empty: no line
        QTest::newRow("standaardmetingen") << 1 << "1010" << "1018" << QString();
        // A beer below water whose boiled-off sample is hardly heavier: more than all
        // malt sugar fermented (found by running the fit: vgb 1.08).
        QTest::newRow("bier 990, uitgekookt 1000") << 1 << "990" << "1000" << "vergistbare deel 1.08 > 1";
    }
    void onrealistischeFit()
    {
        QFETCH(int, methode);
        QFETCH(QString, sgBier);
        QFETCH(QString, sgUitgekookt);
        QFETCH(QString, deel);
        Opstelling o;
        QVERIFY(o.toon());
        // The label is looked up before the click so the same widget is checked after both clicks.
        const QLabel* label = onrealistischLabel(o.pagina);
        o.kies(methode);
        o.typ("Edit26", sgBier);
        o.typ("Edit27", sgUitgekookt);
        o.d.antwoorden = { false };
        o.klik("Button6");
        QCOMPARE(o.d.getoond.last().soort, QStringLiteral("vraag"));
        // Whatever the readings, the label shows what `onrealistischVoor` gives for the working
        // records.
        QCOMPARE(label->text(), onrealistischVoor(o.werk()));
        if (!deel.isEmpty()) {
            QVERIFY2(label->text().startsWith("onrealistisch: ") && label->text().contains(deel),
                qPrintable(label->text()));
            QVERIFY(isRood(label));
            // The next click starts with an empty line.
            o.typ("Edit26", "1010");
            o.typ("Edit27", "1018");
            o.d.antwoorden = { false };
            o.klik("Button6");
            QCOMPARE(label->text(), QString());
        }
    }

    void fout_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<QString>("sgBier");
        QTest::addColumn<QString>("sgUitgekookt");
        QTest::addColumn<QString>("brixBier");
        QTest::addColumn<QString>("brixUitgekookt");
        // The expected error box text for each row.
        QTest::addColumn<QString>("melding");
        // Equal readings leave the fit without a usable determinant.
        // clang-format off
        QTest::newRow("3 gelijke Brix 40")    << 3 << "1010" << "1020" << "40" << "40" << "Invalid floating point operation.";
        QTest::newRow("2 gelijke SG 2000")    << 2 << "2000" << "2000" << "10" << "7"  << "Floating point division by zero.";
        QTest::newRow("5 gelijke SG en Brix") << 5 << "1010" << "1010" << "10" << "10" << "Invalid floating point operation.";
        // clang-format on
    }
    void fout()
    {
        QFETCH(int, methode);
        QFETCH(QString, sgBier);
        QFETCH(QString, sgUitgekookt);
        QFETCH(QString, brixBier);
        QFETCH(QString, brixUitgekookt);
        QFETCH(QString, melding);
        Opstelling o;
        QVERIFY(o.toon());
        // Method 5 is chosen first so all four readings can be typed. The tested method is then
        // selected.
        o.kies(5);
        o.typMetingen(sgBier, sgUitgekookt, brixBier, brixUitgekookt);
        o.kies(methode);
        const TRecept recept0 = o.a.receptForm->recept;
        const TBrouwconstanten constanten0 = o.a.brouwconstanten->constanten;
        const TBrouwresultaat resultaat0 = o.werk().resultaat;
        o.d.antwoorden = { true };
        o.klik("Button6");

        // The error box is the only dialog; neither report nor question follows.
        QCOMPARE(o.d.getoond.size(), 1);
        QCOMPARE(o.d.getoond.first().soort, QStringLiteral("fout"));
        QCOMPARE(o.d.getoond.first().tekst, melding);
        QVERIFY(!o.a.uitkomsten->isVisible());
        QVERIFY(bitGelijk(o.a.receptForm->recept, recept0));
        QVERIFY(bitGelijk(o.a.brouwconstanten->constanten, constanten0));
        // The earlier process result stays in place.
        QVERIFY(bitGelijk(o.werk().resultaat, resultaat0));
        // The fit stored nothing: the working records are the windows' copies.
        QVERIFY(bitGelijk(o.werk().recept, recept0));
        QVERIFY(bitGelijk(o.werk().constanten, constanten0));
        QVERIFY(!QGuiApplication::overrideCursor());

        // The page stays usable.
        o.d.wis();
        // Brix before SG: the last SG field keeps the focus until the button takes it.
        o.typ("Edit33", "7");
        o.typ("Edit30", "5");
        o.typ("Edit26", "1010");
        o.typ("Edit27", "1018");
        o.d.antwoorden = { false };
        o.klik("Button6");
        QCOMPARE(o.d.aantal("fout"), 0);
        QCOMPARE(o.d.aantal("vraag"), 1);
    }

    void foutNaEiwitfactorenLaatZeStaan()
    {
        // SG 1010 twice with Brix 5 and 0: the protein factor fit ends (with
        // absurd factors) and the malt fit that follows meets a zero determinant,
        // as running the two fits directly shows.
        Opstelling o;
        QVERIFY(o.toon());
        o.kies(5);
        o.typMetingen("1010", "1010", "5", "0");
        const TRecept recept0 = o.a.receptForm->recept;
        const TBrouwconstanten constanten0 = o.a.brouwconstanten->constanten;
        const double g = o.glycerolfactor();
        // The protein factors the page must keep, computed by running the fit directly on the same
        // inputs.
        const Paar f = BepaalEiwitfactoren(true, recept0, constanten0, g, 1.010, 1.010, 5, 0);
        // No answers are scripted, since no question is expected before the error.
        o.klik("Button6");

        QCOMPARE(o.d.teksten("fout"), QStringList { "Invalid floating point operation." });
        QCOMPARE(o.d.getoond.size(), 1);
        // The factors from the first fit stay in the working constants, while vgb and malt weight
        // keep their old values.
        QCOMPARE_EQ(o.werk().constanten.eiwitfactorwort, f.u1);
        QCOMPARE_EQ(o.werk().constanten.eiwitfactor_uitkoken, f.u2);
        QCOMPARE_EQ(o.werk().constanten.vgb, constanten0.vgb);
        QCOMPARE_EQ(o.werk().recept.moutgewicht, recept0.moutgewicht);
        QVERIFY(!o.a.uitkomsten->isVisible());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void glycerolfactorEenmaalGelezen()
    {
        // An unreadable glycerol factor warns once, at the first process run
        // (after the readings), and the click goes on with 1.
        Opstelling o;
        QVERIFY(o.toon());
        auto* glycerol = o.a.Form1->findChild<QLineEdit*>("glycerolfactorgistingEdit");
        // An unreadable text in the main window's glycerol field.
        glycerol->setText("x");
        o.kies(1);
        o.typ("Edit26", "1010");
        o.typ("Edit27", "1018");
        const TRecept recept0 = o.a.receptForm->recept;
        const TBrouwconstanten constanten0 = o.a.brouwconstanten->constanten;
        o.d.antwoorden = { false };
        o.klik("Button6");

        // The expected fit uses 1, the value the click falls back to.
        const Paar p = BepaalMoutVgbZavSG(recept0, constanten0, 1, 1.010, 1.018, 1000, 0.65, 0.01);
        // One warning, then the report and the question: the bad field is reported once, not per
        // run.
        QCOMPARE(o.d.getoond.size(), 3);
        QCOMPARE(o.d.getoond[0].soort, QStringLiteral("waarschuwing"));
        QCOMPARE(o.d.getoond[0].tekst, ongeldigeInvoerMelding("x"));
        QCOMPARE(o.d.getoond[1].tekst, aangepastMoutVgb(p.u1, p.u2));
        QCOMPARE(o.d.getoond[2].tekst, vraagQ);
    }

    void vensterknoppen()
    {
        Opstelling o;
        QVERIFY(o.toon());
        QCOMPARE(o.pagina->findChild<QPushButton*>("Button13")->text(), QStringLiteral("Recept aanpassen"));
        QCOMPARE(o.pagina->findChild<QPushButton*>("Button14")->text(), QStringLiteral("brouwconstanten aanpassen"));
        QCOMPARE(o.pagina->findChild<QPushButton*>("Button6")->text(), QStringLiteral("Bereken gegevens"));
        // `Button13` shows only the recipe window; `Button14` then shows the constants window.
        o.klik("Button13");
        QVERIFY(o.a.receptForm->isVisible());
        QVERIFY(!o.a.brouwconstanten->isVisible());
        o.klik("Button14");
        QVERIFY(o.a.brouwconstanten->isVisible());
        QCOMPARE(o.d.getoond.size(), 0);
    }
};

// Creates the application and runs every private slot of `VerdampenTest`.
QTEST_MAIN(VerdampenTest)
#include "verdampen_test.moc"
