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

#include "gistingsverloop.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Datumvorm {
    Iso,      // 2026-03-01T14:15:00, 2026-03-01 14:15, 2026/03/01 14:15
    DagEerst, // 01-03-2026 14:15, 1/3/2026 14:15, 1.3.2026 14:15
};

struct Tijdstip {
    std::int64_t seconden = 0; // s since 1970, UTC when metZone
    Datumvorm vorm = Datumvorm::Iso;
    bool metZone = false;
};

// A date with an optional time (hours and minutes, optional seconds, an ISO
// time optionally with fractions and a zone). Empty when the text is not such
// a time or names a day that does not exist.
std::optional<Tijdstip> leesTijdstip(std::string_view tekst);

// "2026-03-01 14:15:00" for a time in seconds since 1970.
std::string tijdNaarTekst(std::int64_t seconden);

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

    bool geweigerd() const { return !weigering.empty(); }
};

// Reads a whole exported log. The text may be UTF-8 (with or without a byte
// order mark) or, failing that, Windows Latin-1; anything with NUL or other
// control bytes is refused as binary. A file without a header, or without a
// recognisable time or gravity column, or without one usable line, is
// refused with a reason. A line with a problem (a time in another form than
// the first, an empty time or gravity, a temperature outside 0–80 °C, text
// that is not a number) is left out with a message; a line with a time and a
// note but no reading becomes a row with only the note. Linear in the text.
Meetlogimport leesMeetlog(std::string_view tekst);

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
