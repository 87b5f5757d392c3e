#pragma once
// The batch sheet: one page a brewer pins to the fermenter, as sections of
// label/value/unit lines. Built here without Qt; the program only collects the
// texts of its fields and renders the HTML this gives.

#include "brouwproces.h"
#include "logcellen.h"
#include "veldwaarde.h"

#include <string>
#include <string_view>
#include <vector>

// What belongs to the batch itself rather than to a page. Empty by default: the
// sheet then leaves room to write them by hand.
struct Batchkop {
    std::string naam;
    std::string datum;      // the brew date as the user wrote it
    double volumeLiter = 0; // l of beer at bottling; 0 when not known
    std::string notities;   // free text, line breaks kept
};

// One line of the sheet or of a copied table: what, the text as shown, the unit.
struct Bladregel {
    std::string label;
    std::string waarde;
    std::string eenheid;

    bool operator==(const Bladregel&) const = default;
};

struct Bladsectie {
    std::string titel;
    std::vector<Bladregel> regels;
    // What the marks in the labels ("[1]") stand for, each as the page says it
    // ("[1] betrouwbaar tot …"), beneath the lines.
    std::vector<std::string> voetnoten {};

    bool operator==(const Bladsectie&) const = default;
};

// A line from a caption as a window shows it beside its field: the last
// parenthesised part is the unit ("mout gewicht (g/10l )  [1]" gives "mout
// gewicht [1]" and "g/10l"), the rest the label with its blanks tidied. The
// part counts as a unit when it holds "/", "%" or "°" or only words of at most
// three characters ("grC", "g of ml"); otherwise, or without parentheses, the
// whole caption is the label. The value is kept exactly.
Bladregel bladregel(std::string_view onderschrift, std::string waarde);

// The process has run: a result holds a wort. Before the first "Bereken" the
// result is all zero and the sheet shows no figures.
bool heeftUitkomst(const TBrouwresultaat& r);

// The batch itself: name, date and volume (empty when unknown); the notes are
// shown beneath the table, not as a line.
Bladsectie batchsectie(const Batchkop& kop);

// The key figures of a process result (gravities, alcohol, CO2, attenuation,
// sugar and protein per 100 ml), each written as the results window writes it:
// the same row of its table, the same width and decimals, but never "-0.00".
// Empty for a result without a wort. A figure that faults ends the sheet with
// RekenFout, as it would end the results window's fill.
Bladsectie uitkomstsectie(const TBrouwresultaat& r);

// The sheet's own process run, on copies of the brewing-chain pages' inputs
// (tekstVan gives the text of each field "Bereken" reads), in this order:
// "Uitkomsten", the run's key figures, or why there are none; "Recept" and
// "Brouwconstanten", the fields as the run read them (a number as the shortest
// text that reads back the same, a text that is not one as it stands); and,
// where the recipe or brewing-constants window holds other values than the
// pages (after a fit), a block with those values and the alcohol the process
// gives for them (with the pages' glycerol factor of the fermentation).
// vensterRecept, vensterConstanten: the windows' records; null without windows.
std::vector<Bladsectie> ketensecties(const Veldtekst& tekstVan, const TRecept* vensterRecept,
                                     const TBrouwconstanten* vensterConstanten);

// The title of the block of other values in the windows.
inline constexpr const char* formulierentitel = "Formulieren (fit), anders dan de pagina's";

// A table of the sheet: column headings and rows of texts as shown.
struct Bladtabel {
    std::vector<std::string> koppen;
    std::vector<std::vector<std::string>> rijen;

    bool operator==(const Bladtabel&) const = default;
};

// How many readings of the fermentation log the sheet lists: what fits on its
// page below the chart.
inline constexpr std::size_t bladMetingen = 30;

// How many characters of a reading's note the sheet shows; a longer note ends in
// "…" (the whole note stays in the log). A row of the sheet's table stays a few
// lines high, and laying out the table stays linear in the log's text.
inline constexpr std::size_t bladNotitie = 160;

// The last (at most aantal) readings of a fermentation log, oldest first, with
// their cells and figures as the log's table shows them, notes cut to
// bladNotitie characters; a row that could not be evaluated says so where its
// note stands. evaluaties belong to regels, one each.
Bladtabel laatsteMetingen(const std::vector<Logregel>& regels, const std::vector<Logevaluatie>& evaluaties,
                          std::size_t aantal = bladMetingen);

// The fermentation log on the sheet: its chart, a picture the document holds
// under the name grafiek (empty: no chart) drawn breedte × hoogte layout pixels,
// and its last readings.
struct Bladlog {
    std::string grafiek;
    int breedte = 0;
    int hoogte = 0;
    Bladtabel metingen;
};

// The sheet as an HTML document for a rich-text layout: a title, the batch's
// sections in two columns of tables, the notes, and when log is given and has
// readings the fermentation log on a second page; every text escaped.
std::string batchbladHtml(const Batchkop& kop, const std::vector<Bladsectie>& secties, const Bladlog* log = nullptr);
