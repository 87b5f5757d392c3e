#pragma once
// The page "Brouw water infusie": temperature of the water for an infusion mash step.

#include "omgeving.h"

#include <QWidget>

class InfusiePagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    InfusiePagina(Omgeving& omgeving, QWidget* ouder = nullptr);

private:
    Omgeving& omgeving_;
};
