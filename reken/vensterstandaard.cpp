#include "vensterstandaard.h"

#include "getaltekst.h"

namespace {

// The texts are fixed and valid: the tests read every one of them.
double leesStandaard(const char* tekst) { return leesGetalTekst(tekst).value(); }

} // namespace

TRecept standaardVensterrecept()
{
    TRecept r;
    for (const auto& rij : receptStandaard)
        r.*rij.veld = leesStandaard(rij.tekst);
    r.totaalvolume = receptTotaalvolume;
    return r;
}

TBrouwconstanten standaardVensterconstanten()
{
    TBrouwconstanten c;
    for (const auto& rij : constantenStandaard)
        c.*rij.veld = leesStandaard(rij.tekst);
    return c;
}

double standaardGlycerolfactorGisting() { return leesStandaard(glycerolfactorGistingStandaard.tekst); }
