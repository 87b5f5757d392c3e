#pragma once
// The page "Eiwit bepaling": protein factors from wort readings.

#include "omgeving.h"

#include <QWidget>

class EiwitPagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    EiwitPagina(Omgeving& omgeving, QWidget* ouder = nullptr);

public slots:
    void EiwitfactorGroupClick();

private:
    Omgeving& omgeving_;
};
