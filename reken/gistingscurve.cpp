#include "gistingscurve.h"

#include "csvimport.h"
#include "getaltekst.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double secondenPerUur = 3600;
constexpr double secondenPerDag = 86400;
constexpr double puntenPerSG = 1000;

// Fixed counts, no convergence tests.
constexpr int lmStappen = 40;          // Levenberg–Marquardt iterations
constexpr int jacobiRondes = 12;       // sweeps of the 4 × 4 eigenvalue decomposition
constexpr int halveringen = 60;        // bisections of the end time
constexpr int rasterK = 10;            // start values: rates ...
constexpr int rasterMidden = 16;       // ... times midpoints
constexpr std::size_t rasterPunten = 400; // readings the start search uses at most

// A reading whose distance from the running median exceeds this many robust
// standard deviations, and at least uitschieterMinimum points, is an outlier.
constexpr double uitschieterFactor = 4;
constexpr double uitschieterMinimum = 3;
constexpr double madNaarSigma = 1.4826; // MAD of a normal distribution to its standard deviation
// The uncertainties shown are two standard deviations: about 95 % of a normal distribution.
constexpr double dekking = 2;
// Stretches of consecutive readings, for their batch means and the jackknife.
constexpr int groepen = 12;
constexpr int jackknifeStappen = 10; // iterations of each refit, from the full fit

// The bounds the fit stays within: a rate between one e-fold in 50 days and one
// in half an hour, a midpoint two months around the readings.
const double laagsteLogK = std::log(0.02);
const double hoogsteLogK = std::log(50.0);
constexpr double middenMarge = 60; // days
constexpr double grootsteNiveau = 1e4; // points

bool binnen(double x, double laag, double hoog) { return x >= laag && x <= hoog; } // false for a NaN

constexpr int P = 4; // parameters of the curve
using Vec = std::array<double, P>;
using Mat = std::array<Vec, P>;

// Parameters of the fit: eind, amplitude, ln k, midden (points, points, ln(1/day), days).
enum { E, A, LogK, M };

// The falling logistic f = 1 / (1 + e^z) and its derivative by z, −f (1 − f),
// without overflow for any z.
struct Vorm {
    double f, dz;
};

inline Vorm vorm(double z)
{
    const double e = std::exp(-std::abs(z)); // (0, 1]
    const double a = 1 / (1 + e);
    return { z >= 0 ? e * a : a, -e * a * a };
}

// The readings the fit uses: days since t0 and points.
struct Reeks {
    const std::vector<double>& t;
    const std::vector<double>& y;
    // Readings [zonderVan, zonderTot) left out: a group of the jackknife.
    std::size_t zonderVan = 0;
    std::size_t zonderTot = 0;
};

// The normal equations of the fit at p: JᵀJ, Jᵀr, the residual sum of squares
// and the sum of products of successive residuals (for their autocorrelation).
// One pass over the readings, no allocation.
struct Stelsel {
    Mat JtJ {};
    Vec Jtr {};
    double rss = 0;
    double opvolgend = 0;
};

Stelsel stelsel(const Reeks& r, const Vec& p)
{
    Stelsel S;
    const double k = std::exp(p[LogK]);
    double vorige = 0;
    for (std::size_t i = 0; i < r.t.size(); ++i) {
        if (i == r.zonderVan && r.zonderTot > i) {
            i = r.zonderTot - 1;
            continue;
        }
        const double dt = r.t[i] - p[M];
        const Vorm v = vorm(k * dt);
        const double res = r.y[i] - (p[E] + p[A] * v.f);
        S.rss += res * res;
        if (i > 0)
            S.opvolgend += res * vorige;
        vorige = res;
        const Vec g { 1, v.f, p[A] * v.dz * k * dt, -p[A] * v.dz * k };
        for (int a = 0; a < P; ++a) {
            S.Jtr[a] += g[a] * res;
            for (int b = a; b < P; ++b)
                S.JtJ[a][b] += g[a] * g[b];
        }
    }
    for (int a = 0; a < P; ++a)
        for (int b = 0; b < a; ++b)
            S.JtJ[a][b] = S.JtJ[b][a];
    eindig(S.rss);
    return S;
}

