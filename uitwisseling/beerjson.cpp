#include "beerjson.h"

#include "getaltekst.h"
#include "oplossing.h"
#include "tekstcodering.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <unordered_set>

namespace {

using Json = nlohmann::json;
using GeordendeJson = nlohmann::ordered_json;

[[noreturn]] void fout(const std::string& reden) { throw Receptfout(reden); }

struct Eenheid {
    std::string_view naam;
    double factor;
};

// Litres, kilograms.
constexpr Eenheid volumes[] = { { "ml", 0.001 }, { "l", 1 }, { "tsp", 0.00492892159375 },
    { "tbsp", 0.01478676478125 }, { "floz", 0.0295735295625 }, { "cup", 0.2365882365 }, { "pt", 0.473176473 },
    { "qt", 0.946352946 }, { "gal", 3.785411784 }, { "bbl", 117.347765304 }, { "ifloz", 0.0284130625 },
    { "ipt", 0.56826125 }, { "iqt", 1.1365225 }, { "igal", 4.54609 }, { "ibbl", 163.65924 } };
constexpr Eenheid massas[] = { { "mg", 1e-6 }, { "g", 1e-3 }, { "kg", 1 }, { "lb", 0.45359237 },
    { "oz", 0.028349523125 } };

template <std::size_t N>
const Eenheid* zoek(const Eenheid (&tabel)[N], std::string_view naam)
{
    for (const Eenheid& e : tabel)
        if (e.naam == naam)
            return &e;
    return nullptr;
}

[[noreturn]] void onbekendeEenheid(std::string_view eenheid, const char* grootheid)
{
    fout("onbekende eenheid \"" + std::string(eenheid) + "\" voor " + grootheid);
}

// ---- reading, with the path of every value for the messages

class Waarde {
public:
    Waarde(const Json* json, std::string pad) : json_(json), pad_(std::move(pad)) { }

    bool bestaat() const { return json_ && !json_->is_null(); }
    const std::string& pad() const { return pad_; }

