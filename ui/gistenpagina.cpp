#include "gistenpagina.h"

GistenPagina::GistenPagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
}
