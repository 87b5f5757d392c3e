#include "brouwketen.h"

#include "ketenberekening.h"

#include <iterator>
#include <string>

namespace {

// Item 1 of the three sample groups; item 0 is "Volume [ml]".
constexpr int gewichtItem = 1;

// The sample groups on "uitkoken alcohol", in the order of Monsterinvoer.
struct Monstergroep {
    const char* groep;
    const char* volumeVeld;
    const char* gewichtVeld;
    const char* wat; // in a message: "gewicht biermonster"
};
constexpr Monstergroep monstergroepen[] = {
    {"biermonsterGroup", "biermonstervolEdit", "biermonstergewEdit", "biermonster"},
    {"monster_aanvullenGroup", "monster_aanvullenvolEdit", "monster_aanvullengewEdit", "aangevuld monster"},
    {"destilaatGroup", "destilaatvolEdit", "destilaatgewEdit", "destillaat"},
};

} // namespace

Brouwketen::Brouwketen(Omgeving& omgeving, QWidget* hoofdvenster)
    : VeldToegang(hoofdvenster, omgeving.dialogen)
    , omgeving_(omgeving)
{
}

Monsterinvoer Brouwketen::monsters(bool zonderBox) const
{
    Monsterhoeveelheid m[std::size(monstergroepen)];
    for (std::size_t i = 0; i < std::size(monstergroepen); ++i) {
        const Monstergroep& g = monstergroepen[i];
        const bool gewicht = radio(g.groep)->itemIndex() == gewichtItem;
        const char* naam = gewicht ? g.gewichtVeld : g.volumeVeld;
        m[i].perGewicht = gewicht;
        if (!zonderBox) {
            m[i].lees = lezer(naam);
            continue;
        }
        const std::string wat = std::string(gewicht ? "gewicht " : "volume ") + g.wat + " (pagina uitkoken alcohol)";
        m[i].lees = [this, naam, wat] { return getalOfWeigering(wat, veld(naam)->text().toStdString()); };
    }
    return { m[0], m[1], m[2] };
}

void Brouwketen::bereken()
{
    Werkgegevens& werk = omgeving_.werk;
    // The recipe, then the constants. glycerolfactorgistingEdit is read here into
    // the record's glycerolfactor, and once more below as the factor of the
    // fermentation stage.
    for (const Ketenveld& v : ketenvelden()) {
        const double getal = lees(v.veld);
        if (v.recept)
            werk.recept.*v.recept = v.millibar ? drukUitMillibar(getal) : getal;
        else
            werk.constanten.*v.constante = getal;
    }
    const double glycerolfactorGisting = omgeving_.leesGlycerolfactor();
    berekenBrouwketen(werk, glycerolfactorGisting, monsters(false), schrijver());
}

Ketenbasis Brouwketen::leesBasis() const
{
    return leesKetenbasis([this](const char* naam) { return veld(naam)->text().toStdString(); });
}

Ketenrun Brouwketen::rekenOpKopie() const { return rekenKetenOpKopie(leesBasis(), monsters(true)); }

std::variant<TBrouwresultaat, QString> Brouwketen::vulUitkomstenOpKopie()
{
    try {
        const Ketenrun run = rekenOpKopie();
        for (const Veldwaarde& w : run.figuren)
            schrijf(w.veld, w.waarde, w.breedte, w.decimalen);
        return run.resultaat;
    } catch (const std::exception& fout) {
        for (const Resultaatveld& v : procesvelden())
            veld(v.veld)->clear();
        for (const char* naam : monstervelden())
            veld(naam)->clear();
        return QString::fromUtf8(fout.what());
    }
}

void Brouwketen::ReceptNaarInvoer(const TRecept& recept)
{
    for (const Ketenveld& v : ketenvelden().first(aantalReceptvelden))
        schrijf(v.veld, v.millibar ? millibarUitDruk(recept.*v.recept) : recept.*v.recept, 2, 2);
}

void Brouwketen::BrouwconstantenNaarInvoer(const TBrouwconstanten& constanten)
{
    for (const Ketenveld& v : ketenvelden().subspan(aantalReceptvelden))
        schrijf(v.veld, constanten.*v.constante, 2, 4);
}

void Brouwketen::moutspecNaarInvoer(double suikerPerGramMout, double eiwitPerGramMout)
{
    schrijf("extrahbedit", suikerPerGramMout, 2, 3);
    schrijf("eiwitfactoredit", eiwitPerGramMout, 2, 4);
}
