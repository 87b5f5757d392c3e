#include "gecalibreerdepagina.h"

#include "calibratiepunten.h"
#include "handler.h"

#include <QGroupBox>
#include <QShowEvent>

#include <array>

namespace {

// One group per scale: the reading typed and the calibrated value, both starting
// at the same default (SG × 1000).
struct Schaalgroep {
    const char* titel;
    Schaal schaal;
    const char* aflezing;
    const char* naCalibratie;
    const char* standaard;
    int decimalen;
    const char* tip; // of the reading
};

constexpr std::array<Schaalgroep, aantalSchalen> groepen { {
    { "SG ", schaalSG, "Edit59", "Edit60", "1000", 1,
        "SG-aflezing van uw hydrometer, SG × 1000, meestal 990–1100" },
    { "Plato", schaalPlato, "Edit71", "Edit72", "0", 1,
        "Plato-aflezing van uw hydrometer, °P, meestal 0–25" },
    { "Brix", schaalBrix, "Edit73", "Edit74", "0", 1,
        "Brix-aflezing van uw refractometer, °Bx, meestal 0–25" },
    { "Ri", schaalRi, "Edit75", "Edit76", "1.333", 4,
        "Brekingsindex die uw refractometer aanwijst, meestal 1.3330–1.3700" },
    { "Ze", schaalZeiss, "Edit77", "Edit78", "14.5", 4,
        "Aflezing van uw refractometer op de Zeiss-schaal, meestal 15–100" },
} };

} // namespace

GecalibreerdePagina::GecalibreerdePagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    setObjectName(QStringLiteral("TabSheet7"));
    int y = 12;
    for (const auto& g : groepen) {
        auto* groep = new QGroupBox(QString::fromUtf8(g.titel), this);
        zetPlek(groep, QRect(16, y, 250, 76));
        maakLabel(groep, QStringLiteral("aflezing"), 12, 26);
        maakVeld(groep, { g.aflezing, g.standaard, Soort::Invoer, 110, 22, 110, g.tip });
        maakLabel(groep, QStringLiteral("na calibratie"), 12, 50);
        maakVeld(groep, { g.naCalibratie, g.standaard, Soort::Uitvoer, 110, 46, 110 });
        bijVerlaten(veld(g.aflezing), [this] { sgcalexit(); });
        y += 82;
    }
}

// Always all five scales, each read, corrected and shown before the next.
void GecalibreerdePagina::sgcalexit()
{
    voerUit(dialogen(), [&] {
        const auto& lijnen = omgeving_.werk.Calibratielijnen;
        for (const auto& g : groepen)
            schrijf(g.naCalibratie, gecalibreerdeAflezing(lijnen, g.schaal, lees(g.aflezing)), 1, g.decimalen);
    });
}

void GecalibreerdePagina::TabSheet7Enter() { sgcalexit(); }

// The user turning to this page counts as entering it. The call waits until the
// page switch has finished, so the focus-out of a field on the page left runs
// first, and so a warning box does not open in the middle of the switch.
void GecalibreerdePagina::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        QMetaObject::invokeMethod(this, &GecalibreerdePagina::TabSheet7Enter, Qt::QueuedConnection);
}
