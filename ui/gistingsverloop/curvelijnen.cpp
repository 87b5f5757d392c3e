#include "curvelijnen.h"

#include "loggrafiek.h"
#include "oplossing.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace {

// Points of the fitted curve drawn up to its end.
constexpr int curvepunten = 200;
constexpr std::int64_t uur = 3600;

} // namespace

Curvelijnen::Curvelijnen(Loggrafiek& grafiek)
    : QObject(&grafiek)
    , grafiek_(grafiek)
    , glad_(new QLineSeries)
    , voorspelling_(new QLineSeries)
{
    setObjectName(QStringLiteral("curvelijnen"));
    QChart* chart = grafiek.chart();
    struct Lijn {
        QLineSeries* serie;
        const char* naam;
        const char* titel;
        Qt::PenStyle stijl;
    };
    for (const Lijn& l : {Lijn{glad_, "grafiekGladgemaakt", "gladgemaakt", Qt::SolidLine},
                          Lijn{voorspelling_, "grafiekVoorspelling", "voorspelling", Qt::DashLine}}) {
        l.serie->setObjectName(QString::fromUtf8(l.naam));
        l.serie->setName(QString::fromUtf8(l.titel));
        QPen pen(QColor(0, 70, 160));
        pen.setStyle(l.stijl);
        l.serie->setPen(pen);
        // As thick as the chart's lines, at the chart's zoom.
        l.serie->setProperty(Loggrafiek::basisdikte, 1.6);
        grafiek.zetDikte(l.serie);
        chart->addSeries(l.serie);
        l.serie->attachAxis(grafiek.tijdas());
        l.serie->attachAxis(grafiek.zwaarteas());
    }
}

void Curvelijnen::toon(const std::vector<Meetpunt>& punten, const Gistingscurve& curve, bool plato)
{
    const auto alsWaarde = [plato](double SG) { return plato ? SGNaarPlato(SG) : SG * 1000; };
    QList<QPointF> glad;
    if (curve.glad.size() == punten.size()) {
        glad.reserve(qsizetype(punten.size()));
        for (std::size_t i = 0; i < punten.size(); ++i)
            glad.append({alsAstijd(punten[i].tijd), alsWaarde(curve.glad[i])});
    }
    glad_->replace(uitgedund(glad));

    QList<QPointF> lijn;
    const Voorspelling& v = curve.voorspelling;
    if (v.getoond && !punten.empty()) {
        // From the last reading to a day past the end.
        const std::int64_t van = punten.back().tijd;
        const std::int64_t tot = std::max(v.eindtijd, punten.back().tijd) + 24 * uur;
        for (int i = 0; i <= curvepunten; ++i) {
            const std::int64_t t = van + (tot - van) * i / curvepunten;
            lijn.append({alsAstijd(t), alsWaarde(curveSG(v.fit, t))});
        }
        // The axes hold the whole curve.
        const auto [laag, hoog] = std::minmax_element(lijn.begin(), lijn.end(),
            [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        grafiek_.omvat(tot, laag->y(), hoog->y());
    }
    voorspelling_->replace(lijn);
    voorspelling_->setVisible(!lijn.isEmpty());
    glad_->setVisible(!glad.isEmpty());
}
