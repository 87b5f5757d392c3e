#include "oplossing.h"

#include "rekenfout.h"

// Every formula below keeps its written order of operations: a·b·c is (a·b)·c,
// powers are plain products (r² = r*r, r³ = r*r*r) multiplied by their
// coefficient afterwards, and sums run left to right. Every division goes through
// deel(); every value that leaves a function passes eindig().

namespace {

constexpr double dichtheidSuiker = 1.5519;   // g/ml
constexpr double dichtheidEiwit = 1.27;      // g/ml
constexpr double dichtheidGlycerol = 1.26;   // g/ml

constexpr double brekingSuiker = 0.1415;     // refractive increment per g/ml
constexpr double brekingEiwit = 0.174;       // refractive increment per g/ml
constexpr double brekingGlycerol = 0.109;    // refractive increment per g/ml

// ContractieSuiker replaces a smaller volume (zero and negative included) by this one.
constexpr double minimumVolumeSuiker = 0.0001; // ml

// Cubic third coefficient of the dilute ethanol piece. Kept as the product it is
// (0.09240000000000001 in double, one ulp above the literal 0.0924): the factor is
// defined with this product, and the decimal 0.0924 is only its rounded value.
constexpr double ethanolCoefficientR3 = 0.28 * 0.33;

// Boundary of the two ethanol refraction polynomials, g per 100 ml.
constexpr double ethanolBrekingGrens = 40.78228;

// Fixed iteration counts of the scale conversions, no convergence test.
constexpr int stappenPlatoNaarSG = 11;
constexpr int stappenSGNaarPlato = 10;
constexpr int stappenBrixNaarRi = 11;
constexpr int stappenRiNaarBrix = 10;

// Below this apparent percentage (negative ones included) the iterated sucrose
// mass is set to 0.
constexpr double minimumPercentage = 0.001;
// Below this increase of SG or refractive index over water the mass is set to 0.
constexpr double minimumToename = 0.000001;

// The factors of a concentration r (g/ml). The public functions below form r and
// call these; the conversion loops and BerekenOplossing call them directly so the
// hot paths inline and each concentration is divided out only once.

// The cubic shared by sugar, protein and glycerol.
inline double contractieKubisch(double r)
{
    return eindig(1.0475 - 0.022 * r - 0.006 * (r * r) - 0.0003 * (r * r * r));
}

inline double contractieEthanol(double r)
{
    // Both boundaries 0.32 and 0.72 belong to the middle piece; the pieces do not
    // meet exactly there.
    if (r < 0.32)
        return eindig(1.058 + 0.33 * r - 0.62 * (r * r) - ethanolCoefficientR3 * (r * r * r));
    if (r <= 0.72)
        return eindig(1.139 - 0.14 * r - 0.035 * (r * r));
    const double d = r - 0.72;
    return eindig(1.02 - 0.22 * d - 0.8 * (d * d));
}

// 1 / 0.9982 − 1 / (ρ · f): volume of 1 g of water less that of 1 g of the component.
inline double volumefactor(double dichtheid, double contractie)
{
    return eindig(deel(1.0, dichtheidWater) - deel(1.0, dichtheid * contractie));
}

inline double suikerVolumefactor(double r)
{
    return volumefactor(dichtheidSuiker, contractieKubisch(r));
}

// SG of a pure sucrose solution of r g/ml: 1 + r · VolumefactorSuiker. Only for
// volumes of at least 0.0001 ml, where ContractieSuiker's guard does not act.
inline double suikerSG(double r)
{
    return eindig(1 + r * suikerVolumefactor(r));
}

inline double brekingsbijdrageEthanol(double c) // c in g per 100 ml
{
    const double c2 = c * c;
    const double c3 = c * c * c;
    const double c4 = c * c * c * c;
    const double laag = 1.333 + 0.00057 * c + 0.000014 * c2 - 0.000000385 * c3 + 0.00000000243 * c4;

    const double u = c - ethanolBrekingGrens;
    const double u2 = u * u;
    const double u3 = u * u * u;
    const double u4 = u * u * u * u;
    const double hoog = 1.35995 + 0.00039 * u - 0.0000122 * u2 + 0.00000056 * u3 - 0.0000000125 * u4;

    // Both polynomials are evaluated; an overflow in the one not chosen is still a fault.
    eindig(laag);
    eindig(hoog);
    const double n = c < ethanolBrekingGrens ? laag : hoog;
    return eindig(n - 1.333);
}

inline double riNaarBrix(double Ri)
{
    const double V = 1000; // ml
    double m = 100;        // g sucrose
    for (int i = 0; i < stappenRiNaarBrix; ++i) {
        const double n = eindig(brekingsindexWater + deel(brekingSuiker * m, V));
        m = n - brekingsindexWater < minimumToename
            ? 0
            : deel((Ri - brekingsindexWater) * m, n - brekingsindexWater);
    }
    const double s = suikerSG(deel(m, V));
    return deel(100 * m, V * s * dichtheidWater);
}

inline double sgNaarPlato(double SG)
{
    const double V = 1000; // ml
    double m = 100;        // g sucrose
    double s = 1;
    for (int i = 0; i < stappenSGNaarPlato; ++i) {
        s = suikerSG(deel(m, V));
        m = s - 1 < minimumToename ? 0 : deel((SG - 1) * m, s - 1);
    }
    // s is that of the last pass, from before its mass update.
    return deel(100 * m, V * s * dichtheidWater);
}

// riNaarBrix(Ri) and sgNaarPlato(SG) in one loop, each with exactly its own
// operations. The two chains of divisions do not depend on each other, so the
// processor runs them side by side; one after the other they would take half as
// long again. Both loops have 10 passes.
struct BrixPlato {
    double Brix;
    double Plato;
};

inline BrixPlato riNaarBrixEnSgNaarPlato(double Ri, double SG)
{
    static_assert(stappenRiNaarBrix == stappenSGNaarPlato);
    const double V = 1000; // ml, both
    double mB = 100;       // g sucrose of the Brix chain
    double mP = 100;       // g sucrose of the Plato chain
    double s = 1;
    for (int i = 0; i < stappenSGNaarPlato; ++i) {
        const double n = eindig(brekingsindexWater + deel(brekingSuiker * mB, V));
        mB = n - brekingsindexWater < minimumToename
            ? 0
            : deel((Ri - brekingsindexWater) * mB, n - brekingsindexWater);

        s = suikerSG(deel(mP, V));
        mP = s - 1 < minimumToename ? 0 : deel((SG - 1) * mP, s - 1);
    }
    const double sB = suikerSG(deel(mB, V));
    return { deel(100 * mB, V * sB * dichtheidWater), deel(100 * mP, V * s * dichtheidWater) };
}

} // namespace

