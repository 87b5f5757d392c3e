#pragma once
// The fermentation curve drawn over the readings of the log chart: the
// smoothed line through them, and when the forecast is shown the fitted curve
// (dashed) from the last reading on to its end. The axes widen to hold it.

#include "gistingscurve.h"

#include <QObject>

#include <vector>

class Loggrafiek;
class QLineSeries;

class Curvelijnen : public QObject {
    Q_OBJECT
public:
    // Adds the two lines to grafiek's chart; they live as long as the chart.
    explicit Curvelijnen(Loggrafiek& grafiek);

    // punten: the readings curve was made from; plato: the chart shows Plato.
    // Draw the readings first (Loggrafiek::toon): this widens its axes.
    void toon(const std::vector<Meetpunt>& punten, const Gistingscurve& curve, bool plato);

    QLineSeries* glad() const { return glad_; }
    QLineSeries* voorspelling() const { return voorspelling_; }

private:
    Loggrafiek& grafiek_;
    QLineSeries* glad_;
    QLineSeries* voorspelling_;
};
