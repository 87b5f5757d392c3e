#include "bottelenpagina.h"

#include "bottelsuiker.h"
#include "brouwketen.h"
#include "diagram.h"
#include "getallen.h"
#include "handler.h"
#include "receptvenster.h"
#include "rekenfout.h"
#include "tips.h"
#include "toetsenbord.h"
#include "veldregel.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The beer flows from left (after racking) to right (bottled), one row per part.
// Boxes are 28 px high with the title on the left and the field on the right.
constexpr int rVolume = 72, rRestsuiker = 104, rEiwit = 136, rGlycerol = 168, rEthanol = 200, rCO2 = 358;
constexpr int links = 10, rechts = 432; // x of the boxes left and right, 156 px wide
constexpr int veldLinks = 92, veldRechts = 514;
// Where an addition joins a row.
constexpr int las = 392;

// Racking loses bvrend2 of everything. The bottling water joins the volume; the
// bottling sugar ferments completely in the bottle, into ethanol and CO2; the CO2
// still dissolved at the end of fermentation (temperature, pressure) adds to it.
const Diagram diagram{
    "bottelen: overhevelen, bottelsuiker en CO2",
    {
        {{4, 62, 168, 172}, "na overhevelen", Vorm::Kader},
        {{426, 62, 168, 332}, "gebotteld bier", Vorm::Kader},
        {{4, 24, 236, 28}, "bierverlies rendement 2", Vorm::Stap},
        {{300, 24, 170, 28}, "bottelwater [g]", Vorm::Ingredient},
        {{links, rVolume, 156, 28}, "volume [l]", Vorm::Deel},
        {{links, rRestsuiker, 156, 28}, "restsuiker [g]", Vorm::Deel},
        {{links, rEiwit, 156, 28}, "eiwit [g]", Vorm::Deel},
        {{links, rGlycerol, 156, 28}, "glycerol [g]", Vorm::Deel},
        {{links, rEthanol, 156, 28}, "ethanol [g]", Vorm::Deel},
        {{rechts, rVolume, 156, 28}, "volume [l]", Vorm::Deel},
        {{rechts, rRestsuiker, 156, 28}, "restsuiker [g]", Vorm::Deel},
        {{rechts, rEiwit, 156, 28}, "eiwit [g]", Vorm::Deel},
        {{rechts, rGlycerol, 156, 28}, "glycerol [g]", Vorm::Deel},
        {{rechts, rEthanol, 156, 28}, "ethanol [g]", Vorm::Deel},
        {{190, rEiwit, 202, 28}, "eiwitfactor bottelen", Vorm::Stap},
        {{4, 262, 100, 58}, "bottelsuiker\n[g]", Vorm::Ingredient},
        {{120, 238, 110, 52}, "alcoholomzet\nbottelen", Vorm::Stap},
        {{244, 238, 110, 52}, "ethanol uit\nsuiker [g]", Vorm::Deel},
        {{120, 292, 110, 52}, "co2 omzet", Vorm::Stap},
        {{244, 292, 110, 52}, "CO2 uit\nsuiker [g]", Vorm::Deel},
        {{rechts, 240, 156, 96}, "meting", Vorm::Meting},
        {{4, 346, 168, 62}, "einde gisting", Vorm::Stap},
        {{188, rCO2, 152, 28}, "rest CO2 [g]", Vorm::Deel},
        {{rechts, rCO2, 156, 28}, "CO2 totaal [g]", Vorm::Deel},
    },
    {
        {{140, 52}, {140, 62}},
        {{166, rVolume + 14}, {rechts, rVolume + 14}},
        {{166, rRestsuiker + 14}, {rechts, rRestsuiker + 14}},
        {{166, rEiwit + 14}, {190, rEiwit + 14}},
        {{392, rEiwit + 14}, {rechts, rEiwit + 14}},
        {{166, rGlycerol + 14}, {rechts, rGlycerol + 14}},
        {{166, rEthanol + 14}, {rechts, rEthanol + 14}},
        {{104, 280}, {112, 280}, {112, 264}, {120, 264}},
        {{104, 302}, {112, 302}, {112, 318}, {120, 318}},
        {{230, 264}, {244, 264}},
        {{230, 318}, {244, 318}},
        {{172, rCO2 + 14}, {188, rCO2 + 14}},
        {{340, rCO2 + 14}, {rechts, rCO2 + 14}},
    },
    {
        {{las, 52}, {las, rVolume + 14}},
        {{354, 264}, {las, 264}, {las, rEthanol + 14}},
        {{354, 318}, {las, 318}, {las, rCO2 + 14}},
    },
    {
        {{440, 258}, "Brix"},
        {{440, 284}, "SG"},
        {{440, 310}, "Plato"},
        {{12, 362}, "temp. [grC]"},
        {{12, 384}, "druk [mbar]"},
    },
    {{las, rVolume + 14}, {las, rEthanol + 14}, {las, rCO2 + 14}},
};

