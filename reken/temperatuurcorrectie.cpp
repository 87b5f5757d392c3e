#include "temperatuurcorrectie.h"

#include "oplossing.h"
#include "rekenfout.h"

#include <cmath>

namespace {

// Fixed count, no convergence test: the first pass takes the Plato from the
// uncorrected reading (at most about 4 °P off at 60 °C), the second from the
// corrected SG. The sugar term moves the SG by under 0.0001 per °P, so a third
// pass would change it by less than 0.00001 (see docs/temperatuurcorrectie.md).
constexpr int correctierondes = 2;

constexpr double modeltemperatuur = 20; // °C

// Laliberté's coefficients for sucrose (his table 3).
constexpr double c0 = 532.919899042424;
constexpr double c1 = 13692.5881480438;
constexpr double c2 = 12.6127261369233;
constexpr double c3 = 0.0266415899284128;
constexpr double c4 = 649.049186827162;

// False for a NaN as well.
bool binnen(double x, double laagste, double hoogste) { return x >= laagste && x <= hoogste; }

bool inFitbereik(double t) { return binnen(t, laagsteFittemperatuur, hoogsteFittemperatuur); }

// The Plato whose sucrose solution stands in for the sample: below water the
// sample is taken to expand as water does (no negative sugar).
double vervangendPlato(double SG)
{
    const double P = SGNaarPlato(SG);
    return P < 0 ? 0 : P;
}

Temperatuurcorrectie geweigerd(const char* reden) { return { 0, reden, false }; }

} // namespace

double waterdichtheid(double t)
{
    const double teller = eindig((t - 3.983035) * (t - 3.983035) * (t + 301.797));
    return eindig(999.974950 * (1 - deel(teller, 522528.9 * (t + 69.34881))));
}

double suikeroplossingsdichtheid(double t, double Plato)
{
    const double w = deel(Plato, 100);
    const double schijnbaar = deel(eindig((c0 * w + c1) * std::exp(1e-6 * (t + c4) * (t + c4))), w + c2 + c3 * t);
    return deel(1, eindig(deel(1 - w, waterdichtheid(t)) + deel(w, schijnbaar)));
}

Temperatuurcorrectie corrigeerAflezing(double aflezing, double monstertemperatuur, double ijktemperatuur,
                                       double Tdoel, double glasuitzetting)
{
    if (!binnen(monstertemperatuur, laagsteTemperatuur, hoogsteTemperatuur))
        return geweigerd("temperatuur buiten 0–80 °C");
    if (!binnen(ijktemperatuur, laagsteTemperatuur, hoogsteTemperatuur))
        return geweigerd("ijktemperatuur buiten 0–80 °C");
    if (!binnen(Tdoel, laagsteTemperatuur, hoogsteTemperatuur))
        return geweigerd("doeltemperatuur buiten 0–80 °C");
    if (!binnen(aflezing, laagsteAflezing, hoogsteAflezing))
        return geweigerd("SG buiten 950–1200");
    if (!binnen(glasuitzetting, 0, 0.0001))
        return geweigerd("uitzetting van het glas buiten 0–0.0001 /°C");

    // Everything but the sample's own expansion: the glass, and water at Tc and Tdoel.
    const double glas = eindig(1 + glasuitzetting * (monstertemperatuur - ijktemperatuur));
    const double water = deel(waterdichtheid(ijktemperatuur), waterdichtheid(Tdoel));
    const double vast = deel(eindig(aflezing * water), glas);

    double SG = aflezing;
    for (int ronde = 0; ronde < correctierondes; ++ronde) { // fixed count on purpose, see above
        const double P = vervangendPlato(SG);
        SG = eindig(vast * deel(suikeroplossingsdichtheid(Tdoel, P), suikeroplossingsdichtheid(monstertemperatuur, P)));
    }
    const bool buiten = !inFitbereik(monstertemperatuur) || !inFitbereik(ijktemperatuur) || !inFitbereik(Tdoel);
    return { SG, {}, buiten };
}

Temperatuurcorrectie sgBij20(double aflezing, double monstertemperatuur, double ijktemperatuur, double glasuitzetting)
{
    return corrigeerAflezing(aflezing, monstertemperatuur, ijktemperatuur, modeltemperatuur, glasuitzetting);
}
