#include "eindsgpagina.h"

EindSGPagina::EindSGPagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
}

void EindSGPagina::RadioGroup2Click() { }
