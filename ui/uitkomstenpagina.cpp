/*
 * Sets up the results page as a widget bound to the environment's dialogs; it builds no controls.
 */
#include "uitkomstenpagina.h"

UitkomstenPagina::UitkomstenPagina(Omgeving& omgeving, Brouwketen& /*brouwketen*/, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
}
