/*
 * Imports and exports recipes in the BeerXML and BeerJSON formats for the main window's batch.
 * Import picks a file, reads and parses all of it, and shows a preview. Only if the preview is
 * accepted, has a mapping, and the brew file agrees to continue does zet replace the working
 * recipe, the open windows and the batch data. Export reads the page fields as "Bereken" does,
 * converts them with the batch data, writes the text, and only then asks where to save it. Both
 * actions run their work as a lambda handed to voerUit, and failures are thrown from inside that
 * lambda.
 */
#include "receptuitwisseling.h"

#include "beerjson.h"
#include "beerxml.h"
#include "bestanden.h"
#include "bestandsnaam.h"
#include "brouwbestand.h"
#include "brouwconstantenvenster.h"
#include "dialogen.h"
#include "getallen.h"
#include "handler.h"
#include "hoofdvenster.h"
#include "instellingen.h"
#include "ketenberekening.h"
#include "receptafbeelding.h"
#include "receptvenster.h"
#include "receptvoorbeeld.h"
#include "velden.h"
#include "veldwaarde.h"

#include <QLineEdit>
#include <QMenu>

#include <exception>
#include <stdexcept>
#include <string>

namespace {

// Entries are separated by ";;"; the first entry, which covers both formats, comes first.
const QString importfilter = QStringLiteral(
    "Recepten (*.xml *.json *.beerxml);;BeerXML (*.xml *.beerxml);;BeerJSON (*.json);;Alle bestanden (*)");

// A recipe file that holds no usable recipe: the file and the reason, as the
// error box shows them ("Ongeldig recept "x.xml". Het recept heeft ...").
class OngeldigRecept : public std::exception {
public:
    // Only the first letter of the reason is raised, so "het recept heeft …" becomes "Het recept
    // heeft …"; an empty reason is left as is and r[0] is never touched.
    OngeldigRecept(const QString& naam, const char* reden)
    {
        QString r = QString::fromUtf8(reden);
        if (!r.isEmpty())
            r[0] = r[0].toUpper();
        // The message is kept as a std::string member so that what() returns a pointer that lives
        // as long as the exception.
        tekst_ = QStringLiteral("Ongeldig recept \"%1\". %2").arg(naam, r).toStdString();
    }
    const char* what() const noexcept override { return tekst_.c_str(); }

private:
    std::string tekst_;
};

QString tekst(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// With the main window as QObject parent, this object is deleted with that window, so the
// hoofdvenster_ reference never outlives it.
Receptuitwisseling::Receptuitwisseling(TForm1& hoofdvenster)
    : QObject(&hoofdvenster)
    , hoofdvenster_(hoofdvenster)
{
    setObjectName(QStringLiteral("receptuitwisseling"));
}

void Receptuitwisseling::importeren()
{
    Omgeving& omgeving = hoofdvenster_.omgeving();
    // As for Openen: the focus leaves a field without its exit handler.
    laatVeldLos();
    voerUit(omgeving.dialogen, [&] {
        const auto naam = omgeving.dialogen.openBestand(omgeving.instellingen.beginpad(Bestandssoort::Import),
                                                        importfilter);
        // A cancelled dialog gives no name, and nothing changes.
        if (!naam)
            return;
        // The folder is remembered before reading, so it is kept even when the file proves
        // invalid.
        omgeving.instellingen.onthoudMap(Bestandssoort::Import, *naam);
        // Read and checked whole before anything changes.
        const QByteArray inhoud = leesHeel(*naam, static_cast<qint64>(receptMaximum));
        Receptbestand bestand;
        try {
            // The view points into inhoud, which stays in scope for the whole parse.
            bestand = leesRecepten(std::string_view(inhoud.constData(), static_cast<std::size_t>(inhoud.size())));
        } catch (const Receptfout& f) {
            // Parse errors are rethrown with the chosen file name, so the message names the file.
            throw OngeldigRecept(*naam, f.what());
        }
        // The parsed file is moved into the preview; bestand must not be used after this.
        Receptvoorbeeld voorbeeld(std::move(bestand), *naam, &hoofdvenster_);
        bool overnemen = false;
        {
            // NieuweLus is held exactly as long as the modal exec runs.
            const NieuweLus lus;
            overnemen = voorbeeld.exec() == QDialog::Accepted;
        }
        if (!overnemen || !voorbeeld.afbeelding())
            return;
        Brouwbestand* brouwbestand = hoofdvenster_.brouwbestand();
        // If the brew file does not allow continuing, the current batch is kept even though the
        // preview was accepted.
        if (!brouwbestand->magVerdergaan())
            return;
        // The mapping is copied out of the preview before vervang runs zet.
        const Receptafbeelding afbeelding = *voorbeeld.afbeelding();
        brouwbestand->vervang([&] { zet(afbeelding); });
    });
}

void Receptuitwisseling::zet(const Receptafbeelding& a)
{
    Omgeving& omgeving = hoofdvenster_.omgeving();
    const TRecept& R = a.basis.recept;
    const TBrouwconstanten& C = a.basis.constanten;
    // The working data is set first, so the windows and pages filled below match it.
    omgeving.werk.recept = R;
    omgeving.werk.constanten = C;
    // The windows as an accepted fit fills them, their temperature and pressure
    // too, and read back; the pages as "recept/brouwconst -> inputs" fills them.
    if (TreceptForm* venster = omgeving.vensters.recept) {
        for (const auto& [naam, waarde] : { std::pair { "lagertempEdit", R.tempeindgisting }, std::pair { "lagerdrukEdit", R.druk } })
            if (auto* veld = venster->findChild<QLineEdit*>(QString::fromUtf8(naam)))
                veld->setText(GetalNaarTekst(waarde, 4, 4));
        venster->VulRecept(R);
        emit venster->naarInvoer(R);
    }
    if (TBierparameterForm* venster = omgeving.vensters.brouwconstanten) {
        venster->VulBrouwconstanten(C);
        emit venster->naarInvoer(C);
    }
    Brouwselgegevens g;
    g.naam = tekst(a.naam);
    // Without a date, g.datum stays a default QDate, which is invalid; export then leaves the date
    // out.
    if (a.datum)
        g.datum = QDate(a.datum->jaar, a.datum->maand, a.datum->dag);
    g.volume = a.volume;
    g.notities = tekst(a.notities);
    // The batch data is replaced as a whole by a freshly built value.
    omgeving.brouwsel = g;
}

void Receptuitwisseling::exporteren(Receptformaat formaat)
{
    Omgeving& omgeving = hoofdvenster_.omgeving();
    // As for Opslaan: the focused field's exit handler runs first.
    verlaatVeld();
    voerUit(omgeving.dialogen, [&] {
        // The fields "Bereken" reads, into copies and without a box: a text
        // that is no number refuses the export, naming its field.
        Ketenbasis b;
        try {
            // The pages are read into copies. A refused field becomes a runtime_error whose
            // message starts with the export refusal.
            b = hoofdvenster_.brouwketen().leesBasis();
        } catch (const Veldweigering& weigering) {
            throw std::runtime_error(std::string("Het recept wordt niet geëxporteerd: ") + weigering.what());
        }
        const Brouwselgegevens& g = omgeving.brouwsel;
        Batchgegevens batch;
        batch.naam = g.naam.toStdString();
        if (g.datum.isValid())
            batch.datum = Datum { g.datum.year(), g.datum.month(), g.datum.day() };
        batch.volume = g.volume;
        batch.notities = g.notities.toStdString();
        const Uitwisselrecept recept = receptUitBatch(b.recept, b.constanten, b.glycerolfactorGisting, batch);
        const bool xml = formaat == Receptformaat::BeerXml;
        // The text is produced before the save dialog, so a failing conversion never asks for a
        // file.
        const std::string inhoud = xml ? schrijfBeerXml(recept) : schrijfBeerJson(recept);

        const QString extensie = xml ? QStringLiteral(".xml") : QStringLiteral(".json");
        // The suggested name comes from the batch name, with "recept" as the fallback and the
        // format's extension.
        const auto gekozen = omgeving.dialogen.bewaarBestand(
            omgeving.instellingen.beginpad(Bestandssoort::Export,
                voorgesteldeNaam(g.naam, QStringLiteral("recept"), extensie, Voorstel::Brouwsel)),
            xml ? QStringLiteral("BeerXML|*.xml") : QStringLiteral("BeerJSON|*.json"));
        if (!gekozen)
            return;
        omgeving.instellingen.onthoudMap(Bestandssoort::Export, *gekozen);
        const QString pad = metExtensie(*gekozen, { extensie });
        schrijfAtomisch(pad, QByteArray::fromStdString(inhoud));
    });
}

// voor ends as the last action named actieAfsluiten; if there is none it stays null, and the
// insert calls then append at the end of the menu.
void voegReceptactiesToe(QMenu* bestand, Receptuitwisseling& u)
{
    // After the brew-file entries and the batch sheet, before Afsluiten.
    QAction* voor = nullptr;
    for (QAction* a : bestand->actions())
        if (a->objectName() == QLatin1String("actieAfsluiten"))
            voor = a;
    QMenu* importeren = new QMenu(QStringLiteral("&Importeren"), bestand);
    importeren->setObjectName(QStringLiteral("menuImporteren"));
    QMenu* exporteren = new QMenu(QStringLiteral("&Exporteren"), bestand);
    exporteren->setObjectName(QStringLiteral("menuExporteren"));
    // WA_WindowPropagation lets each submenu inherit the font, palette and locale of the window it
    // belongs to.
    for (QMenu* m : { importeren, exporteren })
        m->setAttribute(Qt::WA_WindowPropagation);
    // The same tip text is used as both tooltip and status tip.
    const auto actie = [](QMenu* menu, const char* naam, const QString& tekst, const QString& tip) {
        QAction* a = menu->addAction(tekst);
        a->setObjectName(QString::fromUtf8(naam));
        a->setToolTip(tip);
        a->setStatusTip(tip);
        return a;
    };
    // With u as the context object, each connection is broken when u is destroyed, so the lambdas
    // never call a deleted object.
    QObject::connect(actie(importeren, "actieReceptImporteren", QStringLiteral("&Recept (BeerXML/BeerJSON)…"),
                         QStringLiteral("Een recept uit een ander brouwprogramma als nieuw brouwsel, na een voorbeeld")),
        &QAction::triggered, &u, [&u] { u.importeren(); });
    QObject::connect(actie(exporteren, "actieBeerXmlExporteren", QStringLiteral("Beer&XML…"),
                         QStringLiteral("Het brouwsel van de pagina's als BeerXML-recept")),
        &QAction::triggered, &u, [&u] { u.exporteren(Receptformaat::BeerXml); });
    QObject::connect(actie(exporteren, "actieBeerJsonExporteren", QStringLiteral("Beer&JSON…"),
                         QStringLiteral("Het brouwsel van de pagina's als BeerJSON-recept")),
        &QAction::triggered, &u, [&u] { u.exporteren(Receptformaat::BeerJson); });
    bestand->insertMenu(voor, importeren);
    bestand->insertMenu(voor, exporteren);
    // The separator goes after both submenus, right before voor.
    bestand->insertSeparator(voor);
}
