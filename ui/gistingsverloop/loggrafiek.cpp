#include "loggrafiek.h"

#include "bestanden.h"
#include "logmodel.h"

#include <QBuffer>
#include <QChart>
#include <QCursor>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPainter>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

qreal alsAstijd(std::int64_t seconden)
{
    const QDateTime geschreven = QDateTime::fromSecsSinceEpoch(seconden, Qt::UTC);
    return static_cast<qreal>(QDateTime(geschreven.date(), geschreven.time()).toMSecsSinceEpoch());
}

namespace {

QString getal(double x, int decimalen) { return QString::number(x, 'f', decimalen); }

// The range of an axis around the values, with a margin of a tenth of their
// spread (at least ondergrens) on either side.
void zetBereik(QValueAxis* as, double laag, double hoog, double ondergrens)
{
    const double marge = std::max(ondergrens, (hoog - laag) / 10);
    as->setRange(laag - marge, hoog + marge);
}

QValueAxis* maakAs(const QString& titel, const QColor& kleur)
{
    auto* as = new QValueAxis;
    // Short titles: the legend names the lines, the axis gives the unit.
    as->setTitleText(titel);
    as->setLabelFormat(QStringLiteral("%.1f"));
    as->setTitleBrush(kleur);
    as->setLabelsColor(kleur);
    as->setTickCount(6);
    return as;
}

} // namespace

Loggrafiek::Loggrafiek(QWidget* ouder)
    // The view owns the chart given here; a chart set later with setChart would
    // leave the view's own first chart to nobody.
    : QChartView(new QChart, ouder)
    , zwaarte_(new QLineSeries)
    , alcohol_(new QLineSeries)
    , temperatuur_(new QLineSeries)
    , tijdas_(new QDateTimeAxis)
    , zwaarteas_(maakAs(QStringLiteral("SG × 1000"), QColor(0, 70, 160)))
    , alcoholas_(maakAs(QStringLiteral("% vol"), QColor(170, 60, 0)))
    , temperatuuras_(maakAs(QStringLiteral("°C"), QColor(150, 150, 150)))
{
    QChart* grafiek = chart();
    grafiek->setAnimationOptions(QChart::NoAnimation);
    grafiek->legend()->setAlignment(Qt::AlignTop);
    grafiek->setMargins(QMargins(2, 2, 2, 2));
    setRenderHint(QPainter::Antialiasing);

    tijdas_->setFormat(QStringLiteral("dd-MM HH:mm"));
    tijdas_->setTitleText(QStringLiteral("datum en tijd (dag-maand uur:min)"));
    tijdas_->setTickCount(6);
    grafiek->addAxis(tijdas_, Qt::AlignBottom);
    grafiek->addAxis(zwaarteas_, Qt::AlignLeft);
    grafiek->addAxis(alcoholas_, Qt::AlignRight);
    grafiek->addAxis(temperatuuras_, Qt::AlignRight);

    struct Serierij {
        QLineSeries* serie;
        const char* naam;
        const char* titel;
        QColor kleur;
        qreal dikte;
        QValueAxis* as;
    };
    for (const Serierij& s : {Serierij{zwaarte_, "grafiekZwaarte", "ware SG", QColor(0, 70, 160), 2, zwaarteas_},
                              Serierij{alcohol_, "grafiekAlcohol", "alcohol", QColor(170, 60, 0), 2, alcoholas_},
                              Serierij{temperatuur_, "grafiekTemperatuur", "temperatuur", QColor(160, 160, 160, 150),
                                       1, temperatuuras_}}) {
        s.serie->setObjectName(QString::fromUtf8(s.naam));
        s.serie->setName(QString::fromUtf8(s.titel));
        QPen pen(s.kleur);
        pen.setWidthF(s.dikte);
        s.serie->setPen(pen);
        s.serie->setPointsVisible(true);
        grafiek->addSeries(s.serie);
        s.serie->attachAxis(tijdas_);
        s.serie->attachAxis(s.as);
        connect(s.serie, &QLineSeries::hovered, this,
                [this, serie = s.serie](const QPointF& punt, bool aan) { toonPunt(serie, punt, aan); });
    }
    temperatuur_->setPointsVisible(false);
    // The readings themselves faintly, under the smoothed line (curvelijnen.h).
    QPen ruw(QColor(0, 70, 160, 70));
    ruw.setWidthF(1);
    zwaarte_->setPen(ruw);
}

