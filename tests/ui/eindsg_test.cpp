// The page "EindSG-EindBrix-BeginSG-BeginBrix": the five measuring methods fit the
// recipe and constants of the windows to the readings, through the widgets.

#include "uitkomstenvenster.h"
#include "applicatie.h"
#include "brouwconstantenvenster.h"
#include "calibratie.h"
#include "eindsgpagina.h"
#include "fitten.h"
#include "getallen.h"
#include "hoofdvenster.h"
#include "velden.h"
#include "vergelijkformules.h"
#include "receptvenster.h"
#include "testdialogen.h"
#include "testhulp.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <array>
#include <bit>

namespace {

// Reading rows: SG or Brix field first, then its partners.
const QStringList wortSG{"beginSG1Edit", "beginplato1Edit"};
const QStringList bierSG{"EindSG1Edit", "Eindplato1Edit"};
// The Brix rows have three fields each: Brix, then its Zeiss and refractive-index partners.
const QStringList wortBrix{"beginbrix1Edit", "beginzeiss1Edit", "beginri1Edit"};
const QStringList bierBrix{"eindbrix1Edit", "eindzeiss1Edit", "eindri1Edit"};

// Opens the EindSG page in the main window through MetPagina; every slot builds its own Venster,
// so each test starts from the default fields and records.
struct Venster : MetPagina<EindSGPagina> {
    // The main window, which holds the glycerol factor field the page reads.
    TForm1& hoofd = *a.Form1;

    Venster()
    {
        // A window that is not active would make every click and focus step meaningless, so the
        // whole test run stops instead of just the one slot.
        if (!toon())
            qFatal("main window not active");
    }

