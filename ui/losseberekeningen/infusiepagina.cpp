/*
 * Lays out the infusion calculator: input fields for tun, mash and water, one result field for the
 * water temperature, radio groups for pan material and heating method, and a boiling-water check.
 * A click of the button, a radio choice or the check recalculates. The check forces the
 * water-adding method and turns the water volume into a result, the method decides whether the tun
 * temperature is input or result, and berekenInfusiestap gets the fields read as numbers and the
 * page's writer.
 */
#include "infusiepagina.h"

#include "handler.h"
#include "infusiestap.h"
#include "toetsenbord.h"
#include "veldregel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// A field with the label on its left and the unit on its right.

constexpr int labelX = 10;
// Fields stand at x 404 and end at 474, leaving the wide left part of the 584-pixel group to the
// long labels at x 10.
constexpr int veldX = 404;
constexpr int veldBreedte = 70;

// Masses in kg, temperatures in °C, volumes in litres; positions inside the group "Invoer".
constexpr Veldregel invoer[] = {
    { { "massabrouwketelEdit", "5", Soort::Invoer, veldX, 22, veldBreedte,
        "Gewicht van de lege beslagkuip, kg, meestal 2–20" }, "gewicht beslagkuip", "kg" },
    { { "TempmaischEdit", "52", Soort::Invoer, veldX, 49, veldBreedte,
        "Temperatuur van de volgende maischstap, °C, meestal 45–78" }, "Temperatuur volgende maischstap", "°C" },
    { { "moutgewichtEdit", "0", Soort::Invoer, veldX, 76, veldBreedte,
        "Gewicht van de mout, kg, meestal 2–10" }, "gewicht van de mout", "kg" },
    { { "watrervolumeEdit", "0", Soort::Invoer, veldX, 103, veldBreedte,
        "Water dat al in het beslag zit, liter, 0 bij inmaischen, daarna meestal 5–30" }, "Volume reeds aanwezig water in het beslag ",
        "liter" },
    { { "TmoutEdit", "20", Soort::Invoer, veldX, 130, veldBreedte,
        "Temperatuur van het beslag, of van de mout bij inmaischen, °C, meestal 15–72" }, "Temperatuur van het beslag of mout tot nu toe ",
        "°C" },
    { { "TbrouwketelEdit", "54", Soort::Invoer, veldX, 157, veldBreedte,
        "Temperatuur van de beslagkuip vlak voordat het brouwwater erbij gaat, °C, meestal 15–75" },
        "Temperatuur van de beslagkuip vlak voordat het brouwwater erbij gaat", "°C" },
    { { "VbrouwEdit", "10", Soort::Invoer, veldX, 184, veldBreedte,
        "Volume van het toe te voegen brouwwater, liter, meestal 2–30" }, "Volume  van het toe te  voegen brouwwater ",
        "liter" },
};

// Position inside the group "Berekende uitkomsten".
constexpr Veldregel uitkomst = { { "TbrouwwaterEdit", "0", Soort::Uitvoer, veldX, 22, veldBreedte },
    "benodigde temperatuur van het toe te voegen brouwwater ", "°C" };

// The radio item index and the enum are the same number: the constructor starts the method group
// at methodeMoutToevoegen and the click casts itemIndex back to Opwarmmethode, so the two choices
// must stay in enum order.
constexpr int methodeMoutToevoegen = static_cast<int>(Opwarmmethode::MoutToevoegen);
constexpr int methodeWaterToevoegen = static_cast<int>(Opwarmmethode::WaterToevoegen);

} // namespace

