// refractometermeting: how well the fermentation log predicts a final gravity
// from refractometer readings, measured on published beers, beside the
// published correlations.
//
//   refractometermeting DATAMAP                       prints the tables
//   refractometermeting DATAMAP --controleer DOC.md   checks that DOC.md shows them
//
// DATAMAP holds the CSVs of tests/data/refractometer. The output is Markdown,
// the block that docs/gistingsverloop.md shows between the lines
// "<!-- refractometermeting -->" and "<!-- /refractometermeting -->". With
// --controleer the tool compares that block with its own output, and the
// figures the program quotes in its message (gemetenIjkingsnauwkeurigheid)
// with its measurement; exit status 1 when either differs, 2 when the data
// cannot be read.
//
// Each prediction goes the way the log goes: the worts read on both
// instruments through bepaalRefractometerijking, its line as the Brix
// calibration line, the original Brix through that line, and the final Brix
// as a refractometer-only row evaluated by evalueerLogregel, with the recipe,
// constants and glycerol factor the windows start with. SG points are 0.001;
// an error is the prediction minus the measured final gravity.

#include "aflezingen.h"
#include "getaltekst.h"
#include "logcellen.h"
#include "oplossing.h"
#include "refractometerijking.h"
#include "rekenfout.h"
#include "vensterstandaard.h"
#include "vergelijkformules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------- data

// A CSV of the data folder: lines starting with '#' are its source and
// column notes, then a header and rows of comma-separated cells.
struct Csv {
    std::string naam;
    std::vector<std::string> kop;
    std::vector<std::vector<std::string>> rijen;

    std::size_t kolom(const std::string& k) const
    {
        const auto it = std::find(kop.begin(), kop.end(), k);
        if (it == kop.end())
            throw std::runtime_error(naam + ": geen kolom '" + k + "'");
        return static_cast<std::size_t>(it - kop.begin());
    }
    std::string tekst(std::size_t rij, const std::string& k) const { return rijen[rij][kolom(k)]; }
    double getal(std::size_t rij, const std::string& k) const
    {
        const std::optional<double> g = leesGetalTekst(tekst(rij, k));
        if (!g)
            throw std::runtime_error(naam + ": '" + tekst(rij, k) + "' in kolom '" + k + "' is geen getal");
        return *g;
    }
};

std::vector<std::string> splits(const std::string& regel)
{
    std::vector<std::string> cellen;
    std::stringstream s(regel);
    std::string cel;
    while (std::getline(s, cel, ','))
        cellen.push_back(cel);
    if (!regel.empty() && regel.back() == ',')
        cellen.emplace_back();
    return cellen;
}

Csv leesCsv(const std::string& map, const std::string& bestand)
{
    Csv csv;
    csv.naam = map + "/" + bestand;
    std::ifstream in(csv.naam, std::ios::binary);
    if (!in)
        throw std::runtime_error(csv.naam + ": niet te openen");
    std::string regel;
    while (std::getline(in, regel)) {
        if (!regel.empty() && regel.back() == '\r')
            regel.pop_back();
        if (regel.empty() || regel[0] == '#')
            continue;
        if (csv.kop.empty()) {
            csv.kop = splits(regel);
            continue;
        }
        csv.rijen.push_back(splits(regel));
        if (csv.rijen.back().size() != csv.kop.size())
            throw std::runtime_error(csv.naam + ": regel met " + std::to_string(csv.rijen.back().size())
                + " cellen, de kop heeft er " + std::to_string(csv.kop.size()));
    }
    if (csv.rijen.empty())
        throw std::runtime_error(csv.naam + ": geen gegevens");
    return csv;
}

// A finished beer: original and final gravity by hydrometer (ratios), wort and
// final Brix as read.
struct Bier {
    std::string id;
    std::string brouwer;
    double beginSG = 0;
    double eindSG = 0;
    double beginBrix = 0;
    double eindBrix = 0;
};

