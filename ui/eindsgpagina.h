#pragma once
// The page "EindSG-EindBrix-BeginSG-BeginBrix": alcohol from begin and end readings.

#include "omgeving.h"

#include <QWidget>

class EindSGPagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    EindSGPagina(Omgeving& omgeving, QWidget* ouder = nullptr);

public slots:
    void RadioGroup2Click();

private:
    Omgeving& omgeving_;
};
