// The fermentation curve on the log page: the stable and forecast lines above
// the chart, the smoothed line and the forecast in it, the fields of the
// window and the stable rule, and those fields in the brew file.

#include "curvelijnen.h"
#include "gistingsstand.h"
#include "gistingsverlooppagina.h"
#include "loggrafiek.h"
#include "logmodel.h"
#include "oplossing.h"
#include "receptvenster.h"
#include "brouwconstantenvenster.h"
#include "testhulp.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

constexpr std::int64_t begin = 1772373600; // 2026-03-01 14:00

// A digital hydrometer every quarter of an hour for uren hours: a logistic
// fall from 1050 to 1010, fastest after 36 hours, with a little wobble and a
// bubble on the float every 40th reading.
Gistingslog digitaal(int uren)
{
    Gistingslog log;
    for (int i = 0; i <= uren * 4; ++i) {
        const double dag = i / 96.0;
        double punt = 1010 + 40 / (1 + std::exp(1.5 * (dag - 1.5))) + 0.4 * std::sin(i * 2.1);
        if (i % 40 == 17)
            punt -= 10;
        Logregel r;
        r.tijd = begin + 900LL * i;
        r.SG = punt / 1000;
        r.digitaal = true;
        log.regels.push_back(r);
    }
    return log;
}

struct Pagina : MetPagina<GistingsverloopPagina> {
    QString stabiel() const { return pagina->stand()->stabielRegel()->text(); }
    QString voorspelling() const { return pagina->stand()->voorspellingRegel()->text(); }

    // The evaluated readings of the log, as the curve takes them.
    std::vector<Meetpunt> punten() const
    {
        std::vector<Meetpunt> p;
        const Logmodel& m = *pagina->metingen();
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.evaluatie(r).uitkomst.status == Rijstatus::Berekend)
                p.push_back({m.regel(r).tijd, m.evaluatie(r).uitkomst.SG});
        return p;
    }

    // The curve the page must show: the windows' records and the page's
    // original gravity (1050, no calibration) for the alcohol.
    Gistingscurve verwacht(const Curveinstellingen& c = {}) const
    {
        Gistingsbasis b;
        b.recept = a.receptForm->recept;
        b.constanten = a.brouwconstanten->constanten;
        b.glycerolfactorGisting = glycerolfactor();
        b.beginSG = getalVan(tekst(QStringLiteral("LogBeginSGEdit"))) / 1000;
        b.beginBrix = getalVan(tekst(QStringLiteral("LogBeginBrixEdit")));
        return bepaalGistingscurve(punten(), c, &b);
    }
    std::int64_t laatste() const { return punten().back().tijd; }
};

} // namespace

class GistingscurveTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    void zonderMetingen()
    {
        Pagina p;
        QVERIFY(p.toon());
        QCOMPARE(p.stabiel(), QStringLiteral("Gisting: nog geen berekende metingen"));
        QCOMPARE(p.voorspelling(), QStringLiteral("Geen voorspelling: nog geen berekende metingen"));
        QCOMPARE(p.tekst(QStringLiteral("GladmaakvensterEdit")), QStringLiteral("2"));
        QCOMPARE(p.tekst(QStringLiteral("StabielPuntenEdit")), QStringLiteral("1"));
        QCOMPARE(p.tekst(QStringLiteral("StabielUrenEdit")), QStringLiteral("48"));
        for (const char* naam : {"GladmaakvensterEdit", "StabielPuntenEdit", "StabielUrenEdit"})
            QVERIFY2(p.isInvoer(QString::fromUtf8(naam)), naam);
        QVERIFY(!p.pagina->curvelijnen()->voorspelling()->isVisible());
    }

    void logMetVoorspelling()
    {
        Pagina p;
        QVERIFY(p.toon());
        p.pagina->zetLog(digitaal(96));
        const Gistingscurve c = p.verwacht();
        QVERIFY2(c.voorspelling.getoond, c.voorspelling.reden.c_str());
        QCOMPARE(p.voorspelling(), QString::fromStdString(voorspellingTekst(c.voorspelling, p.laatste())));
        QVERIFY2(p.voorspelling().startsWith(QStringLiteral("Voorspelling: eind-SG 1010")), qPrintable(p.voorspelling()));
        QVERIFY2(p.voorspelling().contains(QStringLiteral("% vol")), qPrintable(p.voorspelling()));
        QCOMPARE(p.stabiel(), QString::fromStdString(stabielTekst(c.stabiel, {})));
        QVERIFY2(p.stabiel().startsWith(QStringLiteral("Gisting: zakt nog")), qPrintable(p.stabiel()));

        // The chart: the smoothed line through every reading, the bubbles gone;
        // the forecast from the last reading on to its end.
        const Curvelijnen& lijnen = *p.pagina->curvelijnen();
        const QList<QPointF> glad = lijnen.glad()->points();
        QCOMPARE(glad.size(), qsizetype(c.glad.size()));
        for (qsizetype i = 0; i < glad.size(); ++i)
            QCOMPARE(glad[i].y(), c.glad[std::size_t(i)] * 1000);
        const QList<QPointF> lijn = lijnen.voorspelling()->points();
        QVERIFY(lijnen.voorspelling()->isVisible());
        QVERIFY(!lijn.isEmpty());
        QCOMPARE(lijn.front().x(), glad.back().x());
        QVERIFY(lijn.back().x() > alsAstijd(c.voorspelling.eindtijd));

        // In Plato the same lines on the Plato scale.
        klikKeuze(p.pagina->findChild<QAbstractButton*>(QStringLiteral("grafiekKeuze_1")));
        QCOMPARE(lijnen.glad()->points().front().y(), SGNaarPlato(c.glad.front()));
    }

    void voorspellingTeruggehouden()
    {
        Pagina p;
        QVERIFY(p.toon());
        p.pagina->zetLog(digitaal(10));
        QCOMPARE(p.voorspelling(), QStringLiteral("Geen voorspelling: 10 uur aan metingen, minstens 24 uur nodig"));
        QCOMPARE(p.stabiel(), QStringLiteral("Gisting: nog geen 48 uur aan metingen (nu 10 uur)"));
        QVERIFY(!p.pagina->curvelijnen()->voorspelling()->isVisible());
        QVERIFY(p.pagina->curvelijnen()->glad()->isVisible());
    }

    void instellingenVeranderen()
    {
        Pagina p;
        QVERIFY(p.toon());
        p.pagina->zetLog(digitaal(96));
        // A wider window: the line follows the median over six hours.
        typEnVerlaat(p.veld(QStringLiteral("GladmaakvensterEdit")), QStringLiteral("6"));
        std::vector<double> glad;
        gladMaken(p.punten(), 6, glad);
        QCOMPARE(p.pagina->curvelijnen()->glad()->points()[100].y(), glad[100] * 1000);
        // The brewer's own rule for stable: less than 20 points in a day.
        typEnVerlaat(p.veld(QStringLiteral("StabielPuntenEdit")), QStringLiteral("20"));
        typEnVerlaat(p.veld(QStringLiteral("StabielUrenEdit")), QStringLiteral("24"));
        const Curveinstellingen eigen {6, 20, 24};
        const Gistingscurve c = p.verwacht(eigen);
        QCOMPARE(p.stabiel(), QString::fromStdString(stabielTekst(c.stabiel, eigen)));
        QVERIFY2(p.stabiel().endsWith(QStringLiteral("in de laatste 24 uur (minder dan 20)")), qPrintable(p.stabiel()));
        QCOMPARE(p.voorspelling(), QString::fromStdString(voorspellingTekst(c.voorspelling, p.laatste())));
        QCOMPARE(p.d.getoond.size(), 0);
    }

    void instellingZonderGetal_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("melding");
        QTest::newRow("geen getal") << "GladmaakvensterEdit" << "twee"
                                    << "Het gladmaakvenster is geen getal: \"twee\".";
        QTest::newRow("venster te groot") << "GladmaakvensterEdit" << "100" << "Venster buiten 0–48 uur.";
        QTest::newRow("drempel 0") << "StabielPuntenEdit" << "0" << "Drempel buiten 0.1–20 punten.";
        QTest::newRow("periode") << "StabielUrenEdit" << "2d" << "De periode voor stabiel is geen getal: \"2d\".";
    }
    void instellingZonderGetal()
    {
        QFETCH(QString, veld);
        QFETCH(QString, tekst);
        QFETCH(QString, melding);
        Pagina p;
        QVERIFY(p.toon());
        p.pagina->zetLog(digitaal(96));
        typEnVerlaat(p.veld(veld), tekst);
        QCOMPARE(p.d.soorten(), QStringList {QStringLiteral("waarschuwing")});
        QCOMPARE(p.d.teksten(QStringLiteral("waarschuwing")).value(0), melding);
        // The text stays as typed and nothing is drawn with another value.
        QCOMPARE(p.tekst(veld), tekst);
        QString reden = melding.chopped(1);
        reden[0] = reden[0].toLower();
        QCOMPARE(p.stabiel(), QStringLiteral("Gisting: ") + reden);
        QCOMPARE(p.voorspelling(), QStringLiteral("Geen voorspelling: ") + reden);
        QVERIFY(!p.pagina->curvelijnen()->glad()->isVisible());
        QVERIFY(!p.pagina->curvelijnen()->voorspelling()->isVisible());
        // Put right, the lines come back.
        typEnVerlaat(p.veld(veld), veld == QLatin1String("StabielPuntenEdit") ? QStringLiteral("1")
                                       : veld == QLatin1String("StabielUrenEdit") ? QStringLiteral("48")
                                                                                   : QStringLiteral("2"));
        QVERIFY2(p.voorspelling().startsWith(QStringLiteral("Voorspelling: ")), qPrintable(p.voorspelling()));
    }

    // The fields are kept in the brew file with the page's other fields; a file
    // written before they existed opens with their defaults.
    void inHetBrouwsel()
    {
        QTemporaryDir map;
        const QString naam = map.filePath(QStringLiteral("curve.brouw"));
        {
            Pagina p;
            QVERIFY(p.toon());
            p.pagina->zetLog(digitaal(96));
            typEnVerlaat(p.veld(QStringLiteral("GladmaakvensterEdit")), QStringLiteral("4.5"));
            typEnVerlaat(p.veld(QStringLiteral("StabielPuntenEdit")), QStringLiteral("0.5"));
            typEnVerlaat(p.veld(QStringLiteral("StabielUrenEdit")), QStringLiteral("72"));
            p.d.bestandsnamen.push_back(naam);
            p.a.Form1->findChild<QAction*>(QStringLiteral("actieOpslaanAls"))->trigger();
            QCOMPARE(p.d.aantal(QStringLiteral("fout")), 0);
        }
        QFile bestand(naam);
        QVERIFY(bestand.open(QIODevice::ReadOnly));
        const QByteArray tekst = bestand.readAll();
        QVERIFY(tekst.contains("\"GladmaakvensterEdit\": \"4.5\""));
        QVERIFY(tekst.contains("\"StabielUrenEdit\": \"72\""));

        Pagina p;
        QVERIFY(p.toon());
        for (const QString& bron : {naam, QStringLiteral(VOORBEELD_BROUWSEL)}) {
            p.d.bestandsnamen.push_back(bron);
            p.a.Form1->findChild<QAction*>(QStringLiteral("actieOpenen"))->trigger();
            QCOMPARE(p.d.aantal(QStringLiteral("fout")), 0);
            const bool eigen = bron == naam;
            QCOMPARE(p.tekst(QStringLiteral("GladmaakvensterEdit")), eigen ? QStringLiteral("4.5") : QStringLiteral("2"));
            QCOMPARE(p.tekst(QStringLiteral("StabielPuntenEdit")), eigen ? QStringLiteral("0.5") : QStringLiteral("1"));
            QCOMPARE(p.tekst(QStringLiteral("StabielUrenEdit")), eigen ? QStringLiteral("72") : QStringLiteral("48"));
            if (eigen) {
                // Opened, the page shows the curve of the file's settings.
                const Curveinstellingen c {4.5, 0.5, 72};
                QCOMPARE(p.stabiel(), QString::fromStdString(stabielTekst(p.verwacht(c).stabiel, c)));
            }
        }
    }
};

QTEST_MAIN(GistingscurveTest)
#include "gistingscurve_test.moc"
