/*
 * Builds the help text from fixed paragraphs and from the tables the commands read: schaalopties
 * and omrekeningen for omrekenen, methodenamen, submethodenamen, metingopties and stappenVan for
 * alcohol, and invoeropties for defaults, units and ranges. A change to those tables changes the
 * help with it. optieregel puts the second column at a given width, and hulptekst appends the
 * sections in the order the commands are listed in the usage lines.
 */
#include "hulp.h"

#include "alcohol.h"
#include "argumenten.h"
#include "omrekenen.h"
#include "schalen.h"

namespace {

// "  --naam WAARDE" padded to a column, then the rest of the line.
std::string optieregel(const std::string& optie, const std::string& rest, std::size_t kolom = 36)
{
    // Four spaces of indent, then padding up to kolom, but always at least one space. For example,
    // a 40-character option at kolom 36 gives a line of 44 characters, resized to 45 before rest.
    std::string regel = "    " + optie;
    regel.resize(std::max(kolom, regel.size() + 1), ' ');
    return regel + rest + '\n';
}

std::string bereik(double minimum, double maximum)
{
    // Both ends in their shortest text, e.g. "0 tot 100".
    return kortsteTekst(minimum) + " tot " + kortsteTekst(maximum);
}

std::string invoerregels(Invoergroep groep)
{
    std::string tekst;
    for (const Invoeroptie& o : invoeropties(groep)) {
        std::string standaard = o.standaard;
        // The default text is padded to 8 columns so the units line up; resize also cuts a longer
        // default to 8 characters.
        standaard.resize(8, ' ');
        tekst += optieregel("--" + o.naam + " GETAL", standaard + o.eenheid + ", " + bereik(o.minimum, o.maximum));
    }
    return tekst;
}

} // namespace

std::string hulptekst()
{
    std::string t = R"(Gebruik:
  brouwlab-reken omrekenen (--sg | --plato | --brix | --ri | --zeiss) GETAL [--json]
  brouwlab-reken alcohol --methode METHODE AFLEZINGEN [INVOER] [--json]
  brouwlab-reken recept BESTAND [--recept N] [--json]
  brouwlab-reken --help | --version

De berekeningen van Brouwlab zonder venster, met dezelfde uitkomsten als het
programma voor dezelfde invoer. Alles geldt voor 20 °C. Alleen de opdracht
recept leest een bestand; er wordt niets geschreven.

Een getal heeft een punt als decimaalteken, welke taalinstelling ook geldt, en
mag een exponent hebben (1.05e3). Een optie krijgt haar waarde als volgend
argument of na een "=": --sg 1050 of --sg=1050.

omrekenen
  Rekent één aflezing om naar de andere schalen van hetzelfde instrument, zoals
  de gekoppelde aflezingsvelden van het programma: een hydrometer leest SG en
  Plato, een refractometer Brix, Ri en Zeiss. Van het ene instrument naar het
  andere (van SG naar Brix) rekent omrekenen niet om: dat hangt af van wat er
  in de oplossing zit (suiker, eiwit, alcohol). Daarvoor past de opdracht
  alcohol met de methode begin-sg-begin-brix of alle-vier het model aan beide
  aflezingen aan. De gegeven aflezing staat bovenaan, de andere volgen met de
  decimalen van de velden. Geef precies één aflezing:
)";
    // Indexed by the scale value, the same index schaalopties and omrekeningen use.
    const char* const wat[aantalSchalen] = { "SG × 1000", "Plato", "Brix", "Ri", "Zeiss" };
    for (const Schaaloptie& s : schaalopties) {
        std::string geeft;
        const Omrekening& o = omrekeningen[s.schaal];
        // Each partner scale of the instrument, with its field's decimals and the singular
        // "decimaal" for 1, e.g. "Plato met 1 decimaal".
        for (int i = 0; i < o.aantal; ++i) {
            const Partner& p = o.partners[i];
            geeft += std::string(i == 0 ? "" : ", ") + wat[p.schaal] + " met " + std::to_string(p.decimalen)
                + (p.decimalen == 1 ? " decimaal" : " decimalen");
        }
        // A column of 20 here, narrower than the default 36, since the scale options are short.
        t += optieregel("--" + std::string(s.naam) + " GETAL",
            std::string(wat[s.schaal]) + ", " + bereik(s.minimum, s.maximum) + ": " + geeft, 20);
    }
    t += R"(  Voorbeeld:
    brouwlab-reken omrekenen --sg 1050

