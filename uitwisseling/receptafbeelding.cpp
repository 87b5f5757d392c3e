/*
 * Maps an exchange recipe onto the process model's records, and a batch's records back onto a
 * recipe. beeldAf copies the base records, scales the recipe's batch to the model's 10 l of boiled
 * wort, sums the fermentables with samenstelling and derives the malt constants, msrend, vgb (by
 * Newton over BerekenBrouwproces) and the priming sugar. Each value it sets is recorded as a
 * Toewijzing, next to the assumptions, warnings and items not taken. controleerRecept checks a
 * reader's result and throws Receptfout for the first value out of range. receptUitBatch runs the
 * model and writes one grain and an optional sugar, using opbrengstUitExtraheerbaar to invert the
 * malt window.
 */
#include "receptafbeelding.h"

#include "bottelsuiker.h"
#include "getaltekst.h"
#include "kengetallen.h"
#include "moutspec.h"
#include "newton.h"
#include "oplossing.h"
#include "rekenfout.h"
#include "vensterstandaard.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Every mass beeldAf puts into the records is per this volume of boiled wort, through schaal.
constexpr double perTien = 10; // l of boiled wort the model works per
constexpr double gramPerKg = 1000;

// The malt window's sample: 100 g of malt, its extract in 1000 ml.
constexpr double monsterGram = 100;
// opbrengstUitExtraheerbaar evaluates its Plato on this sample.
constexpr double monsterMl = 1000;

// Newton on vgb for the attenuation, as the fits start and step it.
constexpr double vgbStart = 0.65;
// Start and step that newton1 gets when solving vgb for a yeast's attenuation.
constexpr double vgbStap = 0.01;

std::string getal(double x, int decimalen) { return getaltekst(x, 1, decimalen); }
// A fraction as a percentage: procent(0.752, 1) gives "75.2 %".
std::string procent(double fractie, int decimalen) { return getal(fractie * 100, decimalen) + " %"; }

// The recipe's malt (grains and extracts) and sugars, as the model takes them.
struct Samenstelling {
    double moutKg = 0;    // grains and extracts
    double extractKg = 0; // their extract: kg × yield
    double eiwitKg = 0;   // their soluble protein, as weighed
    double keteldeel = 0; // extract into the kettle: grains at efficiency / bvrend1, extracts whole
    double suikerKg = 0;  // sugar: kg × yield
    // Counts of fermentables with a positive mass only, since samenstelling skips the others;
    // beeldAf uses them for the texts and to tell grain from extract-only recipes.
    int granen = 0;
    int extracten = 0;
    int suikers = 0;
    bool eiwitGegeven = false;
    bool kolbachAangenomen = false;
};

// Sums the fermentables with kg > 0 by kind; unfermentable and other kinds add nothing. Example: 5
// kg grain at yield 0.8 with rendementKetel 0.8 gives moutKg 5, extractKg 4 and keteldeel 3.2,
// while 1 kg sugar at yield 1 adds 1 to suikerKg.
Samenstelling samenstelling(const Uitwisselrecept& r, double rendementKetel, double standaardEiwit)
{
    Samenstelling s;
    for (const Vergistbaar& v : r.vergistbaren) {
        if (v.kg <= 0)
            continue;
        switch (v.indeling) {
        case Vergistbaarsoort::Graan:
        case Vergistbaarsoort::Extract: {
            const bool graan = v.indeling == Vergistbaarsoort::Graan;
            s.moutKg += v.kg;
            s.extractKg += v.kg * v.opbrengst;
            // Grains reach the kettle at the kettle efficiency, extracts whole, so keteldeel /
            // extractKg later gives the mixture's msrend.
            s.keteldeel += v.kg * v.opbrengst * (graan ? rendementKetel : 1.0);
            ++(graan ? s.granen : s.extracten);
            // Soluble protein per kg as weighed: the dry share's protein × Kolbach.
            if (v.eiwit) {
                s.eiwitGegeven = true;
                // Set once any malt that gives protein lacks a Kolbach index, so the preview can
                // note the assumed 40 %.
                s.kolbachAangenomen = s.kolbachAangenomen || !v.kolbach;
                // Example: 1 kg, moisture 0.04, protein 0.11, no Kolbach gives 1 × 0.96 × 0.11 ×
                // 0.40 = 0.04224 kg. Without a protein content, standaardEiwit is used, which
                // beeldAf passes as the model's eiwitfactorwort, already soluble protein per g
                // malt.
                s.eiwitKg += v.kg * (1 - v.vocht.value_or(0)) * *v.eiwit * v.kolbach.value_or(standaardKolbach);
            } else {
                s.eiwitKg += v.kg * standaardEiwit;
            }
            break;
        }
        case Vergistbaarsoort::Suiker:
            s.suikerKg += v.kg * v.opbrengst;
            ++s.suikers;
            break;
        case Vergistbaarsoort::Onvergistbaar:
        case Vergistbaarsoort::Overig:
            break;
        }
    }
    return s;
}

