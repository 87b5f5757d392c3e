#include "plausibel.h"

#include "getaltekst.h"

namespace {

std::string regel(const char* wat, double waarde, int decimalen, const char* teken, const char* grens)
{
    return std::string(wat) + ' ' + getaltekst(waarde, 1, decimalen) + ' ' + teken + ' ' + grens;
}

} // namespace

std::vector<std::string> onrealistischeWaarden(const TRecept& recept, const TBrouwconstanten& constanten,
                                               const TBrouwresultaat& resultaat, Stadium stadium)
{
    const bool gisting = stadium == Stadium::EindGisting;
    const double SG = gisting ? resultaat.gisting.SG : resultaat.bier.SG;
    const double suiker = gisting ? resultaat.restsuiker : resultaat.restsuiker_nb; // g
    const double eiwit = gisting ? resultaat.eiwit_nagisting : resultaat.eiwit_nb;  // g
    const double ethanol = gisting ? resultaat.ethanol : resultaat.ethanolbier;     // g

    std::vector<std::string> regels;
    if (SG < laagsteSG)
        regels.push_back(regel("eind-SG", SG * 1000, 1, "<", "980"));
    if (suiker < 0)
        regels.push_back(regel("restsuiker", suiker, 1, "<", "0 g"));
    if (eiwit < 0)
        regels.push_back(regel("eiwit", eiwit, 1, "<", "0 g"));
    if (ethanol < 0)
        regels.push_back(regel("ethanol", ethanol, 1, "<", "0 g"));
    if (constanten.vgb < 0)
        regels.push_back(regel("vergistbare deel", constanten.vgb, 2, "<", "0"));
    else if (constanten.vgb > 1)
        regels.push_back(regel("vergistbare deel", constanten.vgb, 2, ">", "1"));
    if (recept.moutgewicht <= 0)
        regels.push_back(regel("moutgewicht", recept.moutgewicht, 0, "≤", "0 g"));
    return regels;
}

std::vector<std::string> onrealistischeEiwitbepaling(const Suikereiwit& se, const Eiwitfactor& factor)
{
    const char* naam = factor.constante == &TBrouwconstanten::eiwitfactorwortkoken ? "eiwitfactorkoken"
                                                                                     : "eiwitfactorwort";
    std::vector<std::string> regels;
    if (se.suiker < 0)
        regels.push_back(regel("suiker", se.suiker, 1, "<", "0 g"));
    if (se.eiwit < 0)
        regels.push_back(regel("eiwit", se.eiwit, 1, "<", "0 g"));
    if (factor.waarde < 0)
        regels.push_back(regel(naam, factor.waarde, 4, "<", "0"));
    else if (factor.waarde > 1)
        regels.push_back(regel(naam, factor.waarde, 4, ">", "1"));
    return regels;
}

std::string onrealistischRegel(const std::vector<std::string>& regels)
{
    std::string tekst;
    for (const std::string& r : regels)
        tekst += (tekst.empty() ? "onrealistisch: " : "; ") + r;
    return tekst;
}
