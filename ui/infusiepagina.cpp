/*
 * Constructs the infusion page, keeping the environment; its fields use the environment's dialogs.
 */
#include "infusiepagina.h"

InfusiePagina::InfusiePagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
}