// Cuts tekst after its first meeste UTF-8 characters; the number of
// characters it had when it was longer, else 0.
std::size_t kortIn(std::string& tekst, std::size_t meeste)
{
    std::size_t tekens = 0;
    std::size_t eind = tekst.size();
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        // Continuation bytes (10xxxxxx) are not counted, so eind lands on the lead byte of
        // character meeste + 1 and the cut never splits a character. Example: meeste 2, "aéb"
        // (bytes a, C3, A9, b) gives tekens 3 and eind 3, leaving "aé" and returning 3.
        if ((static_cast<unsigned char>(tekst[i]) & 0xC0) == 0x80)
            continue;
        if (tekens == meeste)
            eind = i;
        ++tekens;
    }
    // A text of exactly meeste characters is kept whole and gives 0, which callers read as "not
    // cut".
    if (tekens <= meeste)
        return 0;
    tekst.resize(eind);
    return tekens;
}

// Three decimals below 1 kg, two from 1 kg up: 0.25 → "0.250 kg", 5 → "5.00 kg".
std::string kg(double x) { return getal(x, x < 1 ? 3 : 2) + " kg"; }

void voegToe(Receptafbeelding& a, const char* veld, const char* label, bool constante, double waarde, int decimalen,
             const char* eenheid, std::string herkomst)
{
    // The values follow Toewijzing's field order: veld, label, constante, waarde, decimalen,
    // eenheid, herkomst.
    a.toewijzingen.push_back({ veld, label, constante, waarde, decimalen, eenheid, std::move(herkomst) });
}

// Only called for fermentables beeldAf does not take, so the default branch is reached only by
// grain, extract or sugar with kg ≤ 0.
std::string nietTekst(const Vergistbaar& v)
{
    std::string t = v.naam.empty() ? v.soort : v.naam;
    if (v.kg > 0)
        t += " " + kg(v.kg);
    switch (v.indeling) {
    case Vergistbaarsoort::Onvergistbaar:
        return t + ": onvergistbare suiker, daar heeft het model geen plaats voor";
    case Vergistbaarsoort::Overig:
        return t + ": soort \"" + v.soort + "\", daar heeft het model geen plaats voor";
    default:
        return t + ": hoeveelheid 0";
    }
}

// The apparent attenuation from the boiled wort to the end of fermentation.
double schijnbareVergisting(const TBrouwresultaat& u) { return Schijnbare_vggraad_simpel(u.beginSG, u.SG_gisting); }

std::optional<Datum> geldig(int j, int m, int d)
{
    // Years 1900–2200 only, and the day must exist in that month; a -1 from an unreadable number
    // or a 0 from an unknown month name fails here.
    if (j < 1900 || j > 2200 || m < 1 || m > 12 || d < 1 || d > dagenInMaand(j, m))
        return std::nullopt;
    return Datum { j, m, d };
}

// A month by its English or Dutch name, or its first three letters.
int maandUitNaam(std::string_view naam)
{
    static constexpr std::array<std::array<std::string_view, 3>, 12> namen { {
        { "jan", "january", "januari" },
        { "feb", "february", "februari" },
        { "mar", "march", "maart" },
        { "apr", "april", "april" },
        { "may", "may", "mei" },
        { "jun", "june", "juni" },
        { "jul", "july", "juli" },
        { "aug", "august", "augustus" },
        { "sep", "september", "september" },
        { "oct", "october", "oktober" },
        { "nov", "november", "november" },
        { "dec", "december", "december" },
    } };
    const std::string n = kleineLetters(naam);
    for (std::size_t i = 0; i < namen.size(); ++i)
        for (std::string_view vorm : namen[i])
            if (n == vorm || (n.size() == 3 && vorm.substr(0, 3) == n) || (n == "sept" && i == 8)
                || (n == "mrt" && i == 2) || (n == "mei" && i == 4) || (n == "okt" && i == 9))
                return static_cast<int>(i + 1);
    return 0;
}

} // namespace

