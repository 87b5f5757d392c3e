/*
 * Reads a fermentation log saved as CSV into rows of time, gravity, temperature and note, and
 * writes a log back out as CSV. leesMeetlog checks size and encoding, takes the separator from the
 * header and recognises columns by the words of their headers. A first pass over the time column
 * settles the order of day and month, and then a Lezer takes every record, dropping bad rows with
 * one message each. Record reading, date parsing and calendar arithmetic also serve the
 * single-date and single-time readers. bekijkSamenvoeging describes how new rows relate to an
 * existing log before they are merged.
 */
#include "csvimport.h"

#include "getaltekst.h"
#include "oplossing.h"
#include "rekenfout.h"
#include "tekstcodering.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace {

// ---- Text: encoding, binary bytes, cells ----

// The line of the first byte no text file holds (NUL and the other control
// bytes but tab, line feed and carriage return), or 0.
int binaireRegel(std::string_view t)
{
    int regel = 1;
    for (const char c : t) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\n')
            ++regel;
        else if ((b < 0x20 && c != '\t' && c != '\r') || b == 0x7F)
            return regel;
    }
    return 0;
}

std::string_view zonderRand(std::string_view s)
{
    // Only spaces and tabs are trimmed; other bytes at the edges stay.
    const auto rand = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && rand(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && rand(s.back()))
        s.remove_suffix(1);
    return s;
}

struct Record {
    int regel = 0; // file line where the record starts
    std::vector<std::string> cellen; // the first cells, as many as the reader was asked to keep
    std::size_t aantalCellen = 0;    // all cells of the record, kept or not
};

// Reads the text one record at a time: quoted cells may hold the separator,
// doubled quotes and line ends. Only the cells asked for are kept, so that a
// line of a million separators costs no memory.
class Recordlezer {
public:
    Recordlezer(std::string_view t, char scheiding, int regel) : t_(t), scheiding_(scheiding), regel_(regel) { }

    // The next record, with at most houden cells; false at the end, or when a
    // quote is never closed (fout then says where).
    bool volgende(Record& r, std::size_t houden);
    const std::string& fout() const { return fout_; }

private:
    std::string_view t_;
    char scheiding_;
    // i_ is the read position and lasts between calls; regel_ is the line the next record starts
    // on, moved on by every line end read, inside quotes too.
    int regel_;
    std::size_t i_ = 0;
    // Once set, every later call returns false.
    std::string fout_;
};

bool Recordlezer::volgende(Record& r, std::size_t houden)
{
    // Cleared first, so a false return leaves an empty record behind.
    r.cellen.clear();
    r.aantalCellen = 0;
    // At the end of the text nothing more is returned, so a text that ends in a line end gives no
    // extra empty record after its last line.
    if (i_ >= t_.size() || !fout_.empty())
        return false;
    r.regel = regel_;
    std::string cel;
    bool leeg = true; // only blanks so far: a quote opens a quoted cell
    bool tussenAanhalingstekens = false;
    // Characters of cells past houden are read but not stored, yet sluitCel still counts those
    // cells in aantalCellen, so callers can detect an overlong record.
    const auto voegToe = [&](char c) {
        if (r.aantalCellen < houden)
            cel += c;
    };
    const auto sluitCel = [&] {
        if (r.aantalCellen++ < houden)
            r.cellen.push_back(std::move(cel));
        cel.clear();
        leeg = true;
    };
    while (i_ < t_.size()) {
        const char c = t_[i_++];
        if (tussenAanhalingstekens) {
            // Inside quotes a doubled quote is one literal quote and a single quote ends the
            // quoting. What follows before the separator is appended as plain text: "a"b gives ab.
            if (c == '"' && i_ < t_.size() && t_[i_] == '"') {
                voegToe('"');
                ++i_;
            } else if (c == '"') {
                tussenAanhalingstekens = false;
            } else {
                if (c == '\n')
                    ++regel_;
                voegToe(c);
            }
        } else if (c == '"' && leeg) {
            cel.clear();
            tussenAanhalingstekens = true;
            leeg = false;
        } else if (c == scheiding_) {
            sluitCel();
        } else if (c == '\n' || c == '\r') {
            // CR LF, LF or a lone CR ends the line.
            if (c == '\r' && i_ < t_.size() && t_[i_] == '\n')
                ++i_;
            ++regel_;
            sluitCel();
            return true;
        } else {
            if (c != ' ' && c != '\t')
                leeg = false;
            voegToe(c);
        }
    }
    // Reached only at the end of the text. An open quote there is the unclosed-quote fault;
    // otherwise the last line, which has no line end, is closed as a record.
    if (tussenAanhalingstekens) {
        fout_ = "regel " + std::to_string(r.regel) + ": aanhalingsteken niet gesloten";
        return false;
    }
    sluitCel();
    return true;
}

bool isLeeg(const Record& r)
{
    // Only the kept cells are checked; an empty line reads as one empty cell and is skipped by the
    // caller.
    return std::all_of(r.cellen.begin(), r.cellen.end(), [](const std::string& c) { return zonderRand(c).empty(); });
}

// Tab when the header has one, else semicolon, else comma: a comma can be a
// decimal comma in a semicolon file, never the other way round.
char scheidingstekenVan(std::string_view kopregel)
{
    bool tab = false;
    bool puntkomma = false;
    bool tussen = false;
    // Quotes toggle tussen, so a separator inside a quoted header cell is not counted. Example:
    // tijd;"SG, 20";temp gives ';', as does any header with a semicolon and no tab.
    for (const char c : kopregel) {
        if (c == '"')
            tussen = !tussen;
        else if (!tussen && c == '\t')
            tab = true;
        else if (!tussen && c == ';')
            puntkomma = true;
    }
    return tab ? '\t' : puntkomma ? ';' : ',';
}

// A number as the file writes it: a decimal point, or one decimal comma and
// no point. Empty when it is no number.
std::optional<double> leesCelgetal(std::string_view cel, bool& komma) { return leesGetalPuntOfKomma(cel, &komma); }

// ---- Times ----

std::int64_t dagenSinds1970(int jaar, int maand, int dag)
{
    // Days from civil, proleptic Gregorian calendar.
    const int j = jaar - (maand <= 2 ? 1 : 0);
    // Months are counted from March, so January and February belong to the year before (j). Worked
    // example for 1 January 1970: j = 1969, era = 4, jvt = 369, djr = 306, dvt = 135080, and 4 ×
    // 146097 + 135080 − 719468 = 0.
    const int era = (j >= 0 ? j : j - 399) / 400;
    const int jvt = j - era * 400;                                     // [0, 399]
    const int djr = (153 * (maand + (maand > 2 ? -3 : 9)) + 2) / 5 + dag - 1; // [0, 365]
    const int dvt = jvt * 365 + jvt / 4 - jvt / 100 + djr;            // [0, 146096]
    return static_cast<std::int64_t>(era) * 146097 + dvt - 719468;
}

