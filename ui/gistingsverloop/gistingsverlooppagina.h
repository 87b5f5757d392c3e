#pragma once
// The page "gistingsverloop": the batch's original gravity, its readings over
// time in a table with each row's evaluated figures, a chart of them, import of
// logger files and export as CSV, a temperature correction on its own, and the
// refractometer calibration from worts read on both instruments.

#include "gistingscurve.h"
#include "logcellen.h"
#include "logmodel.h"
#include "omgeving.h"

#include <QImage>
#include <QWidget>

class Curvelijnen;
class Gistingsstand;
class Loggrafiek;
class Logstap;
class QCheckBox;
class QProgressBar;
class QSplitter;
class QTabWidget;
class QTableView;
class QUndoStack;

class GistingsverloopPagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    GistingsverloopPagina(Omgeving& omgeving, QWidget* ouder = nullptr);
    ~GistingsverloopPagina() override;

    // The readings and the ijkpunten as a brew file keeps them, and back (the
    // original gravity and the calibration temperature are fields of the page).
    // zetLog evaluates every row again.
    Gistingslog log() const;
    void zetLog(const Gistingslog& log);

    Logmodel* metingen() const { return metingen_; }
    // The chart as the page shows it (SG or Plato as chosen, with its curve),
    // laid out at maat with its texts in tekst whatever the zoom, and drawn
    // schaal times as large on white: for print.
    QImage grafiekBeeld(QSize maat, qreal schaal, const QFont& tekst) const;
    Logmodel* ijkpunten() const { return ijkpunten_; }
    // The lines above the chart: stable, forecast, and their settings.
    Gistingsstand* stand() const { return stand_; }
    Curvelijnen* curvelijnen() const { return curvelijnen_; }

    // The steps of the readings and the ijkpunten that "Ongedaan maken" takes
    // back and "Opnieuw" does again: adding, editing and removing rows, an import
    // or the points of other brews as one step. Opening a batch or a new one
    // clears them.
    QUndoStack* stappen() const { return stappen_; }
    // Takes back or does again a step, and shows its table at the row it brought back.
    void ongedaanMaken();
    void opnieuw();
    // Whether the log is as it was at the last zetSchoon (saving, opening): taking
    // steps back to that point makes it so again; a change outside the steps does not.
    bool isSchoon() const;
    void zetSchoon();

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
    // isSchoon changed.
    void schoonGewijzigd(bool schoon);

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;
    void changeEvent(QEvent* gebeurtenis) override;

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
    void doeStap(Logmodel& model, const QString& tekst, std::vector<Logmodel::Rijinhoud> weg,
                 std::vector<Logmodel::Rijinhoud> erbij);
    void toonStap(const Logstap& stap);
    // Column widths, row heights and the chart for the window's zoom.
    void pasMatenAan();
    // The table's height with its header, its frame and room for a scroll bar.
    int tabelhoogte(int regels) const;
    // The table its rows high, the chart the rest of the splitter.
    void verdeelHoogte();

    Omgeving& omgeving_;
    Logmodel* metingen_;
    Logmodel* ijkpunten_;
    QTabWidget* tabs_ = nullptr;
    QTableView* tabel_ = nullptr;
    QTableView* ijkpuntenTabel_ = nullptr;
    Loggrafiek* grafiek_ = nullptr;
    Gistingsstand* stand_ = nullptr;
    QProgressBar* voortgang_ = nullptr;
    Curvelijnen* curvelijnen_ = nullptr;
    // What maakCurve made, for the chart and for print.
    std::vector<Meetpunt> punten_;
    Gistingscurve curve_;
    QSplitter* splitser_ = nullptr;
    // The rows the table shows above the chart: about five, unless the brewer drags the splitter.
    int tabelregels_ = 5;
    bool metBalk_ = false; // the table has a horizontal scroll bar
    int tabelrand_ = 0; // the table's height without rows at the last division
    static constexpr int maxTabelregels = 200;
    QCheckBox* ookAndereWorts_ = nullptr;
    QUndoStack* stappen_;
    int bezig_ = 0; // a step changing the rows
    bool bewerkingGemeld_ = false; // the edit whose rows changed became a step
};
