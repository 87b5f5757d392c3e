#include "receptvenster.h"

#include "tips.h"
#include "vensterstandaard.h"

#include <QGroupBox>

namespace {

// The six edits in the order they are read; totaalvolume has no edit. Their
// default texts are those of receptStandaard.
struct ReceptRij {
    const char* naam;
    const char* label;
    double TRecept::*veld;
    const char* tip;
};

constexpr ReceptRij receptRijen[] = {
    {"extrhbEdit", "mout gewicht (g/10l )  [1]", &TRecept::moutgewicht,
     tip::moutgewicht},
    {"extraSEdit", "extra suiker toegevoegd tijdens koken of gisting (g/10lL) [1]", &TRecept::extrasuiker,
     tip::extrasuiker},
    {"bottelSEdit", "bottelsuiker toegevoegd (g/10l ) [1] ", &TRecept::bottelsuiker,
     tip::bottelsuiker},
    {"bottelwaterEdit", "bottelwater toegevoegd (g/10l ) [1] ", &TRecept::bottelwater,
     tip::bottelwater},
    {"lagertempEdit", "temperatuur einde gisting tbv CO2 oplossen (grC)", &TRecept::tempeindgisting,
     tip::tempeindgisting},
    {"lagerdrukEdit", "Druk aan einde gisting voor bottelen (kg/cm2 overdruk)", &TRecept::druk,
     "Overdruk aan het einde van de gisting, kg/cm² (bar), 0 in een open vat, onder druk tot ca 1"},
};

} // namespace

TreceptForm::TreceptForm(Omgeving& omgeving, QWidget* ouder)
    : Invoervenster(omgeving, ouder)
{
    setObjectName(QStringLiteral("receptForm"));
    setWindowTitle(QStringLiteral("receptForm"));
    zetVasteGrootte(this, QSize(452, 262));

    auto* groep = new QGroupBox(QStringLiteral("recept"), this);
    groep->setObjectName(QStringLiteral("GroupBox1"));
    zetPlek(groep, QRect(8, 8, 436, 196));
    int y = 22;
    for (const auto& rij : receptRijen) {
        maakLabel(groep, QString::fromUtf8(rij.label), 10, y + 4);
        maakVeld(groep, {rij.naam, standaardTekst(rij.veld), Soort::Invoer, 350, y, 73, rij.tip});
        y += 28;
    }
    maakLabel(this, QStringLiteral("[1] per 10L wort na koken"), 16, 214);

    maakButton1(444 - 110, 226);

    // The creation handler: the record starts as the defaults of the edits.
    Button1Click();
}

void TreceptForm::leesVelden()
{
    for (const auto& rij : receptRijen)
        recept.*rij.veld = lees(rij.naam);
    recept.totaalvolume = receptTotaalvolume;
}

void TreceptForm::draagOver(Werkgegevens& werk)
{
    werk.recept = recept;
    emit naarInvoer(recept);
}

void TreceptForm::VulRecept(const TRecept& r)
{
    schrijf("extrhbEdit", r.moutgewicht, 4, 4);
    schrijf("extraSEdit", r.extrasuiker, 4, 4);
    schrijf("bottelSEdit", r.bottelsuiker, 4, 4);
    schrijf("bottelwaterEdit", r.bottelwater, 4, 4);
    leesVelden();
}

void TreceptForm::vulBottelsuiker(double bottelsuiker)
{
    schrijf("bottelSEdit", bottelsuiker, 4, 4);
    leesVelden();
}