class Cursor {
public:
    explicit Cursor(std::string_view t) : t_(t) { }
    bool klaar() const { return i_ == t_.size(); }
    // At the end kijk gives '\0', which matches no digit or expected character, so neem and the
    // digit loop stop there.
    char kijk() const { return klaar() ? '\0' : t_[i_]; }
    bool neem(char c)
    {
        if (kijk() != c)
            return false;
        ++i_;
        return true;
    }
    void slaSpatiesOver()
    {
        while (kijk() == ' ')
            ++i_;
    }
    // A run of minst to meest digits, or -1.
    int cijfers(int minst, int meest, int* aantal = nullptr)
    {
        int waarde = 0;
        int n = 0;
        while (n < meest && kijk() >= '0' && kijk() <= '9') {
            waarde = waarde * 10 + (kijk() - '0');
            ++i_;
            ++n;
        }
        if (aantal)
            *aantal = n;
        return n >= minst ? waarde : -1;
    }

private:
    std::string_view t_;
    std::size_t i_ = 0;
};

// hh:mm[:ss[.fff]]; false when malformed or out of range.
bool leesKloktijd(Cursor& c, int& uur, int& minuut, int& seconde)
{
    // The hour may have 1 or 2 digits, minutes and seconds exactly 2; a fraction of a second after
    // '.' or ',' is read and dropped. Ranges are checked only at the end, so 24:00 fails.
    uur = c.cijfers(1, 2);
    if (uur < 0 || !c.neem(':'))
        return false;
    minuut = c.cijfers(2, 2);
    seconde = 0;
    if (minuut < 0)
        return false;
    if (c.neem(':')) {
        seconde = c.cijfers(2, 2);
        if (seconde < 0)
            return false;
        if (c.neem('.') || c.neem(','))
            if (c.cijfers(1, 9) < 0)
                return false;
    }
    return uur <= 23 && minuut <= 59 && seconde <= 59;
}

// Z, +hh, +hhmm or +hh:mm, in seconds east of UTC.
std::optional<int> leesZone(Cursor& c)
{
    if (c.neem('Z'))
        return 0;
    // min is read before the sign is consumed. Example: +05:30 gives 19800 and -08 gives −28800.
    // The colon and the minutes are optional, but a single minute digit fails, and hours above 14
    // fail.
    const bool min = c.kijk() == '-';
    if (!c.neem('+') && !c.neem('-'))
        return std::nullopt;
    const int uren = c.cijfers(2, 2);
    if (uren < 0 || uren > 14)
        return std::nullopt;
    c.neem(':');
    int n = 0;
    int minuten = c.cijfers(2, 2, &n);
    if (n == 0)
        minuten = 0;
    else if (minuten < 0 || minuten > 59)
        return std::nullopt;
    const int seconden = uren * 3600 + minuten * 60;
    return min ? -seconden : seconden;
}

// The date at the start of a time: three numbers with one separator ("-",
// "/" or "."), the year of four digits first (ISO) or last.
struct Datumdelen {
    bool iso = false;
    int jaar = 0;
    int eerste = 0; // ISO: the month; otherwise the day or the month
    int tweede = 0; // ISO: the day; otherwise the month or the day

    std::optional<Datum> datum(Datumvolgorde volgorde) const
    {
        // An ISO date ignores volgorde. Example: 05/03/2024 gives 5 March with DagMaand and 3 May
        // with MaandDag. Only years 1900 to 2999 and days that exist in the month pass.
        const bool dagEerst = !iso && volgorde == Datumvolgorde::DagMaand;
        const Datum d { jaar, dagEerst ? tweede : eerste, dagEerst ? eerste : tweede };
        if (jaar < 1900 || jaar > 2999 || d.maand < 1 || d.maand > 12 || d.dag < 1
            || d.dag > dagenInMaand(jaar, d.maand))
            return std::nullopt;
        return d;
    }
};

std::optional<Datumdelen> leesDatumdelen(Cursor& c)
{
    int n1 = 0;
    int n3 = 0;
    // Only the start of the text is consumed; the cursor stays after the third number for the
    // caller. Example: 2024-03-05 is ISO (year 2024, then 3, 5) and 05.03.2024 is not (2024, 5,
    // 3). A three-digit first or last number, or mixed separators such as 05-03/2024, gives
    // nothing.
    const int eerste = c.cijfers(1, 4, &n1);
    const char scheiding = c.kijk();
    if (eerste < 0 || (scheiding != '-' && scheiding != '/' && scheiding != '.'))
        return std::nullopt;
    c.neem(scheiding);
    const int tweede = c.cijfers(1, 2);
    if (tweede < 0 || !c.neem(scheiding))
        return std::nullopt;
    const int derde = c.cijfers(1, 4, &n3);
    if (n1 == 4 && (n3 == 1 || n3 == 2))
        return Datumdelen { true, eerste, tweede, derde };
    if ((n1 == 1 || n1 == 2) && n3 == 4)
        return Datumdelen { false, derde, eerste, tweede };
    return std::nullopt;
}

// A time in seconds since 1970 on the calendar (civil from days, the
// inverse of dagenSinds1970).
struct Klok {
    std::int64_t jaar;
    int maand, dag, uur, minuut, seconde;
};

Klok klokVan(std::int64_t seconden)
{
    // Division rounds down for times before 1970. Example: −1 s gives dagen −1 and rest 86399,
    // which is 31 December 1969 23:59:59.
    const std::int64_t dagen = (seconden >= 0 ? seconden : seconden - 86399) / 86400;
    const std::int64_t rest = seconden - dagen * 86400;
    const std::int64_t z = dagen + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dvt = z - era * 146097;
    const std::int64_t jvt = (dvt - dvt / 1460 + dvt / 36524 - dvt / 146096) / 365;
    const std::int64_t djr = dvt - (365 * jvt + jvt / 4 - jvt / 100);
    const std::int64_t mp = (5 * djr + 2) / 153;
    const std::int64_t dag = djr - (153 * mp + 2) / 5 + 1;
    const std::int64_t maand = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t jaar = jvt + era * 400 + (maand <= 2 ? 1 : 0);
    return { jaar, static_cast<int>(maand), static_cast<int>(dag), static_cast<int>(rest / 3600),
             static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60) };
}

// ---- Headers ----

