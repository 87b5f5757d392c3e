/*
 * Lays out the decoction calculator: field tables for the mash, tun and schedule, a grid of step
 * results by six figures, a button and a message line. A click reads the inputs, ends the rests at
 * the first empty field, hands them to berekenDecoctie and writes each step with its column's
 * decimals, or shows the refusal in red. Any change of an input clears the results.
 */
#include "decoctiepagina.h"

#include "decoctie.h"
#include "handler.h"
#include "toetsenbord.h"
#include "veldregel.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <span>

namespace {

// Short names for the field kinds used in the tables below.
constexpr auto in = Soort::Invoer;
constexpr auto uit = Soort::Uitvoer;

// Masses in kg, volumes in litres, temperatures in °C; positions inside the group "Beslag".
constexpr int beslagVeldX = 178;
// Each entry gives the object name, initial text, kind, x, y and width of the field, then its
// label, unit and tooltip; the fields stand 27 pixels apart.
constexpr Veldregel beslag[] = {
    { { "decoctieMoutEdit", "5", in, beslagVeldX, 22, 60 }, "gewicht van de mout", "kg",
        "Gewicht van de mout in het beslag, in kg; thuis meestal 3 tot 10 kg." },
    { { "decoctieWaterEdit", "15", in, beslagVeldX, 49, 60 }, "water in het beslag", "liter",
        "Volume water in het beslag, in liter; meestal 2.5 tot 4 liter per kg mout." },
    { { "decoctieTemperatuurEdit", "52", in, beslagVeldX, 76, 60 }, "temperatuur beslag nu", "°C",
        "Temperatuur van het beslag en de beslagkuip bij de huidige rust, in °C; bij het inmaischen meestal "
        "35 tot 55 °C." },
    { { "decoctiePanEdit", "5", in, beslagVeldX, 103, 60 }, "gewicht beslagkuip", "kg",
        "Gewicht van de beslagkuip, in kg; een kuip van 30 liter weegt meestal 3 tot 8 kg. De kuip blijft bij "
        "het beslag en warmt mee op; 0 laat haar weg." },
};

// Positions inside the group "Decoctie".
constexpr int decoctieVeldX = 184;
// Seven fields from y 22 to 184; rust4Edit starts empty, so the default schedule has three rests.
constexpr Veldregel decoctie[] = {
    { { "kooktemperatuurEdit", "100", in, decoctieVeldX, 22, 56 }, "kooktemperatuur", "°C",
        "Temperatuur waarbij het getrokken deel kookt, in °C: 100 °C op zeeniveau, ongeveer 1 °C lager per "
        "300 m hoogte." },
    { { "rust1Edit", "64", in, decoctieVeldX, 49, 56 }, "rust 1", "°C",
        "Temperatuur van de eerste rust na de huidige, in °C; hoger dan het beslag nu en lager dan de "
        "kooktemperatuur. Gebruikelijk: 62–66 °C (β-amylase), 68–72 °C (α-amylase), 76–78 °C (afmaischen)." },
    { { "rust2Edit", "72", in, decoctieVeldX, 76, 56 }, "rust 2", "°C",
        "Temperatuur van de tweede rust, in °C; hoger dan rust 1. Leeg: het schema eindigt na rust 1." },
    { { "rust3Edit", "78", in, decoctieVeldX, 103, 56 }, "rust 3", "°C",
        "Temperatuur van de derde rust, in °C; hoger dan rust 2. Leeg: het schema eindigt na rust 2." },
    { { "rust4Edit", "", in, decoctieVeldX, 130, 56 }, "rust 4", "°C",
        "Temperatuur van de vierde rust, in °C; hoger dan rust 3. Leeg: het schema eindigt na rust 3." },
    { { "decoctieDikteEdit", "", in, decoctieVeldX, 157, 56 }, "water in getrokken deel", "l/kg",
        "Liter water per kg mout in het getrokken deel, voor een dik decoct: meestal 1.5 tot 2.5 l/kg, niet "
        "meer dan in het beslag zelf. Leeg: dezelfde verhouding als het beslag." },
    { { "decoctieVerliesEdit", "0", in, decoctieVeldX, 184, 56 }, "warmteverlies", "fractie",
        "Deel van de warmte die het gekookte deel verliest voordat het terug in het beslag gaat: 0 is geen "
        "verlies, kleiner dan 1; meestal 0 tot 0.1. Leeg telt als 0." },
};

// The order in which the click reads the rests; the first empty one ends the schedule, and the
// fields after it are not read.
constexpr const char* rustVelden[maxRusten] = { "rust1Edit", "rust2Edit", "rust3Edit", "rust4Edit" };

// The result table: one row per step, one column per figure of the step.
struct Kolom {
    const char* kop;
    const char* tip;
    // Picks the column's figure from a step; as a plain function pointer it takes only captureless
    // lambdas or functions such as aandeelProcent.
    double (*waarde)(const DecoctieStap& stap);
    int decimalen;
};
// Index k is the column both in the header row and in every row of stapVelden, so the two must
// keep the same order.
const Kolom kolommen[] = {
    { "van (°C)", "Temperatuur van het beslag voor deze stap, in °C.",
        [](const DecoctieStap& s) { return s.vanTemperatuur; }, 1 },
    { "naar (°C)", "Rusttemperatuur die het hele beslag na deze stap heeft, in °C.",
        [](const DecoctieStap& s) { return s.naarTemperatuur; }, 1 },
    { "trekken (l)", "Liter beslag om te trekken, aan de kook te brengen en terug te storten.",
        [](const DecoctieStap& s) { return s.liter; }, 2 },
    { "aandeel (%)", "Deel van het hele beslag dat u trekt, in % van zijn volume.", aandeelProcent, 1 },
    { "mout (kg)", "Kilogram mout in het getrokken deel.", [](const DecoctieStap& s) { return s.moutKg; }, 2 },
    { "water (l)", "Liter water in het getrokken deel.", [](const DecoctieStap& s) { return s.waterL; }, 2 },
};
// Must equal the number of entries of kolommen: the constructor and the click read kolommen[k] for
// every k below it.
constexpr int aantalKolommen = 6;
// Row i holds the field names of step i; the click fills only the rows below schema.aantalStappen,
// so the others stay as wisUitkomsten left them.
constexpr const char* stapVelden[maxRusten][aantalKolommen] = {
    { "stap1VanEdit", "stap1NaarEdit", "stap1LiterEdit", "stap1AandeelEdit", "stap1MoutEdit", "stap1WaterEdit" },
    { "stap2VanEdit", "stap2NaarEdit", "stap2LiterEdit", "stap2AandeelEdit", "stap2MoutEdit", "stap2WaterEdit" },
    { "stap3VanEdit", "stap3NaarEdit", "stap3LiterEdit", "stap3AandeelEdit", "stap3MoutEdit", "stap3WaterEdit" },
    { "stap4VanEdit", "stap4NaarEdit", "stap4LiterEdit", "stap4AandeelEdit", "stap4MoutEdit", "stap4WaterEdit" },
};
constexpr const char* stapLabels[maxRusten] = { "stap 1", "stap 2", "stap 3", "stap 4" };
// Column k stands at x = 70 + 86k: the sixth, k = 5, at 500, ending at 570 within the 587-pixel
// group.
constexpr int kolomX = 70, kolomAfstand = 86, kolomBreedte = 70;
// Row i stands at y = 40 + 26i: 40, 66, 92 and 118 for the four steps, with the headers at 20
// above them.
constexpr int kopY = 20, rijY = 40, rijAfstand = 26;

constexpr Veldregel beslagvolume = { { "beslagvolumeEdit", "", uit, kolomX + kolomAfstand, 152, kolomBreedte },
    "volume van het beslag", "liter",
    "Volume van het hele beslag, in liter: het water plus 0.652 liter per kg mout." };

} // namespace

