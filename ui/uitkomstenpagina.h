#pragma once
// The page "berekende uitkomsten": results window, transfer, attenuation formulas.

#include "omgeving.h"

#include <QWidget>

class Brouwketen;

class UitkomstenPagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    UitkomstenPagina(Omgeving& omgeving, Brouwketen& brouwketen, QWidget* ouder = nullptr);

private:
    Omgeving& omgeving_;
};