Receptbasis standaardReceptbasis()
{
    // The defaults of the recipe and constants windows and the glycerol factor, which beeldAf
    // copies and then overwrites where the recipe gives values.
    return { standaardVensterrecept(), standaardVensterconstanten(), standaardGlycerolfactorGisting() };
}

std::optional<Datum> leesReceptdatum(std::string_view tekst)
{
    // Words: runs of digits or of letters; anything else separates them, and
    // the separator between the first two numbers tells the form.
    struct Deel {
        std::string tekst;
        bool getal = false;
    };
    std::vector<Deel> delen;
    char scheiding = 0;
    for (std::size_t i = 0; i < tekst.size();) {
        const auto c = static_cast<unsigned char>(tekst[i]);
        if (std::isdigit(c) || std::isalpha(c)) {
            const bool cijfers = std::isdigit(c) != 0;
            std::size_t j = i;
            while (j < tekst.size()
                   && (cijfers ? std::isdigit(static_cast<unsigned char>(tekst[j]))
                               : std::isalpha(static_cast<unsigned char>(tekst[j]))))
                ++j;
            delen.push_back({ std::string(tekst.substr(i, j - i)), cijfers });
            i = j;
        } else {
            // Only the first non-blank separator after the first word is kept: "3/1/2026" gives
            // '/', "1 Mar 2026" gives 0, "2026-03-01 10:00" gives '-'.
            if (delen.size() == 1 && scheiding == 0 && c != ' ')
                scheiding = static_cast<char>(c);
            ++i;
        }
        // More than eight words cannot be a date with a time, so the scan stops early.
        if (delen.size() > 8)
            return std::nullopt;
    }
    if (delen.size() < 3)
        return std::nullopt;
    // Gives -1 for a word that is not digits, has more than four of them, or does not parse, so
    // that geldig rejects it.
    const auto n = [&](std::size_t i) {
        int waarde = 0;
        const std::string& t = delen[i].tekst;
        if (!delen[i].getal || t.size() > 4 || std::from_chars(t.data(), t.data() + t.size(), waarde).ec != std::errc())
            return -1;
        return waarde;
    };
    // 2026-03-01, 2026/03/01, with an optional time after it.
    if (delen[0].getal && delen[0].tekst.size() == 4)
        return geldig(n(0), n(1), n(2));
    // 1 Mar 2026, 1 maart 2026
    if (delen[0].getal && !delen[1].getal && delen[2].getal)
        return geldig(n(2), maandUitNaam(delen[1].tekst), n(0));
    // March 1, 2026
    if (!delen[0].getal && delen[1].getal && delen[2].getal)
        return geldig(n(2), maandUitNaam(delen[0].tekst), n(1));
    // What is left must be three numbers ending in a four-digit year (1-3-2026, 1.3.2026,
    // 3/1/2026); a two-digit year is not read as a date.
    if (!(delen[0].getal && delen[1].getal && delen[2].getal && delen[2].tekst.size() == 4))
        return std::nullopt;
    const int a = n(0);
    const int b = n(1);
    const int jaar = n(2);
    // Day first with '-' and '.', as Europe writes them; with '/' only when the
    // numbers decide it.
    if (scheiding != '/')
        return geldig(jaar, b, a);
    // With '/': 13/3/2026 and 3/13/2026 both give 13 March, 3/3/2026 gives 3 March, and 3/4/2026
    // stays undecided and empty.
    if (a > 12 && b <= 12)
        return geldig(jaar, b, a);
    if (b > 12 && a <= 12)
        return geldig(jaar, a, b);
    if (a == b)
        return geldig(jaar, a, a);
    return std::nullopt;
}

