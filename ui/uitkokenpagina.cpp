/*
 * Sets up the page as a plain widget bound to the environment; it builds no controls.
 */
#include "uitkokenpagina.h"

UitkokenPagina::UitkokenPagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
}
