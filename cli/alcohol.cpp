/*
 * Runs the "alcohol" command. leesOpdracht checks the arguments against the method, reading and
 * input tables and fills an Opdracht. alcohol turns each reading into an Alcoholmetingen field
 * through identity calibration lines, calls berekenAlcoholmethode, and prints the outcome either
 * as text or as one JSON object. The input options for recipe, constants and glycerol factor are
 * built once by alleInvoeropties. The parser, the JSON writer and invoeropties all share that one
 * table, and each option reaches its value through a function that returns a reference into a
 * given Invoer.
 */
#include "alcohol.h"

#include "aflezingen.h"
#include "argumenten.h"
#include "getaltekst.h"
#include "json.h"
#include "schalen.h"
#include "uitkomsten.h"
#include "vensterstandaard.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// Each row of a Standaardveld table becomes one option whose name is the field name with "_"
// turned into "-". The lambda keeps two member pointers, so plek(invoer) yields
// (invoer.*record).*veld, a reference into the record inside that Invoer.
template <class Record, std::size_t N>
void voegToe(std::vector<Invoeroptie>& opties, const Standaardveld<Record> (&rijen)[N], Record Invoer::*record)
{
    for (const Standaardveld<Record>& rij : rijen)
        opties.push_back({ optienaam(rij.naam), rij.naam, rij.tekst, rij.minimum, rij.maximum, rij.eenheid,
            [record, veld = rij.veld](Invoer& invoer) -> double& { return (invoer.*record).*veld; } });
}

// The three vectors are indexed by the value of Invoergroep: 0 recipe, 1 brewing constants, 2 the
// glycerol factor alone. The function-local static builds them on the first call, so the spans
// handed out by invoeropties stay valid for the rest of the program.
const std::array<std::vector<Invoeroptie>, 3>& alleInvoeropties()
{
    static const std::array<std::vector<Invoeroptie>, 3> opties = [] {
        std::array<std::vector<Invoeroptie>, 3> o;
        voegToe(o[0], receptStandaard, &Invoer::recept);
        voegToe(o[1], constantenStandaard, &Invoer::constanten);
        // The glycerol factor of the fermentation stage is a member of Invoer itself, not of a
        // record, so its option gets its own lambda instead of going through voegToe.
        const GlycerolStandaard& g = glycerolfactorGistingStandaard;
        o[2].push_back({ optienaam(g.naam), g.naam, g.tekst, g.minimum, g.maximum, g.eenheid,
            [](Invoer& invoer) -> double& { return invoer.glycerolfactorGisting; } });
        return o;
    }();
    return opties;
}

// Everything the command read from its arguments.
struct Opdracht {
    // Points into methodenamen; it is non-null in every Opdracht that leesOpdracht returns.
    const Methodenaam* methode = nullptr;
    const Submethodenaam* submethode = nullptr; // only for alle-vier
    // The readings the method reads, as given, in the order of metingopties.
    std::vector<std::pair<const Metingoptie*, double>> aflezingen;
    Invoer invoer;
    bool json = false;
};

// True if any step of the method reads meting as its first or its second reading; this decides
// which reading options are required and which are refused.
bool leest(Alcoholmethode methode, Meting meting)
{
    for (const Methodestap& stap : stappenVan(methode))
        if (stap.eerste == meting || stap.tweede == meting)
            return true;
    return false;
}

// The method names joined by ", " for error messages, e.g. "begin-sg-eind-sg,
// begin-brix-eind-brix, ..." in table order.
std::string methodelijst()
{
    std::string lijst;
    for (const Methodenaam& m : methodenamen)
        lijst += (lijst.empty() ? "" : ", ") + std::string(m.naam);
    return lijst;
}

