/*
 * Fits recipe and constant values to the readings in Verdampmetingen. When only one instrument is
 * read, a single fit of moutgewicht and vgb uses its two readings. When both SG and Brix are read,
 * the two protein factors are fitted first and then that fit is run on the SG readings. Each path
 * writes its results into the working records and returns messages naming the adjusted values.
 * berekenVerdampmethode does this on copies of the caller's records, then runs the process on
 * them.
 */
#include "verdampen.h"

#include "fitten.h"
#include "meetmeldingen.h"

#include <array>

namespace {

using MoutVgbFit = Paar (*)(const TRecept&, const TBrouwconstanten&, double glycerolfactorGisting, double Doel1,
    double Doel2, double Start1, double Start2, double Stap);

// Methods 1 to 4: two readings of one instrument, one fit of (moutgewicht, vgb).
constexpr std::array<MoutVgbFit, 4> paarfits { BepaalMoutVgbZavSG, BepaalMoutVgbZagSG, BepaalMoutVgbZavBrix,
    BepaalMoutVgbZagBrix };

// Volume methods use the Zav fit and the others the Zag fit; this matters only on the
// protein-factor path.
bool zelfdeVolume(Verdampmethode methode)
{
    return methode == SGVolume || methode == BrixVolume || methode == BeideVolume;
}

// Outside [laag, hoog]; written so that a value that is not a number is outside too.
bool buiten(double waarde, double laag, double hoog) { return !(waarde >= laag && waarde <= hoog); }

Meldingen bepaalMoutVgb(Verdampmethode methode, Procesrecords& werk, double g, const Verdampmetingen& m)
{
    const bool sg = leestSG(methode);
    // at throws std::out_of_range for a method value of 4 or more rather than reading past the
    // array. sg chooses between the SG and Brix readings passed to the fit.
    const Paar p = paarfits.at(methode)(werk.recept, werk.constanten, g, sg ? m.sgBier : m.brixBier,
        sg ? m.sgUitgekookt : m.brixUitgekookt, startMoutgewicht, startVgb, fitStap);
    werk.recept.moutgewicht = p.u1;
    werk.constanten.vgb = p.u2;
    return { meldingAangepast({ { labelMoutgewicht, werk.recept.moutgewicht }, { labelVgb, werk.constanten.vgb } }) };
}

Meldingen bepaalMetEiwitfactoren(bool volume, Procesrecords& werk, double g, const Verdampmetingen& m)
{
    TBrouwconstanten& c = werk.constanten;
    const Paar f
        = BepaalEiwitfactoren(volume, werk.recept, c, g, m.sgBier, m.sgUitgekookt, m.brixBier, m.brixUitgekookt);
    c.eiwitfactorwort = f.u1;
    c.eiwitfactor_uitkoken = f.u2;
    // A fault from here on leaves the protein factors stored.
    const MoutVgbFit fit = volume ? BepaalMoutVgbZavSG : BepaalMoutVgbZagSG;
    // The fit reads c after the protein factors were stored in it, so this order of steps is
    // needed for the fit to use them.
    const Paar p = fit(werk.recept, c, g, m.sgBier, m.sgUitgekookt, startMoutgewicht, startVgb, fitStap);
    werk.recept.moutgewicht = p.u1;
    c.vgb = p.u2;

    Meldingen meldingen { meldingAangepast(
        { { labelEiwitfactorWort, c.eiwitfactorwort }, { labelEiwitfactorUitkoken, c.eiwitfactor_uitkoken },
            { labelMoutgewicht, werk.recept.moutgewicht }, { labelVgb, c.vgb } }) };
    // Plausible ranges; the checks only warn and the values stay.
    struct Controle {
        std::string_view label;
        double waarde, laag, hoog;
    };
    const Controle controles[] = {
        { labelEiwitfactorWort, c.eiwitfactorwort, 0.01, 0.08 },
        { labelEiwitfactorUitkoken, c.eiwitfactor_uitkoken, 0.25, 1 },
        { labelVgb, c.vgb, 0.5, 0.75 },
    };
    // buiten is true for NaN, so a fit that produced no number also warns. A vgb of 0.8, for
    // example, is above 0.75 and gets a warning.
    for (const Controle& k : controles)
        if (buiten(k.waarde, k.laag, k.hoog))
            meldingen.push_back(meldingOnrealistisch(k.label, k.waarde));
    return meldingen;
}

} // namespace

bool leestSG(Verdampmethode methode) { return methode != BrixVolume && methode != BrixGewicht; }

bool leestBrix(Verdampmethode methode) { return methode != SGVolume && methode != SGGewicht; }

Meldingen bepaalUitVerdampen(
    Verdampmethode methode, Procesrecords& werk, double glycerolfactor, const Verdampmetingen& metingen)
{
    // Only methods that read both SG and Brix take the protein-factor path; every other method
    // fits moutgewicht and vgb alone.
    if (leestSG(methode) && leestBrix(methode))
        return bepaalMetEiwitfactoren(zelfdeVolume(methode), werk, glycerolfactor, metingen);
    return bepaalMoutVgb(methode, werk, glycerolfactor, metingen);
}

Methodeuitkomst berekenVerdampmethode(Verdampmethode methode, const Verdampmetingen& metingen, const TRecept& recept,
    const TBrouwconstanten& constanten, double glycerolfactor)
{
    // Procesrecords receives copies of recipe and constants, since the fits assign into them; the
    // caller's records stay unchanged.
    Methodeuitkomst uit { { recept, constanten, {} }, {} };
    uit.meldingen = bepaalUitVerdampen(methode, uit.werk, glycerolfactor, metingen);
    // The process runs on the fitted records with the same glycerol factor the fits used.
    draaiProces(uit.werk, glycerolfactor);
    return uit;
}