// Lower-case words of a header; a degree sign starts a word of its own, so
// "Temp(°C)" gives "temp" and "°c".
std::vector<std::string> woordenVan(std::string_view kop)
{
    std::vector<std::string> woorden;
    std::string woord;
    const auto sluit = [&] {
        if (!woord.empty())
            woorden.push_back(std::move(woord));
        woord.clear();
    };
    // Any byte that is not an ASCII letter or digit ends a word, so other multi-byte characters
    // split words. The degree word takes the letters that follow it, as in °c.
    for (std::size_t i = 0; i < kop.size(); ++i) {
        const auto b = static_cast<unsigned char>(kop[i]);
        if (b == 0xC2 && i + 1 < kop.size()
            && (static_cast<unsigned char>(kop[i + 1]) == 0xB0 || static_cast<unsigned char>(kop[i + 1]) == 0xBA)) {
            sluit();
            woord = "°"; // the degree sign, or the ordinal indicator typed for it
            ++i;
        } else if ((b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) {
            woord += static_cast<char>(b);
        } else if (b >= 'A' && b <= 'Z') {
            woord += static_cast<char>(b - 'A' + 'a');
        } else {
            sluit();
        }
    }
    sluit();
    return woorden;
}

bool heeftWoord(const std::vector<std::string>& woorden, std::initializer_list<std::string_view> namen)
{
    return std::any_of(woorden.begin(), woorden.end(), [&](const std::string& w) {
        return std::find(namen.begin(), namen.end(), w) != namen.end();
    });
}

// The tests run in order and the first match wins: a temperature word beats a gravity word, and a
// header with both a date word and a clock word is one time column. Example: Specific Gravity is
// gravity in SG, Gravity alone leaves the unit to the values, and Temp °F is temperature in
// Fahrenheit.
Herkendekolom herkenKop(int kolom, std::string_view kop)
{
    Herkendekolom k;
    k.kolom = kolom;
    k.kop = std::string(zonderRand(kop));
    const std::vector<std::string> w = woordenVan(kop);
    const bool datum = heeftWoord(w, { "date", "datum" });
    const bool klok = heeftWoord(w, { "time", "tijd", "uur", "clock" });
    if (heeftWoord(w, { "temperature", "temp", "temperatuur", "temperatur", "temperatura" })) {
        k.soort = Kolomsoort::Temperatuur;
        k.eenheid = heeftWoord(w, { "°f", "f", "fahrenheit", "degf" }) ? Eenheid::Fahrenheit
            : heeftWoord(w, { "°c", "c", "celsius", "degc" })         ? Eenheid::Celsius
                                                                      : Eenheid::Geen;
    } else if (heeftWoord(w, { "gravity", "sg", "dichtheid", "density", "soortelijk", "plato", "°p" })) {
        k.soort = Kolomsoort::Zwaartekracht;
        k.eenheid = heeftWoord(w, { "plato", "°p" })  ? Eenheid::Plato
            : heeftWoord(w, { "sg", "specific", "soortelijk" }) ? Eenheid::SG
                                                                : Eenheid::Geen;
    } else if (heeftWoord(w, { "timestamp", "datetime", "tijdstip", "timepoint", "datumtijd" }) || (datum && klok)) {
        k.soort = Kolomsoort::Tijd;
    } else if (datum) {
        k.soort = Kolomsoort::Datum;
    } else if (klok) {
        k.soort = Kolomsoort::Kloktijd;
    } else if (heeftWoord(w, { "note", "notes", "comment", "comments", "opmerking", "opmerkingen", "notitie",
                               "notities", "remark", "remarks" })) {
        k.soort = Kolomsoort::Notitie;
    }
    return k;
}

// The columns the rows are read from; -1 when the file has none.
struct Kolomkeuze {
    int tijd = -1;
    int kloktijd = -1; // with a separate date column in tijd
    int zwaartekracht = -1;
    int temperatuur = -1;
    int notitie = -1;
};

// First column of each kind; a date and a clock column together make the
// time, either one alone is taken to hold date and time.
Kolomkeuze kiesKolommen(std::vector<Herkendekolom>& kolommen)
{
    Kolomkeuze keuze;
    int datum = -1;
    int klok = -1;
    // Keeps the first column of each kind and marks later ones Genegeerd in kolommen itself, so
    // the column explanations show them as ignored.
    const auto eerste = [&](int& plek, int i) {
        if (plek < 0)
            plek = i;
        else
            kolommen[static_cast<std::size_t>(i)].soort = Kolomsoort::Genegeerd;
    };
    for (int i = 0; i < static_cast<int>(kolommen.size()); ++i) {
        switch (kolommen[static_cast<std::size_t>(i)].soort) {
        case Kolomsoort::Tijd:
            eerste(keuze.tijd, i);
            break;
        case Kolomsoort::Datum:
            eerste(datum, i);
            break;
        case Kolomsoort::Kloktijd:
            eerste(klok, i);
            break;
        case Kolomsoort::Zwaartekracht:
            eerste(keuze.zwaartekracht, i);
            break;
        case Kolomsoort::Temperatuur:
            eerste(keuze.temperatuur, i);
            break;
        case Kolomsoort::Notitie:
            eerste(keuze.notitie, i);
            break;
        case Kolomsoort::Genegeerd:
            break;
        }
    }
    const auto zet = [&](int i, Kolomsoort soort) {
        if (i >= 0)
            kolommen[static_cast<std::size_t>(i)].soort = soort;
    };
    // Example: Date, Time, SG, SG give tijd 0 and kloktijd 1, and the second SG is ignored. With a
    // Timestamp column as well, Date and Time are both ignored. A lone Date or Time column is
    // relabelled Tijd and read as holding date and time. With none of these, tijd stays −1.
    if (keuze.tijd >= 0) {
        zet(datum, Kolomsoort::Genegeerd);
        zet(klok, Kolomsoort::Genegeerd);
    } else if (datum >= 0 && klok >= 0) {
        keuze.tijd = datum;
        keuze.kloktijd = klok;
    } else {
        keuze.tijd = datum >= 0 ? datum : klok;
        zet(keuze.tijd, Kolomsoort::Tijd);
    }
    return keuze;
}

// The pattern shown to the brewer for a date form, in messages and column explanations.
const char* vormNaam(Datumvorm vorm)
{
    switch (vorm) {
    case Datumvorm::Iso:
        return "jjjj-mm-dd";
    case Datumvorm::DagEerst:
        return "dd-mm-jjjj";
    case Datumvorm::MaandEerst:
        break;
    }
    return "mm-dd-jjjj";
}

Datumvorm vormVan(Datumvolgorde volgorde)
{
    return volgorde == Datumvolgorde::DagMaand ? Datumvorm::DagEerst : Datumvorm::MaandEerst;
}

Datumvolgorde andere(Datumvolgorde volgorde)
{
    return volgorde == Datumvolgorde::DagMaand ? Datumvolgorde::MaandDag : Datumvolgorde::DagMaand;
}

// Runs after all rows are read, because the date form, the zone and a gravity unit taken from the
// values are only known then.
void zetUitleg(Meetlogimport& m, const Kolomkeuze& keuze, std::optional<Tijdstip> eersteTijd,
               std::optional<Eenheid> afgeleid)
{
    for (Herkendekolom& k : m.kolommen) {
        switch (k.soort) {
        case Kolomsoort::Tijd:
        case Kolomsoort::Datum:
            k.uitleg = keuze.kloktijd >= 0 ? "datum" : "tijd";
            if (m.volgordeTeKiezen())
                k.uitleg += " (dd-mm-jjjj of mm-dd-jjjj: kies hieronder)";
            else if (eersteTijd)
                k.uitleg += std::string(" (") + vormNaam(eersteTijd->vorm)
                    + (eersteTijd->metZone ? ", met tijdzone)" : ")");
            break;
        case Kolomsoort::Kloktijd:
            k.uitleg = "kloktijd";
            break;
        case Kolomsoort::Zwaartekracht:
            k.uitleg = k.eenheid == Eenheid::Plato ? "Plato, omgerekend naar SG" : "SG";
            if (afgeleid)
                k.uitleg += " (afgeleid uit de waarden)";
            break;
        case Kolomsoort::Temperatuur:
            k.uitleg = k.eenheid == Eenheid::Fahrenheit ? "temperatuur in °F, omgerekend naar °C"
                : k.eenheid == Eenheid::Celsius         ? "temperatuur in °C"
                                                        : "temperatuur in °C (geen eenheid in de kop)";
            break;
        case Kolomsoort::Notitie:
            k.uitleg = "notitie";
            break;
        case Kolomsoort::Genegeerd:
            k.uitleg = "genegeerd";
            break;
        }
    }
}

// ---- Readings ----

constexpr double laagstePlato = -5; // °P: a dry beer's reading on a Plato scale
constexpr double hoogstePlato = 45;

// SG of a Plato reading as the model converts it; below 0 °P, where the
// model's sucrose scale stops at water, along the scale's slope at 0.
double sgVanPlato(double Plato)
{
    // Example: −2 °P gives 1 + (−2) × (PlatoNaarSG(1) − 1), a straight line through SG 1 with the
    // slope of the first degree Plato.
    if (Plato >= 0)
        return PlatoNaarSG(Plato);
    return eindig(1 + Plato * (PlatoNaarSG(1) - 1));
}

std::string getal(double waarde, int decimalen) { return getaltekst(waarde, 1, decimalen); }

// Reads the rows of a file whose columns are chosen and whose order of day
// and month is known.
class Lezer {
public:
    // One Lezer serves every data row of an import and writes accepted rows, messages and
    // file-wide findings straight into m_. Its own state holds the first row's time form and any
    // gravity unit derived from the values.
    Lezer(Meetlogimport& m, const Kolomkeuze& keuze, Datumvolgorde volgorde, bool beideVolgordes)
        : m_(m), keuze_(keuze), volgorde_(volgorde), beideVolgordes_(beideVolgordes)
    {
    }

    void leesRecord(const Record& r);
    std::optional<Tijdstip> eersteTijd() const { return eerste_; }
    std::optional<Eenheid> afgeleideEenheid() const { return afgeleid_; }
    std::size_t notitietekens() const { return notitietekens_; }

private:
    std::string_view cel(const Record& r, int kolom) const
    {
        // A missing cell, in a short row or for column −1, reads as empty.
        return kolom >= 0 && kolom < static_cast<int>(r.cellen.size())
            ? zonderRand(r.cellen[static_cast<std::size_t>(kolom)])
            : std::string_view {};
    }
    const std::string& kop(int kolom) const { return m_.kolommen[static_cast<std::size_t>(kolom)].kop; }
    void meld(const Record& r, const std::string& tekst)
    {
        m_.meldingen.push_back({ r.regel, "regel " + std::to_string(r.regel) + ": " + tekst });
    }
    std::string leeg(int kolom) const { return "lege cel in kolom '" + kop(kolom) + "'"; }
    std::string geenGetal(std::string_view tekst, int kolom) const
    {
        return "'" + std::string(tekst) + "' in kolom '" + kop(kolom) + "' is geen getal";
    }

    Meetlogimport& m_;
    const Kolomkeuze& keuze_;
    Datumvolgorde volgorde_;
    bool beideVolgordes_; // the column leaves the order to the brewer: each row's time in the other order too
    std::optional<Tijdstip> eerste_;
    int eersteRegel_ = 0;
    std::optional<Eenheid> afgeleid_; // the gravity unit read from the values, for a column that names none
    std::size_t notitietekens_ = 0;
};

void Lezer::leesRecord(const Record& r)
{
    Logregel regel;
    regel.digitaal = true;

    // Each check either returns with one message, dropping the row, or lets it go on. Only a
    // shortened note and a missing temperature add a message and still keep the row.
    std::string tijdtekst(cel(r, keuze_.tijd));
    if (tijdtekst.empty())
        return meld(r, leeg(keuze_.tijd));
    // A separate clock column is joined to the date with a space, the form leesTijdstip accepts
    // after a date.
    if (keuze_.kloktijd >= 0) {
        if (cel(r, keuze_.kloktijd).empty())
            return meld(r, leeg(keuze_.kloktijd));
        tijdtekst += ' ' + std::string(cel(r, keuze_.kloktijd));
    }
    const std::optional<Tijdstip> tijd = leesTijdstip(tijdtekst, volgorde_);
    if (!tijd)
        return meld(r, "tijd '" + tijdtekst + "' niet herkend (jjjj-mm-dd uu:mm of " + vormNaam(vormVan(volgorde_))
                       + " uu:mm)");
    // The first row whose time parses fixes the form and the zone for every later row, even if
    // that row is then dropped over its gravity or temperature; tijdInUtc follows its zone.
    if (!eerste_) {
        eerste_ = tijd;
        eersteRegel_ = r.regel;
        m_.tijdInUtc = tijd->metZone;
    } else if (tijd->vorm != eerste_->vorm) {
        return meld(r, "tijd '" + tijdtekst + "' in een andere vorm (" + vormNaam(tijd->vorm) + ") dan regel "
                       + std::to_string(eersteRegel_) + " (" + vormNaam(eerste_->vorm) + ")");
    } else if (tijd->metZone != eerste_->metZone) {
        return meld(r, "tijd '" + tijdtekst + "' " + (tijd->metZone ? "met" : "zonder") + " tijdzone, regel "
                       + std::to_string(eersteRegel_) + (eerste_->metZone ? " met" : " zonder"));
    }
    regel.tijd = tijd->seconden;
    std::string_view notitie = cel(r, keuze_.notitie);
    // The note is cut to maxNotitietekens as counted by aantalTekens, and the row is kept.
    if (const std::size_t tekens = aantalTekens(notitie); tekens > maxNotitietekens) {
        notitie = eersteTekens(notitie, maxNotitietekens);
        meld(r, "notitie van " + std::to_string(tekens) + " tekens ingekort tot " + std::to_string(maxNotitietekens));
    }
    regel.notitie = std::string(notitie);

    bool komma = false;
    const std::string_view sgTekst = cel(r, keuze_.zwaartekracht);
    // A row without a gravity value is kept only when it has a note, as a note-only row.
    if (sgTekst.empty()) {
        if (regel.notitie.empty())
            return meld(r, leeg(keuze_.zwaartekracht));
    } else {
        const std::optional<double> waarde = leesCelgetal(sgTekst, komma);
        if (!waarde)
            return meld(r, geenGetal(sgTekst, keuze_.zwaartekracht));
        Herkendekolom& kolom = m_.kolommen[static_cast<std::size_t>(keuze_.zwaartekracht)];
        // The first gravity value in a column whose header names no unit sets the unit for the
        // column and every later row. Example: 1050 and 1.050 give SG and 12.5 gives Plato; so
        // does 250, which the Plato range then refuses.
        if (kolom.eenheid == Eenheid::Geen) {
            // 1.050 and 1050 are SG; anything else on a gravity scale is Plato.
            kolom.eenheid = *waarde >= 500 || (*waarde >= 0.5 && *waarde < 2) ? Eenheid::SG : Eenheid::Plato;
            afgeleid_ = kolom.eenheid;
        }
        double SG = *waarde;
        if (kolom.eenheid == Eenheid::Plato) {
            if (!(*waarde >= laagstePlato && *waarde <= hoogstePlato))
                return meld(r, "Plato " + getal(*waarde, 1) + " buiten −5–45");
            SG = sgVanPlato(*waarde);
        } else if (SG >= 500) {
            // SG × 1000, and so is the message.
            if (!(SG >= laagsteAflezing * 1000 && SG <= hoogsteAflezing * 1000))
                return meld(r, "SG " + getal(SG, 1) + " buiten 950–1200");
            // Example: 1048 passes the ×1000 range and becomes 1.048.
            SG /= 1000;
        }
        // Checked for every unit, so a Plato value within −5 to 45 is still refused when its SG
        // falls outside the reading range.
        if (!(SG >= laagsteAflezing && SG <= hoogsteAflezing))
            return meld(r, "SG " + getal(SG, 3) + " buiten 0.950–1.200");
        regel.SG = SG;
    }

    const std::string_view tTekst = cel(r, keuze_.temperatuur);
    // An empty temperature adds a message only for a row with a gravity value, and the row is kept
    // either way; a note-only row without one passes silently.
    if (keuze_.temperatuur >= 0 && tTekst.empty() && regel.SG) {
        meld(r, leeg(keuze_.temperatuur) + ", rij zonder temperatuur");
    } else if (!tTekst.empty()) {
        const std::optional<double> waarde = leesCelgetal(tTekst, komma);
        if (!waarde)
            return meld(r, geenGetal(tTekst, keuze_.temperatuur));
        const Eenheid eenheid = m_.kolommen[static_cast<std::size_t>(keuze_.temperatuur)].eenheid;
        const bool fahrenheit = eenheid == Eenheid::Fahrenheit;
        // Example: 68 °F gives (68 − 32) / 1.8 = 20 °C. A column whose header names no unit is
        // read as Celsius.
        const double T = fahrenheit ? (*waarde - 32) / 1.8 : *waarde;
        if (!(T >= laagsteTemperatuur && T <= hoogsteTemperatuur))
            return meld(r, "temperatuur " + getal(T, 1) + " °C buiten 0–80 °C");
        regel.temperatuur = T;
    }

    if (beideVolgordes_) {
        // Both parts of the date are 12 or less, so the other order is a date too.
        const std::optional<Tijdstip> anders = leesTijdstip(tijdtekst, andere(volgorde_));
        // Pushed only here, for kept rows, so andereTijden[i] stays the alternative of regels[i].
        // If the reparse fails, the row's own time is stored.
        m_.andereTijden.push_back(anders ? anders->seconden : regel.tijd);
    }
    if (m_.regels.empty())
        m_.eersteTijdtekst = tijdtekst;
    m_.laatsteTijdtekst = std::move(tijdtekst);
    notitietekens_ += aantalTekens(regel.notitie);
    // komma holds what leesCelgetal left for this row's numbers and is or-ed in, so once set by
    // any kept row the flag stays set.
    m_.decimaleKomma = m_.decimaleKomma || komma;
    m_.regels.push_back(std::move(regel));
    m_.regelnummers.push_back(r.regel);
}

// The order of day and month of a time column, from every date in it written
// before its year: a first part above 12 can only be a day, a second part
// above 12 only a day. The first line of each kind, for the message when a
// column has both.
struct Volgordebewijs {
    bool isoEerst = false; // the first date of the column is ISO: there is no order to decide
    bool getallenGezien = false;
    int dagMaandRegel = 0;
    std::string dagMaandTekst;
    int maandDagRegel = 0;
    std::string maandDagTekst;
};

// A separate Recordlezer reads the text again from the header, keeping cells only up to the time
// column; cells that do not start with a date are skipped. Example: 25-03-2024 is evidence for
// day-month and 03-25-2024 for month-day, while 05-03-2024 counts as seen but proves neither. Only
// the first row of each kind is kept, for the message.
Volgordebewijs zoekVolgorde(std::string_view tekst, char scheiding, int eersteRegel, int kolom)
{
    Volgordebewijs v;
    bool eerste = true;
    Recordlezer lezer(tekst, scheiding, eersteRegel);
    Record r;
    // houden 0: the header is passed over without keeping a cell.
    lezer.volgende(r, 0); // the header
    while (lezer.volgende(r, static_cast<std::size_t>(kolom) + 1)) {
        if (kolom >= static_cast<int>(r.cellen.size()))
            continue;
        const std::string_view cel = zonderRand(r.cellen[static_cast<std::size_t>(kolom)]);
        Cursor c(cel);
        const std::optional<Datumdelen> d = leesDatumdelen(c);
        if (!d)
            continue;
        if (eerste)
            v.isoEerst = d->iso;
        eerste = false;
        if (d->iso)
            continue;
        v.getallenGezien = true;
        if (d->eerste > 12 && d->tweede <= 12 && v.dagMaandRegel == 0) {
            v.dagMaandRegel = r.regel;
            v.dagMaandTekst = std::string(cel);
        } else if (d->tweede > 12 && d->eerste <= 12 && v.maandDagRegel == 0) {
            v.maandDagRegel = r.regel;
            v.maandDagTekst = std::string(cel);
        }
    }
    return v;
}

std::string kopLijst(const std::vector<Herkendekolom>& kolommen)
{
    std::string lijst;
    // The trimmed headers, comma-separated, for the refusal that names no usable column.
    for (const Herkendekolom& k : kolommen)
        lijst += (lijst.empty() ? "" : ", ") + k.kop;
    return lijst;
}

Meetlogimport weiger(std::string reden)
{
    Meetlogimport m;
    m.weigering = std::move(reden);
    return m;
}

// ---- Writing ----

} // namespace

