#pragma once
// The main window's default recipe and constants, shared by the model tests
// and the benchmarks.

#include "brouwproces.h"

inline TRecept standaardRecept()
{
    TRecept r;
    r.moutgewicht = 1500;
    r.totaalvolume = 10;
    r.extrasuiker = 0;
    r.bottelsuiker = 75;
    r.bottelwater = 0;
    r.tempeindgisting = 20;
    r.druk = 1013.0 / 1000 - 1; // drukEdit "1013" mbar absolute
    return r;
}

inline TBrouwconstanten standaardConstanten()
{
    TBrouwconstanten c;
    c.extraheerbaar = 0.75;
    c.msrend = 0.9;
    c.vgb = 0.65;
    c.dextrrend = 0.97;
    c.eiwitfactorwort = 0.05;
    c.eiwitfactorwortkoken = 0.7;
    c.vgrend = 0.97;
    c.eiwitfactor_gisting = 0.9;
    c.glycerolfactor = 1;
    c.eiwitfactor_bottel = 1;
    c.bvrend1 = 0.98;
    c.alcoholomzet = 0.484;
    c.co2omzet = 0.4629;
    c.bvrend2 = 0.95;
    c.krimp_verdamp = 0.999;
    c.alcoholomzet_bottelen = 0.484;
    c.eiwitfactor_uitkoken = 0.95; // main window; the constants window has 0.8
    c.alcoholrest = 0.002;
    c.vervlogen = 0.002; // main window; the constants window has 0.004
    return c;
}
