#include "calibratiepagina.h"

#include "bestanden.h"
#include "calibratiepunten.h"
#include "getallen.h"
#include "handler.h"
#include "instellingen.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <cerrno>

namespace {

// What each scale needs on this page: its row label, the decimals of its
// "berekend" field and of the "gemeten" field written after loading a calibration,
// and the tooltips of the two fields.
struct Schaalrij {
    const char* label;
    int berekendDecimalen;
    int gemetenDecimalen;
    const char* berekendTip;
    const char* gemetenTip;
};

constexpr std::array<Schaalrij, aantalSchalen> schaalrijen { {
    { "SG", 2, 1, "SG × 1000 die een juiste hydrometer in deze suikeroplossing aanwijst, berekend, meestal 1000–1085",
        "SG × 1000 die uw hydrometer in deze suikeroplossing aanwijst, meestal 1000–1085" },
    { "Plato", 2, 2, "Plato die een juiste hydrometer in deze suikeroplossing aanwijst, berekend, °P, meestal 0–20",
        "Plato die uw hydrometer in deze suikeroplossing aanwijst, °P, meestal 0–20" },
    { "Brix", 2, 2, "Brix die een juiste refractometer in deze suikeroplossing aanwijst, berekend, °Bx, meestal 0–20",
        "Brix die uw refractometer in deze suikeroplossing aanwijst, °Bx, meestal 0–20" },
    { "Ri", 4, 5, "Brekingsindex van deze suikeroplossing, berekend, meestal 1.3330–1.3640",
        "Brekingsindex die uw refractometer in deze suikeroplossing aanwijst, meestal 1.3330–1.3640" },
    { "Ze", 2, 2, "Zeiss-schaal die een juiste refractometer in deze suikeroplossing aanwijst, berekend, meestal 15–100",
        "Zeiss-schaal die uw refractometer in deze suikeroplossing aanwijst, meestal 15–100" },
} };

const QString bestandsfilter = QStringLiteral("calibration files [*.txt]|*.txt");
const QString beginNaam = QStringLiteral("calibratie.txt");

constexpr int aantalRegels = calibratieRegels;
// The longest line a calibration file may hold, line break not counted. Ten
// such lines bound what is read, so no file can hang the program or fill its
// memory.
constexpr qsizetype maxRegel = 1024;
constexpr qsizetype maxGelezen = aantalRegels * (maxRegel + 2);

void schrijfCalibratiebestand(const QString& naam, const TCalibratielijnen& lijnen)
{
    schrijfAtomisch(naam, QByteArray::fromStdString(calibratiebestandTekst(lijnen)));
}

// The first ten lines as Latin-1 texts, the line breaks (LF or CR LF) left off;
// a missing line is empty. Lines after the tenth are not read.
std::array<QString, aantalRegels> leesCalibratiebestand(const QString& naam)
{
    QFile bestand;
    openOmTeLezen(bestand, naam);
    const auto leesfout = [&](const QString& reden) { return BestandsFout(Bestandshandeling::Lezen, naam, reden); };
    const auto systeemfout = [&](int code) {
        return leesfout(bestandsoorzaak(Bestandshandeling::Lezen, naam, code));
    };

    QByteArray gelezen(maxGelezen, Qt::Uninitialized);
    qsizetype n = 0;
    while (n < maxGelezen && gelezen.first(n).count('\n') < aantalRegels) {
        errno = 0;
        const qint64 stuk = bestand.read(gelezen.data() + n, maxGelezen - n);
        if (stuk < 0)
            throw systeemfout(errno);
        if (stuk == 0)
            break;
        n += stuk;
    }
    gelezen.truncate(n);
    errno = 0;
    bestand.close();
    if (bestand.error() != QFileDevice::NoError)
        throw systeemfout(errno);

    std::array<QString, aantalRegels> regels;
    qsizetype begin = 0;
    for (int i = 0; i < aantalRegels && begin < n; ++i) {
        qsizetype einde = gelezen.indexOf('\n', begin);
        const qsizetype volgende = einde < 0 ? n : einde + 1;
        if (einde < 0)
            einde = n;
        QByteArrayView regel = QByteArrayView(gelezen).sliced(begin, einde - begin);
        if (regel.endsWith('\r'))
            regel.chop(1);
        // Ten lines of at most maxRegel always fit in what was read; a line that
        // runs past it is no calibration line.
        if (regel.size() > maxRegel)
            throw leesfout(QStringLiteral("Regel %1 is langer dan %2 tekens").arg(i + 1).arg(maxRegel));
        if (regel.contains('\0'))
            throw leesfout(QStringLiteral("Regel %1 bevat een nulteken: geen tekstbestand").arg(i + 1));
        regels[i] = QString::fromLatin1(regel);
        begin = volgende;
    }
    return regels;
}

} // namespace

