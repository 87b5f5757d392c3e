// The page "Destileren": the malt-weight fit by volume or weight, via
// hydrometer or refractometer, through the widgets with the dialogs answered,
// and the page's linked reading fields.
//
// The fit is checked by what it must achieve, not by retracing its passes: the
// process model on the fitted recipe, scaled to the sample, gives a distillate
// with the measured reading.

#include "uitkomstenvenster.h"
#include "applicatie.h"
#include "brouwconstantenvenster.h"
#include "destillerenpagina.h"
#include "getallen.h"
#include "hoofdvenster.h"
#include "receptvenster.h"
#include "testdialogen.h"
#include "testhulp.h"

#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

namespace {

QString bericht(double moutgewicht) { return aangepastMelding({ { "moutgewicht per 10L bier: ", moutgewicht } }); }

struct Opstelling : MetPagina<DestillerenPagina> {
    // Leaves the focus in the field: the next field or button that takes the
    // focus runs its exit handler.
    void typ(const char* naam, const QString& tekst) { typIn(veld(naam), tekst); }
    void verlaat(const char* naam) { QTest::keyClick(veld(naam), Qt::Key_Tab); }
    void kies(const char* groep, int item)
    {
        QTest::mouseClick(
            pagina->findChild<QRadioButton*>(QStringLiteral("%1_%2").arg(groep).arg(item)), Qt::LeftButton);
    }
    void klik(const char* knop) { klikKnop(pagina, knop); }
};

} // namespace

class DestillerenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    void berekening_data()
    {
        QTest::addColumn<bool>("bierGewicht");
        QTest::addColumn<bool>("destillaatGewicht");
        QTest::addColumn<bool>("refractometer");
        QTest::addColumn<QString>("aflezing"); // Edit40 (SG × 1000) or Edit53 (Brix)
        QTest::addColumn<bool>("ja");
        QTest::newRow("volumes, hydrometer, ja") << false << false << false << "990" << true;
        QTest::newRow("gewichten, hydrometer, nee") << true << true << false << "988" << false;
        QTest::newRow("bier gewicht, destillaat volume, hydrometer") << true << false << false << "990" << false;
        QTest::newRow("volumes, refractometer, nee") << false << false << true << "2.6" << false;
        QTest::newRow("gewichten, refractometer, ja") << true << true << true << "3" << true;
        QTest::newRow("bier volume, destillaat gewicht, refractometer") << false << true << true << "2.6" << false;
    }
    void berekening()
    {
        QFETCH(bool, bierGewicht);
        QFETCH(bool, destillaatGewicht);
        QFETCH(bool, refractometer);
        QFETCH(QString, aflezing);
        QFETCH(bool, ja);
        Opstelling o;
        QVERIFY(o.toon());
        o.typ("Edit81", "120");
        o.typ("Edit41", "90");
        o.typ(refractometer ? "Edit53" : "Edit40", aflezing);
        // Clicking the radio buttons takes the focus: the reading's partners are filled now.
        o.kies("vol_notgewichGroup1", bierGewicht ? 1 : 0);
        o.kies("vol_notgewichGroup2", destillaatGewicht ? 1 : 0);
        o.kies("hydro_n_refractoGroup", refractometer ? 1 : 0);
        // The partners of the unused instrument's field keep their text.
        const QStringList partners0 { o.tekst("Edit49"), o.tekst("Edit54"), o.tekst("Edit55") };
        const TRecept recept0 = o.a.receptForm->recept;
        const TBrouwconstanten constanten0 = o.a.brouwconstanten->constanten;
        const QString receptVeld0 = tekstVan(o.a.receptForm.get(), "extrhbEdit");
        const double g = o.glycerolfactor();
        o.d.antwoorden = { ja };
        o.klik("Button8");

        const double m = o.werk().recept.moutgewicht;
        QCOMPARE(o.d.teksten("informatie"), QStringList { bericht(m) });
        QCOMPARE(o.d.teksten("vraag"), QStringList { vraagQ });
        QCOMPARE(o.d.getoond.size(), 2);

        // Only the malt weight differs from the windows' records.
        TRecept verwacht = recept0;
        verwacht.moutgewicht = m;
        QVERIFY(bitGelijk(o.werk().recept, verwacht));
        QVERIFY(bitGelijk(o.werk().constanten, constanten0));
        QVERIFY(m > 0);

        // The fitted recipe reproduces the reading: the model's distillate of a
        // sample of 120 (ml or g) distilled to 90 (ml or g).
        const TBrouwresultaat r = BerekenBrouwproces(o.werk().recept, constanten0, g);
        QVERIFY(bitGelijk(o.werk().resultaat, r)); // the final run
        const double Vb = bierGewicht ? 120 / (0.9982 * r.bier.SG) : 120;
        const double gemeten = getalVan(aflezing);
        // Via the refractometer the distillate's SG, which turns its weight into a
        // volume, is the model's own: settle it by repeated substitution.
        double Sd = refractometer ? 1.0 : gemeten / 1000;
        TOplossingswaarden model;
        for (int i = 0; i < 20; ++i) {
            const double Vd = destillaatGewicht ? 90 / (0.9982 * Sd) : 90;
            model = BerekenOplossing(r.volume_nb * 1000 * Vd / Vb, 0, 0, r.ethanol_destillaat, 0);
            if (refractometer)
                Sd = model.SG;
        }
        if (refractometer) {
            QCOMPARE_LE(qAbs(model.Brix - gemeten), 1e-6);
            // The model's SG, as it is, in Edit40; Edit49 is not updated.
            QCOMPARE_LE(qAbs(getalVan(o.tekst("Edit40")) - model.SG * 1000), 0.005 + 1e-6);
            QCOMPARE(o.tekst("Edit53"), aflezing);
        }
        else {
            QCOMPARE_LE(qAbs(model.SG - gemeten / 1000), 1e-9);
            QCOMPARE_LE(qAbs(getalVan(o.tekst("Edit53")) - model.Brix), 0.005 + 1e-6);
            QCOMPARE(o.tekst("Edit40"), aflezing);
        }
        QCOMPARE((QStringList { o.tekst("Edit49"), o.tekst("Edit54"), o.tekst("Edit55") }), partners0);

        QVERIFY(o.a.uitkomsten->isVisible());
        QLineEdit* receptVeld = o.a.receptForm->findChild<QLineEdit*>("extrhbEdit");
        if (ja) {
            QCOMPARE(receptVeld->text(), GetalNaarTekst(m, 4, 4));
            QCOMPARE_EQ(o.a.receptForm->recept.moutgewicht, getalVan(GetalNaarTekst(m, 4, 4)));
            QCOMPARE(tekstVan(o.a.brouwconstanten.get(), "vervlogenEdit"),
                GetalNaarTekst(constanten0.vervlogen, 4, 4));
        }
        else {
            QCOMPARE(receptVeld->text(), receptVeld0);
            QVERIFY(bitGelijk(o.a.receptForm->recept, recept0));
            QVERIFY(bitGelijk(o.a.brouwconstanten->constanten, constanten0));
        }
    }

    void aflezingVanHetModelLaatMoutgewichtStaan()
    {
        // Both by volume (f = 1) and a hydrometer reading equal to the model's
        // distillate SG at the window's malt weight: every pass keeps the weight.
        Opstelling o;
        QVERIFY(o.toon());
        const TRecept recept0 = o.a.receptForm->recept;
        const TBrouwresultaat r = BerekenBrouwproces(recept0, o.a.brouwconstanten->constanten, o.glycerolfactor());
        const double Sm = BerekenOplossing(r.volume_nb * 1000, 0, 0, r.ethanol_destillaat, 0).SG;
        o.typ("Edit40", QString::number(Sm * 1000, 'f', 12));
        o.klik("Button8");
        QCOMPARE_LE(qAbs(o.werk().recept.moutgewicht - recept0.moutgewicht), 1e-6 * recept0.moutgewicht);
    }

    void geschrevenWaardeZonderCalibratie()
    {
        // With an SG line of offset 0.002 the model's SG goes into Edit40 as it is,
        // not as the reading the hydrometer would show (which is 2.00 lower).
        Opstelling o;
        QVERIFY(o.toon());
        o.werk().Calibratielijnen[schaalSG] = TCalibratielijn { 1, 0.002 };
        o.kies("hydro_n_refractoGroup", 1);
        o.typ("Edit53", "2.6");
        o.klik("Button8");
        const TBrouwresultaat r = BerekenBrouwproces(o.werk().recept, o.werk().constanten, o.glycerolfactor());
        const double Sm = BerekenOplossing(r.volume_nb * 1000, 0, 0, r.ethanol_destillaat, 0).SG;
        QCOMPARE_LE(qAbs(getalVan(o.tekst("Edit40")) - Sm * 1000), 0.005 + 1e-6);
    }

    void onrealistischeFit_data()
    {
        QTest::addColumn<QString>("aflezing"); // Edit40, the distillate's SG × 1000
        QTest::addColumn<QStringList>("soorten");
        QTest::addColumn<QString>("deel"); // a part of the red line; empty: no line
        QTest::newRow("destillaat 990") << "990" << QStringList { "informatie", "vraag" } << QString();
        // A distillate heavier than water holds less than no alcohol: the fit finds
        // -271.6 g malt, and the final run on it faults. The line says why.
        QTest::newRow("destillaat 1002") << "1002" << QStringList { "informatie", "vraag", "fout" }
                                         << QStringLiteral("moutgewicht -272 ≤ 0 g");
    }
    void onrealistischeFit()
    {
        QFETCH(QString, aflezing);
        QFETCH(QStringList, soorten);
        QFETCH(QString, deel);
        Opstelling o;
        QVERIFY(o.toon());
        const QLabel* label = onrealistischLabel(o.pagina);
        o.typ("Edit81", "120");
        o.typ("Edit41", "90");
        o.typ("Edit40", aflezing);
        o.d.antwoorden = { false };
        o.klik("Button8");
        QCOMPARE(o.d.soorten(), soorten);
        if (deel.isEmpty()) {
            QCOMPARE(label->text(), onrealistischVoor(o.werk()));
            QCOMPARE(label->text(), QString());
            return;
        }
        QVERIFY2(label->text().startsWith("onrealistisch: ") && label->text().contains(deel), qPrintable(label->text()));
        QVERIFY(isRood(label));
        // Cleared at the start of the next click, which here faults at once.
        o.typ("Edit81", "0");
        o.klik("Button8");
        QCOMPARE(o.d.teksten("fout").size(), 2);
        QCOMPARE(label->text(), QString());
    }

    void fout_data()
    {
        QTest::addColumn<bool>("bierGewicht");
        QTest::addColumn<QString>("bier");
        QTest::addColumn<QString>("destillaat");
        QTest::addColumn<QString>("melding");
        // clang-format off
        QTest::newRow("biervolume 0")  << false << "0" << "100" << "Floating point division by zero.";
        QTest::newRow("biergewicht 0") << true  << "0" << "100" << "Floating point division by zero.";
        // f = 0 makes the model's distillate volume 0: its first quotient is 0 / 0.
        QTest::newRow("destillaatvolume 0") << false << "100" << "0" << "Invalid floating point operation.";
        // clang-format on
    }
    void fout()
    {
        QFETCH(bool, bierGewicht);
        QFETCH(QString, bier);
        QFETCH(QString, destillaat);
        QFETCH(QString, melding);
        Opstelling o;
        QVERIFY(o.toon());
        o.typ("Edit81", bier);
        o.typ("Edit41", destillaat);
        o.kies("vol_notgewichGroup1", bierGewicht ? 1 : 0);
        const QString edit53 = o.tekst("Edit53");
        const QString receptVeld0 = tekstVan(o.a.receptForm.get(), "extrhbEdit");
        o.d.antwoorden = { true };
        o.klik("Button8");
        QCOMPARE(o.d.getoond.size(), 1);
        QCOMPARE(o.d.teksten("fout"), QStringList { melding });
        QCOMPARE(o.tekst("Edit53"), edit53);
        QVERIFY(!o.a.uitkomsten->isVisible());
        QCOMPARE(tekstVan(o.a.receptForm.get(), "extrhbEdit"), receptVeld0);
    }

    void glycerolfactorEenmaalGelezen()
    {
        Opstelling o;
        QVERIFY(o.toon());
        o.a.Form1->findChild<QLineEdit*>("glycerolfactorgistingEdit")->setText("x");
        o.klik("Button8");
        QCOMPARE(o.d.teksten("waarschuwing"), QStringList { ongeldigeInvoerMelding("x") });
        QCOMPARE(o.d.getoond.first().soort, QStringLiteral("waarschuwing"));
        QCOMPARE(o.d.aantal("informatie"), 1);
    }

    void gekoppeldeVelden_data()
    {
        QTest::addColumn<bool>("lijnen"); // all five calibration lines changed
        QTest::newRow("identiteit") << false;
        QTest::newRow("met calibratielijnen") << true;
    }
    void gekoppeldeVelden()
    {
        QFETCH(bool, lijnen);
        Opstelling o;
        QVERIFY(o.toon());
        TCalibratielijnen& c = o.werk().Calibratielijnen;
        if (lijnen)
            c = { TCalibratielijn { 1, 0.002 }, TCalibratielijn { 1.1, 0.2 }, TCalibratielijn { 1.05, -0.4 },
                TCalibratielijn { 1, 0.001 }, TCalibratielijn { 0.98, 1.5 } };

        // The refractometer triple ignores the lines: the worked example 2.6 -> 1.3367 and 24.18.
        o.typ("Edit53", "2.6");
        o.verlaat("Edit53");
        QCOMPARE(o.tekst("Edit55"), QStringLiteral("1.3367"));
        QCOMPARE(o.tekst("Edit54"), QStringLiteral("24.18"));
        // Typing over the linked Zeiss with its own text changes nothing; another reading links.
        o.typ("Edit54", "24.18");
        o.verlaat("Edit54");
        QCOMPARE(o.tekst("Edit55"), QStringLiteral("1.3367"));
        o.typ("Edit54", "30");
        o.verlaat("Edit54");
        QCOMPARE(o.tekst("Edit53"), GetalNaarTekst(ZeissNaarBrix(30), 2, 1));
        QCOMPARE(o.tekst("Edit55"), GetalNaarTekst(BrixNaarRi(ZeissNaarBrix(30)), 2, 5));
        o.typ("Edit55", "1.3367");
        o.verlaat("Edit55");
        QCOMPARE(o.tekst("Edit53"), GetalNaarTekst(RiNaarBrix(1.3367), 2, 1));

        // The hydrometer pair uses them: true SG 0.990 + 0.002, Plato shown through its line.
        o.typ("Edit40", "990");
        o.verlaat("Edit40");
        QCOMPARE(o.tekst("Edit49"),
            GetalNaarTekst(CorrigeerPlato(c, true, SGNaarPlato(CorrigeerSG(c, false, 0.990))), 2, 2));
        o.typ("Edit49", "1");
        o.verlaat("Edit49");
        QCOMPARE(o.tekst("Edit40"),
            GetalNaarTekst(CorrigeerSG(c, true, PlatoNaarSG(CorrigeerPlato(c, false, 1))) * 1000, 2, 1));
        QCOMPARE(o.d.getoond.size(), 0);
    }

    void knoppen()
    {
        Opstelling o;
        QVERIFY(o.toon());
        QCOMPARE(o.pagina->findChild<QPushButton*>("Button8")->text(), QStringLiteral("Bereken gegevens"));
        QCOMPARE(o.pagina->findChild<QPushButton*>("Button9")->text(), QStringLiteral("brouwconstanten aanpassen"));
        QCOMPARE(o.pagina->findChild<QPushButton*>("Button7")->text(), QStringLiteral("Recept aanpassen"));
        o.klik("Button7");
        QVERIFY(o.a.receptForm->isVisible());
        o.klik("Button9");
        QVERIFY(o.a.brouwconstanten->isVisible());
        QCOMPARE(o.d.getoond.size(), 0);
    }
};

QTEST_MAIN(DestillerenTest)
#include "destilleren_test.moc"
