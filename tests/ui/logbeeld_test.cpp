// The page "gistingsverloop" at every zoom: columns wide enough for their figures
// and captions, rows and chart texts that grow with the zoom, a table of about
// five rows above the chart whatever the window's size, the division remembered;
// the chart's round ticks, its empty state and "Grafiek opslaan…".

#include "gistingsverlooppagina.h"
#include "instellingen.h"
#include "loggrafiek.h"
#include "logmodel.h"
#include "testhulp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QDateTimeAxis>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineSeries>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTableView>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// aantal readings of a fermentation, every `uren` hours from 2026-03-01 14:00.
std::vector<Logregel> verloop(int aantal, int uren)
{
    std::vector<Logregel> regels;
    for (int i = 0; i < aantal; ++i) {
        Logregel r;
        r.tijd = 1772373600 + std::int64_t(i) * uren * 3600;
        const double dagen = i * uren / 24.0;
        r.SG = std::round((1.010 + 0.040 * std::exp(-dagen / 2.5)) * 2000) / 2000;
        r.temperatuur = 18 + 2 * std::abs(std::sin(dagen * 1.4));
        if (i % 2 == 0)
            r.Brix = std::round((5 + 7.8 * std::exp(-dagen / 2.5)) * 100) / 100;
        regels.push_back(r);
    }
    return regels;
}

// The rows of the table shown whole.
int heleRijen(const QTableView* tabel)
{
    int n = 0;
    for (int r = 0; r < tabel->model()->rowCount(); ++r) {
        const QRect rij = tabel->visualRect(tabel->model()->index(r, 0));
        n += rij.top() >= 0 && rij.bottom() < tabel->viewport()->height();
    }
    return n;
}

QLineSeries* serie(const Loggrafiek* grafiek, const char* naam)
{
    for (QAbstractSeries* s : grafiek->chart()->series())
        if (s->objectName() == QLatin1String(naam))
            return qobject_cast<QLineSeries*>(s);
    return nullptr;
}

struct Pagina : MetPagina<GistingsverloopPagina> {
    QTableView* tabel = pagina->findChild<QTableView*>("gistingsverloopTabel");
    QSplitter* splitser = pagina->findChild<QSplitter*>("gistingsverloopSplitser");
    Loggrafiek* grafiek = pagina->findChild<Loggrafiek*>("gistingsverloopGrafiek");

    int heleRijen() const { return ::heleRijen(tabel); }
    // Whether the figure of every cell shows whole: no text cut off with "…".
    QString afgekapt() const
    {
        QStringList kapot;
        const QFontMetrics maat = tabel->fontMetrics();
        for (int k = 0; k < tabel->model()->columnCount(); ++k) {
            if (k == pagina->metingen()->kolomVan(Logkolom::Notitie))
                continue;
            for (int r = 0; r < std::min(tabel->model()->rowCount(), 20); ++r) {
                const QString tekst = tabel->model()->index(r, k).data().toString();
                if (maat.horizontalAdvance(tekst) + 6 > tabel->columnWidth(k))
                    kapot << QStringLiteral("%1: \"%2\"").arg(k).arg(tekst);
            }
            const QString kop = tabel->model()->headerData(k, Qt::Horizontal).toString();
            if (tabel->horizontalHeader()->sectionSizeHint(k) > tabel->columnWidth(k))
                kapot << QStringLiteral("kop \"%1\"").arg(kop);
        }
        return kapot.join(", ");
    }
};

} // namespace

class LogbeeldTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    // At 100 % and 150 %: every figure and caption whole, rows as high as the
    // text, about five rows above the chart, whose texts follow the zoom.
    void volgtDeZoom_data()
    {
        QTest::addColumn<int>("zoom");
        for (const int zoom : {100, 150, 200, 80})
            QTest::addRow("%d %%", zoom) << zoom;
    }
    void volgtDeZoom()
    {
        QFETCH(int, zoom);
        Pagina p;
        p.pagina->zetLog({verloop(200, 2), {}});
        p.a.Form1->zetZoom(zoom);
        QVERIFY(p.toon());
        // Five rows exactly, whether or not a scroll bar is below them.
        QTRY_COMPARE(p.tabel->viewport()->height(), 5 * p.tabel->verticalHeader()->defaultSectionSize());
        QCOMPARE(p.heleRijen(), 5);
        QCOMPARE(p.afgekapt(), QString());
        // Rows as high as a line of the table's text and a little.
        const int regel = p.tabel->fontMetrics().height();
        QCOMPARE_GE(p.tabel->verticalHeader()->defaultSectionSize(), regel);
        QCOMPARE_LE(p.tabel->verticalHeader()->defaultSectionSize(), regel * 3 / 2 + 2);
        // The chart's texts a little smaller than the page's, its lines as thick as the zoom.
        const QFont label = p.grafiek->chart()->axes(Qt::Horizontal).constFirst()->labelsFont();
        QCOMPARE(label.pointSizeF(), p.pagina->font().pointSizeF() * 0.85);
        QLineSeries* alcohol = serie(p.grafiek, "grafiekAlcohol");
        QVERIFY(alcohol);
        QCOMPARE(alcohol->pen().widthF(), 1.6 * schaalVan(p.pagina));
        // Every line, the curve's too.
        for (QAbstractSeries* s : p.grafiek->chart()->series())
            if (auto* lijn = qobject_cast<QLineSeries*>(s))
                QCOMPARE(lijn->pen().widthF(), lijn->property(Loggrafiek::basisdikte).toDouble() * schaalVan(p.pagina));
        QCOMPARE(p.d.getoond.size(), 0);
    }

    // The brewer's division of the height counts for the next start, at any zoom.
    void verdelingOnthouden()
    {
        QTemporaryDir map;
        const QString bestand = map.filePath("brouwlab.conf");
        int rijen = 0;
        {
            const auto instellingen = Instellingen::uitBestand(bestand);
            TestDialogen d;
            Applicatie a(d, *instellingen);
            auto* pagina = a.Form1->findChild<GistingsverloopPagina*>();
            pagina->zetLog({verloop(200, 2), {}});
            QVERIFY(toonActief(a.Form1.get()));
            toonPaginaVan(pagina);
            auto* splitser = pagina->findChild<QSplitter*>("gistingsverloopSplitser");
            auto* tabel = pagina->findChild<QTableView*>("gistingsverloopTabel");
            QTRY_COMPARE(tabel->viewport()->height(), 5 * tabel->verticalHeader()->defaultSectionSize());
            // Three rows more, dragged.
            QSplitterHandle* greep = splitser->handle(1);
            const QPoint midden = greep->rect().center();
            const QPoint naar = midden + QPoint(0, 3 * tabel->verticalHeader()->defaultSectionSize());
            QTest::mousePress(greep, Qt::LeftButton, {}, midden);
            QTest::mouseMove(greep, naar);
            QTest::mouseRelease(greep, Qt::LeftButton, {}, naar);
            QTRY_COMPARE(instellingen->geheel("gistingsverloop/tabelregels", 1, 200).value_or(0), 8);
            QCOMPARE(heleRijen(tabel), 8);
            a.Form1->close();
            rijen = 8;
        }
        const auto instellingen = Instellingen::uitBestand(bestand);
        TestDialogen d;
        Applicatie a(d, *instellingen);
        a.Form1->zetZoom(150);
        auto* pagina = a.Form1->findChild<GistingsverloopPagina*>();
        pagina->zetLog({verloop(200, 2), {}});
        QVERIFY(toonActief(a.Form1.get()));
        toonPaginaVan(pagina);
        auto* tabel = pagina->findChild<QTableView*>("gistingsverloopTabel");
        QTRY_VERIFY(tabel->isVisible());
        QTRY_COMPARE(tabel->viewport()->height(), rijen * tabel->verticalHeader()->defaultSectionSize());
    }

    // Ticks on round values: SG in steps of 1, 2 or 5 points times a power of ten, time in whole days.
    void rondeStreepjes()
    {
        Pagina p;
        p.pagina->zetLog({verloop(29, 12), {}});
        QVERIFY(p.toon());
        QValueAxis* sg = nullptr;
        QDateTimeAxis* tijd = nullptr;
        for (QAbstractAxis* as : p.grafiek->chart()->axes()) {
            if (auto* v = qobject_cast<QValueAxis*>(as); v && v->titleText() == QStringLiteral("SG × 1000"))
                sg = v;
            if (auto* t = qobject_cast<QDateTimeAxis*>(as))
                tijd = t;
        }
        QVERIFY(sg && tijd);
        const double stap = (sg->max() - sg->min()) / (sg->tickCount() - 1);
        const double macht = std::pow(10.0, std::floor(std::log10(stap)));
        QVERIFY2(stap / macht == 1 || stap / macht == 2 || stap / macht == 5, qPrintable(QString::number(stap)));
        QCOMPARE_GE(stap, 1.0);
        QCOMPARE(std::fmod(sg->min(), stap), 0.0);
        QVERIFY(sg->labelsVisible());
        // The axis holds every reading (1050 down to 1010).
        QCOMPARE_LE(sg->min(), 1010.0);
        QCOMPARE_GE(sg->max(), 1050.0);
        const qint64 tijdstap = (tijd->max().toMSecsSinceEpoch() - tijd->min().toMSecsSinceEpoch()) / (tijd->tickCount() - 1);
        QCOMPARE(tijdstap % (24 * 3600 * 1000), 0);
        QCOMPARE(tijd->min().time(), QTime(0, 0));
        QCOMPARE(tijd->format(), QStringLiteral("dd-MM"));

        // Hours for a day's readings.
        p.pagina->zetLog({verloop(12, 2), {}});
        QCOMPARE(tijd->format(), QStringLiteral("dd-MM HH:mm"));
        QCOMPARE(tijd->min().time().minute(), 0);
    }

    // An empty chart shows no labels on its axes.
    void legeGrafiekZonderLabels()
    {
        Pagina p;
        QVERIFY(p.toon());
        for (QAbstractAxis* as : p.grafiek->chart()->axes())
            QVERIFY2(!as->labelsVisible() || !as->isVisible(), qPrintable(as->titleText()));
        p.pagina->zetLog({verloop(3, 12), {}});
        for (QAbstractAxis* as : p.grafiek->chart()->axes())
            QVERIFY2(as->labelsVisible() || !as->isVisible(), qPrintable(as->titleText()));
        p.pagina->zetLog({});
        for (QAbstractAxis* as : p.grafiek->chart()->axes())
            QVERIFY2(!as->labelsVisible() || !as->isVisible(), qPrintable(as->titleText()));
    }

    // "Grafiek opslaan…": a PNG of 1600 × 900 or an SVG of that size, whatever the window's size.
    void grafiekOpslaan_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("zoom");
        QTest::newRow("PNG") << "verloop.png" << 100;
        QTest::newRow("PNG bij 200 %") << "verloop.png" << 200;
        QTest::newRow("zonder extensie") << "verloop" << 80;
        QTest::newRow("SVG") << "verloop.svg" << 150;
    }
    void grafiekOpslaan()
    {
        QFETCH(QString, naam);
        QFETCH(int, zoom);
        Pagina p;
        p.a.Form1->zetZoom(zoom);
        p.pagina->zetLog({verloop(29, 12), {}});
        QVERIFY(p.toon());
        p.a.Form1->resize(p.a.Form1->minimumSize());
        QTemporaryDir map;
        p.d.bestandsnamen = {map.filePath(naam)};
        p.pagina->findChild<QAbstractButton*>("grafiekOpslaanKnop")->click();
        QCOMPARE(p.d.soorten(), QStringList{"bewaar"});
        const QString pad = map.filePath(naam.contains('.') ? naam : naam + ".png");
        if (naam.endsWith(".svg")) {
            QFile f(pad);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray svg = f.readAll();
            QVERIFY(svg.contains("width=\"1600") || svg.contains("width=\"423"));
            QVERIFY(svg.contains("viewBox=\"0 0 1600 900\""));
            QVERIFY(svg.contains("SG × 1000") || svg.contains("SG &#xd7; 1000"));
        } else {
            const QImage beeld(pad);
            QCOMPARE(beeld.size(), QSize(1600, 900));
            // Not a blank picture: the lines and texts of the chart.
            int donker = 0;
            for (int y = 0; y < beeld.height(); y += 3)
                for (int x = 0; x < beeld.width(); x += 3)
                    donker += qGray(beeld.pixel(x, y)) < 128;
            QCOMPARE_GT(donker, 500);
        }
    }
};

QTEST_MAIN(LogbeeldTest)
#include "logbeeld_test.moc"
