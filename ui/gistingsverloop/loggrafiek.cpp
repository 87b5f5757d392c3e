#include "loggrafiek.h"

#include "bestanden.h"
#include "grafiekas.h"
#include "logmodel.h"
#include "uitdunnen.h"

#include <QBuffer>
#include <QChart>
#include <QLegend>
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
#include <limits>

qreal alsAstijd(std::int64_t seconden)
{
    // The local clock's offset holds for a whole hour of clock time (zones change
    // it on the hour), and finding it reads the zone's rules from disk: once per
    // hour of clock time, not once per reading of a month of minutes.
    thread_local std::int64_t uur = std::numeric_limits<std::int64_t>::min();
    thread_local qint64 verschil = 0; // ms, the local clock's epoch time less the time as written
    const std::int64_t dit = seconden / 3600 - (seconden % 3600 < 0 ? 1 : 0);
    if (dit != uur) {
        const QDateTime geschreven = QDateTime::fromSecsSinceEpoch(dit * 3600, Qt::UTC);
        verschil = QDateTime(geschreven.date(), geschreven.time()).toMSecsSinceEpoch() - dit * 3600 * 1000;
        uur = dit;
    }
    return static_cast<qreal>(seconden * 1000 + verschil);
}

QList<QPointF> uitgedund(const QList<QPointF>& punten)
{
    std::vector<double> x(punten.size()), y(punten.size());
    for (qsizetype i = 0; i < punten.size(); ++i) {
        x[i] = punten[i].x();
        y[i] = punten[i].y();
    }
    QList<QPointF> blijft;
    for (std::size_t i : uitgedund(x, y, grafiekKolommen))
        blijft.append(punten[qsizetype(i)]);
    return blijft;
}

namespace {

QString getal(double x, int decimalen) { return QString::number(x, 'f', decimalen); }

// The range of an axis around the values, a little wider so that no point lies
// on the frame (an axis from 0 starts at 0), with its ticks on round values.
void zetBereik(QValueAxis* as, double laag, double hoog, double kleinsteStap)
{
    const double marge = (hoog - laag) / 30;
    const Asverdeling a = rondeAs(laag == 0 ? 0 : laag - marge, hoog + marge, 6, kleinsteStap);
    as->setRange(a.van, a.tot);
    as->setTickCount(a.streepjes);
    as->setLabelFormat(QStringLiteral("%.%1f").arg(a.decimalen));
}

// Line widths of the series in base pixels.
constexpr qreal dikte = 1.6;
constexpr qreal dunneDikte = 0.8;
constexpr qreal ruwDikte = 1;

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
    for (const Serierij& s : {Serierij{zwaarte_, "grafiekZwaarte", "ware SG", QColor(0, 70, 160), dikte, zwaarteas_},
                              Serierij{alcohol_, "grafiekAlcohol", "alcohol", QColor(170, 60, 0), dikte, alcoholas_},
                              Serierij{temperatuur_, "grafiekTemperatuur", "temperatuur", QColor(160, 160, 160, 150),
                                       dunneDikte, temperatuuras_}}) {
        s.serie->setObjectName(QString::fromUtf8(s.naam));
        s.serie->setName(QString::fromUtf8(s.titel));
        QPen pen(s.kleur);
        pen.setWidthF(s.dikte);
        s.serie->setPen(pen);
        s.serie->setProperty(basisdikte, s.dikte);
        s.serie->setPointsVisible(true);
        grafiek->addSeries(s.serie);
        s.serie->attachAxis(tijdas_);
        s.serie->attachAxis(s.as);
        connect(s.serie, &QLineSeries::hovered, this,
                [this, serie = s.serie](const QPointF& punt, bool aan) { toonPunt(serie, punt, aan); });
    }
    temperatuur_->setPointsVisible(false);
    // The readings themselves faintly, under the smoothed line (curvelijnen.h).
    QPen ruw = zwaarte_->pen();
    ruw.setColor(QColor(0, 70, 160, 70));
    zwaarte_->setPen(ruw);
    zwaarte_->setProperty(basisdikte, ruwDikte);
    // One grid, that of the SG and of the time; the other axes only mark their values.
    alcoholas_->setGridLineVisible(false);
    temperatuuras_->setGridLineVisible(false);
    QFont tekst = font();
    tekst.setPointSizeF(tekst.pointSizeF() * 0.85);
    zetSchaal(1, tekst);
}

void Loggrafiek::zetSchaal(double factor, const QFont& tekst)
{
    factor_ = factor;
    lettertype_ = tekst;
    for (QAbstractAxis* as : chart()->axes()) {
        as->setLabelsFont(tekst);
        as->setTitleFont(tekst);
    }
    chart()->legend()->setFont(tekst);
    const int marge = qRound(2 * factor);
    chart()->setMargins(QMargins(marge, marge, marge, marge));
    // The points of a series are drawn with its pen: they grow with it.
    for (QAbstractSeries* s : chart()->series())
        if (auto* serie = qobject_cast<QLineSeries*>(s))
            zetDikte(serie);
}

