#include "verdampenpagina.h"

VerdampenPagina::VerdampenPagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
}

void VerdampenPagina::RadioGroup3Click() { }
