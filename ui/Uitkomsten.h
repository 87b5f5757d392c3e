#pragma once
// The results window "uitkomsten": the figures of one process result on four tabs.

#include "omgeving.h"

#include <QWidget>

double werkelijke_vggraad(double beginextract, double eindextract);
double Schijnbare_vggraad(double beginextract, double eindextract);
double Schijnbare_vggraad_simpel(double beginSG, double eindSG);

class Tuitkomstform : public QWidget, public VeldToegang {
    Q_OBJECT
public:
    Tuitkomstform(Omgeving& omgeving, QWidget* ouder = nullptr);

    // Fills every field from r, then shows the window and brings it to the front.
    void ToonUitkomsten(const TBrouwresultaat& r);

private:
    Omgeving& omgeving_;
};
