#pragma once
// Reading the CSV logs that digital floating hydrometers and loggers export,
// and writing a fermentation log as CSV for a spreadsheet. Text in, text out:
// the page reads the file whole with a size limit, shows what was recognised
// before it adds anything, and writes the export atomically.
//
// Times are seconds since 1970-01-01 00:00 on the calendar of the clock time
// as written, without a zone and without daylight saving: "2026-03-01 14:15"
// is 1772374500 wherever the program runs. A file whose times carry a zone
// ("Z", "+01:00") is read as UTC instead (the written time minus its offset)
// and says so (tijdInUtc); the page turns such times into local clock time
// before they join a log. docs/gistingsverloop.md lists the accepted forms.

#include "datum.h"
#include "gistingsverloop.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Datumvorm {
    Iso,        // 2026-03-01T14:15:00, 2026-03-01 14:15, 2026/03/01 14:15
    DagEerst,   // 01-03-2026 14:15, 1/3/2026 14:15, 1.3.2026 14:15
    MaandEerst, // 03-01-2026 14:15, 3/1/2026 14:15: only where a file's column says so
};

// The order of day and month in a date written before its year (1/3/2026).
enum class Datumvolgorde { DagMaand, MaandDag };

struct Tijdstip {
    std::int64_t seconden = 0; // s since 1970, UTC when metZone
    Datumvorm vorm = Datumvorm::Iso;
    bool metZone = false;
};

// A date with an optional time (hours and minutes, optional seconds, an ISO
// time optionally with fractions and a zone). A date with the year last has
// the day first, or the month first when volgorde says so. Empty when the text
// is not such a time or names a day that does not exist.
std::optional<Tijdstip> leesTijdstip(std::string_view tekst, Datumvolgorde volgorde = Datumvolgorde::DagMaand);

// "2026-03-01 14:15:00" for a time in seconds since 1970.
std::string tijdNaarTekst(std::int64_t seconden);
// The same with the month's name, so that no order of day and month can be
// misread: "1 maart 2026 14:15", with the seconds when they are not 0.
std::string tijdVoluit(std::int64_t seconden);
// A span of time in words: "45 minuten", "6 uur 30 minuten", "3 dagen 4 uur".
std::string duurTekst(std::int64_t seconden);

// A date alone, as a brewer types it: dd-mm-jjjj (the day and month with one
// or two digits, "-", "/" or "." between) or jjjj-mm-dd; blanks around it are
// allowed. Empty when the text is no such date or names a day that does not exist.
std::optional<Datum> leesDatum(std::string_view tekst);

enum class Kolomsoort {
    Tijd,          // date and time in one column
    Datum,         // the date, with the clock time in a column of its own
    Kloktijd,      // the clock time belonging to a Datum column
    Zwaartekracht, // SG or Plato
    Temperatuur,
    Notitie,
    Genegeerd,
};

enum class Eenheid { Geen, SG, Plato, Celsius, Fahrenheit };

struct Herkendekolom {
    int kolom = 0;         // 1 for the first column
    std::string kop;       // the header as the file writes it
    Kolomsoort soort = Kolomsoort::Genegeerd;
    Eenheid eenheid = Eenheid::Geen;
    std::string uitleg;    // for the preview: "tijd (dag-maand-jaar)", "temperatuur in °F", "genegeerd"
};

struct Importmelding {
    int regel = 0;    // line in the file, 1 for the first
    std::string tekst; // "regel 7: lege cel in kolom 'SG'"
};

struct Meetlogimport {
    std::string weigering;                // why the whole file is refused; empty when rows were read
    std::vector<Herkendekolom> kolommen;  // every header, recognised or not
    char scheidingsteken = ',';           // ',', ';' or '\t'
    bool decimaleKomma = false;           // numbers written with a decimal comma
    bool tijdInUtc = false;               // the file's times carry a zone: regels hold UTC
    std::vector<Logregel> regels;         // digitaal, SG as a ratio (Plato converted), °C
    std::vector<int> regelnummers;        // the file line of each of regels
    std::vector<Importmelding> meldingen; // one per line left out or cell not used, in file order