// The allowed names are methode, submethode, the four readings and every input option;
// leesArgumenten refuses any other name before a single value is checked here.
Opdracht leesOpdracht(std::span<const std::string_view> argumenten)
{
    std::vector<std::string> toegestaan { "methode", "submethode" };
    for (const Metingoptie& m : metingopties)
        toegestaan.emplace_back(m.naam);
    for (const auto& groep : alleInvoeropties())
        for (const Invoeroptie& o : groep)
            toegestaan.push_back(o.naam);
    const Argumenten args = leesArgumenten(argumenten, toegestaan);

    Opdracht uit;
    uit.json = args.json;
    const auto methode = args.tekst("methode");
    if (!methode)
        throw Gebruiksfout("alcohol: --methode ontbreekt (" + methodelijst() + ")");
    for (const Methodenaam& m : methodenamen)
        if (*methode == m.naam)
            uit.methode = &m;
    if (!uit.methode)
        throw Gebruiksfout("--methode: " + aanhalen(*methode) + " is geen methode (" + methodelijst() + ")");

    const std::string methodeOptie = "--methode " + std::string(uit.methode->naam);
    // A submethod is accepted only with alle-vier. Without one, alle-vier gets the first table
    // entry, and any other method keeps a null submethode.
    if (const auto sub = args.tekst("submethode")) {
        if (uit.methode->methode != AlleVier)
            throw Gebruiksfout("--submethode: geldt alleen bij --methode alle-vier, niet bij " + methodeOptie);
        for (const Submethodenaam& s : submethodenamen)
            if (*sub == s.naam)
                uit.submethode = &s;
        if (!uit.submethode)
            throw Gebruiksfout("--submethode: " + aanhalen(*sub) + " is geen submethode (eiwitfactorgisting, alcoholomzet)");
    } else if (uit.methode->methode == AlleVier) {
        uit.submethode = &submethodenamen[0]; // the page's default item
    }

    // A reading must be given exactly when the method reads it. The readings are kept in
    // metingopties order, which is also the order of the text and JSON output.
    for (const Metingoptie& m : metingopties) {
        const auto tekst = args.tekst(m.naam);
        const bool nodig = leest(uit.methode->methode, m.meting);
        if (nodig && !tekst)
            throw Gebruiksfout("--" + std::string(m.naam) + ": ontbreekt; " + methodeOptie + " leest deze aflezing");
        if (!nodig && tekst)
            throw Gebruiksfout("--" + std::string(m.naam) + ": " + methodeOptie + " leest deze aflezing niet");
        if (tekst) {
            // The range checked is that of the reading's scale (SG or Brix), taken from
            // schaalopties, not a range per reading.
            const Schaaloptie& s = schaalopties[m.schaal];
            uit.aflezingen.emplace_back(&m, leesGetal(m.naam, *tekst, s.minimum, s.maximum));
        }
    }

    // All defaults are set first, and then only the options actually given overwrite their field
    // through plek.
    uit.invoer = { standaardVensterrecept(), standaardVensterconstanten(), standaardGlycerolfactorGisting() };
    for (const auto& groep : alleInvoeropties())
        for (const Invoeroptie& o : groep)
            if (const auto tekst = args.tekst(o.naam))
                o.plek(uit.invoer) = leesGetal(o.naam, *tekst, o.minimum, o.maximum);
    return uit;
}

// A message of the page as text: its carriage returns become line breaks.
std::string alsRegels(std::string tekst)
{
    // Each carriage return becomes a line break, so a "\r\n" pair gives an empty line between the
    // two parts.
    std::replace(tekst.begin(), tekst.end(), '\r', '\n');
    return tekst;
}

// The value of every option field of the records, by group.
void schrijfVelden(JsonSchrijver& json, Invoergroep groep, Invoer& invoer)
{
    // One object holding each option field of the group in table order; the recipe also gets
    // totaalvolume, which has no option.
    json.beginObject();
    for (const Invoeroptie& o : invoeropties(groep))
        json.veld(o.veldnaam, o.plek(invoer));
    if (groep == Invoergroep::recept)
        json.veld("totaalvolume", invoer.recept.totaalvolume);
    json.eindObject();
}

// Takes the Invoer by value, because plek needs a non-const Invoer and the caller's copy must stay
// as it was.
void schrijfRecords(JsonSchrijver& json, Invoer invoer)
{
    json.sleutel("recept");
    schrijfVelden(json, Invoergroep::recept, invoer);
    json.sleutel("brouwconstanten");
    schrijfVelden(json, Invoergroep::constanten, invoer);
}

std::string jsonsleutel(const char* optie)
{
    // Turns an option name into a JSON key: "begin-sg" gives "begin_sg".
    std::string sleutel = optie;
    std::replace(sleutel.begin(), sleutel.end(), '-', '_');
    return sleutel;
}

} // namespace

const Metingoptie& metingoptie(Meting meting)
{
    for (const Metingoptie& m : metingopties)
        if (m.meting == meting)
            return m;
    // If no option has this meting, the first entry (begin-sg) is returned instead.
    return metingopties[0];
}

std::span<const Invoeroptie> invoeropties(Invoergroep groep)
{
    // The enum values 0, 1 and 2 are the indices of the array built in alleInvoeropties.
    return alleInvoeropties()[static_cast<std::size_t>(groep)];
}

