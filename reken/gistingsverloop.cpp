#include "gistingsverloop.h"

#include "getaltekst.h"
#include "kengetallen.h"
#include "newton.h"
#include "plausibel.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

namespace {

// A row made ready for its fit: its kind and SG at 20 °C, and the two readings
// the fit matches; or, when it is not fitted, its outcome (doelen empty).
struct Voorbereid {
    Rijuitkomst u;
    std::optional<std::pair<Doel, Doel>> doelen;
};

Voorbereid bereidVoor(const Gistingsbasis& basis, const Logregel& regel)
{
    Rijuitkomst u;
    if (regel.SG && regel.Brix)
        u.soort = Rijsoort::Beide;
    else if (regel.SG)
        u.soort = Rijsoort::Hydrometer;
    else if (regel.Brix)
        u.soort = Rijsoort::Refractometer;
    else
        return {u, {}};

    double SG20 = 0;
    if (regel.SG) {
        if (regel.digitaal) {
            if (!binnen(*regel.SG, laagsteAflezing, hoogsteAflezing))
                return {ongeldig(u, "SG buiten 950–1200"), {}};
            SG20 = *regel.SG;
        } else {
            const Temperatuurcorrectie c = sgBij20(*regel.SG, regel.temperatuur.value_or(basis.ijktemperatuur),
                                                   basis.ijktemperatuur, basis.glasuitzetting);
            if (!c.geldig())
                return {ongeldig(u, c.reden), {}};
            SG20 = c.SG;
        }
        u.SG20 = SG20;
    }
    const double brix = regel.Brix.value_or(0) + basis.brixOffset;
    if (regel.Brix && !binnen(brix, laagsteBrix, hoogsteBrix))
        return {ongeldig(u, "Brix buiten 0–40"), {}};

    Doel doel1 { Grootheid::GistingSG, SG20 };
    Doel doel2 { Grootheid::GistingBrix, brix };
    if (u.soort != Rijsoort::Beide) {
        const bool hydrometer = u.soort == Rijsoort::Hydrometer;
        const std::optional<Doel> begin = begindoel(basis, hydrometer);
        if (!begin)
            return {ongeldig(u, hydrometer
                                    ? "begin-SG ontbreekt: een rij met alleen SG heeft het begingewicht nodig"
                                    : "begin-Brix ontbreekt: een rij met alleen Brix heeft het begingewicht nodig"),
                    {}};
        if (isSG(begin->grootheid) && !binnen(begin->waarde, laagsteAflezing, hoogsteAflezing))
            return {ongeldig(u, "begin-SG buiten 950–1200"), {}};
        if (!isSG(begin->grootheid) && !binnen(begin->waarde, laagsteBrix, hoogsteBrix))
            return {ongeldig(u, "begin-Brix buiten 0–40"), {}};
        // The original gravity first, the row's own reading second.
        const Doel aflezing = hydrometer ? doel1 : doel2;
        doel1 = *begin;
        doel2 = aflezing;
    }
    return {u, std::pair { doel1, doel2 }};
}

// The process model as a fit of a row sees it: (moutgewicht, vgb) to the two
// readings matched. Copies: the caller's records stay as they are; both
// unknowns are written before every run, so one pair serves every run.
class Rijmodel {
public:
    Rijmodel(const Gistingsbasis& basis, Doel doel1, Doel doel2)
        : basis_(basis), recept_(basis.recept), constanten_(basis.constanten), doel1_(doel1), doel2_(doel2)
    {
    }
    TBrouwresultaat run(double moutgewicht, double vgb) const
    {
        recept_.moutgewicht = moutgewicht;
        constanten_.vgb = vgb;
        return BerekenBrouwproces(recept_, constanten_, basis_.glycerolfactorGisting);
    }
    Paar operator()(double moutgewicht, double vgb) const
    {
        const TBrouwresultaat r = run(moutgewicht, vgb);
        return Paar { lees(r, doel1_.grootheid), lees(r, doel2_.grootheid) };
    }
    const TRecept& recept() const { return recept_; }
    const TBrouwconstanten& constanten() const { return constanten_; }

private:
    const Gistingsbasis& basis_;
    // Written before every run, so the model is one pair of records for the whole fit.
    mutable TRecept recept_;
    mutable TBrouwconstanten constanten_;
    Doel doel1_;
    Doel doel2_;
};

// How far a chord step may still move the unknowns when the fit has settled:
// far below what moves a shown figure (a malt weight a nanogram off moves an SG
// by 1e-14), far above what the last bits of the process model move them by.
constexpr double rustMout = 1e-9; // g
constexpr double rustVgb = 1e-12;
constexpr int maxKoordestappen = 8;
// Rows fitted with one set of quotients before they are formed afresh at a
// row's solution; also when a row needed more than koordestappenVers steps.
constexpr int quotientenHoogstens = 64;
constexpr int koordestappenVers = 4;

// Chord steps from the warm start: u += J⁻¹ (doel − model(u)) with warm's
// quotients; the solution once a step moves neither unknown by more than the
// bounds above, nothing when maxKoordestappen steps do not get there.
std::optional<Paar> koorde(Rijmodel& model, const Doel& doel1, const Doel& doel2, const Warmstart::Punt& w,
                           int& stappen)
{
    double u1 = w.moutgewicht;
    double u2 = w.vgb;
    const double D = eindig(eindig(w.J11 * w.J22) - eindig(w.J21 * w.J12));
    for (stappen = 1; stappen <= maxKoordestappen; ++stappen) {
        const Paar R = model(u1, u2);
        const double f1 = eindig(doel1.waarde - R.u1);
        const double f2 = eindig(doel2.waarde - R.u2);
        const double delta1 = deel(eindig(eindig(f1 * w.J22) - eindig(f2 * w.J12)), D);
        const double delta2 = deel(eindig(eindig(f2 * w.J11) - eindig(f1 * w.J21)), D);
        u1 = eindig(u1 + delta1);
        u2 = eindig(u2 + delta2);
        if (std::abs(delta1) <= rustMout && std::abs(delta2) <= rustVgb)
            return Paar { u1, u2 };
    }
    return std::nullopt;
}

// The forward-difference quotients of the model at (u1, u2), the way the fit forms them.
void zetQuotienten(Rijmodel& model, Warmstart::Punt& w, double u1, double u2)
{
    const Paar R = model(u1, u2);
    const Paar R_u1 = model(eindig(u1 + fitstap), u2);
    const Paar R_u2 = model(u1, eindig(u2 + fitstap));
    w.J11 = deel(eindig(R_u1.u1 - R.u1), fitstap);
    w.J12 = deel(eindig(R_u2.u1 - R.u1), fitstap);
    w.J21 = deel(eindig(R_u1.u2 - R.u2), fitstap);
    w.J22 = deel(eindig(R_u2.u2 - R.u2), fitstap);
    w.sindsQuotienten = 0;
}

// The row's figures and checks at the fitted unknowns.
Rijuitkomst uitkomstBij(Rijmodel& model, Rijuitkomst u, const Doel& doel1, const Doel& doel2, Paar fit)
{
    // A row read at pitching fits to a vgb of 0 give or take the last bits;
    // a negative one would make negative ethanol out of nothing.
    const double vgb = fit.u2 < 0 && fit.u2 > -rekenruis ? 0 : fit.u2;
    const TBrouwresultaat r = model.run(fit.u1, vgb);

    u.moutgewicht = fit.u1;
    u.vgb = vgb;
    u.SG = r.gisting.SG;
    u.Plato = r.gisting.Plato;
    u.alcoholVolume = alcoholEindGisting(r);
    u.schijnbareVergisting = eindig(100 * Schijnbare_vggraad(r.wort.Plato, r.gisting.Plato));
    u.werkelijkExtract = werkelijkExtractGisting(r);
    u.werkelijkeVergisting = eindig(100 * werkelijke_vggraad(werkelijkExtractWort(r), u.werkelijkExtract));

    std::vector<std::string> bezwaren
        = onrealistischeWaarden(model.recept(), model.constanten(), r, Stadium::EindGisting);
    for (const Doel& doel : { doel1, doel2 })
        if (std::optional<std::string> mis = gemist(r, doel))
            bezwaren.push_back(std::move(*mis));
    if (!bezwaren.empty()) {
        u.status = Rijstatus::Onrealistisch;
        u.reden = samen(bezwaren);
        return u;
    }
    u.status = Rijstatus::Berekend;
    return u;
}

// The fit from the recipe's malt weight and the constants' vgb, exactly as every fit runs.
Rijuitkomst koudeFit(const Gistingsbasis& basis, const Rijuitkomst& u, const Doel& doel1, const Doel& doel2)
{
    try {
        Rijmodel model(basis, doel1, doel2);
        const Paar fit = newton(model, doel1.waarde, doel2.waarde, basis.recept.moutgewicht, basis.constanten.vgb,
                                fitstap);
        return uitkomstBij(model, u, doel1, doel2, fit);
    } catch (const RekenFout& fout) {
        // No figures after a fault: only what was known before the fit.
        Rijuitkomst f;
        f.soort = u.soort;
        f.SG20 = u.SG20;
        f.status = Rijstatus::Onrealistisch;
        f.reden = std::string("berekening mislukt: ") + foutOmschrijving(fout.soort());
        return f;
    }
}

} // namespace

