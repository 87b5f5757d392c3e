#pragma once
// Temperature correction of glass hydrometer readings: the SG at 20 °C (20/20,
// the SG the process model works with) of a sample read at another temperature.
//
// Units: temperatures in °C, densities in kg/m³, SG as a plain ratio (about
// 1.05), Plato in % w/w, the glass's expansion as a cubic coefficient per °C.
//
// A glass hydrometer calibrated at Tc reads r = ρs(T, P) (1 + g (T − Tc)) / ρw(Tc)
// in a sample at T. Undoing that gives ρs(20, P) / ρw(20). The sample is taken
// to expand as a sucrose solution of the same Plato does (Laliberté 2009), not
// as water; docs/temperatuurcorrectie.md derives it and compares it with the
// water-only polynomial.

#include <string>

inline constexpr double glasuitzettingStandaard = 0.000025; // 1/°C, soda-lime hydrometer glass (ISO 1768)

// The temperatures a reading may be taken at (sample and calibration alike).
// Tanaka's water stays within 0.1 kg/m³ of IAPWS-95 up to 80 °C; Laliberté's
// sucrose term is fitted on 15–55 °C and extrapolated outside that.
inline constexpr double laagsteTemperatuur = 0;  // °C
inline constexpr double hoogsteTemperatuur = 80; // °C
inline constexpr double laagsteFittemperatuur = 15;  // °C, Laliberté's range
inline constexpr double hoogsteFittemperatuur = 55;  // °C
// The readings it corrects: beer down to well below water, wort up to 44 °P
// (Laliberté's fit holds up to 50 % w/w).
inline constexpr double laagsteAflezing = 0.95;
inline constexpr double hoogsteAflezing = 1.2;

// Density of air-free water at 101.325 kPa (Tanaka et al., Metrologia 38 (2001) 301).
double waterdichtheid(double t);

// Density of a sucrose solution of Plato % w/w at t (Laliberté, J. Chem. Eng.
// Data 54 (2009) 1725, with Tanaka's water): 1/ρs = (1 − w)/ρw + w/ρapp.
double suikeroplossingsdichtheid(double t, double Plato);

struct Temperatuurcorrectie {
    double SG = 0;        // SG 20/20, ratio; 0 when refused
    std::string reden;    // why the reading is refused ("temperatuur buiten 0–80 °C"); empty when corrected
    bool buitenFitbereik = false; // a temperature outside 15–55 °C: the sugar term is extrapolated

    bool geldig() const { return reden.empty(); }
};

// The SG at Tdoel (Tdoel/Tdoel) of a sample that a hydrometer calibrated at
// ijktemperatuur reads as aflezing at monstertemperatuur. Two passes: the
// sample's Plato from the reading, then once more from the corrected SG.
// Refuses, with a reason and never a NaN, a temperature or a reading outside
// the ranges above.
Temperatuurcorrectie corrigeerAflezing(double aflezing, double monstertemperatuur, double ijktemperatuur,
                                       double Tdoel, double glasuitzetting = glasuitzettingStandaard);

// The same to 20 °C, the model's temperature.
Temperatuurcorrectie sgBij20(double aflezing, double monstertemperatuur, double ijktemperatuur,
                             double glasuitzetting = glasuitzettingStandaard);