void controleerRecept(const Uitwisselrecept& r)
{
    // The lambda throws, so each check ends the function at the first value out of range.
    const auto fout = [](const std::string& t) { throw Receptfout(t); };
    // The comparisons are negated so that NaN, for which every comparison is false, also throws.
    if (!(r.batchLiter > 0 && r.batchLiter <= meesteBatchLiter))
        fout("batchgrootte " + getal(r.batchLiter, 2) + " l: een batch ligt boven 0 en ten hoogste op "
             + getal(meesteBatchLiter, 0) + " l");
    if (r.vergistbaren.empty())
        fout("het recept heeft geen vergistbare ingrediënten (mout, extract of suiker)");
    double totaal = 0;
    bool iets = false;
    for (const Vergistbaar& v : r.vergistbaren) {
        const std::string wie = "\"" + (v.naam.empty() ? v.soort : v.naam) + "\"";
        if (!(v.kg >= 0))
            fout("hoeveelheid van " + wie + " is negatief (" + korteGetaltekst(v.kg) + " kg)");
        if (v.kg > meesteKgPerIngredient)
            fout("hoeveelheid van " + wie + " is " + getal(v.kg, 0) + " kg, meer dan "
                 + getal(meesteKgPerIngredient, 0) + " kg");
        if (!(v.opbrengst >= 0 && v.opbrengst <= 1))
            fout("opbrengst van " + wie + " is " + procent(v.opbrengst, 1) + "; een opbrengst ligt tussen 0 en 100 %");
        // Absent values pass; moisture must stay below 1, while protein and Kolbach may reach 1
        // within a tiny tolerance.
        const auto deel = [&](const std::optional<double>& x, const char* wat, double tot) {
            if (x && !(*x >= 0 && *x < tot))
                fout(std::string(wat) + " van " + wie + " is " + procent(*x, 1) + ", buiten 0–100 %");
        };
        deel(v.vocht, "vochtgehalte", 1);
        deel(v.eiwit, "eiwitgehalte", 1.0000001);
        deel(v.kolbach, "Kolbach-index", 1.0000001);
        // Only kinds the model can take count towards the total mass and towards having something
        // to ferment.
        if (v.indeling != Vergistbaarsoort::Overig && v.indeling != Vergistbaarsoort::Onvergistbaar) {
            totaal += v.kg;
            iets = iets || v.kg > 0;
        }
    }
    if (!iets)
        fout("het recept heeft geen mout, extract of suiker met een hoeveelheid; het model heeft dan niets om te "
             "vergisten");
    // batchLiter is already known to be above 0 here; for example 30 kg in 20 l is 1.5 kg per
    // litre and throws.
    if (totaal / r.batchLiter > meesteKgPerLiter)
        fout(getal(totaal, 1) + " kg vergistbare ingrediënten voor " + getal(r.batchLiter, 1) + " l: meer dan "
             + getal(meesteKgPerLiter, 0) + " kg per liter kan niet");
    if (r.rendement && !(*r.rendement > 0 && *r.rendement <= 1))
        fout("rendement " + procent(*r.rendement, 1) + ": een rendement ligt boven 0 en ten hoogste op 100 %");
    for (const Gist& g : r.gisten)
        if (g.vergistingsgraad && !(*g.vergistingsgraad >= 0 && *g.vergistingsgraad <= 1))
            fout("vergistingsgraad van gist \"" + g.naam + "\" is " + procent(*g.vergistingsgraad, 1)
                 + ", buiten 0–100 %");
    if (r.eindtemperatuur && !(*r.eindtemperatuur >= 0 && *r.eindtemperatuur <= 100))
        fout("gisttemperatuur " + getal(*r.eindtemperatuur, 1) + " °C, buiten 0–100 °C");
    if (r.co2Volumes && !(*r.co2Volumes >= 0 && *r.co2Volumes <= meesteCo2Volumes))
        fout("CO2-gehalte " + getal(*r.co2Volumes, 2) + " volumes, buiten 0–" + getal(meesteCo2Volumes, 0)
             + " volumes");
}

// Gets the Plato that the malt's sugar and protein give in 100 g per 1000 ml, then lets newton1
// find the grams of pure sugar with that Plato, starting from the sugar and protein together with
// a step of 1 g. The result is that sugar as a share of the 100 g.
double opbrengstUitExtraheerbaar(double extraheerbaar, double eiwitfactorwort)
{
    // The Plato that the malt's sugar and protein give in the sample; then the
    // pure sugar that gives the same Plato.
    const double plato = BerekenOplossing(monsterMl, extraheerbaar * monsterGram, eiwitfactorwort * monsterGram, 0, 0).Plato;
    const auto platoVan = [](double suiker) { return BerekenOplossing(monsterMl, suiker, 0, 0, 0).Plato; };
    const double extract = newton1(platoVan, plato, (extraheerbaar + eiwitfactorwort) * monsterGram, 1.0);
    return deel(extract, monsterGram);
}