alcohol
  Het alcoholgehalte uit aflezingen van de wort en van het gebottelde bier,
  zoals "Bereken gegevens" op de pagina "EindSG-EindBrix-BeginSG-BeginBrix":
  de methode past het recept en de brouwconstanten aan de aflezingen aan.
  Daarna volgen de meldingen van de pagina, de aangepaste waarden (als opties,
  met de 4 decimalen waarmee de vensters ze overnemen) en de uitkomsten van het
  venster "uitkomsten" met zijn decimalen, in zijn volgorde.
  --methode METHODE is verplicht; de methoden, met de aflezingen die ze lezen:
)";
    for (const Methodenaam& m : methodenamen) {
        std::string aflezingen;
        // The readings come from the method's own steps, the first and then the second of each, so
        // the list matches what leesOpdracht demands.
        for (const Methodestap& stap : stappenVan(m.methode))
            for (Meting meting : { stap.eerste, stap.tweede })
                aflezingen += (aflezingen.empty() ? "--" : ", --") + std::string(metingoptie(meting).naam);
        t += optieregel(m.naam, "\"" + std::string(m.item) + "\"", 26);
        // A second row with an empty option, so the "leest" list sits under the page item.
        t += optieregel("", "leest " + aflezingen, 26);
    }
    // The default named here is submethodenamen[0], the same entry leesOpdracht picks when
    // --submethode is left out.
    t += "  --submethode SUBMETHODE geldt alleen bij alle-vier (standaard " + std::string(submethodenamen[0].naam)
        + "):\n";
    for (const Submethodenaam& s : submethodenamen)
        t += optieregel(s.naam, "\"" + std::string(s.item) + "\"", 26);
    t += "  Aflezingen; een methode vraagt precies de aflezingen die ze leest:\n";
    for (const Metingoptie& m : metingopties) {
        const Schaaloptie& s = schaalopties[m.schaal];
        // The range shown is that of the reading's scale, the same one leesOpdracht checks
        // against.
        t += optieregel("--" + std::string(m.naam) + " GETAL",
            "\"" + std::string(m.label) + "\", " + (m.schaal == schaalSG ? "SG × 1000, " : "Brix, ")
                + bereik(s.minimum, s.maximum),
            24);
    }
    t += R"(  De aflezingen gaan niet door een calibratie: elke calibratielijn is de
  identiteit, zoals in het programma na het starten.
  De invoer van de methode: zonder optie de standaardwaarde van het venster of
  de pagina. Optie, standaard, eenheid en bereik:
  Recept (venster "receptForm", per 10 L wort na koken; totaalvolume is 10 L):
)";
    // The three groups follow the index order of Invoergroep, each under its own heading.
    t += invoerregels(Invoergroep::recept);
    t += "  Brouwconstanten (venster \"brouwconstanten\"):\n";
    t += invoerregels(Invoergroep::constanten);
    t += "  Hoofdgisting (pagina \"gisten\"):\n";
    t += invoerregels(Invoergroep::gisting);
    t += R"(  --glycerolfactor-gisting is de glycerolfactor die elke procesberekening van
  de methode gebruikt; de brouwconstante --glycerolfactor telt alleen in
  glycerol_bruto.
  Voorbeelden:
    brouwlab-reken alcohol --methode begin-sg-eind-sg --begin-sg 1050 --eind-sg 1010
    brouwlab-reken alcohol --methode alle-vier --submethode alcoholomzet \
        --begin-sg 1050 --begin-brix 12.8 --eind-sg 1010 --eind-brix 6.9 --json

recept
  Wat "Bestand > Importeren > Recept (BeerXML/BeerJSON)..." van een recept
  overneemt: de waarden voor het recept en de brouwconstanten per 10 l gekookt
  wort met hun herkomst, wat het model niet kent (hop, water, maischschema,
  onvergistbare suikers), de aannames, en de OG en FG van het recept naast die
  van het model. BESTAND is een BeerXML 1.0- of BeerJSON 1.0-bestand (ten
  hoogste 64 MB).
    --recept N     welk recept van een bestand met meer recepten (standaard 1)
  Voorbeeld:
    brouwlab-reken recept ipa.xml --json

--json
  Bij elke opdracht: een JSON-object in plaats van tekst, met de getallen in
  volle precisie (de kortste tekst die precies hetzelfde getal teruggeeft).
  omrekenen: "gegeven" (de schaal van de aflezing) en per schaal haar waarde.
  alcohol: methode, meetmethode, submethode, invoer (metingen, recept,
  brouwconstanten, glycerolfactor_gisting), meldingen (een regeleinde als \n),
  aangepast (recept, brouwconstanten) en uitkomsten (veld, label, decimalen,
  waarde).
  recept: bestand, formaat, recepten (de namen), gekozen, naam, recept (og en
  fg zoals het bestand ze opgeeft, als SG zoals 1.052), model (og, fg en
  alcohol voor het bottelen), toegewezen (per veld: waarde, eenheid, record,
  herkomst), nietOvergenomen, aannames, waarschuwingen en brouwsel (naam,
  datum, volume, notities).

-h, --help     deze tekst
-v, --version  de versie

Afsluitstatus:
  0  gelukt
  1  een rekenfout van het model, met de melding op stderr, zoals
     "Floating point division by zero.", of een receptbestand dat niet te
     lezen is, met het bestand en de reden op stderr
  2  verkeerd gebruik, met een foutregel op stderr die het argument noemt
)";
    return t;
}
