#include "losseberekeningenpagina.h"

#include "handler.h"
#include "oplossing.h"
#include "rekenfout.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {

// A field with the label on its left and the unit on its right.
struct Regel {
    VeldRij veld;
    const char* label;
    const char* eenheid;
};

constexpr int invoerLabelX = 12;
constexpr int invoerVeldX = 112;
constexpr int uitvoerLabelX = 262;
constexpr int uitvoerVeldX = 382;
constexpr int veldBreedte = 76;

// Masses in g, volume in ml.
constexpr Regel invoer[] = {
    { { "suikergewEdit", "0", Soort::Invoer, invoerVeldX, 48, veldBreedte }, "suikergewicht", "g" },
    { { "ethanolgewEdit", "0", Soort::Invoer, invoerVeldX, 76, veldBreedte }, "ethanolgewicht", "g" },
    { { "eiwitgewEdit", "0", Soort::Invoer, invoerVeldX, 104, veldBreedte }, "eiwitgewicht", "g" },
    { { "glycerolgewEdit", "0", Soort::Invoer, invoerVeldX, 132, veldBreedte }, "glycerolgewicht", "g" },
    { { "volumeEdit", "10000", Soort::Invoer, invoerVeldX, 188, veldBreedte }, "totaalvolume", "ml" },
    { { "totaalgewichtEdit", "10000", Soort::Uitvoer, invoerVeldX, 216, veldBreedte }, "totaalgewicht", "g" },
};

// Top to bottom in the right-hand column.
constexpr Regel uitvoer[] = {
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

void maakRegel(QWidget* ouder, const Regel& regel, int labelX)
{
    const QLineEdit* veld = maakVeld(ouder, regel.veld);
    centreerBij(maakLabel(ouder, QString::fromUtf8(regel.label), labelX, 0), veld);
    if (*regel.eenheid)
        centreerBij(maakLabel(ouder, QString::fromUtf8(regel.eenheid), veld->x() + veld->width() + 6, 0), veld);
}

// The weight-to-volume loop runs a fixed 6 passes, no convergence test.
constexpr int gewichtNaarVolumeStappen = 6;

// Brix correction factor of a solution without apparent sugar.
constexpr double brixcorrectieZonderSuiker = 1.03;

} // namespace

LosseBerekeningenPagina::LosseBerekeningenPagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    for (const Regel& regel : invoer)
        maakRegel(this, regel, invoerLabelX);
    for (const Regel& regel : uitvoer)
        maakRegel(this, regel, uitvoerLabelX);

    V_G_CheckBox = new QCheckBox(QStringLiteral("volume ingeven"), this);
    V_G_CheckBox->setObjectName(QStringLiteral("V_G_CheckBox"));
    zetPlek(V_G_CheckBox, QRect(invoerVeldX, 162, 150, 20));
    V_G_CheckBox->setChecked(true);
    connect(V_G_CheckBox, &QCheckBox::clicked, this, &LosseBerekeningenPagina::Button3Click);

    Button3 = new QPushButton(QStringLiteral("Bereken"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    zetPlek(Button3, QRect(600 - 12 - 90, 12, 90, 25));
    connect(Button3, &QPushButton::clicked, this, &LosseBerekeningenPagina::Button3Click);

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

        // Masses in g.
        const double S = lees("suikergewEdit");
        const double A = lees("ethanolgewEdit");
        const double E = lees("eiwitgewEdit");
        const double G = lees("glycerolgewEdit");

        TOplossingswaarden R;
        double V = 0; // ml
        if (volumeIngeven) {
            V = lees("volumeEdit");
            R = BerekenOplossing(V, S, E, A, G);
        }
        else {
            const double W = lees("totaalgewichtEdit"); // g
            V = W;
            // R ends as the solution of the fifth volume, V as the sixth volume.
            for (int i = 0; i < gewichtNaarVolumeStappen; ++i) {
                R = BerekenOplossing(V, S, E, A, G);
                V = deel(W, dichtheidWater * R.SG);
            }
        }
        const double dichtheid = eindig(dichtheidWater * R.SG); // g/ml
        const double brixcorrectie = R.Plato != 0 ? deel(R.Brix, R.Plato) : brixcorrectieZonderSuiker;

        schrijf("brixcorrEdit", brixcorrectie, 5, 4);
        schrijf("SGEdit", R.SG * 1000, 5, 2);
        schrijf("SGwerkEdit", dichtheid * 1000, 5, 2); // g/l
        schrijf("platoEdit", R.Plato, 5, 2);
        schrijf("NEdit", R.Ri, 5, 5);
        schrijf("BrixEdit", R.Brix, 5, 2);
        schrijf("ZeEdit", BrixNaarZeiss(R.Brix), 5, 2);
        // ml of ethanol per 100 ml, without contraction; g of ethanol per 100 g.
        schrijf("volpEdit", deel(deel(A, dichtheidEthanol) * 100, V), 5, 5);
        schrijf("gewpEdit", deel(A, V * dichtheid) * 100, 5, 5);
        if (volumeIngeven)
            schrijf("totaalgewichtEdit", V * dichtheid, 5, 2);
        else
            schrijf("volumeEdit", V, 5, 2);
    });
}