std::string csvCel(std::string_view tekst, char scheiding)
{
    // Quoted only when needed, and each quote inside is doubled. Example: a"b gives "a""b", while
    // 12,5 with separator ';' stays as it is.
    if (tekst.find_first_of(std::string { scheiding, '"', '\n', '\r' }) == std::string_view::npos)
        return std::string(tekst);
    std::string uit = "\"";
    for (const char c : tekst) {
        if (c == '"')
            uit += '"';
        uit += c;
    }
    return uit + '"';
}

std::optional<Tijdstip> leesTijdstip(std::string_view tekst, Datumvolgorde volgorde)
{
    Cursor c(zonderRand(tekst));
    const std::optional<Datumdelen> delen = leesDatumdelen(c);
    if (!delen)
        return std::nullopt;
    Tijdstip t;
    // The form records how the date was written; Lezer refuses a later row written in another
    // form.
    t.vorm = delen->iso ? Datumvorm::Iso : volgorde == Datumvolgorde::DagMaand ? Datumvorm::DagEerst : Datumvorm::MaandEerst;
    const std::optional<Datum> datum = delen->datum(volgorde);
    if (!datum)
        return std::nullopt;

    int uur = 0;
    int minuut = 0;
    int seconde = 0;
    int zone = 0;
    // After the date comes either 'T' and a clock time, or optional spaces and an optional clock
    // time. A 'T' with nothing after it fails, and so does anything left over.
    const bool metT = c.neem('T');
    if (!metT)
        c.slaSpatiesOver();
    if (!c.klaar()) {
        if (!leesKloktijd(c, uur, minuut, seconde))
            return std::nullopt;
        // Only ISO dates may carry a zone; after a day-first or month-first date a zone is left
        // over and the text fails.
        if (t.vorm == Datumvorm::Iso) {
            c.slaSpatiesOver();
            if (!c.klaar()) {
                const std::optional<int> z = leesZone(c);
                if (!z)
                    return std::nullopt;
                zone = *z;
                t.metZone = true;
            }
        }
    } else if (metT) {
        return std::nullopt;
    }
    c.slaSpatiesOver();
    if (!c.klaar())
        return std::nullopt;
    // The zone is subtracted, giving UTC. Example: 2024-01-01T12:00+02:00 gives the seconds of
    // 10:00 UTC; a date alone gives its midnight.
    t.seconden = dagenSinds1970(datum->jaar, datum->maand, datum->dag) * 86400 + uur * 3600 + minuut * 60 + seconde
        - zone;
    return t;
}