double ContractieEthanol(double Massa, double Volume)
{
    return contractieEthanol(deel(Massa, Volume));
}

double ContractieSuiker(double Massa, double Volume)
{
    const double v = Volume < minimumVolumeSuiker ? minimumVolumeSuiker : Volume;
    return contractieKubisch(deel(Massa, v));
}

double ContractieEiwit(double Massa, double Volume)
{
    return contractieKubisch(deel(Massa, Volume));
}

double ContractieGlycerol(double Massa, double Volume)
{
    return contractieKubisch(deel(Massa, Volume));
}

double VolumefactorEthanol(double Massa, double Volume)
{
    return volumefactor(dichtheidEthanol, ContractieEthanol(Massa, Volume));
}

double VolumefactorSuiker(double Massa, double Volume)
{
    return volumefactor(dichtheidSuiker, ContractieSuiker(Massa, Volume));
}

double VolumefactorEiwit(double Massa, double Volume)
{
    return volumefactor(dichtheidEiwit, ContractieEiwit(Massa, Volume));
}

double VolumefactorGlycerol(double Massa, double Volume)
{
    return volumefactor(dichtheidGlycerol, ContractieGlycerol(Massa, Volume));
}

double BrekingsbijdrageEthanol(double Massa, double Volume)
{
    return brekingsbijdrageEthanol(eindig(deel(Massa, Volume) * 100));
}