Rijuitkomst evalueerRij(const Gistingsbasis& basis, const Logregel& regel)
{
    const Voorbereid v = bereidVoor(basis, regel);
    if (!v.doelen)
        return v.u;
    return koudeFit(basis, v.u, v.doelen->first, v.doelen->second);
}

Rijuitkomst evalueerRij(const Gistingsbasis& basis, const Logregel& regel, Warmstart& warm)
{
    const Voorbereid v = bereidVoor(basis, regel);
    if (!v.doelen)
        return v.u; // a row without a fit leaves the warm start to the next one
    const auto& [doel1, doel2] = *v.doelen;
    Rijmodel model(basis, doel1, doel2);
    Warmstart::Punt& w = warm.soorten[int(v.u.soort) - int(Rijsoort::Hydrometer)];
    if (w.geldig) {
        try {
            int stappen = 0;
            if (const std::optional<Paar> fit = koorde(model, doel1, doel2, w, stappen)) {
                Rijuitkomst u = uitkomstBij(model, v.u, doel1, doel2, *fit);
                if (u.status == Rijstatus::Berekend) {
                    w.moutgewicht = fit->u1;
                    w.vgb = fit->u2;
                    if (++w.sindsQuotienten >= quotientenHoogstens || stappen > koordestappenVers)
                        zetQuotienten(model, w, fit->u1, fit->u2);
                    return u;
                }
            }
        } catch (const RekenFout&) {
            // from the cold start below, which says what faults
        }
    }
    // A row the model cannot reproduce (an outlier) leaves the warm start to the next one.
    Rijuitkomst u = koudeFit(basis, v.u, doel1, doel2);
    if (u.status == Rijstatus::Berekend) {
        try {
            zetQuotienten(model, w, u.moutgewicht, u.vgb);
            w.moutgewicht = u.moutgewicht;
            w.vgb = u.vgb;
            w.geldig = true;
        } catch (const RekenFout&) {
            w.geldig = false;
        }
    }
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