void Loggrafiek::zetDikte(QLineSeries* serie) const
{
    QPen pen = serie->pen();
    pen.setWidthF(serie->property(basisdikte).toDouble() * factor_);
    serie->setPen(pen);
}

void Loggrafiek::toon(const Logmodel& model, bool plato)
{
    model_ = &model;
    plato_ = plato;
    QList<QPointF> zwaarte, alcohol, temperatuur;
    std::int64_t eerste = 0, laatste = 0;
    bool metTijd = false;
    for (int r = 0; r < model.rowCount(); ++r) {
        const Logregel& regel = model.regel(r);
        const qreal x = alsAstijd(regel.tijd);
        const Rijuitkomst& u = model.evaluatie(r).uitkomst;
        if (!regel.temperatuur && u.status != Rijstatus::Berekend)
            continue;
        eerste = metTijd ? std::min(eerste, regel.tijd) : regel.tijd;
        laatste = metTijd ? std::max(laatste, regel.tijd) : regel.tijd;
        metTijd = true;
        if (regel.temperatuur)
            temperatuur.append({x, *regel.temperatuur});
        if (u.status != Rijstatus::Berekend)
            continue;
        zwaarte.append({x, plato ? u.Plato : u.SG * 1000});
        alcohol.append({x, u.alcoholVolume});
    }
    // The ranges below are those of every point; the series draw the thinned lines.
    // One replace per series: a log of thousands of rows redraws once.
    zwaarte_->replace(uitgedund(zwaarte));
    alcohol_->replace(uitgedund(alcohol));
    temperatuur_->replace(uitgedund(temperatuur));
    // A dot per reading while the dots can be told apart; a month of minutes is a line.
    constexpr qsizetype metStippen = 500;
    zwaarte_->setPointsVisible(zwaarte_->count() <= metStippen);
    alcohol_->setPointsVisible(alcohol_->count() <= metStippen);
    zwaarte_->setName(plato ? QStringLiteral("Plato") : QStringLiteral("ware SG"));
    zwaarteas_->setTitleText(plato ? QStringLiteral("°P") : QStringLiteral("SG × 1000"));

    auto bereik = [](const QList<QPointF>& punten, auto& laag, auto& hoog) {
        const auto [minimum, maximum] = std::minmax_element(
            punten.begin(), punten.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        laag = minimum->y();
        hoog = maximum->y();
    };
    double laag = 0, hoog = 0;
    bereik_ = {};
    bereik_.metTijd = metTijd;
    bereik_.eerste = eerste;
    bereik_.laatste = laatste;
    if (!zwaarte.isEmpty()) {
        bereik(zwaarte, bereik_.laag, bereik_.hoog);
        bereik_.metZwaarte = true;
        bereik(alcohol, laag, hoog);
        zetBereik(alcoholas_, std::min(laag, 0.0), std::max(hoog, 0.5), 0);
    } else {
        alcoholas_->setRange(0, 6);
    }
    temperatuuras_->setVisible(!temperatuur.isEmpty());
    temperatuur_->setVisible(!temperatuur.isEmpty());
    if (!temperatuur.isEmpty()) {
        bereik(temperatuur, laag, hoog);
        zetBereik(temperatuuras_, laag, hoog, 0);
    }
    zetAssen();
    // An empty chart has nothing to mark: no labels on its axes.
    tijdas_->setLabelsVisible(metTijd);
    zwaarteas_->setLabelsVisible(!zwaarte.isEmpty());
    alcoholas_->setLabelsVisible(!zwaarte.isEmpty());
}

void Loggrafiek::omvat(std::int64_t tot, double laag, double hoog)
{
    if (!bereik_.metTijd || !bereik_.metZwaarte)
        return;
    bereik_.laatste = std::max(bereik_.laatste, tot);
    bereik_.laag = std::min(bereik_.laag, laag);
    bereik_.hoog = std::max(bereik_.hoog, hoog);
    zetAssen();
}

void Loggrafiek::zetAssen()
{
    if (bereik_.metZwaarte) {
        // SG × 1000 in steps of at least a point.
        zetBereik(zwaarteas_, bereik_.laag, bereik_.hoog, plato_ ? 0 : 1);
    } else {
        zwaarteas_->setRange(plato_ ? 0 : 1000, plato_ ? 15 : 1060);
        zwaarteas_->setTickCount(plato_ ? 4 : 7);
    }
    if (bereik_.metTijd) {
        // Whole hours or days; the clock time as written, as the labels show it.
        const Asverdeling t = rondeTijdas(bereik_.eerste, bereik_.laatste, 8);
        tijdas_->setRange(QDateTime::fromMSecsSinceEpoch(qint64(alsAstijd(std::int64_t(t.van)))),
                          QDateTime::fromMSecsSinceEpoch(qint64(alsAstijd(std::int64_t(t.tot)))));
        tijdas_->setTickCount(t.streepjes);
        tijdas_->setFormat(t.stap < 24 * 3600 ? QStringLiteral("dd-MM HH:mm") : QStringLiteral("dd-MM"));
    } else {
        // No readings (a new batch): a week from today, nothing of an earlier log.
        const QDateTime vandaag(QDate::currentDate(), QTime(0, 0));
        tijdas_->setRange(vandaag, vandaag.addDays(7));
    }
}

void Loggrafiek::toonPunt(const QLineSeries* serie, const QPointF& punt, bool aan)
{
    if (!aan || !model_) {
        QToolTip::hideText();
        return;
    }
    QString tekst;
    if (serie == temperatuur_) {
        tekst = QStringLiteral("temperatuur %1 °C").arg(getal(punt.y(), 1));
    } else {
        // The evaluated row nearest in time to the point (the rows are in time order).
        const Logmodel& m = *model_;
        int laag = 0, hoog = m.rowCount();
        while (laag < hoog) {
            const int midden = (laag + hoog) / 2;
            if (alsAstijd(m.regel(midden).tijd) < punt.x())
                laag = midden + 1;
            else
                hoog = midden;
        }
        const auto berekend = [&m](int r) { return m.evaluatie(r).uitkomst.status == Rijstatus::Berekend; };
        int beste = -1;
        for (int r = laag; r < m.rowCount() && beste < 0; ++r)
            if (berekend(r))
                beste = r;
        for (int r = laag - 1; r >= 0; --r)
            if (berekend(r)) {
                if (beste < 0
                    || std::abs(alsAstijd(m.regel(r).tijd) - punt.x())
                        < std::abs(alsAstijd(m.regel(beste).tijd) - punt.x()))
                    beste = r;
                break;
            }
        if (beste < 0) {
            QToolTip::hideText();
            return;
        }
        const Logregel& regel = m.regel(beste);
        const Rijuitkomst& u = m.evaluatie(beste).uitkomst;
        tekst = QString::fromStdString(logcelTekst(regel, Logkolom::Tijd))
            + QStringLiteral("\nware SG %1\nPlato %2\nalcohol %3 % vol")
                  .arg(getal(u.SG * 1000, 1), getal(u.Plato, 2), getal(u.alcoholVolume, 2));
        if (regel.temperatuur)
            tekst += QStringLiteral("\ntemperatuur %1 °C").arg(getal(*regel.temperatuur, 1));
    }
    QToolTip::showText(QCursor::pos(), tekst, this);
}

std::unique_ptr<Loggrafiek> Loggrafiek::kopie(QSize maat, double factor, const QFont& lettertype) const
{
    auto grafiek = std::make_unique<Loggrafiek>();
    grafiek->setAttribute(Qt::WA_DontShowOnScreen);
    grafiek->resize(maat);
    grafiek->zetSchaal(factor, lettertype);
    if (model_)
        grafiek->toon(*model_, plato_);
    if (bijlijnen_)
        bijlijnen_(*grafiek);
    // Shown off the screen, so that the chart is laid out at its size.
    grafiek->show();
    return grafiek;
}

QImage Loggrafiek::alsBeeld(QSize maat, double factor, const QFont& lettertype, qreal schaal) const
{
    const auto grafiek = kopie(maat, factor, lettertype);
    QImage beeld(maat * schaal, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter schilder(&beeld);
    schilder.setRenderHint(QPainter::Antialiasing);
    // The view's own render scales its scene from the source to the target.
    grafiek->render(&schilder, QRectF(QPointF(), QSizeF(beeld.size())), QRect(QPoint(), maat));
    return beeld;
}

void Loggrafiek::bewaar(const QString& naam) const
{
    // Text and lines for a chart of this size, whatever the window's zoom and the
    // screen's resolution: texts of 15 pixels (11 pt at 96 dpi) on 1600 × 900
    // pixels, about as a screen of that size shows them.
    QFont lettertype = lettertype_;
    lettertype.setPixelSize(15);
    constexpr double factor = 1.6;
    QByteArray inhoud;
    QBuffer buffer(&inhoud);
    buffer.open(QIODevice::WriteOnly);
    if (naam.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        const auto grafiek = kopie(bewaarMaat, factor, lettertype);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(bewaarMaat);
        svg.setViewBox(QRect(QPoint(), bewaarMaat));
        // Points of text as on the screen the chart was laid out for.
        svg.setResolution(grafiek->logicalDpiX());
        svg.setTitle(QStringLiteral("gistingsverloop"));
        QPainter schilder(&svg);
        grafiek->render(&schilder);
    } else if (!alsBeeld(bewaarMaat, factor, lettertype, 1).save(&buffer, "PNG")) {
        throw BestandsFout(Bestandshandeling::Schrijven, naam, QStringLiteral("PNG kon niet worden gemaakt"));
    }
    buffer.close();
    schrijfAtomisch(naam, inhoud);
}
