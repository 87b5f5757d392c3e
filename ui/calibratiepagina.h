#pragma once
// The page "hydrometer-refractometer calibratie": reference solutions, activation and the calibration file.

#include "omgeving.h"

#include <QWidget>

class CalibratiePagina : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    CalibratiePagina(Omgeving& omgeving, QWidget* ouder = nullptr);

public slots:
    void metinghoogexit();
    void metinglaagexit();
    void NeemBerekendOver();

private:
    Omgeving& omgeving_;
};
