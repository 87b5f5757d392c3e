#include "csvimport.h"

#include "getaltekst.h"
#include "oplossing.h"
#include "rekenfout.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace {

// ---- Text: encoding, binary bytes, cells ----

bool isUtf8(std::string_view t)
{
    std::size_t i = 0;
    while (i < t.size()) {
        const auto b = static_cast<unsigned char>(t[i]);
        const std::size_t volg = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : 4;
        if (volg == 4 || (volg == 1 && b < 0xC2) || (volg > 0 && i + volg >= t.size()))
            return false;
        for (std::size_t k = 1; k <= volg; ++k)
            if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80)
                return false;
        i += volg + 1;
    }
    return true;
}

// Windows exports without UTF-8: every byte above 0x7F is taken as the Latin-1
// character of that number.
std::string latin1NaarUtf8(std::string_view t)
{
    std::string uit;
    uit.reserve(t.size() + t.size() / 8);
    for (const char c : t) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            uit += c;
        } else {
            uit += static_cast<char>(0xC0 | (b >> 6));
            uit += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return uit;
}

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
    const auto rand = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && rand(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && rand(s.back()))
        s.remove_suffix(1);
    return s;
}

struct Record {
    int regel = 0; // file line where the record starts
    std::vector<std::string> cellen;
};

// Splits the text into records of cells: quoted cells may hold the separator,
// doubled quotes and line ends. Sets fout when a quote is never closed.
std::vector<Record> leesRecords(std::string_view t, char scheiding, std::string& fout)
{
    std::vector<Record> records;
    std::size_t i = 0;
    int regel = 1;
    while (i < t.size()) {
        Record r;
        r.regel = regel;
        std::string cel;
        bool tussenAanhalingstekens = false;
        bool recordKlaar = false;
        while (i < t.size() && !recordKlaar) {
            const char c = t[i];
            if (tussenAanhalingstekens) {
                if (c == '"' && i + 1 < t.size() && t[i + 1] == '"') {
                    cel += '"';
                    i += 2;
                    continue;
                }
                if (c == '"')
                    tussenAanhalingstekens = false;
                else
                    cel += c;
                if (c == '\n')
                    ++regel;
                ++i;
                continue;
            }
            if (c == '"' && zonderRand(cel).empty()) {
                cel.clear();
                tussenAanhalingstekens = true;
            } else if (c == scheiding) {
                r.cellen.push_back(std::move(cel));
                cel.clear();
            } else if (c == '\n' || c == '\r') {
                // CR LF, LF or a lone CR ends the line.
                if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n')
                    ++i;
                ++regel;
                recordKlaar = true;
            } else {
                cel += c;
            }
            ++i;
        }
        if (tussenAanhalingstekens) {
            fout = "regel " + std::to_string(r.regel) + ": aanhalingsteken niet gesloten";
            return records;
        }
        r.cellen.push_back(std::move(cel));
        records.push_back(std::move(r));
    }
    return records;
}

bool isLeeg(const Record& r)
{
    return std::all_of(r.cellen.begin(), r.cellen.end(), [](const std::string& c) { return zonderRand(c).empty(); });
}