    // Times with the day and month before the year (1/3/2026): the order the
    // rows were read in, and whether the column decided it (a first part above
    // 12 is a day, a second part above 12 is one). When it did not, the rows
    // were read in the order leesMeetlog was given, andereTijden holds each
    // row's time in the other order, and the brewer chooses (kiesDatumvolgorde).
    std::optional<Datumvolgorde> datumvolgorde;
    bool volgordeUitKolom = false;
    std::vector<std::int64_t> andereTijden;
    // The times of the first and the last row as the file writes them.
    std::string eersteTijdtekst, laatsteTijdtekst;

    bool geweigerd() const { return !weigering.empty(); }
    bool volgordeTeKiezen() const { return datumvolgorde && !volgordeUitKolom; }
};

// The largest file the import reads. With the limits of a log (gistingsverloop.h)
// and a row of the file turning into at most a few times its bytes in the brew
// file, whatever an import accepts can be saved.
inline constexpr std::size_t maxImportbytes = 16 * 1024 * 1024;
// Columns of a header: loggers write a dozen or two.
inline constexpr std::size_t maxImportkolommen = 1000;

// Reads a whole exported log. The text may be UTF-8 (with or without a byte
// order mark) or, failing that, Windows-1252, decided for the file as a whole;
// anything with NUL or other control bytes is refused as binary. A file
// larger than maxImportbytes, with more than maxImportkolommen columns or more
// than maxLogregels rows, without a header, or without a recognisable time or
// gravity column, or without one usable line, is refused with a reason, as is
// a time column that has dates only day-first and dates only month-first. A
// line with a problem (a time in another form than the first, an empty time or
// gravity, a temperature outside 0–80 °C, text that is not a number) is left
// out with a message; a line with a time and a note but no reading becomes a
// row with only the note; a note longer than maxNotitietekens is cut, with a
// message. Dates whose order the column cannot decide are read in the order
// volgorde. Time and memory linear in the text.
Meetlogimport leesMeetlog(std::string_view tekst, Datumvolgorde volgorde = Datumvolgorde::DagMaand);

// The rows read in the other order of day and month, when the column left the
// choice to the brewer; otherwise nothing changes.
void kiesDatumvolgorde(Meetlogimport& import, Datumvolgorde volgorde);

// How the rows of an import lie beside the rows a log already has, for the
// preview before they are added.
struct Samenvoeging {
    std::size_t bestaand = 0;                      // rows the log has
    std::int64_t bestaandVan = 0, bestaandTot = 0; // their first and last time (when bestaand > 0)
    std::int64_t nieuwVan = 0, nieuwTot = 0;       // those of the new rows (when there are any)
    enum class Ligging { Leeg, Ervoor, Erna, Ertussen } ligging = Ligging::Leeg;
    std::int64_t afstand = 0;   // s between the two spans (Ervoor, Erna); 0 when they overlap
    std::size_t zelfdeTijd = 0; // new rows at a time that a row of the log has already
    std::string teVeel;         // why the log cannot take the rows (its limits); empty when it can

    // New rows more than 30 days from the log: the brewer confirms it is the right log.
    bool verAf() const { return afstand > 30LL * 86400; }
};
Samenvoeging bekijkSamenvoeging(const std::vector<Logregel>& log, const std::vector<Logregel>& nieuw);
// What the preview says of it: a line or two in Dutch; empty for an empty log.
std::string samenvoegingTekst(const Samenvoeging& s);

enum class Csvstijl {
    Internationaal, // comma separated, decimal point
    Nederlands,     // semicolon separated, decimal comma, as Dutch spreadsheets expect
};

// A cell as CSV writes it: quoted when it holds the separator, a quote or a
// line end, a quote inside doubled.
std::string csvCel(std::string_view tekst, char scheiding);

// The log as UTF-8 CSV text (with a byte order mark, so that spreadsheets take
// it as UTF-8; CR LF line ends): the readings, and when uitkomsten holds one
// result per row, the evaluated figures and each row's status. Empty cells for
// what a row lacks; never a NaN.
std::string schrijfLogCsv(const std::vector<Logregel>& log, const std::vector<Rijuitkomst>& uitkomsten,
                          Csvstijl stijl);
