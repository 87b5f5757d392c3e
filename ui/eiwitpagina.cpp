#include "eiwitpagina.h"

EiwitPagina::EiwitPagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
}

void EiwitPagina::EiwitfactorGroupClick() { }