// ---------------------------------------------------------------- the log

struct Log {
    TRecept recept = standaardVensterrecept();
    TBrouwconstanten constanten = standaardVensterconstanten();
    double glycerolfactor = standaardGlycerolfactorGisting();

    // The refractometer calibrated on the worts of the other beers, as the
    // handler of "Refractometer ijken" does, with "ook worts die niet alleen
    // gerstemout zijn" as ookAndereWorts (every wort counts as all barley malt:
    // the data do not say otherwise).
    Refractometerijking ijk(const std::vector<Bier>& andere, bool ookAndereWorts = false) const
    {
        const TCalibratielijnen lijnen {};
        std::vector<Ijkpunt> punten;
        for (std::size_t i = 0; i < andere.size(); ++i) {
            Ijkpunt p;
            p.tijd = static_cast<std::int64_t>(i) * 86400; // a brew day each
            p.SG = bepaalWaarde(lijnen, schaalSG, andere[i].beginSG * 1000);
            p.Brix = andere[i].beginBrix;
            punten.push_back(p);
        }
        return bepaalRefractometerijking(punten, recept, constanten, glycerolfactor, ookAndereWorts);
    }

    // The final gravity of a refractometer-only row with the Brix line lijn;
    // the original gravity from the original Brix field, or from the
    // hydrometer's when beginSG is given. Empty when the row shows no figures.
    std::optional<double> eindSG(
        const TCalibratielijn& lijn, double beginBrix, double eindBrix, std::optional<double> beginSG = {}) const
    {
        TCalibratielijnen lijnen {};
        lijnen[schaalBrix] = lijn;
        Gistingsbasis basis;
        basis.recept = recept;
        basis.constanten = constanten;
        basis.glycerolfactorGisting = glycerolfactor;
        if (beginSG)
            basis.beginSG = bepaalWaarde(lijnen, schaalSG, *beginSG * 1000);
        else
            basis.beginBrix = bepaalWaarde(lijnen, schaalBrix, beginBrix);
        Logregel regel;
        regel.Brix = eindBrix;
        const Logevaluatie e = evalueerLogregel(basis, lijnen, regel);
        if (e.uitkomst.status != Rijstatus::Berekend)
            return std::nullopt;
        return e.uitkomst.SG;
    }
};

// ---------------------------------------------------------------- calibrations tried

// The points a calibration was made from: the Brix read and the model's Brix.
struct Paar {
    double gelezen;
    double model;
};

std::vector<Paar> gebruiktePunten(const Refractometerijking& ijking, const std::vector<Bier>& andere)
{
    std::vector<Paar> p;
    for (std::size_t i = 0; i < andere.size(); ++i)
        if (ijking.punten[i].gebruikt)
            p.push_back({ andere[i].beginBrix, ijking.punten[i].modelBrix });
    return p;
}

TCalibratielijn gemiddeldVerschil(const std::vector<Paar>& p)
{
    double som = 0;
    for (const Paar& q : p)
        som += q.model - q.gelezen;
    return { 1, deel(som, static_cast<double>(p.size())) };
}

TCalibratielijn mediaanVerschil(const std::vector<Paar>& p)
{
    std::vector<double> v;
    for (const Paar& q : p)
        v.push_back(q.model - q.gelezen);
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return { 1, n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2 };
}

// A wort correction factor: the line through zero, least squares.
TCalibratielijn alleenVersterking(const std::vector<Paar>& p)
{
    double xy = 0, xx = 0;
    for (const Paar& q : p) {
        xy += q.gelezen * q.model;
        xx += q.gelezen * q.gelezen;
    }
    return { deel(xy, xx), 0 };
}

