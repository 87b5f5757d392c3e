#include "receptuitwisseling.h"

#include "beerjson.h"
#include "beerxml.h"
#include "bestanden.h"
#include "brouwbestand.h"
#include "brouwconstantenvenster.h"
#include "dialogen.h"
#include "getallen.h"
#include "handler.h"
#include "hoofdvenster.h"
#include "receptafbeelding.h"
#include "receptvenster.h"
#include "receptvoorbeeld.h"
#include "velden.h"
#include "vensterstandaard.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

#include <exception>
#include <string>

namespace {

const QString importfilter = QStringLiteral(
    "Recepten (*.xml *.json *.beerxml);;BeerXML (*.xml *.beerxml);;BeerJSON (*.json);;Alle bestanden (*)");

constexpr Schrijfwoorden schrijfwoorden { "Kan bestand niet aanmaken", "Schrijffout in bestand" };

// A recipe file that holds no usable recipe: the file and the reason, as the
// error box shows them ("Ongeldig recept "x.xml". Het recept heeft ...").
class OngeldigRecept : public std::exception {
public:
    OngeldigRecept(const QString& naam, const char* reden)
    {
        QString r = QString::fromUtf8(reden);
        if (!r.isEmpty())
            r[0] = r[0].toUpper();
        tekst_ = QStringLiteral("Ongeldig recept \"%1\". %2").arg(naam, r).toStdString();
    }
    const char* what() const noexcept override { return tekst_.c_str(); }

private:
    std::string tekst_;
};

// A page field whose text is not a number: nothing is exported.
class GeenGetal : public std::exception {
public:
    explicit GeenGetal(const QString& tekst) : tekst_(tekst.toStdString()) { }
    const char* what() const noexcept override { return tekst_.c_str(); }

private:
    std::string tekst_;
};

// The inputs of the brewing-chain pages as "Bereken" reads them, into copies,
// without a box: a text that is not a number refuses the export.
Receptbasis paginabasis(const QWidget* hoofdvenster)
{
    struct Veld {
        const char* naam;
        double TRecept::*recept;
        double TBrouwconstanten::*constante;
    };
    static constexpr Veld velden[] = {
        { "moutedit", &TRecept::moutgewicht, nullptr }, { "extrasuikerEdit", &TRecept::extrasuiker, nullptr },
        { "totaalvolumeEdit", &TRecept::totaalvolume, nullptr }, { "bottelsuikerEdit", &TRecept::bottelsuiker, nullptr },
        { "bottelwaterEdit", &TRecept::bottelwater, nullptr },
        { "tempeindgisting1Edit", &TRecept::tempeindgisting, nullptr }, { "drukEdit", &TRecept::druk, nullptr },
        { "extrahbedit", nullptr, &TBrouwconstanten::extraheerbaar }, { "M_S_Edit", nullptr, &TBrouwconstanten::msrend },
        { "vgbEdit", nullptr, &TBrouwconstanten::vgb }, { "dextrineedit", nullptr, &TBrouwconstanten::dextrrend },
        { "eiwitfactoredit", nullptr, &TBrouwconstanten::eiwitfactorwort },
        { "eiwitfactorwortkokenedit", nullptr, &TBrouwconstanten::eiwitfactorwortkoken },
        { "vgrendEdit", nullptr, &TBrouwconstanten::vgrend },
        { "eiwitfactorgistingEdit", nullptr, &TBrouwconstanten::eiwitfactor_gisting },
        { "glycerolfactorgistingEdit", nullptr, &TBrouwconstanten::glycerolfactor },
        { "eiwitfactor_bottelEdit", nullptr, &TBrouwconstanten::eiwitfactor_bottel },
        { "bv1Edit", nullptr, &TBrouwconstanten::bvrend1 }, { "alcomzetEdit", nullptr, &TBrouwconstanten::alcoholomzet },
        { "co2Editomzet", nullptr, &TBrouwconstanten::co2omzet }, { "bvrend2Edit", nullptr, &TBrouwconstanten::bvrend2 },
        { "krimp_verdampEdit", nullptr, &TBrouwconstanten::krimp_verdamp },
        { "alcomzetbottelEdit", nullptr, &TBrouwconstanten::alcoholomzet_bottelen },
        { "eiwitfactoruitkokenEdit", nullptr, &TBrouwconstanten::eiwitfactor_uitkoken },
        { "alcoholrestEdit", nullptr, &TBrouwconstanten::alcoholrest },
        { "alcoholvervlogenEdit", nullptr, &TBrouwconstanten::vervlogen },
    };
    Receptbasis b;
    for (const Veld& v : velden) {
        const auto* veld = hoofdvenster->findChild<const QLineEdit*>(QString::fromUtf8(v.naam));
        const QString tekst = veld ? veld->text() : QString();
        const std::optional<double> x = getalInTekst(tekst);
        if (!x)
            throw GeenGetal(QStringLiteral("Het recept wordt niet geëxporteerd: het veld %1 bevat \"%2\", geen getal")
                                .arg(QString::fromUtf8(v.naam), tekst));
        if (v.recept == &TRecept::druk)
            b.recept.druk = *x / 1000 - 1;
        else if (v.recept)
            b.recept.*v.recept = *x;
        else
            b.constanten.*v.constante = *x;
        if (v.constante == &TBrouwconstanten::glycerolfactor)
            b.glycerolfactorGisting = *x;
    }
    return b;
}

QString tekst(const std::string& s) { return QString::fromStdString(s); }

} // namespace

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
    if (QWidget* veld = QApplication::focusWidget()) {
        const ZonderVerlaten zonder;
        veld->clearFocus();
    }
    voerUit(omgeving.dialogen, [&] {
        const auto naam = omgeving.dialogen.openBestand(laatsteMap_, importfilter);
        if (!naam)
            return;
        laatsteMap_ = QFileInfo(*naam).absolutePath();
        // Read and checked whole before anything changes.
        const QByteArray inhoud = leesHeel(*naam, static_cast<qint64>(receptMaximum));
        Receptbestand bestand;
        try {
            bestand = leesRecepten(std::string_view(inhoud.constData(), static_cast<std::size_t>(inhoud.size())));
        } catch (const Receptfout& f) {
            throw OngeldigRecept(*naam, f.what());
        }
        Receptvoorbeeld voorbeeld(std::move(bestand), *naam, &hoofdvenster_);
        bool overnemen = false;
        {
            const NieuweLus lus;
            overnemen = voorbeeld.exec() == QDialog::Accepted;
        }
        if (!overnemen || !voorbeeld.afbeelding())
            return;
        Brouwbestand* brouwbestand = hoofdvenster_.brouwbestand();
        if (!brouwbestand->magVerdergaan())
            return;
        const Receptafbeelding afbeelding = *voorbeeld.afbeelding();
        brouwbestand->vervang([&] { zet(afbeelding); });
    });
}

