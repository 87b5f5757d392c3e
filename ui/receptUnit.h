#pragma once
// The recipe window "receptForm": edits its own TRecept.

#include "omgeving.h"

#include <QString>
#include <QWidget>

#include <exception>

class QPushButton;

class TreceptForm : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    TreceptForm(Omgeving& omgeving, QWidget* ouder = nullptr);

    TRecept recept;   // the window's own record, always what its fields show
    QString aanroeper; // who opened the window for a transfer; empty otherwise

    // Writes moutgewicht, extrasuiker, bottelsuiker and bottelwater into the edits
    // and reads the edits back into the record.
    void VulRecept(const TRecept& r);

    QPushButton* Button1 = nullptr;

public slots:
    // "verwerk data", also the creation handler: reads the edits, hides the window.
    void Button1Click();
    // Every hiding (button or close box): reads the edits again and, when the
    // window was opened for a transfer, hands the record to the main window.
    void FormHide();

signals:
    // The transfer to the main window's inputs ("recept/brouwconst -> inputs").
    void naarInvoer(const TRecept& r);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void leesVelden();
    // A fault of FormHide run by hide() inside Button1Click, raised again there.
    std::exception_ptr verbergFout_;
    Omgeving& omgeving_;
};