// Least squares line; with a prior gain of 1 ± sigmaVersterking for readings
// that scatter by ± 0.2 Brix when sigmaVersterking is given (a ridge towards
// gain 1), a free gain otherwise.
TCalibratielijn lijnDoorPunten(const std::vector<Paar>& p, std::optional<double> sigmaVersterking = {})
{
    double mx = 0, my = 0;
    for (const Paar& q : p) {
        mx += q.gelezen;
        my += q.model;
    }
    mx = deel(mx, static_cast<double>(p.size()));
    my = deel(my, static_cast<double>(p.size()));
    double xx = 0, xy = 0;
    for (const Paar& q : p) {
        xx += (q.gelezen - mx) * (q.gelezen - mx);
        xy += (q.gelezen - mx) * (q.model - my);
    }
    const double leesspreiding = 0.2;
    const double gewicht = sigmaVersterking ? std::pow(deel(leesspreiding, *sigmaVersterking), 2) : 0;
    const double g = deel(xy + gewicht, xx + gewicht);
    return { g, my - g * mx };
}

// ---------------------------------------------------------------- figures

struct Fouten {
    int aantal = 0; // beers with a prediction
    double rms = 0;
    double bias = 0;
    double grootste = 0; // signed, the largest in size
};

Fouten samenvatting(const std::vector<std::optional<double>>& fouten)
{
    Fouten f;
    double som = 0, kwadraten = 0;
    for (const std::optional<double>& d : fouten) {
        if (!d)
            continue;
        ++f.aantal;
        som += *d;
        kwadraten += *d * *d;
        if (std::abs(*d) > std::abs(f.grootste))
            f.grootste = *d;
    }
    if (f.aantal > 0) {
        f.rms = std::sqrt(deel(kwadraten, f.aantal));
        f.bias = deel(som, f.aantal);
    }
    return f;
}

// Two decimals, never "-0.00"; with a sign when metTeken.
std::string getal(double waarde, bool metTeken = false)
{
    std::string t = getalNaarTekst(waarde, 1, 2);
    if (t == "-0.00")
        t = "0.00";
    if (metTeken && t[0] != '-')
        t = "+" + t;
    return t;
}

struct Tabel {
    std::string titel;
    std::vector<std::string> kop;
    std::vector<std::vector<std::string>> rijen;
    std::vector<std::string> notities; // lines under the table
};

void schrijf(std::ostream& uit, const Tabel& t)
{
    uit << t.titel << "\n\n|";
    for (const std::string& k : t.kop)
        uit << ' ' << k << " |";
    uit << "\n|";
    for (std::size_t i = 0; i < t.kop.size(); ++i)
        uit << (i == 0 ? "---|" : "--:|");
    uit << '\n';
    for (const auto& rij : t.rijen) {
        uit << '|';
        for (const std::string& c : rij)
            uit << ' ' << c << " |";
        uit << '\n';
    }
    if (!t.notities.empty())
        uit << '\n';
    for (const std::string& n : t.notities)
        uit << "- " << n << '\n';
}

std::vector<std::string> foutcellen(const Fouten& f)
{
    return { std::to_string(f.aantal), getal(f.rms), getal(f.bias, true), getal(f.grootste, true) };
}

double punten(double SG) { return SG * 1000; }

// The beers of the same brewer as beer i, without it: the worts its calibration has.
std::vector<Bier> andereVan(const std::vector<Bier>& bieren, std::size_t i)
{
    std::vector<Bier> andere;
    for (std::size_t j = 0; j < bieren.size(); ++j)
        if (j != i && bieren[j].brouwer == bieren[i].brouwer)
            andere.push_back(bieren[j]);
    return andere;
}

// ---------------------------------------------------------------- the measurements

struct Meting {
    Tabel tabel;
    int bieren = 0;
    Fouten standaard; // the program's calibration
    Fouten novotny; // Novotný linear on the raw readings
    int minsteWorts = 0; // in the program's calibrations, fewest
    int meesteWorts = 0; // and most
};

