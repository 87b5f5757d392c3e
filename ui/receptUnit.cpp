#include "receptUnit.h"

#include <QHideEvent>

TreceptForm::TreceptForm(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder, Qt::Window)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    setObjectName(QStringLiteral("receptForm"));
    setWindowTitle(QStringLiteral("receptForm"));
}

void TreceptForm::VulRecept(const TRecept&) { }
void TreceptForm::Button1Click() { }
void TreceptForm::FormHide() { }
void TreceptForm::leesVelden() { }
void TreceptForm::hideEvent(QHideEvent* event) { QWidget::hideEvent(event); }
