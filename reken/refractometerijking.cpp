#include "refractometerijking.h"

#include "gistingsverloop.h"
#include "newton.h"
#include "rekenfout.h"

#include <cmath>

namespace {

constexpr double fitstap = 0.01;     // g malt, the step of every fit
constexpr double sgMarge = 0.0001;   // a tenth of a hydrometer's last digit
constexpr int minstePunten = 3;

// A wort: above water, within the hydrometer's scale; a Brix a refractometer shows.
bool isWort(double SG) { return SG > 1 && SG <= hoogsteAflezing; }
bool isBrix(double Brix) { return Brix >= 0 && Brix <= 40; }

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
    double som = 0;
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
                    som = eindig(som + u.verschil);
                    ++ijking.aantal;
                }
            } catch (const RekenFout& fout) {
                u.reden = std::string("berekening mislukt: ") + foutOmschrijving(fout.soort());
            }
        }
        ijking.punten.push_back(std::move(u));
    }
    ijking.teWeinig = ijking.aantal < minstePunten;
    if (ijking.aantal == 0)
        return ijking;
    ijking.offset = deel(som, ijking.aantal);
    if (ijking.aantal >= 2) {
        double kwadraten = 0;
        for (const Ijkpuntuitkomst& u : ijking.punten)
            if (u.gebruikt)
                kwadraten = eindig(kwadraten + (u.verschil - ijking.offset) * (u.verschil - ijking.offset));
        ijking.spreiding = std::sqrt(deel(kwadraten, ijking.aantal - 1));
    }
    return ijking;
}