// Works on a copy of basis, so the caller's records stay unchanged; R and C alias that copy's
// recipe and constants.
Receptafbeelding beeldAf(const Uitwisselrecept& r, const Receptbasis& basis)
{
    Receptafbeelding a;
    a.basis = basis;
    TRecept& R = a.basis.recept;
    TBrouwconstanten& C = a.basis.constanten;
    const double glycerol = basis.glycerolfactorGisting;
    const double bv1 = C.bvrend1;
    // Example: bvrend1 0.9 and a 20 l batch give schaal 10 × 0.9 / 20 = 0.45, so 5 kg of malt
    // becomes 2250 g per 10 l.
    const double schaal = deel(perTien * bv1, r.batchLiter); // per 10 l of boiled wort

    // The recipe's efficiency is into the fermenter; the model's msrend into the kettle.
    const double rendementKetel = r.rendement ? deel(*r.rendement, bv1) : C.msrend;
    // C.eiwitfactorwort is passed before it is overwritten below, so malts without a protein
    // content get the base default.
    const Samenstelling s = samenstelling(r, rendementKetel, C.eiwitfactorwort);
    // Grains whose yields are all 0 have nothing to ferment, even though they have mass.
    if (s.moutKg > 0 && s.extractKg <= 0)
        throw Receptfout("de mout van het recept heeft samen een opbrengst van 0 %: er is geen extract om te vergisten");
    if (s.moutKg <= 0 && s.suikerKg <= 0)
        throw Receptfout("het recept heeft geen mout, extract of suiker met een hoeveelheid; het model heeft dan "
                         "niets om te vergisten");

    a.aannames.push_back("batchgrootte " + getal(r.batchLiter, 2) + " l = het volume in de gistingsemmer; 10 l "
                         "gekookt wort geeft daar " + getal(perTien * bv1, 2) + " l (Bierverlies rendement1 "
                         + getal(bv1, 2) + "): hoeveelheden × 10 × " + getal(bv1, 2) + " / " + getal(r.batchLiter, 2));
    a.aannames.push_back("opbrengst zoals gewogen, zonder correctie voor het vochtgehalte: zo rekenen de meeste "
                         "receptprogramma's hun OG (1 kg met opbrengst 80 % geeft 0.8 kg extract)");

    R.totaalvolume = perTien;
    if (s.moutKg > 0) {
        const double mout = s.moutKg * gramPerKg * schaal;
        R.moutgewicht = mout;
        std::string wat = std::to_string(s.granen + s.extracten) + (s.granen + s.extracten == 1 ? " mout" : " mouten");
        if (s.extracten > 0)
            wat += " (waarvan " + std::to_string(s.extracten) + " extract)";
        voegToe(a, "moutgewicht", "mout gewicht", false, mout, 2, "g per 10 l",
                wat + ", samen " + kg(s.moutKg) + " voor " + getal(r.batchLiter, 2) + " l");

        // The malt window on the mixture: the extract per 100 g as weighed, its
        // soluble protein; no moisture, as the yield is taken as weighed.
        const double opbrengst = deel(s.extractKg, s.moutKg);
        const double eiwit = deel(s.eiwitKg, s.moutKg);
        // The mixture's yield and soluble protein, as percentages with moisture 0, go through the
        // malt window's analysis; its factors replace extraheerbaar and eiwitfactorwort.
        const Moutfactoren f = moutfactoren(analyseerMout(0, opbrengst * 100, eiwit * 100));
        C.extraheerbaar = f.suikerPerGramMout;
        C.eiwitfactorwort = f.eiwitPerGramMout;
        voegToe(a, "extraheerbaar", "extraheerbaar", true, C.extraheerbaar, 4, "g suiker per g mout",
                "gewogen opbrengst " + procent(opbrengst, 2) + " als in het moutvenster (vocht 0 %, extract "
                    + getal(opbrengst * 100, 2) + " %, oplosbaar eiwit " + getal(eiwit * 100, 2)
                    + " %): suiker die met het eiwit dezelfde Plato geeft");
        voegToe(a, "eiwitfactorwort", "Eiwit factor wort", true, C.eiwitfactorwort, 4, "g eiwit per g mout",
                s.eiwitGegeven ? "eiwitgehalte × (1 − vocht) × Kolbach-index, gewogen over de mouten"
                               : "standaard: het recept geeft geen eiwitgehalte");
        if (s.kolbachAangenomen)
            a.aannames.push_back("oplosbaar eiwit = eiwitgehalte × Kolbach-index " + procent(standaardKolbach, 0)
                                 + " waar het recept geen Kolbach-index geeft");

        // Extract-weighted kettle efficiency: 4 kg grain extract at 0.8 and 1 kg malt-extract
        // extract at 1 give (3.2 + 1) / 5 = 0.84. It can exceed 1 when the recipe's efficiency is
        // above bvrend1, which only warns.
        C.msrend = deel(s.keteldeel, s.extractKg);
        std::string herkomst;
        if (s.granen > 0) {
            herkomst = r.rendement ? "rendement " + procent(*r.rendement, 1) + " tot in de gistingsemmer / "
                                         + getal(bv1, 2) + " (tot in de ketel)"
                                   : "standaard: het recept geeft geen rendement";
            if (s.extracten > 0)
                herkomst += "; extract telt voor 100 %, gewogen naar extract";
        } else {
            herkomst = "alleen extract: telt voor 100 %";
        }
        voegToe(a, "msrend", "maisch en spoelrendement", true, C.msrend, 4, "fractie", herkomst);
        if (C.msrend > 1)
            a.waarschuwingen.push_back("maisch en spoelrendement " + getal(C.msrend, 4)
                                       + " is groter dan 1: het rendement van het recept is hoger dan het model "
                                         "met Bierverlies rendement1 " + getal(bv1, 2) + " toelaat");
    } else {
        R.moutgewicht = 0;
        voegToe(a, "moutgewicht", "mout gewicht", false, 0, 2, "g per 10 l", "het recept heeft geen mout");
    }
    // An extract-only recipe has no mashing, so its efficiency is listed as not taken.
    if (s.granen == 0 && s.extracten > 0 && r.rendement)
        a.nietOvergenomen.push_back("rendement " + procent(*r.rendement, 1) + ": extract telt voor 100 %");

    // Example: 1 kg sugar at yield 1 with schaal 0.45 gives 450 g per 10 l.
    R.extrasuiker = s.suikerKg * gramPerKg * schaal;
    voegToe(a, "extrasuiker", "extra suiker", false, R.extrasuiker, 2, "g per 10 l",
            s.suikers > 0 ? std::to_string(s.suikers) + (s.suikers == 1 ? " suiker" : " suikers") + ", samen "
                                + kg(s.suikerKg) + " suiker (hoeveelheid × opbrengst), telt voor 100 %"
                          : "het recept heeft geen suiker");

    // Lists every unfermentable, other and zero-mass fermentable with its reason.
    for (const Vergistbaar& v : r.vergistbaren)
        if (v.indeling == Vergistbaarsoort::Onvergistbaar || v.indeling == Vergistbaarsoort::Overig || v.kg <= 0)
            a.nietOvergenomen.push_back(nietTekst(v));

    if (r.eindtemperatuur) {
        R.tempeindgisting = *r.eindtemperatuur;
        voegToe(a, "tempeindgisting", "temperatuur einde gisting", false, R.tempeindgisting, 1, "°C",
                "temperatuur van de laatste gistingsfase");
    } else {
        a.aannames.push_back("het recept geeft geen gisttemperatuur: temperatuur einde gisting standaard "
                             + getal(R.tempeindgisting, 0) + " °C");
    }

    // The yeast with the highest attenuation sets how far the beer ferments.
    const Gist* gist = nullptr;
    // Yeasts without an attenuation are skipped; of equal attenuations the first is kept.
    for (const Gist& g : r.gisten)
        if (g.vergistingsgraad && (!gist || *g.vergistingsgraad > *gist->vergistingsgraad))
            gist = &g;
    // Every other yeast is listed, including those without an attenuation.
    for (const Gist& g : r.gisten)
        if (&g != gist)
            a.nietOvergenomen.push_back("gist \"" + g.naam + "\""
                                        + (g.vergistingsgraad ? ": een andere gist vergist verder" : ": geen vergistingsgraad"));
    if (gist) {
        const double doel = *gist->vergistingsgraad;
        const auto vergisting = [&](double vgb) {
            // Each trial copies the constants with a new vgb and runs the whole process on the
            // mapped recipe, so the solve sees the malt, sugar and temperature set above.
            TBrouwconstanten c = C;
            c.vgb = vgb;
            return schijnbareVergisting(BerekenBrouwproces(R, c, glycerol));
        };
        std::optional<double> vgb;
        try {
            // A RekenFout from the solve leaves vgb empty; that case and a result outside 0–1 keep
            // the base vgb and only warn.
            vgb = newton1(vergisting, doel, vgbStart, vgbStap);
        } catch (const RekenFout&) {
        }
        const std::string naam = "gist \"" + gist->naam + "\", vergistingsgraad " + procent(doel, 1);
        if (vgb && *vgb >= 0 && *vgb <= 1) {
            C.vgb = *vgb;
            voegToe(a, "vgb", "% vergiste moutsuiker", true, C.vgb, 4, "fractie",
                    naam + " (schijnbaar, wort tot einde gisting), opgelost met het model");
        } else {
            a.waarschuwingen.push_back(naam + " is met dit model niet te halen"
                                       + (vgb ? " (vergistbare deel zou " + getal(*vgb, 3) + " zijn)" : std::string())
                                       + "; % vergiste moutsuiker blijft " + getal(C.vgb, 2));
            a.nietOvergenomen.push_back(naam + ": niet te halen met dit model");
        }
    } else {
        a.aannames.push_back("geen gist met een vergistingsgraad: % vergiste moutsuiker standaard " + getal(C.vgb, 2));
    }

    if (r.geforceerd) {
        // Forced carbonation gives no priming sugar, whatever CO2 level the recipe states.
        R.bottelsuiker = 0;
        voegToe(a, "bottelsuiker", "bottelsuiker", false, 0, 2, "g per 10 l",
                "geforceerd gecarboniseerd: geen bottelsuiker");
    } else if (r.co2Volumes) {
        const Bottelsuikeruitkomst b
            = berekenBottelsuiker(R, C, glycerol, std::max(*r.co2Volumes, 1e-9), Suikersoort::Sucrose, perTien);
        R.bottelsuiker = b.status == Bottelsuikerstatus::Berekend ? b.sucrosePer10L : 0;
        voegToe(a, "bottelsuiker", "bottelsuiker", false, R.bottelsuiker, 2, "g sucrose per 10 l",
                *r.co2Volumes == 0 ? std::string("CO2-gehalte 0 volumes: geen bottelsuiker")
                : b.status == Bottelsuikerstatus::Berekend
                    ? "CO2-gehalte " + getal(*r.co2Volumes, 2) + " volumes, met de bottelsuikerberekening"
                    : "CO2-gehalte " + getal(*r.co2Volumes, 2) + " volumes: " + b.tekst + ", geen bottelsuiker");
    } else {
        // The base priming sugar stays and is reported as the assumption.
        a.aannames.push_back("het recept geeft geen CO2-gehalte: bottelsuiker standaard " + getal(R.bottelsuiker, 0)
                             + " g per 10 l");
    }

    // The final run comes after vgb and the priming sugar are set, so OG, FG and alcohol reflect
    // all mapped values; beginSG and SG_gisting are divided by 1000 into SG ratios.
    const TBrouwresultaat u = BerekenBrouwproces(R, C, glycerol);
    a.modelOG = deel(u.beginSG, 1000);
    a.modelFG = deel(u.SG_gisting, 1000);
    a.modelAlcohol = alcoholVoorBottelen(u);
    a.receptOG = r.og;
    a.receptFG = r.fg;
    // The recipe's batch is schaal⁻¹ times the model's 10 l of boiled wort.
    a.volume = deel(u.volume_nb, schaal);

    for (const Nietgebruikt& n : r.nietGebruikt)
        a.nietOvergenomen.push_back(n.soort + ": " + n.tekst);

    // A name and notes as long as a batch can keep (cut between characters).
    a.naam = r.naam;
    // A nonzero count means the name was cut, which the preview reports.
    if (const std::size_t n = kortIn(a.naam, meesteNaamtekens))
        a.aannames.push_back("de naam heeft " + aantalMetSpaties(n) + " tekens: ingekort tot de eerste "
                             + aantalMetSpaties(meesteNaamtekens));
    a.notities = r.notities;
    if (const std::size_t n = kortIn(a.notities, meesteNotitietekens))
        a.aannames.push_back("de notities hebben " + aantalMetSpaties(n) + " tekens: ingekort tot de eerste "
                             + aantalMetSpaties(meesteNotitietekens));
    // Appends a line to the notes, with a line break only when there are notes already.
    const auto regel = [&](const std::string& t) {
        if (!a.notities.empty())
            a.notities += "\n";
        a.notities += t;
    };
    // A date that leesReceptdatum cannot read unambiguously goes into the notes as written, so it
    // is not lost.
    if (!r.datum.empty()) {
        a.datum = leesReceptdatum(r.datum);
        if (!a.datum) {
            regel("Datum in het recept: " + r.datum);
            a.aannames.push_back("datum \"" + r.datum + "\" is niet eenduidig te lezen: staat in de notities");
        }
    }
    return a;
}

