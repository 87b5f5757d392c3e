#pragma once
// The recipe window "receptForm": edits its own TRecept.

#include "invoervenster.h"

class TreceptForm : public Invoervenster {
    Q_OBJECT
public:
    TreceptForm(Omgeving& omgeving, QWidget* ouder = nullptr);

    TRecept recept; // the window's own record, always what its fields show

    // Writes moutgewicht, extrasuiker, bottelsuiker and bottelwater into the edits
    // and reads the edits back into the record.
    void VulRecept(const TRecept& r);
    // Writes only bottelsuiker (g sucrose per 10 l) into its edit, as VulRecept
    // does, and reads the edits back into the record.
    void vulBottelsuiker(double bottelsuiker);

signals:
    // The transfer to the main window's inputs ("recept/brouwconst -> inputs").
    void naarInvoer(const TRecept& r);

protected:
    void leesVelden() override;
    void draagOver(Werkgegevens& werk) override;
};