std::optional<Datum> leesDatum(std::string_view tekst)
{
    Cursor c(zonderRand(tekst));
    const std::optional<Datumdelen> delen = leesDatumdelen(c);
    if (!delen || !c.klaar())
        return std::nullopt;
    // The whole text must be a date, with the day always before the month: 17-12-2026 passes and
    // 12-17-2026 does not.
    return delen->datum(Datumvolgorde::DagMaand);
}

std::string tijdNaarTekst(std::int64_t seconden)
{
    const Klok k = klokVan(seconden);
    char tekst[80];
    std::snprintf(tekst, sizeof tekst, "%04lld-%02d-%02d %02d:%02d:%02d", static_cast<long long>(k.jaar), k.maand,
                  k.dag, k.uur, k.minuut, k.seconde);
    return tekst;
}

std::string tijdVoluit(std::int64_t seconden)
{
    static constexpr const char* maanden[] = { "januari", "februari", "maart", "april", "mei", "juni", "juli",
                                               "augustus", "september", "oktober", "november", "december" };
    const Klok k = klokVan(seconden);
    char tekst[96];
    // Seconds are written only when they are not zero. Example: 0 gives 1 januari 1970 00:00.
    if (k.seconde == 0)
        std::snprintf(tekst, sizeof tekst, "%d %s %lld %02d:%02d", k.dag, maanden[k.maand - 1],
                      static_cast<long long>(k.jaar), k.uur, k.minuut);
    else
        std::snprintf(tekst, sizeof tekst, "%d %s %lld %02d:%02d:%02d", k.dag, maanden[k.maand - 1],
                      static_cast<long long>(k.jaar), k.uur, k.minuut, k.seconde);
    return tekst;
}

