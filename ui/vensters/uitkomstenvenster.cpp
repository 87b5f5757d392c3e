#include "uitkomstenvenster.h"

#include "bestanden.h"
#include "bestandsnaam.h"
#include "handler.h"
#include "instellingen.h"
#include "uitkomsten.h"
#include "uitkomstentekst.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QTabWidget>

#include <cassert>

namespace {

// Where a field sits: a tab, or one of the two groups on "aanvullend".
enum Plek { basis, aanvullend, wortGroep, bierGroep, rendementen, uitkoken, aantalPlekken };

// Where each field of the window sits; its label and its figure come from
// uitkomstvelden().
struct UitkomstVeld {
    Plek plek;
    const char* naam;
    int labelX, veldX, y;
    const char* tip = nullptr;
};

constexpr UitkomstVeld uitkomstVelden[] = {
    { basis, "beginSGEdit", 12, 84, 12 },
    { basis, "beginPlatoEdit", 12, 84, 38 },
    { basis, "beginBrixEdit", 12, 84, 64 },
    { basis, "beginRiEdit", 12, 84, 90 },
    { basis, "beginZEEdit", 12, 84, 116 },
    { basis, "EindSGEdit", 192, 336, 12 },
    { basis, "EindPlatoEdit", 192, 336, 38 },
    { basis, "EindBrixEdit", 192, 336, 64 },
    { basis, "EindRiEdit", 192, 336, 90 },
    { basis, "eindZEEdit", 192, 336, 116 },
    { basis, "alcvolpEdit", 12, 84, 162 },
    { basis, "alcvolpVoorBottelenEdit", 192, 336, 162,
        "Alcohol van het overgehevelde bier voor het bottelen, zonder de alcohol uit de bottelsuiker, in % vol." },
    { basis, "alcgewpEdit", 12, 84, 188 },
    { basis, "co2Edit", 192, 336, 188 },
    { basis, "co2volumesEdit", 192, 336, 214 },

    { wortGroep, "vgbsuikerEdit", 10, 220, 20 },
    { wortGroep, "ovgsuikerEdit", 10, 220, 46 },
    { wortGroep, "eiwitwortEdit", 10, 220, 72 },
    { wortGroep, "overigwortEdit", 10, 220, 98 },
    { bierGroep, "alcoholbierEdit", 10, 220, 20 },
    { bierGroep, "restsuikerbierEdit", 10, 220, 46 },
    { bierGroep, "eiwitnbEdit", 10, 220, 72 },
    { bierGroep, "overignbEdit", 10, 220, 98 },

    { rendementen, "UK_brouwzaalEdit", 12, 260, 12 },
    { rendementen, "vgbdeel_Edit", 12, 260, 38 },
    { rendementen, "alcomzetEdit", 12, 260, 64 },
    { rendementen, "bierverliestotaalEdit", 12, 260, 90 },
    { rendementen, "VsEdit", 12, 260, 126 },
    { rendementen, "VssimpleEdit", 12, 260, 152 },
    { rendementen, "VwEdit", 12, 260, 178 },

    { uitkoken, "eindsgzavEdit", 12, 356, 12 },
    { uitkoken, "eindsgzagEdit", 12, 356, 38 },
    { uitkoken, "eindplatozavEdit", 12, 356, 74 },
    { uitkoken, "eindplatozagEdit", 12, 356, 100 },
    { uitkoken, "EindBrixzavEdit", 12, 356, 136 },
    { uitkoken, "EindBrixzagEdit", 12, 356, 162 },
};

} // namespace

