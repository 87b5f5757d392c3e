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