// Final gravities of finished beers, each beer's refractometer calibrated with
// the worts of the same brewer's other beers.
Meting eindSGMetIjking(const Log& log, const std::vector<Bier>& bieren)
{
    std::vector<std::string> brouwers;
    for (const Bier& b : bieren)
        if (std::find(brouwers.begin(), brouwers.end(), b.brouwer) == brouwers.end())
            brouwers.push_back(b.brouwer);

    using Voorspelling = std::function<std::optional<double>(const Bier&, const std::vector<Bier>&)>;
    const auto metLijn = [&](std::function<TCalibratielijn(const Refractometerijking&, const std::vector<Paar>&)> m) {
        return [&log, m](const Bier& b, const std::vector<Bier>& andere) {
            const Refractometerijking ijking = log.ijk(andere);
            return log.eindSG(m(ijking, gebruiktePunten(ijking, andere)), b.beginBrix, b.eindBrix);
        };
    };
    const auto correlatie = [](double (*formule)(double, double, double), double wcf) {
        return [formule, wcf](const Bier& b, const std::vector<Bier>&) -> std::optional<double> {
            return formule(b.beginBrix, b.eindBrix, wcf);
        };
    };
    struct Rij {
        std::string naam;
        Voorspelling voorspel;
    };
    const auto standaard = [](const Refractometerijking& i, const std::vector<Paar>&) { return i.lijn(); };
    // The program's rule with another bound on the gain's standard error.
    const auto grens = [&](double fout) {
        return metLijn([fout](const Refractometerijking& i, const std::vector<Paar>& p) {
            return i.aantal >= 3 && i.versterkingsfout > 0 && i.versterkingsfout <= fout ? lijnDoorPunten(p)
                                                                                         : gemiddeldVerschil(p);
        });
    };
    const auto ridge = [&](double sigma) {
        return metLijn(
            [sigma](const Refractometerijking&, const std::vector<Paar>& p) { return lijnDoorPunten(p, sigma); });
    };
    const std::vector<Rij> rijen = {
        { "model, uncalibrated",
            [&](const Bier& b, const std::vector<Bier>&) { return log.eindSG({}, b.beginBrix, b.eindBrix); } },
        { "**model, the program's calibration**", metLijn(standaard) },
        { "model, the program's calibration, \"ook worts die niet alleen gerstemout zijn\" ticked",
            [&](const Bier& b, const std::vector<Bier>& andere) {
                return log.eindSG(log.ijk(andere, true).lijn(), b.beginBrix, b.eindBrix);
            } },
        { "model, offset only (mean difference)",
            metLijn([](const Refractometerijking&, const std::vector<Paar>& p) { return gemiddeldVerschil(p); }) },
        { "model, offset only (median difference)",
            metLijn([](const Refractometerijking&, const std::vector<Paar>& p) { return mediaanVerschil(p); }) },
        { "model, gain only (line through zero)",
            metLijn([](const Refractometerijking&, const std::vector<Paar>& p) { return alleenVersterking(p); }) },
        { "model, the same rule with the gain fixed to ± 0.01", grens(0.01) },
        { "model, the same rule with the gain fixed to ± 0.05", grens(0.05) },
        { "model, offset and gain when the worts span ≥ 5 Brix",
            metLijn([](const Refractometerijking&, const std::vector<Paar>& p) {
                const auto [laag, hoog] = std::minmax_element(
                    p.begin(), p.end(), [](const Paar& a, const Paar& b) { return a.gelezen < b.gelezen; });
                return p.size() >= 3 && hoog->gelezen - laag->gelezen >= 5 ? lijnDoorPunten(p) : gemiddeldVerschil(p);
            }) },
        { "model, offset and gain, always",
            metLijn([](const Refractometerijking&, const std::vector<Paar>& p) { return lijnDoorPunten(p); }) },
        { "model, offset and gain, gain 1 ± 0.01 a priori", ridge(0.01) },
        { "model, offset and gain, gain 1 ± 0.02 a priori", ridge(0.02) },
        { "model, offset and gain, gain 1 ± 0.03 a priori", ridge(0.03) },
        { "model, offset and gain, gain 1 ± 0.05 a priori", ridge(0.05) },
        { "model, the program's calibration, hydrometer OG",
            [&](const Bier& b, const std::vector<Bier>& andere) {
                return log.eindSG(log.ijk(andere).lijn(), b.beginBrix, b.eindBrix, b.beginSG);
            } },
        { "Novotný linear (2017)", correlatie(eindSGNovotnyLineair, geenWcf) },
        { "Novotný quadratic (2017)", correlatie(eindSGNovotnyKwadratisch, geenWcf) },
        { "Terrill cubic (2011), WCF 1.04", correlatie(eindSGTerrillKubisch, gebruikelijkeWcf) },
        { "Novotný linear on the calibrated readings (the log's column)",
            [&](const Bier& b, const std::vector<Bier>& andere) -> std::optional<double> {
                const Refractometerijking i = log.ijk(andere);
                return eindSGNovotnyLineair(i.toegepast(b.beginBrix), i.toegepast(b.eindBrix), geenWcf);
            } },
    };

    Meting m;
    m.bieren = static_cast<int>(bieren.size());
    m.tabel.titel = "**Final gravity of " + std::to_string(bieren.size())
        + " finished beers** (hbt_hydrometer_refractometer.csv), each from its wort and final Brix, the "
          "refractometer calibrated with the worts of the same brewer's other beers; SG points:";
    m.tabel.kop = { "prediction", "n", "RMS", "bias", "worst" };
    for (const std::string& br : brouwers) {
        const auto n = std::count_if(bieren.begin(), bieren.end(), [&](const Bier& b) { return b.brouwer == br; });
        m.tabel.kop.push_back("RMS " + br + " (" + std::to_string(n) + ")");
    }
    for (const Rij& r : rijen) {
        std::vector<std::optional<double>> fouten;
        for (std::size_t i = 0; i < bieren.size(); ++i) {
            const std::optional<double> sg = r.voorspel(bieren[i], andereVan(bieren, i));
            fouten.push_back(sg ? std::optional<double>(punten(*sg - bieren[i].eindSG)) : std::nullopt);
        }
        const Fouten f = samenvatting(fouten);
        std::vector<std::string> cellen = { r.naam };
        for (const std::string& c : foutcellen(f))
            cellen.push_back(c);
        for (const std::string& br : brouwers) {
            std::vector<std::optional<double>> eigen;
            for (std::size_t i = 0; i < bieren.size(); ++i)
                if (bieren[i].brouwer == br)
                    eigen.push_back(fouten[i]);
            cellen.push_back(getal(samenvatting(eigen).rms));
        }
        m.tabel.rijen.push_back(cellen);
        if (&r == &rijen[1])
            m.standaard = f;
        if (r.naam.rfind("Novotný linear (", 0) == 0)
            m.novotny = f;
    }

    // The calibrations the program made, one per beer: points, span, gain.
    for (const std::string& br : brouwers) {
        std::vector<double> bereik, fout, versterking;
        int aantal = 0;
        for (std::size_t i = 0; i < bieren.size(); ++i) {
            if (bieren[i].brouwer != br)
                continue;
            const std::vector<Bier> andere = andereVan(bieren, i);
            const Refractometerijking k = log.ijk(andere);
            const auto [laag, hoog] = std::minmax_element(
                andere.begin(), andere.end(), [](const Bier& a, const Bier& b) { return a.beginBrix < b.beginBrix; });
            bereik.push_back(hoog->beginBrix - laag->beginBrix);
            fout.push_back(k.versterkingsfout);
            if (k.eigenVersterking)
                versterking.push_back(k.versterking);
            aantal = k.aantal;
            m.minsteWorts = m.minsteWorts == 0 ? k.aantal : std::min(m.minsteWorts, k.aantal);
            m.meesteWorts = std::max(m.meesteWorts, k.aantal);
        }
        const auto vanTot = [](const std::vector<double>& v, int decimalen) {
            const auto [a, b] = std::minmax_element(v.begin(), v.end());
            return getalNaarTekst(*a, 1, decimalen) + " to " + getalNaarTekst(*b, 1, decimalen);
        };
        m.tabel.notities.push_back(br + ": " + std::to_string(aantal) + " worts to each calibration, spanning "
            + vanTot(bereik, 2) + " Brix, fixing a gain to ± " + vanTot(fout, 3) + "; the program's calibration: "
            + (versterking.empty() ? std::string("an offset (gain 1)") : "offset and gain " + vanTot(versterking, 3)));
    }
    return m;
}

