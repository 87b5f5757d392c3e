// The fermentation curve: the running median, the stable line, the forecast
// and its texts; the forecast on generated fermentations with a known end and
// on two published fermentations (tests/reken/gistingsreeksen).

#include "gistingscurve.h"

#include "csvimport.h"
#include "gegenereerdegisting.h"
#include "oplossing.h"
#include "standaardinvoer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int64_t uur = 3600;
// The same instant as gegenereerdBegin, so hand-made series and generated logs share one time
// base.
constexpr std::int64_t begin = 1772373600; // 2026-03-01 14:00

// Readings every stap seconds from begin, with the SGs (ratio) given.
std::vector<Meetpunt> reeks(std::int64_t stap, std::initializer_list<double> SGs)
{
    std::vector<Meetpunt> p;
    // Each time is taken from the size before the push. Stap 12 h with three SGs gives readings at
    // 0, 12 and 24 h.
    for (double sg : SGs)
        p.push_back({begin + std::int64_t(p.size()) * stap, sg});
    return p;
}

// A logistic fall from OG to FG (points), fastest at m days, rate k per day,
// read every interval minutes for dagen days; noise 0.
std::vector<Meetpunt> logistisch(double OG, double FG, double m, double k, double dagen, double interval = 15)
{
    std::vector<Meetpunt> p;
    // The 1e-9 keeps the reading at exactly dagen despite the sum of steps drifting. For example,
    // 3.5 days at 15 minutes gives 337 readings.
    for (double t = 0; t <= dagen + 1e-9; t += interval / 1440)
        p.push_back({begin + std::llround(t * 86400), (FG + (OG - FG) / (1 + std::exp(k * (t - m)))) / 1000});
    return p;
}

Gistingsbasis standaardBasis()
{
    Gistingsbasis b;
    b.recept = standaardRecept();
    b.constanten = standaardConstanten();
    // beginSG is the modelled wort SG of the default recipe, which the forecast needs for its
    // alcohol. VoorspellingVanEenZuivereCurve clears it to see the alcohol left out.
    b.beginSG = BerekenBrouwproces(b.recept, b.constanten, 1).wort.SG;
    return b;
}

// rfind starting at position 0 can only match at the very start, so this is a prefix test.
bool begintMet(const std::string& tekst, const std::string& begin) { return tekst.rfind(begin, 0) == 0; }

} // namespace

TEST(Gistingscurve, GladMakenMetLopendeMediaan)
{
    struct Geval {
        const char* naam;
        std::vector<Meetpunt> punten;
        double venster;
        std::vector<double> verwacht;
    };
    const Geval gevallen[] = {
        // Every 30 minutes, a 2 h window holds 5 readings (3 at the ends, 4 beside them).
        {"piek verdwijnt", reeks(30 * 60, {1.040, 1.039, 1.060, 1.037, 1.036, 1.035}), 2,
         {1.040, 1.0395, 1.039, 1.037, 1.0365, 1.036}},
        {"venster 0 houdt alles", reeks(30 * 60, {1.040, 1.039, 1.060}), 0, {1.040, 1.039, 1.060}},
        {"getypte metingen een halve dag uit elkaar blijven", reeks(12 * uur, {1.050, 1.041, 1.030, 1.022}), 2,
         {1.050, 1.041, 1.030, 1.022}},
        // In the middle a falling line stays itself; at the ends the window is
        // cut off and the median lags (or leads) by up to a quarter of it.
        {"dalende reeks zonder ruis", reeks(10 * 60, {1.050, 1.049, 1.048, 1.047, 1.046, 1.045, 1.044}), 1,
         {1.0485, 1.048, 1.0475, 1.047, 1.0465, 1.046, 1.0455}},
        {"twee metingen op hetzelfde moment", {{begin, 1.030}, {begin, 1.032}, {begin + 24 * uur, 1.020}}, 2,
         {1.031, 1.031, 1.020}},
        {"geen metingen", {}, 2, {}},
    };
    for (const Geval& g : gevallen) {
        // Three stale values: an empty series must come back empty, so gladMaken replaces the
        // contents rather than appending.
        std::vector<double> uit {9, 9, 9}; // whatever it held before
        gladMaken(g.punten, g.venster, uit);
        ASSERT_EQ(uit.size(), g.verwacht.size()) << g.naam;
        for (std::size_t i = 0; i < uit.size(); ++i)
            EXPECT_NEAR(uit[i], g.verwacht[i], 1e-12) << g.naam << ", meting " << i;
    }
}