// The controls of one reference solution. Both are built and computed from this
// one description.
struct CalibratiePagina::Oplossing {
    const char* groep;
    const char* titel;
    Qt::GlobalColor kleur;
    QRect plek;
    VeldRij sucrose; // "gewicht sucrose", g
    const char* eenheid; // unit of "opgelost tot": "gram" or "ml"
    VeldRij opgelost; // "opgelost tot": weight (g) or volume (ml) of the solution
    std::array<const char*, aantalSchalen> berekend;
    std::array<const char*, aantalSchalen> gemeten;
    std::array<void (CalibratiePagina::*)(), aantalSchalen> berekendVerlaten;
    void (CalibratiePagina::*berekenen)();
    TCalibratiemeting Werkgegevens::*punt;
};

namespace {

using P = CalibratiePagina;

// Qt::green is pure green (0, 255, 0): lime.
// clang-format off
const std::array<P::Oplossing, 2> oplossingen{{
    {"GroupBox16", "meting1: lage concentratie", Qt::yellow, QRect(4, 4, 290, 326),
     {"Edit16", "0", Soort::Invoer, 120, 22, 70,
         "Gewicht sucrose in de lage oplossing, gram, meestal 0 (zuiver water) tot 50"},
     "RadioGroup1",
     {"Edit50", "1000", Soort::Invoer, 120, 92, 70,
         "Totaal gewicht (gram) of volume (ml) van de oplossing, zoals ernaast gekozen, meestal 1000"},
     // "berekend" and "gemeten" fields, then their handlers, each SG, Plato, Brix, Ri, Zeiss
     {"Edit51", "Edit52", "Edit56", "Edit57", "Edit58"},
     {"Edit61", "Edit62", "Edit63", "Edit64", "Edit65"},
     {&P::sglberexit, &P::Platolberexit, &P::Brixlberexit, &P::Rilberexit, &P::Zelberexit},
     &P::metinglaagexit, &Werkgegevens::MetingLaag},
    {"GroupBox22", "meting2: hoge concentratie", Qt::green, QRect(300, 4, 290, 326),
     {"Edit116", "200", Soort::Invoer, 120, 22, 70,
         "Gewicht sucrose in de hoge oplossing, gram, meestal 100–250"},
     "RadioGroup101",
     {"Edit150", "1000", Soort::Invoer, 120, 92, 70,
         "Totaal gewicht (gram) of volume (ml) van de oplossing, zoals ernaast gekozen, meestal 1000"},
     {"Edit151", "Edit152", "Edit156", "Edit157", "Edit158"},
     {"Edit69", "Edit70", "Edit66", "Edit67", "Edit68"},
     {&P::sghberexit, &P::Platohberexit, &P::Brixhberexit, &P::Rihberexit, &P::Zehberexit},
     &P::metinghoogexit, &Werkgegevens::MetingHoog},
}};
// clang-format on

const P::Oplossing& laag = oplossingen[0];
const P::Oplossing& hoog = oplossingen[1];

const P::Oplossing& oplossingVan(Punt punt) { return punt == Punt::Laag ? laag : hoog; }

// The two sub-groups of a solution and the scales each holds: rows 24 px apart.
struct Subgroep {
    const char* titel;
    int y, hoogte;
    int eersteSchaal, aantal;
};
constexpr std::array<Subgroep, 2> subgroepen { {
    { "hydrometer waarde", 120, 86, schaalSG, 2 },
    { "refractometer waarde", 210, 110, schaalBrix, 3 },
} };

struct KnopRij {
    const char* naam;
    const char* tekst;
    void (CalibratiePagina::*klik)();
    int y;
    const char* tip;
};

} // namespace

CalibratiePagina::CalibratiePagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
    , bewaarNaam_(beginNaam)
    , openNaam_(beginNaam)
{
    for (const auto& o : oplossingen)
        maakOplossing(o);

    const KnopRij knoppen[] = {
        { "Button15", "calibratie avtiveren", &P::Button15Click, 338,
            "Zet de calibratielijnen uit deze twee oplossingen aan: alle aflezingen worden ermee gecorrigeerd" },
        { "calibreerButton", "calibratie opslaan", &P::calibreerButtonClick, 368,
            "Bewaart de aflezingen van beide oplossingen in een calibratiebestand" },
        { "calibratieopslaanButton", "inlezen calibratie", &P::calibratieopslaanButtonClick, 398,
            "Leest een calibratiebestand en zet de calibratie daaruit aan" },
    };
    for (const auto& k : knoppen) {
        auto* knop = new QPushButton(QString::fromUtf8(k.tekst), this);
        knop->setObjectName(QString::fromUtf8(k.naam));
        zetPlek(knop, QRect(300, k.y, 160, 25));
        knop->setToolTip(QString::fromUtf8(k.tip));
        connect(knop, &QPushButton::clicked, this, k.klik);
    }

    auto* referentie = new RadioGroep(this, "Referentie", QStringLiteral("Referentie"),
        { "Suiker oplossing als referentie", "Refractometer als referentie" }, 0, QRect(4, 336, 290, 64));
    connect(referentie, &RadioGroep::geklikt, this, &CalibratiePagina::ReferentieClick);
}