DecoctiePagina::DecoctiePagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
{
    QGroupBox* beslagGroep = maakGroep(this, nullptr, QStringLiteral("Beslag en beslagkuip"), QRect(8, 8, 290, 214));
    for (const Veldregel& regel : beslag)
        maakVeldregel(beslagGroep, regel, 10);
    // Sits at y 134, under the fourth field at 103; the click passes its item index as
    // panMateriaal, so the order of the three names is what the calculation receives.
    auto* materiaal = new RadioGroep(beslagGroep, "decoctieMateriaal", QStringLiteral("Materiaal van de pan"),
        { "RVS /ijzer", "Koper", "Glas" }, 0, QRect(8, 134, 274, 44), 3);
    materiaal->setToolTip(QStringLiteral("Materiaal van de beslagkuip: het bepaalt hoeveel warmte de kuip opneemt."));

    QGroupBox* decoctieGroep = maakGroep(this, nullptr, QStringLiteral("Decoctie"), QRect(306, 8, 289, 214));
    for (const Veldregel& regel : decoctie)
        maakVeldregel(decoctieGroep, regel, 10);

    auto* bereken = maakKnop(this, "decoctieButton", QStringLiteral("Bereken"), QRect(8, 230, 90, 25),
        QStringLiteral("Berekent per rust hoeveel beslag u moet trekken, koken en terugstorten."));
    connect(bereken, &QPushButton::clicked, this, &DecoctiePagina::decoctieButtonClick);
    zetHoofdknop(this, bereken);
    // Right edge at 110 + 485 = 595, level with the Decoctie group and the results group.
    melding_ = maakMeldingLabel(this, "decoctieMeldingLabel", 110, 229, 485);

    QGroupBox* uitkomsten = maakGroep(this, nullptr, QStringLiteral("Berekende uitkomsten"), QRect(8, 264, 587, 190));
    for (int k = 0; k < aantalKolommen; ++k)
        maakLabel(uitkomsten, QString::fromUtf8(kolommen[k].kop), kolomX + k * kolomAfstand, kopY);
    for (int i = 0; i < maxRusten; ++i) {
        const int y = rijY + i * rijAfstand;
        QLabel* label = maakLabel(uitkomsten, QString::fromUtf8(stapLabels[i]), 10, y);
        // With a label 15 pixels high, (21 − 15) / 2 = 3 puts it at y + 3, centred on the 21-pixel
        // row.
        zetPlek(label, QRect(10, y + (21 - label->height()) / 2, label->width(), label->height())); // at the height of its row
        for (int k = 0; k < aantalKolommen; ++k) {
            QLineEdit* veld
                = maakVeld(uitkomsten, { stapVelden[i][k], "", uit, kolomX + k * kolomAfstand, y, kolomBreedte });
            veld->setToolTip(QString::fromUtf8(kolommen[k].tip));
        }
    }
    maakVeldregel(uitkomsten, beslagvolume, 10);
    maakLabel(uitkomsten, QStringLiteral("Een leeg rustveld beëindigt het schema."), 330, 155);

    // A schedule is shown only as long as it belongs to the inputs.
    for (const std::span<const Veldregel> regels : { std::span<const Veldregel>(beslag), std::span<const Veldregel>(decoctie) })
        for (const Veldregel& regel : regels)
            connect(veld(regel.veld.naam), &QLineEdit::textChanged, this, &DecoctiePagina::wisUitkomsten);
    // Together with the loop above over both field tables, each input the click reads clears the
    // results when it changes.
    connect(materiaal, &RadioGroep::geklikt, this, &DecoctiePagina::wisUitkomsten);
}