TEST(Gistingscurve, GladgemaakteLijnVolgtDeWareCurve)
{
    // A generated log with noise, wander, outliers and whole-point rounding: the
    // running median lies much closer to the curve than the readings, and no
    // outlier reaches it.
    Toeval toeval(11);
    for (int i = 0; i < 5; ++i) {
        const GegenereerdeGisting g = genereerGisting(toeval, Gistingsvorm::Logistisch);
        std::vector<double> glad;
        gladMaken(g.punten, 2, glad);
        double somRuw = 0, somGlad = 0, grootsteGlad = 0;
        for (std::size_t j = 0; j < g.punten.size(); ++j) {
            const double waar = g.waar(g.punten[j].tijd);
            // Squared deviations in points from the noise-free curve. The smoothed line must halve
            // the total, and its largest miss must stay below the 4–25 point outliers.
            somRuw += std::pow((g.punten[j].SG - waar) * 1000, 2);
            somGlad += std::pow((glad[j] - waar) * 1000, 2);
            grootsteGlad = std::max(grootsteGlad, std::abs(glad[j] - waar) * 1000);
        }
        EXPECT_LT(somGlad, 0.5 * somRuw) << "log " << i;
        EXPECT_LT(grootsteGlad, 3.0) << "log " << i;
    }
}

TEST(Gistingscurve, StabielNaTweeDagen)
{
    const Curveinstellingen standaard;
    struct Geval {
        const char* naam;
        std::vector<Meetpunt> punten;
        Stabielstand::Soort soort;
        double verandering, uren;
        const char* tekst;
    };
    // The change runs from the smoothed value at least the default period before the last reading
    // to the last one. With readings a day apart, "zakt" is 1014 − 1030 = −16 over 48 h. Exactly 1
    // point is not stable: the bound is strict. The texts say "punt" up to 1 and "punten" above. A
    // rise gets its own kind.
    const Geval gevallen[] = {
        {"geen metingen", {}, Stabielstand::Soort::GeenMetingen, 0, 0, "Gisting: nog geen berekende metingen"},
        {"een dag", reeks(12 * uur, {1.050, 1.040, 1.030}), Stabielstand::Soort::TeKort, 0, 24,
         "Gisting: nog geen 48 uur aan metingen (nu 24 uur)"},
        {"zakt", reeks(24 * uur, {1.030, 1.020, 1.014}), Stabielstand::Soort::Zakt, -16, 48,
         "Gisting: zakt nog, 16.0 punten in de laatste 48 uur"},
        {"stabiel", reeks(24 * uur, {1.0125, 1.012, 1.0120}), Stabielstand::Soort::Stabiel, -0.5, 48,
         "Gisting: stabiel, 0.5 punt in de laatste 48 uur (minder dan 1)"},
        {"precies 1 punt is niet stabiel", reeks(24 * uur, {1.013, 1.0125, 1.012}), Stabielstand::Soort::Zakt, -1, 48,
         "Gisting: zakt nog, 1.0 punt in de laatste 48 uur"},
        {"stijgt", reeks(24 * uur, {1.010, 1.011, 1.012}), Stabielstand::Soort::Stijgt, 2, 48,
         "Gisting: stijgt, 2.0 punten in de laatste 48 uur"},
        // Typed readings three days apart: the last one at least 48 h before the last.
        {"ver uit elkaar", reeks(72 * uur, {1.040, 1.015, 1.0145}), Stabielstand::Soort::Stabiel, -0.5, 72,
         "Gisting: stabiel, 0.5 punt in de laatste 72 uur (minder dan 1)"},
    };
    for (const Geval& g : gevallen) {
        std::vector<double> glad;
        gladMaken(g.punten, standaard.vensterUren, glad);
        const Stabielstand s = bepaalStabiel(g.punten, glad, standaard);
        EXPECT_EQ(s.soort, g.soort) << g.naam;
        EXPECT_NEAR(s.verandering, g.verandering, 1e-9) << g.naam;
        EXPECT_NEAR(s.uren, g.uren, 1e-9) << g.naam;
        EXPECT_EQ(stabielTekst(s, standaard), g.tekst) << g.naam;
    }
    // The brewer's own rule: less than 2 points in 24 hours.
    const Curveinstellingen eigen {2, 2, 24};
    // Readings every 12 h. The one 24 h before the last is 1.0145, so the change is −1.5 points,
    // below the brewer's 2. A 2 h window leaves readings this far apart as they are.
    const std::vector<Meetpunt> p = reeks(12 * uur, {1.020, 1.0145, 1.014, 1.013});
    std::vector<double> glad;
    gladMaken(p, eigen.vensterUren, glad);
    const Stabielstand s = bepaalStabiel(p, glad, eigen);
    EXPECT_EQ(s.soort, Stabielstand::Soort::Stabiel);
    EXPECT_EQ(stabielTekst(s, eigen), "Gisting: stabiel, 1.5 punten in de laatste 24 uur (minder dan 2)");
}