bool toegestaan(const Vec& p, double spanDagen)
{
    return binnen(p[E], -grootsteNiveau, grootsteNiveau) && binnen(p[A], -grootsteNiveau, grootsteNiveau)
        && binnen(p[LogK], laagsteLogK, hoogsteLogK) && binnen(p[M], -middenMarge, spanDagen + middenMarge);
}

// Solves Mx x = b for a symmetric positive definite Mx (Cholesky); false when it is not.
bool losOp(const Mat& Mx, const Vec& b, Vec& x)
{
    Mat L {};
    for (int j = 0; j < P; ++j) {
        double d = Mx[j][j];
        for (int q = 0; q < j; ++q)
            d -= L[j][q] * L[j][q];
        if (!(d > 0))
            return false;
        L[j][j] = std::sqrt(d);
        for (int i = j + 1; i < P; ++i) {
            double v = Mx[i][j];
            for (int q = 0; q < j; ++q)
                v -= L[i][q] * L[j][q];
            L[i][j] = deel(v, L[j][j]);
        }
    }
    Vec z {};
    for (int i = 0; i < P; ++i) {
        double v = b[i];
        for (int q = 0; q < i; ++q)
            v -= L[i][q] * z[q];
        z[i] = deel(v, L[i][i]);
    }
    for (int i = P - 1; i >= 0; --i) {
        double v = z[i];
        for (int q = i + 1; q < P; ++q)
            v -= L[q][i] * x[q];
        x[i] = deel(v, L[i][i]);
    }
    return true;
}

// The pseudo-inverse of a symmetric positive semi-definite matrix, scaled to a
// unit diagonal first so that the cut-off does not depend on the units of the
// parameters. Directions the readings do not determine at all (the amplitude
// and the midpoint of a log that holds only the tail) are left out instead of
// blowing up the others.
Mat pseudoInverse(const Mat& Mx)
{
    Vec d {};
    for (int a = 0; a < P; ++a)
        d[a] = Mx[a][a] > 0 ? 1 / std::sqrt(Mx[a][a]) : 0;
    Mat B {};
    for (int a = 0; a < P; ++a)
        for (int b = 0; b < P; ++b)
            B[a][b] = Mx[a][b] * d[a] * d[b];
    // Cyclic Jacobi rotations: B = V diag(B) Vᵀ.
    Mat V {};
    for (int a = 0; a < P; ++a)
        V[a][a] = 1;
    for (int ronde = 0; ronde < jacobiRondes; ++ronde)
        for (int p = 0; p < P - 1; ++p)
            for (int q = p + 1; q < P; ++q) {
                if (B[p][q] == 0)
                    continue;
                const double theta = (B[q][q] - B[p][p]) / (2 * B[p][q]);
                const double t = (theta >= 0 ? 1 : -1) / (std::abs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1);
                const double s = t * c;
                for (int k = 0; k < P; ++k) {
                    const double bkp = B[k][p], bkq = B[k][q];
                    B[k][p] = c * bkp - s * bkq;
                    B[k][q] = s * bkp + c * bkq;
                }
                for (int k = 0; k < P; ++k) {
                    const double bpk = B[p][k], bqk = B[q][k];
                    B[p][k] = c * bpk - s * bqk;
                    B[q][k] = s * bpk + c * bqk;
                }
                for (int k = 0; k < P; ++k) {
                    const double vkp = V[k][p], vkq = V[k][q];
                    V[k][p] = c * vkp - s * vkq;
                    V[k][q] = s * vkp + c * vkq;
                }
            }
    double grootste = 0;
    for (int a = 0; a < P; ++a)
        grootste = std::max(grootste, B[a][a]);
    Mat C {};
    for (int e = 0; e < P; ++e) {
        const double l = B[e][e];
        if (!(l > 1e-12 * grootste))
            continue;
        for (int a = 0; a < P; ++a)
            for (int b = 0; b < P; ++b)
                C[a][b] += V[a][e] * V[b][e] / l;
    }
    for (int a = 0; a < P; ++a)
        for (int b = 0; b < P; ++b)
            C[a][b] = eindig(C[a][b] * d[a] * d[b]);
    return C;
}

