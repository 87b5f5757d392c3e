#pragma once
// The rows of the fermentation log for a QTableView: the readings as the brewer
// types them, kept sorted by time, and for the readings table each row's
// evaluated figures. The same class holds the worts read on both instruments
// (ijkpunten), with an all-malt check instead of figures.

#include "logcellen.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class Logmodel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Soort { Metingen, Ijkpunten };
    // Evaluates one row with what holds for the whole log at that moment.
    using Rekenaar = std::function<Logevaluatie(const Logregel&)>;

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

    // Re-evaluates every row with rekenaar from now on.
    void zetRekenaar(Rekenaar rekenaar);
    void herbereken();

signals:
    // The brewer changed a row in the table (setData: a cell, the all-malt mark):
    // how it was and how it is. Sent just before regelsGewijzigd.
    void rijBewerkt(const Logmodel::Rijinhoud& voor, const Logmodel::Rijinhoud& na);
    // Rows or figures changed (the chart follows).
    void gewijzigd();
    // A row was added, removed or edited, or the rows were replaced: what a
    // brew file keeps changed (not when only the figures were evaluated again).
    void regelsGewijzigd();

private:
    struct Rij {
        Logregel regel;
        bool alleenGerstemout = true;
        // Per typed cell: the text it could not take, and why; empty when valid.
        std::array<QString, 5> ongeldig;
        std::array<QString, 5> reden;
        Logevaluatie evaluatie;
    };
    void evalueer(Rij& rij) const;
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
};
