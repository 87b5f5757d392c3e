// The page "Brouwwater decoctie", through its widgets: the schedule of the
// model for what the fields hold, refusals as the error box with no amount left.

#include "applicatie.h"
#include "decoctie.h"
#include "decoctiepagina.h"
#include "getallen.h"
#include "hoofdvenster.h"
#include "testdialogen.h"
#include "testhulp.h"

#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

namespace {

const char* const kolommen[] = { "Van", "Naar", "Liter", "Aandeel", "Mout", "Water" };
constexpr int decimalen[] = { 1, 1, 2, 1, 2, 2 };

QString stapVeld(int stap, int kolom) { return QStringLiteral("stap%1%2Edit").arg(stap + 1).arg(kolommen[kolom]); }

// The figures of a step in the order of the columns.
std::array<double, 6> figuren(const DecoctieStap& s)
{
    return { s.vanTemperatuur, s.naarTemperatuur, s.liter, aandeelProcent(s), s.moutKg, s.waterL };
}

// The page's defaults as the model takes them.
DecoctieInvoer standaardInvoer()
{
    DecoctieInvoer in;
    in.moutKg = 5;
    in.waterL = 15;
    in.beslagTemperatuur = 52;
    in.panKg = 5;
    in.panMateriaal = 0;
    in.kookTemperatuur = 100;
    in.rusten = { 64, 72, 78, 0 };
    in.aantalRusten = 3;
    return in;
}

struct Venster : MetPagina<DecoctiePagina> {
    Venster()
    {
        if (!toon())
            qFatal("main window not active");
    }
    // Types tekst over the field and leaves it; an empty tekst deletes what it holds.
    void typ(const QString& naam, const QString& tekst) const
    {
        if (!tekst.isEmpty()) {
            typEnVerlaat(veld(naam), tekst);
            return;
        }
        veld(naam)->setFocus();
        veld(naam)->selectAll();
        QTest::keyClick(veld(naam), Qt::Key_Delete);
        QTest::keyClick(veld(naam), Qt::Key_Tab);
    }
    void bereken() const { klikKnop(pagina, "decoctieButton"); }
    void kiesMateriaal(int i) const
    {
        klikKeuze(pagina->findChild<QRadioButton*>(QStringLiteral("decoctieMateriaal_%1").arg(i)));
    }

    // Every result field, step by step, then the mash volume.
    QStringList uitkomsten() const
    {
        QStringList teksten;
        for (int i = 0; i < maxRusten; ++i)
            for (int k = 0; k < 6; ++k)
                teksten << tekst(stapVeld(i, k));
        return teksten << tekst("beslagvolumeEdit");
    }
    // What the result fields must show for a schedule.
    static QStringList verwacht(const DecoctieSchema& s)
    {
        QStringList teksten;
        for (int i = 0; i < maxRusten; ++i)
            for (int k = 0; k < 6; ++k)
                teksten << (i < s.aantalStappen ? GetalNaarTekst(figuren(s.stappen[i])[k], 2, decimalen[k]) : QString());
        return teksten << GetalNaarTekst(s.beslagLiter, 2, 2);
    }
    static QStringList leeg() { return QStringList(maxRusten * 6 + 1, QString()); }
    QLabel* melding() const { return pagina->findChild<QLabel*>("decoctieMeldingLabel"); }
};

} // namespace

class DecoctiePaginaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    void beginstand()
    {
        Venster v;
        QCOMPARE(v.a.Form1->PageControl1->tabText(v.a.Form1->PageControl1->currentIndex()),
            QStringLiteral("Brouwwater decoctie"));
        const QList<std::pair<const char*, const char*>> invoer { { "decoctieMoutEdit", "5" },
            { "decoctieWaterEdit", "15" }, { "decoctieTemperatuurEdit", "52" }, { "decoctiePanEdit", "5" },
            { "kooktemperatuurEdit", "100" }, { "rust1Edit", "64" }, { "rust2Edit", "72" }, { "rust3Edit", "78" },
            { "rust4Edit", "" }, { "decoctieDikteEdit", "" }, { "decoctieVerliesEdit", "0" } };
        for (const auto& [naam, tekst] : invoer) {
            QCOMPARE(v.tekst(naam), QString::fromUtf8(tekst));
            QVERIFY2(v.isInvoer(naam), naam);
            QVERIFY2(!v.veld(naam)->toolTip().isEmpty(), naam);
        }
        for (int i = 0; i < maxRusten; ++i)
            for (int k = 0; k < 6; ++k)
                QVERIFY2(v.isUitvoer(stapVeld(i, k)), qPrintable(stapVeld(i, k)));
        QVERIFY(v.isUitvoer("beslagvolumeEdit"));
        QCOMPARE(v.uitkomsten(), Venster::leeg());

        auto* materiaal = v.pagina->findChild<RadioGroep*>("decoctieMateriaal");
        QCOMPARE(materiaal->itemIndex(), 0);
        QStringList items;
        for (int i = 0; i < materiaal->aantal(); ++i)
            items << v.pagina->findChild<QRadioButton*>(QStringLiteral("decoctieMateriaal_%1").arg(i))->text();
        QCOMPARE(items, (QStringList { "RVS /ijzer", "Koper", "Glas" }));
    }

    void schemaVanHetModel_data()
    {
        QTest::addColumn<QStringList>("invoer"); // "field=text", typed before the click
        QTest::addColumn<int>("materiaal");
        QTest::addColumn<int>("stappen");
        QTest::newRow("standaard: 64, 72, 78 °C") << QStringList {} << 0 << 3;
        QTest::newRow("koperen kuip, vier rusten") << QStringList { "rust4Edit=80" } << 1 << 4;
        QTest::newRow("lege rust 2 beëindigt het schema, rust 3 telt niet")
            << QStringList { "rust2Edit=" } << 2 << 1;
        QTest::newRow("dik decoct, verlies, op hoogte")
            << QStringList { "decoctieDikteEdit=2", "decoctieVerliesEdit=0.05", "kooktemperatuurEdit=97" } << 0 << 3;
    }
    void schemaVanHetModel()
    {
        QFETCH(QStringList, invoer);
        QFETCH(int, materiaal);
        QFETCH(int, stappen);
        Venster v;
        for (const QString& regel : invoer)
            v.typ(regel.section('=', 0, 0), regel.section('=', 1));
        v.kiesMateriaal(materiaal);
        v.bereken();
        QCOMPARE(v.d.getoond.size(), 0);

        // The same input handed to the model directly.
        DecoctieInvoer in = standaardInvoer();
        in.panMateriaal = materiaal;
        for (const QString& regel : invoer) {
            const QString naam = regel.section('=', 0, 0);
            const double w = regel.section('=', 1).toDouble();
            if (naam == "rust4Edit")
                in.rusten[3] = w, in.aantalRusten = 4;
            else if (naam == "rust2Edit")
                in.aantalRusten = 1;
            else if (naam == "decoctieDikteEdit")
                in.waterPerKgDecoctie = w;
            else if (naam == "decoctieVerliesEdit")
                in.verliesfractie = w;
            else if (naam == "kooktemperatuurEdit")
                in.kookTemperatuur = w;
        }
        const DecoctieSchema s = berekenDecoctie(in);
        QCOMPARE(s.weigering, std::string());
        QCOMPARE(s.aantalStappen, stappen);
        QCOMPARE(v.uitkomsten(), Venster::verwacht(s));
    }

    void weigeringWistDeUitkomsten_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("reden");
        QTest::newRow("geen mout") << "decoctieMoutEdit"
                                   << "0"
                                   << "het gewicht van de mout moet groter zijn dan 0 kg";
        QTest::newRow("rust boven de kooktemperatuur")
            << "rust3Edit"
            << "101"
            << "rust 3 (101.0 °C) moet lager liggen dan de kooktemperatuur (100.0 °C)";
        // The whole mash would have to boil: refused like a rest above it.
        QTest::newRow("rust op de kooktemperatuur")
            << "rust3Edit"
            << "100"
            << "rust 3 (100.0 °C) moet lager liggen dan de kooktemperatuur (100.0 °C)";
        QTest::newRow("rust niet boven het beslag")
            << "rust1Edit"
            << "52"
            << "rust 1 (52.0 °C) moet hoger liggen dan de temperatuur ervoor (52.0 °C)";
        QTest::newRow("geen rust") << "rust1Edit"
                                   << ""
                                   << "geef 1 tot 4 rusten op";
        // 90 % of the heat lost: the first rest needs more than the whole mash.
        QTest::newRow("meer beslag dan er is")
            << "decoctieVerliesEdit"
            << "0.9"
            << "voor rust 1 (64.0 °C) moeten ";
    }
    void weigeringWistDeUitkomsten()
    {
        QFETCH(QString, veld);
        QFETCH(QString, tekst);
        QFETCH(QString, reden);
        Venster v;
        v.bereken();
        QCOMPARE(v.uitkomsten(), Venster::verwacht(berekenDecoctie(standaardInvoer())));

        v.typ(veld, tekst);
        v.d.wis();
        v.bereken();
        // A schedule that cannot be done is no fault: said in red on the page, no box.
        QCOMPARE(v.d.getoond.size(), 0);
        QVERIFY2(v.melding()->text().startsWith(reden), qPrintable(v.melding()->text()));
        QVERIFY(isRood(v.melding()));
        QCOMPARE(v.uitkomsten(), Venster::leeg());
        // A schedule that can be done again clears the line.
        v.typ(veld, veld == "rust1Edit" ? "64" : veld == "decoctieVerliesEdit" ? "0" : veld == "rust3Edit" ? "78" : "5");
        v.bereken();
        QVERIFY(v.melding()->text().isEmpty());
        QCOMPARE(v.uitkomsten(), Venster::verwacht(berekenDecoctie(standaardInvoer())));
    }

    // A schedule shown belongs to the fields beside it: any change of an input empties it.
    void uitkomstVerdwijntAlsDeInvoerVerandert_data()
    {
        QTest::addColumn<QString>("veld"); // empty: the material of the tun
        QTest::addColumn<QString>("tekst");
        QTest::newRow("mout") << "decoctieMoutEdit" << "6";
        QTest::newRow("temperatuur") << "decoctieTemperatuurEdit" << "50";
        QTest::newRow("kooktemperatuur") << "kooktemperatuurEdit" << "98";
        QTest::newRow("rust 2") << "rust2Edit" << "70";
        QTest::newRow("rust 4") << "rust4Edit" << "80";
        QTest::newRow("dikte") << "decoctieDikteEdit" << "2";
        QTest::newRow("materiaal") << "" << "";
    }
    void uitkomstVerdwijntAlsDeInvoerVerandert()
    {
        QFETCH(QString, veld);
        QFETCH(QString, tekst);
        Venster v;
        v.bereken();
        QCOMPARE(v.uitkomsten(), Venster::verwacht(berekenDecoctie(standaardInvoer())));
        if (veld.isEmpty())
            v.kiesMateriaal(2);
        else
            v.typ(veld, tekst);
        QCOMPARE(v.uitkomsten(), Venster::leeg());
        // A refusal shown goes the same way.
        v.typ("rust1Edit", "40");
        v.bereken();
        QVERIFY(!v.melding()->text().isEmpty());
        v.typ("rust1Edit", "64");
        QVERIFY(v.melding()->text().isEmpty());
    }

    void onleesbareInvoerTeltAlsEen()
    {
        Venster v;
        v.typ("decoctieMoutEdit", "5,5");
        v.d.wis();
        v.bereken();
        QCOMPARE(v.d.teksten("waarschuwing"), QStringList { ongeldigeInvoerMelding("5,5") });
        QCOMPARE(v.d.getoond.size(), 1);
        // 1 kg malt in 15 l: the pulled part is thin, the schedule can be done.
        DecoctieInvoer in = standaardInvoer();
        in.moutKg = 1;
        QCOMPARE(v.uitkomsten(), Venster::verwacht(berekenDecoctie(in)));
    }
};

QTEST_MAIN(DecoctiePaginaTest)
#include "decoctiepagina_test.moc"
