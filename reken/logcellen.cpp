#include "logcellen.h"

#include "aflezingen.h"
#include "csvimport.h"
#include "getaltekst.h"
#include "vergelijkformules.h"

namespace {

bool binnen(double x, double laag, double hoog) { return x >= laag && x <= hoog; }

} // namespace

std::string zetLogcel(Logregel& regel, Logkolom kolom, std::string_view tekst)
{
    if (kolom == Logkolom::Notitie) {
        if (const std::size_t tekens = aantalTekens(tekst); tekens > maxNotitietekens)
            return "notitie van " + std::to_string(tekens) + " tekens: hoogstens " + std::to_string(maxNotitietekens);
        regel.notitie = std::string(tekst);
        return {};
    }
    const bool leeg = tekst.find_first_not_of(" \t") == std::string_view::npos;
    if (kolom == Logkolom::Tijd) {
        if (leeg)
            return "een regel heeft een tijdstip nodig";
        const std::optional<Tijdstip> t = leesTijdstip(tekst);
        if (!t)
            return "geen tijdstip: schrijf 2026-03-01 14:15 of 01-03-2026 14:15";
        if (t->metZone)
            return "tijdstip met tijdzone: schrijf de kloktijd zonder zone";
        regel.tijd = t->seconden;
        return {};
    }
    std::optional<double>& cel = kolom == Logkolom::SG ? regel.SG
                               : kolom == Logkolom::Temperatuur ? regel.temperatuur
                                                                : regel.Brix;
    if (leeg) {
        cel.reset();
        return {};
    }
    const std::optional<double> getal = kolom == Logkolom::SG ? leesSgTekst(tekst) : leesGetalTekst(tekst);
    if (!getal)
        return "geen getal (decimale punt, bijvoorbeeld 1050 of 19.5)";
    if (std::string reden = logwaardeFout(kolom, *getal); !reden.empty())
        return reden;
    cel = *getal;
    return {};
}

std::optional<double> leesSgTekst(std::string_view tekst)
{
    const std::optional<double> getal = leesGetalTekst(tekst);
    if (getal && *getal >= sgPromilleVanaf)
        return deel(*getal, 1000);
    return getal;
}

double sgAlsPromille(double getal) { return getal < sgPromilleVanaf ? eindig(getal * 1000) : getal; }

std::string logwaardeFout(Logkolom kolom, double waarde)
{
    switch (kolom) {
    case Logkolom::SG:
        return binnen(waarde, laagsteAflezing, hoogsteAflezing) ? "" : "SG buiten 950–1200";
    case Logkolom::Temperatuur:
        return binnen(waarde, laagsteTemperatuur, hoogsteTemperatuur) ? "" : "temperatuur buiten 0–80 °C";
    case Logkolom::Brix:
        return binnen(waarde, laagsteBrix, hoogsteBrix) ? "" : "Brix buiten 0–40";
    default:
        return "geen aflezing";
    }
}

std::string logfiguurTekst(const Logevaluatie& e, Logfiguur figuur)
{
    const Rijuitkomst& u = e.uitkomst;
    if (u.status != Rijstatus::Berekend)
        return {};
    struct Getoond {
        std::optional<double> waarde;
        double schaal;
        int decimalen;
    };
    const Getoond g = [&]() -> Getoond {
        switch (figuur) {
        case Logfiguur::SG20: return {u.SG20, 1000, 1};
        case Logfiguur::WareSG: return {u.SG, 1000, 1};
        case Logfiguur::Plato: return {u.Plato, 1, 2};
        case Logfiguur::Alcohol: return {u.alcoholVolume, 1, 2};
        case Logfiguur::Schijnbaar: return {u.schijnbareVergisting, 1, 1};
        case Logfiguur::Werkelijk: return {u.werkelijkeVergisting, 1, 1};
        case Logfiguur::Extract: return {u.werkelijkExtract, 1, 2};
        case Logfiguur::Novotny: return {e.novotnySG, 1000, 1};
        }
        return {std::nullopt, 1, 0};
    }();
    return g.waarde ? getaltekst(*g.waarde * g.schaal, 1, g.decimalen) : std::string();
}

std::string logcelTekst(const Logregel& regel, Logkolom kolom)
{
    switch (kolom) {
    case Logkolom::Tijd: {
        std::string t = tijdNaarTekst(regel.tijd);
        // Readings are taken to the minute; the seconds show only when the row has them.
        if (t.size() > 3 && t.compare(t.size() - 3, 3, ":00") == 0)
            t.resize(t.size() - 3);
        return t;
    }
    case Logkolom::SG:
        return regel.SG ? getaltekst(*regel.SG * 1000, 1, 1) : std::string();
    case Logkolom::Temperatuur:
        return regel.temperatuur ? getaltekst(*regel.temperatuur, 1, 1) : std::string();
    case Logkolom::Brix:
        return regel.Brix ? getaltekst(*regel.Brix, 1, 2) : std::string();
    case Logkolom::Notitie:
        return regel.notitie;
    }
    return {};
}

Logregel gecalibreerdeRegel(const Logregel& regel, const TCalibratielijnen& lijnen)
{
    Logregel r = regel;
    if (r.SG && !r.digitaal)
        r.SG = bepaalWaarde(lijnen, schaalSG, *r.SG * 1000);
    if (r.Brix)
        r.Brix = bepaalWaarde(lijnen, schaalBrix, *r.Brix);
    return r;
}

std::string evaluatiesleutel(const Gistingsbasis& basis, const TCalibratielijnen& lijnen)
{
    // Records of doubles only, so without padding: their bytes are their values.
    static_assert(sizeof(TRecept) % sizeof(double) == 0 && sizeof(TBrouwconstanten) % sizeof(double) == 0
                  && sizeof(TCalibratielijnen) == aantalSchalen * 2 * sizeof(double));
    std::string sleutel;
    const auto voeg = [&sleutel](const auto& waarde) {
        sleutel.append(reinterpret_cast<const char*>(&waarde), sizeof waarde);
    };
    voeg(basis.recept);
    voeg(basis.constanten);
    for (const std::optional<double>& g : { basis.beginSG, basis.beginBrix }) {
        voeg(g.has_value());
        voeg(g.value_or(0));
    }
    for (double g : { basis.glycerolfactorGisting, basis.ijktemperatuur, basis.glasuitzetting, basis.brixOffset })
        voeg(g);
    voeg(lijnen);
    return sleutel;
}

Logevaluatie evalueerLogregel(const Gistingsbasis& basis, const TCalibratielijnen& lijnen, const Logregel& regel,
                              Warmstart* warm)
{
    Logevaluatie e;
    Logregel r;
    try {
        r = gecalibreerdeRegel(regel, lijnen);
    } catch (const RekenFout& f) {
        e.uitkomst.status = Rijstatus::Onrealistisch;
        e.uitkomst.reden = std::string("kalibratie mislukt: ") + foutOmschrijving(f.soort());
        return e;
    }
    e.uitkomst = warm ? evalueerRij(basis, r, *warm) : evalueerRij(basis, r);
    if (e.uitkomst.soort == Rijsoort::Refractometer && basis.beginBrix && e.uitkomst.status == Rijstatus::Berekend) {
        try {
            // The calibration is in both readings already: no wort correction factor on top.
            e.novotnySG = eindig(eindSGNovotnyLineair(*basis.beginBrix + basis.brixOffset,
                                                      *r.Brix + basis.brixOffset, geenWcf));
        } catch (const RekenFout&) {
            e.novotnySG.reset();
        }
    }
    return e;
}