// The group of the priming sugar, to the right of the diagram; positions inside it.
constexpr QRect bottelsuikerPlek(602, 24, 270, 430);
constexpr int groepVeldX = 140;
constexpr Veldregel doelRegel = { { "doelco2Edit", "2.4", Soort::Invoer, groepVeldX, 22, 56 }, "gewenst CO2-gehalte",
    "volumes",
    "Gewenst CO2-gehalte van het gebottelde bier, in volumes CO2 per volume bier: meestal 2.0 tot 2.8 (stout "
    "1.8–2.2, weizen 3.3–4.5), hoogstens 6." };
constexpr Veldregel batchRegel = { { "batchvolumeEdit", "20", Soort::Invoer, groepVeldX, 134, 56 },
    "bier om te bottelen", "liter",
    "Liter bier dat u bottelt, na overhevelen en zonder bezinksel; thuis meestal 10 tot 25 liter." };
constexpr Veldregel uitkomstRegels[] = {
    { { "suikerPer10lEdit", "", Soort::Uitvoer, groepVeldX, 200, 56 }, "suiker per 10 l wort", "g",
        "Gram van de gekozen suiker per 10 liter gekookte wort, de basis van het recept." },
    { { "suikerBatchEdit", "", Soort::Uitvoer, groepVeldX, 226, 56 }, "suiker voor de batch", "g",
        "Gram van de gekozen suiker voor al het bier dat u bottelt." },
    { { "co2ZonderSuikerEdit", "", Soort::Uitvoer, groepVeldX, 252, 56 }, "CO2 zonder suiker", "volumes",
        "CO2 dat het bier zonder bottelsuiker bevat, in volumes: wat na de gisting nog is opgelost bij de "
        "temperatuur en druk aan het einde van de gisting." },
    { { "alcoholVoorBottelenEdit", "", Soort::Uitvoer, groepVeldX, 278, 56 }, "alcohol voor bottelen", "% vol",
        "Alcohol van het overgehevelde bier voor het bottelen, in % vol." },
    { { "alcoholNaBottelenEdit", "", Soort::Uitvoer, groepVeldX, 304, 56 }, "alcohol na nagisting", "% vol",
        "Alcohol van het bier als de bottelsuiker op fles is vergist, in % vol." },
};

Suikersoort suikersoortVan(int item)
{
    switch (item) {
    case 1:
        return Suikersoort::DextroseWatervrij;
    case 2:
        return Suikersoort::DextroseMonohydraat;
    default:
        return Suikersoort::Sucrose;
    }
}

} // namespace