void DecoctiePagina::wisUitkomsten()
{
    // Every step field of every row, then the volume; an empty text with false empties the
    // message, the call that shows a refusal with true.
    for (const auto& rij : stapVelden)
        for (const char* naam : rij)
            veld(naam)->clear();
    veld(beslagvolume.veld.naam)->clear();
    toonMelding(melding_, QString(), false);
}

void DecoctiePagina::decoctieButtonClick()
{
    // The whole calculation runs inside voerUit with the page's dialogs.
    voerUit(dialogen(), [this] {
        // Cleared first, so that neither a refusal nor a fault leaves an amount of an earlier click.
        wisUitkomsten();
        const auto leeg = [this](const char* naam) { return veld(naam)->text().trimmed().isEmpty(); };

        DecoctieInvoer invoer;
        invoer.moutKg = lees("decoctieMoutEdit");
        invoer.waterL = lees("decoctieWaterEdit");
        invoer.beslagTemperatuur = lees("decoctieTemperatuurEdit");
        invoer.panKg = lees("decoctiePanEdit");
        invoer.panMateriaal = radio("decoctieMateriaal")->itemIndex();
        invoer.kookTemperatuur = lees("kooktemperatuurEdit");
        // The schedule ends at the first empty rest.
        for (const char* naam : rustVelden) {
            if (leeg(naam))
                break;
            invoer.rusten[invoer.aantalRusten++] = lees(naam);
        }
        // Read only when filled; an empty field keeps the member's DecoctieInvoer value and is
        // never passed to lees.
        if (!leeg("decoctieDikteEdit"))
            invoer.waterPerKgDecoctie = lees("decoctieDikteEdit");
        if (!leeg("decoctieVerliesEdit"))
            invoer.verliesfractie = lees("decoctieVerliesEdit");

        const DecoctieSchema schema = berekenDecoctie(invoer);
        // The fields were cleared above, so a refused schedule leaves the grid and the volume
        // empty.
        if (!schema.weigering.empty()) {
            // A schedule that cannot be done is no fault of the calculation: said in red, without a box.
            toonMelding(melding_, QString::fromStdString(schema.weigering), true);
            return;
        }
        // Each figure gets its column's decimals; with two steps, rows 3 and 4 stay blank from the
        // clearing.
        for (int i = 0; i < schema.aantalStappen; ++i)
            for (int k = 0; k < aantalKolommen; ++k)
                schrijfUitkomst(stapVelden[i][k], kolommen[k].waarde(schema.stappen[i]), 2, kolommen[k].decimalen);
        // Per its tooltip, 5 kg of malt with 15 litres gives 15 + 5 × 0.652 = 18.26 litres.
        schrijfUitkomst(beslagvolume.veld.naam, schema.beslagLiter, 2, 2);
    });
}
