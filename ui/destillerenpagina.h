#pragma once
// The page "Destileren": malt weight from a distillate reading.

#include "omgeving.h"

#include <QWidget>

class DestillerenPagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    DestillerenPagina(Omgeving& omgeving, QWidget* ouder = nullptr);

private:
    Omgeving& omgeving_;
};
