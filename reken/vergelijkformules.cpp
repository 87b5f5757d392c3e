/*
 * Computes the rows that set published alcohol formulas beside the program's own fit. The
 * hydrometer rows use OG and FG directly. Each refractometer correlation first turns original and
 * final Brix into an FG, then goes through platoASBC and balling, so its alcohol comes from the
 * same balance as the hydrometer Balling row. Both comparison functions check their readings
 * first. On a refusal they return only the reason and no rows. The note texts below are attached
 * to their rows unchanged.
 */
#include "vergelijkformules.h"

#include "plausibel.h"
#include "rekenfout.h"

namespace {

// What a row's note says rests on: a comparison of FG estimates with hydrometer
// or laboratory FGs of 42 published home-brewed beers (docs/vergelijkformules.md).
const char* const notitieEenvoudig = "vuistregel; bij sterk bier te laag: bij OG 1.090 ca. 0.3 % vol onder Balling";
const char* const notitieBalling
    = "klassieke extractbalans; de fout zit vooral in de metingen: 1 SG-punt in de eind-SG is ca. 0.13 % vol";
const char* const notitieTerrillKubisch
    = "eind-SG RMS 2.6–3.0 SG-punten op 42 thuisgebrouwen bieren; slechtst bij hoge vergistingsgraad";
const char* const notitieTerrillLineair
    = "volgens Terrill gemiddeld juister dan zijn kubische, met iets meer spreiding";
const char* const notitieNovotnyLineair = "eind-SG RMS 1.9 SG-punten op 42 thuisgebrouwen bieren (1.6 bij alleen "
                                          "gerstemout); de nauwkeurigste van de vier";
const char* const notitieNovotnyKwadratisch
    = "niet apart getoetst; blijft binnen ongeveer 1 SG-punt van Novotný lineair";
const char* const notitieEigenModel
    = "eind-SG RMS 2.5 SG-punten op 42 thuisgebrouwen bieren zonder kalibratie (2.1 bij alleen gerstemout)";

// Both readings divided by the wort correction factor.
struct Gecorrigeerd {
    double oe; // original
    double f;  // final
};
// Reached through vergelijkRefractometer, the WCF here is always above zero, since that function
// refuses any other value before computing a row.
Gecorrigeerd corrigeerWcf(double beginBrix, double eindBrix, double wcf)
{
    return { deel(beginBrix, wcf), deel(eindBrix, wcf) };
}

// A refusal has weigering set and uitkomsten left empty, so a caller gets either rows or a reason,
// never both.
Formulevergelijking weiger(const char* reden)
{
    Formulevergelijking v;
    v.weigering = reden;
    return v;
}

} // namespace

// Example: SG 1.050 gives −616.868 + 1166.697 − 694.875 + 157.434 ≈ 12.39 °P, and SG 1.010 gives
// about 2.56 °P.
double platoASBC(double SG)
{
    const double SG2 = SG * SG;
    const double SG3 = SG2 * SG;
    return eindig(-616.868 + 1111.14 * SG - 630.272 * SG2 + 135.997 * SG3);
}

// Example: OG 1.050 and FG 1.010 give 0.040 × 131.25 = 5.25 % v/v.
double alcoholEenvoudig(double beginSG, double eindSG) { return eindig((beginSG - eindSG) * 131.25); }

Balling balling(double beginPlato, double eindPlato, double eindSG)
{
    Balling b;
    // With OE 12.39 and AE 2.56 °P: RE = 2.240 + 2.097 ≈ 4.34 °P, ABW = 8.05 / 1.934 ≈ 4.16 % w/w,
    // and ABV = 4.16 × 1.010 / 0.794 ≈ 5.30 % v/v.
    b.werkelijkExtract = eindig(0.1808 * beginPlato + 0.8192 * eindPlato);
    b.alcoholGewicht = deel(beginPlato - b.werkelijkExtract, 2.0665 - 0.010665 * beginPlato);
    b.alcoholVolume = deel(b.alcoholGewicht * eindSG, 0.794); // 0.794: density of ethanol taken
    return b;
}

double eindSGTerrillKubisch(double beginBrix, double eindBrix, double wcf)
{
    const auto [oe, f] = corrigeerWcf(beginBrix, eindBrix, wcf);
    return eindig(1 - 0.0044993 * oe + 0.000275806 * (oe * oe) - 0.00000727999 * (oe * oe * oe) + 0.0117741 * f
                  - 0.00127169 * (f * f) + 0.0000632929 * (f * f * f));
}