std::string duurTekst(std::int64_t seconden)
{
    // The sign is dropped; the largest unit leads, with at most one smaller unit after it.
    // Example: 93784 s gives 1 dag 2 uur and 3660 s gives 1 uur 1 minuut. From 10 days on the
    // hours are dropped (10 dagen), and 0 gives 0 seconden.
    const std::int64_t s = seconden < 0 ? -seconden : seconden;
    const std::int64_t dagen = s / 86400;
    const std::int64_t uren = s % 86400 / 3600;
    const std::int64_t minuten = s % 3600 / 60;
    const auto deel = [](std::int64_t n, const char* een, const char* meer) {
        return std::to_string(n) + ' ' + (n == 1 ? een : meer);
    };
    if (dagen > 0)
        return uren > 0 && dagen < 10 ? deel(dagen, "dag", "dagen") + ' ' + deel(uren, "uur", "uur")
                                      : deel(dagen, "dag", "dagen");
    if (uren > 0)
        return minuten > 0 ? deel(uren, "uur", "uur") + ' ' + deel(minuten, "minuut", "minuten")
                           : deel(uren, "uur", "uur");
    if (minuten > 0)
        return deel(minuten, "minuut", "minuten");
    return deel(s, "seconde", "seconden");
}

Meetlogimport leesMeetlog(std::string_view invoer, Datumvolgorde voorkeur)
{
    // The checks run cheapest first, and each refusal returns a Meetlogimport holding only the
    // reason.
    if (invoer.size() > maxImportbytes)
        return weiger("groter dan " + std::to_string(maxImportbytes / (1024 * 1024))
                      + " MB, de grens van een import");
    // Checked before the binary test, so such a file gets this reason rather than the binary-data
    // one its zero bytes would give.
    if (invoer.size() >= 2
        && ((invoer[0] == '\xFF' && invoer[1] == '\xFE') || (invoer[0] == '\xFE' && invoer[1] == '\xFF')))
        return weiger("UTF-16-tekst: sla het bestand op als UTF-8 of als gewone CSV");
    if (const int regel = binaireRegel(invoer))
        return weiger("geen tekstbestand: binaire gegevens op regel " + std::to_string(regel));
    // A three-byte prefix is dropped before the encoding test, which then keeps the text as UTF-8
    // or converts it from Windows-1252.
    if (invoer.substr(0, 3) == "\xEF\xBB\xBF")
        invoer.remove_prefix(3);
    // Decided once for the file as a whole, so that every note is the same text
    // in the log, the brew file and the CSV export.
    std::string omgezet;
    // invoer then views omgezet, so omgezet must outlive every view taken from invoer below.
    if (!isUtf8(invoer)) {
        omgezet = windows1252NaarUtf8(invoer);
        invoer = omgezet;
    }

    // The header: the first line with anything on it.
    std::size_t begin = 0;
    // Leading line ends and spaces are skipped, but not tabs. eersteRegel counts the skipped line
    // feeds so messages give file lines: two empty lines before the header give eersteRegel 3.
    while (begin < invoer.size() && (invoer[begin] == '\n' || invoer[begin] == '\r' || invoer[begin] == ' '))
        ++begin;
    if (begin == invoer.size())
        return weiger("leeg bestand");
    const std::string_view witregels = invoer.substr(0, begin);
    const int eersteRegel = 1 + static_cast<int>(std::count(witregels.begin(), witregels.end(), '\n'));
    const std::string_view tekst = invoer.substr(begin);
    // The separator comes from the first line only, read up to its first CR or LF.
    const char scheiding = scheidingstekenVan(tekst.substr(0, tekst.find_first_of("\r\n")));

    Meetlogimport m;
    m.scheidingsteken = scheiding;
    Recordlezer records(tekst, scheiding, eersteRegel);
    Record kop;
    // At most maxImportkolommen header cells are kept, but aantalCellen counts all of them, so a
    // longer header is refused next without storing it.
    if (!records.volgende(kop, maxImportkolommen))
        return weiger(records.fout());
    if (kop.aantalCellen > maxImportkolommen)
        return weiger("meer dan " + std::to_string(maxImportkolommen) + " kolommen in de kopregel");
    bool komma = false;
    // A header cell that reads as a time in either order, or as a number, means the file starts
    // with data instead of a header.
    for (const std::string& cel : kop.cellen)
        if (leesTijdstip(cel, Datumvolgorde::DagMaand) || leesTijdstip(cel, Datumvolgorde::MaandDag)
            || leesCelgetal(cel, komma))
            return weiger("geen kopregel: regel " + std::to_string(kop.regel) + " begint al met meetwaarden");
    for (std::size_t i = 0; i < kop.cellen.size(); ++i)
        m.kolommen.push_back(herkenKop(static_cast<int>(i) + 1, kop.cellen[i]));
    // Fewer than two cells means no separator was found in the header.
    if (m.kolommen.size() < 2)
        return weiger("geen kolommen: de kopregel heeft geen komma, puntkomma of tab");

    const Kolomkeuze keuze = kiesKolommen(m.kolommen);
    if (keuze.tijd < 0)
        return weiger("geen kolom met de tijd (zoals time, timestamp, date, datum, tijd); koppen: "
                      + kopLijst(m.kolommen));
    if (keuze.zwaartekracht < 0)
        return weiger("geen kolom met SG of Plato (zoals gravity, SG, specific gravity, plato, dichtheid); koppen: "
                      + kopLijst(m.kolommen));

    // The order of day and month from the whole column, before any row is read.
    const Volgordebewijs bewijs = zoekVolgorde(tekst, scheiding, eersteRegel, keuze.tijd);
    if (bewijs.dagMaandRegel > 0 && bewijs.maandDagRegel > 0)
        return weiger("datums in twee volgordes: regel " + std::to_string(bewijs.dagMaandRegel) + " ('"
                      + bewijs.dagMaandTekst + "') kan alleen dag-maand zijn, regel "
                      + std::to_string(bewijs.maandDagRegel) + " ('" + bewijs.maandDagTekst
                      + "') alleen maand-dag");
    Datumvolgorde volgorde = voorkeur;
    // When the column's first date is ISO, or no day-first or month-first date was seen,
    // datumvolgorde is left as Meetlogimport starts it and voorkeur only guides parsing. Evidence
    // of one kind fixes the order; with none, voorkeur is used, and volgordeTeKiezen then tells
    // Lezer whether to keep the other reading.
    if (!bewijs.isoEerst && bewijs.getallenGezien) {
        m.volgordeUitKolom = bewijs.dagMaandRegel > 0 || bewijs.maandDagRegel > 0;
        if (m.volgordeUitKolom)
            volgorde = bewijs.dagMaandRegel > 0 ? Datumvolgorde::DagMaand : Datumvolgorde::MaandDag;
        m.datumvolgorde = volgorde;
    }

    Lezer lezer(m, keuze, volgorde, m.volgordeTeKiezen());
    Record r;
    // The same reader continues after the header; each row keeps as many cells as the header has.
    while (records.volgende(r, m.kolommen.size())) {
        if (isLeeg(r))
            continue;
        lezer.leesRecord(r);
        // Limits are checked after every row, so a file over a limit is refused as soon as it
        // passes it.
        if (m.regels.size() > maxLogregels)
            return weiger("meer dan " + aantalMetSpaties(maxLogregels)
                          + " regels: een gistingsverloop houdt er hoogstens zoveel");
        if (lezer.notitietekens() > maxNotitietekensSamen)
            return weiger("de notities samen zijn langer dan " + aantalMetSpaties(maxNotitietekensSamen)
                          + " tekens, de grens van een gistingsverloop");
    }
    // An unclosed quote ends the loop early and turns the whole import into a refusal.
    if (!records.fout().empty())
        return weiger(records.fout());
    zetUitleg(m, keuze, lezer.eersteTijd(), lezer.afgeleideEenheid());
    // The refusal for no usable rows keeps the columns and row messages, so the page can show why
    // rows failed. Its text quotes the first message, with an ellipsis when there are more.
    if (m.regels.empty()) {
        std::string reden = "geen bruikbare regels";
        if (!m.meldingen.empty())
            reden += " (" + m.meldingen.front().tekst + (m.meldingen.size() > 1 ? ", …)" : ")");
        Meetlogimport w = weiger(reden);
        w.kolommen = std::move(m.kolommen);
        w.meldingen = std::move(m.meldingen);
        return w;
    }
    return m;
}

