#pragma once
// The page "gistingsverloop": the batch's original gravity, its readings over
// time in a table with each row's evaluated figures, a chart of them, import of
// logger files and export as CSV, a temperature correction on its own, and the
// refractometer calibration from worts read on both instruments.

#include "logcellen.h"
#include "omgeving.h"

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

    // The log as a brew file keeps it, and back.
    Gistingslog log() const;
    void zetLog(const Gistingslog& log);

    Logmodel* metingen() const { return metingen_; }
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

    // Every row evaluated again with the original gravity, the windows' records
    // and the calibration as they are now.
    void herbereken();

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    void maakVoorkant();
    void maakTabellen();
    Gistingsbasis leesBasis() const;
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
