#pragma once
// The chart of the fermentation log: the true SG (or the Plato) and the
// alcohol so far against time, on two axes, with the sample temperature as a
// faint third line when the log has temperatures. Hovering a point shows the
// figures of its row.

#include <QChartView>

#include <cstdint>
#include <vector>

class Logmodel;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

// A log time (seconds of the clock time as written, see csvimport.h) as the
// milliseconds of the local clock that the time axis shows.
qreal alsAstijd(std::int64_t seconden);

class Loggrafiek : public QChartView {
    Q_OBJECT
public:
    explicit Loggrafiek(QWidget* ouder = nullptr);

    // Draws the evaluated rows of model; plato: the Plato instead of the true SG.
    void toon(const Logmodel& model, bool plato);
    // Writes the chart as PNG, or as SVG when the name ends in .svg; a failure
    // throws BestandsFout.
    void bewaar(const QString& naam);

    // For lines drawn over the readings (curvelijnen.h).
    QDateTimeAxis* tijdas() const { return tijdas_; }
    QValueAxis* zwaarteas() const { return zwaarteas_; }

private:
    void toonPunt(const QLineSeries* serie, const QPointF& punt, bool aan);

    QLineSeries* zwaarte_;
    QLineSeries* alcohol_;
    QLineSeries* temperatuur_;
    QDateTimeAxis* tijdas_;
    QValueAxis* zwaarteas_;
    QValueAxis* alcoholas_;
    QValueAxis* temperatuuras_;
    // Per point (in time order): its row's tooltip text.
    std::vector<std::pair<qreal, QString>> uitleg_;
};
