#include "losseberekeningenpagina.h"

#include "handler.h"
#include "losseberekeningen.h"
#include "toetsenbord.h"
#include "veldregel.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {

// A field with the label on its left and the unit on its right.

constexpr int invoerLabelX = 12;
constexpr int invoerVeldX = 112;
constexpr int uitvoerLabelX = 262;
constexpr int uitvoerVeldX = 382;
constexpr int veldBreedte = 76;

// Masses in g, volume in ml.
constexpr Veldregel invoer[] = {
    { { "suikergewEdit", "0", Soort::Invoer, invoerVeldX, 48, veldBreedte,
        "Suiker in de oplossing, gram, meestal 0–2000 per 10 liter" }, "suikergewicht", "g" },
    { { "ethanolgewEdit", "0", Soort::Invoer, invoerVeldX, 76, veldBreedte,
        "Ethanol in de oplossing, gram, meestal 0–600 per 10 liter" }, "ethanolgewicht", "g" },
    { { "eiwitgewEdit", "0", Soort::Invoer, invoerVeldX, 104, veldBreedte,
        "Eiwit in de oplossing, gram, meestal 0–100 per 10 liter" }, "eiwitgewicht", "g" },
    { { "glycerolgewEdit", "0", Soort::Invoer, invoerVeldX, 132, veldBreedte,
        "Glycerol in de oplossing, gram, meestal 0–30 per 10 liter" }, "glycerolgewicht", "g" },
    { { "volumeEdit", "10000", Soort::Invoer, invoerVeldX, 188, veldBreedte,
        "Totaal volume van de oplossing, ml, meestal 10000 (10 liter)" }, "totaalvolume", "ml" },
    { { "totaalgewichtEdit", "10000", Soort::Uitvoer, invoerVeldX, 216, veldBreedte,
        "Totaal gewicht van de oplossing, gram, meestal ca 10000 (10 liter)" }, "totaalgewicht", "g" },
};

// Top to bottom in the right-hand column.
constexpr Veldregel uitvoer[] = {
    { { "SGwerkEdit", "0", Soort::Uitvoer, uitvoerVeldX, 48, veldBreedte }, "SG(werkelijk)", "g/liter" },
    { { "SGEdit", "0", Soort::Uitvoer, uitvoerVeldX, 76, veldBreedte }, "SG", "g/liter" },
    { { "platoEdit", "0", Soort::Uitvoer, uitvoerVeldX, 104, veldBreedte }, "Plato", "% suiker schijnbaar" },
    { { "NEdit", "0", Soort::Uitvoer, uitvoerVeldX, 132, veldBreedte }, "Brekingsindex N", "" },
    { { "BrixEdit", "0", Soort::Uitvoer, uitvoerVeldX, 160, veldBreedte }, "Brix", "% suiker schijnbaar" },
    { { "ZeEdit", "0", Soort::Uitvoer, uitvoerVeldX, 188, veldBreedte }, "Ze", "" },
    { { "volpEdit", "0", Soort::Uitvoer, uitvoerVeldX, 216, veldBreedte }, "Alcohol vol%", "% " },
    { { "gewpEdit", "0", Soort::Uitvoer, uitvoerVeldX, 244, veldBreedte }, "Alcohol gew%", "%" },
    { { "brixcorrEdit", "0", Soort::Uitvoer, uitvoerVeldX, 272, veldBreedte }, "Brix correction factor", "" },
};

} // namespace

LosseBerekeningenPagina::LosseBerekeningenPagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    for (const Veldregel& regel : invoer)
        maakVeldregel(this, regel, invoerLabelX);
    for (const Veldregel& regel : uitvoer)
        maakVeldregel(this, regel, uitvoerLabelX);

    V_G_CheckBox = new QCheckBox(QStringLiteral("volume ingeven"), this);
    V_G_CheckBox->setObjectName(QStringLiteral("V_G_CheckBox"));
    zetPlek(V_G_CheckBox, QRect(invoerVeldX, 162, 150, 20));
    V_G_CheckBox->setChecked(true);
    V_G_CheckBox->setToolTip(QStringLiteral("Aan: het volume ingeven, het gewicht wordt berekend; uit: andersom"));
    connect(V_G_CheckBox, &QCheckBox::clicked, this, &LosseBerekeningenPagina::Button3Click);

    Button3 = new QPushButton(QStringLiteral("Bereken"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    zetPlek(Button3, QRect(600 - 12 - 90, 12, 90, 25));
    Button3->setToolTip(
        QStringLiteral("Berekent SG, Plato, Brix, brekingsindex, Zeiss en alcoholgehalte van deze oplossing"));
    connect(Button3, &QPushButton::clicked, this, &LosseBerekeningenPagina::Button3Click);
    zetHoofdknop(this, Button3);

    QLabel* melding = maakLabel(this, QString(), 0, 0);
    QFont groot = melding->font();
    groot.setPointSizeF(14);
    groot.setBold(true);
    melding->setFont(groot);
    melding->setText(QStringLiteral("Berekeningen zijn geldig voor temperatuur=20grC."));
    melding->adjustSize();
    zetPlek(melding, QRect(QPoint(invoerLabelX, 340), melding->size()));
}

void LosseBerekeningenPagina::Button3Click()
{
    voerUit(dialogen(), [&] {
        const bool volumeIngeven = V_G_CheckBox->isChecked();
        zetSoort(veld("volumeEdit"), volumeIngeven ? Soort::Invoer : Soort::Uitvoer);
        zetSoort(veld("totaalgewichtEdit"), volumeIngeven ? Soort::Uitvoer : Soort::Invoer);

        Mengsel m; // masses in g
        m.suiker = lees("suikergewEdit");
        m.ethanol = lees("ethanolgewEdit");
        m.eiwit = lees("eiwitgewEdit");
        m.glycerol = lees("glycerolgewEdit");
        m.volumeGegeven = volumeIngeven;
        m.volumeOfGewicht = lees(volumeIngeven ? "volumeEdit" : "totaalgewichtEdit"); // ml or g
        berekenMengsel(m, schrijver());
    });
}
