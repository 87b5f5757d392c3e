#include "infusiestap.h"

#include "infusie.h"
#include "rekenfout.h"

namespace {

constexpr double kookpunt = 100; // °C

} // namespace

Infusieuitkomst berekenInfusiestap(const Infusiestap& stap, const Veldschrijver& schrijf)
{
    const double Tstap = stap.Tstap, Mmout = stap.Mmout, Tbeslag = stap.Tbeslag;
    double Vtoevoegen = stap.Vtoevoegen;
    double Tpan = stap.Tpan;
    const auto watertemperatuur = [&] {
        return BerekenBrouwwaterTemperatuur(
            stap.Materiaal, Tstap, Mmout, stap.Vwater, Vtoevoegen, stap.Mpan, Tbeslag, Tpan);
    };

    Infusieuitkomst uit;
    if (stap.methode == Opwarmmethode::WaterToevoegen) {
        // The tun already holds the mash and has its temperature.
        Tpan = Tbeslag;
        schrijf({ "TbrouwketelEdit", Tpan, 2, 2 });
        uit.Tw = watertemperatuur();
    }
    else {
        // The tun is heated with the water, so it ends at the water's temperature.
        Tpan = Tstap;
        for (int pas = 0; pas < panTemperatuurPassen; ++pas) {
            uit.Tw = watertemperatuur();
            Tpan = uit.Tw;
            schrijf({ "TbrouwketelEdit", Tpan, 2, 2 });
        }
    }

    if (stap.kokendWater) {
        if (Tstap > Tbeslag) {
            // The volume of boiling water that brings the mash to Tstap.
            Vtoevoegen = Mmout == 0 ? 1 : 0.1 * Mmout;
            for (int pas = 0; pas < kokendWaterPassen; ++pas) {
                uit.Tw = watertemperatuur();
                Vtoevoegen = deel((uit.Tw - Tstap) * Vtoevoegen, kookpunt - Tstap);
            }
            schrijf({ "VbrouwEdit", Vtoevoegen, 2, 2 });
            schrijf({ "TbrouwketelEdit", Tpan, 2, 2 });
            schrijf({ "TbrouwwaterEdit", uit.Tw, 2, 2 });
        }
        else {
            uit.meldingen.push_back({ Meldingsoort::Informatie,
                "de temperatuur van de volgende stap kan niet lager zijn dan de huidige stap" });
        }
    }
    return uit;
}