    Waarde operator[](const char* sleutel) const
    {
        const std::string pad = pad_.empty() ? sleutel : pad_ + "." + sleutel;
        if (!json_ || !json_->is_object())
            return { nullptr, pad };
        const auto it = json_->find(sleutel);
        return { it == json_->end() ? nullptr : &*it, pad };
    }
    std::vector<Waarde> lijst() const
    {
        std::vector<Waarde> uit;
        if (!bestaat())
            return uit;
        if (!json_->is_array())
            fout(pad_ + " is geen lijst");
        for (std::size_t i = 0; i < json_->size(); ++i)
            uit.push_back({ &(*json_)[i], pad_ + "[" + std::to_string(i) + "]" });
        return uit;
    }
    std::string tekst() const
    {
        if (!bestaat())
            return {};
        if (!json_->is_string())
            fout(pad_ + " is geen tekst");
        return json_->get<std::string>();
    }
    double getal() const
    {
        if (!bestaat())
            fout(pad_ + " ontbreekt");
        if (!json_->is_number())
            fout(pad_ + " is geen getal");
        return json_->get<double>();
    }
    std::optional<double> misschienGetal() const { return bestaat() ? std::optional(getal()) : std::nullopt; }
    bool waarheid() const { return bestaat() && json_->is_boolean() && json_->get<bool>(); }
    // A {"unit", "value"} object: the value and its unit.
    std::pair<double, std::string> metEenheid() const
    {
        if (!bestaat())
            fout(pad_ + " ontbreekt");
        if (!json_->is_object())
            fout(pad_ + " is geen object met \"unit\" en \"value\"");
        return { (*this)["value"].getal(), (*this)["unit"].tekst() };
    }

private:
    const Json* json_;
    std::string pad_;
};

// Where a unit does not fit its quantity, the message names the value.
template <class F>
double omgerekend(const Waarde& w, F&& omrekening)
{
    const auto [waarde, eenheid] = w.metEenheid();
    try {
        return omrekening(waarde, eenheid);
    } catch (const Receptfout& f) {
        fout(w.pad() + ": " + f.what());
    }
}

std::optional<double> fractie(const Waarde& w)
{
    if (!w.bestaat())
        return std::nullopt;
    const auto [waarde, eenheid] = w.metEenheid();
    if (eenheid != "%")
        fout(w.pad() + ": onbekende eenheid \"" + eenheid + "\" voor een percentage");
    return waarde / 100;
}

std::optional<double> zwaarte(const Waarde& w)
{
    if (!w.bestaat())
        return std::nullopt;
    return omgerekend(w, sgUit);
}

// The yield of a fermentable: fine grind, else the potential (points per pound
// per gallon against sucrose's 46.214), else coarse grind.
std::optional<double> opbrengst(const Waarde& y)
{
    if (const auto f = fractie(y["fine_grind"]))
        return f;
    if (const auto p = zwaarte(y["potential"]))
        return (*p - 1) * 1000 / 46.214;
    return fractie(y["coarse_grind"]);
}

// Moisture, protein and Kolbach index of the fermentable records, by name.
struct Moutgegevens {
    std::optional<double> vocht;
    std::optional<double> eiwit;
    std::optional<double> kolbach;
};

Vergistbaar leesVergistbaar(const Waarde& f, const std::map<std::string, Moutgegevens>& records)
{
    Vergistbaar v;
    v.naam = f["name"].tekst();
    v.soort = f["type"].tekst();
    v.indeling = deelIn(v.soort, v.naam);
    const bool nodig = v.indeling != Vergistbaarsoort::Overig && v.indeling != Vergistbaarsoort::Onvergistbaar;
    const Waarde hoeveelheid = f["amount"];
    if (hoeveelheid.bestaat()) {
        const auto [waarde, eenheid] = hoeveelheid.metEenheid();
        if (zoek(massas, eenheid)) {
            v.kg = kgUit(waarde, eenheid);
        } else if (zoek(volumes, eenheid)) {
            // The model weighs; a volume has no mass without a density.
            v.indeling = Vergistbaarsoort::Overig;
            v.soort = "hoeveelheid als volume (" + hoeveelheidTekst(literUit(waarde, eenheid), 2, "l") + ")";
        } else {
            onbekendeEenheid(eenheid, (hoeveelheid.pad() + " (massa)").c_str());
        }
    } else if (nodig) {
        fout(hoeveelheid.pad() + " ontbreekt");
    }
    if (const auto y = opbrengst(f["yield"]))
        v.opbrengst = *y;
    else if (nodig && v.indeling != Vergistbaarsoort::Overig)
        fout(f["yield"].pad() + " ontbreekt");
    v.vocht = fractie(f["moisture"]);
    v.eiwit = fractie(f["protein"]);
    v.kolbach = fractie(f["kolbach_index"]);
    if (const auto r = records.find(v.naam); r != records.end()) {
        v.vocht = v.vocht ? v.vocht : r->second.vocht;
        v.eiwit = v.eiwit ? v.eiwit : r->second.eiwit;
        v.kolbach = v.kolbach ? v.kolbach : r->second.kolbach;
    }
    return v;
}

std::string tijdTekst(const Waarde& timing)
{
    std::string t;
    const std::string gebruik = timing["use"].tekst();
    if (!gebruik.empty())
        t += ", " + gebruik;
    if (timing["duration"].bestaat()) {
        const auto [waarde, eenheid] = timing["duration"].metEenheid();
        t += " " + hoeveelheidTekst(waarde, 0, eenheid.c_str());
    }
    return t;
}

std::string hoeveelheidVan(const Waarde& w)
{
    if (!w.bestaat())
        return {};
    const auto [waarde, eenheid] = w.metEenheid();
    if (zoek(massas, eenheid))
        return " " + hoeveelheidTekst(kgUit(waarde, eenheid) * 1000, 1, "g");
    if (zoek(volumes, eenheid))
        return " " + hoeveelheidTekst(literUit(waarde, eenheid), 2, "l");
    return " " + hoeveelheidTekst(waarde, 1, eenheid.c_str());
}

Uitwisselrecept leesRecept(const Waarde& w, const std::map<std::string, Moutgegevens>& records)
{
    Uitwisselrecept r;
    r.naam = w["name"].tekst();
    r.soort = w["type"].tekst();
    r.brouwer = w["author"].tekst();
    r.datum = w["created"].tekst();
    r.batchLiter = omgerekend(w["batch_size"], literUit);
    r.rendement = fractie(w["efficiency"]["brewhouse"]);
    const Waarde ingredienten = w["ingredients"];
    for (const Waarde& f : ingredienten["fermentable_additions"].lijst()) {
        if (f["timing"]["use"].tekst() == "add_to_package") {
            r.nietGebruikt.push_back({ "bottelsuiker", f["name"].tekst() + hoeveelheidVan(f["amount"])
                                                           + ": de bottelsuiker volgt uit het CO2-gehalte" });
            continue;
        }
        r.vergistbaren.push_back(leesVergistbaar(f, records));
    }
    for (const Waarde& c : ingredienten["culture_additions"].lijst())
        r.gisten.push_back({ c["name"].tekst(), fractie(c["attenuation"]) });
    for (const Waarde& h : ingredienten["hop_additions"].lijst()) {
        std::string t = h["name"].tekst() + hoeveelheidVan(h["amount"]);
        if (const auto alfa = fractie(h["alpha_acid"]))
            t += " (" + hoeveelheidTekst(*alfa * 100, 1, "% alfa") + ")";
        r.nietGebruikt.push_back({ "hop", t + tijdTekst(h["timing"]) });
    }
    for (const Waarde& m : ingredienten["miscellaneous_additions"].lijst())
        r.nietGebruikt.push_back({ "overig", m["name"].tekst() + hoeveelheidVan(m["amount"]) + tijdTekst(m["timing"]) });
    for (const Waarde& m : ingredienten["water_additions"].lijst())
        r.nietGebruikt.push_back({ "water", m["name"].tekst() + hoeveelheidVan(m["amount"]) });
    for (const Waarde& s : w["mash"]["mash_steps"].lijst()) {
        std::string t = s["name"].tekst();
        if (s["step_temperature"].bestaat())
            t += " " + hoeveelheidTekst(omgerekend(s["step_temperature"], celsiusUit), 1, "°C");
        r.nietGebruikt.push_back({ "maischstap", t });
    }
    // The last fermentation step's temperature: where it ends, else where it starts.
    for (const Waarde& s : w["fermentation"]["fermentation_steps"].lijst()) {
        const Waarde t = s["end_temperature"].bestaat() ? s["end_temperature"] : s["start_temperature"];
        if (t.bestaat())
            r.eindtemperatuur = omgerekend(t, celsiusUit);
    }
    r.co2Volumes = w["carbonation"].misschienGetal();
    r.og = zwaarte(w["original_gravity"]);
    r.fg = zwaarte(w["final_gravity"]);
    r.alcohol = fractie(w["alcohol_by_volume"]);
    if (r.alcohol)
        *r.alcohol *= 100;
    r.notities = w["notes"].tekst();
    const std::string proef = w["taste"]["notes"].tekst();
    if (!proef.empty())
        r.notities += (r.notities.empty() ? "" : "\n\n") + std::string("Proefnotities: ") + proef;
    if (w["style"].bestaat())
        r.nietGebruikt.push_back({ "stijl", w["style"]["name"].tekst() });
    return r;
}

Json parseer(const std::string& tekst)
{
    // One set of keys per open object: a key twice in one object is a fault.
    std::vector<std::unordered_set<std::string>> sleutels;
    std::size_t waarden = 0;
    const Json::parser_callback_t controle = [&](int diepte, Json::parse_event_t soort, Json& waarde) {
        if (diepte > meesteJsonDiepte)
            fout("het JSON-bestand is dieper genest dan " + std::to_string(meesteJsonDiepte) + " niveaus");
        // Every value ends with one of these events; stopped before the next is kept.
        if (soort == Json::parse_event_t::value || soort == Json::parse_event_t::object_end
            || soort == Json::parse_event_t::array_end) {
            if (++waarden > meesteJsonWaarden)
                fout("het JSON-bestand heeft meer dan " + aantalMetSpaties(meesteJsonWaarden)
                     + " waarden; een recept heeft er een paar honderd");
        }
        switch (soort) {
        case Json::parse_event_t::object_start:
            sleutels.emplace_back();
            break;
        case Json::parse_event_t::object_end:
            sleutels.pop_back();
            break;
        case Json::parse_event_t::key:
            if (!sleutels.back().insert(waarde.get<std::string>()).second)
                fout("de sleutel \"" + waarde.get<std::string>() + "\" staat twee keer in hetzelfde object");
            break;
        default:
            break;
        }
        return true;
    };
    try {
        return Json::parse(tekst, controle);
    } catch (const Json::parse_error& e) {
        fout("geen geldige JSON (byte " + std::to_string(e.byte) + ")");
    } catch (const Json::out_of_range&) {
        fout("geen geldige JSON: een getal buiten het bereik van een double");
    }
}

// ---- writing

GeordendeJson metEenheid(double waarde, const char* eenheid)
{
    return GeordendeJson { { "unit", eenheid }, { "value", eindig(waarde) + 0.0 } }; // never -0
}

GeordendeJson procentWaarde(double fractie) { return metEenheid(fractie * 100, "%"); }

std::string kleineSoort(const std::string& soort) { return kleineLetters(soort); }

GeordendeJson vergistbaarBasis(const Vergistbaar& v)
{
    GeordendeJson f;
    f["name"] = v.naam;
    f["type"] = kleineSoort(v.soort);
    f["yield"] = { { "fine_grind", procentWaarde(v.opbrengst) } };
    f["color"] = metEenheid(0, "SRM");
    return f;
}

} // namespace

