#pragma once
// The page "gistingsverloop": the batch's original gravity, its readings over
// time in a table with each row's evaluated figures, a chart of them, import of
// logger files and export as CSV, a temperature correction on its own, and the
// refractometer calibration from worts read on both instruments.

#include "logcellen.h"
#include "omgeving.h"

#include <QImage>
#include <QWidget>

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

    // Largest logger file read, in bytes: two weeks at one line a minute are a few MB.
    static constexpr qint64 maxImport = 50LL * 1024 * 1024;

public slots:
    void LogBeginSGEditExit();
    void LogBeginPlatoEditExit();
    void LogBeginBrixEditExit();
    void LogBeginZeissEditExit();
    void LogBeginRiEditExit();
    void IjktemperatuurEditExit();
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
    void tekenGrafiek();

    Omgeving& omgeving_;
    Logmodel* metingen_;
    Logmodel* ijkpunten_;
    QTabWidget* tabs_ = nullptr;
    QTableView* tabel_ = nullptr;
    QTableView* ijkpuntenTabel_ = nullptr;
    Loggrafiek* grafiek_ = nullptr;
    QCheckBox* ookAndereWorts_ = nullptr;
};
