#pragma once
// The page "gistingsverloop": the batch's original gravity, its readings over
// time in a table with each row's evaluated figures, a chart of them, import of
// logger files and export as CSV, a temperature correction on its own, and the
// refractometer calibration from worts read on both instruments.

#include "gistingscurve.h"
#include "logcellen.h"
#include "omgeving.h"

#include <QImage>
#include <QWidget>

class Curvelijnen;
class Gistingsstand;
class Logmodel;
class Loggrafiek;
class QCheckBox;
class QTabWidget;
class QTableView;

class GistingsverloopPagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    GistingsverloopPagina(Omgeving& omgeving, QWidget* ouder = nullptr);

    // The readings and the ijkpunten as a brew file keeps them, and back (the
    // original gravity and the calibration temperature are fields of the page).
    // zetLog evaluates every row again.
    Gistingslog log() const;
    void zetLog(const Gistingslog& log);

    Logmodel* metingen() const { return metingen_; }
    // The chart as the page shows it (SG or Plato as chosen), laid out at maat
    // and drawn schaal times as large on white: for print.
    QImage grafiekBeeld(QSize maat, qreal schaal) const;
    Logmodel* ijkpunten() const { return ijkpunten_; }
    // The lines above the chart: stable, forecast, and their settings.
    Gistingsstand* stand() const { return stand_; }
    Curvelijnen* curvelijnen() const { return curvelijnen_; }

public slots:
    void LogBeginSGEditExit();
    void LogBeginPlatoEditExit();
    void LogBeginBrixEditExit();
    void LogBeginZeissEditExit();
    void LogBeginRiEditExit();
    void IjktemperatuurEditExit();
    void TcAflezingEditExit();
    void temperatuurcorrectieExit();

    void vanProcesOvernemenKlik();
    void regelToevoegenKlik();
    void regelVerwijderenKlik();
    void importerenKlik();
    void exporterenKlik();
    void grafiekOpslaanKlik();
    void ijkpuntToevoegenKlik();
    void ijkpuntVerwijderenKlik();
    void refractometerIjkenKlik();
    void ijkpuntenUitBrouwselsKlik();

    // Every row evaluated again with the original gravity, the windows' records
    // and the calibration as they are now. Shows no box: when a field the rows
    // need is no number, every row is invalid and says why.
    void herbereken();

signals:
    // The brewer added, removed or edited a reading or an ijkpunt, or they were replaced.
    void logGewijzigd();

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    void maakVoorkant();
    void maakTabellen();
    // probleem: why the rows cannot be evaluated (the first field that is no
    // number, a calibration line that faults); left empty when they can.
    Gistingsbasis leesBasis(std::string& probleem) const;
    // An SG field of the page as the reading it stands for, SG × 1000: 1050
    // and 1.050 alike. Text that is no number gives a warning naming wat, and nothing.
    std::optional<double> leesSgVeld(const char* naam, const char* wat) const;
    // Whether model can take erbij more rows; a warning when not.
    bool heeftRuimte(const Logmodel& model, std::size_t erbij) const;
    void tekenGrafiek();
    // The evaluated readings, smoothed, judged and forecast with the settings of
    // the fields; empty curve when a setting is no number (stand_ says why).
    void maakCurve();
    // The temperature correction of the reading; a reading that is no number is
    // named only when its own field was left.
    void temperatuurcorrectie(bool aflezingVerlaten);

    Omgeving& omgeving_;
    Logmodel* metingen_;
    Logmodel* ijkpunten_;
    QTabWidget* tabs_ = nullptr;
    QTableView* tabel_ = nullptr;
    QTableView* ijkpuntenTabel_ = nullptr;
    Loggrafiek* grafiek_ = nullptr;
    Gistingsstand* stand_ = nullptr;
    Curvelijnen* curvelijnen_ = nullptr;
    // What maakCurve made, for the chart and for print.
    std::vector<Meetpunt> punten_;
    Gistingscurve curve_;
    QCheckBox* ookAndereWorts_ = nullptr;
};
