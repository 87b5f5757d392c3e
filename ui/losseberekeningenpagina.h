#pragma once
// The page "losse berekeningen1": properties of a solution from the masses of its components.

#include "omgeving.h"

#include <QWidget>

class LosseBerekeningenPagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    LosseBerekeningenPagina(Omgeving& omgeving, QWidget* ouder = nullptr);

private:
    Omgeving& omgeving_;
};
