#pragma once
// The brewing-constants window "brouwconstanten": edits its own TBrouwconstanten.

#include "omgeving.h"

#include <QString>
#include <QWidget>

#include <exception>

class QPushButton;

class TBierparameterForm : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    TBierparameterForm(Omgeving& omgeving, QWidget* ouder = nullptr);

    TBrouwconstanten constanten; // the window's own record, always what its fields show
    QString aanroeper;           // who opened the window for a transfer; empty otherwise

    // Writes all nineteen constants into the edits and reads them back.
    void VulBrouwconstanten(const TBrouwconstanten& c);

    QPushButton* Button1 = nullptr;

public slots:
    // "verwerk data": reads the nineteen edits, hides the window.
    void Button1Click();
    void FormCreate();
    // Every hiding (button or close box): reads the edits again and, when the
    // window was opened for a transfer, hands the record to the main window.
    void FormHide();

signals:
    void naarInvoer(const TBrouwconstanten& c);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void leesVelden();
    // A fault of FormHide run by hide() inside Button1Click, raised again there.
    std::exception_ptr verbergFout_;
    Omgeving& omgeving_;
};