double kgUit(double waarde, std::string_view eenheid)
{
    const Eenheid* e = zoek(massas, eenheid);
    if (!e)
        onbekendeEenheid(eenheid, "een massa");
    return waarde * e->factor;
}

double literUit(double waarde, std::string_view eenheid)
{
    const Eenheid* e = zoek(volumes, eenheid);
    if (!e)
        onbekendeEenheid(eenheid, "een volume");
    return waarde * e->factor;
}

double celsiusUit(double waarde, std::string_view eenheid)
{
    if (eenheid == "C")
        return waarde;
    if (eenheid == "F")
        return (waarde - 32) * 5 / 9;
    onbekendeEenheid(eenheid, "een temperatuur");
}

double sgUit(double waarde, std::string_view eenheid)
{
    // 1038 for 1.038 is common in real files.
    if (eenheid == "sg")
        return alsSG(waarde).value_or(waarde);
    // Plato and Brix are both % sucrose by weight.
    if (eenheid == "plato" || eenheid == "brix")
        return PlatoNaarSG(waarde);
    onbekendeEenheid(eenheid, "een dichtheid");
}

std::vector<Uitwisselrecept> leesBeerJson(std::string_view inhoud)
{
    if (inhoud.substr(0, 3) == "\xEF\xBB\xBF")
        inhoud.remove_prefix(3);
    const Json document = parseer(isUtf8(inhoud) ? std::string(inhoud) : windows1252NaarUtf8(inhoud));
    const Waarde wortel(&document, "");
    const Waarde beerjson = wortel["beerjson"];
    if (!document.is_object() || !beerjson.bestaat())
        fout("JSON, maar geen BeerJSON: de sleutel \"beerjson\" ontbreekt");
    const double versie = beerjson["version"].getal();
    bool bekend = false;
    for (const double v : beerjsonVersies)
        bekend = bekend || std::abs(versie - v) < 1e-9;
    if (!bekend)
        fout("BeerJSON-versie " + kortsteTekst(versie) + " wordt niet gelezen (wel 1.0, 2.01 en 2.06)");

    std::map<std::string, Moutgegevens> records;
    for (const Waarde& f : beerjson["fermentables"].lijst())
        records[f["name"].tekst()] = { fractie(f["moisture"]), fractie(f["protein"]), fractie(f["kolbach_index"]) };
    const std::vector<Waarde> recepten = beerjson["recipes"].lijst();
    if (recepten.empty())
        fout("het BeerJSON-bestand bevat geen recept (beerjson.recipes)");
    std::vector<Uitwisselrecept> uit;
    for (std::size_t i = 0; i < recepten.size(); ++i) {
        try {
            uit.push_back(leesRecept(recepten[i], records));
        } catch (const Receptfout& f) {
            if (recepten.size() == 1)
                throw;
            std::string n;
            try {
                n = recepten[i]["name"].tekst();
            } catch (const Receptfout&) {
            }
            fout("recept " + std::to_string(i + 1) + (n.empty() ? "" : " (\"" + n + "\")") + ": " + f.what());
        }
    }
    return uit;
}

