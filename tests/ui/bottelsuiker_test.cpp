// The priming sugar beside the diagram of the page "bottelen", through its
// widgets: the amounts of the model for the records the brewing-chain pages
// give, "Overnemen" into the page and the recipe window, what the group says
// instead of an amount, and a result that no longer matches its inputs.

#include "applicatie.h"
#include "bottelenpagina.h"
#include "bottelsuiker.h"
#include "brouwconstantenvenster.h"
#include "getallen.h"
#include "hoofdvenster.h"
#include "receptvenster.h"
#include "rekenfout.h"
#include "standaardinvoer.h"
#include "testdialogen.h"
#include "testhulp.h"
#include "uitkomstenvenster.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest>

namespace {

// The five result fields in the order that uitkomsten() reads them and verwacht() builds them, so
// index 2 is the CO2 without sugar that hetBierBevatAlGenoeg compares as eerder[2].
const QStringList uitkomstvelden { "suikerPer10lEdit", "suikerBatchEdit", "co2ZonderSuikerEdit",
    "alcoholVoorBottelenEdit", "alcoholNaBottelenEdit" };

// Fixture for the bottling page: every test builds one, types into fields by object name, clicks
// the group's buttons and reads the result fields, the message line and the basis label as text.
struct Venster : MetPagina<BottelenPagina> {
    Venster()
    {
        // qFatal ends the whole test program rather than one case, because no test can type or
        // click without the main window shown.
        if (!toon())
            qFatal("main window not active");
    }
    void typ(const QString& naam, const QString& tekst) const { typEnVerlaat(veld(naam), tekst); }
    // A field of another page of the chain, typed there.
    void typElders(const QString& naam, const QString& tekst) const
    {
        QLineEdit* v = veldIn(a.Form1.get(), naam);
        // The field's own page is shown first so that typing and leaving the field happen as they
        // would for a user on that page.
        toonPaginaVan(v);
        typEnVerlaat(v, tekst);
        // Switches back to the bottling page, so that later typ, bereken and overnemen calls act
        // on it.
        toonPaginaVan(pagina);
    }
    void bereken() const { klikKnop(pagina, "bottelsuikerBerekenButton"); }
    void overnemen() const { klikKnop(pagina, "overnemenButton"); }
    void kiesSuiker(int i) const
    {
        // Buttons are named suikersoortGroep_0 to _2 in the order sucrose, dextrose anhydrous,
        // dextrose monohydrate (see beginstand), the same index that the tests cast to
        // Suikersoort.
        klikKeuze(pagina->findChild<QRadioButton*>(QStringLiteral("suikersoortGroep_%1").arg(i)));
    }
    QLabel* melding() const { return pagina->findChild<QLabel*>("bottelsuikerMeldingLabel"); }
    QLabel* basis() const { return pagina->findChild<QLabel*>("bottelsuikerBasisLabel"); }
    QStringList uitkomsten() const
    {
        QStringList teksten;
        for (const QString& naam : uitkomstvelden)
            teksten << tekst(naam);
        return teksten;
    }
    // The model on the records of the pages' fields: their defaults unless given,
    // with the glycerol factor of the page "gisten".
    static Bottelsuikeruitkomst model(double doel, Suikersoort soort, double batch,
        const TRecept& recept = standaardRecept(), const TBrouwconstanten& constanten = standaardConstanten())
    {
        // The constants' own glycerolfactor is passed as the factor argument, so a test that
        // changes the factor has to change the constants it gives.
        return berekenBottelsuiker(recept, constanten, constanten.glycerolfactor, doel, soort, batch);
    }
    // Every field of the main window and the results window with its text, the
    // group's own fields left out.
    QStringList buitenDeGroep() const
    {
        QStringList teksten;
        // The group's own line edits are filtered out below, so that comparing this list before
        // and after a calculation shows that nothing outside the group changed.
        const QWidget* groep = pagina->findChild<QWidget*>("bottelsuikerGroep");
        for (const QWidget* venster : { static_cast<QWidget*>(a.Form1.get()), static_cast<QWidget*>(a.uitkomsten.get()) })
            for (const QLineEdit* v : venster->findChildren<QLineEdit*>())
                if (!groep->isAncestorOf(v))
                    teksten << v->objectName() + '=' + v->text();
        return teksten;
    }
    static QStringList verwacht(const Bottelsuikeruitkomst& u)
    {
        // Only a Berekend result fills the two sugar fields; for any other status they are
        // expected empty, while the CO2 and alcohol figures are expected in every case.
        const bool suiker = u.status == Bottelsuikerstatus::Berekend;
        return { suiker ? GetalNaarTekst(u.suikerPer10L, 2, 1) : QString(),
            suiker ? GetalNaarTekst(u.suikerBatch, 2, 1) : QString(), GetalNaarTekst(u.co2ZonderSuiker, 2, 2),
            GetalNaarTekst(u.alcoholVoor, 2, 2), GetalNaarTekst(u.alcoholNa, 2, 2) };
    }
};

} // namespace

class BottelsuikerTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all cases, so that every Venster is built on the same application.
    void initTestCase() { zetApplicatie(*qApp); }

    void beginstand()
    {
        Venster v;
        // Defaults: target 2.4 volumes and 20 l of beer, both editable, with the five result
        // fields output-only, empty and each with a tooltip.
        QCOMPARE(v.tekst("doelco2Edit"), QStringLiteral("2.4"));
        QCOMPARE(v.tekst("batchvolumeEdit"), QStringLiteral("20"));
        QVERIFY(v.isInvoer("doelco2Edit"));
        QVERIFY(v.isInvoer("batchvolumeEdit"));
        for (const QString& naam : uitkomstvelden) {
            QVERIFY2(v.isUitvoer(naam), qPrintable(naam));
            QVERIFY2(v.tekst(naam).isEmpty(), qPrintable(naam));
            QVERIFY2(!v.veld(naam)->toolTip().isEmpty(), qPrintable(naam));
        }
        auto* soort = v.pagina->findChild<RadioGroep*>("suikersoortGroep");
        QCOMPARE(soort->itemIndex(), 0);
        QStringList items;
        for (int i = 0; i < soort->aantal(); ++i)
            items << v.pagina->findChild<QRadioButton*>(QStringLiteral("suikersoortGroep_%1").arg(i))->text();
        QCOMPARE(items, (QStringList { "sucrose (kristalsuiker)", "dextrose watervrij", "dextrose monohydraat" }));
        QVERIFY(v.melding()->text().isEmpty());
    }

    void suikerVoorHetStandaardRecept_data()
    {
        // The row's soort is the radio button's index and also the Suikersoort value passed to the
        // model.
        QTest::addColumn<int>("soort");
        QTest::addColumn<QString>("doel");
        QTest::addColumn<QString>("batch");
        QTest::newRow("kristalsuiker, 2.4 volumes, 20 l") << 0 << "2.4"
                                                          << "20";
        QTest::newRow("dextrose watervrij, 2.8 volumes, 12.5 l") << 1 << "2.8"
                                                                 << "12.5";
        QTest::newRow("dextrose monohydraat, 2.4 volumes, 20 l") << 2 << "2.4"
                                                                 << "20";
    }
    void suikerVoorHetStandaardRecept()
    {
        QFETCH(int, soort);
        QFETCH(QString, doel);
        QFETCH(QString, batch);
        Venster v;
        v.typ("doelco2Edit", doel);
        v.typ("batchvolumeEdit", batch);
        // Choosing the sugar calculates at once; "Bereken" gives the same.
        v.kiesSuiker(soort);
        // getalVan reads the same texts that were typed, so the model runs on exactly the page's
        // inputs.
        const Bottelsuikeruitkomst u = Venster::model(getalVan(doel), static_cast<Suikersoort>(soort), getalVan(batch));
        QCOMPARE(u.status, Bottelsuikerstatus::Berekend);
        QVERIFY(u.suikerPer10L > 0);
        QCOMPARE(v.uitkomsten(), Venster::verwacht(u));
        v.bereken();
        QCOMPARE(v.uitkomsten(), Venster::verwacht(u));
        QVERIFY(v.melding()->text().isEmpty());
        QCOMPARE(v.d.getoond.size(), 0);
        // The diagram and the recipe window are left alone.
        QCOMPARE(v.tekst("bottelsuikerEdit"), QStringLiteral("75"));
        QCOMPARE(tekstVan(v.a.receptForm.get(), "bottelSEdit"), QStringLiteral("75"));
    }

    void overnemenZetSucroseInPaginaEnRecept()
    {
        Venster v;
        v.kiesSuiker(2); // monohydrate: the recipe still gets sucrose
        v.d.wis();
        v.overnemen();
        QCOMPARE(v.d.getoond.size(), 0);
        // The monohydrate choice stays in the model call, yet what is taken over is sucrose.
        const Bottelsuikeruitkomst u = Venster::model(2.4, Suikersoort::DextroseMonohydraat, 20);
        QCOMPARE(v.uitkomsten(), Venster::verwacht(u));
        // The page gets sucroseRecept to two decimals, while the recipe window gets sucrosePer10L
        // to four, a different quantity.
        QCOMPARE(v.tekst("bottelsuikerEdit"), GetalNaarTekst(u.sucroseRecept, 2, 2));
        const QString inRecept = tekstVan(v.a.receptForm.get(), "bottelSEdit");
        QCOMPARE(inRecept, GetalNaarTekst(u.sucrosePer10L, 4, 4));
        // The recipe record must hold the value its field shows, parsed back, and not a more exact
        // number that the field rounds.
        QCOMPARE_EQ(v.a.receptForm->recept.bottelsuiker, LeesGetal(inRecept, v.d));
        // Monohydrate needs more grams than sucrose for the same CO2, so the sucrose amount taken
        // over is the smaller one.
        QVERIFY(u.sucrosePer10L < u.suikerPer10L);

        // The recipe window's own transfer now carries the new amount to the diagram.
        klikKnop(v.a.receptForm.get(), "Button1");
        // Button1 of the recipe window copies its amount to the diagram field; it now shows the
        // per-10-litre sucrose at two decimals.
        QCOMPARE(v.tekst("bottelsuikerEdit"), GetalNaarTekst(u.sucrosePer10L, 2, 2));
    }

    void overnemenVoorHetVolumeVanDePagina()
    {
        // 20 l of wort on "brouwen": the page gets the sugar for its 20 l, the
        // recipe window for its 10 l.
        Venster v;
        v.typElders("totaalvolumeEdit", "20");
        v.typElders("moutedit", "3000");
        v.d.wis();
        v.overnemen();
        QCOMPARE(v.d.getoond.size(), 0);
        TRecept R = standaardRecept();
        R.totaalvolume = 20;
        R.moutgewicht = 3000;
        // Same sucrose, 2.4 volumes and 20 l of beer as the page, with the wort volume and malt
        // typed on "brouwen".
        const Bottelsuikeruitkomst u = Venster::model(2.4, Suikersoort::Sucrose, 20, R);
        QCOMPARE(u.status, Bottelsuikerstatus::Berekend);
        QCOMPARE(v.tekst("bottelsuikerEdit"), GetalNaarTekst(u.sucroseRecept, 2, 2));
        // With 20 l of wort the recipe window gets sucroseRecept / 2, its amount per 10 l: for
        // example 150 g for 20 l becomes 75 g per 10 l.
        QCOMPARE(tekstVan(v.a.receptForm.get(), "bottelSEdit"), GetalNaarTekst(u.sucroseRecept / 2, 4, 4));
        QCOMPARE(v.tekst("suikerPer10lEdit"), GetalNaarTekst(u.sucroseRecept / 2, 2, 1));
        // The basis names temperature, pressure, malt and wort volume as read from the pages,
        // separated by non-breaking spaces; the volume is the wort volume of "brouwen", 20 here,
        // not the batch field.
        QCOMPARE(v.basis()->text(),
            QStringLiteral("op basis van de pagina's: 20\u00A0°C, 1013\u00A0mbar, 3000\u00A0g mout, 20\u00A0l"));
        // Taking it over changes no input of the calculation: the figures stay.
        QCOMPARE(v.uitkomsten(), Venster::verwacht(u));
    }

    void rekentMetDePaginasNietMetDeVensters()
    {
        // Cold and under pressure on this page, more malt on "brouwen"; the
        // recipe window keeps its 1500 g at 20 °C without overpressure.
        Venster v;
        // A full calculation first, with its results shown, so that the results window and status
        // bar have content to check as unchanged afterwards.
        v.a.Form1->Button1Click();
        v.a.uitkomsten->ToonUitkomsten(v.werk().resultaat);
        // Snapshot of the records, compared bitwise after the bottling calculation.
        const Procesrecords werk = v.werk();
        // Status text saved; afterwards only its beginning is compared with it.
        const QString status = v.a.Form1->findChild<QLabel*>("statusTekst")->text();
        v.typ("tempeindgisting1Edit", "10");
        v.typ("drukEdit", "2000");
        v.typElders("moutedit", "5000");
        const QStringList voor = v.buitenDeGroep();
        v.d.wis();
        v.bereken();
        QCOMPARE(v.d.getoond.size(), 0);

        TRecept R = standaardRecept();
        R.tempeindgisting = 10;
        // The 2000 mbar typed on the page is 1 in the record the model gets, the 1 bar
        // overpressure of the comment below.
        R.druk = 1;
        R.moutgewicht = 5000;
        const Bottelsuikeruitkomst u = Venster::model(2.4, Suikersoort::Sucrose, 20, R);
        QCOMPARE(u.status, Bottelsuikerstatus::Berekend);
        QCOMPARE(v.uitkomsten(), Venster::verwacht(u));
        // The beer racked cold under 1 bar overpressure already holds most of it.
        QVERIFY(u.co2ZonderSuiker > 2.2);
        QCOMPARE(v.basis()->text(),
            QStringLiteral("op basis van de pagina's: 10\u00A0°C, 2000\u00A0mbar, 5000\u00A0g mout, 10\u00A0l"));
        // A basis built from valid pages is shown in normal colour; red is kept for the message
        // line on errors.
        QVERIFY(!isRood(v.basis()));
        QVERIFY(v.melding()->text().isEmpty());

        // A run on copies: no record, no other field, not the status bar nor the
        // results window (its "Alc vol% voor bottelen" included) changes.
        QVERIFY(bitGelijk(v.werk().recept, werk.recept));
        QVERIFY(bitGelijk(v.werk().constanten, werk.constanten));
        QVERIFY(bitGelijk(v.werk().resultaat, werk.resultaat));
        QCOMPARE(v.buitenDeGroep(), voor);
        QVERIFY(!tekstVan(v.a.uitkomsten.get(), "alcvolpVoorBottelenEdit").isEmpty());
        QVERIFY(v.a.Form1->findChild<QLabel*>("statusTekst")->text().startsWith(status));
    }

    void veldZonderGetalOfRekenfout_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("reden");
        // Each reason quotes the raw text, so a letter O for zero, a trailing space or a decimal
        // comma is visible to the user.
        QTest::newRow("mout") << "moutedit" << "15OO" << "mout (pagina brouwen) is geen getal: \"15OO\"";
        QTest::newRow("glycerolfactor") << "glycerolfactorgistingEdit" << "1 "
                                        << "glycerolfactor (pagina gisten) is geen getal: \"1 \"";
        QTest::newRow("druk") << "drukEdit" << "1013,25" << "druk einde gisting (pagina bottelen) is geen getal: \"1013,25\"";
        QTest::newRow("doel") << "doelco2Edit" << "2,4" << "gewenst CO2-gehalte is geen getal: \"2,4\"";
        QTest::newRow("batch") << "batchvolumeEdit" << "twintig" << "bier om te bottelen is geen getal: \"twintig\"";
        // The expected reason of the last row is taken from the brewing calculation itself, with
        // totaalvolume 0, plus the full stop the group adds; if nothing is thrown the row expects
        // "(geen fout)".
        TRecept zonderVolume = standaardRecept();
        zonderVolume.totaalvolume = 0;
        QString fout = QStringLiteral("(geen fout)");
        try {
            BerekenBrouwproces(zonderVolume, standaardConstanten(), 1);
        } catch (const RekenFout& f) {
            fout = QString::fromUtf8(f.what()) + '.';
        }
        QTest::newRow("rekenfout") << "totaalvolumeEdit" << "0" << fout;
    }
    void veldZonderGetalOfRekenfout()
    {
        QFETCH(QString, veld);
        QFETCH(QString, tekst);
        QFETCH(QString, reden);
        Venster v;
        // A field that is not on this page is typed on its own page of the chain.
        if (v.pagina->findChild<QLineEdit*>(veld))
            v.typ(veld, tekst);
        else
            v.typElders(veld, tekst);
        v.d.wis();
        v.bereken();
        // Said in the group's line, in red, without a box; no figure, no basis.
        QCOMPARE(v.d.getoond.size(), 0);
        QCOMPARE(v.melding()->text(), reden);
        QVERIFY(isRood(v.melding()));
        QVERIFY(v.basis()->text().isEmpty());
        // All five result fields are cleared, not just the sugar amounts.
        QCOMPARE(v.uitkomsten(), QStringList(uitkomstvelden.size(), QString()));
        // "Overnemen" takes nothing over.
        v.overnemen();
        QCOMPARE(v.d.getoond.size(), 0);
        // After a failed calculation the diagram's 75 stays.
        QCOMPARE(v.tekst("bottelsuikerEdit"), QStringLiteral("75"));
    }

    void uitkomstVerdwijntAlsDeInvoerVerandert_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("tekst");
        // Each row changes one input of the calculation: on this page, on "brouwen", or on
        // "gisten".
        QTest::newRow("doel") << "doelco2Edit" << "2.6";
        QTest::newRow("batch") << "batchvolumeEdit" << "19";
        QTest::newRow("mout op brouwen") << "moutedit" << "1600";
        QTest::newRow("temperatuur") << "tempeindgisting1Edit" << "12";
        QTest::newRow("glycerol op gisten") << "glycerolfactorgistingEdit" << "1.2";
        QTest::newRow("uitkoken") << "alcoholrestEdit" << "0.003";
    }
    void uitkomstVerdwijntAlsDeInvoerVerandert()
    {
        QFETCH(QString, veld);
        QFETCH(QString, tekst);
        Venster v;
        v.bereken();
        QVERIFY(!v.tekst("suikerPer10lEdit").isEmpty());
        QVERIFY(!v.basis()->text().isEmpty());
        if (v.pagina->findChild<QLineEdit*>(veld))
            v.typ(veld, tekst);
        else
            v.typElders(veld, tekst);
        // A changed input wipes the figures and the basis without any message, so a shown result
        // always belongs to the current inputs.
        QCOMPARE(v.uitkomsten(), QStringList(uitkomstvelden.size(), QString()));
        QVERIFY(v.basis()->text().isEmpty());
        QVERIFY(v.melding()->text().isEmpty());
        // The bottling sugar of the page is no input: the calculation replaces it.
        v.bereken();
        // Typing the bottling sugar after a calculation leaves the figures in place, which shows
        // it is no input of it.
        v.typ("bottelsuikerEdit", "90");
        QVERIFY(!v.tekst("suikerPer10lEdit").isEmpty());
    }

    void hetBierBevatAlGenoeg()
    {
        Venster v;
        v.bereken();
        const QStringList eerder = v.uitkomsten();
        v.typ("doelco2Edit", "0.5");
        v.d.wis();
        v.bereken();
        // A target of 0.5 volumes lies below what the beer already holds, so the model gives
        // AlGenoeg instead of an amount.
        const Bottelsuikeruitkomst u = Venster::model(0.5, Suikersoort::Sucrose, 20);
        QCOMPARE(u.status, Bottelsuikerstatus::AlGenoeg);
        // The message gives the CO2 already present, formatted like the other figures, framed as
        // "het bier bevat al … volumes CO2".
        QCOMPARE(v.melding()->text(), GetalNaarTekst(u.co2ZonderSuiker, 1, 2).prepend("het bier bevat al ")
                                          + QStringLiteral(" volumes CO2"));
        // This is information rather than an error, so the line is not red.
        QVERIFY(!isRood(v.melding()));
        QCOMPARE(v.tekst("suikerPer10lEdit"), QString());
        QCOMPARE(v.tekst("suikerBatchEdit"), QString());
        // CO2 without sugar does not depend on the target, so it equals the earlier result even
        // though the target changed.
        QCOMPARE(v.tekst("co2ZonderSuikerEdit"), eerder[2]);
        QCOMPARE(v.d.getoond.size(), 0);

        // Nothing to take over: both bottling-sugar fields keep their amount.
        v.overnemen();
        QCOMPARE(v.tekst("bottelsuikerEdit"), QStringLiteral("75"));
        QCOMPARE(tekstVan(v.a.receptForm.get(), "bottelSEdit"), QStringLiteral("75"));
        // The recipe record keeps its 75 as well, not only the field showing it.
        QCOMPARE_EQ(v.a.receptForm->recept.bottelsuiker, 75.0);
    }

    void weigeringToontGeenHoeveelheid_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("reden");
        // The targets 0 and 20 and the batch of 0 are refused with their own reasons, not
        // computed.
        QTest::newRow("doel 0") << "doelco2Edit"
                                << "0"
                                << "het gewenste CO2-gehalte moet groter zijn dan 0 volumes";
        QTest::newRow("doel 20") << "doelco2Edit"
                                 << "20"
                                 << "meer dan 6 volumes CO2 houdt geen fles: champagne heeft er ongeveer zoveel";
        QTest::newRow("batch 0") << "batchvolumeEdit"
                                 << "0"
                                 << "het volume bier om te bottelen moet groter zijn dan 0 liter";
    }
    void weigeringToontGeenHoeveelheid()
    {
        QFETCH(QString, veld);
        QFETCH(QString, tekst);
        QFETCH(QString, reden);
        Venster v;
        v.bereken();
        QVERIFY(!v.tekst("suikerPer10lEdit").isEmpty());
        v.typ(veld, tekst);
        v.d.wis();
        v.bereken();
        QCOMPARE(v.melding()->text(), reden);
        QVERIFY(isRood(v.melding()));
        QCOMPARE(v.uitkomsten(), QStringList(uitkomstvelden.size(), QString()));
        QCOMPARE(v.d.getoond.size(), 0);

        // A good target afterwards clears the line.
        v.typ(veld, veld == "doelco2Edit" ? "2.4" : "20");
        v.bereken();
        QVERIFY(v.melding()->text().isEmpty());
        QVERIFY(!v.tekst("suikerPer10lEdit").isEmpty());
    }
};

QTEST_MAIN(BottelsuikerTest)
#include "bottelsuiker_test.moc"