std::string alcohol(std::span<const std::string_view> argumenten)
{
    const Opdracht opdracht = leesOpdracht(argumenten);

    // The readings as the page reads them: calibrated by identity lines, SG as a ratio.
    Alcoholmetingen metingen;
    // The member pointer in the option picks which of the four fields the calibrated value lands
    // in; fields of readings not given keep the value Alcoholmetingen starts with.
    for (const auto& [optie, aflezing] : opdracht.aflezingen)
        metingen.*optie->plek = bepaalWaarde(identiteitslijnen(), optie->schaal, aflezing);
    // Methods other than alle-vier have no submethod, and viaEiwitfactorGisting is passed for
    // them.
    const int submethode = opdracht.submethode ? opdracht.submethode->submethode : viaEiwitfactorGisting;
    const Invoer& invoer = opdracht.invoer;
    const Methodeuitkomst uitkomst = berekenAlcoholmethode(opdracht.methode->methode, submethode, metingen,
        invoer.recept, invoer.constanten, invoer.glycerolfactorGisting);

    // Every figure is formed, and so checked, before anything is printed.
    struct Figuur {
        const Resultaatveld* veld;
        double waarde;
        std::string tekst;
    };
    std::vector<Figuur> figuren;
    for (const Resultaatveld& v : uitkomstvelden()) {
        const double waarde = v.waarde(uitkomst.werk.resultaat);
        figuren.push_back({ &v, waarde, getalNaarTekst(waarde, v.breedte, v.decimalen) });
    }
    // The recipe and constants as the method left them, with the glycerol factor as given, to be
    // printed and compared against the input.
    Invoer aangepast { uitkomst.werk.recept, uitkomst.werk.constanten, invoer.glycerolfactorGisting };

    // With --json the whole result is one object; the text output below is not built at all.
    if (opdracht.json) {
        JsonSchrijver json;
        json.beginObject();
        json.veld("methode", opdracht.methode->naam);
        json.veld("meetmethode", opdracht.methode->item);
        json.sleutel("submethode");
        // For methods without a submethod the key gets null.
        if (opdracht.submethode)
            json.tekst(opdracht.submethode->naam);
        else
            json.leeg();
        json.sleutel("invoer");
        json.beginObject();
        json.sleutel("metingen");
        json.beginObject();
        // Readings are keyed by their option name with "-" made "_", e.g. "eind_sg".
        for (const auto& [optie, aflezing] : opdracht.aflezingen)
            json.veld(jsonsleutel(optie->naam), aflezing);
        json.eindObject();
        schrijfRecords(json, invoer);
        json.veld(glycerolfactorGistingStandaard.naam, invoer.glycerolfactorGisting);
        json.eindObject();
        json.sleutel("meldingen");
        json.beginLijst();
        for (const Melding& m : uitkomst.meldingen)
            json.tekst(alsRegels(m.tekst));
        json.eindLijst();
        json.sleutel("aangepast");
        json.beginObject();
        schrijfRecords(json, aangepast);
        json.eindObject();
        json.sleutel("uitkomsten");
        json.beginLijst();
        for (const Figuur& f : figuren) {
            json.beginObject();
            json.veld("veld", f.veld->veld);
            json.veld("label", f.veld->label);
            json.veld("decimalen", f.veld->decimalen);
            json.veld("waarde", f.waarde);
            json.eindObject();
        }
        json.eindLijst();
        json.eindObject();
        return json.klaar();
    }

    std::string uit = "Meetmethode: " + std::string(opdracht.methode->item) + '\n';
    if (opdracht.submethode)
        uit += "Submethode: " + std::string(opdracht.submethode->item) + '\n';
    uit += "Metingen: ";
    for (std::size_t i = 0; i < opdracht.aflezingen.size(); ++i) {
        const auto& [optie, aflezing] = opdracht.aflezingen[i];
        uit += (i > 0 ? ", " : "") + std::string(optie->label) + ' ' + kortsteTekst(aflezing);
    }
    uit += '\n';
    for (const Melding& m : uitkomst.meldingen)
        uit += '\n' + alsRegels(m.tekst) + '\n';

    // The fields the method changed, as options, with the 4 decimals the
    // windows take them over with.
    uit += "\nAangepast:";
    // A non-const copy, because plek takes a non-const Invoer.
    Invoer voor = invoer;
    for (Invoergroep groep : { Invoergroep::recept, Invoergroep::constanten })
        for (const Invoeroptie& o : invoeropties(groep))
            if (std::bit_cast<std::uint64_t>(o.plek(aangepast)) != std::bit_cast<std::uint64_t>(o.plek(voor)))
                uit += " --" + o.naam + ' ' + getalNaarTekst(o.plek(aangepast), 4, 4);
    uit += "\n\nUitkomsten:\n";

    // The widest field name, label and number text set the columns, so every row lines up.
    std::size_t veldbreedte = 0, labelbreedte = 0, getalbreedte = 0;
    for (const Figuur& f : figuren) {
        veldbreedte = std::max(veldbreedte, std::strlen(f.veld->veld));
        labelbreedte = std::max(labelbreedte, std::strlen(f.veld->label));
        getalbreedte = std::max(getalbreedte, f.tekst.size());
    }
    for (const Figuur& f : figuren) {
        std::string regel = "  " + std::string(f.veld->veld);
        // Two spaces of indent, the field name padded to the widest one, then two more spaces
        // before the label.
        regel.resize(2 + veldbreedte + 2, ' ');
        regel += f.veld->label;
        // Pads so that every number ends in the same column. For example, with field width 10,
        // label width 20, number width 7 and text "1.23": the row is resized to 2+10+2+20+2+7-4 =
        // 39, and the number ends at 43.
        regel.resize(2 + veldbreedte + 2 + labelbreedte + 2 + getalbreedte - f.tekst.size(), ' ');
        uit += regel + f.tekst + '\n';
    }
    return uit;
}