std::string schrijfBeerJson(const Uitwisselrecept& r)
{
    GeordendeJson recept;
    recept["name"] = r.naam.empty() ? std::string("Brouwsel") : r.naam;
    recept["type"] = "all grain";
    recept["author"] = r.brouwer;
    if (!r.datum.empty())
        recept["created"] = r.datum;
    recept["batch_size"] = metEenheid(r.batchLiter, "l");
    recept["efficiency"] = { { "brewhouse", procentWaarde(r.rendement.value_or(1)) } };

    GeordendeJson vergistbaren = GeordendeJson::array();
    GeordendeJson records = GeordendeJson::array();
    for (const Vergistbaar& v : r.vergistbaren) {
        GeordendeJson f = vergistbaarBasis(v);
        f["amount"] = metEenheid(v.kg, "kg");
        vergistbaren.push_back(f);
        if (v.eiwit || v.vocht) {
            GeordendeJson record = vergistbaarBasis(v);
            if (v.vocht)
                record["moisture"] = procentWaarde(*v.vocht);
            if (v.eiwit)
                record["protein"] = procentWaarde(*v.eiwit);
            if (v.kolbach)
                record["kolbach_index"] = procentWaarde(*v.kolbach);
            records.push_back(record);
        }
    }
    GeordendeJson ingredienten;
    ingredienten["fermentable_additions"] = vergistbaren;
    GeordendeJson culturen = GeordendeJson::array();
    for (const Gist& g : r.gisten) {
        GeordendeJson c { { "name", g.naam }, { "type", "ale" }, { "form", "dry" } };
        if (g.vergistingsgraad)
            c["attenuation"] = procentWaarde(*g.vergistingsgraad);
        c["amount"] = metEenheid(1, "pkg");
        culturen.push_back(c);
    }
    ingredienten["culture_additions"] = culturen;
    recept["ingredients"] = ingredienten;
    if (!r.notities.empty())
        recept["notes"] = r.notities;
    if (r.og)
        recept["original_gravity"] = metEenheid(*r.og, "sg");
    if (r.fg)
        recept["final_gravity"] = metEenheid(*r.fg, "sg");
    if (r.alcohol)
        recept["alcohol_by_volume"] = metEenheid(*r.alcohol, "%");
    if (r.co2Volumes)
        recept["carbonation"] = eindig(*r.co2Volumes);
    if (r.eindtemperatuur)
        recept["fermentation"] = { { "name", "Gisting" },
            { "fermentation_steps",
                GeordendeJson::array({ { { "name", "Hoofdgisting" },
                    { "end_temperature", metEenheid(*r.eindtemperatuur, "C") } } }) } };

    GeordendeJson beerjson;
    beerjson["version"] = beerjsonSchrijfversie;
    if (!records.empty())
        beerjson["fermentables"] = records;
    beerjson["recipes"] = GeordendeJson::array({ recept });
    return GeordendeJson { { "beerjson", beerjson } }.dump(2) + "\n";
}