// The final reading alone, on finished beers without an original gravity by
// hydrometer (hbf_saccharometer_refractometer.csv): no wort to calibrate with,
// so the model uncalibrated beside the correlations. The apparent extract of a
// saccharometer is the SG of sucrose of that Plato.
Tabel eindlezingZonderIjking(const Log& log, const Csv& csv)
{
    // Row 12's end reading is suspect, the file's notes say; its figure is given apart.
    const std::string verdacht = "12";
    const auto sg = [](double (*formule)(double, double, double), double wcf) {
        return [formule, wcf](double bi, double bf) -> std::optional<double> { return formule(bi, bf, wcf); };
    };
    const std::vector<std::pair<std::string, std::function<std::optional<double>(double, double)>>> rijen = {
        { "model, uncalibrated", [&](double bi, double bf) { return log.eindSG({}, bi, bf); } },
        { "Novotný linear (2017)", sg(eindSGNovotnyLineair, geenWcf) },
        { "Novotný quadratic (2017)", sg(eindSGNovotnyKwadratisch, geenWcf) },
        { "Terrill cubic (2011), WCF 1.04", sg(eindSGTerrillKubisch, gebruikelijkeWcf) },
    };
    Tabel t;
    t.titel = "**The final reading without calibration**: " + std::to_string(csv.rijen.size())
        + " finished beers without an original gravity by hydrometer (hbf_saccharometer_refractometer.csv), "
          "the final gravity from the saccharometer's apparent extract; SG points:";
    t.kop = { "prediction", "n", "RMS", "bias", "worst", "RMS without row " + verdacht, "row " + verdacht };
    for (const auto& [naam, voorspel] : rijen) {
        std::vector<std::optional<double>> alle, zonder;
        std::optional<double> apart;
        for (std::size_t i = 0; i < csv.rijen.size(); ++i) {
            const std::optional<double> v = voorspel(csv.getal(i, "bxi"), csv.getal(i, "bxf"));
            const std::optional<double> fout
                = v ? std::optional<double>(punten(*v - PlatoNaarSG(csv.getal(i, "ae")))) : std::nullopt;
            alle.push_back(fout);
            if (csv.tekst(i, "id") == verdacht)
                apart = fout;
            else
                zonder.push_back(fout);
        }
        std::vector<std::string> cellen = { naam };
        for (const std::string& c : foutcellen(samenvatting(alle)))
            cellen.push_back(c);
        cellen.push_back(getal(samenvatting(zonder).rms));
        cellen.push_back(apart ? getal(*apart, true) : "–");
        t.rijen.push_back(cellen);
    }
    return t;
}

