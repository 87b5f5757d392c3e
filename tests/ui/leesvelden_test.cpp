// Linked reading fields: leaving one field of a hydrometer pair or refractometer
// triple fills its partners, through the calibration lines in both directions.

#include "applicatie.h"
#include "calibratie.h"
#include "fitten.h"
#include "getallen.h"
#include "hoofdvenster.h"
#include "oplossing.h"
#include "testdialogen.h"
#include "testhulp.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// The whole program, with every reading field editable.
struct Venster {
    TestDialogen d;
    Applicatie a{d};
    TForm1& hoofd = *a.Form1;

    Venster()
    {
        if (!toonActief(&hoofd))
            qFatal("main window not active");
        // Methods that unlock every reading of their page; a locked field is linked
        // the same way, but a user cannot type into it.
        for (const char* knop : {"RadioGroup2_3", "RadioGroup3_4"})
            if (auto* r = hoofd.findChild<QRadioButton*>(knop)) {
                toonPaginaVan(r);
                klikKeuze(r);
            }
        d.wis();
    }

    QLineEdit* veld(const QString& naam) const
    {
        auto* v = hoofd.findChild<QLineEdit*>(naam);
        if (!v)
            qFatal("no field %s", qPrintable(naam));
        return v;
    }
    QString tekst(const QString& naam) const { return veld(naam)->text(); }
    void typ(const QString& naam, const QString& tekst, bool verlaten = true) const
    {
        QLineEdit* v = veld(naam);
        toonPaginaVan(v);
        if (verlaten)
            typEnVerlaat(v, tekst);
        else
            typIn(v, tekst);
    }
    TCalibratielijnen& lijnen() { return hoofd.omgeving().werk.Calibratielijnen; }
};

QString tekst1(double x) { return GetalNaarTekst(x, 2, 1); }
QString tekst2(double x) { return GetalNaarTekst(x, 2, 2); }
QString tekst4(double x) { return GetalNaarTekst(x, 2, 4); }
QString tekst5(double x) { return GetalNaarTekst(x, 2, 5); }

} // namespace

class LeesveldenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    // With identity lines: the typed reading converted by the solution model.
    void partnersGevuld_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("invoer");
        QTest::addColumn<QStringList>("partners");
        QTest::addColumn<QStringList>("verwacht");

        QTest::newRow("wort SG 1050 geeft Plato 12.4")
            << "beginSG1Edit" << "1050" << QStringList{"beginplato1Edit"} << QStringList{"12.4"};
        QTest::newRow("wort Plato 12.4 geeft SG 1050.0")
            << "beginplato1Edit" << "12.4" << QStringList{"beginSG1Edit"} << QStringList{"1050.0"};
        QTest::newRow("bier SG 1010 geeft Plato 1 decimaal")
            << "EindSG1Edit" << "1010" << QStringList{"Eindplato1Edit"} << QStringList{tekst1(SGNaarPlato(1.01))};
        QTest::newRow("bier Plato 2.6 geeft SG")
            << "Eindplato1Edit" << "2.6" << QStringList{"EindSG1Edit"}
            << QStringList{tekst1(PlatoNaarSG(2.6) * 1000)};
        // Ri 4 decimals from Brix; Zeiss 2.
        QTest::newRow("wort Brix 12.8")
            << "beginbrix1Edit" << "12.8" << QStringList{"beginri1Edit", "beginzeiss1Edit"}
            << QStringList{"1.3520", tekst2(BrixNaarZeiss(12.8))};
        // Ri 5 decimals from Zeiss.
        QTest::newRow("wort Zeiss 65.44")
            << "beginzeiss1Edit" << "65.44" << QStringList{"beginbrix1Edit", "beginri1Edit"}
            << QStringList{"12.8", tekst5(BrixNaarRi(ZeissNaarBrix(65.44)))};
        QTest::newRow("wort Ri 1.352")
            << "beginri1Edit" << "1.352" << QStringList{"beginbrix1Edit", "beginzeiss1Edit"}
            << QStringList{"12.8", tekst2(BrixNaarZeiss(RiNaarBrix(1.352)))};
        QTest::newRow("bier Brix 6.9")
            << "eindbrix1Edit" << "6.9" << QStringList{"eindri1Edit", "eindzeiss1Edit"}
            << QStringList{tekst4(BrixNaarRi(6.9)), tekst2(BrixNaarZeiss(6.9))};
        QTest::newRow("bier Zeiss 40.97")
            << "eindzeiss1Edit" << "40.97" << QStringList{"eindbrix1Edit", "eindri1Edit"}
            << QStringList{tekst1(ZeissNaarBrix(40.97)), tekst5(BrixNaarRi(ZeissNaarBrix(40.97)))};
        QTest::newRow("bier Ri 1.343")
            << "eindri1Edit" << "1.343" << QStringList{"eindbrix1Edit", "eindzeiss1Edit"}
            << QStringList{tekst1(RiNaarBrix(1.343)), tekst2(BrixNaarZeiss(RiNaarBrix(1.343)))};

        QTest::newRow("eiwit SG 1050") << "SG_ewEdit" << "1050" << QStringList{"Plato_ewEdit"} << QStringList{"12.4"};
        QTest::newRow("eiwit Plato 12.4")
            << "Plato_ewEdit" << "12.4" << QStringList{"SG_ewEdit"} << QStringList{"1050.0"};
        QTest::newRow("eiwit Brix 12.8")
            << "Brix_ewEdit" << "12.8" << QStringList{"Ri_ewEdit", "Zeiss_ewEdit"}
            << QStringList{"1.3520", tekst2(BrixNaarZeiss(12.8))};
        QTest::newRow("eiwit Zeiss 65.44")
            << "Zeiss_ewEdit" << "65.44" << QStringList{"Brix_ewEdit", "Ri_ewEdit"}
            << QStringList{"12.8", tekst5(BrixNaarRi(ZeissNaarBrix(65.44)))};
        QTest::newRow("eiwit Ri 1.352")
            << "Ri_ewEdit" << "1.352" << QStringList{"Brix_ewEdit", "Zeiss_ewEdit"}
            << QStringList{"12.8", tekst2(BrixNaarZeiss(RiNaarBrix(1.352)))};

        // The pages of the other measurements: Plato with 2 decimals there.
        QTest::newRow("verdampen SG 1010 geeft Plato 2.57")
            << "Edit26" << "1010" << QStringList{"Edit29"} << QStringList{"2.57"};
        QTest::newRow("verdampen Plato 5.09")
            << "Edit28" << "5.09" << QStringList{"Edit27"} << QStringList{tekst1(PlatoNaarSG(5.09) * 1000)};
        QTest::newRow("verdampen Brix 10")
            << "Edit33" << "10" << QStringList{"Edit39", "Edit38"}
            << QStringList{tekst4(BrixNaarRi(10)), tekst2(BrixNaarZeiss(10))};
        QTest::newRow("destillaat SG 990")
            << "Edit40" << "990" << QStringList{"Edit49"} << QStringList{tekst2(SGNaarPlato(0.99))};
        QTest::newRow("destillaat Brix 2.6")
            << "Edit53" << "2.6" << QStringList{"Edit55", "Edit54"} << QStringList{"1.3367", "24.18"};
    }
    void partnersGevuld()
    {
        QFETCH(QString, veld);
        QFETCH(QString, invoer);
        QFETCH(QStringList, partners);
        QFETCH(QStringList, verwacht);
        Venster v;
        for (const QString& p : partners)
            v.veld(p)->setText(QStringLiteral("oud"));
        v.typ(veld, invoer);
        QStringList gekregen;
        for (const QString& p : partners)
            gekregen << v.tekst(p);
        QCOMPARE(gekregen, verwacht);
        QCOMPARE(v.tekst(veld), invoer); // the field left is never rewritten
        QCOMPARE(v.d.getoond.size(), 0);
    }

    void ongeldigeSGTekst_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("plato");
        QTest::addColumn<QString>("verwacht");
        // Read as 1, so SG 0.001 as a ratio, which gives Plato 0.
        QTest::newRow("bier, 1 decimaal") << "EindSG1Edit" << "Eindplato1Edit" << "0.0";
        QTest::newRow("eiwit, 1 decimaal") << "SG_ewEdit" << "Plato_ewEdit" << "0.0";
        QTest::newRow("verdampen, 2 decimalen") << "Edit27" << "Edit28" << "0.00";
    }
    void ongeldigeSGTekst()
    {
        QFETCH(QString, veld);
        QFETCH(QString, plato);
        QFETCH(QString, verwacht);
        Venster v;
        v.typ(veld, "10,5");
        QCOMPARE(v.d.teksten("waarschuwing"), QStringList{ongeldigeInvoerMelding("10,5")});
        QCOMPARE(v.d.getoond.size(), 1);
        QCOMPARE(v.tekst(plato), verwacht);
        QCOMPARE(v.tekst(veld), QStringLiteral("10,5"));
    }

    void kalibratieInBeideRichtingen_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("invoer");
        QTest::addColumn<QString>("partner");
        QTest::addColumn<QString>("verwacht");
        // SG line: gain 1, offset 0.002. A reading of 1050 is a true SG of 1.052.
        QTest::newRow("SG gelezen, naar waarheid")
            << "beginSG1Edit" << "1050" << "beginplato1Edit" << tekst1(SGNaarPlato(1.05 + 0.002));
        // The hydrometer that shows 12.4 Plato truly (Plato line identity) reads an
        // SG 0.002 lower: the uncalibrated 1050.0 less 2.
        QTest::newRow("SG ingevuld, terug naar aflezing")
            << "beginplato1Edit" << "12.4" << "beginSG1Edit" << tekst1((PlatoNaarSG(12.4) - 0.002) * 1000);
        QTest::newRow("eiwit SG gelezen")
            << "SG_ewEdit" << "1050" << "Plato_ewEdit" << tekst1(SGNaarPlato(1.05 + 0.002));
        QTest::newRow("destillaat SG gebruikt de lijn")
            << "Edit40" << "990" << "Edit49" << tekst2(SGNaarPlato(0.99 + 0.002));
    }
    void kalibratieInBeideRichtingen()
    {
        QFETCH(QString, veld);
        QFETCH(QString, invoer);
        QFETCH(QString, partner);
        QFETCH(QString, verwacht);
        Venster v;
        v.lijnen()[schaalSG] = TCalibratielijn{1, 0.002};
        v.typ(veld, invoer);
        QCOMPARE(v.tekst(partner), verwacht);
        QCOMPARE(v.d.getoond.size(), 0);
    }
    void kalibratieVerschuiftPlatoMetTwee()
    {
        // The figure the brewer sees: 1050.0 uncalibrated, 1048.0 with the line.
        Venster v;
        v.typ("beginplato1Edit", "12.4");
        QCOMPARE(v.tekst("beginSG1Edit"), QStringLiteral("1050.0"));
        v.lijnen()[schaalSG] = TCalibratielijn{1, 0.002};
        v.typ("beginplato1Edit", "12.4");
        QCOMPARE(v.tekst("beginSG1Edit"), QStringLiteral("1048.0"));
    }
    void refractometerlijnen()
    {
        // Brix line gain 2, offset 0: a reading of 6.4 is a true 12.8 Brix. The
        // Ri and Zeiss lines are identities, so they show the true 12.8's values.
        Venster v;
        v.lijnen()[schaalBrix] = TCalibratielijn{2, 0};
        v.typ("beginbrix1Edit", "6.4");
        QCOMPARE(v.tekst("beginri1Edit"), QStringLiteral("1.3520"));
        QCOMPARE(v.tekst("beginzeiss1Edit"), tekst2(BrixNaarZeiss(12.8)));
        // And back: a Ri of 1.352 is a true 12.8, which this refractometer reads as 6.4.
        v.typ("beginri1Edit", "1.352");
        QCOMPARE(v.tekst("beginbrix1Edit"), QStringLiteral("6.4"));
        // The distillate's refractometer ignores every line.
        v.typ("Edit53", "2.6");
        QCOMPARE(v.tekst("Edit55"), QStringLiteral("1.3367"));
        QCOMPARE(v.tekst("Edit54"), QStringLiteral("24.18"));
    }

    void geenKettingreactie()
    {
        // The Plato written by the SG handler does not run the Plato handler, which
        // would rewrite the SG as "1050.0".
        Venster v;
        v.typ("beginSG1Edit", "1050");
        QCOMPARE(v.tekst("beginplato1Edit"), QStringLiteral("12.4"));
        QCOMPARE(v.tekst("beginSG1Edit"), QStringLiteral("1050"));
        v.typ("beginbrix1Edit", "12.8");
        QCOMPARE(v.tekst("beginbrix1Edit"), QStringLiteral("12.8"));
        QCOMPARE(v.tekst("beginri1Edit"), QStringLiteral("1.3520"));
        // A program write leaves the partners alone until the field is left.
        v.veld("beginSG1Edit")->setText("1040");
        QCOMPARE(v.tekst("beginplato1Edit"), QStringLiteral("12.4"));
    }

    // Tabbing on through a group leaves a typed reading as typed: a partner the
    // linking wrote is not linked back when it is left unchanged (1010 would
    // otherwise come back from its Plato 2.6 as 1010.1).
    void getypteAflezingBlijftStaan_data()
    {
        QTest::addColumn<QStringList>("groep");
        QTest::addColumn<QStringList>("invoer");
        const QStringList hydrometer { "1010", "2.55" };
        const QStringList refractometer { "6.93", "40.5", "1.34321" };
        for (const QStringList& paar : { QStringList { "beginSG1Edit", "beginplato1Edit" },
                 QStringList { "EindSG1Edit", "Eindplato1Edit" }, QStringList { "Edit26", "Edit29" },
                 QStringList { "Edit27", "Edit28" }, QStringList { "Edit40", "Edit49" },
                 QStringList { "SG_ewEdit", "Plato_ewEdit" } })
            QTest::newRow(qPrintable(paar.join('/'))) << paar << hydrometer;
        for (const QStringList& trio : { QStringList { "beginbrix1Edit", "beginzeiss1Edit", "beginri1Edit" },
                 QStringList { "eindbrix1Edit", "eindzeiss1Edit", "eindri1Edit" },
                 QStringList { "Edit33", "Edit38", "Edit39" }, QStringList { "Edit30", "Edit31", "Edit32" },
                 QStringList { "Edit53", "Edit54", "Edit55" }, QStringList { "Brix_ewEdit", "Zeiss_ewEdit", "Ri_ewEdit" } })
            QTest::newRow(qPrintable(trio.join('/'))) << trio << refractometer;
    }
    void getypteAflezingBlijftStaan()
    {
        QFETCH(QStringList, groep);
        QFETCH(QStringList, invoer);
        Venster v;
        const auto naarVeld = [&](const QString& naam) {
            QLineEdit* w = v.veld(naam);
            toonPaginaVan(w);
            w->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
        };
        for (int i = 0; i < groep.size(); ++i) {
            v.typ(groep[i], invoer[i], false);
            naarVeld(groep[(i + 1) % groep.size()]);
            QStringList na;
            for (const QString& naam : groep)
                na << v.tekst(naam);
            QCOMPARE(na[i], invoer[i]);
            // Twice round the group: nothing changes, nothing warns.
            for (int stap = 2; stap <= 2 * groep.size(); ++stap)
                naarVeld(groep[(i + stap) % groep.size()]);
            QStringList daarna;
            for (const QString& naam : groep)
                daarna << v.tekst(naam);
            QCOMPARE(daarna, na);
            QCOMPARE(v.d.getoond.size(), 0);
        }
    }

    // The same with the Tab key itself, twice round the whole page from each
    // reading: every exit handler of the page runs on the way, and the typed
    // reading and what its linking wrote stay as they are.
    void tabRondDePagina_data() { getypteAflezingBlijftStaan_data(); }
    void tabRondDePagina()
    {
        QFETCH(QStringList, groep);
        QFETCH(QStringList, invoer);
        const auto teksten = [&](const Venster& v) {
            QStringList t;
            for (const QString& naam : groep)
                t << v.tekst(naam);
            return t;
        };
        for (int i = 0; i < groep.size(); ++i) {
            Venster v;
            QLineEdit* getypt = v.veld(groep[i]);
            v.typ(groep[i], invoer[i], false);
            QTest::keyClick(getypt, Qt::Key_Tab);
            const QStringList na = teksten(v);
            QCOMPARE(na[i], invoer[i]);
            for (int ronde = 1; ronde <= 2; ++ronde) {
                // The bound only ends a Tab chain that never comes back.
                for (int stap = 0; stap < 500 && QApplication::focusWidget() != getypt; ++stap)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), getypt);
                QTest::keyClick(getypt, Qt::Key_Tab);
            }
            QCOMPARE(teksten(v), na);
            QCOMPARE(v.d.getoond.size(), 0);
        }
    }

    void gewijzigdeKoppeltekstKoppeltWeer()
    {
        Venster v;
        v.typ("EindSG1Edit", "1010");
        QCOMPARE(v.tekst("Eindplato1Edit"), QStringLiteral("2.6"));
        // A reading typed over the linked Plato links as before.
        v.typ("Eindplato1Edit", "2.5");
        QCOMPARE(v.tekst("EindSG1Edit"), tekst1(PlatoNaarSG(2.5) * 1000));
        // So does a linked text that another handler wrote over: the distillation
        // writes the model's Brix into Edit53, which then links again when left.
        v.typ("Edit53", "2.6");
        QCOMPARE(v.tekst("Edit55"), QStringLiteral("1.3367"));
        v.d.antwoorden = { false };
        klikKnop(&v.hoofd, "Button8");
        const QString brix = v.tekst("Edit53");
        QVERIFY(brix != QStringLiteral("2.6"));
        v.d.wis();
        v.typ("Edit53", brix);
        QCOMPARE(v.tekst("Edit55"), tekst4(BrixNaarRi(getalVan(brix))));
    }

    void verlatenZonderWijzigenRekentOpnieuw()
    {
        Venster v;
        v.veld("beginplato1Edit")->setText("oud");
        QLineEdit* sg = v.veld("beginSG1Edit");
        toonPaginaVan(sg);
        sg->setFocus();
        QTest::keyClick(sg, Qt::Key_Tab);
        QCOMPARE(v.tekst("beginplato1Edit"), QStringLiteral("12.4"));
    }

    void knopNaVeldDraaitVeldEerst()
    {
        // Plato typed but not left; the click on "Bereken gegevens" first fills the
        // SG field, and the protein calculation reads that SG.
        Venster v;
        v.typ("Plato_ewEdit", "10", false);
        v.d.antwoorden = {false};
        klikKnop(&v.hoofd, "Button19");
        const QString sg = tekst1(PlatoNaarSG(10) * 1000);
        QCOMPARE(v.tekst("SG_ewEdit"), sg);
        QCOMPARE(v.d.aantal("fout"), 0);
        QCOMPARE(v.d.aantal("informatie"), 1);
        // The fit on the SG the Plato handler wrote, not on the default 1050.
        const Paar sp = BepaalSuikerEiwit(LeesGetal(sg, v.d) / 1000, 12.8, 0.01);
        QCOMPARE(v.tekst("suikerEdit"), GetalNaarTekst(sp.u1, 2, 0));
        QCOMPARE(v.tekst("eiwitEdit"), GetalNaarTekst(sp.u2, 2, 0));
    }

    void vlakkeLijnIsFout()
    {
        Venster v;
        // Plato line slope 0: the SG handler cannot turn a true Plato into a reading.
        v.lijnen()[schaalPlato] = TCalibratielijn{0, 0};
        v.typ("beginSG1Edit", "1040");
        QCOMPARE(v.d.teksten("fout"), QStringList{"Floating point division by zero."});
        QCOMPARE(v.tekst("beginplato1Edit"), QStringLiteral("12.4"));

        // Zeiss line slope 0: the Ri is written first, then the Zeiss faults.
        v.d.wis();
        v.lijnen()[schaalPlato] = TCalibratielijn{};
        v.lijnen()[schaalZeiss] = TCalibratielijn{0, 0};
        v.typ("Brix_ewEdit", "10");
        QCOMPARE(v.d.teksten("fout"), QStringList{"Floating point division by zero."});
        QCOMPARE(v.tekst("Ri_ewEdit"), tekst4(BrixNaarRi(10)));
        QCOMPARE(v.tekst("Zeiss_ewEdit"), QStringLiteral("65.44"));

        // The window stays usable: with the line restored the next exit works.
        v.d.wis();
        v.lijnen()[schaalZeiss] = TCalibratielijn{};
        v.typ("Brix_ewEdit", "12");
        QCOMPARE(v.d.getoond.size(), 0);
        QCOMPARE(v.tekst("Zeiss_ewEdit"), tekst2(BrixNaarZeiss(12)));
    }
};

QTEST_MAIN(LeesveldenTest)
#include "leesvelden_test.moc"
