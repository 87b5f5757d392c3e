#pragma once
// The chart of the fermentation log: the true SG (or the Plato) and the
// alcohol so far against time, on two axes, with the sample temperature as a
// faint third line when the log has temperatures. Hovering a point shows the
// figures of its row. Ticks fall on round values (whole hours or days; SG in
// steps of 1, 2 or 5 points); an empty chart shows no tick labels.

#include <QChartView>
#include <QFont>
#include <QList>
#include <QPointF>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Logmodel;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

// The points of a line as the chart draws it: at most two per column of
// grafiekKolommen over the line's time span (the lowest and the highest,
// uitdunnen.h), however long the log.
inline constexpr int grafiekKolommen = 1500;
QList<QPointF> uitgedund(const QList<QPointF>& punten);

// A log time (seconds of the clock time as written, see csvimport.h) as the
// milliseconds of the local clock that the time axis shows.
qreal alsAstijd(std::int64_t seconden);

class Loggrafiek : public QChartView {
    Q_OBJECT
public:
    explicit Loggrafiek(QWidget* ouder = nullptr);

    // Draws the evaluated rows of model; plato: the Plato instead of the true SG.
    // The chart keeps model to draw copies of itself (alsBeeld, bewaar), and
    // hovering reads the figures from it: model must outlive the chart's use.
    void toon(const Logmodel& model, bool plato);
    // Texts in tekst, lines and markers factor times their size in base pixels:
    // the chart follows the zoom.
    void zetSchaal(double factor, const QFont& tekst);

    // The same chart laid out at maat with its texts in lettertype (zetSchaal) and its lines
    // for factor, drawn schaal times as large on white: for paper and files.
    QImage alsBeeld(QSize maat, double factor, const QFont& lettertype, qreal schaal) const;
    // Writes the chart as PNG of bewaarMaat pixels, or as SVG of that size when
    // the name ends in .svg, whatever the window's size; a failure throws BestandsFout.
    void bewaar(const QString& naam) const;
    static constexpr QSize bewaarMaat {1600, 900};

    // For lines drawn over the readings (curvelijnen.h).
    QDateTimeAxis* tijdas() const { return tijdas_; }
    QValueAxis* zwaarteas() const { return zwaarteas_; }
    // The axes widened (on round values still) to hold a line up to the log
    // time tot with values laag to hoog on the SG (or Plato) axis.
    void omvat(std::int64_t tot, double laag, double hoog);
    // Draws lines over the readings in the copies of this chart (alsBeeld, bewaar)
    // as in the chart itself: called with the copy after its readings.
    void zetBijlijnen(std::function<void(Loggrafiek&)> bijlijnen) { bijlijnen_ = std::move(bijlijnen); }
    // A series' width in base pixels, as the property of this name: its pen is
    // that times the zoom's factor.
    static constexpr const char* basisdikte = "basisdikte";
    void zetDikte(QLineSeries* serie) const;
    bool plato() const { return plato_; }

private:
    void toonPunt(const QLineSeries* serie, const QPointF& punt, bool aan);
    // A copy of this chart, laid out off the screen at maat.
    std::unique_ptr<Loggrafiek> kopie(QSize maat, double factor, const QFont& lettertype) const;

    QLineSeries* zwaarte_;
    QLineSeries* alcohol_;
    QLineSeries* temperatuur_;
    QDateTimeAxis* tijdas_;
    QValueAxis* zwaarteas_;
    QValueAxis* alcoholas_;
    QValueAxis* temperatuuras_;
    // What the axes hold: the times of the readings and the range of their SG (or Plato).
    struct Bereik {
        bool metTijd = false;
        std::int64_t eerste = 0, laatste = 0;
        bool metZwaarte = false;
        double laag = 0, hoog = 0;
    };
    void zetAssen();

    Bereik bereik_;
    std::function<void(Loggrafiek&)> bijlijnen_;
    const Logmodel* model_ = nullptr;
    bool plato_ = false;
    double factor_ = 1;
    QFont lettertype_;
};