Tuitkomstform::Tuitkomstform(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder, Qt::Window)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    setObjectName(QStringLiteral("uitkomsten"));
    setWindowTitle(QStringLiteral("uitkomsten"));
    // The tabs, and beneath them a row for the two buttons.
    zetVasteGrootte(this, QSize(456, 362));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    zetPlek(PageControl1, QRect(6, 6, 444, 318));

    QWidget* plekken[aantalPlekken] = {};
    auto tab = [this](const char* titel) {
        auto* pagina = new QWidget;
        PageControl1->addTab(pagina, QString::fromUtf8(titel));
        return pagina;
    };
    plekken[basis] = tab("basis");
    plekken[aanvullend] = tab("aanvullend");
    plekken[rendementen] = tab("rendementen");
    plekken[uitkoken] = tab("uitkoken/aanvullen");

    auto groep = [&](const char* naam, const char* titel, int y) {
        auto* g = new QGroupBox(QString::fromUtf8(titel), plekken[aanvullend]);
        g->setObjectName(QString::fromUtf8(naam));
        zetPlek(g, QRect(8, y, 308, 128));
        return g;
    };
    plekken[wortGroep] = groep("GroupBox1", "wort samenstelling", 6);
    plekken[bierGroep] = groep("GroupBox2", "Bier samenstelling  [1]", 140);
    maakLabel(plekken[aanvullend], QStringLiteral("[1] na ontgassen"), 14, 272);
    for (int p = 0; p < aantalPlekken; ++p) {
        const auto* g = qobject_cast<QGroupBox*>(plekken[p]);
        const QString tab = PageControl1->tabText(PageControl1->indexOf(g ? plekken[aanvullend] : plekken[p]));
        plekTitels_ << (g ? tab + QStringLiteral(" – ") + g->title().simplified() : tab);
    }

    for (const auto& v : uitkomstVelden) {
        const Resultaatveld* uitkomst = uitkomstveld(v.naam);
        assert(uitkomst && "a field without a figure");
        maakLabel(plekken[v.plek], QString::fromUtf8(uitkomst->label), v.labelX, v.y + 4);
        QLineEdit* veld = maakVeld(plekken[v.plek], {v.naam, "", Soort::Uitvoer, v.veldX, v.y, 73});
        if (v.tip)
            veld->setToolTip(QString::fromUtf8(v.tip));
    }

    auto knop = [this](const char* naam, const QString& tekst, int x, void (Tuitkomstform::*klik)(), const QString& tip) {
        auto* k = new QPushButton(tekst, this);
        k->setObjectName(QString::fromLatin1(naam));
        k->setToolTip(tip);
        zetPlek(k, QRect(x, 330, 90, 25));
        connect(k, &QPushButton::clicked, this, klik);
        return k;
    };
    KopierenKnop = knop("KopierenKnop", QStringLiteral("Kopiëren"), 450 - 2 * 90 - 6, &Tuitkomstform::KopierenClick,
        QStringLiteral("Zet de uitkomsten van alle tabbladen op het klembord, te plakken in een rekenblad"));
    ExporterenKnop = knop("ExporterenKnop", QStringLiteral("Exporteren…"), 450 - 90, &Tuitkomstform::ExporterenClick,
        QStringLiteral("Bewaart de uitkomsten van alle tabbladen als CSV-bestand"));
}

std::vector<Bladsectie> Tuitkomstform::uitkomstSecties() const
{
    std::vector<Bladsectie> secties;
    int plek = -1;
    for (const auto& v : uitkomstVelden) {
        if (v.plek != plek) {
            plek = v.plek;
            secties.push_back({plekTitels_[plek].toStdString(), {}});
        }
        secties.back().regels.push_back(bladregel(uitkomstveld(v.naam)->label, veld(v.naam)->text().toStdString()));
    }
    return secties;
}

void Tuitkomstform::KopierenClick()
{
    voerUit(omgeving_.dialogen,
            [this] { QGuiApplication::clipboard()->setText(QString::fromStdString(alsTabtekst(uitkomstSecties()))); });
}

void Tuitkomstform::ExporterenClick()
{
    voerUit(omgeving_.dialogen, [this] {
        const Csvstijl stijl = omgeving_.dialogen.vraagJa(
                                   QStringLiteral("Puntkomma's en een decimale komma gebruiken, zoals een Nederlandse "
                                                  "spreadsheet verwacht?\r(Nee: komma's en een decimale punt.)"))
            ? Csvstijl::Nederlands
            : Csvstijl::Internationaal;
        const QString csv = QStringLiteral(".csv");
        const auto naam = omgeving_.dialogen.bewaarBestand(
            omgeving_.instellingen.beginpad(Bestandssoort::Export,
                voorgesteldeNaam(omgeving_.brouwsel.naam, QStringLiteral("uitkomsten"), csv, Voorstel::Onderdeel)),
            QStringLiteral("CSV-bestand|*.csv"));
        if (!naam)
            return;
        omgeving_.instellingen.onthoudMap(Bestandssoort::Export, *naam);
        schrijfAtomisch(metExtensie(*naam, { csv }), QByteArray::fromStdString(alsCsv(uitkomstSecties(), stijl)));
    });
}

void Tuitkomstform::ToonUitkomsten(const TBrouwresultaat& r)
{
    for (const Resultaatveld& u : uitkomstvelden())
        schrijf(u.veld, u.waarde(r), u.breedte, u.decimalen);
    show();
    raise();
    activateWindow();
}
