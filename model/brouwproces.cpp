#include "brouwproces.h"

#include "rekenfout.h"

#ifdef BROUWLAB_TEL_RUNS
long long aantalProcesRuns = 0;
#endif

namespace {

// 1 L = 1000 ml; the solution model takes ml.
constexpr double mlPerLiter = 1000;
// The bottling sugar is taken to weigh 1.62 g per ml.
constexpr double dichtheidBottelsuiker = 1.62;
// Atmospheric pressure in bar.
constexpr double atmosfeer = 1.01325;
// g per mol CO2.
constexpr double molmassaCO2 = 44;

} // namespace

double CO2Oplosbaarheid(double T, double p)
{
    const double pa = eindig(p + atmosfeer);
    const double T2 = eindig(T * T);
    const double T3 = eindig(T * T * T);
    const double T4 = eindig(T * T * T * T);
    const double T5 = eindig(T * T * T * T * T);
    const double T6 = eindig(T * T * T * T * T * T);
    // Solubility in mol per litre per atmosphere.
    const double k = eindig((76.3 - 2.923 * T + 0.06798 * T2 - 0.0007063 * T3 - 9.514e-6 * T4 + 3.458e-7 * T5
                             - 2.639e-9 * T6)
                            * 0.001);
    // Per litre to per 100 ml, then bar to atmospheres.
    return deel(deel(pa * k * molmassaCO2, 10), atmosfeer);
}

double alcoholVolumeprocent(double Ethanol, double Volume)
{
    return deel(deel(Ethanol, dichtheidEthanol) * 100, Volume);
}

