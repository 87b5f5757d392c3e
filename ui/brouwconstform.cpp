#include "brouwconstform.h"

#include <QHideEvent>

TBierparameterForm::TBierparameterForm(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder, Qt::Window)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    setObjectName(QStringLiteral("brouwconstanten"));
    setWindowTitle(QStringLiteral("brouwconstanten"));
}

void TBierparameterForm::VulBrouwconstanten(const TBrouwconstanten&) { }
void TBierparameterForm::Button1Click() { }
void TBierparameterForm::FormCreate() { }
void TBierparameterForm::FormHide() { }
void TBierparameterForm::leesVelden() { }
void TBierparameterForm::hideEvent(QHideEvent* event) { QWidget::hideEvent(event); }
