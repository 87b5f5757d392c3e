#pragma once
// A step of the fermentation log that "Ongedaan maken" takes back and "Opnieuw"
// does again: rows that went and rows that came, kept as the brewer typed them
// (cells that could not take their text included). Built on the log model's
// operations on rows by content only, so that the order in time, which an edit
// of a time changes, and however the model evaluates its rows play no part.

#include "logmodel.h"

#include <QUndoCommand>

#include <vector>

class Logstap : public QUndoCommand {
public:
    // weg: the rows the step removed (or the row as it was, for an edit); erbij:
    // the rows it added (the row as it is). alGedaan: the change was made already
    // (an edit in the table), so the first redo, when the step is pushed, does nothing.
    // bezig counts up while the step changes the model.
    Logstap(Logmodel& model, const QString& tekst, std::vector<Logmodel::Rijinhoud> weg,
            std::vector<Logmodel::Rijinhoud> erbij, bool alGedaan, int& bezig);

    void undo() override;
    void redo() override;

    Logmodel& model() const { return model_; }
    // The rows the last undo or redo brought back; where the table goes to.
    const std::vector<Logmodel::Rijinhoud>& getoond() const { return getoond_; }

private:
    void zet(const std::vector<Logmodel::Rijinhoud>& uit, const std::vector<Logmodel::Rijinhoud>& in);

    Logmodel& model_;
    std::vector<Logmodel::Rijinhoud> weg_;
    std::vector<Logmodel::Rijinhoud> erbij_;
    bool alGedaan_;
    int& bezig_;
    std::vector<Logmodel::Rijinhoud> getoond_;
};
