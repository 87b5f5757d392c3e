#include "gecalibreerdepagina.h"

GecalibreerdePagina::GecalibreerdePagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
}
