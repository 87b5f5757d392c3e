/*
 * Undoes and redoes a log change by row content: undo swaps the added rows for the removed ones,
 * redo does the reverse, and the shared counter stays raised meanwhile.
 */
#include "logstap.h"

#include <utility>

Logstap::Logstap(Logmodel& model, const QString& tekst, std::vector<Logmodel::Rijinhoud> weg,
                 std::vector<Logmodel::Rijinhoud> erbij, bool alGedaan, int& bezig)
    : QUndoCommand(tekst)
    , model_(model)
    , weg_(std::move(weg))
    , erbij_(std::move(erbij))
    , alGedaan_(alGedaan)
    , bezig_(bezig)
{
}

void Logstap::zet(const std::vector<Logmodel::Rijinhoud>& uit, const std::vector<Logmodel::Rijinhoud>& in)
{
    ++bezig_;
    // An edit, one row for one: the row changes in place and keeps the table's current cell.
    if (uit.size() == 1 && in.size() == 1 && model_.rijVan(uit.front()) >= 0) {
        model_.vervangInhoud(uit.front(), in.front());
    } else {
        model_.verwijderInhoud(uit);
        model_.voegInhoudToe(in);
    }
    getoond_ = in;
    --bezig_;
}

void Logstap::undo() { zet(erbij_, weg_); }

void Logstap::redo()
{
    // std::exchange clears the flag, so only the first redo leaves the model alone; every later
    // one applies erbij_ again.
    if (std::exchange(alGedaan_, false)) {
        getoond_ = erbij_;
        return;
    }
    zet(weg_, erbij_);
}
