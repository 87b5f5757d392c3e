#pragma once
// The page "Alcohol verdampen /aanvullen": boil-off and refill analysis.

#include "omgeving.h"

#include <QWidget>

class VerdampenPagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    VerdampenPagina(Omgeving& omgeving, QWidget* ouder = nullptr);

public slots:
    void RadioGroup3Click();

private:
    Omgeving& omgeving_;
};