void Loggrafiek::toon(const Logmodel& model, bool plato)
{
    QList<QPointF> zwaarte, alcohol, temperatuur;
    uitleg_.clear();
    for (int r = 0; r < model.rowCount(); ++r) {
        const Logregel& regel = model.regel(r);
        const qreal x = alsAstijd(regel.tijd);
        if (regel.temperatuur)
            temperatuur.append({x, *regel.temperatuur});
        const Rijuitkomst& u = model.evaluatie(r).uitkomst;
        if (u.status != Rijstatus::Berekend)
            continue;
        zwaarte.append({x, plato ? u.Plato : u.SG * 1000});
        alcohol.append({x, u.alcoholVolume});
        QString tekst = QString::fromStdString(logcelTekst(regel, Logkolom::Tijd))
            + QStringLiteral("\nware SG %1\nPlato %2\nalcohol %3 % vol")
                  .arg(getal(u.SG * 1000, 1), getal(u.Plato, 2), getal(u.alcoholVolume, 2));
        if (regel.temperatuur)
            tekst += QStringLiteral("\ntemperatuur %1 °C").arg(getal(*regel.temperatuur, 1));
        uitleg_.emplace_back(x, tekst);
    }
    // One replace per series: a log of thousands of rows redraws once.
    zwaarte_->replace(zwaarte);
    alcohol_->replace(alcohol);
    temperatuur_->replace(temperatuur);
    zwaarte_->setName(plato ? QStringLiteral("Plato") : QStringLiteral("ware SG"));
    zwaarteas_->setTitleText(plato ? QStringLiteral("°P") : QStringLiteral("SG × 1000"));

    auto bereik = [](const QList<QPointF>& punten, auto& laag, auto& hoog) {
        const auto [minimum, maximum] = std::minmax_element(
            punten.begin(), punten.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        laag = minimum->y();
        hoog = maximum->y();
    };
    double laag = 0, hoog = 0;
    if (!zwaarte.isEmpty()) {
        bereik(zwaarte, laag, hoog);
        zetBereik(zwaarteas_, laag, hoog, plato ? 0.5 : 2);
        bereik(alcohol, laag, hoog);
        alcoholas_->setRange(0, std::max(1.0, hoog * 1.1));
    } else {
        zwaarteas_->setRange(plato ? 0 : 1000, plato ? 15 : 1060);
        alcoholas_->setRange(0, 6);
    }
    temperatuuras_->setVisible(!temperatuur.isEmpty());
    temperatuur_->setVisible(!temperatuur.isEmpty());
    if (!temperatuur.isEmpty()) {
        bereik(temperatuur, laag, hoog);
        zetBereik(temperatuuras_, laag, hoog, 1);
    }
    QList<QPointF> alle = temperatuur;
    alle.append(zwaarte);
    if (!alle.isEmpty()) {
        const auto [eerste, laatste] = std::minmax_element(
            alle.begin(), alle.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        // An hour either side, so that one reading still has an axis.
        constexpr qreal uur = 3600 * 1000;
        tijdas_->setRange(QDateTime::fromMSecsSinceEpoch(qint64(eerste->x() - uur)),
                          QDateTime::fromMSecsSinceEpoch(qint64(laatste->x() + uur)));
    } else {
        // No readings (a new batch): a week from today, nothing of an earlier log.
        const QDateTime vandaag(QDate::currentDate(), QTime(0, 0));
        tijdas_->setRange(vandaag, vandaag.addDays(7));
    }
}

void Loggrafiek::toonPunt(const QLineSeries* serie, const QPointF& punt, bool aan)
{
    if (!aan || uitleg_.empty()) {
        QToolTip::hideText();
        return;
    }
    QString tekst;
    if (serie == temperatuur_) {
        tekst = QStringLiteral("temperatuur %1 °C").arg(getal(punt.y(), 1));
    } else {
        const auto plek = std::lower_bound(uitleg_.begin(), uitleg_.end(), punt.x(),
                                           [](const auto& u, qreal x) { return u.first < x; });
        auto naast = plek == uitleg_.end() ? plek - 1 : plek;
        if (plek != uitleg_.begin() && plek != uitleg_.end()
            && std::abs((plek - 1)->first - punt.x()) < std::abs(plek->first - punt.x()))
            naast = plek - 1;
        tekst = naast->second;
    }
    QToolTip::showText(QCursor::pos(), tekst, this);
}

void Loggrafiek::bewaar(const QString& naam)
{
    QByteArray inhoud;
    QBuffer buffer(&inhoud);
    buffer.open(QIODevice::WriteOnly);
    if (naam.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size());
        svg.setViewBox(rect());
        svg.setTitle(QStringLiteral("gistingsverloop"));
        QPainter schilder(&svg);
        render(&schilder);
    } else if (!grab().save(&buffer, "PNG")) {
        throw BestandsFout(Bestandshandeling::Schrijven, naam, QStringLiteral("PNG kon niet worden gemaakt"));
    }
    buffer.close();
    schrijfAtomisch(naam, inhoud);
}