void kiesDatumvolgorde(Meetlogimport& import, Datumvolgorde volgorde)
{
    // Swapping each row's time with its stored alternative switches the order, and a later call
    // with the first order swaps them back. Nothing happens unless the order is open to choice,
    // differs from the current one, and andereTijden matches regels in length.
    if (!import.volgordeTeKiezen() || *import.datumvolgorde == volgorde
        || import.andereTijden.size() != import.regels.size())
        return;
    for (std::size_t i = 0; i < import.regels.size(); ++i)
        std::swap(import.regels[i].tijd, import.andereTijden[i]);
    import.datumvolgorde = volgorde;
}

Samenvoeging bekijkSamenvoeging(const std::vector<Logregel>& log, const std::vector<Logregel>& nieuw)
{
    Samenvoeging s;
    s.bestaand = log.size();
    // minmax_element needs a non-empty vector; span is only called after the emptiness checks.
    const auto span = [](const std::vector<Logregel>& regels, std::int64_t& van, std::int64_t& tot) {
        const auto [eerste, laatste] = std::minmax_element(
            regels.begin(), regels.end(), [](const Logregel& a, const Logregel& b) { return a.tijd < b.tijd; });
        van = eerste->tijd;
        tot = laatste->tijd;
    };
    if (!nieuw.empty())
        span(nieuw, s.nieuwVan, s.nieuwTot);
    std::size_t tekens = 0;
    for (const std::vector<Logregel>* regels : { &log, &nieuw })
        for (const Logregel& r : *regels)
            tekens += aantalTekens(r.notitie);
    // Only one limit is reported: too many rows is checked before too many note characters.
    if (log.size() + nieuw.size() > maxLogregels)
        s.teVeel = "het verloop heeft al " + aantalMetSpaties(log.size()) + " regels; met deze "
            + aantalMetSpaties(nieuw.size()) + " erbij zijn het er meer dan " + aantalMetSpaties(maxLogregels)
            + ", het maximum";
    else if (tekens > maxNotitietekensSamen)
        s.teVeel = "de notities van het verloop en deze regels samen zijn langer dan "
            + aantalMetSpaties(maxNotitietekensSamen) + " tekens, het maximum";
    if (log.empty() || nieuw.empty())
        return s;
    span(log, s.bestaandVan, s.bestaandTot);
    // Example: a log from 1000 to 5000 s and new rows ending at 400 s give Ervoor with afstand
    // 600; spans that overlap give Ertussen.
    if (s.nieuwTot < s.bestaandVan) {
        s.ligging = Samenvoeging::Ligging::Ervoor;
        s.afstand = s.bestaandVan - s.nieuwTot;
    } else if (s.nieuwVan > s.bestaandTot) {
        s.ligging = Samenvoeging::Ligging::Erna;
        s.afstand = s.nieuwVan - s.bestaandTot;
    } else {
        s.ligging = Samenvoeging::Ligging::Ertussen;
    }
    // Rows at a time the log has: the same file imported twice, perhaps.
    std::vector<std::int64_t> tijden;
    // A sorted copy of the log's times lets each new row be found by binary search. Each new row
    // at a time the log has counts once, however often the log has that time.
    tijden.reserve(log.size());
    for (const Logregel& r : log)
        tijden.push_back(r.tijd);
    std::sort(tijden.begin(), tijden.end());
    for (const Logregel& r : nieuw)
        if (std::binary_search(tijden.begin(), tijden.end(), r.tijd))
            ++s.zelfdeTijd;
    return s;
}