void CalibratiePagina::maakOplossing(const Oplossing& o)
{
    auto* groep = new QGroupBox(QString::fromUtf8(o.titel), this);
    groep->setObjectName(QString::fromUtf8(o.groep));
    zetPlek(groep, o.plek);
    QPalette palet = groep->palette();
    palet.setColor(QPalette::Window, o.kleur);
    groep->setPalette(palet);
    groep->setAutoFillBackground(true);

    maakLabel(groep, QStringLiteral("gewicht sucrose"), 10, 26);
    maakVeld(groep, o.sucrose);
    maakLabel(groep, QStringLiteral("g"), 196, 26);
    auto* eenheid = new RadioGroep(groep, o.eenheid, QString(), { "gram", "ml" }, 0, QRect(8, 46, 182, 40), 2);
    maakLabel(groep, QStringLiteral("opgelost tot"), 10, 96);
    maakVeld(groep, o.opgelost);

    for (const auto& s : subgroepen) {
        auto* sub = new QGroupBox(QString::fromUtf8(s.titel), groep);
        zetPlek(sub, QRect(6, s.y, 278, s.hoogte));
        maakLabel(sub, QStringLiteral("berekend"), 72, 20);
        maakLabel(sub, QStringLiteral("gemeten"), 172, 20);
        for (int i = 0; i < s.aantal; ++i) {
            const int schaal = s.eersteSchaal + i;
            const int y = 36 + 24 * i;
            maakLabel(sub, QString::fromUtf8(schaalrijen[schaal].label), 10, y + 4);
            const Schaalrij& rij = schaalrijen[schaal];
            maakVeld(sub, { o.berekend[schaal], "", Soort::Invoer, 70, y, 90, rij.berekendTip });
            maakVeld(sub, { o.gemeten[schaal], "", Soort::Invoer, 170, y, 90, rij.gemetenTip });
        }
    }

    const auto berekenen = o.berekenen;
    bijVerlaten(veld(o.sucrose.naam), [this, berekenen] { (this->*berekenen)(); });
    bijVerlaten(veld(o.opgelost.naam), [this, berekenen] { (this->*berekenen)(); });
    connect(eenheid, &RadioGroep::geklikt, this, berekenen);
    // The group is left when the focus goes from its buttons to a control outside it.
    for (auto* knop : eenheid->findChildren<QWidget*>())
        bijVerlaten(knop, [this, eenheid, berekenen] {
            if (!eenheid->isAncestorOf(QApplication::focusWidget()))
                (this->*berekenen)();
        });
    for (int schaal = 0; schaal < aantalSchalen; ++schaal) {
        const auto verlaten = o.berekendVerlaten[schaal];
        bijVerlaten(veld(o.berekend[schaal]), [this, verlaten] { (this->*verlaten)(); });
    }
}

// The readings a perfect instrument gives in the solution, shown at every
// evaluation.
void CalibratiePagina::berekenReferentie(const Oplossing& o)
{
    const double S = lees(o.sucrose.naam);
    const double X = lees(o.opgelost.naam);
    const bool perVolume = radio(o.eenheid)->itemIndex() == 1;
    berekenReferentiepunt(omgeving_.werk.*o.punt, S, X, perVolume, [&](const TCalibratiemeting& punt) {
        for (int i = 0; i < aantalSchalen; ++i) {
            const auto schaal = static_cast<Schaal>(i);
            schrijf(o.berekend[schaal], naarVeld(schaal, waardeVan(punt, schaal)), 2,
                schaalrijen[schaal].berekendDecimalen);
        }
    });
}

void CalibratiePagina::metinglaagexit()
{
    voerUit(dialogen(), [&] { berekenReferentie(laag); });
}

void CalibratiePagina::metinghoogexit()
{
    voerUit(dialogen(), [&] {
        // Only a sucrose solution can serve as the high reference so far.
        if (radio("Referentie")->itemIndex() == 0)
            berekenReferentie(hoog);
    });
}

void CalibratiePagina::NeemBerekendOver()
{
    voerUit(dialogen(), [&] {
        for (const auto& o : oplossingen)
            for (int schaal = 0; schaal < aantalSchalen; ++schaal)
                veld(o.gemeten[schaal])->setText(veld(o.berekend[schaal])->text());
    });
}

// A reference value typed by hand replaces the computed one until the solution
// is computed again.
void CalibratiePagina::neemReferentieOver(const Oplossing& o, Schaal schaal)
{
    voerUit(dialogen(), [&] { neemReferentiewaardeOver(omgeving_.werk.*o.punt, schaal, lees(o.berekend[schaal])); });
}