// Runs the model once on the records and writes its result as a recipe for the batch's volume.
Uitwisselrecept receptUitBatch(const TRecept& R, const TBrouwconstanten& C, double glycerol, const Batchgegevens& b)
{
    const TBrouwresultaat u = BerekenBrouwproces(R, C, glycerol);
    Uitwisselrecept r;
    r.naam = b.naam;
    r.soort = "All Grain";
    r.brouwer = "Brouwlab";
    if (b.datum) {
        std::array<char, 16> t {};
        // The date in ISO form (2026-03-01); 16 characters leave room for the terminator.
        std::snprintf(t.data(), t.size(), "%04d-%02d-%02d", b.datum->jaar, b.datum->maand, b.datum->dag);
        r.datum = t.data();
    }
    r.notities = b.notities;
    // The fermenter's volume of the records' batch, or the one that gives the
    // batch's litres at bottling.
    r.batchLiter = b.volume > 0 ? eindig(deel(b.volume, u.volume_nb) * u.volume_start_gisting) : u.volume_start_gisting;
    // Scales the model's per-10 l amounts to the recipe's batch.
    const double factor = deel(r.batchLiter, u.volume_start_gisting);
    r.kookLiter = eindig(R.totaalvolume * factor);
    // The inverse of the import: kettle efficiency × bvrend1 gives the efficiency into the
    // fermenter.
    r.rendement = eindig(C.msrend * C.bvrend1);

    Vergistbaar mout;
    mout.naam = "Mout";
    mout.soort = "Grain";
    mout.indeling = Vergistbaarsoort::Graan;
    mout.kg = eindig(R.moutgewicht * factor / gramPerKg);
    // Protein as eiwitfactorwort / Kolbach with that Kolbach and no moisture, so the import's
    // protein × (1 − 0) × Kolbach gives eiwitfactorwort back.
    mout.opbrengst = opbrengstUitExtraheerbaar(C.extraheerbaar, C.eiwitfactorwort);
    mout.eiwit = deel(C.eiwitfactorwort, standaardKolbach);
    mout.kolbach = standaardKolbach;
    r.vergistbaren.push_back(mout);
    // Sugar is written only when the records hold some, as sucrose with yield 1, which the import
    // takes into extrasuiker.
    if (R.extrasuiker != 0) {
        Vergistbaar suiker;
        suiker.naam = "Suiker (sucrose)";
        suiker.soort = "Sugar";
        suiker.indeling = Vergistbaarsoort::Suiker;
        suiker.kg = eindig(R.extrasuiker * factor / gramPerKg);
        suiker.opbrengst = 1;
        r.vergistbaren.push_back(suiker);
    }
    // The model's own apparent attenuation, so that importing this recipe solves for the same vgb.
    r.gisten.push_back({ "Gist", schijnbareVergisting(u) });
    r.eindtemperatuur = R.tempeindgisting;
    r.co2Volumes = co2Volumes(u);
    r.og = deel(u.beginSG, 1000);
    r.fg = deel(u.SG_gisting, 1000);
    r.alcohol = alcoholVoorBottelen(u);
    return r;
}