std::string samenvoegingTekst(const Samenvoeging& s)
{
    // An empty log gives no text at all; a log with one row names its time, and a longer log its
    // span and duration.
    if (s.bestaand == 0)
        return {};
    std::string tekst = "Het verloop heeft al " + aantalMetSpaties(s.bestaand)
        + (s.bestaand == 1 ? " regel, op " + tijdVoluit(s.bestaandVan)
                           : " regels, van " + tijdVoluit(s.bestaandVan) + " tot " + tijdVoluit(s.bestaandTot) + " ("
                   + duurTekst(s.bestaandTot - s.bestaandVan) + ")")
        + ".\n";
    switch (s.ligging) {
    case Samenvoeging::Ligging::Leeg:
        break;
    case Samenvoeging::Ligging::Ervoor:
        tekst += "De nieuwe regels liggen " + duurTekst(s.afstand) + " vóór de eerste regel van het verloop.";
        break;
    case Samenvoeging::Ligging::Erna:
        tekst += "De nieuwe regels liggen " + duurTekst(s.afstand) + " na de laatste regel van het verloop.";
        break;
    case Samenvoeging::Ligging::Ertussen:
        tekst += "De nieuwe regels vallen in de tijd van het verloop en komen tussen de regels die er zijn.";
        break;
    }
    if (s.zelfdeTijd > 0)
        tekst += "\n" + aantalMetSpaties(s.zelfdeTijd)
            + (s.zelfdeTijd == 1 ? " nieuwe regel heeft een tijd die al in het verloop staat."
                                 : " nieuwe regels hebben een tijd die al in het verloop staat.");
    return tekst;
}

std::string schrijfLogCsv(const std::vector<Logregel>& log, const std::vector<Rijuitkomst>& uitkomsten,
                          Csvstijl stijl)
{
    const bool nederlands = stijl == Csvstijl::Nederlands;
    const char scheiding = nederlands ? ';' : ',';
    // Result columns are written only when there is exactly one outcome per row; otherwise only
    // the six basic columns.
    const bool metUitkomsten = !uitkomsten.empty() && uitkomsten.size() == log.size();
    const auto getalCel = [&](std::optional<double> waarde, int decimalen) {
        if (!waarde)
            return std::string();
        std::string tekst = getaltekst(*waarde, 1, decimalen);
        // The Nederlands style also uses ';' as separator, so cells with a decimal comma need no
        // quoting.
        if (nederlands)
            std::replace(tekst.begin(), tekst.end(), '.', ',');
        return tekst;
    };

    // The text starts with the same three-byte prefix the import drops, and every line ends in CR
    // LF.
    std::string uit = "\xEF\xBB\xBF";
    const auto regel = [&](std::initializer_list<std::string> cellen) {
        bool eerste = true;
        for (const std::string& c : cellen) {
            if (!eerste)
                uit += scheiding;
            uit += csvCel(c, scheiding);
            eerste = false;
        }
        uit += "\r\n";
    };
    if (metUitkomsten)
        regel({ "tijd", "SG", "temperatuur (°C)", "digitaal", "Brix", "SG bij 20 °C", "SG gisting", "Plato gisting",
                "alcohol (% vol)", "schijnbare vergistingsgraad (%)", "werkelijke vergistingsgraad (%)",
                "werkelijk extract (% w/w)", "status", "notitie" });
    else
        regel({ "tijd", "SG", "temperatuur (°C)", "digitaal", "Brix", "notitie" });

    for (std::size_t i = 0; i < log.size(); ++i) {
        const Logregel& l = log[i];
        const std::string tijd = tijdNaarTekst(l.tijd);
        const std::string SG = getalCel(l.SG, 4);
        const std::string T = getalCel(l.temperatuur, 1);
        // digitaal is empty for a row without a gravity value.
        const std::string digitaal = l.SG ? (l.digitaal ? "ja" : "nee") : "";
        const std::string brix = getalCel(l.Brix, 2);
        if (!metUitkomsten) {
            regel({ tijd, SG, T, digitaal, brix, l.notitie });
            continue;
        }
        const Rijuitkomst& u = uitkomsten[i];
        const bool berekend = u.status == Rijstatus::Berekend;
        // Computed figures appear only for rows with status Berekend; SG20 is written without that
        // check.
        const auto figuur = [&](double waarde, int decimalen) {
            return getalCel(berekend ? std::optional<double>(waarde) : std::nullopt, decimalen);
        };
        // The status column is empty for computed rows and gives the kind and reason otherwise.
        const std::string status = u.status == Rijstatus::Ongeldig ? "ongeldig: " + u.reden
            : u.status == Rijstatus::Onrealistisch                 ? "onrealistisch: " + u.reden
                                                                   : std::string();
        regel({ tijd, SG, T, digitaal, brix, getalCel(u.SG20, 4), figuur(u.SG, 4), figuur(u.Plato, 2),
                figuur(u.alcoholVolume, 2), figuur(u.schijnbareVergisting, 1), figuur(u.werkelijkeVergisting, 1),
                figuur(u.werkelijkExtract, 2), status, l.notitie });
    }
    return uit;
}
