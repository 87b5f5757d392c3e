#include "refractometerijking.h"

#include "getaltekst.h"
#include "gistingsverloop.h"
#include "newton.h"
#include "rekenfout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double fitstap = 0.01;     // g malt, the step of every fit
constexpr double sgMarge = 0.0001;   // a tenth of a hydrometer's last digit
constexpr int minstePunten = 3;

// A wort: above water, within the hydrometer's scale; a Brix a refractometer shows.
bool isWort(double SG) { return SG > 1 && SG <= hoogsteAflezing; }
bool isBrix(double Brix) { return Brix >= 0 && Brix <= 40; }

// The calendar day of a time in a log (seconds since 1970 of the local clock).
std::int64_t dag(std::int64_t tijd)
{
    constexpr std::int64_t etmaal = 86400;
    return tijd / etmaal - (tijd % etmaal < 0 ? 1 : 0);
}

} // namespace

std::optional<double> modelBrixVanWort(const TRecept& recept, const TBrouwconstanten& constanten,
                                       double glycerolfactorGisting, double SG)
{
    TRecept r = recept;
    r.extrasuiker = 0; // a wort of malt alone
    const auto model = [&](double moutgewicht) {
        r.moutgewicht = moutgewicht;
        return BerekenBrouwproces(r, constanten, glycerolfactorGisting).wort.SG;
    };
    r.moutgewicht = newton1(model, SG, recept.moutgewicht, fitstap);
    const TBrouwresultaat wort = BerekenBrouwproces(r, constanten, glycerolfactorGisting);
    if (std::abs(wort.wort.SG - SG) > sgMarge)
        return std::nullopt;
    return wort.wort.Brix;
}

Refractometerijking bepaalRefractometerijking(const std::vector<Ijkpunt>& punten, const TRecept& recept,
                                              const TBrouwconstanten& constanten, double glycerolfactorGisting,
                                              bool ookAndereWorts)
{
    Refractometerijking ijking;
    std::vector<std::int64_t> dagen;
    std::optional<double> eersteBrix;
    bool verschillend = false; // not all read alike
    for (const Ijkpunt& p : punten) {
        Ijkpuntuitkomst u;
        if (!p.alleenGerstemout && !ookAndereWorts) {
            u.reden = "geen wort van alleen gerstemout";
        } else if (!isWort(p.SG)) {
            u.reden = "SG buiten 1.000–1.200";
        } else if (!isBrix(p.Brix)) {
            u.reden = "Brix buiten 0–40";
        } else {
            try {
                const std::optional<double> modelBrix
                    = modelBrixVanWort(recept, constanten, glycerolfactorGisting, p.SG);
                if (!modelBrix) {
                    u.reden = "het model bereikt de SG van deze wort niet";
                } else {
                    u.modelBrix = *modelBrix;
                    u.verschil = eindig(u.modelBrix - p.Brix);
                    u.gebruikt = true;
                    ++ijking.aantal;
                    verschillend = verschillend || (eersteBrix && p.Brix != *eersteBrix);
                    eersteBrix = eersteBrix.value_or(p.Brix);
                    if (std::find(dagen.begin(), dagen.end(), dag(p.tijd)) == dagen.end())
                        dagen.push_back(dag(p.tijd));
                }
            } catch (const RekenFout& fout) {
                u.reden = std::string("berekening mislukt: ") + foutOmschrijving(fout.soort());
            }
        }
        ijking.punten.push_back(std::move(u));
    }
    ijking.teWeinig = ijking.aantal < minstePunten;
    ijking.brouwsels = static_cast<int>(dagen.size());
    if (ijking.aantal == 0)
        return ijking;

    // Means of the reading and of the model's Brix, and the sums of squares about them.
    double somBrix = 0, somModel = 0;
    for (std::size_t i = 0; i < punten.size(); ++i)
        if (ijking.punten[i].gebruikt) {
            somBrix = eindig(somBrix + punten[i].Brix);
            somModel = eindig(somModel + ijking.punten[i].modelBrix);
        }
    const double gemBrix = deel(somBrix, ijking.aantal);
    const double gemModel = deel(somModel, ijking.aantal);
    double xx = 0, xy = 0;
    for (std::size_t i = 0; i < punten.size(); ++i)
        if (ijking.punten[i].gebruikt) {
            const double x = punten[i].Brix - gemBrix;
            xx = eindig(xx + x * x);
            xy = eindig(xy + x * (ijking.punten[i].modelBrix - gemModel));
        }
    // The sum of squares of the points about the line with gain versterking through their means.
    const auto restkwadraten = [&](double versterking) {
        double som = 0;
        for (std::size_t i = 0; i < punten.size(); ++i)
            if (ijking.punten[i].gebruikt) {
                const double rest
                    = ijking.punten[i].modelBrix - gemModel - versterking * (punten[i].Brix - gemBrix);
                som = eindig(som + rest * rest);
            }
        return som;
    };
    if (!ijking.teWeinig && verschillend) {
        const double versterking = deel(xy, xx);
        const double spreiding = std::sqrt(deel(restkwadraten(versterking), ijking.aantal - 2));
        ijking.versterkingsfout = deel(std::max(spreiding, leesfoutBrix), std::sqrt(xx));
        if (ijking.versterkingsfout <= grootsteVersterkingsfout) {
            ijking.eigenVersterking = true;
            ijking.versterking = versterking;
            ijking.spreiding = spreiding;
        }
    }
    if (!ijking.eigenVersterking && ijking.aantal >= 2)
        ijking.spreiding = std::sqrt(deel(restkwadraten(1), ijking.aantal - 1));
    ijking.offset = eindig(gemModel - ijking.versterking * gemBrix);
    return ijking;
}

std::string ijkingsmelding(const Refractometerijking& ijking)
{
    const auto aantal = [](int n, const char* een, const char* meer) {
        return std::to_string(n) + " " + (n == 1 ? een : meer);
    };
    const auto getal = [](double waarde, int decimalen) { return getaltekst(waarde, 1, decimalen); };
    std::string t = "Refractometer geijkt met " + aantal(ijking.aantal, "wort", "worts") + " uit "
        + aantal(ijking.brouwsels, "brouwsel", "brouwsels") + ": Brix";
    if (ijking.eigenVersterking)
        t += " × " + getal(ijking.versterking, 3);
    t += (ijking.offset < 0 ? " - " : " + ") + getal(std::abs(ijking.offset), 2) + ", spreiding "
        + getal(ijking.spreiding, 2) + " Brix.";
    if (!ijking.eigenVersterking && ijking.versterkingsfout > 0)
        t += "\rAlleen een verschuiving: deze worts leggen de helling niet vast (± " + getal(ijking.versterkingsfout, 2)
            + ", nodig ± " + getal(grootsteVersterkingsfout, 2) + "); worts van meer uiteenlopende sterkte doen dat wel.";
    if (ijking.teWeinig)
        t += "\rMinder dan drie punten: de ijking is onzeker; meet meer worts.";
    const Ijkingsnauwkeurigheid& n = gemetenIjkingsnauwkeurigheid;
    t += "\rOp " + std::to_string(n.bieren) + " gepubliceerde bieren, elk geijkt met " + std::to_string(n.minsteWorts)
        + " tot " + std::to_string(n.meesteWorts) + " worts van andere brouwsels: eind-SG ± " + getal(n.eindSGRms, 2)
        + " punten RMS (Novotný lineair: ± " + getal(n.novotnyRms, 2) + ").";
    return t;
}