BottelenPagina::BottelenPagina(Omgeving& omgeving, Brouwketen& keten, QWidget* ouder)
    : DiagramPagina(omgeving, diagram, ouder)
    , keten_(keten)
{
    constexpr auto in = Soort::Invoer;
    constexpr auto uit = Soort::Uitvoer;
    maakVelden(this, {
                         {"bvrend2Edit", "0.95", in, 166, 27, 70, tip::bvrend2},
                         {"bottelwaterEdit", "0", in, 396, 27, 70, tip::bottelwater},
                         {"volume_nhEdit", "", uit, veldLinks, rVolume + 4, 70},
                         {"restsuiker_nhEdit", "", uit, veldLinks, rRestsuiker + 4, 70},
                         {"eiwit_nhEdit", "", uit, veldLinks, rEiwit + 4, 70},
                         {"glycerol_nhEdit", "", uit, veldLinks, rGlycerol + 4, 70},
                         {"ethanol_nhEdit", "", uit, veldLinks, rEthanol + 4, 70},
                         {"eiwitfactor_bottelEdit", "1", in, 316, rEiwit + 4, 70, tip::eiwitfactor_bottel},
                         {"volume_nbEdit", "", uit, veldRechts, rVolume + 4, 70},
                         {"restsuiker_nbEdit", "", uit, veldRechts, rRestsuiker + 4, 70},
                         {"eiwit_nbEdit", "", uit, veldRechts, rEiwit + 4, 70},
                         {"glycerol_nbEdit", "", uit, veldRechts, rGlycerol + 4, 70},
                         {"ethanolbierEdit", "", uit, veldRechts, rEthanol + 4, 70},
                         {"bottelsuikerEdit", "75", in, 19, 294, 70, tip::bottelsuiker},
                         {"alcomzetbottelEdit", "0.484", in, 140, 265, 70, tip::alcoholomzet_bottelen},
                         {"bottelethanolEdit", "", uit, 264, 265, 70},
                         {"co2Editomzet", "0.4629", in, 140, 319, 70, tip::co2omzet},
                         {"co2Edit", "", uit, 264, 319, 70},
                         {"bierbrixEdit", "", uit, veldRechts, 258, 70},
                         {"bierSGEdit", "", uit, veldRechts, 284, 70},
                         {"platobottelEdit", "", uit, veldRechts, 310, 70},
                         {"tempeindgisting1Edit", "20", in, 94, 362, 70, tip::tempeindgisting},
                         {"drukEdit", "1013", in, 94, 384, 70,
                             "Absolute druk aan het einde van de gisting, mbar, 1013 in een open vat, onder druk tot ca 2000"},
                         {"restco2Edit", "", uit, 266, rCO2 + 4, 70},
                         {"co2totaalEdit", "", uit, veldRechts, rCO2 + 4, 70},
                     });
    maakBottelsuikerGroep();
    // A figure of the group that no longer matches its target or batch is not shown.
    for (const Veldregel* regel : { &doelRegel, &batchRegel })
        connect(veld(regel->veld.naam), &QLineEdit::textChanged, this, &BottelenPagina::wisBottelsuiker);
    // The group lies beside the diagram: the page is wider than the diagram alone
    // (in base pixels; the main window sizes its page control for the widest page).
    setProperty("basisBreedte", bottelsuikerPlek.right() + 9);
}

void BottelenPagina::maakBottelsuikerGroep()
{
    QGroupBox* groep
        = maakGroep(this, "bottelsuikerGroep", QStringLiteral("bottelsuiker voor gewenst CO2-gehalte"), bottelsuikerPlek);
    maakVeldregel(groep, doelRegel, 8);
    auto* soort = new RadioGroep(groep, "suikersoortGroep", QStringLiteral("suikersoort"),
        { "sucrose (kristalsuiker)", "dextrose watervrij", "dextrose monohydraat" }, 0, QRect(8, 48, 254, 78));
    soort->setToolTip(QStringLiteral("De suiker waarmee u bottelt: 1 g kristalsuiker geeft evenveel CO2 als 1.053 g "
                                     "watervrije of 1.158 g monohydraat dextrose."));
    connect(soort, &RadioGroep::geklikt, this, &BottelenPagina::bottelsuikerBerekenButtonClick);
    maakVeldregel(groep, batchRegel, 8);

    auto* bereken = maakKnop(groep, "bottelsuikerBerekenButton", QStringLiteral("Bereken"), QRect(8, 164, 90, 25),
        QStringLiteral("Berekent de bottelsuiker voor het gewenste CO2-gehalte uit de velden van de pagina's "
                       "brouwen, gisten, bottelen en uitkoken alcohol, zoals \"Bereken\" ze leest."));
    connect(bereken, &QPushButton::clicked, this, &BottelenPagina::bottelsuikerBerekenButtonClick);
    // Enter in a field of the group calculates the priming sugar, not the whole chain.
    zetHoofdknop(groep, bereken);
    auto* overnemen = maakKnop(groep, "overnemenButton", QStringLiteral("Overnemen"), QRect(106, 164, 100, 25),
        QStringLiteral("Zet de berekende hoeveelheid kristalsuiker in het veld bottelsuiker van deze pagina, voor "
                       "het totale volume van de pagina brouwen, en per 10 l gekookte wort in het receptformulier."));
    connect(overnemen, &QPushButton::clicked, this, &BottelenPagina::overnemenButtonClick);

    for (const Veldregel& regel : uitkomstRegels)
        maakVeldregel(groep, regel, 8);
    basis_ = maakMeldingLabel(groep, "bottelsuikerBasisLabel", 8, 334, 254);
    basis_->setToolTip(QStringLiteral("De omstandigheden van de pagina's waarmee de bottelsuiker is berekend: "
                                      "temperatuur en druk aan het einde van de gisting, mout en totaal volume."));
    melding_ = maakMeldingLabel(groep, "bottelsuikerMeldingLabel", 8, 366, 254);
}

