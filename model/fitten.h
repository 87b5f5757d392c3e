#pragma once
// Fitting two model inputs to two readings with a two-parameter Newton iteration.
//
// Every operation starts its unknowns (u1, u2) at given or built-in start values
// and runs exactly newtonStappen iterations: forward-difference derivatives with
// the same absolute step Stap on both unknowns, Cramer's rule, no convergence
// test, no damping, no bounds. The result is (u1, u2) after the last iteration.
//
// The operations work on copies: the caller's records stay bit-for-bit as they
// were. A fault (zero determinant, zero volume, overflow) throws RekenFout and
// delivers no result. SG targets are plain ratios (about 1.05), not × 1000.
//
// Process fits pass glycerolfactorGisting (g/L) to every BerekenBrouwproces run.

#include "brouwproces.h"

struct Paar {
    double u1 = 0;
    double u2 = 0;
};

inline constexpr int newtonStappen = 11; // fixed count, no convergence test

// Sugar and protein (g in 10000 ml) of a solution with SG Doel1 (ratio) and
// Brix Doel2; starts at 1000 g and 10 g.
Paar BepaalSuikerEiwit(double Doel1, double Doel2, double Stap);

// (moutgewicht, vgb) for the SG and Brix of the bottled beer.
Paar BepaalMoutVgb(const TRecept& Recept, const TBrouwconstanten& Constanten, double glycerolfactorGisting,
                   double Doel1, double Doel2, double Start1, double Start2, double Stap);

// (eiwitfactor_gisting, vgb) when Keuze is 0, (alcoholomzet, vgb) when Keuze is
// 1, for the SG and Brix of the bottled beer. The factor not chosen keeps the
// caller's value. Any other Keuze puts u1 into no field: it moves no output and
// the fit faults on the zero determinant.
Paar BepaalFactorVgb(const TRecept& Recept, const TBrouwconstanten& Constanten, double glycerolfactorGisting,
                     double Doel1, double Doel2, double Start1, double Start2, double Stap, int Keuze);

// (moutgewicht, eiwitfactorwort) for the SG and Brix of the boiled wort.
Paar BepaalMoutEiwitfactor(const TRecept& Recept, const TBrouwconstanten& Constanten,
                           double glycerolfactorGisting, double Doel1, double Doel2, double Start1,
                           double Start2, double Stap);

// (moutgewicht, vgb) for the SG of the bottled beer and the SG after boiling off
// and refilling to the same volume.
Paar BepaalMoutVgbZavSG(const TRecept& Recept, const TBrouwconstanten& Constanten, double glycerolfactorGisting,
                        double Doel1, double Doel2, double Start1, double Start2, double Stap);

// The same, refilled to the same weight.
Paar BepaalMoutVgbZagSG(const TRecept& Recept, const TBrouwconstanten& Constanten, double glycerolfactorGisting,
                        double Doel1, double Doel2, double Start1, double Start2, double Stap);

// (moutgewicht, vgb) for the Brix of the bottled beer and the Brix after boiling
// off and refilling to the same volume.
Paar BepaalMoutVgbZavBrix(const TRecept& Recept, const TBrouwconstanten& Constanten,
                          double glycerolfactorGisting, double Doel1, double Doel2, double Start1,
                          double Start2, double Stap);

// The same, refilled to the same weight.
Paar BepaalMoutVgbZagBrix(const TRecept& Recept, const TBrouwconstanten& Constanten,
                          double glycerolfactorGisting, double Doel1, double Doel2, double Start1,
                          double Start2, double Stap);

// (eiwitfactorwort, eiwitfactor_uitkoken), started at 0.05 and 0.9 with step
// 0.01, for BrixBier and BrixUitgekookt. Each evaluation first fits moutgewicht
// and vgb to SGBier and SGUitgekookt (BepaalMoutVgbZavSG when ZelfdeVolume,
// else BepaalMoutVgbZagSG, from 1000 and 0.65 with step 0.01). The malt weight
// and vgb of that inner fit are not returned.
Paar BepaalEiwitfactoren(bool ZelfdeVolume, const TRecept& Recept, const TBrouwconstanten& Constanten,
                         double glycerolfactorGisting, double SGBier, double SGUitgekookt, double BrixBier,
                         double BrixUitgekookt);

#ifdef BROUWLAB_TEL_RUNS
// Only in the counting build of the benchmarks: BerekenOplossing runs made by
// BepaalSuikerEiwit so far.
extern long long aantalOplossingsRuns;
#endif
