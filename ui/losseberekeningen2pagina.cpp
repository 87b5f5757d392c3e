#include "losseberekeningen2pagina.h"

LosseBerekeningen2Pagina::LosseBerekeningen2Pagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
}
