#pragma once
// The recipe window "receptForm": edits its own TRecept.

#include "omgeving.h"

#include <QString>
#include <QWidget>

class TreceptForm : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    TreceptForm(Omgeving& omgeving, QWidget* ouder = nullptr);

    TRecept recept;   // the window's own record, always what its fields show
    QString aanroeper; // who opened the window for a transfer; empty otherwise

    // Writes moutgewicht, extrasuiker, bottelsuiker and bottelwater into the edits
    // and reads the edits back into the record.
    void VulRecept(const TRecept& r);

public slots:
    void Button1Click();
    void FormHide();

signals:
    // The transfer to the main window's inputs ("recept/brouwconst -> inputs").
    void naarInvoer(const TRecept& r);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void leesVelden();
    Omgeving& omgeving_;
};
