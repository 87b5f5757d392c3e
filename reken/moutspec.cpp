#include "moutspec.h"

#include "oplossing.h"
#include "rekenfout.h"

namespace {

constexpr double monsterMout = 100; // g
constexpr double monsterVolume = 1000; // ml
constexpr double suikerSchatting = 75; // g, start of the sugar fit

} // namespace

Moutanalyse analyseerMout(double MC, double DBCG, double SP)
{
    double s = suikerSchatting;
    const double D = eindig((1 - deel(MC, 100)) * monsterMout); // g dry malt
    const double X = deel(D * DBCG, 100); // g extract
    // All extract counted as sugar: the Plato the analysis stands for.
    const double Pref = BerekenOplossing(monsterVolume, X, 0, 0, 0).Plato;
    const double E = deel(D * SP, 100);
    for (int pas = 0; pas < moutsuikerPassen; ++pas) {
        const TOplossingswaarden o = BerekenOplossing(monsterVolume, s, E, 0, 0);
        s = deel(s * Pref, o.Plato);
    }
    return { s, E };
}

Moutfactoren moutfactoren(const Moutanalyse& analyse)
{
    // Per 100 g of malt to per gram.
    return { deel(analyse.suiker, monsterMout), deel(analyse.eiwit, monsterMout) };
}