// Fermentations followed from pitching to the finished beer: every sample
// after the wort, the refractometer calibrated on that brew's own wort (the
// only wort the log of that brew has). Extracts in Plato by hydrometer or
// density meter, taken as the SG of sucrose of that Plato.
Tabel gistingsreeksen(const Log& log, const std::vector<Csv>& reeksen)
{
    struct Reeks {
        std::string naam;
        double beginSG, beginBrix;
        std::vector<std::pair<double, double>> monsters; // SG, Brix
    };
    std::vector<Reeks> rs;
    for (const Csv& csv : reeksen) {
        Reeks r { csv.naam.substr(csv.naam.find_last_of('/') + 1), PlatoNaarSG(csv.getal(0, "oe")), csv.getal(0, "bxi"),
            {} };
        for (std::size_t i = 0; i < csv.rijen.size(); ++i)
            if (csv.getal(i, "ae") < csv.getal(i, "oe"))
                r.monsters.push_back({ PlatoNaarSG(csv.getal(i, "ae")), csv.getal(i, "bxf") });
        rs.push_back(r);
    }
    using Voorspelling = std::function<std::optional<double>(const Reeks&, double)>;
    const auto eigenWort = [&](const Reeks& r) {
        const TCalibratielijnen lijnen {};
        Ijkpunt p;
        p.SG = bepaalWaarde(lijnen, schaalSG, r.beginSG * 1000);
        p.Brix = r.beginBrix;
        return bepaalRefractometerijking({ p }, log.recept, log.constanten, log.glycerolfactor).lijn();
    };
    const auto sg = [](double (*formule)(double, double, double), double wcf) -> Voorspelling {
        return [formule, wcf](
                   const Reeks& r, double bf) -> std::optional<double> { return formule(r.beginBrix, bf, wcf); };
    };
    const std::vector<std::pair<std::string, Voorspelling>> rijen = {
        { "model, uncalibrated", [&](const Reeks& r, double bf) { return log.eindSG({}, r.beginBrix, bf); } },
        { "model, the program's calibration from the brew's own wort",
            [&](const Reeks& r, double bf) { return log.eindSG(eigenWort(r), r.beginBrix, bf); } },
        { "Novotný linear (2017)", sg(eindSGNovotnyLineair, geenWcf) },
        { "Novotný quadratic (2017)", sg(eindSGNovotnyKwadratisch, geenWcf) },
        { "Terrill cubic (2011), WCF 1.04", sg(eindSGTerrillKubisch, gebruikelijkeWcf) },
    };
    Tabel t;
    t.titel = "**During fermentation**: every sample after pitching of " + std::to_string(rs.size())
        + " fermentations, the gravity from the wort's and the sample's Brix; SG points:";
    t.kop = { "prediction" };
    for (const Reeks& r : rs)
        for (const char* k : { "n", "RMS", "bias" })
            t.kop.push_back(r.naam.substr(0, r.naam.find('_')) + " " + k);
    for (const auto& [naam, voorspel] : rijen) {
        std::vector<std::string> cellen = { naam };
        for (const Reeks& r : rs) {
            std::vector<std::optional<double>> fouten;
            for (const auto& [SG, bf] : r.monsters) {
                const std::optional<double> v = voorspel(r, bf);
                fouten.push_back(v ? std::optional<double>(punten(*v - SG)) : std::nullopt);
            }
            const Fouten f = samenvatting(fouten);
            cellen.push_back(std::to_string(f.aantal) + "/" + std::to_string(fouten.size()));
            cellen.push_back(getal(f.rms));
            cellen.push_back(getal(f.bias, true));
        }
        t.rijen.push_back(cellen);
    }
    return t;
}