    void typ(const QString& naam, const QString& tekst) const
    {
        typIn(veld(naam), tekst);
        // Leave it for the button, not by tabbing into its partner: leaving the
        // partner would rewrite this field from the partner's rounded value.
        pagina->findChild<QPushButton*>("Button5")->setFocus(Qt::MouseFocusReason);
    }
    // Types every "field=text" of regels, in order.
    void typAlle(const QStringList& regels) const
    {
        // Each line is split at its first '='; section('=', 1) keeps everything after it, so any
        // further '=' stays part of the text.
        for (const QString& regel : regels)
            typ(regel.section('=', 0, 0), regel.section('=', 1));
    }
    void klik(const QString& knop) const { klikKeuze(pagina->findChild<QRadioButton*>(knop)); }
    // Methods are numbered 0 to 4 in the order of RadioGroup2's items. The sub method only matters
    // for method 3: 0 fits eiwitfactor_gisting and 1 fits alcoholomzet.
    void kiesMethode(int i) const { klik(QStringLiteral("RadioGroup2_%1").arg(i)); }
    void kiesSub(int i) const { klik(QStringLiteral("subGroup1_%1").arg(i)); }
    void bereken() const { klikKnop(pagina, "Button5"); }
    // setText changes the field without focus or editing, so no exit handler runs; the text is
    // only used when the click reads it.
    void zetGlycerol(const QString& tekst) const { veldIn(&hoofd, "glycerolfactorgistingEdit")->setText(tekst); }
    QString receptTekst(const char* naam) const { return veldIn(a.receptForm.get(), naam)->text(); }
    QString constanteTekst(const char* naam) const { return veldIn(a.brouwconstanten.get(), naam)->text(); }
};

// The rows of the group "ter vergelijking" in its order: label and field.
const QStringList vergelijkrijen{"Model", "Eenvoudig", "Balling", "TerrillKubisch", "TerrillLineair",
                                 "NovotnyLineair", "NovotnyKwadratisch"};

// What the group shows, one "row: label | figure | tooltip" per visible row,
// in the group's order; the label's tooltip must be the field's.
QStringList vergelijking(const QWidget* pagina)
{
    // Rows that are missing or whose label and field disagree become marker lines, so a failing
    // comparison names the row. Hidden rows with empty text are left out altogether. For example,
    // a hidden row that still holds "4.1" yields "Row: <verborgen met tekst 4.1>".
    QStringList rijen;
    for (const QString& rij : vergelijkrijen) {
        const auto* label = pagina->findChild<QLabel*>("vergelijk" + rij + "Label");
        const auto* veld = pagina->findChild<QLineEdit*>("vergelijk" + rij + "Edit");
        if (!label || !veld)
            rijen << rij + ": <niet gebouwd>";
        else if (label->isVisible() != veld->isVisible() || label->toolTip() != veld->toolTip())
            rijen << rij + ": <label en veld verschillen>";
        else if (veld->isVisible())
            rijen << rij + ": " + label->text() + " | " + veld->text() + " | " + veld->toolTip();
        else if (!veld->text().isEmpty())
            rijen << rij + ": <verborgen met tekst " + veld->text() + ">";
    }
    return rijen;
}

// Builds one expected row in the same form as vergelijking reads it from the page: the formula
// with its suffix, the alcohol volume at 2:2, and the deviation text, which is the tooltip.
QString regelVan(const QString& rij, const Formuleuitkomst& f, const QString& achtervoegsel = {})
{
    return rij + ": " + QString::fromStdString(f.formule) + achtervoegsel + " | "
        + GetalNaarTekst(f.alcoholVolume, 2, 2) + " | " + QString::fromStdString(f.afwijking);
}

// The first field in which two records differ, with both values; empty if equal.
template <class Record>
QString verschil(const Record& a, const Record& b)
{
    // The record is viewed as an array of doubles. bit_cast only compiles when the sizes match, so
    // Record must be a whole number of doubles. Comparing with != counts a NaN field as differing
    // from itself, and treats 0.0 and -0.0 as equal.
    constexpr std::size_t n = sizeof(Record) / sizeof(double);
    const auto x = std::bit_cast<std::array<double, n>>(a);
    const auto y = std::bit_cast<std::array<double, n>>(b);
    for (std::size_t i = 0; i < n; ++i)
        if (x[i] != y[i])
            return QStringLiteral("field %1: %2 instead of %3").arg(i).arg(x[i], 0, 'g', 17).arg(y[i], 0, 'g', 17);
    return {};
}

// The calibrated readings (identity lines here): SG as a ratio.
struct Metingen {
    // B and E are the wort and beer SG as ratios (1.050, not 1050); Bx and Ex are the wort and
    // beer Brix.
    double B, E, Bx, Ex;
};

// The fitted records and the texts of the information boxes the click should show, in order.
struct Verwachting {
    TRecept recept;
    TBrouwconstanten constanten;
    QStringList berichten;
};

// The methods worked out on the model functions, separately from the page.
Verwachting verwacht(int methode, int sub, TRecept r, TBrouwconstanten c, double g, const Metingen& m)
{
    // r and c are copies: each case overwrites the fitted members and returns them in w. A methode
    // outside 0 to 4 returns the inputs unchanged and with no messages.
    Verwachting w;
    switch (methode) {
    case 0:
    // Methods 0 and 1 share one path; brix chooses whether the SG or the Brix reading drives it.
    case 1: {
        const bool brix = methode == 1;
        auto aflezing = [brix](const TOplossingswaarden& o) { return brix ? o.Brix : o.SG; };
        // Eleven passes rescale the malt weight to the wort reading. By SG the ratio of gravity
        // points is used: a reading of 1.050 against a model wort of 1.040 at 1500 g gives 1500 ×
        // 0.050 / 0.040 = 1875. By Brix the ratio of the Brix values is used.
        for (int i = 0; i < 11; ++i) {
            const TBrouwresultaat p = BerekenBrouwproces(r, c, g);
            r.moutgewicht = brix ? r.moutgewicht * m.Bx / p.wort.Brix : (m.B - 1) * r.moutgewicht / (p.wort.SG - 1);
        }
        // P1 raises vgb by 0.01 so the slope of the beer reading against vgb can be taken as a
        // forward difference at the fitted malt weight.
        TBrouwconstanten P1 = c;
        P1.vgb += 0.01;
        // The slope at the window's vgb, the same in every pass.
        const double helling
            = (aflezing(BerekenBrouwproces(r, P1, g).bier) - aflezing(BerekenBrouwproces(r, c, g).bier)) / 0.01;
        const double eind = brix ? m.Ex : m.E;
        // Eleven Newton steps move vgb toward the final reading, always with the fixed slope, so
        // each step uses the same 1 / helling.
        for (int i = 0; i < 11; ++i)
            c.vgb = c.vgb + (1 / helling) * (eind - aflezing(BerekenBrouwproces(r, c, g).bier));
        w.berichten << aangepastMoutVgb(r.moutgewicht, c.vgb);
        break;
    }
    case 2: {
        // Method 2 fits malt weight and vgb together from the two final readings alone; u1 goes
        // into the malt weight and u2 into vgb.
        const Paar p = BepaalMoutVgb(r, c, g, m.E, m.Ex, 1000, 0.65, 0.01);
        r.moutgewicht = p.u1;
        c.vgb = p.u2;
        w.berichten << aangepastMoutVgb(r.moutgewicht, c.vgb);
        break;
    }
    case 3: {
        // Method 3 first fits the malt weight and eiwitfactorwort to the wort readings. The second
        // fit starts from those updated values and fits the beer readings, so the order of the two
        // calls matters.
        const Paar me = BepaalMoutEiwitfactor(r, c, g, m.B, m.Bx, 1000, 0.05, 0.01);
        r.moutgewicht = me.u1;
        c.eiwitfactorwort = me.u2;
        const Paar fv = BepaalFactorVgb(r, c, g, m.E, m.Ex, 1.0, 0.65, 0.01, sub);
        (sub == 0 ? c.eiwitfactor_gisting : c.alcoholomzet) = fv.u1;
        c.vgb = fv.u2;
        w.berichten << aangepastMelding({{"moutgewicht per 10L bier: ", r.moutgewicht},
                                         {"vergistbare deel van de moutsuikers:", c.vgb},
                                         {"eiwitfactorwort:", c.eiwitfactorwort},
                                         {sub == 0 ? "eiwitfactor_gisting:" : "alcoholomzet voor de hoofdgisting:",
                                          fv.u1}});
        break;
    }
    case 4: {
        // Method 4 uses only the wort readings and passes 0.03 where method 3 passes 0.05. Its fit
        // is followed by an extra box about the wort just before fermentation.
        const Paar me = BepaalMoutEiwitfactor(r, c, g, m.B, m.Bx, 1000, 0.03, 0.01);
        r.moutgewicht = me.u1;
        c.eiwitfactorwort = me.u2;
        const TBrouwresultaat p = BerekenBrouwproces(r, c, g);
        // Sugar and protein are per litre at the start of fermentation. The "\r" in the message
        // text becomes a line break in the box.
        const double suiker = (p.extrasuiker1 + p.vgbmoutsuiker1 + p.ovgbmoutsuiker1) / p.volume_start_gisting;
        const double eiwit = p.eiwit1 / p.volume_start_gisting;
        w.berichten << QStringLiteral("de volgende hoeveelheden suiker en eiwit zijn berekend in de wort vlak voor "
                                      "gisting\rsuiker: ")
                + GetalNaarTekst(suiker, 2, 1) + QStringLiteral("g/l\reiwit:") + GetalNaarTekst(eiwit, 2, 2)
                + QStringLiteral("g/l");
        w.berichten << aangepastMelding(
            {{"moutgewicht per 10L bier: ", r.moutgewicht}, {"eiwitfactorwort:", c.eiwitfactorwort}});
        break;
    }
    }
    // Whichever case ran, r and c now hold the fitted values, and the case's messages are in
    // w.berichten.
    w.recept = r;
    w.constanten = c;
    return w;
}

} // namespace

class EindSGTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    // Checks the page as it opens: the captions and item texts of both groups, the three reading
    // groups, the button texts and the default readings.
    void beginstand()
    {
        Venster v;
        auto* methode = v.pagina->findChild<RadioGroep*>("RadioGroup2");
        QCOMPARE(methode->title(), QStringLiteral("Meetmethode"));
        QCOMPARE(methode->itemIndex(), 0);
        QStringList items;
        for (int i = 0; i < methode->aantal(); ++i)
            items << v.pagina->findChild<QRadioButton*>(QStringLiteral("RadioGroup2_%1").arg(i))->text();
        QCOMPARE(items, (QStringList{"BeginSG-EindSG", "BeginBrix-Eindbrix", "EindSG ,EindBrix",
                                     "EindSG ,EindBrix, BeginSG ,BeginBrix", "BeginSG-BeginBrix"}));
        auto* sub = v.pagina->findChild<RadioGroep*>("subGroup1");
        QCOMPARE(sub->title(), QStringLiteral("submethode eindSG-EindBrix-BeginSG-BeginGx"));
        QCOMPARE(sub->itemIndex(), 0);
        QCOMPARE(sub->aantal(), 2);
        QCOMPARE(v.pagina->findChild<QRadioButton*>("subGroup1_1")->text(), QStringLiteral("via alcohol omzetfactor"));

        QStringList groepen;
        for (const QGroupBox* g : v.pagina->findChildren<QGroupBox*>())
            groepen << g->title();
        QVERIFY(groepen.contains("Gemeten waarden"));
        QVERIFY(groepen.contains("Hydrometer aflezing"));
        QVERIFY(groepen.contains("Refractometer aflezing"));
        const QList<std::pair<const char*, const char*>> knoppen{
            {"Button5", "Bereken gegevens"}, {"Button4", "brouwconstanten aanpassen"}, {"Button12", "Recept aanpasen"}};
        for (const auto& [naam, tekst] : knoppen)
            QCOMPARE(v.pagina->findChild<QPushButton*>(naam)->text(), QString::fromUtf8(tekst));

        const QList<std::pair<const char*, const char*>> beginteksten{
            {"beginSG1Edit", "1050"},   {"beginplato1Edit", "12.4"}, {"EindSG1Edit", "1010"},
            {"Eindplato1Edit", "2.6"},  {"beginbrix1Edit", "12.8"},  {"beginzeiss1Edit", "65.44"},
            {"beginri1Edit", "1.352"},  {"eindbrix1Edit", "6.9"},    {"eindzeiss1Edit", "40.97"},
            {"eindri1Edit", "1.343"}};
        for (const auto& [naam, tekst] : beginteksten)
            QCOMPARE(v.tekst(naam), QString::fromUtf8(tekst));
        // Start-up applied the first method: hydrometer editable, refractometer locked.
        for (const QString& naam : wortSG + bierSG)
            QVERIFY2(v.isInvoer(naam), qPrintable(naam));
        for (const QString& naam : wortBrix + bierBrix)
            QVERIFY2(v.isUitvoer(naam), qPrintable(naam));
    }

    void veldstanden_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<QStringList>("bewerkbaar");
        QTest::newRow("BeginSG-EindSG") << 0 << wortSG + bierSG;
        QTest::newRow("BeginBrix-Eindbrix") << 1 << wortBrix + bierBrix;
        QTest::newRow("EindSG ,EindBrix") << 2 << bierSG + bierBrix;
        QTest::newRow("alle vier") << 3 << wortSG + bierSG + wortBrix + bierBrix;
        QTest::newRow("BeginSG-BeginBrix") << 4 << wortSG + wortBrix;
    }
    void veldstanden()
    {
        QFETCH(int, methode);
        QFETCH(QStringList, bewerkbaar);
        Venster v;
        // Start from another method, so every field may have to change.
        v.kiesMethode(methode == 3 ? 0 : 3);
        // The text is set without an exit handler, so its Plato partner keeps 12.4. The checks
        // below can then tell whether switching methods recomputes anything.
        v.veld("beginSG1Edit")->setText("1044");
        v.kiesMethode(methode);
        for (const QString& naam : wortSG + bierSG + wortBrix + bierBrix) {
            if (bewerkbaar.contains(naam))
                QVERIFY2(v.isInvoer(naam), qPrintable(naam));
            else
                QVERIFY2(v.isUitvoer(naam), qPrintable(naam));
        }
        // Switching neither clears nor recomputes a field.
        QCOMPARE(v.tekst("beginSG1Edit"), QStringLiteral("1044"));
        QCOMPARE(v.tekst("beginplato1Edit"), QStringLiteral("12.4"));
        QCOMPARE(v.d.getoond.size(), 0);
    }

    void methoden_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<int>("sub");
        QTest::addColumn<bool>("ja");
        QTest::addColumn<QStringList>("invoer"); // "field=text", typed before the click
        QTest::newRow("BeginSG-EindSG, ja") << 0 << 0 << true << QStringList{};
        QTest::newRow("BeginSG-EindSG, eigen eind-SG, nee") << 0 << 0 << false << QStringList{"EindSG1Edit=1012"};
        QTest::newRow("BeginBrix-Eindbrix, ja") << 1 << 0 << true << QStringList{};
        QTest::newRow("BeginBrix-Eindbrix, Zeiss getypt, nee") << 1 << 0 << false << QStringList{"eindzeiss1Edit=42"};
        QTest::newRow("EindSG ,EindBrix, ja") << 2 << 0 << true << QStringList{};
        QTest::newRow("EindSG ,EindBrix, nee") << 2 << 0 << false << QStringList{"eindbrix1Edit=7.1"};
        QTest::newRow("alle vier via eiwitfactorgisting, ja") << 3 << 0 << true << QStringList{};
        QTest::newRow("alle vier via eiwitfactorgisting, nee") << 3 << 0 << false << QStringList{};
        QTest::newRow("alle vier via alcohol omzetfactor, ja") << 3 << 1 << true << QStringList{};
        QTest::newRow("alle vier via alcohol omzetfactor, nee") << 3 << 1 << false << QStringList{};
        QTest::newRow("BeginSG-BeginBrix, ja") << 4 << 0 << true << QStringList{};
        QTest::newRow("BeginSG-BeginBrix, eigen wort-SG, nee") << 4 << 0 << false << QStringList{"beginSG1Edit=1055"};
    }
    void methoden()
    {
        QFETCH(int, methode);
        QFETCH(int, sub);
        QFETCH(bool, ja);
        QFETCH(QStringList, invoer);
        Venster v;
        v.kiesMethode(methode);
        if (methode == 3)
            v.kiesSub(sub);
        v.typAlle(invoer);
        QCOMPARE(v.d.getoond.size(), 0);
        // Only the SG and Brix fields count (a typed Zeiss through its Brix).
        const Metingen m{v.waarde("beginSG1Edit") / 1000, v.waarde("EindSG1Edit") / 1000, v.waarde("beginbrix1Edit"),
                         v.waarde("eindbrix1Edit")};
        // The windows' records before the click feed the expectation and are also compared
        // afterwards when the answer is "nee".
        const TRecept r0 = v.a.receptForm->recept;
        const TBrouwconstanten c0 = v.a.brouwconstanten->constanten;
        // The fit is expected with the glycerol factor 1 from the page field's default text.
        const double g = 1; // glycerolfactorgistingEdit "1"
        const Verwachting w = verwacht(methode, sub, r0, c0, g, m);

        v.d.antwoorden = {ja};
        v.bereken();

        QStringList verwachteSoorten;
        // The click shows every information box of the fit first and ends with the single
        // question.
        for (int i = 0; i < w.berichten.size(); ++i)
            verwachteSoorten << "informatie";
        verwachteSoorten << "vraag";
        QCOMPARE(v.d.soorten(), verwachteSoorten);
        QCOMPARE(v.d.teksten("informatie"), w.berichten);
        QCOMPARE(v.d.teksten("vraag"), QStringList{vraagQ});

        // The working records hold the fit, whatever the answer.
        const Werkgegevens& werk = v.werk();
        // The working records hold the fit even when the answer is "nee".
        QVERIFY2(verschil(werk.recept, w.recept).isEmpty(), qPrintable(verschil(werk.recept, w.recept)));
        QVERIFY2(verschil(werk.constanten, w.constanten).isEmpty(),
                 qPrintable(verschil(werk.constanten, w.constanten)));
        // The final run on the fitted records must match the stored result bit for bit.
        const TBrouwresultaat uit = BerekenBrouwproces(w.recept, w.constanten, g);
        QVERIFY2(verschil(werk.resultaat, uit).isEmpty(), qPrintable(verschil(werk.resultaat, uit)));
        QVERIFY(v.a.uitkomsten->isVisible());

        // The fitted model reproduces the readings the method uses.
        const bool sg[5][2] = {{true, true}, {false, false}, {false, true}, {true, true}, {true, false}};
        const bool brix[5][2] = {{false, false}, {true, true}, {false, true}, {true, true}, {true, false}};
        if (sg[methode][0])
            QCOMPARE_LE(qAbs(uit.wort.SG - m.B), 1e-6);
        if (sg[methode][1])
            QCOMPARE_LE(qAbs(uit.bier.SG - m.E), 1e-6);
        // Brix is held to 1e-4, against 1e-6 for SG.
        if (brix[methode][0])
            QCOMPARE_LE(qAbs(uit.wort.Brix - m.Bx), 1e-4);
        if (brix[methode][1])
            QCOMPARE_LE(qAbs(uit.bier.Brix - m.Ex), 1e-4);

        // The factor the four-reading method does not fit keeps the window's value.
        if (methode == 3) {
            if (sub == 0)
                QCOMPARE_EQ(werk.constanten.alcoholomzet, c0.alcoholomzet);
            else
                QCOMPARE_EQ(werk.constanten.eiwitfactor_gisting, c0.eiwitfactor_gisting);
        }

        // With "ja" the windows receive the 4:4 text, and their records hold the value read back
        // from that text, not the unrounded fit.
        if (ja) {
            // Written at 4:4 and read back into the windows' records.
            QCOMPARE(v.receptTekst("extrhbEdit"), GetalNaarTekst(w.recept.moutgewicht, 4, 4));
            QCOMPARE(v.constanteTekst("vgbEdit"), GetalNaarTekst(w.constanten.vgb, 4, 4));
            QCOMPARE(v.constanteTekst("eiwitfactorwortEdit"), GetalNaarTekst(w.constanten.eiwitfactorwort, 4, 4));
            QCOMPARE(v.constanteTekst("eiwitfactor_gistingEdit"),
                     GetalNaarTekst(w.constanten.eiwitfactor_gisting, 4, 4));
            QCOMPARE(v.constanteTekst("alcoholomzetEdit"), GetalNaarTekst(w.constanten.alcoholomzet, 4, 4));
            QCOMPARE_EQ(v.a.receptForm->recept.moutgewicht, LeesGetal(v.receptTekst("extrhbEdit"), v.d));
            QCOMPARE_EQ(v.a.brouwconstanten->constanten.vgb, LeesGetal(v.constanteTekst("vgbEdit"), v.d));
            QCOMPARE_EQ(v.a.brouwconstanten->constanten.eiwitfactorwort,
                        LeesGetal(v.constanteTekst("eiwitfactorwortEdit"), v.d));
        } else {
            QVERIFY2(verschil(v.a.receptForm->recept, r0).isEmpty(), qPrintable(verschil(v.a.receptForm->recept, r0)));
            QVERIFY2(verschil(v.a.brouwconstanten->constanten, c0).isEmpty(),
                     qPrintable(verschil(v.a.brouwconstanten->constanten, c0)));
            // With "nee" the windows keep their defaults: malt weight 1500, vgb 0.65 and
            // eiwitfactorwort 0.05.
            QCOMPARE(v.receptTekst("extrhbEdit"), QStringLiteral("1500"));
            QCOMPARE(v.constanteTekst("vgbEdit"), QStringLiteral("0.65"));
            QCOMPARE(v.constanteTekst("eiwitfactorwortEdit"), QStringLiteral("0.05"));
        }
    }

    void modelAflezingenLatenVensterwaardenStaan()
    {
        // Readings equal to what the windows' model gives: malt weight and vgb
        // come back at the windows' values, to rounding.
        Venster v;
        const TBrouwresultaat p = BerekenBrouwproces(v.a.receptForm->recept, v.a.brouwconstanten->constanten, 1);
        // Twelve decimals keep the rounding of the typed reading from moving the fit past the
        // tolerances below.
        v.typ("beginSG1Edit", GetalNaarTekst(p.wort.SG * 1000, 1, 12));
        v.typ("EindSG1Edit", GetalNaarTekst(p.bier.SG * 1000, 1, 12));
        v.d.antwoorden = {false};
        v.bereken();
        QCOMPARE_LE(qAbs(v.werk().recept.moutgewicht - 1500), 1e-6);
        QCOMPARE_LE(qAbs(v.werk().constanten.vgb - 0.65), 1e-9);
        QCOMPARE(v.d.teksten("informatie"), QStringList{aangepastMoutVgb(1500, 0.65)});
    }

    void tweedeKlikBeginsBijAangenomenWaarden()
    {
        Venster v;
        v.kiesMethode(2);
        // The first click, with method 2, is answered "ja"; the second click takes the remaining
        // "nee".
        v.d.antwoorden = {true, false};
        v.bereken();
        const TRecept aangenomen = v.a.receptForm->recept;
        const TBrouwconstanten aangenomenC = v.a.brouwconstanten->constanten;
        // The recipe window now holds the fitted malt weight as read back from its 4:4 text.
        QCOMPARE_EQ(aangenomen.moutgewicht, LeesGetal(GetalNaarTekst(v.werk().recept.moutgewicht, 4, 4), v.d));
        // The next click copies the accepted records again before it fits.
        v.kiesMethode(0);
        v.bereken();
        // The default readings 1050, 1010, 12.8 and 6.9, as SG ratios and Brix.
        const Metingen m{1.05, 1.01, 12.8, 6.9};
        // The expectation starts from the accepted window records. This shows that the second
        // click does not continue from the first fit left in werk.
        const Verwachting w = verwacht(0, 0, aangenomen, aangenomenC, 1, m);
        QVERIFY2(verschil(v.werk().recept, w.recept).isEmpty(), qPrintable(verschil(v.werk().recept, w.recept)));
        QVERIFY2(verschil(v.werk().constanten, w.constanten).isEmpty(),
                 qPrintable(verschil(v.werk().constanten, w.constanten)));
    }

    void glycerolEenmaalGelezen_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<QStringList>("invoer");
        QTest::addColumn<QStringList>("waarschuwingen"); // the texts warned about, in order
        // One warning for the 110 runs of the fit and the final run.
        QTest::newRow("EindSG ,EindBrix") << 2 << QStringList{} << QStringList{"x"};
        QTest::newRow("BeginSG-EindSG") << 0 << QStringList{} << QStringList{"x"};
        // Read at the first fit, after the wort readings and before the beer readings.
        QTest::newRow("alle vier, ongeldige eind-SG") << 3 << QStringList{"EindSG1Edit=abc"}
                                                     << QStringList{"x", "abc"};
    }
    void glycerolEenmaalGelezen()
    {
        QFETCH(int, methode);
        QFETCH(QStringList, invoer);
        QFETCH(QStringList, waarschuwingen);
        Venster v;
        v.kiesMethode(methode);
        v.typAlle(invoer);
        // setText runs no handler, so the invalid factor is first met by the click itself.
        v.zetGlycerol("x");
        // Boxes from typing the inputs, such as a warning for an invalid reading when the field is
        // left, are cleared so that only the click's boxes are compared.
        v.d.wis();
        v.d.antwoorden = {false};
        v.bereken();
        QStringList verwacht;
        for (const QString& t : waarschuwingen)
            verwacht << ongeldigeInvoerMelding(t);
        QCOMPARE(v.d.teksten("waarschuwing"), verwacht);
        // The warnings come before any other box of the click.
        for (int i = 0; i < waarschuwingen.size(); ++i)
            QCOMPARE(v.d.getoond[i].soort, QStringLiteral("waarschuwing"));
    }

    void glycerolfactorUitHetVeld()
    {
        // The value of the page field, not the constants window's glycerolfactor.
        Venster v;
        v.kiesMethode(2);
        v.zetGlycerol("1.5");
        v.d.antwoorden = {false};
        v.bereken();
        const Metingen m{1.05, 1.01, 12.8, 6.9};
        // The expectation uses 1.5, the page field's value, and must match exactly.
        const Verwachting w = verwacht(2, 0, v.a.receptForm->recept, v.a.brouwconstanten->constanten, 1.5, m);
        QCOMPARE_EQ(v.werk().recept.moutgewicht, w.recept.moutgewicht);
        QCOMPARE_EQ(v.werk().constanten.vgb, w.constanten.vgb);
    }

    void gecalibreerdeMetingen()
    {
        Venster v;
        v.kiesMethode(2);
        // The lines change only the working records. Method 2 reads just the final readings, so
        // the page fits to SG 1.010 + 0.002 = 1.012 and Brix 1.1 × 6.9 − 0.5 = 7.09.
        v.werk().Calibratielijnen[schaalSG] = TCalibratielijn{1, 0.002};
        v.werk().Calibratielijnen[schaalBrix] = TCalibratielijn{1.1, -0.5};
        v.d.antwoorden = {false};
        v.bereken();
        // B and Bx are 0 because method 2 never reads them.
        const Metingen m{0, 1.01 + 0.002, 0, 1.1 * 6.9 + -0.5};
        const Verwachting w = verwacht(2, 0, v.a.receptForm->recept, v.a.brouwconstanten->constanten, 1, m);
        QCOMPARE_EQ(v.werk().recept.moutgewicht, w.recept.moutgewicht);
        QCOMPARE_EQ(v.werk().constanten.vgb, w.constanten.vgb);
    }

    void fout_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<QStringList>("invoer");
        QTest::addColumn<QString>("melding");
        // The first pass scales the malt weight to 0; the second then divides
        // 0 by the wort SG less 1, which is 0 without malt.
        QTest::newRow("wort SG 1000, BeginSG-EindSG")
            << 0 << QStringList{"beginSG1Edit=1000"} << "Invalid floating point operation.";
        // Likewise through the wort Brix.
        QTest::newRow("wort Brix 0, BeginBrix-Eindbrix")
            << 1 << QStringList{"beginbrix1Edit=0"} << "Invalid floating point operation.";
    }
    void fout()
    {
        QFETCH(int, methode);
        QFETCH(QStringList, invoer);
        QFETCH(QString, melding);
        Venster v;
        v.kiesMethode(methode);
        v.typAlle(invoer);
        // The window records before the faulting click; neither window may change.
        const TRecept r0 = v.a.receptForm->recept;
        const TBrouwconstanten c0 = v.a.brouwconstanten->constanten;
        // No answer is queued, since a faulting click asks nothing.
        v.d.wis();
        v.bereken();
        QCOMPARE(v.d.soorten(), QStringList{"fout"});
        QCOMPARE(v.d.getoond[0].tekst, melding);
        QVERIFY(!v.a.uitkomsten->isVisible());
        QVERIFY2(verschil(v.a.receptForm->recept, r0).isEmpty(), "recipe window changed");
        QVERIFY2(verschil(v.a.brouwconstanten->constanten, c0).isEmpty(), "constants window changed");
        // What the method stored before the fault stays: the windows' constants
        // and the malt weight of the first pass.
        QVERIFY2(verschil(v.werk().constanten, c0).isEmpty(), qPrintable(verschil(v.werk().constanten, c0)));
        QCOMPARE_EQ(v.werk().recept.moutgewicht, 0.0);

        // The page stays usable: back to the default reading, the same method works.
        v.d.wis();
        // Restores the default of the field the data row changed: 1050 for the wort SG, 12.8 for
        // the wort Brix.
        v.typ(invoer[0].section('=', 0, 0), methode == 0 ? "1050" : "12.8");
        v.d.antwoorden = {false};
        v.bereken();
        QCOMPARE(v.d.soorten(), (QStringList{"informatie", "vraag"}));
    }

    void terVergelijking_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<bool>("ja");
        QTest::addColumn<QString>("wcf");
        QTest::newRow("BeginSG-EindSG, ja") << 0 << true << "1.04";
        QTest::newRow("BeginBrix-Eindbrix, nee, WCF 1.02") << 1 << false << "1.02";
        QTest::newRow("EindSG ,EindBrix: OG uit het model") << 2 << false << "1.04";
        QTest::newRow("alle vier, WCF 1") << 3 << true << "1";
    }
    void terVergelijking()
    {
        QFETCH(int, methode);
        QFETCH(bool, ja);
        QFETCH(QString, wcf);
        Venster v;
        // Before any click the comparison group shows no row and holds no text.
        QVERIFY(vergelijking(v.pagina).isEmpty());
        v.kiesMethode(methode);
        // The WCF only enters the refractometer formulas.
        v.typ("wcfEdit", wcf);
        // Final readings different from the defaults, so the formulas visibly use what was typed.
        v.typAlle({"EindSG1Edit=1012", "eindbrix1Edit=7.2"});
        const Metingen m{v.waarde("beginSG1Edit") / 1000, v.waarde("EindSG1Edit") / 1000, v.waarde("beginbrix1Edit"),
                         v.waarde("eindbrix1Edit")};
        const Verwachting w = verwacht(methode, 0, v.a.receptForm->recept, v.a.brouwconstanten->constanten, 1, m);
        v.d.antwoorden = {ja};
        v.bereken();
        // The click's boxes are those of the fit alone.
        QCOMPARE(v.d.teksten("informatie"), w.berichten);
        QCOMPARE(v.d.teksten("vraag"), QStringList{vraagQ});
        QCOMPARE(v.d.getoond.last().soort, QStringLiteral("vraag"));

        const TBrouwresultaat uit = BerekenBrouwproces(w.recept, w.constanten, 1);
        // The model row always comes first and is built from the final run on the fit.
        QStringList verwachteRijen{regelVan("Model", eigenModel(uit))};
        if (methode != 1) {
            // Without a wort SG read, the fitted wort's stands in, labelled so.
            const bool og = methode != 2;
            const Formulevergelijking h = vergelijkHydrometer(og ? m.B : uit.wort.SG, m.E);
            const QString achtervoegsel = og ? QString() : QStringLiteral(", OG uit het model");
            verwachteRijen << regelVan("Eenvoudig", h.uitkomsten.at(0), achtervoegsel)
                           << regelVan("Balling", h.uitkomsten.at(1), achtervoegsel);
            // The simple formula's text must contain the constant 131.25.
            QVERIFY(h.uitkomsten.at(0).formule.find("131.25") != std::string::npos);
        }
        // Only methods 1 and 3 read both Brix values. Their four refractometer rows use the typed
        // WCF and fill the rows from TerrillKubisch onward.
        if (methode == 1 || methode == 3) {
            const Formulevergelijking b = vergelijkRefractometer(m.Bx, m.Ex, getalVan(wcf));
            for (int i = 0; i < 4; ++i)
                verwachteRijen << regelVan(vergelijkrijen[3 + i], b.uitkomsten.at(i));
        }
        QCOMPARE(vergelijking(v.pagina), verwachteRijen);
        QVERIFY(v.pagina->findChild<QLabel*>("vergelijkingMeldingLabel")->text().isEmpty());
        // The group changes nothing: the windows hold what the answer gave them.
        QCOMPARE(v.receptTekst("extrhbEdit"), ja ? GetalNaarTekst(w.recept.moutgewicht, 4, 4) : QStringLiteral("1500"));
    }

    // Readings the fit cannot take end the click with its box; the group shows
    // what the published formulas make of them, and that the model has no fit.
    void terVergelijkingZonderFit_data()
    {
        QTest::addColumn<int>("methode");
        QTest::addColumn<QString>("invoer");
        QTest::newRow("eind-SG boven begin-SG") << 0 << "beginSG1Edit=1000";
        QTest::newRow("eind-Brix boven een begin-Brix van 0") << 1 << "beginbrix1Edit=0";
    }
    void terVergelijkingZonderFit()
    {
        QFETCH(int, methode);
        QFETCH(QString, invoer);
        Venster v;
        v.kiesMethode(methode);
        v.d.antwoorden = {false};
        // A first click with the default readings fills the group, so the faulting click below
        // must replace rows that are already shown.
        v.bereken();
        QVERIFY(vergelijking(v.pagina).size() > 1);
        v.typAlle({invoer});
        v.d.wis();
        v.bereken();
        QCOMPARE(v.d.soorten(), QStringList{"fout"});

        QStringList verwachteRijen;
        // Volgorde::Toestaan lets the formulas take a final reading above the original one. Method
        // 0 then gets 1.000 against 1.010, and method 1 a wort Brix of 0 against the field's beer
        // Brix.
        const Formulevergelijking f = methode == 0
            ? vergelijkHydrometer(1.000, 1.010, Volgorde::Toestaan)
            : vergelijkRefractometer(0, v.waarde("eindbrix1Edit"), 1.04, Volgorde::Toestaan);
        QVERIFY(f.weigering.empty());
        for (std::size_t i = 0; i < f.uitkomsten.size(); ++i)
            verwachteRijen << regelVan(vergelijkrijen[int(i) + (methode == 0 ? 1 : 3)], f.uitkomsten[i]);
        QCOMPARE(vergelijking(v.pagina), verwachteRijen);
        // A final reading above the original gives less than no alcohol.
        QVERIFY(f.uitkomsten[0].alcoholVolume < 0);
        QCOMPARE(v.pagina->findChild<QLabel*>("vergelijkingMeldingLabel")->text(),
                 QStringLiteral("het procesmodel heeft geen fit voor deze metingen"));
    }

    void terVergelijkingWeigert()
    {
        // Final readings above the original ones: the fit runs, the formulas say why they cannot.
        Venster v;
        v.kiesMethode(3);
        // Both final readings are above the defaults of 1050 and 12.8, so the formulas refuse
        // while the model's fit still runs.
        v.typAlle({"EindSG1Edit=1060", "eindbrix1Edit=14"});
        v.d.antwoorden = {false};
        v.bereken();
        QCOMPARE(v.d.getoond.last().soort, QStringLiteral("vraag"));
        // Only the model row is shown; the refusal goes into the label instead.
        QCOMPARE(vergelijking(v.pagina).size(), 1);
        QVERIFY(vergelijking(v.pagina)[0].startsWith("Model: "));
        QCOMPARE(v.pagina->findChild<QLabel*>("vergelijkingMeldingLabel")->text(),
                 QStringLiteral("de eind-SG moet lager zijn dan de begin-SG; de eind-Brix moet lager zijn dan de "
                                "begin-Brix"));
        // Placed below the rows shown, at the zoom of the window.
        auto* melding = v.pagina->findChild<QLabel*>("vergelijkingMeldingLabel");
        // Each click at a zoom places the label again. At 150 its scale factor must be above 1.4,
        // and its top-left must be its unscaled place scaled by that factor.
        for (const int zoom : {100, 150}) {
            v.a.Form1->zetZoom(zoom);
            v.d.antwoorden = {false};
            v.bereken();
            const double factor = schaalVan(melding);
            QVERIFY(zoom == 100 || factor > 1.4);
            QCOMPARE(melding->geometry().topLeft(), geschaald(plekVan(melding), factor).topLeft());
        }
    }

    void onrealistischeFit_data()
    {
        QTest::addColumn<QStringList>("invoer");
        QTest::addColumn<QString>("deel"); // a part of the line; empty: no line
        QTest::newRow("standaardmetingen") << QStringList{} << QString();
        // Below water: the fit needs more than all malt sugar fermentable.
        QTest::newRow("eind-SG 990") << QStringList{"EindSG1Edit=990"} << "vergistbare deel 1.07 > 1";
    }
    void onrealistischeFit()
    {
        QFETCH(QStringList, invoer);
        QFETCH(QString, deel);
        Venster v;
        const QLabel* label = onrealistischLabel(v.pagina);
        v.typAlle(invoer);
        v.d.antwoorden = {false};
        v.bereken();
        QCOMPARE(v.d.getoond.last().soort, QStringLiteral("vraag"));
        // The label shows exactly what onrealistischVoor makes of the working records; for the
        // default readings that is empty.
        QCOMPARE(label->text(), onrealistischVoor(v.werk()));
        if (!deel.isEmpty()) {
            QVERIFY2(label->text().startsWith("onrealistisch: ") && label->text().contains(deel),
                     qPrintable(label->text()));
            QVERIFY(isRood(label));
            QVERIFY(label->isVisible());
            // Cleared at the start of the next click, which here faults.
            v.typ("EindSG1Edit", "1010");
            v.typ("beginSG1Edit", "1000");
            v.bereken();
            QCOMPARE(label->text(), QString());
        }
    }

    void knoppenTonenVensters()
    {
        Venster v;
        // Each button shows its window without any box.
        klikKnop(v.pagina, "Button4");
        QVERIFY(v.a.brouwconstanten->isVisible());
        klikKnop(v.pagina, "Button12");
        QVERIFY(v.a.receptForm->isVisible());
    }
};

QTEST_MAIN(EindSGTest)
#include "eindsg_test.moc"
