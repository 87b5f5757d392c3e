// The priming sugar beside the diagram of the page "bottelen", through its
// widgets: the amounts of the model for the recipe and brewing-constants
// windows, "Overnemen" into the page and the recipe window, and what the group
// says instead of an amount.

#include "applicatie.h"
#include "bottelenpagina.h"
#include "bottelsuiker.h"
#include "brouwconstantenvenster.h"
#include "getallen.h"
#include "hoofdvenster.h"
#include "receptvenster.h"
#include "testdialogen.h"
#include "testhulp.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest>

namespace {

const QStringList uitkomstvelden { "suikerPer10lEdit", "suikerBatchEdit", "co2ZonderSuikerEdit",
    "alcoholVoorBottelenEdit", "alcoholNaBottelenEdit" };

struct Venster : MetPagina<BottelenPagina> {
    Venster()
    {
        if (!toon())
            qFatal("main window not active");
    }
    void typ(const QString& naam, const QString& tekst) const { typEnVerlaat(veld(naam), tekst); }
    void bereken() const { klikKnop(pagina, "bottelsuikerBerekenButton"); }
    void overnemen() const { klikKnop(pagina, "overnemenButton"); }
    void kiesSuiker(int i) const
    {
        klikKeuze(pagina->findChild<QRadioButton*>(QStringLiteral("suikersoortGroep_%1").arg(i)));
    }
    QLabel* melding() const { return pagina->findChild<QLabel*>("bottelsuikerMeldingLabel"); }
    QStringList uitkomsten() const
    {
        QStringList teksten;
        for (const QString& naam : uitkomstvelden)
            teksten << tekst(naam);
        return teksten;
    }
    // The model on the windows' records, with the glycerol factor of the page "gisten".
    Bottelsuikeruitkomst model(double doel, Suikersoort soort, double batch) const
    {
        return berekenBottelsuiker(a.receptForm->recept, a.brouwconstanten->constanten, glycerolfactor(), doel, soort,
            batch);
    }
    static QStringList verwacht(const Bottelsuikeruitkomst& u)
    {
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
    void initTestCase() { zetApplicatie(*qApp); }

    void beginstand()
    {
        Venster v;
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
        const Bottelsuikeruitkomst u = v.model(getalVan(doel), static_cast<Suikersoort>(soort), getalVan(batch));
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
        const Bottelsuikeruitkomst u = v.model(2.4, Suikersoort::DextroseMonohydraat, 20);
        QCOMPARE(v.uitkomsten(), Venster::verwacht(u));
        QCOMPARE(v.tekst("bottelsuikerEdit"), GetalNaarTekst(u.sucrosePer10L, 2, 2));
        const QString inRecept = tekstVan(v.a.receptForm.get(), "bottelSEdit");
        QCOMPARE(inRecept, GetalNaarTekst(u.sucrosePer10L, 4, 4));
        QCOMPARE_EQ(v.a.receptForm->recept.bottelsuiker, LeesGetal(inRecept, v.d));
        QVERIFY(u.sucrosePer10L < u.suikerPer10L);

        // The recipe window's own transfer now carries the new amount to the diagram.
        klikKnop(v.a.receptForm.get(), "Button1");
        QCOMPARE(v.tekst("bottelsuikerEdit"), GetalNaarTekst(u.sucrosePer10L, 2, 2));
    }

    void hetBierBevatAlGenoeg()
    {
        Venster v;
        v.bereken();
        const QStringList eerder = v.uitkomsten();
        v.typ("doelco2Edit", "0.5");
        v.d.wis();
        v.bereken();
        const Bottelsuikeruitkomst u = v.model(0.5, Suikersoort::Sucrose, 20);
        QCOMPARE(u.status, Bottelsuikerstatus::AlGenoeg);
        QCOMPARE(v.melding()->text(), GetalNaarTekst(u.co2ZonderSuiker, 1, 2).prepend("het bier bevat al ")
                                          + QStringLiteral(" volumes CO2"));
        QVERIFY(!isRood(v.melding()));
        QCOMPARE(v.tekst("suikerPer10lEdit"), QString());
        QCOMPARE(v.tekst("suikerBatchEdit"), QString());
        QCOMPARE(v.tekst("co2ZonderSuikerEdit"), eerder[2]);
        QCOMPARE(v.d.getoond.size(), 0);

        // Nothing to take over: both bottling-sugar fields keep their amount.
        v.overnemen();
        QCOMPARE(v.tekst("bottelsuikerEdit"), QStringLiteral("75"));
        QCOMPARE(tekstVan(v.a.receptForm.get(), "bottelSEdit"), QStringLiteral("75"));
        QCOMPARE_EQ(v.a.receptForm->recept.bottelsuiker, 75.0);
    }

    void weigeringToontGeenHoeveelheid_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("reden");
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
