#pragma once
// The rows of the fermentation log for a QTableView: the readings as the brewer
// types them, kept sorted by time, and for the readings table each row's
// evaluated figures. The same class holds the worts read on both instruments
// (ijkpunten), with an all-malt check instead of figures.

#include "logcellen.h"

#include <QAbstractTableModel>
#include <QFutureWatcher>
#include <QTimer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Logmodel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Soort { Metingen, Ijkpunten };
    // Evaluates one row with what holds for the whole log at that moment: on
    // its own (warm null), or as the next of a run of rows evaluated in order.
    // Called from several threads at once.
    using Rekenaar = std::function<Logevaluatie(const Logregel&, Warmstart* warm)>;

    // A row as the brewer typed it: the reading, the all-malt mark, and the texts
    // its cells could not take with the reasons. What a step of "Ongedaan maken"
    // keeps of a row; rows of equal content are alike, wherever the order in time
    // puts them.
    struct Rijinhoud {
        Logregel regel;
        bool alleenGerstemout = true;
        std::array<QString, 5> ongeldig;
        std::array<QString, 5> reden;
        bool operator==(const Rijinhoud&) const = default;
    };

    explicit Logmodel(Soort soort, QObject* ouder = nullptr);
    ~Logmodel() override;

    // More rows than this are evaluated in the background: the window stays
    // usable, and the rows show their figures as they come.
    static constexpr std::size_t achtergrondVanaf = 2000;

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A text that the cell cannot take stays in the cell as typed, marked and
    // explained, and the row is not evaluated until it is put right.
    bool setData(const QModelIndex& index, const QVariant& waarde, int rol = Qt::EditRole) override;

    // The column of a typed cell, or of a figure by its caption; -1 when the table has none.
    int kolomVan(Logkolom kolom) const;
    int kolomVan(const char* titel) const;

    // Inserts at its place in time (after rows of the same time) and returns the row.
    int voegToe(const Logregel& regel, bool alleenGerstemout = true);
    // Many rows at once, evaluated once: an import.
    void voegToe(const std::vector<Logregel>& regels);
    void verwijder(int rij);
    void zetRegels(const std::vector<Logregel>& regels);
    // The rows of the table of ijkpunten, complete or not, and back.
    void zetIjkpuntregels(const std::vector<Ijkpuntregel>& punten);
    std::vector<Ijkpuntregel> ijkpuntregels() const;
    // The rows that have both readings, as ijkpunten (SG as typed, not yet calibrated).
    std::vector<Ijkpunt> ijkpunten() const;

    // Rows by their content, for steps that are taken back and done again. Each
    // changes the rows at once and evaluates only the rows it brings.
    Rijinhoud inhoud(int rij) const;
    // The first row of that content; -1 when there is none.
    int rijVan(const Rijinhoud& inhoud) const;
    // Each at its place in time, after the rows of the same time.
    void voegInhoudToe(const std::vector<Rijinhoud>& rijen);
    // For each content given, one row of that content goes.
    void verwijderInhoud(const std::vector<Rijinhoud>& rijen);
    // The row of content oud gets content nieuw, and moves to its place in time.
    void vervangInhoud(const Rijinhoud& oud, const Rijinhoud& nieuw);
    static std::vector<Rijinhoud> alsInhoud(const std::vector<Logregel>& regels);

    const Logregel& regel(int rij) const { return rijen_[rij].regel; }
    const Logevaluatie& evaluatie(int rij) const { return rijen_[rij].evaluatie; }
    bool alleenGerstemout(int rij) const { return rijen_[rij].alleenGerstemout; }
    bool heeftOngeldigeCel(int rij) const;
    // Characters of all notes of the table together.
    std::size_t notitietekens() const;
    std::vector<Logregel> regels() const;

    // Re-evaluates every row with rekenaar from now on, unless sleutel (what
    // the rekenaar evaluates with) is that of the rekenaar in use: what the
    // rows show then holds already.
    void zetRekenaar(Rekenaar rekenaar, std::string sleutel = {});
    void herbereken();
    // Whether rows still wait for their figures, and waiting for them (what
    // reads every row's figures: the export, the batch sheet, the shots).
    bool evalueertNog() const { return watcher_ != nullptr; }
    void wachtOpEvaluatie();

