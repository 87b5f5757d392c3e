#include "calibratiepagina.h"

CalibratiePagina::CalibratiePagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
}

void CalibratiePagina::metinghoogexit() { }

void CalibratiePagina::metinglaagexit() { }

void CalibratiePagina::NeemBerekendOver() { }
