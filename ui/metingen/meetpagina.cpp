/*
 * Shares the steps the fitting pages take around a calculation. It pulls the constants and recipe
 * windows into the working records and offers the fit's records back to those windows. It then
 * reruns the process, shows its results and keeps the red line of implausible values up to date.
 */
#include "meetpagina.h"

#include "brouwconstantenvenster.h"
#include "dialogen.h"
#include "meetmeldingen.h"
#include "plausibel.h"
#include "receptvenster.h"
#include "uitkomstenvenster.h"
#include "veldregel.h"

#include <QLabel>

double neemVenstersOver(Omgeving& omgeving)
{
    omgeving.werk.constanten = omgeving.vensters.brouwconstanten->constanten;
    omgeving.werk.recept = omgeving.vensters.recept->recept;
    return omgeving.leesGlycerolfactor();
}

namespace {

// The bottled beer of the working records.
void toonOnrealistischeFit(QLabel* label, const Procesrecords& werk)
{
    // Stadium::Gebotteld limits the check to the bottled-beer stage.
    toonOnrealistisch(label, onrealistischeWaarden(werk.recept, werk.constanten, werk.resultaat, Stadium::Gebotteld));
}

} // namespace

void biedAanpassingAan(Omgeving& omgeving, double glycerolfactor, QLabel* onrealistisch)
{
    Werkgegevens& werk = omgeving.werk;
    // First the fit's own records, so that a final run that faults on them leaves
    // the line saying why; then the final run's.
    toonOnrealistischeFit(onrealistisch, werk);
    // On No the windows keep their own values, but the final run below still uses the fit's
    // working records.
    if (omgeving.dialogen.vraagJa(QString::fromUtf8(vraagAanpassen.data(), vraagAanpassen.size()))) {
        omgeving.vensters.brouwconstanten->VulBrouwconstanten(werk.constanten);
        omgeving.vensters.recept->VulRecept(werk.recept);
    }
    draaiProces(werk, glycerolfactor);
    toonOnrealistischeFit(onrealistisch, werk);
    omgeving.vensters.uitkomsten->ToonUitkomsten(werk.resultaat);
}

void toonVenster(QWidget* venster)
{
    // A null window pointer is ignored.
    if (!venster)
        return;
    venster->show();
    venster->raise();
    venster->activateWindow();
}

QLabel* maakOnrealistischLabel(QWidget* ouder, int x, int y, int breedte)
{
    // Every page that calls this gets a label with the same object name, onrealistischLabel.
    QLabel* label = maakMeldingLabel(ouder, "onrealistischLabel", x, y, breedte);
    label->setToolTip(QStringLiteral("Waarden van de laatste fit die natuurkundig niet kunnen: de metingen passen dan "
                                     "niet bij het model of bij de gekozen methode."));
    return label;
}

void toonOnrealistisch(QLabel* label, const std::vector<std::string>& regels)
{
    toonMelding(label, QString::fromStdString(onrealistischRegel(regels)), true);
}