TEST(Gistingscurve, Instellingen)
{
    struct Geval {
        Curveinstelling instelling;
        double waarde;
        const char* fout;
    };
    // An empty text means accepted. Both ends of each range are allowed, and NaN must fail every
    // bound.
    const Geval gevallen[] = {
        {Curveinstelling::Venster, 0, ""},
        {Curveinstelling::Venster, 48, ""},
        {Curveinstelling::Venster, -1, "venster buiten 0–48 uur"},
        {Curveinstelling::Venster, 49, "venster buiten 0–48 uur"},
        {Curveinstelling::Venster, std::nan(""), "venster buiten 0–48 uur"},
        {Curveinstelling::StabielPunten, 0.1, ""},
        {Curveinstelling::StabielPunten, 0, "drempel buiten 0.1–20 punten"},
        {Curveinstelling::StabielPunten, 21, "drempel buiten 0.1–20 punten"},
        {Curveinstelling::StabielUren, 1, ""},
        {Curveinstelling::StabielUren, 336, ""},
        {Curveinstelling::StabielUren, 0.5, "periode buiten 1–336 uur"},
        {Curveinstelling::StabielUren, 400, "periode buiten 1–336 uur"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(curveinstellingFout(g.instelling, g.waarde), g.fout) << int(g.instelling) << " " << g.waarde;
}

TEST(Gistingscurve, TekstVanDeVoorspelling)
{
    // The ± sets the precision. When it rounds to at least 1 point, whole points are shown (0.96
    // gives ± 1). Below that, one decimal is shown, with ± 0.1 as the smallest.
    EXPECT_EQ(eindSGTekst(1.0112, 2.3), "1011 ± 2");
    EXPECT_EQ(eindSGTekst(1.01136, 0.34), "1011.4 ± 0.3");
    EXPECT_EQ(eindSGTekst(1.01136, 0.96), "1011 ± 1");
    EXPECT_EQ(eindSGTekst(1.01136, 0.01), "1011.4 ± 0.1");

    Voorspelling v;
    v.getoond = true;
    v.eindSG = 1.0112;
    v.onzekerheid = 2.3;
    v.eindtijd = leesTijdstip("2026-03-21 08:00")->seconden;
    v.alcohol = 5.26;
    // One second before eindtijd the end is still ahead ("rond"); from eindtijd on it reads
    // "bereikt rond". The alcohol part is written only while alcohol holds a value, at one
    // decimal.
    EXPECT_EQ(voorspellingTekst(v, v.eindtijd - 1), "Voorspelling: eind-SG 1011 ± 2, rond 21-03, alcohol 5.3 % vol");
    v.alcohol.reset();
    EXPECT_EQ(voorspellingTekst(v, v.eindtijd), "Voorspelling: eind-SG 1011 ± 2, bereikt rond 21-03");
    v.getoond = false;
    v.reden = "nog te onzeker (± 5 punten, hoogstens 3)";
    EXPECT_EQ(voorspellingTekst(v, v.eindtijd), "Geen voorspelling: nog te onzeker (± 5 punten, hoogstens 3)");
}

TEST(Gistingscurve, VoorspellingVanEenZuivereCurve)
{
    // Without noise the fit finds the curve itself, and the end is the moment
    // from which it falls less than a point in the next 48 hours.
    const double OG = 1052, FG = 1011, m = 2, k = 1.5;
    // 3.5 days of a curve fastest at day 2: past the fastest fall, so a forecast is expected.
    const std::vector<Meetpunt> p = logistisch(OG, FG, m, k, 3.5);
    const Curveinstellingen standaard;
    const Gistingsbasis basis = standaardBasis();
    const Gistingscurve c = bepaalGistingscurve(p, standaard, &basis);
    const Voorspelling& v = c.voorspelling;
    ASSERT_TRUE(v.getoond) << v.reden;
    EXPECT_NEAR(v.eindSG * 1000, FG, 1e-6);
    EXPECT_NEAR(v.fit.amplitude, OG - FG, 1e-5);
    EXPECT_NEAR(v.fit.k, k, 1e-7);
    EXPECT_NEAR(v.fit.midden, m, 1e-7);
    EXPECT_LT(v.onzekerheid, 1e-4);
    EXPECT_LT(v.rms, 1e-6);
    EXPECT_EQ(v.uitschieters, 0);
    // fall(t) = A (f(t) − f(t + 2)) = 1 point.
    const auto val = [&](double t) { return FG + (OG - FG) / (1 + std::exp(k * (t - m))); };
    const double dag = double(v.eindtijd - begin) / 86400;
    // The end is where the curve falls exactly 1 point over the next two days, matched here to a
    // thousandth of a point.
    EXPECT_NEAR(val(dag) - val(dag + 2), 1, 1e-3);
    EXPECT_NEAR(curveSG(v.fit, v.eindtijd) * 1000, val(dag), 1e-6);
    // The model's alcohol at the forecast end: that of a row of the log at that SG.
    Logregel regel;
    regel.tijd = v.eindtijd;
    regel.SG = v.eindSG;
    regel.digitaal = true;
    // The forecast alcohol must equal, bit for bit, that of a digital log row at the forecast SG
    // evaluated against the same basis.
    const Rijuitkomst u = evalueerRij(basis, regel);
    ASSERT_EQ(u.status, Rijstatus::Berekend);
    ASSERT_TRUE(v.alcohol);
    EXPECT_EQ(*v.alcohol, u.alcoholVolume);
    // Without an original gravity there is no alcohol, and the reason is kept.
    Gistingsbasis zonder = basis;
    zonder.beginSG.reset();
    // The fit and end are shown as before; only the alcohol drops out, and the reason says why.
    const Voorspelling w = bepaalGistingscurve(p, standaard, &zonder).voorspelling;
    EXPECT_TRUE(w.getoond);
    EXPECT_FALSE(w.alcohol);
    EXPECT_TRUE(begintMet(w.alcoholReden, "begin-SG ontbreekt")) << w.alcoholReden;
}

TEST(Gistingscurve, UitschietersTellenNietMee)
{
    Toeval toeval(5);
    // About 0.5 point of normal noise on a 40-point fall over 4 days. This is fitted without a
    // basis, so no alcohol.
    std::vector<Meetpunt> p = logistisch(1050, 1010, 1.5, 1.2, 4);
    for (Meetpunt& m : p)
        m.SG += 0.0005 * toeval.normaal();
    const Voorspelling schoon = bepaalGistingscurve(p, {}).voorspelling;
    int gezet = 0;
    // gezet counts in the loop header, so after the loop it equals the number of readings pushed
    // off. These are every 23rd reading from the 8th on.
    for (std::size_t i = 7; i < p.size(); i += 23, ++gezet)
        p[i].SG += (gezet % 2 ? -1 : 1) * 0.015; // 15 points off
    const Voorspelling v = bepaalGistingscurve(p, {}).voorspelling;
    ASSERT_TRUE(schoon.getoond) << schoon.reden;
    ASSERT_TRUE(v.getoond) << v.reden;
    EXPECT_EQ(v.uitschieters, gezet);
    // The fit must flag exactly the altered readings and end within 0.2 point of the clean fit.
    EXPECT_NEAR(v.eindSG * 1000, schoon.eindSG * 1000, 0.2);
    EXPECT_LT(v.rms, 0.6);
}

TEST(Gistingscurve, WaaromGeenVoorspelling)
{
    Toeval toeval(3);
    // Takes the series by value and returns a noisy copy. All cases draw from one Toeval in the
    // braced list's fixed left-to-right order, so the noise is reproducible.
    const auto metRuis = [&](std::vector<Meetpunt> p, double punten) {
        for (Meetpunt& m : p)
            m.SG += punten / 1000 * toeval.normaal();
        return p;
    };
    struct Geval {
        const char* naam;
        std::vector<Meetpunt> punten;
        const char* reden;
    };
    const Geval gevallen[] = {
        {"geen metingen", {}, "nog geen berekende metingen"},
        {"een halve dag", logistisch(1050, 1010, 1, 2, 0.5), "12 uur aan metingen, minstens 24 uur nodig"},
        {"vijf getypte metingen", reeks(12 * uur, {1.050, 1.045, 1.035, 1.026, 1.020}),
         "5 metingen, minstens 6 nodig"},
        {"de gisting is nog niet begonnen", metRuis(logistisch(1050, 1050, 1, 1, 2), 0.3), "de zwaarte "},
        {"de zwaarte stijgt", logistisch(1010, 1020, 1, 2, 2), "de zwaarte daalt niet"},
        {"voor het snelste punt", metRuis(logistisch(1050, 1010, 3, 1.2, 2), 0.3),
         "de gisting is nog niet over haar snelste punt"},
        {"een hydrometer die 3 punten ruist", metRuis(logistisch(1050, 1010, 1, 1.5, 2.5), 3),
         "de curve past niet goed (afwijking "},
        {"net over het snelste punt", metRuis(logistisch(1050, 1010, 1.2, 1.0, 1.8), 1), "nog te onzeker (± "},
    };
    for (const Geval& g : gevallen) {
        const Voorspelling v = bepaalGistingscurve(g.punten, {}).voorspelling;
        EXPECT_FALSE(v.getoond) << g.naam;
        EXPECT_TRUE(begintMet(v.reden, g.reden)) << g.naam << ": " << v.reden;
        // The shown text is "Geen voorspelling: " followed by the same reason.
        EXPECT_TRUE(begintMet(voorspellingTekst(v, 0), "Geen voorspelling: " + std::string(g.reden))) << g.naam;
    }
}

// The forecast made from the first half of each of many generated logs against
// the end they were made with. docs/gistingscurve.md gives these figures.
TEST(Gistingscurve, GegenereerdeGistingenUitDeEersteHelft)
{
    constexpr int aantal = 100;
    for (const Gistingsvorm vorm : {Gistingsvorm::Logistisch, Gistingsvorm::TweeFasen}) {
        // A separate fixed seed per shape, so each shape always sees the same 100 logs.
        Toeval toeval(vorm == Gistingsvorm::Logistisch ? 2026 : 2027);
        int getoond = 0, binnen2 = 0, gedekt = 0, teHoog = 0;
        std::vector<double> fouten;
        for (int i = 0; i < aantal; ++i) {
            const GegenereerdeGisting g = genereerGisting(toeval, vorm);
            // Halfway between pitching and the last reading. The log runs 3 days past the end, so
            // this often lies before the end.
            const std::int64_t helft = g.begin + (g.punten.back().tijd - g.begin) / 2;
            std::vector<Meetpunt> eerste;
            for (const Meetpunt& p : g.punten)
                if (p.tijd <= helft)
                    eerste.push_back(p);
            const Voorspelling v = bepaalGistingscurve(eerste, {}).voorspelling;
            if (!v.getoond)
                continue;
            ++getoond;
            // Signed error in points: positive means the forecast ends higher than the curve.
            const double fout = (v.eindSG - g.eindSG) * 1000;
            fouten.push_back(std::abs(fout));
            binnen2 += std::abs(fout) <= 2;
            gedekt += std::abs(fout) <= v.onzekerheid;
            teHoog += fout > 0;
        }
        std::sort(fouten.begin(), fouten.end());
        // fouten is sorted; for an even count the index size/2 takes the upper of the two middle
        // values.
        const double mediaan = fouten.empty() ? 0 : fouten[fouten.size() / 2];
        // Printed so a run shows the figures behind the checks, not only pass or fail.
        std::printf("%s: shown %d of %d, within 2 points %d, within the ± %d, median error %.2f, largest %.2f\n",
                    vorm == Gistingsvorm::Logistisch ? "logistic" : "two phases", getoond, aantal, binnen2, gedekt,
                    mediaan, fouten.empty() ? 0 : fouten.back());
        if (vorm == Gistingsvorm::Logistisch) {
            EXPECT_GE(getoond, 0.85 * aantal);
            EXPECT_GE(binnen2, 0.97 * getoond);
            EXPECT_GE(gedekt, 0.9 * getoond);
        } else {
            // A slow tail that the first half does not show: the forecast ends
            // too high by a few points, and its ± does not cover that.
            EXPECT_GE(getoond, 0.9 * aantal);
            EXPECT_GE(teHoog, 0.95 * getoond);
            EXPECT_GT(mediaan, 1.5);
            EXPECT_LT(mediaan, 3.5);
            EXPECT_LT(fouten.back(), 5);
        }
    }
}

namespace {

// A published fermentation: the readings as SGs at their times; the apparent
// extract (Plato) of the hydrometer or density meter through the model's
// Plato scale. Samples without a date are taken a day apart.
std::vector<Meetpunt> gepubliceerd(const char* naam)
{
    // The directory comes from the GISTINGSREEKS_MAP macro. A missing file fails here, and then
    // again at the size check with an empty series.
    std::ifstream in(std::string(GISTINGSREEKS_MAP "/") + naam);
    EXPECT_TRUE(in) << naam;
    std::vector<Meetpunt> punten;
    std::string regel;
    bool kop = true;
    // Blank lines and lines starting with # are skipped. std::exchange returns the old flag and
    // clears it, so only the first remaining line, the header, is dropped.
    while (std::getline(in, regel)) {
        if (regel.empty() || regel[0] == '#')
            continue;
        if (std::exchange(kop, false))
            continue;
        std::stringstream cellen(regel);
        std::string moment, oe, ae;
        // The first three cells are read in order; only the moment and the third cell end up in
        // the point.
        std::getline(cellen, moment, ',');
        std::getline(cellen, oe, ',');
        std::getline(cellen, ae, ',');
        const std::optional<Tijdstip> t = leesTijdstip(moment);
        // A moment that is not a timestamp is read as a sample number n and placed n − 1 days
        // after begin: sample 3 lands 48 h in. std::stoll throws on any other text.
        punten.push_back({t ? t->seconden : begin + (std::stoll(moment) - 1) * 24 * uur, PlatoNaarSG(std::stod(ae))});
    }
    return punten;
}

} // namespace

TEST(Gistingscurve, GepubliceerdeGistingen)
{
    struct Stand {
        const char* reden; // the start of the reason; nullptr: shown
    };
    struct Geval {
        const char* bestand;
        std::vector<const char*> redenen; // after each sample
    };
    const Geval gevallen[] = {
        {"braucampus_fermentation_ma885.csv",
         {"0 uur aan metingen", "2 metingen", "3 metingen", "4 metingen", "5 metingen", "nog te onzeker"}},
        {"novotny_fermentation_17P.csv",
         {"0 uur aan metingen", "2 metingen", "3 metingen", "4 metingen", "5 metingen", "nog te onzeker",
          "nog te onzeker", "nog te onzeker", "nog te onzeker"}},
    };
    for (const Geval& g : gevallen) {
        const std::vector<Meetpunt> alle = gepubliceerd(g.bestand);
        ASSERT_EQ(alle.size(), g.redenen.size()) << g.bestand;
        // Growing prefixes of the series, as the samples came in. After each one, no forecast may
        // be shown yet, for the expected reason.
        for (std::size_t n = 1; n <= alle.size(); ++n) {
            const std::vector<Meetpunt> tot(alle.begin(), alle.begin() + std::ptrdiff_t(n));
            const Voorspelling v = bepaalGistingscurve(tot, {}).voorspelling;
            EXPECT_FALSE(v.getoond) << g.bestand << " na " << n;
            EXPECT_TRUE(begintMet(v.reden, g.redenen[n - 1])) << g.bestand << " na " << n << ": " << v.reden;
        }
    }
}

// The table of docs/gistingscurve.md: forecasts made after 30 % to 75 % of each
// of 200 generated logs of both shapes. Not run by default (about a minute):
//   reken_tests --gtest_also_run_disabled_tests --gtest_filter='*Nauwkeurigheidstabel'
TEST(Gistingscurve, DISABLED_Nauwkeurigheidstabel)
{
    constexpr int aantal = 200;
    // Takes a copy and returns the value at index q × (size − 1), truncated: q = 1 gives the
    // largest, and an empty list gives 0.
    const auto mediaan = [](std::vector<double> v, double q = 0.5) {
        if (v.empty())
            return 0.0;
        std::sort(v.begin(), v.end());
        return v[std::size_t(q * double(v.size() - 1))];
    };
    std::printf("| curve | readings used | ahead of the end (median) | shown | within 2 points (of shown) | within the ± | "
                "median error | 90 %% | largest | end day off (median, 90 %%) |\n");
    for (const Gistingsvorm vorm : {Gistingsvorm::Logistisch, Gistingsvorm::TweeFasen})
        for (const double deel : {0.3, 0.4, 0.5, 0.6, 0.75}) {
            // The seed is reset for every fraction, so each fraction sees the same 200 logs of its
            // shape.
            Toeval toeval(vorm == Gistingsvorm::Logistisch ? 2026 : 2027);
            int getoond = 0, binnen2 = 0, gedekt = 0;
            std::vector<double> fouten, vooruit, dagfout;
            for (int i = 0; i < aantal; ++i) {
                const GegenereerdeGisting g = genereerGisting(toeval, vorm);
                // The cut lies at the given fraction of the span from pitching to the last
                // reading.
                const std::int64_t grens = g.begin + std::int64_t(double(g.punten.back().tijd - g.begin) * deel);
                std::vector<Meetpunt> eerste;
                for (const Meetpunt& p : g.punten)
                    if (p.tijd <= grens)
                        eerste.push_back(p);
                // Recorded for every log, shown or not. This is negative when the cut falls after
                // the true end.
                vooruit.push_back(double(g.einde - grens) / 86400);
                const Voorspelling v = bepaalGistingscurve(eerste, {}).voorspelling;
                if (!v.getoond)
                    continue;
                ++getoond;
                const double fout = std::abs(v.eindSG - g.eindSG) * 1000;
                fouten.push_back(fout);
                binnen2 += fout <= 2;
                gedekt += fout <= v.onzekerheid;
                // Distance in hours between the forecast end and the true end.
                dagfout.push_back(std::abs(double(v.eindtijd - g.einde)) / 3600);
            }
            // The percentages use integer division and are truncated.
            std::printf("| %s | %.0f %% | %.1f d | %d %% | %d %% | %d %% | %.2f | %.2f | %.2f | %.0f h, %.0f h |\n",
                        vorm == Gistingsvorm::Logistisch ? "logistic" : "two phases", deel * 100, mediaan(vooruit),
                        100 * getoond / aantal, getoond ? 100 * binnen2 / getoond : 0,
                        getoond ? 100 * gedekt / getoond : 0, mediaan(fouten), mediaan(fouten, 0.9),
                        mediaan(fouten, 1), mediaan(dagfout), mediaan(dagfout, 0.9));
        }
}