// The start of the fit: for a raster of rates and midpoints the final gravity and the amplitude are linear, solved exactly
// by least squares on at most rasterPunten readings; the best falling curve of
// the raster starts the fit.
Vec startwaarden(const Reeks& r, double spanDagen, std::vector<double>& s)
{
    const std::size_t n = r.t.size();
    const std::size_t stap = std::max<std::size_t>(1, (n + rasterPunten - 1) / rasterPunten);
    double gemiddeld = 0;
    std::size_t aantal = 0;
    for (std::size_t i = 0; i < n; i += stap, ++aantal)
        gemiddeld += r.y[i];
    gemiddeld = deel(gemiddeld, double(aantal));
    s.resize(aantal);

    const double middenLaag = -std::max(1.0, spanDagen / 2);
    const double middenHoog = spanDagen + std::max(3.0, spanDagen);
    Vec beste {};
    beste[E] = gemiddeld;
    beste[M] = spanDagen / 2;
    double besteRss = -1;
    bool besteDaalt = false;
    for (int ik = 0; ik < rasterK; ++ik) {
        const double k = 0.15 * std::pow(60.0, ik / double(rasterK - 1)); // 0.15 to 9 per day
        for (int im = 0; im < rasterMidden; ++im) {
            const double m = middenLaag + (middenHoog - middenLaag) * im / (rasterMidden - 1);
            double Ss = 0, Sss = 0, Sy = 0, Ssy = 0;
            std::size_t j = 0;
            for (std::size_t i = 0; i < n; i += stap, ++j) {
                s[j] = vorm(k * (r.t[i] - m)).f;
                const double y = r.y[i] - gemiddeld;
                Ss += s[j];
                Sss += s[j] * s[j];
                Sy += y;
                Ssy += s[j] * y;
            }
            const double N = double(aantal);
            const double det = N * Sss - Ss * Ss;
            if (!(det > 1e-9 * N * N))
                continue; // the curve is flat over the readings: no amplitude to find
            const double a = (N * Ssy - Ss * Sy) / det;
            const double e = (Sy - a * Ss) / N;
            double rss = 0;
            j = 0;
            for (std::size_t i = 0; i < n; i += stap, ++j) {
                const double res = r.y[i] - gemiddeld - e - a * s[j];
                rss += res * res;
            }
            const bool daalt = a > 0;
            if (besteRss < 0 || (daalt && !besteDaalt) || (daalt == besteDaalt && rss < besteRss)) {
                beste[E] = e + gemiddeld;
                beste[A] = a;
                beste[LogK] = std::log(k);
                beste[M] = m;
                besteRss = rss;
                besteDaalt = daalt;
            }
        }
    }
    return beste;
}

// Levenberg–Marquardt from p: lmStappen iterations, each one pass over the
// readings; a step that does not lower the sum of squares or leaves the bounds
// is refused and the damping raised.
Stelsel pas(const Reeks& r, double spanDagen, Vec& p, int stappen = lmStappen)
{
    Stelsel S = stelsel(r, p);
    double lambda = 1e-3;
    for (int stap = 0; stap < stappen; ++stap) {
        double grootste = 0;
        for (int a = 0; a < P; ++a)
            grootste = std::max(grootste, S.JtJ[a][a]);
        Mat Mx = S.JtJ;
        for (int a = 0; a < P; ++a)
            Mx[a][a] += lambda * std::max(S.JtJ[a][a], 1e-9 * grootste);
        Vec d {};
        Vec q = p;
        bool goed = losOp(Mx, S.Jtr, d);
        for (int a = 0; a < P && goed; ++a)
            q[a] = p[a] + d[a];
        goed = goed && toegestaan(q, spanDagen);
        if (goed) {
            const Stelsel T = stelsel(r, q);
            if (T.rss < S.rss) {
                p = q;
                S = T;
                lambda = std::max(lambda * 0.3, 1e-12);
                continue;
            }
        }
        lambda = std::min(lambda * 10, 1e12);
    }
    return S;
}