// Every value is checked with eindig() where it is formed, so that the first
// overflow is the one reported, even in a field nothing reads.
TBrouwresultaat BerekenBrouwproces(const TRecept& R, const TBrouwconstanten& C, double glycerolfactorGisting)
{
#ifdef BROUWLAB_TEL_RUNS
    ++aantalProcesRuns;
#endif
    TBrouwresultaat u;

    // Brewing.
    u.volume = eindig(R.totaalvolume);
    u.brouwzaalrendement = eindig(C.extraheerbaar * C.msrend);
    u.moutsuiker = eindig(R.moutgewicht * C.extraheerbaar * C.msrend);
    u.a = eindig(C.vgb * C.dextrrend);
    u.eenmina = eindig(1 - u.a);
    u.vgbmoutsuiker = eindig(u.moutsuiker * u.a);
    u.ovgbmoutsuiker = eindig(u.moutsuiker * u.eenmina);
    u.eiwitwort = eindig(R.moutgewicht * C.eiwitfactorwort * C.eiwitfactorwortkoken);

    // The same figures without the loss of bvrend1.
    u.vergiste_suiker_bruto = eindig((R.extrasuiker + u.vgbmoutsuiker) * C.vgrend);
    u.onvergiste_suiker_bruto = eindig((R.extrasuiker + u.vgbmoutsuiker) * (1 - C.vgrend));
    u.ethanol_bruto = eindig(u.vergiste_suiker_bruto * C.alcoholomzet);
    u.eiwit_nagisting_bruto = eindig(u.eiwitwort * C.eiwitfactor_gisting);
    u.glycerol_bruto = eindig(R.totaalvolume * C.glycerolfactor);
    u.bottelethanol_bruto = eindig(R.bottelsuiker * C.alcoholomzet);
    u.eiwit_nb_bruto = eindig(R.moutgewicht * C.eiwitfactorwort * C.eiwitfactor_gisting * C.eiwitfactor_bottel);
    u.totaalsuiker = eindig(u.moutsuiker + R.extrasuiker);
    u.glycerol_bruto2 = eindig(R.totaalvolume * C.glycerolfactor);

    u.wort = berekenOplossingEindig(R.totaalvolume * mlPerLiter, R.extrasuiker + u.moutsuiker, u.eiwitwort, 0, 0);
    u.beginRi = u.wort.Ri;
    u.beginBrix = u.wort.Brix;
    u.beginSG = eindig(1000 * u.wort.SG);

    // Fermenting: everything that leaves the boil first loses bvrend1.
    u.extrasuiker1 = eindig(R.extrasuiker * C.bvrend1);
    u.vgbmoutsuiker1 = eindig(u.vgbmoutsuiker * C.bvrend1);
    u.ovgbmoutsuiker1 = eindig(u.ovgbmoutsuiker * C.bvrend1);
    u.eiwit1 = eindig(u.eiwitwort * C.bvrend1);
    u.volume_start_gisting = eindig(R.totaalvolume * C.bvrend1);
    u.eenminvgrend = eindig(1 - C.vgrend);
    // The extra sugar ferments like the fermentable malt sugar; the rest not at all.
    u.vergiste_suiker = eindig((u.extrasuiker1 + u.vgbmoutsuiker1) * C.vgrend);
    u.onvergiste_suiker = eindig((u.extrasuiker1 + u.vgbmoutsuiker1) * u.eenminvgrend);
    u.ethanol = eindig(u.vergiste_suiker * C.alcoholomzet);
    u.restsuiker = eindig(u.onvergiste_suiker + u.ovgbmoutsuiker1);
    u.eiwit_nagisting = eindig(u.eiwit1 * C.eiwitfactor_gisting);
    u.glycerolfactor_gisting = eindig(glycerolfactorGisting);
    u.glycerol_nagisting = eindig(u.volume_start_gisting * u.glycerolfactor_gisting);
    u.volume_eind_gisting = eindig(u.volume_start_gisting * C.krimp_verdamp);

    u.gisting = berekenOplossingEindig(
        u.volume_eind_gisting * mlPerLiter, u.restsuiker, u.eiwit_nagisting, u.ethanol, u.glycerol_nagisting);
    u.SG_gisting = eindig(1000 * u.gisting.SG);
    u.Ri_gisting = u.gisting.Ri;
    u.Brix_gisting = u.gisting.Brix;

    // Racking (loss bvrend2) and bottling; the bottling sugar ferments completely.
    u.ethanol_nh = eindig(u.ethanol * C.bvrend2);
    u.restsuiker_nh = eindig(u.restsuiker * C.bvrend2);
    u.eiwit_nh = eindig(u.eiwit_nagisting * C.bvrend2);
    u.glycerol_nh = eindig(u.glycerol_nagisting * C.bvrend2);
    u.volume_nh = eindig(u.volume_eind_gisting * C.bvrend2);
    u.bottelethanol = eindig(R.bottelsuiker * C.alcoholomzet_bottelen);
    u.ethanolbier = eindig(u.bottelethanol + u.ethanol_nh);
    u.co2suiker = eindig(R.bottelsuiker * C.co2omzet);
    u.restco2 = eindig(deel(CO2Oplosbaarheid(R.tempeindgisting, R.druk), 100) * u.volume_nh * 1000);
    u.co2totaal = eindig(u.co2suiker + u.restco2);
    u.restsuiker_nb = u.restsuiker_nh;
    u.eiwit_nb = eindig(u.eiwit_nh * C.eiwitfactor_bottel);
    u.glycerol_nb = u.glycerol_nh;
    u.volume_bottelsuiker = deel(R.bottelsuiker, dichtheidBottelsuiker);
    // The bottling water counts 1 g per ml.
    u.volume_nb = eindig(deel(u.volume_bottelsuiker, 1000) + u.volume_nh + deel(R.bottelwater, 1000));

    u.bier
        = berekenOplossingEindig(u.volume_nb * mlPerLiter, u.restsuiker_nb, u.eiwit_nb, u.ethanolbier, u.glycerol_nb);
    u.eindSG = eindig(1000 * u.bier.SG);
    u.eindRi = u.bier.Ri;
    u.eindBrix = u.bier.Brix;

    // Boiling the alcohol off a sample of volume V ml.
    const double V = eindig(u.volume_nb * mlPerLiter);
    const double P = eindig(u.eiwit_nb * C.eiwitfactor_uitkoken);
    const double E = eindig(C.alcoholrest * V);
    u.bier_zav = berekenOplossingEindig(V, u.restsuiker_nb, P, E, u.glycerol_nb);
    u.ethanol_destillaat = eindig(u.ethanolbier - eindig(C.alcoholrest + C.vervlogen) * V);
    // Sample mass before and after boiling at equal volume, g (SG relative to
    // water of 0.9982 g/ml). Refilling to the weight before adds M1 − M2 g = ml.
    const double M1 = eindig(V * u.bier.SG * dichtheidWater);
    const double M2 = eindig(V * u.bier_zav.SG * dichtheidWater);
    u.bier_zag = berekenOplossingEindig(V + eindig(M1 - M2), u.restsuiker_nb, P, E, u.glycerol_nb);

    u.alcvolp = alcoholVolumeprocent(u.ethanolbier, V);
    u.co2gewp = deel(100 * u.co2totaal, M1);
    u.alcoholomzet = C.alcoholomzet;
    u.bvrend1 = C.bvrend1;
    u.bvrend2 = C.bvrend2;
    return u;
}
