#include "bottelsuiker.h"

#include "getaltekst.h"
#include "kengetallen.h"
#include "newton.h"
#include "rekenfout.h"

#include <algorithm>

namespace {

// g/mol. Hydrolysis splits one sucrose into two hexoses, each fermenting alike.
constexpr double molmassaSucrose = 342.30;
constexpr double molmassaGlucose = 180.16;
constexpr double molmassaGlucoseMonohydraat = 198.17;

// The recipe window's batch: 10 l of boiled wort.
constexpr double literPer10L = 10;

// Newton starts at no priming sugar and steps 1 g: CO2 volumes are all but a
// straight line in grams (about 0.025 volumes per g for the default recipe),
// so the first iteration lands within a fraction of a gram and the others
// polish; a gram keeps the difference far above rounding.
constexpr double startGram = 0;
constexpr double stapGram = 1;

struct Primingrun {
    double co2Volumes;
    TBrouwresultaat resultaat;
};

Primingrun draai(TRecept recept, const TBrouwconstanten& constanten, double glycerolfactorGisting, double gram)
{
    recept.bottelsuiker = gram;
    const TBrouwresultaat r = BerekenBrouwproces(recept, constanten, glycerolfactorGisting);
    return { co2Volumes(r), r };
}

Bottelsuikeruitkomst weiger(std::string reden)
{
    Bottelsuikeruitkomst u;
    u.tekst = std::move(reden);
    return u;
}

} // namespace

double suikerfactor(Suikersoort soort)
{
    switch (soort) {
    case Suikersoort::DextroseWatervrij:
        return 2 * molmassaGlucose / molmassaSucrose;
    case Suikersoort::DextroseMonohydraat:
        return 2 * molmassaGlucoseMonohydraat / molmassaSucrose;
    case Suikersoort::Sucrose:
        break;
    }
    return 1;
}

Bottelsuikeruitkomst berekenBottelsuiker(const TRecept& recept, const TBrouwconstanten& constanten,
                                         double glycerolfactorGisting, double doelVolumes, Suikersoort soort,
                                         double batchLiter)
{
    if (!(doelVolumes > 0))
        return weiger("het gewenste CO2-gehalte moet groter zijn dan 0 volumes");
    if (!(doelVolumes <= meesteCo2Volumes))
        return weiger("meer dan " + getaltekst(meesteCo2Volumes, 1, 0)
                      + " volumes CO2 houdt geen fles: champagne heeft er ongeveer zoveel");
    if (!(batchLiter > 0))
        return weiger("het volume bier om te bottelen moet groter zijn dan 0 liter");

    Bottelsuikeruitkomst u;
    const Primingrun zonder = draai(recept, constanten, glycerolfactorGisting, 0);
    u.co2ZonderSuiker = zonder.co2Volumes;
    u.alcoholVoor = alcoholVoorBottelen(zonder.resultaat);
    if (doelVolumes < u.co2ZonderSuiker) {
        u.status = Bottelsuikerstatus::AlGenoeg;
        u.tekst = "het bier bevat al " + getaltekst(u.co2ZonderSuiker, 1, 2) + " volumes CO2";
        u.volumeNb = zonder.resultaat.volume_nb;
        u.alcoholNa = u.alcoholVoor;
        return u;
    }

    const auto co2BijGram = [&](double gram) {
        return draai(recept, constanten, glycerolfactorGisting, gram).co2Volumes;
    };
    // At a target equal to the beer's own CO2 rounding can leave a trace below 0.
    const double gram = std::max(0.0, newton1(co2BijGram, doelVolumes, startGram, stapGram));
    const Primingrun met = draai(recept, constanten, glycerolfactorGisting, gram);

    u.status = Bottelsuikerstatus::Berekend;
    u.sucroseRecept = gram;
    u.sucrosePer10L = eindig(deel(gram, recept.totaalvolume) * literPer10L);
    u.suikerPer10L = eindig(u.sucrosePer10L * suikerfactor(soort));
    u.volumeNb = met.resultaat.volume_nb;
    // totaalvolume litres of boiled wort become volume_nb litres of bottled beer.
    u.suikerBatch = eindig(eindig(gram * suikerfactor(soort)) * deel(batchLiter, u.volumeNb));
    u.alcoholNa = met.resultaat.alcvolp;
    return u;
}

std::string bottelsuikerBasisregel(const Ketenbasis& basis)
{
    // A number and its unit stay on one line: a non-breaking space between them.
    const auto met = [&basis](const char* veld, const char* eenheid) {
        return korteGetaltekst(basis.waarde(veld)) + "\u00A0" + eenheid;
    };
    return "op basis van de pagina's: " + met("tempeindgisting1Edit", "°C") + ", " + met("drukEdit", "mbar") + ", "
        + met("moutedit", "g mout") + ", " + met("totaalvolumeEdit", "l");
}
