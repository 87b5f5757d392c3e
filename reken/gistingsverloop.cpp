#include "gistingsverloop.h"

#include "getaltekst.h"
#include "kengetallen.h"
#include "newton.h"
#include "plausibel.h"

#include <algorithm>

namespace {

constexpr double fitstap = 0.01; // the absolute step of every fit
constexpr double mlPerLiter = 1000;
// What the last bits of a converged fit leave of a fermentable fraction of 0.
constexpr double rekenruis = 1e-9;

// How far the fitted model may miss a reading and still reproduce it: a tenth
// of the last digit a hydrometer (0.001) or a refractometer (0.1 Brix) shows.
constexpr double sgMarge = 0.0001;
constexpr double brixMarge = 0.01;

// A reading of the model that a fit matches.
enum class Grootheid { WortSG, WortBrix, GistingSG, GistingBrix };

struct Doel {
    Grootheid grootheid;
    double waarde; // SG as a ratio, or Brix
};

double lees(const TBrouwresultaat& r, Grootheid g)
{
    switch (g) {
    case Grootheid::WortSG:
        return r.wort.SG;
    case Grootheid::WortBrix:
        return r.wort.Brix;
    case Grootheid::GistingSG:
        return r.gisting.SG;
    case Grootheid::GistingBrix:
        break;
    }
    return r.gisting.Brix;
}

bool isSG(Grootheid g) { return g == Grootheid::WortSG || g == Grootheid::GistingSG; }

// "model bereikt de aflezing niet: begin-SG 1041.3 i.p.v. 1040.0", or nothing
// when the model reproduces the target.
std::optional<std::string> gemist(const TBrouwresultaat& r, const Doel& doel)
{
    const double model = lees(r, doel.grootheid);
    const bool sg = isSG(doel.grootheid);
    if (std::abs(model - doel.waarde) <= (sg ? sgMarge : brixMarge))
        return std::nullopt;
    const char* naam = doel.grootheid == Grootheid::WortSG ? "begin-SG"
        : doel.grootheid == Grootheid::WortBrix            ? "begin-Brix"
        : sg                                               ? "SG"
                                                           : "Brix";
    const int decimalen = sg ? 1 : 2;
    const double schaal = sg ? 1000 : 1;
    return std::string("model bereikt de aflezing niet: ") + naam + ' ' + getaltekst(model * schaal, 1, decimalen)
        + " i.p.v. " + getaltekst(doel.waarde * schaal, 1, decimalen);
}

bool binnen(double x, double laagste, double hoogste) { return x >= laagste && x <= hoogste; } // false for a NaN

Rijuitkomst ongeldig(Rijuitkomst u, std::string reden)
{
    u.status = Rijstatus::Ongeldig;
    u.reden = std::move(reden);
    return u;
}

std::string samen(const std::vector<std::string>& regels)
{
    std::string tekst;
    for (const std::string& regel : regels) {
        if (!tekst.empty())
            tekst += "; ";
        tekst += regel;
    }
    return tekst;
}

// The original gravity the row's fit starts from: the one of the row's own
// instrument when the log has it, else the other one.
std::optional<Doel> begindoel(const Gistingsbasis& basis, bool hydrometer)
{
    const std::optional<Doel> viaSG = basis.beginSG
        ? std::optional<Doel>(Doel { Grootheid::WortSG, *basis.beginSG })
        : std::nullopt;
    const std::optional<Doel> viaBrix = basis.beginBrix
        ? std::optional<Doel>(Doel { Grootheid::WortBrix, *basis.beginBrix + basis.brixOffset })
        : std::nullopt;
    return hydrometer ? (viaSG ? viaSG : viaBrix) : (viaBrix ? viaBrix : viaSG);
}

// A byte that continues a UTF-8 character.
bool isVervolgbyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

std::size_t aantalTekens(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return !isVervolgbyte(c); }));
}

std::string_view eersteTekens(std::string_view utf8, std::size_t n)
{
    std::size_t tekens = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (!isVervolgbyte(utf8[i]) && tekens++ == n)
            return utf8.substr(0, i);
    return utf8;
}

const char* foutOmschrijving(FoutSoort soort)
{
    switch (soort) {
    case FoutSoort::DelingDoorNul:
        return "deling door nul";
    case FoutSoort::OngeldigeBewerking:
        return "ongeldige bewerking (0/0)";
    case FoutSoort::Overloop:
        break;
    }
    return "getal te groot (overloop)";
}

double werkelijkExtractGisting(const TBrouwresultaat& r)
{
    const double extract = eindig(r.restsuiker + r.eiwit_nagisting + r.glycerol_nagisting); // g
    const double massa = eindig(r.volume_eind_gisting * mlPerLiter * r.gisting.SG * dichtheidWater); // g
    return eindig(100 * deel(extract, massa));
}

double werkelijkExtractWort(const TBrouwresultaat& r)
{
    const double extract = eindig(r.totaalsuiker + r.eiwitwort); // g
    const double massa = eindig(r.volume * mlPerLiter * r.wort.SG * dichtheidWater); // g
    return eindig(100 * deel(extract, massa));
}