TOplossingswaarden BerekenOplossing(double Volume, double Suiker, double Eiwit, double Ethanol,
                                    double Glycerol)
{
    // The four volume factors, in this order. The sugar factor guards its volume,
    // so with Volume 0 the first fault is the protein concentration rE.
    const double Fs = VolumefactorSuiker(Suiker, Volume);
    const double rE = deel(Eiwit, Volume);
    const double Fe = volumefactor(dichtheidEiwit, contractieKubisch(rE));
    const double rA = deel(Ethanol, Volume);
    const double Fa = volumefactor(dichtheidEthanol, contractieEthanol(rA));
    const double rG = deel(Glycerol, Volume);
    const double Fg = volumefactor(dichtheidGlycerol, contractieKubisch(rG));
    const double delta = brekingsbijdrageEthanol(eindig(rA * 100));

    TOplossingswaarden w;
    w.Ri = eindig(brekingsindexWater + deel(brekingSuiker * Suiker, Volume)
                  + deel(brekingEiwit * Eiwit, Volume) + delta
                  + deel(brekingGlycerol * Glycerol, Volume));
    // rE, rA and rG are the concentrations E/V, A/V and G/V of the SG sum; the
    // sugar's is formed anew, without the guard.
    const auto somSG = [&] {
        return eindig(1 + deel(Suiker, Volume) * Fs + rE * Fe + rA * Fa + rG * Fg);
    };
    try {
        // Brix and Plato side by side; the values are those of the steps one after
        // the other.
        w.SG = somSG();
        const BrixPlato bp = riNaarBrixEnSgNaarPlato(w.Ri, w.SG);
        w.Brix = bp.Brix;
        w.Plato = bp.Plato;
    } catch (const RekenFout&) {
        // Only on a fault: run Brix, SG and Plato again in their own order, so that
        // the fault reported is the first one in that order.
        w.Brix = riNaarBrix(w.Ri);
        w.SG = somSG();
        w.Plato = sgNaarPlato(w.SG);
    }
    return w;
}

double PlatoNaarSG(double Plato)
{
    const double V = 10000; // ml
    double m = 1000;        // g sucrose
    double SG = 1;
    for (int i = 0; i < stappenPlatoNaarSG; ++i) {
        SG = suikerSG(deel(m, V));
        const double W = V * SG * dichtheidWater;
        const double P = deel(100 * m, W);
        // The mass of the last pass is not used again, but is still computed
        // (and so still checked).
        m = P < minimumPercentage ? 0 : deel(m * Plato, P);
    }
    return SG;
}

double SGNaarPlato(double SG)
{
    return sgNaarPlato(SG);
}

double BrixNaarRi(double Brix)
{
    const double V = 10000; // ml
    double m = 1000;        // g sucrose
    for (int i = 0; i < stappenBrixNaarRi; ++i) {
        const double s = suikerSG(deel(m, V));
        const double W = V * s * dichtheidWater;
        const double B = deel(100 * m, W);
        m = B < minimumPercentage ? 0 : deel(m * Brix, B);
    }
    return eindig(brekingsindexWater + deel(brekingSuiker * m, V));
}

double RiNaarBrix(double Ri)
{
    return riNaarBrix(Ri);
}

double BrixNaarZeiss(double Brix)
{
    const double B = Brix;
    return eindig(3.69759246 * B + 0.0208618 * (B * B) + 0.0001240286 * (B * B * B) + 14.42166);
}

double ZeissNaarBrix(double Zeiss)
{
    const double u = Zeiss - 14.42166;
    return eindig(0.27043 * u - 0.0004124 * (u * u) + 0.0000006233 * (u * u * u)
                  - 0.000000000473 * (u * u * u * u));
}