signals:
    // The brewer changed a row in the table (setData: a cell, the all-malt mark):
    // how it was and how it is. Sent just before regelsGewijzigd.
    void rijBewerkt(const Logmodel::Rijinhoud& voor, const Logmodel::Rijinhoud& na);
    // Rows or figures changed (the chart follows).
    void gewijzigd();
    // A row was added, removed or edited, or the rows were replaced: what a
    // brew file keeps changed (not when only the figures were evaluated again).
    void regelsGewijzigd();
    // Rows evaluated so far of those being evaluated in the background; klaar
    // equals totaal at the end.
    void voortgang(int klaar, int totaal);

private:
    struct Rij {
        Logregel regel;
        bool alleenGerstemout = true;
        bool wacht = false;       // figures still to come from the background
        std::uint32_t nummer = 0; // new for every change of the row: a result for the old one is dropped
        // Per typed cell: the text it could not take, and why; empty when valid.
        // Held apart, and only by the few rows that have one: a month of
        // readings holds a row per minute.
        struct Ongeldig {
            std::array<QString, 5> tekst;
            std::array<QString, 5> reden;
        };
        std::shared_ptr<const Ongeldig> ongeldig;
        const QString& ongeldigeTekst(int kolom) const;
        Logevaluatie evaluatie;
    };
    // A run of consecutive rows evaluated together, one fit starting where the
    // one before ended; copies, so that the table may change meanwhile.
    struct Blok {
        std::size_t plek = 0; // in blokken_
        std::vector<std::uint32_t> nummers;
        std::vector<int> rijen; // where the rows were
        std::vector<Logregel> regels;
    };
    struct Blokuitkomst {
        std::size_t blok = 0;
        std::vector<Logevaluatie> evaluaties;
    };
    // Only the row's invalid cells: true when one makes the row Ongeldig.
    bool evalueerOngeldig(Rij& rij) const;
    void evalueer(Rij& rij);
    // Evaluates the rows marked wacht: here on both cores, or in the background.
    void evalueerWachtende();
    void pasToe(const Blok& blok, const Blokuitkomst& uitkomst);
    void stopAchtergrond();
    void ontvang(int van, int tot);
    void rondAf();
    static Rij alsRij(const Rijinhoud& inhoud);
    static bool heeftInhoud(const Rij& rij, const Rijinhoud& inhoud);
    // Orders rows and times for the searches in the rows, which are in time order.
    struct OpTijd {
        bool operator()(const Rij& r, std::int64_t t) const { return r.regel.tijd < t; }
        bool operator()(std::int64_t t, const Rij& r) const { return t < r.regel.tijd; }
    };
    // Adds rijen (after the rows there are, or instead of them), evaluated and in time order.
    void voegRijenToe(std::vector<Rij> rijen, bool vervangen);
    static std::vector<Rij> alsRijen(const std::vector<Logregel>& regels);
    // Moves row rij to its place in time; returns where it went.
    int sorteer(int rij);

    Soort soort_;
    std::vector<int> kolommen_; // index into the column table of the kind
    std::vector<Rij> rijen_;
    Rekenaar rekenaar_;
    std::string sleutel_;
    std::uint32_t volgendNummer_ = 0;
    // The background evaluation: its runs of rows, which of their results the
    // rows have, how many rows are done.
    std::vector<Blok> blokken_;
    QFutureWatcher<Blokuitkomst>* watcher_ = nullptr;
    std::vector<bool> ontvangen_;
    int klaar_ = 0;
    int totaal_ = 0;
    QTimer* tekenen_ = nullptr; // the chart follows the rows at most a few times a second
};