Rijuitkomst evalueerRij(const Gistingsbasis& basis, const Logregel& regel)
{
    Rijuitkomst u;
    if (regel.SG && regel.Brix)
        u.soort = Rijsoort::Beide;
    else if (regel.SG)
        u.soort = Rijsoort::Hydrometer;
    else if (regel.Brix)
        u.soort = Rijsoort::Refractometer;
    else
        return u;

    double SG20 = 0;
    if (regel.SG) {
        if (regel.digitaal) {
            if (!binnen(*regel.SG, laagsteAflezing, hoogsteAflezing))
                return ongeldig(u, "SG buiten 950–1200");
            SG20 = *regel.SG;
        } else {
            const Temperatuurcorrectie c = sgBij20(*regel.SG, regel.temperatuur.value_or(basis.ijktemperatuur),
                                                   basis.ijktemperatuur, basis.glasuitzetting);
            if (!c.geldig())
                return ongeldig(u, c.reden);
            SG20 = c.SG;
        }
        u.SG20 = SG20;
    }
    const double brix = regel.Brix.value_or(0) + basis.brixOffset;
    if (regel.Brix && !binnen(brix, laagsteBrix, hoogsteBrix))
        return ongeldig(u, "Brix buiten 0–40");

    Doel doel1 { Grootheid::GistingSG, SG20 };
    Doel doel2 { Grootheid::GistingBrix, brix };
    if (u.soort != Rijsoort::Beide) {
        const bool hydrometer = u.soort == Rijsoort::Hydrometer;
        const std::optional<Doel> begin = begindoel(basis, hydrometer);
        if (!begin)
            return ongeldig(u, hydrometer
                                   ? "begin-SG ontbreekt: een rij met alleen SG heeft het begingewicht nodig"
                                   : "begin-Brix ontbreekt: een rij met alleen Brix heeft het begingewicht nodig");
        if (isSG(begin->grootheid) && !binnen(begin->waarde, laagsteAflezing, hoogsteAflezing))
            return ongeldig(u, "begin-SG buiten 950–1200");
        if (!isSG(begin->grootheid) && !binnen(begin->waarde, laagsteBrix, hoogsteBrix))
            return ongeldig(u, "begin-Brix buiten 0–40");
        // The original gravity first, the row's own reading second.
        const Doel aflezing = hydrometer ? doel1 : doel2;
        doel1 = *begin;
        doel2 = aflezing;
    }

    try {
        // Copies: the caller's records stay as they are; both unknowns are
        // written before every run, so one pair serves every run of the fit.
        TRecept recept = basis.recept;
        TBrouwconstanten constanten = basis.constanten;
        const auto model = [&](double moutgewicht, double vgb) {
            recept.moutgewicht = moutgewicht;
            constanten.vgb = vgb;
            const TBrouwresultaat r = BerekenBrouwproces(recept, constanten, basis.glycerolfactorGisting);
            return Paar { lees(r, doel1.grootheid), lees(r, doel2.grootheid) };
        };
        const Paar fit = newton(model, doel1.waarde, doel2.waarde, basis.recept.moutgewicht, basis.constanten.vgb,
                                fitstap);
        recept.moutgewicht = fit.u1;
        // A row read at pitching fits to a vgb of 0 give or take the last bits;
        // a negative one would make negative ethanol out of nothing.
        constanten.vgb = fit.u2 < 0 && fit.u2 > -rekenruis ? 0 : fit.u2;
        const TBrouwresultaat r = BerekenBrouwproces(recept, constanten, basis.glycerolfactorGisting);

        u.moutgewicht = recept.moutgewicht;
        u.vgb = constanten.vgb;
        u.SG = r.gisting.SG;
        u.Plato = r.gisting.Plato;
        u.alcoholVolume = alcoholEindGisting(r);
        u.schijnbareVergisting = eindig(100 * Schijnbare_vggraad(r.wort.Plato, r.gisting.Plato));
        u.werkelijkExtract = werkelijkExtractGisting(r);
        u.werkelijkeVergisting = eindig(100 * werkelijke_vggraad(werkelijkExtractWort(r), u.werkelijkExtract));

        std::vector<std::string> bezwaren = onrealistischeWaarden(recept, constanten, r, Stadium::EindGisting);
        for (const Doel& doel : { doel1, doel2 })
            if (std::optional<std::string> mis = gemist(r, doel))
                bezwaren.push_back(std::move(*mis));
        if (!bezwaren.empty()) {
            u.status = Rijstatus::Onrealistisch;
            u.reden = samen(bezwaren);
            return u;
        }
    } catch (const RekenFout& fout) {
        // No figures after a fault: only what was known before the fit.
        Rijuitkomst f;
        f.soort = u.soort;
        f.SG20 = u.SG20;
        f.status = Rijstatus::Onrealistisch;
        f.reden = std::string("berekening mislukt: ") + foutOmschrijving(fout.soort());
        return f;
    }
    u.status = Rijstatus::Berekend;
    return u;
}

std::vector<Rijuitkomst> evalueerLog(const Gistingsbasis& basis, const std::vector<Logregel>& log)
{
    std::vector<Rijuitkomst> uitkomsten;
    uitkomsten.reserve(log.size());
    for (const Logregel& regel : log)
        uitkomsten.push_back(evalueerRij(basis, regel));
    return uitkomsten;
}