void CalibratiePagina::sglberexit() { neemReferentieOver(laag, schaalSG); }
void CalibratiePagina::Platolberexit() { neemReferentieOver(laag, schaalPlato); }
void CalibratiePagina::Brixlberexit() { neemReferentieOver(laag, schaalBrix); }
void CalibratiePagina::Rilberexit() { neemReferentieOver(laag, schaalRi); }
void CalibratiePagina::Zelberexit() { neemReferentieOver(laag, schaalZeiss); }
void CalibratiePagina::sghberexit() { neemReferentieOver(hoog, schaalSG); }
void CalibratiePagina::Platohberexit() { neemReferentieOver(hoog, schaalPlato); }
void CalibratiePagina::Brixhberexit() { neemReferentieOver(hoog, schaalBrix); }
void CalibratiePagina::Rihberexit() { neemReferentieOver(hoog, schaalRi); }
void CalibratiePagina::Zehberexit() { neemReferentieOver(hoog, schaalZeiss); }

// Each line is stored as soon as it is built: a fault (equal readings) leaves the
// lines before it replaced and this one and the later ones as they were.
void CalibratiePagina::bouwLijnen()
{
    auto& werk = omgeving_.werk;
    bouwCalibratielijnen(werk.Calibratielijnen, werk.MetingLaag, werk.MetingHoog,
        [this](Schaal schaal, Punt punt) { return lees(oplossingVan(punt).gemeten[schaal]); });
}

void CalibratiePagina::Button15Click()
{
    voerUit(dialogen(), [&] { bouwLijnen(); });
}

void CalibratiePagina::ReferentieClick()
{
    voerUit(dialogen(), [&] {
        RadioGroep* referentie = radio("Referentie");
        if (referentie->itemIndex() == 1) {
            dialogen().bericht(QStringLiteral("functie via refractometer als referentie nog niet geimplementeerd"));
            referentie->setItemIndex(0);
        }
        zetSoort(veld("Edit116"), Soort::Invoer);
        zetSoort(veld("Edit150"), Soort::Invoer);
    });
}

void CalibratiePagina::calibreerButtonClick()
{
    voerUit(dialogen(), [&] {
        // The lines are rebuilt before the dialog and stay so when it is cancelled.
        bouwLijnen();
        const auto naam
            = dialogen().bewaarBestand(omgeving_.instellingen.beginpad(Bestandssoort::Calibratie, bewaarNaam_),
                                       bestandsfilter);
        if (!naam)
            return;
        bewaarNaam_ = *naam;
        omgeving_.instellingen.onthoudMap(Bestandssoort::Calibratie, *naam);
        schrijfCalibratiebestand(*naam, omgeving_.werk.Calibratielijnen);
    });
}

void CalibratiePagina::calibratieopslaanButtonClick()
{
    voerUit(dialogen(), [&] {
        const auto naam = dialogen().openBestand(
            omgeving_.instellingen.beginpad(Bestandssoort::Calibratie, openNaam_), bestandsfilter);
        if (!naam)
            return;
        openNaam_ = *naam;
        omgeving_.instellingen.onthoudMap(Bestandssoort::Calibratie, *naam);
        // The whole file is read and closed before the table changes: a failed
        // read leaves it untouched.
        const auto regels = leesCalibratiebestand(*naam);
        auto& lijnen = omgeving_.werk.Calibratielijnen;
        for (int i = 0; i < aantalRegels; ++i)
            zetCalibratiegetal(lijnen, i, LeesGetal(regels[i], dialogen()));
        HerberekenGemeten();
    });
}

// The reference values become the values as displayed, and the "gemeten" fields
// the readings the calibrated instruments give for them.
void CalibratiePagina::HerberekenGemeten()
{
    voerUit(dialogen(), [&] {
        auto& werk = omgeving_.werk;
        berekenGemetenUitLijnen(
            werk.MetingLaag, werk.MetingHoog, werk.Calibratielijnen,
            [this](Schaal schaal, Punt punt) { return lees(oplossingVan(punt).berekend[schaal]); },
            [this](Schaal schaal, Punt punt, double veldwaarde) {
                schrijf(oplossingVan(punt).gemeten[schaal], veldwaarde, 2, schaalrijen[schaal].gemetenDecimalen);
            });
    });
}

void CalibratiePagina::toonLijn(Schaal schaal)
{
    voerUit(dialogen(), [&] {
        for (const auto& o : oplossingen)
            schrijf(o.gemeten[schaal], gemetenUitLijn(omgeving_.werk.*o.punt, omgeving_.werk.Calibratielijnen, schaal),
                2, schaalrijen[schaal].gemetenDecimalen);
    });
}