std::vector<Bier> leesBieren(const Csv& csv)
{
    std::vector<Bier> bieren;
    for (std::size_t i = 0; i < csv.rijen.size(); ++i)
        bieren.push_back({ csv.tekst(i, "id"), csv.tekst(i, "operator"), csv.getal(i, "og"), csv.getal(i, "fg"),
            csv.getal(i, "bxi"), csv.getal(i, "bxf") });
    return bieren;
}

const char* const blokBegin = "<!-- refractometermeting -->";
const char* const blokEinde = "<!-- /refractometermeting -->";

// The lines of tekst between the marker lines; empty when they are missing.
std::optional<std::string> blokIn(const std::string& tekst)
{
    const std::size_t b = tekst.find(blokBegin);
    if (b == std::string::npos)
        return std::nullopt;
    const std::size_t start = tekst.find('\n', b);
    const std::size_t e = tekst.find(blokEinde, start);
    if (start == std::string::npos || e == std::string::npos)
        return std::nullopt;
    return tekst.substr(start + 1, e - start - 1);
}

std::vector<std::string> regelsVan(const std::string& tekst)
{
    std::vector<std::string> r;
    std::stringstream s(tekst);
    std::string regel;
    while (std::getline(s, regel))
        r.push_back(regel);
    return r;
}