// How much larger the variance of a mean over a stretch of consecutive
// residuals is than independent residuals would give it: the batch means of
// groepen stretches of the log. Slow wanders (the daily temperature swing of
// a floating hydrometer) that the lag-one correlation misses show here.
double groepsfactor(const Reeks& r, const Vec& p, double s2)
{
    const std::size_t n = r.t.size();
    if (n < 5 * groepen || !(s2 > 0))
        return 1;
    const double k = std::exp(p[LogK]);
    double som = 0;
    for (int g = 0; g < groepen; ++g) {
        const std::size_t van = n * g / groepen, tot = n * (g + 1) / groepen;
        double rest = 0;
        for (std::size_t i = van; i < tot; ++i)
            rest += r.y[i] - (p[E] + p[A] * vorm(k * (r.t[i] - p[M])).f);
        som += rest * rest / double(tot - van); // size × mean²
    }
    return som / groepen / s2;
}

double vormwaarde(const Vec& p, double t) { return vorm(std::exp(p[LogK]) * (t - p[M])).f; }

// The fall of the curve over the next T days from t.
double daling(const Vec& p, double t, double T) { return p[A] * (vormwaarde(p, t) - vormwaarde(p, t + T)); }

// The first time (days after t0) from which the curve falls less than D points
// in the next T days; 0 when it never falls that much.
double einddag(const Vec& p, double D, double T)
{
    const double k = std::exp(p[LogK]);
    // The fall over T is largest for the period centred on the midpoint.
    double laag = p[M] - T / 2;
    if (!(daling(p, laag, T) >= D))
        return 0;
    double hoog = p[M] + T + (std::log(std::max(p[A] / D, 1.0)) + 2) / k;
    for (int i = 0; i < halveringen && daling(p, hoog, T) >= D; ++i)
        hoog += hoog - laag;
    for (int i = 0; i < halveringen; ++i) {
        const double midden = (laag + hoog) / 2;
        (daling(p, midden, T) >= D ? laag : hoog) = midden;
    }
    return std::max(hoog, 0.0);
}

std::string getal(double x, int decimalen) { return getaltekst(x, 1, decimalen); }

// Hours without decimals when whole.
std::string urenTekst(double uren)
{
    return getal(uren, std::abs(uren - std::round(uren)) < 0.05 ? 0 : 1);
}

std::string puntenTekst(double punten)
{
    const std::string t = getal(punten, 1);
    return t + (std::abs(punten) < 1.05 ? " punt" : " punten");
}

} // namespace

std::string curveinstellingFout(Curveinstelling instelling, double waarde)
{
    switch (instelling) {
    case Curveinstelling::Venster:
        return binnen(waarde, 0, 48) ? "" : "venster buiten 0–48 uur";
    case Curveinstelling::StabielPunten:
        return binnen(waarde, 0.1, 20) ? "" : "drempel buiten 0.1–20 punten";
    case Curveinstelling::StabielUren:
        break;
    }
    return binnen(waarde, 1, 336) ? "" : "periode buiten 1–336 uur";
}

void gladMaken(const std::vector<Meetpunt>& punten, double vensterUren, std::vector<double>& uit)
{
    const std::size_t n = punten.size();
    uit.resize(n);
    if (!(vensterUren > 0)) {
        for (std::size_t i = 0; i < n; ++i)
            uit[i] = punten[i].SG;
        return;
    }
    const double half = vensterUren * secondenPerUur / 2;
    // The readings in the window, sorted; they enter and leave as it slides.
    std::vector<double> venster;
    venster.reserve(n);
    std::size_t laag = 0, hoog = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(punten[i].tijd);
        for (; hoog < n && double(punten[hoog].tijd) <= t + half; ++hoog)
            venster.insert(std::upper_bound(venster.begin(), venster.end(), punten[hoog].SG), punten[hoog].SG);
        for (; double(punten[laag].tijd) < t - half; ++laag)
            venster.erase(std::lower_bound(venster.begin(), venster.end(), punten[laag].SG));
        const std::size_t m = venster.size();
        uit[i] = m % 2 == 1 ? venster[m / 2] : (venster[m / 2 - 1] + venster[m / 2]) / 2;
    }
}

