#include "losseberekeningenpagina.h"

LosseBerekeningenPagina::LosseBerekeningenPagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
}