void Receptuitwisseling::zet(const Receptafbeelding& a)
{
    Omgeving& omgeving = hoofdvenster_.omgeving();
    const TRecept& R = a.basis.recept;
    const TBrouwconstanten& C = a.basis.constanten;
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
    if (a.datum)
        g.datum = QDate(a.datum->jaar, a.datum->maand, a.datum->dag);
    g.volume = a.volume;
    g.notities = tekst(a.notities);
    omgeving.brouwsel = g;
}

void Receptuitwisseling::exporteren(Receptformaat formaat)
{
    Omgeving& omgeving = hoofdvenster_.omgeving();
    // As for Opslaan: the focused field's exit handler runs first.
    if (QWidget* veld = QApplication::focusWidget())
        veld->clearFocus();
    voerUit(omgeving.dialogen, [&] {
        const Receptbasis b = paginabasis(&hoofdvenster_);
        const Brouwselgegevens& g = omgeving.brouwsel;
        Batchgegevens batch;
        batch.naam = g.naam.toStdString();
        if (g.datum.isValid())
            batch.datum = Datum { g.datum.year(), g.datum.month(), g.datum.day() };
        batch.volume = g.volume;
        batch.notities = g.notities.toStdString();
        const Uitwisselrecept recept = receptUitBatch(b.recept, b.constanten, b.glycerolfactorGisting, batch);
        const bool xml = formaat == Receptformaat::BeerXml;
        const std::string inhoud = xml ? schrijfBeerXml(recept) : schrijfBeerJson(recept);

        const QString extensie = xml ? QStringLiteral(".xml") : QStringLiteral(".json");
        const QString naam = g.naam.trimmed();
        QString voorstel = (naam.isEmpty() ? QStringLiteral("recept") : naam) + extensie;
        if (!laatsteMap_.isEmpty())
            voorstel = laatsteMap_ + QLatin1Char('/') + voorstel;
        auto pad = omgeving.dialogen.bewaarBestand(
            voorstel, xml ? QStringLiteral("BeerXML|*.xml") : QStringLiteral("BeerJSON|*.json"));
        if (!pad)
            return;
        if (QFileInfo(*pad).suffix().isEmpty())
            *pad += extensie;
        schrijfAtomisch(*pad, QByteArray::fromStdString(inhoud), schrijfwoorden);
        laatsteMap_ = QFileInfo(*pad).absolutePath();
    });
}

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
    for (QMenu* m : { importeren, exporteren })
        m->setAttribute(Qt::WA_WindowPropagation);
    const auto actie = [](QMenu* menu, const char* naam, const QString& tekst, const QString& tip) {
        QAction* a = menu->addAction(tekst);
        a->setObjectName(QString::fromUtf8(naam));
        a->setToolTip(tip);
        a->setStatusTip(tip);
        return a;
    };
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
    bestand->insertSeparator(voor);
}