Stabielstand bepaalStabiel(const std::vector<Meetpunt>& punten, const std::vector<double>& glad,
                           const Curveinstellingen& instellingen)
{
    Stabielstand stand;
    if (punten.empty())
        return stand;
    const std::size_t laatste = punten.size() - 1;
    const double span = double(punten[laatste].tijd - punten.front().tijd) / secondenPerUur;
    if (span < instellingen.stabielUren) {
        stand.soort = Stabielstand::Soort::TeKort;
        stand.uren = span;
        return stand;
    }
    // The last reading at least the period before the last one.
    const double grens = double(punten[laatste].tijd) - instellingen.stabielUren * secondenPerUur;
    const auto na = std::upper_bound(punten.begin(), punten.end(), grens,
                                     [](double g, const Meetpunt& p) { return g < double(p.tijd); });
    const std::size_t j = std::size_t(na - punten.begin()) - 1;
    stand.verandering = (glad[laatste] - glad[j]) * puntenPerSG;
    stand.uren = double(punten[laatste].tijd - punten[j].tijd) / secondenPerUur;
    // A change that shows as the threshold is not less than it, whatever the last bits say.
    stand.soort = std::abs(stand.verandering) < instellingen.stabielPunten - 1e-9 ? Stabielstand::Soort::Stabiel
        : stand.verandering < 0                                             ? Stabielstand::Soort::Zakt
                                                                            : Stabielstand::Soort::Stijgt;
    return stand;
}

std::string stabielTekst(const Stabielstand& stand, const Curveinstellingen& instellingen)
{
    const std::string periode = " in de laatste " + urenTekst(stand.uren) + " uur";
    switch (stand.soort) {
    case Stabielstand::Soort::GeenMetingen:
        return "Gisting: nog geen berekende metingen";
    case Stabielstand::Soort::TeKort:
        return "Gisting: nog geen " + urenTekst(instellingen.stabielUren) + " uur aan metingen (nu "
            + urenTekst(stand.uren) + " uur)";
    case Stabielstand::Soort::Zakt:
        return "Gisting: zakt nog, " + puntenTekst(-stand.verandering) + periode;
    case Stabielstand::Soort::Stijgt:
        return "Gisting: stijgt, " + puntenTekst(stand.verandering) + periode;
    case Stabielstand::Soort::Stabiel:
        break;
    }
    return "Gisting: stabiel, " + puntenTekst(std::abs(stand.verandering)) + periode + " (minder dan "
        + getal(instellingen.stabielPunten, instellingen.stabielPunten == std::round(instellingen.stabielPunten) ? 0 : 1)
        + ")";
}

double curveSG(const Curvefit& fit, std::int64_t tijd)
{
    const double z = fit.k * (double(tijd - fit.t0) / secondenPerDag - fit.midden);
    return (fit.eind + fit.amplitude * vorm(z).f) / puntenPerSG;
}

std::string eindSGTekst(double eindSG, double onzekerheid)
{
    const double punten = eindSG * puntenPerSG;
    if (onzekerheid >= 0.95)
        return getal(punten, 0) + " ± " + getal(onzekerheid, 0);
    return getal(punten, 1) + " ± " + getal(std::max(onzekerheid, 0.1), 1);
}

std::string voorspellingTekst(const Voorspelling& v, std::int64_t laatsteTijd)
{
    if (!v.getoond)
        return "Geen voorspelling: " + v.reden;
    const std::string dag = tijdNaarTekst(v.eindtijd);
    std::string tekst = "Voorspelling: eind-SG " + eindSGTekst(v.eindSG, v.onzekerheid) + ", "
        + (v.eindtijd <= laatsteTijd ? "bereikt rond " : "rond ") + dag.substr(8, 2) + '-' + dag.substr(5, 2);
    if (v.alcohol)
        tekst += ", alcohol " + getal(*v.alcohol, 1) + " % vol";
    return tekst;
}