void BottelenPagina::volgKetenvelden()
{
    // bottelsuikerEdit is no input of the calculation, which replaces it, and
    // "Overnemen" writes it.
    for (const Ketenveld& v : ketenvelden())
        if (QLatin1String(v.veld) != QLatin1String("bottelsuikerEdit"))
            connect(keten_.veld(v.veld), &QLineEdit::textChanged, this, &BottelenPagina::wisBottelsuiker);
}

void BottelenPagina::wisBottelsuiker()
{
    for (const Veldregel& regel : uitkomstRegels)
        veld(regel.veld.naam)->clear();
    toonMelding(basis_, QString(), false);
    toonMelding(melding_, QString(), false);
}

Bottelsuikeruitkomst BottelenPagina::berekenBottelsuikerGroep()
{
    wisBottelsuiker();
    Bottelsuikeruitkomst u;
    try {
        // Without a box: a text that is no number is never taken for another number.
        const auto getal = [this](const Veldregel& regel) {
            return getalOfWeigering(regel.label, veld(regel.veld.naam)->text().toStdString());
        };
        const double doel = getal(doelRegel);
        const double batch = getal(batchRegel);
        const Suikersoort soort = suikersoortVan(radio("suikersoortGroep")->itemIndex());
        const Ketenbasis basis = keten_.leesBasis();
        u = berekenBottelsuiker(basis.recept, basis.constanten, basis.glycerolfactorGisting, doel, soort, batch);
        if (u.status != Bottelsuikerstatus::Geweigerd)
            toonMelding(basis_, QString::fromStdString(bottelsuikerBasisregel(basis)), false);
    } catch (const Veldweigering& weigering) {
        toonMelding(melding_, QString::fromUtf8(weigering.what()), true);
        return {};
    } catch (const RekenFout& fout) {
        toonMelding(melding_, QString::fromUtf8(fout.what()) + QLatin1Char('.'), true);
        return {};
    }

    const bool geweigerd = u.status == Bottelsuikerstatus::Geweigerd;
    toonMelding(melding_, QString::fromStdString(u.tekst), geweigerd);
    if (geweigerd)
        return u;
    if (u.status == Bottelsuikerstatus::Berekend) {
        schrijfUitkomst("suikerPer10lEdit", u.suikerPer10L, 2, 1);
        schrijfUitkomst("suikerBatchEdit", u.suikerBatch, 2, 1);
    }
    schrijfUitkomst("co2ZonderSuikerEdit", u.co2ZonderSuiker, 2, 2);
    schrijfUitkomst("alcoholVoorBottelenEdit", u.alcoholVoor, 2, 2);
    schrijfUitkomst("alcoholNaBottelenEdit", u.alcoholNa, 2, 2);
    return u;
}

void BottelenPagina::bottelsuikerBerekenButtonClick()
{
    voerUit(dialogen(), [this] { berekenBottelsuikerGroep(); });
}

void BottelenPagina::overnemenButtonClick()
{
    voerUit(dialogen(), [this] {
        const Bottelsuikeruitkomst u = berekenBottelsuikerGroep();
        if (u.status != Bottelsuikerstatus::Berekend)
            return;
        // The recipe holds sucrose: the page's for its own volume of wort, written
        // as ReceptNaarInvoer does; the recipe window's for its 10 l.
        schrijf("bottelsuikerEdit", u.sucroseRecept, 2, 2);
        omgeving_.vensters.recept->vulBottelsuiker(u.sucrosePer10L);
    });
}