int controleer(const std::string& document, const std::string& uitvoer, const Meting& meting)
{
    std::ifstream in(document, std::ios::binary);
    if (!in) {
        std::cerr << document << ": niet te openen\n";
        return 2;
    }
    std::stringstream s;
    s << in.rdbuf();
    int fouten = 0;
    const std::optional<std::string> blok = blokIn(s.str());
    if (!blok) {
        std::cerr << document << ": geen blok tussen " << blokBegin << " en " << blokEinde << '\n';
        ++fouten;
    }
    else if (*blok != uitvoer) {
        const std::vector<std::string> staat = regelsVan(*blok), gemeten = regelsVan(uitvoer);
        std::cerr << document << " toont andere cijfers dan de meting:\n";
        for (std::size_t i = 0; i < std::max(staat.size(), gemeten.size()); ++i) {
            const std::string a = i < staat.size() ? staat[i] : "", b = i < gemeten.size() ? gemeten[i] : "";
            if (a != b)
                std::cerr << "  regel " << i + 1 << "\n    document: " << a << "\n    meting:   " << b << '\n';
        }
        ++fouten;
    }
    // The figures the program's message quotes.
    const Ijkingsnauwkeurigheid& n = gemetenIjkingsnauwkeurigheid;
    const auto als = [](int bieren, int minste, int meeste, double rms, double novotny) {
        return "{" + std::to_string(bieren) + ", " + std::to_string(minste) + ", " + std::to_string(meeste) + ", "
            + getal(rms) + ", " + getal(novotny) + "}";
    };
    const std::string program = als(n.bieren, n.minsteWorts, n.meesteWorts, n.eindSGRms, n.novotnyRms);
    const std::string gemeten = als(
        meting.standaard.aantal, meting.minsteWorts, meting.meesteWorts, meting.standaard.rms, meting.novotny.rms);
    if (meting.standaard.aantal != meting.bieren || program != gemeten) {
        std::cerr << "gemetenIjkingsnauwkeurigheid is " << program << ", de meting geeft " << gemeten << " ("
                  << meting.bieren << " bieren)\n";
        ++fouten;
    }
    if (fouten == 0)
        std::cout << document << " en gemetenIjkingsnauwkeurigheid tonen de cijfers van de meting.\n";
    return fouten == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!(args.size() == 1 || (args.size() == 3 && args[1] == "--controleer"))) {
        std::cerr << "gebruik: refractometermeting DATAMAP [--controleer DOCUMENT.md]\n";
        return 2;
    }
    const std::string& map = args[0];
    try {
        const Log log;
        const Meting meting = eindSGMetIjking(log, leesBieren(leesCsv(map, "hbt_hydrometer_refractometer.csv")));
        const Tabel eindlezing = eindlezingZonderIjking(log, leesCsv(map, "hbf_saccharometer_refractometer.csv"));
        const Tabel reeksen = gistingsreeksen(
            log, { leesCsv(map, "novotny_fermentation_17P.csv"), leesCsv(map, "braucampus_fermentation_ma885.csv") });
        std::ostringstream uit;
        schrijf(uit, meting.tabel);
        uit << '\n';
        schrijf(uit, eindlezing);
        uit << '\n';
        schrijf(uit, reeksen);
        if (args.size() == 1) {
            std::cout << blokBegin << '\n' << uit.str() << blokEinde << '\n';
            return 0;
        }
        return controleer(args[2], uit.str(), meting);
    }
    catch (const std::exception& fout) {
        std::cerr << fout.what() << '\n';
        return 2;
    }
}
