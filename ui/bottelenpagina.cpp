#include "bottelenpagina.h"

BottelenPagina::BottelenPagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
}
