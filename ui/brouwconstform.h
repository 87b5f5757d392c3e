#pragma once
// The brewing-constants window "brouwconstanten": edits its own TBrouwconstanten.

#include "omgeving.h"

#include <QString>
#include <QWidget>

class TBierparameterForm : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    TBierparameterForm(Omgeving& omgeving, QWidget* ouder = nullptr);

    TBrouwconstanten constanten; // the window's own record, always what its fields show
    QString aanroeper;

    // Writes all nineteen constants into the edits and reads them back.
    void VulBrouwconstanten(const TBrouwconstanten& c);

public slots:
    void Button1Click();
    void FormCreate();
    void FormHide();

signals:
    void naarInvoer(const TBrouwconstanten& c);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void leesVelden();
    Omgeving& omgeving_;
};