// Tab when the header has one, else semicolon, else comma: a comma can be a
// decimal comma in a semicolon file, never the other way round.
char scheidingstekenVan(std::string_view kopregel)
{
    bool tab = false;
    bool puntkomma = false;
    bool tussen = false;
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
std::optional<double> leesCelgetal(std::string_view cel, bool& komma)
{
    cel = zonderRand(cel);
    if (std::none_of(cel.begin(), cel.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const std::size_t kommas = static_cast<std::size_t>(std::count(cel.begin(), cel.end(), ','));
    if (kommas == 0)
        return leesGetalTekst(cel);
    if (kommas > 1 || cel.find('.') != std::string_view::npos)
        return std::nullopt;
    std::string metPunt(cel);
    std::replace(metPunt.begin(), metPunt.end(), ',', '.');
    const std::optional<double> waarde = leesGetalTekst(metPunt);
    if (waarde)
        komma = true;
    return waarde;
}

// ---- Times ----

std::int64_t dagenSinds1970(int jaar, int maand, int dag)
{
    // Days from civil, proleptic Gregorian calendar.
    const int j = jaar - (maand <= 2 ? 1 : 0);
    const int era = (j >= 0 ? j : j - 399) / 400;
    const int jvt = j - era * 400;                                     // [0, 399]
    const int djr = (153 * (maand + (maand > 2 ? -3 : 9)) + 2) / 5 + dag - 1; // [0, 365]
    const int dvt = jvt * 365 + jvt / 4 - jvt / 100 + djr;            // [0, 146096]
    return static_cast<std::int64_t>(era) * 146097 + dvt - 719468;
}

bool isSchrikkeljaar(int j) { return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0; }

int dagenInMaand(int jaar, int maand)
{
    constexpr int dagen[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return maand == 2 && isSchrikkeljaar(jaar) ? 29 : dagen[maand - 1];
}

class Cursor {
public:
    explicit Cursor(std::string_view t) : t_(t) { }
    bool klaar() const { return i_ == t_.size(); }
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

const char* vormNaam(Datumvorm vorm) { return vorm == Datumvorm::Iso ? "jjjj-mm-dd" : "dd-mm-jjjj"; }

void zetUitleg(Meetlogimport& m, const Kolomkeuze& keuze, std::optional<Tijdstip> eersteTijd,
               std::optional<Eenheid> afgeleid)
{
    for (Herkendekolom& k : m.kolommen) {
        switch (k.soort) {
        case Kolomsoort::Tijd:
        case Kolomsoort::Datum:
            k.uitleg = keuze.kloktijd >= 0 ? "datum" : "tijd";
            if (eersteTijd)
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
    if (Plato >= 0)
        return PlatoNaarSG(Plato);
    return eindig(1 + Plato * (PlatoNaarSG(1) - 1));
}

std::string getal(double waarde, int decimalen) { return getalNaarTekst(waarde, 1, decimalen); }

class Lezer {
public:
    Lezer(Meetlogimport& m, const Kolomkeuze& keuze) : m_(m), keuze_(keuze) { }

    void leesRecord(const Record& r);
    std::optional<Tijdstip> eersteTijd() const { return eerste_; }
    std::optional<Eenheid> afgeleideEenheid() const { return afgeleid_; }

private:
    std::string_view cel(const Record& r, int kolom) const
    {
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
    std::optional<Tijdstip> eerste_;
    int eersteRegel_ = 0;
    std::optional<Eenheid> afgeleid_; // the gravity unit read from the values, for a column that names none
};

void Lezer::leesRecord(const Record& r)
{
    Logregel regel;
    regel.digitaal = true;

    std::string tijdtekst(cel(r, keuze_.tijd));
    if (tijdtekst.empty())
        return meld(r, leeg(keuze_.tijd));
    if (keuze_.kloktijd >= 0) {
        if (cel(r, keuze_.kloktijd).empty())
            return meld(r, leeg(keuze_.kloktijd));
        tijdtekst += ' ' + std::string(cel(r, keuze_.kloktijd));
    }
    const std::optional<Tijdstip> tijd = leesTijdstip(tijdtekst);
    if (!tijd)
        return meld(r, "tijd '" + tijdtekst + "' niet herkend (jjjj-mm-dd uu:mm of dd-mm-jjjj uu:mm)");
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
    regel.notitie = std::string(cel(r, keuze_.notitie));

    bool komma = false;
    const std::string_view sgTekst = cel(r, keuze_.zwaartekracht);
    if (sgTekst.empty()) {
        if (regel.notitie.empty())
            return meld(r, leeg(keuze_.zwaartekracht));
    } else {
        const std::optional<double> waarde = leesCelgetal(sgTekst, komma);
        if (!waarde)
            return meld(r, geenGetal(sgTekst, keuze_.zwaartekracht));
        Herkendekolom& kolom = m_.kolommen[static_cast<std::size_t>(keuze_.zwaartekracht)];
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
            SG /= 1000; // SG × 1000
        }
        if (!(SG >= laagsteAflezing && SG <= hoogsteAflezing))
            return meld(r, "SG " + getal(SG, 3) + " buiten 0.950–1.200");
        regel.SG = SG;
    }

    const std::string_view tTekst = cel(r, keuze_.temperatuur);
    if (keuze_.temperatuur >= 0 && tTekst.empty() && regel.SG) {
        meld(r, leeg(keuze_.temperatuur) + ", rij zonder temperatuur");
    } else if (!tTekst.empty()) {
        const std::optional<double> waarde = leesCelgetal(tTekst, komma);
        if (!waarde)
            return meld(r, geenGetal(tTekst, keuze_.temperatuur));
        const Eenheid eenheid = m_.kolommen[static_cast<std::size_t>(keuze_.temperatuur)].eenheid;
        const bool fahrenheit = eenheid == Eenheid::Fahrenheit;
        const double T = fahrenheit ? (*waarde - 32) / 1.8 : *waarde;
        if (!(T >= laagsteTemperatuur && T <= hoogsteTemperatuur))
            return meld(r, "temperatuur " + getal(T, 1) + " °C buiten 0–80 °C");
        regel.temperatuur = T;
    }

    m_.decimaleKomma = m_.decimaleKomma || komma;
    m_.regels.push_back(std::move(regel));
    m_.regelnummers.push_back(r.regel);
}

std::string kopLijst(const std::vector<Herkendekolom>& kolommen)
{
    std::string lijst;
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

std::optional<Tijdstip> leesTijdstip(std::string_view tekst)
{
    Cursor c(zonderRand(tekst));
    // Three numbers with one separator; the one of four digits is the year.
    int n1 = 0;
    int n3 = 0;
    const int eerste = c.cijfers(1, 4, &n1);
    const char scheiding = c.kijk();
    if (eerste < 0 || (scheiding != '-' && scheiding != '/' && scheiding != '.'))
        return std::nullopt;
    c.neem(scheiding);
    const int maand = c.cijfers(1, 2);
    if (!c.neem(scheiding))
        return std::nullopt;
    const int laatste = c.cijfers(1, 4, &n3);
    Tijdstip t;
    if (n1 == 4 && n3 <= 2)
        t.vorm = Datumvorm::Iso;
    else if (n1 <= 2 && n3 == 4)
        t.vorm = Datumvorm::DagEerst;
    else
        return std::nullopt;
    const bool iso = t.vorm == Datumvorm::Iso;
    const int jaar = iso ? eerste : laatste;
    const int dag = iso ? laatste : eerste;
    if (jaar < 1900 || jaar > 2999 || maand < 1 || maand > 12 || dag < 1 || dag > dagenInMaand(jaar, maand))
        return std::nullopt;

    int uur = 0;
    int minuut = 0;
    int seconde = 0;
    int zone = 0;
    const bool metT = c.neem('T');
    if (!metT)
        c.slaSpatiesOver();
    if (!c.klaar()) {
        if (!leesKloktijd(c, uur, minuut, seconde))
            return std::nullopt;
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
    t.seconden = dagenSinds1970(jaar, maand, dag) * 86400 + uur * 3600 + minuut * 60 + seconde - zone;
    return t;
}

std::string tijdNaarTekst(std::int64_t seconden)
{
    // Civil from days, the inverse of dagenSinds1970.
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
    char tekst[80];
    std::snprintf(tekst, sizeof tekst, "%04lld-%02d-%02d %02d:%02d:%02d", static_cast<long long>(jaar),
                  static_cast<int>(maand), static_cast<int>(dag), static_cast<int>(rest / 3600),
                  static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return tekst;
}

Meetlogimport leesMeetlog(std::string_view invoer)
{
    if (invoer.size() >= 2
        && ((invoer[0] == '\xFF' && invoer[1] == '\xFE') || (invoer[0] == '\xFE' && invoer[1] == '\xFF')))
        return weiger("UTF-16-tekst: sla het bestand op als UTF-8 of als gewone CSV");
    if (const int regel = binaireRegel(invoer))
        return weiger("geen tekstbestand: binaire gegevens op regel " + std::to_string(regel));
    if (invoer.substr(0, 3) == "\xEF\xBB\xBF")
        invoer.remove_prefix(3);
    std::string omgezet;
    if (!isUtf8(invoer)) {
        omgezet = latin1NaarUtf8(invoer);
        invoer = omgezet;
    }

    // The header: the first line with anything on it.
    std::size_t begin = 0;
    while (begin < invoer.size() && (invoer[begin] == '\n' || invoer[begin] == '\r' || invoer[begin] == ' '))
        ++begin;
    if (begin == invoer.size())
        return weiger("leeg bestand");
    const std::string_view witregels = invoer.substr(0, begin);
    const int legeRegels = static_cast<int>(std::count(witregels.begin(), witregels.end(), '\n'));
    const std::string_view tekst = invoer.substr(begin);
    const char scheiding = scheidingstekenVan(tekst.substr(0, tekst.find_first_of("\r\n")));

    std::string fout;
    std::vector<Record> records = leesRecords(tekst, scheiding, fout);
    if (!fout.empty())
        return weiger(fout);
    for (Record& r : records)
        r.regel += legeRegels;

    Meetlogimport m;
    m.scheidingsteken = scheiding;
    const Record& kop = records.front();
    bool komma = false;
    for (const std::string& cel : kop.cellen)
        if (leesTijdstip(cel) || leesCelgetal(cel, komma))
            return weiger("geen kopregel: regel " + std::to_string(kop.regel) + " begint al met meetwaarden");
    for (std::size_t i = 0; i < kop.cellen.size(); ++i)
        m.kolommen.push_back(herkenKop(static_cast<int>(i) + 1, kop.cellen[i]));
    if (m.kolommen.size() < 2)
        return weiger("geen kolommen: de kopregel heeft geen komma, puntkomma of tab");

    const Kolomkeuze keuze = kiesKolommen(m.kolommen);
    if (keuze.tijd < 0)
        return weiger("geen kolom met de tijd (zoals time, timestamp, date, datum, tijd); koppen: "
                      + kopLijst(m.kolommen));
    if (keuze.zwaartekracht < 0)
        return weiger("geen kolom met SG of Plato (zoals gravity, SG, specific gravity, plato, dichtheid); koppen: "
                      + kopLijst(m.kolommen));

    Lezer lezer(m, keuze);
    for (std::size_t i = 1; i < records.size(); ++i)
        if (!isLeeg(records[i]))
            lezer.leesRecord(records[i]);
    zetUitleg(m, keuze, lezer.eersteTijd(), lezer.afgeleideEenheid());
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

std::string schrijfLogCsv(const std::vector<Logregel>& log, const std::vector<Rijuitkomst>& uitkomsten,
                          Csvstijl stijl)
{
    const bool nederlands = stijl == Csvstijl::Nederlands;
    const char scheiding = nederlands ? ';' : ',';
    const bool metUitkomsten = !uitkomsten.empty() && uitkomsten.size() == log.size();
    const auto getalCel = [&](std::optional<double> waarde, int decimalen) {
        if (!waarde)
            return std::string();
        std::string tekst = getalNaarTekst(*waarde, 1, decimalen);
        if (nederlands)
            std::replace(tekst.begin(), tekst.end(), '.', ',');
        return tekst;
    };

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
        const std::string digitaal = l.SG ? (l.digitaal ? "ja" : "nee") : "";
        const std::string brix = getalCel(l.Brix, 2);
        if (!metUitkomsten) {
            regel({ tijd, SG, T, digitaal, brix, l.notitie });
            continue;
        }
        const Rijuitkomst& u = uitkomsten[i];
        const bool berekend = u.status == Rijstatus::Berekend;
        const auto figuur = [&](double waarde, int decimalen) {
            return getalCel(berekend ? std::optional<double>(waarde) : std::nullopt, decimalen);
        };
        const std::string status = u.status == Rijstatus::Ongeldig ? "ongeldig: " + u.reden
            : u.status == Rijstatus::Onrealistisch                 ? "onrealistisch: " + u.reden
                                                                   : std::string();
        regel({ tijd, SG, T, digitaal, brix, getalCel(u.SG20, 4), figuur(u.SG, 4), figuur(u.Plato, 2),
                figuur(u.alcoholVolume, 2), figuur(u.schijnbareVergisting, 1), figuur(u.werkelijkeVergisting, 1),
                figuur(u.werkelijkExtract, 2), status, l.notitie });
    }
    return uit;
}