InfusiePagina::InfusiePagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    QGroupBox* invoerGroep = maakGroep(this, nullptr, QStringLiteral("Invoer"), QRect(8, 8, 584, 216));
    for (const Veldregel& regel : invoer)
        maakVeldregel(invoerGroep, regel, labelX);
    // Placed 8 pixels under the input group, which ends at 8 + 216 = 224.
    QGroupBox* uitkomstGroep = maakGroep(this, nullptr, QStringLiteral("Berekende uitkomsten"), QRect(8, 232, 584, 54));
    maakVeldregel(uitkomstGroep, uitkomst, labelX);

    // Both radio groups and the check sit below the result group, which ends at y 286.
    materiaal = new RadioGroep(this, "materiaal", QStringLiteral("Materiaal van de pan"),
        { "RVS /ijzer", "Koper", "Glas" }, 0, QRect(8, 296, 150, 86));
    opwarmmethode = new RadioGroep(this, "opwarmmethode", QStringLiteral("manier van opwarmen"),
        { "Mout toevoegen in ketel met brouwwater", "Brouwwater toevoegen in ketel met mout of beslag" },
        methodeMoutToevoegen, QRect(166, 296, 320, 64));

    // Under the method group, which ends at 296 + 64 = 360, and indented to 174 against that
    // group's 166.
    kokendwater = new QCheckBox(QStringLiteral("opwarmen maar volgende stap met kokend water"), this);
    kokendwater->setObjectName(QStringLiteral("kokendwater"));
    zetPlek(kokendwater, QRect(174, 366, 312, 20));

    kokendwater->setToolTip(
        QStringLiteral("Aan: berekent hoeveel kokend water (100 °C) het beslag op de volgende stap brengt"));

    BWButton = new QPushButton(QStringLiteral("Bereken"), this);
    BWButton->setObjectName(QStringLiteral("BWButton"));
    zetPlek(BWButton, QRect(502, 302, 90, 25));
    BWButton->setToolTip(QStringLiteral("Berekent de temperatuur die het toe te voegen brouwwater moet hebben"));

    connect(BWButton, &QPushButton::clicked, this, &InfusiePagina::BWButtonClick);
    zetHoofdknop(this, BWButton);
    // A change of material, method or the check recalculates at once, without the button.
    connect(materiaal, &RadioGroep::geklikt, this, &InfusiePagina::BWButtonClick);
    connect(opwarmmethode, &RadioGroep::geklikt, this, &InfusiePagina::BWButtonClick);
    connect(kokendwater, &QCheckBox::clicked, this, &InfusiePagina::BWButtonClick);
}

void InfusiePagina::BWButtonClick()
{
    voerUit(dialogen(), [&] {
        const bool kokend = kokendwater->isChecked();
        // The check forces the water-adding method and makes the added volume a result; unchecked,
        // the volume is an input again, whatever the method.
        if (kokend) {
            opwarmmethode->setItemIndex(methodeWaterToevoegen);
            zetSoort(veld("VbrouwEdit"), Soort::Uitvoer);
        }
        else {
            zetSoort(veld("VbrouwEdit"), Soort::Invoer);
        }

        Infusiestap stap;
        stap.Mpan = lees("massabrouwketelEdit"); // kg
        stap.Tstap = lees("TempmaischEdit"); // °C
        stap.Mmout = lees("moutgewichtEdit"); // kg
        stap.Vwater = lees("watrervolumeEdit"); // l
        // Read in either case, also when the check has made the field a result.
        stap.Vtoevoegen = lees("VbrouwEdit"); // l
        stap.Tbeslag = lees("TmoutEdit"); // °C
        stap.Tpan = lees("TbrouwketelEdit"); // °C
        stap.Materiaal = materiaal->itemIndex();
        stap.methode = static_cast<Opwarmmethode>(opwarmmethode->itemIndex());
        stap.kokendWater = kokend;

        // The mash in the tun gives it its temperature: a result then.
        zetSoort(
            veld("TbrouwketelEdit"), stap.methode == Opwarmmethode::WaterToevoegen ? Soort::Uitvoer : Soort::Invoer);
        // The calculation's messages are shown through the dialogs before the water temperature
        // goes into its field.
        const Infusieuitkomst uit = berekenInfusiestap(stap, schrijver());
        toon(dialogen(), uit.meldingen);
        schrijf("TbrouwwaterEdit", uit.Tw, 2, 2);
    });
}
