#pragma once
// Priming sugar for a target carbonation: the bottling sugar (g sucrose for the
// recipe's volume of boiled wort, the process model's bottelsuiker) for which the
// bottled beer holds the wanted volumes of CO2, as the results window's "Co2
// (Volumes)" shows them (co2Volumes). Solved by Newton on the full process, on
// copies of the records; docs/bottelsuiker.md gives the method and the sugar
// factors.

#include "brouwproces.h"
#include "ketenberekening.h"

#include <string>

enum class Suikersoort {
    Sucrose,             // table sugar
    DextroseWatervrij,   // anhydrous glucose
    DextroseMonohydraat, // glucose monohydrate, the usual brewing dextrose
};

// Grams of the sugar that give the CO2 (and the ethanol) of 1 g sucrose: from the
// molar masses, with the model's sucrose yields per hexose. 1 for sucrose,
// 1.0526 anhydrous, 1.1579 monohydrate.
double suikerfactor(Suikersoort soort);

// No bottle holds more: champagne has about 6 volumes of CO2.
inline constexpr double meesteCo2Volumes = 6;

enum class Bottelsuikerstatus {
    Berekend,  // the amounts hold
    AlGenoeg,  // the beer already holds more CO2 than wanted: no priming sugar
    Geweigerd, // bad input: nothing calculated
};

struct Bottelsuikeruitkomst {
    Bottelsuikerstatus status = Bottelsuikerstatus::Geweigerd;
    // In the words the page shows: the refusal, or "het bier bevat al ..."; empty
    // when Berekend.
    std::string tekst;
    double co2ZonderSuiker = 0; // volumes CO2 of the bottled beer without priming sugar
    double sucroseRecept = 0;   // g sucrose for the recipe's totaalvolume: its bottelsuiker
    double sucrosePer10L = 0;   // g sucrose per 10 l of boiled wort
    double suikerPer10L = 0;    // g of the chosen sugar per 10 l of boiled wort
    double suikerBatch = 0;     // g of the chosen sugar for the batch
    double volumeNb = 0;        // l of bottled beer from the recipe's totaalvolume (volume_nb)
    double alcoholVoor = 0;     // % v/v before priming
    double alcoholNa = 0;       // % v/v once the priming sugar has fermented
};

// doelVolumes: volumes CO2 wanted in the bottled beer; batchLiter: litres of beer
// at bottling to prime. The residual CO2 comes from the recipe's temperature and
// pressure at the end of fermentation; its own bottelsuiker is not used.
// Refuses a target of 0 or less or above meesteCo2Volumes and a batch of 0 l or
// less; a process fault throws RekenFout.
Bottelsuikeruitkomst berekenBottelsuiker(const TRecept& recept, const TBrouwconstanten& constanten,
                                         double glycerolfactorGisting, double doelVolumes, Suikersoort soort,
                                         double batchLiter);

// The line that says which conditions of the pages a calculation used: "op basis
// van de pagina's: 20 °C, 1013 mbar, 1500 g mout, 10 l", each number as read and
// joined to its unit by a non-breaking space (U+00A0).
std::string bottelsuikerBasisregel(const Ketenbasis& basis);