Voorspelling voorspel(const std::vector<Meetpunt>& punten, const std::vector<double>& glad,
                      const Curveinstellingen& instellingen, const Gistingsbasis* basis)
{
    Voorspelling v;
    if (punten.empty()) {
        v.reden = "nog geen berekende metingen";
        return v;
    }
    const std::int64_t t0 = punten.front().tijd;
    v.uren = double(punten.back().tijd - t0) / secondenPerUur;
    if (v.uren < voorspellingMinimumUren) {
        v.reden = urenTekst(v.uren) + " uur aan metingen, minstens " + urenTekst(voorspellingMinimumUren)
            + " uur nodig";
        return v;
    }

    // Outliers: readings far from the running median, measured against the
    // median distance of all readings from it.
    const std::size_t n = punten.size();
    std::vector<double> afstand(n);
    for (std::size_t i = 0; i < n; ++i)
        afstand[i] = std::abs(punten[i].SG - glad[i]) * puntenPerSG;
    std::vector<double> werk(afstand);
    std::nth_element(werk.begin(), werk.begin() + std::ptrdiff_t(n / 2), werk.end());
    const double grens = std::max(uitschieterFactor * madNaarSigma * werk[n / 2], uitschieterMinimum);
    std::vector<double> t, y;
    t.reserve(n);
    y.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (afstand[i] > grens) {
            ++v.uitschieters;
            continue;
        }
        t.push_back(double(punten[i].tijd - t0) / secondenPerDag);
        y.push_back(punten[i].SG * puntenPerSG);
    }
    v.gebruikt = int(t.size());
    if (v.gebruikt < voorspellingMinimumMetingen) {
        v.reden = std::to_string(v.gebruikt) + (v.gebruikt == 1 ? " meting" : " metingen")
            + (v.uitschieters > 0 ? " (zonder " + std::to_string(v.uitschieters) + " uitschieters)" : "")
            + ", minstens " + std::to_string(voorspellingMinimumMetingen) + " nodig";
        return v;
    }

    const Reeks reeks { t, y };
    const double spanDagen = v.uren / 24;
    const double D = instellingen.stabielPunten;
    const double T = instellingen.stabielUren / 24;
    try {
        Vec p = startwaarden(reeks, spanDagen, werk);
        const Stelsel S = pas(reeks, spanDagen, p);
        const double N = double(v.gebruikt);
        v.rms = std::sqrt(deel(S.rss, N));
        v.fit = { t0, p[E], p[A], std::exp(p[LogK]), p[M] };
        v.eindSG = eindig(p[E] / puntenPerSG);
        const double dag = einddag(p, D, T);
        v.eindtijd = t0 + std::int64_t(std::llround(dag * secondenPerDag));

        // The uncertainty, two ways; the larger counts.
        // 1. The covariance of the linearised fit, σ² (JᵀJ)⁺. The residuals of a
        //    log of many readings are not independent (a temperature swing, a
        //    curve that does not quite fit, move many in a row): σ² is widened by
        //    the variance factor of their lag-one autocorrelation or of their
        //    batch means, whichever is larger.
        const double rho = std::clamp(S.rss > 0 ? S.opvolgend / S.rss : 0.0, 0.0, 0.95);
        const double s2iid = deel(S.rss, N - P);
        const double s2 = s2iid * std::max((1 + rho) / (1 - rho), groepsfactor(reeks, p, s2iid));
        const Mat C = pseudoInverse(S.JtJ);
        Mat cov {};
        for (int a = 0; a < P; ++a)
            for (int b = 0; b < P; ++b)
                cov[a][b] = eindig(s2 * C[a][b]);
        Vec g {}; // the gradient of the end day
        for (int a = 0; a < P; ++a) {
            const double h = 1e-5 * std::max(1.0, std::abs(p[a]));
            Vec plus = p, min = p;
            plus[a] += h;
            min[a] -= h;
            g[a] = deel(einddag(plus, D, T) - einddag(min, D, T), 2 * h);
        }
        double varDag = 0;
        for (int a = 0; a < P; ++a)
            for (int b = 0; b < P; ++b)
                varDag += g[a] * cov[a][b] * g[b];
        // 2. The delete-a-group jackknife: the fit again without each of the
        //    groepen stretches of consecutive readings, from the full fit. It
        //    sees what the linearisation cannot: an end that hangs on the last
        //    stretch, or on the readings beside a gap.
        const std::size_t G = std::min<std::size_t>(groepen, t.size());
        double somE = 0, somE2 = 0, somD = 0, somD2 = 0;
        for (std::size_t groep = 0; groep < G; ++groep) {
            Reeks zonder = reeks;
            zonder.zonderVan = t.size() * groep / G;
            zonder.zonderTot = t.size() * (groep + 1) / G;
            Vec q = p;
            pas(zonder, spanDagen, q, jackknifeStappen);
            const double dE = q[E] - p[E];
            const double dD = einddag(q, D, T) - dag;
            somE += dE;
            somE2 += dE * dE;
            somD += dD;
            somD2 += dD * dD;
        }
        const double g1 = double(G);
        const double varE = std::max(cov[E][E], (somE2 - somE * somE / g1) * (g1 - 1) / g1);
        varDag = std::max(varDag, (somD2 - somD * somD / g1) * (g1 - 1) / g1);
        v.onzekerheid = eindig(dekking * std::sqrt(std::max(varE, 0.0)));
        v.eindtijdOnzekerheid = eindig(dekking * std::sqrt(std::max(varDag, 0.0)) * 24);
        v.gepast = true;
    } catch (const RekenFout&) {
        v.gepast = false;
        v.reden = "de curve laat zich niet passen";
        return v;
    }

    if (!(v.fit.amplitude > 0)) {
        v.reden = "de zwaarte daalt niet";
    } else if (const double gedaald = (curveSG(v.fit, t0) - curveSG(v.fit, punten.back().tijd)) * puntenPerSG;
               gedaald < voorspellingMinimumDaling) {
        // A log of the lag phase: a step of a few points in the noise is no fermentation to extrapolate.
        v.reden = "de zwaarte is nog maar " + puntenTekst(gedaald) + " gedaald, minstens "
            + getal(voorspellingMinimumDaling, 0) + " nodig";
    } else if (spanDagen < v.fit.midden) {
        // Before its steepest point the curve's end follows from the readings
        // only through its assumed symmetry.
        v.reden = "de gisting is nog niet over haar snelste punt";
    } else if (v.rms > voorspellingMaximumRms) {
        v.reden = "de curve past niet goed (afwijking " + getal(v.rms, 1) + " punten, hoogstens "
            + getal(voorspellingMaximumRms, 1) + ")";
    } else if (v.onzekerheid > voorspellingMaximumOnzekerheid) {
        v.reden = "nog te onzeker (± " + (v.onzekerheid < 100 ? getal(v.onzekerheid, 0) : std::string("100 of meer"))
            + " punten, hoogstens " + getal(voorspellingMaximumOnzekerheid, 0) + ")";
    } else if (v.eindSG < voorspellingLaagsteEindSG) {
        v.reden = "eind-SG " + getal(v.eindSG * puntenPerSG, 0) + " is niet aannemelijk";
    } else {
        v.getoond = true;
    }
    if (v.getoond && basis) {
        Logregel regel;
        regel.tijd = v.eindtijd;
        regel.SG = v.eindSG;
        regel.digitaal = true; // a true SG at 20 °C: no temperature correction
        const Rijuitkomst u = evalueerRij(*basis, regel);
        if (u.status == Rijstatus::Berekend)
            v.alcohol = u.alcoholVolume;
        else
            v.alcoholReden = u.reden;
    }
    return v;
}

Gistingscurve bepaalGistingscurve(const std::vector<Meetpunt>& punten, const Curveinstellingen& instellingen,
                                  const Gistingsbasis* basis)
{
    Gistingscurve c;
    gladMaken(punten, instellingen.vensterUren, c.glad);
    c.stabiel = bepaalStabiel(punten, c.glad, instellingen);
    c.voorspelling = voorspel(punten, c.glad, instellingen, basis);
    return c;
}
