#pragma once
// Model of an aqueous solution at 20 °C holding sugar, protein, ethanol and
// glycerol, and the conversions between the reading scales.
//
// Units: volume in ml, masses in g, SG as a plain ratio (water = 1, never × 1000
// here), Plato and Brix in % sucrose by weight, refractive index dimensionless,
// Zeiss on the Zeiss immersion-refractometer scale.
//
// All functions are pure. A zero volume faults (RekenFout) at the first
// unguarded division.

#include "rekenfout.h"

struct TOplossingswaarden {
    double Ri = 0;    // refractive index
    double Brix = 0;  // apparent sucrose % a refractometer shows for Ri
    double SG = 0;    // specific gravity, ratio
    double Plato = 0; // apparent sucrose % a hydrometer shows for SG
};

inline constexpr double dichtheidWater = 0.9982;     // g/ml at 20 °C
inline constexpr double dichtheidEthanol = 0.78936;  // g/ml
inline constexpr double brekingsindexWater = 1.33299;

// Density-correction factors (dimensionless) of Massa g in Volume ml.
double ContractieEthanol(double Massa, double Volume);
double ContractieSuiker(double Massa, double Volume);
double ContractieEiwit(double Massa, double Volume);
double ContractieGlycerol(double Massa, double Volume);

// Volume factors, ml per g: the volume of 1 g of water less the volume 1 g of the
// component takes in the solution.
double VolumefactorEthanol(double Massa, double Volume);
double VolumefactorSuiker(double Massa, double Volume);
double VolumefactorEiwit(double Massa, double Volume);
double VolumefactorGlycerol(double Massa, double Volume);

// Increase of the refractive index by Massa g of ethanol in Volume ml.
double BrekingsbijdrageEthanol(double Massa, double Volume);

TOplossingswaarden BerekenOplossing(double Volume, double Suiker, double Eiwit, double Ethanol,
                                    double Glycerol);

// BerekenOplossing on arguments that a caller formed itself: an overflow in one
// of them is reported where it arose, not as whatever the model makes of an
// infinity. The readings are checked as they leave.
inline TOplossingswaarden berekenOplossingEindig(
    double Volume, double Suiker, double Eiwit, double Ethanol, double Glycerol)
{
    const TOplossingswaarden o
        = BerekenOplossing(eindig(Volume), eindig(Suiker), eindig(Eiwit), eindig(Ethanol), eindig(Glycerol));
    eindig(o.Ri);
    eindig(o.Brix);
    eindig(o.SG);
    eindig(o.Plato);
    return o;
}

double PlatoNaarSG(double Plato);
double SGNaarPlato(double SG);
double BrixNaarRi(double Brix);
double RiNaarBrix(double Ri);
double BrixNaarZeiss(double Brix);
double ZeissNaarBrix(double Zeiss);
