/*
 * Converts between the calibration page's fields and five per-scale calibration lines, and
 * computes the readings of the reference solutions. Scales are reached through a table of member
 * pointers indexed by Schaal, and one field factor turns SG into its ×1000 display. Building lines
 * reads the instruments' readings. Loading lines works back from reference values to readings. The
 * file text writes the lines, and zetCalibratiegetal puts them back one number at a time.
 */
#include "calibratiepunten.h"

#include "getaltekst.h"
#include "oplossing.h"
#include "rekenfout.h"
#include "volumeuitgewicht.h"

#include <array>

namespace {

// Indexed by Schaal, so its order must follow the scales' order; waardeVan reads or writes the
// member this table names for a scale.
constexpr std::array<double TCalibratiemeting::*, aantalSchalen> waarden {
    &TCalibratiemeting::SG,
    &TCalibratiemeting::Plato,
    &TCalibratiemeting::Brix,
    &TCalibratiemeting::Ri,
    &TCalibratiemeting::Zeiss,
};

// The fields show SG × 1000; the other scales as they are.
constexpr std::array<double, aantalSchalen> veldfactoren { 1000, 1, 1, 1, 1 };

} // namespace

double& waardeVan(TCalibratiemeting& punt, Schaal schaal) { return punt.*waarden[schaal]; }

double waardeVan(const TCalibratiemeting& punt, Schaal schaal) { return punt.*waarden[schaal]; }

// Example: SG 1.048 gives field 1048, and uitVeld(SG, 1048) gives 1.048 back; the other scales
// pass through unchanged.
double naarVeld(Schaal schaal, double waarde) { return eindig(waarde * veldfactoren[schaal]); }

double uitVeld(Schaal schaal, double veldwaarde) { return deel(veldwaarde, veldfactoren[schaal]); }

void berekenReferentiepunt(TCalibratiemeting& punt, double S, double X, bool perVolume,
    const std::function<void(const TCalibratiemeting&)>& geevalueerd)
{
    // Fills punt and notifies the caller on every evaluation, and returns SG, the value
    // volumeUitGewicht receives from each pass.
    const auto evalueer = [&](double V) {
        const TOplossingswaarden w = BerekenOplossing(V, S, 0, 0, 0);
        punt.SG = w.SG;
        punt.Plato = w.Plato;
        punt.Brix = w.Brix;
        punt.Ri = w.Ri;
        punt.Zeiss = BrixNaarZeiss(w.Brix);
        geevalueerd(punt);
        return w.SG;
    };
    if (perVolume)
        evalueer(X);
    else
        volumeUitGewicht(
            referentiePassen, [X] { return X; }, evalueer);
}

void neemReferentiewaardeOver(TCalibratiemeting& punt, Schaal schaal, double veldwaarde)
{
    waardeVan(punt, schaal) = uitVeld(schaal, veldwaarde);
}

void bouwCalibratielijnen(TCalibratielijnen& lijnen, const TCalibratiemeting& laag, const TCalibratiemeting& hoog,
    const Puntlezer& leesGemeten)
{
    for (int i = 0; i < aantalSchalen; ++i) {
        const auto schaal = static_cast<Schaal>(i);
        const double meetLaag = uitVeld(schaal, leesGemeten(schaal, Punt::Laag));
        const double meetHoog = uitVeld(schaal, leesGemeten(schaal, Punt::Hoog));
        // Readings are taken out of field units first, so each line pairs a scale's own-unit
        // reading with its reference value.
        lijnen[schaal] = CalibratieLijn(meetLaag, waardeVan(laag, schaal), meetHoog, waardeVan(hoog, schaal));
    }
}

void berekenGemetenUitLijnen(TCalibratiemeting& laag, TCalibratiemeting& hoog, const TCalibratielijnen& lijnen,
    const Puntlezer& leesBerekend, const Puntschrijver& toonGemeten)
{
    for (int i = 0; i < aantalSchalen; ++i) {
        const auto schaal = static_cast<Schaal>(i);
        neemReferentiewaardeOver(laag, schaal, leesBerekend(schaal, Punt::Laag));
        neemReferentiewaardeOver(hoog, schaal, leesBerekend(schaal, Punt::Hoog));
        const double meetLaag = gemetenUitLijn(laag, lijnen, schaal);
        const double meetHoog = gemetenUitLijn(hoog, lijnen, schaal);
        toonGemeten(schaal, Punt::Laag, meetLaag);
        toonGemeten(schaal, Punt::Hoog, meetHoog);
    }
}

double gemetenUitLijn(const TCalibratiemeting& punt, const TCalibratielijnen& lijnen, Schaal schaal)
{
    // Corrigeer with true maps a reference value to the instrument's reading;
    // gecalibreerdeAflezing passes false for the other direction.
    return naarVeld(schaal, Corrigeer(lijnen[schaal], true, waardeVan(punt, schaal)));
}

double gecalibreerdeAflezing(const TCalibratielijnen& lijnen, Schaal schaal, double aflezingVeld)
{
    return naarVeld(schaal, Corrigeer(lijnen[schaal], false, uitVeld(schaal, aflezingVeld)));
}

std::string calibratiebestandTekst(const TCalibratielijnen& lijnen)
{
    std::string tekst;
    for (const TCalibratielijn& lijn : lijnen)
        for (const double getal : { lijn.Helling, lijn.Offset })
            tekst += getalNaarTekst(getal, 1, 5) + "\r\n";
    return tekst;
}

void zetCalibratiegetal(TCalibratielijnen& lijnen, int regel, double getal)
{
    // Two lines per scale: regel / 2 picks the scale, even lines are Helling and odd lines Offset.
    // Example: regel 3 is the second scale's Offset.
    TCalibratielijn& lijn = lijnen[regel / 2];
    (regel % 2 == 0 ? lijn.Helling : lijn.Offset) = getal;
}