double eindSGTerrillLineair(double beginBrix, double eindBrix, double wcf)
{
    const auto [oe, f] = corrigeerWcf(beginBrix, eindBrix, wcf);
    // Example with wcf 1.04 and Brix 12.48 and 6.24 (so oe 12 and f 6): 1 − 0.010282 + 0.020965 ≈
    // 1.0107.
    return eindig(1 - 0.000856829 * oe + 0.00349412 * f);
}

double eindSGNovotnyLineair(double beginBrix, double eindBrix, double wcf)
{
    const auto [oe, f] = corrigeerWcf(beginBrix, eindBrix, wcf);
    // With the same readings: 1 − 0.028188 + 0.037656 ≈ 1.0095, about one SG point below the
    // linear correlation above.
    return eindig(1 - 0.002349 * oe + 0.006276 * f);
}

double eindSGNovotnyKwadratisch(double beginBrix, double eindBrix, double wcf)
{
    const auto [oe, f] = corrigeerWcf(beginBrix, eindBrix, wcf);
    return eindig(1 + 1.335e-5 * (oe * oe) - 3.239e-5 * (oe * f) + 2.916e-5 * (f * f) - 2.421e-3 * oe
                  + 6.219e-3 * f);
}

Formulevergelijking vergelijkHydrometer(double beginSG, double eindSG, Volgorde volgorde)
{
    // The check is written as a negated comparison so that a NaN reading is refused too, because
    // every comparison with NaN is false.
    if (!(eindSG >= laagsteSG))
        return weiger("een eind-SG onder 980 kan geen bier zijn");
    // Volgorde::Toestaan skips this check, so a final reading above the original still goes into
    // the formulas, and the simple rule then gives a negative alcohol.
    if (volgorde == Volgorde::Eisen && !(beginSG > eindSG))
        return weiger("de eind-SG moet lager zijn dan de begin-SG");
    Formulevergelijking v;
    // The rows come in a fixed order: the simple rule, then Balling on the ASBC °P of both
    // readings. Both rows show the measured FG.
    v.uitkomsten.push_back({ "(OG − FG) × 131.25", notitieEenvoudig, eindSG, alcoholEenvoudig(beginSG, eindSG) });
    v.uitkomsten.push_back({ "Balling (werkelijk extract)", notitieBalling, eindSG,
                             balling(platoASBC(beginSG), platoASBC(eindSG), eindSG).alcoholVolume });
    return v;
}

Formulevergelijking vergelijkRefractometer(double beginBrix, double eindBrix, double wcf, Volgorde volgorde)
{
    // This runs before anything divides by the WCF. The negated forms also refuse NaN.
    if (!(wcf > 0))
        return weiger("de wortcorrectiefactor moet groter zijn dan 0");
    if (!(eindBrix >= 0))
        return weiger("de eind-Brix kan niet negatief zijn");
    if (volgorde == Volgorde::Eisen && !(beginBrix > eindBrix))
        return weiger("de eind-Brix moet lager zijn dan de begin-Brix");

    struct Correlatie {
        const char* formule;
        const char* afwijking;
        double (*eindSG)(double, double, double);
    };
    const Correlatie correlaties[] = {
        { "Terrill (kubisch, 2011)", notitieTerrillKubisch, eindSGTerrillKubisch },
        { "Terrill (lineair, 2011)", notitieTerrillLineair, eindSGTerrillLineair },
        { "Novotný (lineair, 2017)", notitieNovotnyLineair, eindSGNovotnyLineair },
        { "Novotný (kwadratisch, 2017)", notitieNovotnyKwadratisch, eindSGNovotnyKwadratisch },
    };
    // This value is shared by all four rows. Only the FG, and the AE that platoASBC derives from
    // it, differs between them.
    const double beginPlato = deel(beginBrix, wcf); // the wort's Brix over the WCF reads as °P
    Formulevergelijking v;
    for (const Correlatie& c : correlaties) {
        // Each correlation gets the raw Brix and divides by the WCF itself, through corrigeerWcf.
        const double FG = c.eindSG(beginBrix, eindBrix, wcf);
        v.uitkomsten.push_back({ c.formule, c.afwijking, FG, balling(beginPlato, platoASBC(FG), FG).alcoholVolume });
    }
    return v;
}

Formuleuitkomst eigenModel(const TBrouwresultaat& resultaat)
{
    // The fitted beer SG and alcvolp are taken from the process result as they are.
    return { "procesmodel (fit)", notitieEigenModel, resultaat.bier.SG, resultaat.alcvolp };
}
