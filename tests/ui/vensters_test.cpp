// The recipe, brewing-constants and malt-analysis windows: their records,
// the transfer to the main window's inputs, and the malt analysis.

#include "applicatie.h"
#include "brouwconstantenvenster.h"
#include "getallen.h"
#include "losseberekeningen2pagina.h"
#include "hoofdvenster.h"
#include "moutspecvenster.h"
#include "oplossing.h"
#include "receptvenster.h"
#include "testdialogen.h"
#include "testhulp.h"
#include "berekendeuitkomstenpagina.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <array>
#include <bit>
#include <cmath>

namespace {

using Constanten = std::array<double, 19>;
Constanten alsRij(const TBrouwconstanten& c) { return std::bit_cast<Constanten>(c); }

// The nineteen edits of the constants window in record order.
const QStringList constantenVelden{
    "extrhbEdit", "msrendEdit", "vgbEdit", "dextrrendEdit", "eiwitfactorwortEdit", "eiwitfactorwortkokenEdit",
    "vgrendEdit", "eiwitfactor_gistingEdit", "glycerolfactorEdit", "eiwitfactor_bottelEdit", "bvrend1Edit",
    "alcoholomzetEdit", "co2omzetEdit", "bvrend2Edit", "Krimp_verdampEdit", "alcoholomzet_bottelenEdit",
    "eiwitfactor_uitkokenEdit", "alcoholrestEdit", "vervlogenEdit"};

// The text of a main-window field.
QString hoofdtekst(Applicatie& a, const char* naam) { return tekstVan(a.Form1.get(), QString::fromUtf8(naam)); }

// Rows of a _data table: the two ways to hide a window, both of which read its edits.
void verbergwijzen()
{
    QTest::addColumn<bool>("sluitknop");
    QTest::newRow("verwerk data") << false;
    QTest::newRow("sluitknop") << true;
}

// Hides a window by its close box or by its button "Button1".
void verberg(QWidget* venster, bool sluitknop)
{
    if (sluitknop)
        venster->close();
    else
        klikKnop(venster, "Button1");
}

} // namespace

class VenstersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    void standaardwaardenInDeRecords()
    {
        TestDialogen d;
        Applicatie a(d);
        const TRecept& r = a.receptForm->recept;
        // The window defaults; totaalvolume has no edit and is always 10.
        QCOMPARE_EQ(r.moutgewicht, 1500.0);
        QCOMPARE_EQ(r.totaalvolume, 10.0);
        QCOMPARE_EQ(r.extrasuiker, 0.0);
        QCOMPARE_EQ(r.bottelsuiker, 75.0);
        QCOMPARE_EQ(r.bottelwater, 0.0);
        QCOMPARE_EQ(r.tempeindgisting, 20.0);
        QCOMPARE_EQ(r.druk, 0.0);

        // First defaults of the constants table: the window's own, not the main window's.
        const Constanten verwacht{0.75, 0.9, 0.65, 0.97, 0.05, 0.7,  0.97,  0.9, 1,     1,
                                  0.98, 0.484, 0.4629, 0.95, 0.999, 0.484, 0.8, 0.002, 0.004};
        const Constanten c = alsRij(a.brouwconstanten->constanten);
        for (int i = 0; i < 19; ++i)
            QCOMPARE_EQ(c[i], verwacht[i]);
        QCOMPARE(veldIn(a.brouwconstanten.get(), "alcoholrestEdit")->toolTip(),
                 QStringLiteral("gram achtergebleven alcohol na destileren per g bier "));
        QCOMPARE(veldIn(a.brouwconstanten.get(), "vervlogenEdit")->toolTip(),
                 QStringLiteral("gram vervlogen alcohol uit destilaat per g bier "));

        QCOMPARE(veldIn(a.Form3.get(), "MCEdit")->text(), QStringLiteral("3"));
        QCOMPARE(veldIn(a.Form3.get(), "DBCGEdit")->text(), QStringLiteral("80"));
        QCOMPARE(veldIn(a.Form3.get(), "SPEdit")->text(), QStringLiteral("5"));
        QCOMPARE(d.getoond.size(), 0);
    }

    // Every hiding reads the edits, by the button or by the close box; only a
    // showing by the transfer button changes the main window.
    void verbergenLeestAlleenHetVenster_data() { verbergwijzen(); }
    void verbergenLeestAlleenHetVenster()
    {
        QFETCH(bool, sluitknop);
        TestDialogen d;
        Applicatie a(d);
        a.Form1->show();
        auto* pagina = toonPagina<LosseBerekeningen2Pagina>(a.Form1.get());
        QVERIFY(pagina);
        const QString moutVoor = hoofdtekst(a, "moutedit");
        const QString vgbVoor = hoofdtekst(a, "vgbEdit");

        klikKnop(pagina, "Button11");
        QVERIFY(QTest::qWaitForWindowExposed(a.receptForm.get()));
        typEnVerlaat(veldIn(a.receptForm.get(), "extrhbEdit"), "2000");
        typEnVerlaat(veldIn(a.receptForm.get(), "lagerdrukEdit"), "0.5");
        verberg(a.receptForm.get(), sluitknop);
        QVERIFY(!a.receptForm->isVisible());
        QCOMPARE_EQ(a.receptForm->recept.moutgewicht, 2000.0);
        QCOMPARE_EQ(a.receptForm->recept.druk, 0.5);
        QCOMPARE_EQ(a.receptForm->recept.totaalvolume, 10.0);

        klikKnop(pagina, "Button16");
        QVERIFY(QTest::qWaitForWindowExposed(a.brouwconstanten.get()));
        typEnVerlaat(veldIn(a.brouwconstanten.get(), "vgbEdit"), "0.7");
        verberg(a.brouwconstanten.get(), sluitknop);
        QVERIFY(!a.brouwconstanten->isVisible());
        QCOMPARE_EQ(a.brouwconstanten->constanten.vgb, 0.7);

        QCOMPARE(hoofdtekst(a, "moutedit"), moutVoor);
        QCOMPARE(hoofdtekst(a, "vgbEdit"), vgbVoor);
        QCOMPARE_EQ(a.Form1->omgeving().werk.recept.moutgewicht, 0.0);
        QCOMPARE_EQ(a.Form1->omgeving().werk.constanten.vgb, 0.0);
        QCOMPARE(d.getoond.size(), 0);
    }

    // "recept/brouwconst -> inputs": each window transfers once, when it is hidden.
    // Needs ReceptNaarInvoer and BrouwconstantenNaarInvoer of the main window.
    void overdrachtNaarInvoer()
    {
        TestDialogen d;
        Applicatie a(d);
        a.Form1->show();
        auto* pagina = toonPagina<UitkomstenPagina>(a.Form1.get());
        QVERIFY(pagina);
        auto* knop = pagina->findChild<QPushButton*>("recept_brouwconstButton");
        QCOMPARE(knop->text(), QStringLiteral("recept/brouwconst -> inputs"));
        QCOMPARE(knop->toolTip(), QStringLiteral("invullen via recept formulier /brouwconstanten formulier "));

        QTest::mouseClick(knop, Qt::LeftButton);
        QVERIFY(a.receptForm->isVisible());
        QVERIFY(a.brouwconstanten->isVisible());
        QCOMPARE(a.receptForm->aanroeper, QStringLiteral("recept_brouwconstButtonClick"));
        QCOMPARE(a.brouwconstanten->aanroeper, QStringLiteral("recept_brouwconstButtonClick"));

        typEnVerlaat(veldIn(a.receptForm.get(), "extrhbEdit"), "2000");
        klikKnop(a.receptForm.get(), "Button1");
        QVERIFY(a.receptForm->aanroeper.isEmpty());
        QCOMPARE_EQ(a.Form1->omgeving().werk.recept.moutgewicht, 2000.0);
        // Width 2, 2 decimals; druk 0 bar over is 1000 mbar absolute.
        const QList<std::pair<const char*, const char*>> recept{
            {"moutedit", "2000.00"},       {"extrasuikerEdit", "0.00"},      {"totaalvolumeEdit", "10.00"},
            {"bottelsuikerEdit", "75.00"}, {"bottelwaterEdit", "0.00"},      {"tempeindgisting1Edit", "20.00"},
            {"drukEdit", "1000.00"}};
        for (const auto& [naam, tekst] : recept)
            QCOMPARE(hoofdtekst(a, naam), QString::fromUtf8(tekst));

        typEnVerlaat(veldIn(a.brouwconstanten.get(), "vgbEdit"), "0.7");
        a.brouwconstanten->close();
        QVERIFY(a.brouwconstanten->aanroeper.isEmpty());
        QCOMPARE_EQ(a.Form1->omgeving().werk.constanten.vgb, 0.7);
        // The window's defaults at width 2, 4 decimals, in record order.
        const QList<std::pair<const char*, const char*>> constanten{
            {"extrahbedit", "0.7500"},
            {"M_S_Edit", "0.9000"},
            {"vgbEdit", "0.7000"},
            {"dextrineedit", "0.9700"},
            {"eiwitfactoredit", "0.0500"},
            {"eiwitfactorwortkokenedit", "0.7000"},
            {"vgrendEdit", "0.9700"},
            {"eiwitfactorgistingEdit", "0.9000"},
            {"glycerolfactorgistingEdit", "1.0000"},
            {"eiwitfactor_bottelEdit", "1.0000"},
            {"bv1Edit", "0.9800"},
            {"alcomzetEdit", "0.4840"},
            {"co2Editomzet", "0.4629"},
            {"bvrend2Edit", "0.9500"},
            {"krimp_verdampEdit", "0.9990"},
            {"alcomzetbottelEdit", "0.4840"},
            {"eiwitfactoruitkokenEdit", "0.8000"},
            {"alcoholrestEdit", "0.0020"},
            {"alcoholvervlogenEdit", "0.0040"}};
        for (const auto& [naam, tekst] : constanten)
            QCOMPARE(hoofdtekst(a, naam), QString::fromUtf8(tekst));

        // A later showing by "recept invoeren" transfers nothing.
        auto* pagina2 = a.Form1->findChild<LosseBerekeningen2Pagina*>();
        klikKnop(pagina2, "Button11");
        typEnVerlaat(veldIn(a.receptForm.get(), "extrhbEdit"), "3000");
        klikKnop(a.receptForm.get(), "Button1");
        QCOMPARE(hoofdtekst(a, "moutedit"), QStringLiteral("2000.00"));
        QCOMPARE_EQ(a.receptForm->recept.moutgewicht, 3000.0);
        QCOMPARE(d.getoond.size(), 0);
    }

    // A pressure whose mbar text overflows: the transfer ends at drukEdit with one
    // error box, by the button as by the close box; the window is hidden all the same.
    void overdrachtMetFout_data() { verbergwijzen(); }
    void overdrachtMetFout()
    {
        QFETCH(bool, sluitknop);
        TestDialogen d;
        Applicatie a(d);
        a.Form1->show();
        auto* pagina = toonPagina<UitkomstenPagina>(a.Form1.get());
        QVERIFY(pagina);
        pagina->recept_brouwconstButtonClick();
        QVERIFY(QTest::qWaitForWindowExposed(a.receptForm.get()));
        const QString drukVoor = hoofdtekst(a, "drukEdit");
        typEnVerlaat(veldIn(a.receptForm.get(), "lagerdrukEdit"), "1e306"); // (1e306 + 1) × 1000 overflows
        verberg(a.receptForm.get(), sluitknop);
        QCOMPARE(d.teksten("fout"), QStringList{"Floating point overflow."});
        QVERIFY(!a.receptForm->isVisible());
        QVERIFY(a.receptForm->aanroeper.isEmpty());
        QCOMPARE_EQ(a.Form1->omgeving().werk.recept.druk, 1e306);
        QCOMPARE(hoofdtekst(a, "moutedit"), QStringLiteral("1500.00"));
        QCOMPARE(hoofdtekst(a, "drukEdit"), drukVoor);
        QVERIFY(a.brouwconstanten->isVisible());
        a.brouwconstanten->close();
        QCOMPARE(d.aantal("fout"), 1);
    }

    void vulReceptRecordIsVelden()
    {
        TestDialogen d;
        Applicatie a(d);
        TreceptForm& w = *a.receptForm;
        w.VulRecept(TRecept{1234.56789, 5, 12.34564, 0.00005, 3, 99, 7});
        // Width 4, 4 decimals, halves away from zero; temperature and pressure stay.
        const QList<std::pair<const char*, const char*>> teksten{{"extrhbEdit", "1234.5679"},
                                                                  {"extraSEdit", "12.3456"},
                                                                  {"bottelSEdit", "0.0001"},
                                                                  {"bottelwaterEdit", "3.0000"},
                                                                  {"lagertempEdit", "20"},
                                                                  {"lagerdrukEdit", "0"}};
        for (const auto& [naam, tekst] : teksten)
            QCOMPARE(veldIn(&w, naam)->text(), QString::fromUtf8(tekst));
        // The record holds what the fields show, not the values handed in.
        QCOMPARE_EQ(w.recept.moutgewicht, 1234.5679);
        QCOMPARE_EQ(w.recept.totaalvolume, 10.0);
        QCOMPARE_EQ(w.recept.extrasuiker, 12.3456);
        QCOMPARE_EQ(w.recept.bottelsuiker, 0.0001);
        QCOMPARE_EQ(w.recept.bottelwater, 3.0);
        QCOMPARE_EQ(w.recept.tempeindgisting, 20.0);
        QCOMPARE_EQ(w.recept.druk, 0.0);
        QVERIFY(!w.isVisible());
        QCOMPARE(d.getoond.size(), 0);
    }

    void vulBrouwconstantenRecordIsVelden()
    {
        TestDialogen d;
        Applicatie a(d);
        TBierparameterForm& w = *a.brouwconstanten;
        Constanten waarden{};
        for (int i = 0; i < 19; ++i)
            waarden[i] = (i + 1) + 0.123456; // field i shows "<i+1>.1235"
        w.VulBrouwconstanten(std::bit_cast<TBrouwconstanten>(waarden));
        const Constanten record = alsRij(w.constanten);
        for (int i = 0; i < 19; ++i) {
            const QString tekst = veldIn(&w, constantenVelden[i])->text();
            QCOMPARE(tekst, QStringLiteral("%1.1235").arg(i + 1));
            QCOMPARE_EQ(record[i], LeesGetal(tekst, d));
        }
        QCOMPARE(d.getoond.size(), 0);
    }

    // The two values "OK" hands to the main window, and what the main window
    // shows of them (extrahbedit 2:3, eiwitfactoredit 2:4).
    void moutspec_data()
    {
        QTest::addColumn<QString>("MC");
        QTest::addColumn<QString>("DBCG");
        QTest::addColumn<QString>("fout");
        QTest::addColumn<double>("suiker");
        QTest::addColumn<double>("eiwit");
        // Protein: (1 − 3/100) × 100 g dry malt × 5 % = 4.85 g per 100 g malt.
        // Sugar: NaN marks the default analysis, checked by its Plato below.
        QTest::newRow("standaard analyse") << "3" << "80" << "" << qQNaN() << 0.0485;
        // No extract: the sugar fit lands on 0 without a zero Plato (protein remains).
        QTest::newRow("DBCG 0") << "3" << "0" << "" << 0.0 << 0.0485;
        // No dry malt: the second pass divides 0 by the Plato of water, 0. The
        // window stays open and hands nothing over.
        QTest::newRow("MC 100") << "100" << "80" << "Invalid floating point operation." << 0.0 << 0.0;
    }
    void moutspec()
    {
        QFETCH(QString, MC);
        QFETCH(QString, DBCG);
        QFETCH(QString, fout);
        QFETCH(double, suiker);
        QFETCH(double, eiwit);
        TestDialogen d;
        Applicatie a(d);
        a.Form1->show();
        const QString extraheerbaar = hoofdtekst(a, "extrahbedit");
        const QString eiwitfactor = hoofdtekst(a, "eiwitfactoredit");
        TForm3& w = *a.Form3;
        QSignalSpy overdracht(&w, &TForm3::naarHoofdvenster);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        typEnVerlaat(veldIn(&w, "MCEdit"), MC);
        typEnVerlaat(veldIn(&w, "DBCGEdit"), DBCG);
        klikKnop(&w, "Button1");

        QCOMPARE(d.teksten("fout"), fout.isEmpty() ? QStringList{} : QStringList{fout});
        if (!fout.isEmpty()) {
            QVERIFY(w.isVisible());
            w.close();
            QCOMPARE(overdracht.size(), 0);
            QCOMPARE(hoofdtekst(a, "extrahbedit"), extraheerbaar);
            QCOMPARE(hoofdtekst(a, "eiwitfactoredit"), eiwitfactor);
            return;
        }
        QVERIFY(!w.isVisible());
        QCOMPARE(overdracht.size(), 1);
        const double s = overdracht.at(0).at(0).toDouble();
        const double e = overdracht.at(0).at(1).toDouble();
        if (std::isnan(suiker)) {
            // 6 passes bring the sugar to the Plato of 77.6 g extract as pure sugar.
            const double Pref = BerekenOplossing(1000, 77.6, 0, 0, 0).Plato;
            const double P = BerekenOplossing(1000, s * 100, 4.85, 0, 0).Plato;
            QCOMPARE_LE(std::abs(P - Pref), 1e-6);
            QVERIFY2(s > 0.7 && s < 0.776, qPrintable(QString::number(s))); // protein takes the place of sugar
            suiker = s;
        }
        QCOMPARE_LE(std::abs(s - suiker), 1e-12);
        QCOMPARE_LE(std::abs(e - eiwit), 1e-12);
        QCOMPARE(hoofdtekst(a, "extrahbedit"), GetalNaarTekst(suiker, 2, 3));
        QCOMPARE(hoofdtekst(a, "eiwitfactoredit"), GetalNaarTekst(eiwit, 2, 4));
    }

    // Closing the window by its close box or Esc is a cancel: before the first
    // "OK" the page keeps its defaults (not 0.000 and 0.0000, with which the next
    // "Bereken" would fault), and after an "OK" it keeps the constants typed
    // since, whatever analysis the window shows.
    void moutspecSluitenVeranderdNiets_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("sluitknop") << false;
        QTest::newRow("Esc") << true;
    }
    void moutspecSluitenVeranderdNiets()
    {
        QFETCH(bool, escape);
        TestDialogen d;
        Applicatie a(d);
        QVERIFY(toonActief(a.Form1.get()));
        TForm3& w = *a.Form3;
        QSignalSpy overdracht(&w, &TForm3::naarHoofdvenster);
        const auto sluit = [&] {
            if (escape)
                QTest::keyClick(veldIn(&w, "SPEdit"), Qt::Key_Escape);
            else
                w.close();
            QVERIFY(!w.isVisible());
        };
        const auto open = [&] {
            QVERIFY(toonActief(&w));
            typIn(veldIn(&w, "SPEdit"), "9"); // typed, not left: Esc comes straight after
        };
        const QStringList standaard{hoofdtekst(a, "extrahbedit"), hoofdtekst(a, "eiwitfactoredit")};

        open();
        sluit();
        QCOMPARE(overdracht.size(), 0);
        QCOMPARE((QStringList{hoofdtekst(a, "extrahbedit"), hoofdtekst(a, "eiwitfactoredit")}), standaard);

        // "OK" writes the two constants; the brewer then types others.
        open();
        klikKnop(&w, "Button1");
        QCOMPARE(overdracht.size(), 1);
        QVERIFY(hoofdtekst(a, "eiwitfactoredit") != standaard[1]);
        QVERIFY(toonActief(a.Form1.get()));
        toonPaginaVan(veldIn(a.Form1.get(), "extrahbedit"));
        typEnVerlaat(veldIn(a.Form1.get(), "extrahbedit"), "0.7");
        typEnVerlaat(veldIn(a.Form1.get(), "eiwitfactoredit"), "0.04");
        open();
        typEnVerlaat(veldIn(&w, "MCEdit"), "5");
        sluit();
        QCOMPARE(overdracht.size(), 1);
        QCOMPARE(hoofdtekst(a, "extrahbedit"), QStringLiteral("0.7"));
        QCOMPARE(hoofdtekst(a, "eiwitfactoredit"), QStringLiteral("0.04"));
        QCOMPARE(d.getoond.size(), 0);
    }
};

QTEST_MAIN(VenstersTest)
#include "vensters_test.moc"
