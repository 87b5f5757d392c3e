/*
 * Creates Moutspec as its own top-level window; Button1Click and FormClose have empty bodies, and
 * closeEvent passes straight to QWidget.
 */
#include "moutspecform.h"

#include <QCloseEvent>

TForm3::TForm3(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder, Qt::Window)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Moutspec"));
}

void TForm3::Button1Click() { }
void TForm3::FormClose() { }
void TForm3::closeEvent(QCloseEvent* event) { QWidget::closeEvent(event); }
