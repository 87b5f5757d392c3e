#include "gistingsverlooppagina.h"

#include "aflezingen.h"
#include "bestanden.h"
#include "bestandsnaam.h"
#include "brouwsel.h"
#include "brouwconstantenvenster.h"
#include "calibratiepagina.h"
#include "csvimport.h"
#include "curvelijnen.h"
#include "dialogen.h"
#include "getallen.h"
#include "gistingsstand.h"
#include "getaltekst.h"
#include "handler.h"
#include "importvoorbeeld.h"
#include "instellingen.h"
#include "leesvelden.h"
#include "loggrafiek.h"
#include "logmodel.h"
#include "logstap.h"
#include "receptvenster.h"
#include "refractometerijking.h"
#include "scherm.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QUndoStack>

#include <algorithm>
#include <string_view>

namespace {

const Hydrometerpaar beginHydrometer{"LogBeginSGEdit", "LogBeginPlatoEdit", 1};
const Refractometertrio beginRefractometer{"LogBeginBrixEdit", "LogBeginZeissEdit", "LogBeginRiEdit"};

using P = GistingsverloopPagina;

struct KnopRij {
    const char* naam;
    const char* tekst;
    int x, y, breedte, hoogte;
    void (P::*klik)();
    const char* tip;
};

// What the page remembers between runs: the division of the height between
// table and chart (as the rows the table shows), and the tab shown.
const QString tabelregelsSleutel = QStringLiteral("gistingsverloop/tabelregels");
const QString tabSleutel = QStringLiteral("gistingsverloop/tab");

// Seconds of the clock time as written (csvimport.h) for a QDateTime.
std::int64_t alsLogtijd(const QDateTime& t)
{
    return QDateTime(t.date(), t.time(), Qt::UTC).toSecsSinceEpoch();
}

// A reading field may be left empty: the log then has no original gravity of that instrument.
bool leeg(const QLineEdit* veld) { return veld->text().trimmed().isEmpty(); }

QTableView* maakTabel(QWidget* ouder, const char* naam, Logmodel* model)
{
    auto* tabel = new QTableView(ouder);
    tabel->setObjectName(QString::fromUtf8(naam));
    tabel->setModel(model);
    tabel->setSelectionBehavior(QAbstractItemView::SelectItems);
    tabel->setSelectionMode(QAbstractItemView::SingleSelection);
    tabel->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    tabel->verticalHeader()->setDefaultSectionSize(18);
    tabel->horizontalHeader()->setDefaultSectionSize(56);
    tabel->horizontalHeader()->setMinimumSectionSize(30);
    tabel->setWordWrap(false);
    return tabel;
}

} // namespace

GistingsverloopPagina::GistingsverloopPagina(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
    , metingen_(new Logmodel(Logmodel::Soort::Metingen, this))
    , ijkpunten_(new Logmodel(Logmodel::Soort::Ijkpunten, this))
    , stappen_(new QUndoStack(this))
{
    setObjectName(QStringLiteral("TabSheetGistingsverloop"));
    maakVoorkant();
    maakTabellen();
    connect(metingen_, &Logmodel::gewijzigd, this, &P::tekenGrafiek);
    stappen_->setObjectName(QStringLiteral("logstappen"));
    stappen_->setUndoLimit(100);
    connect(stappen_, &QUndoStack::cleanChanged, this, &P::schoonGewijzigd);
    for (Logmodel* model : {metingen_, ijkpunten_}) {
        // An edit in the table is made already; it becomes a step that can be taken back.
        connect(model, &Logmodel::rijBewerkt, this,
                [this, model](const Logmodel::Rijinhoud& voor, const Logmodel::Rijinhoud& na) {
                    bewerkingGemeld_ = true;
                    if (voor != na)
                        stappen_->push(new Logstap(*model, QStringLiteral("cel bewerken"), {voor}, {na}, true, bezig_));
                });
        connect(model, &Logmodel::regelsGewijzigd, this, [this] {
            // A change outside the steps (the program's, not the brewer's): the
            // saved state can no longer be reached by taking steps back.
            if (bezig_ == 0 && !std::exchange(bewerkingGemeld_, false))
                stappen_->resetClean();
            emit logGewijzigd();
        });
    }
    tekenGrafiek();
}

void GistingsverloopPagina::maakVoorkant()
{
    auto* begin = new QGroupBox(QStringLiteral("begingewicht"), this);
    begin->setObjectName(QStringLiteral("LogBeginGroep"));
    zetPlek(begin, QRect(4, 2, 344, 100));
    maakLabels(begin, {
                          {"SG", 82, 18},
                          {"Plato", 140, 18},
                          {"ijktemp. °C", 190, 18},
                          {"hydrometer", 6, 36},
                          {"Brix", 82, 56},
                          {"Zeiss", 140, 56},
                          {"Ri", 190, 56},
                          {"refractometer", 6, 74},
                      });
    maakVelden(begin, {
                          {"LogBeginSGEdit", "1050", Soort::Invoer, 80, 32, 54,
                              "Begindichtheid van de wort (hydrometer), SG × 1000, meestal 1030–1080 (1.050 mag ook)"},
                          {"LogBeginPlatoEdit", "12.4", Soort::Invoer, 138, 32, 46,
                              "Begindichtheid van de wort in Plato, °P, meestal 8–20"},
                          {"IjktemperatuurEdit", "20", Soort::Invoer, 188, 32, 46,
                              "Ijktemperatuur van de hydrometer, °C, meestal 20 (of 15.56)"},
                          {"LogBeginBrixEdit", "12.8", Soort::Invoer, 80, 70, 54,
                              "Brix-aflezing van de wort (refractometer), °Bx, meestal 8–20"},
                          {"LogBeginZeissEdit", "65.44", Soort::Invoer, 138, 70, 46,
                              "Aflezing van de wort op de Zeiss-schaal, meestal 40–90"},
                          {"LogBeginRiEdit", "1.352", Soort::Invoer, 188, 70, 54,
                              "Brekingsindex van de wort, meestal 1.345–1.360"},
                      });

    auto* correctie = new QGroupBox(QStringLiteral("temperatuurcorrectie"), this);
    correctie->setObjectName(QStringLiteral("TemperatuurcorrectieGroep"));
    zetPlek(correctie, QRect(352, 2, 247, 100));
    maakLabels(correctie, {
                              {"aflezing", 6, 18},
                              {"temp. °C", 66, 18},
                              {"ijktemp. °C", 116, 18},
                              {"SG bij 20 °C", 174, 18},
                          });
    maakVelden(correctie, {
                              {"TcAflezingEdit", "1050", Soort::Invoer, 6, 32, 54,
                              "Hydrometeraflezing bij de monstertemperatuur, SG × 1000, meestal 990–1100 (1.050 mag ook)"},
                              {"TcTemperatuurEdit", "25", Soort::Invoer, 66, 32, 44,
                              "Temperatuur van het monster, °C, 0–80"},
                              {"TcIjktemperatuurEdit", "20", Soort::Invoer, 116, 32, 44,
                              "Ijktemperatuur van de hydrometer, °C, meestal 20 (of 15.56)"},
                              {"TcSG20Edit", "", Soort::Uitvoer, 174, 32, 64},
                          });
    maakLabel(correctie, QStringLiteral("SG × 1000; het monster zet uit als een suikeroplossing van zijn Plato"), 6,
              58, 234);

    auto* keuze = new RadioGroep(this, "grafiekKeuze", QStringLiteral("grafiek"), {"SG", "Plato"}, 0,
                                 QRect(470, 102, 129, 40), 2);
    connect(keuze, &RadioGroep::geklikt, this, &P::tekenGrafiek);

    const KnopRij knoppen[] = {
        {"vanProcesOvernemenKnop", "Van het proces\novernemen", 244, 60, 96, 34, &P::vanProcesOvernemenKlik, "Neemt de wort van de laatste berekening (knop \"Bereken\") over als begindichtheid"},
        {"regelToevoegenKnop", "Regel toevoegen", 4, 112, 92, 25, &P::regelToevoegenKlik, "Voegt een meting toe met de huidige datum en tijd"},
        {"regelVerwijderenKnop", "Regel verwijderen", 100, 112, 98, 25, &P::regelVerwijderenKlik, "Verwijdert de gekozen metingen uit het verloop"},
        {"importerenKnop", "Importeren…", 202, 112, 82, 25, &P::importerenKlik, "Leest de metingen uit een CSV-bestand van een digitale hydrometer of logger (eerst een voorbeeld)"},
        {"exporterenKnop", "Exporteren…", 288, 112, 82, 25, &P::exporterenKlik, "Schrijft het verloop met de berekende kolommen als CSV-bestand voor een rekenblad"},
        {"grafiekOpslaanKnop", "Grafiek opslaan…", 374, 112, 92, 25, &P::grafiekOpslaanKlik, "Bewaart de grafiek als PNG- of SVG-bestand"},
    };
    for (const KnopRij& k : knoppen) {
        QWidget* ouder = k.klik == &P::vanProcesOvernemenKlik ? begin : static_cast<QWidget*>(this);
        auto* knop = new QPushButton(QString::fromUtf8(k.tekst), ouder);
        knop->setObjectName(QString::fromUtf8(k.naam));
        zetPlek(knop, QRect(k.x, k.y, k.breedte, k.hoogte));
        knop->setToolTip(QString::fromUtf8(k.tip));
        connect(knop, &QPushButton::clicked, this, k.klik);
    }

    struct VerlaatRij {
        const char* veld;
        void (P::*handler)();
    };
    for (const VerlaatRij& r : {VerlaatRij{"LogBeginSGEdit", &P::LogBeginSGEditExit},
                                VerlaatRij{"LogBeginPlatoEdit", &P::LogBeginPlatoEditExit},
                                VerlaatRij{"LogBeginBrixEdit", &P::LogBeginBrixEditExit},
                                VerlaatRij{"LogBeginZeissEdit", &P::LogBeginZeissEditExit},
                                VerlaatRij{"LogBeginRiEdit", &P::LogBeginRiEditExit},
                                VerlaatRij{"IjktemperatuurEdit", &P::IjktemperatuurEditExit},
                                VerlaatRij{"TcAflezingEdit", &P::TcAflezingEditExit},
                                VerlaatRij{"TcTemperatuurEdit", &P::temperatuurcorrectieExit},
                                VerlaatRij{"TcIjktemperatuurEdit", &P::temperatuurcorrectieExit}})
        bijVerlaten(veld(r.veld), [this, h = r.handler] { (this->*h)(); });
}

GistingsverloopPagina::~GistingsverloopPagina()
{
    // The steps go with the page's children, when the page and the windows that
    // follow them (the menu Bewerken, the title) are being taken down: no signal
    // of theirs may reach those any more.
    stappen_->blockSignals(true);
}

void GistingsverloopPagina::maakTabellen()
{
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("gistingsverloopTabs"));

    splitser_ = new QSplitter(Qt::Vertical);
    splitser_->setObjectName(QStringLiteral("gistingsverloopSplitser"));
    splitser_->setChildrenCollapsible(false);
    tabel_ = maakTabel(splitser_, "gistingsverloopTabel", metingen_);
    // Above the chart the lines that say whether it still falls and where it will end.
    auto* grafiekblad = new QWidget(splitser_);
    grafiekblad->setObjectName(QStringLiteral("grafiekBlad"));
    auto* kolom = new QVBoxLayout(grafiekblad);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    stand_ = new Gistingsstand(dialogen(), grafiekblad);
    kolom->addWidget(stand_);
    // While a long log is evaluated in the background: how far it has come.
    voortgang_ = new QProgressBar(grafiekblad);
    voortgang_->setObjectName(QStringLiteral("evaluatieVoortgang"));
    voortgang_->setFormat(QStringLiteral("rijen berekenen: %v van %m"));
    voortgang_->setToolTip(QStringLiteral("De rijen worden op de achtergrond berekend; tabel en grafiek vullen zich "
                                          "terwijl u verder werkt"));
    voortgang_->setMaximumHeight(16);
    voortgang_->hide();
    kolom->addWidget(voortgang_);
    connect(metingen_, &Logmodel::voortgang, this, [this](int klaar, int totaal) {
        voortgang_->setRange(0, totaal);
        voortgang_->setValue(klaar);
        voortgang_->setVisible(klaar < totaal);
    });
    grafiek_ = new Loggrafiek(grafiekblad);
    grafiek_->setObjectName(QStringLiteral("gistingsverloopGrafiek"));
    kolom->addWidget(grafiek_, 1);
    curvelijnen_ = new Curvelijnen(*grafiek_);
    // The copies of the chart (print, "Grafiek opslaan…") get the curve too.
    grafiek_->zetBijlijnen([this](Loggrafiek& kopie) { (new Curvelijnen(kopie))->toon(punten_, curve_, kopie.plato()); });
    connect(stand_, &Gistingsstand::gewijzigd, this, &P::tekenGrafiek);
    // The table keeps its rows whatever the window's size; the chart takes the rest.
    splitser_->setStretchFactor(0, 0);
    splitser_->setStretchFactor(1, 1);
    Instellingen& instellingen = omgeving_.instellingen;
    tabelregels_ = instellingen.geheel(tabelregelsSleutel, 1, maxTabelregels).value_or(tabelregels_);
    // The division of the height once the splitter is laid out, before which it
    // would be spread anew, and again when the table's scroll bar comes or goes.
    bijEersteTonen(splitser_, [this] { verdeelHoogte(); });
    connect(tabel_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int hoogste) {
        // After the layout that changed the range, not inside it.
        if ((hoogste > 0) != metBalk_) {
            metBalk_ = hoogste > 0;
            QMetaObject::invokeMethod(this, &P::verdeelHoogte, Qt::QueuedConnection);
        }
    });
    connect(splitser_, &QSplitter::splitterMoved, this, [this, &instellingen] {
        // The brewer's division, remembered as the rows the table shows.
        // Counted as the last division was made, whatever the scroll bar does meanwhile.
        tabelregels_ = std::clamp(qRound(double(splitser_->sizes().value(0) - tabelrand_)
                                         / tabel_->verticalHeader()->defaultSectionSize()),
                                  1, maxTabelregels);
        instellingen.zet(tabelregelsSleutel, tabelregels_);
    });
    tabs_->addTab(splitser_, QStringLiteral("metingen"));

    auto* ijkblad = new QWidget;
    ijkblad->setObjectName(QStringLiteral("ijkpuntenBlad"));
    auto* indeling = new QVBoxLayout(ijkblad);
    indeling->setContentsMargins(4, 4, 4, 4);
    ijkpuntenTabel_ = maakTabel(ijkblad, "ijkpuntenTabel", ijkpunten_);
    ijkpuntenTabel_->horizontalHeader()->setStretchLastSection(true);
    indeling->addWidget(new QLabel(
        QStringLiteral("Worts gemeten met hydrometer (SG bij 20 °C) en refractometer (Brix zoals afgelezen):"), ijkblad));
    indeling->addWidget(ijkpuntenTabel_);
    auto* rij = new QHBoxLayout;
    const KnopRij knoppen[] = {
        {"ijkpuntToevoegenKnop", "Punt toevoegen", 0, 0, 0, 0, &P::ijkpuntToevoegenKlik, "Voegt een wort toe die met hydrometer en refractometer is gemeten"},
        {"ijkpuntVerwijderenKnop", "Punt verwijderen", 0, 0, 0, 0, &P::ijkpuntVerwijderenKlik, "Verwijdert het gekozen ijkpunt"},
        {"ijkpuntenUitBrouwselsKnop", "Ijkpunten uit andere brouwsels…", 0, 0, 0, 0, &P::ijkpuntenUitBrouwselsKlik, "Voegt de ijkpunten van eerdere brouwsels (.brouw) toe: de ijking wordt beter met meer worts van dezelfde refractometer"},
        {"refractometerIjkenKnop", "Refractometer ijken", 0, 0, 0, 0, &P::refractometerIjkenKlik, "Zet de Brix-calibratielijn op de afwijking van de gekozen ijkpunten: een verschuiving, en ook een helling als worts van uiteenlopende sterkte die vastleggen"},
    };
    for (const KnopRij& k : knoppen) {
        auto* knop = new QPushButton(QString::fromUtf8(k.tekst), ijkblad);
        knop->setObjectName(QString::fromUtf8(k.naam));
        knop->setToolTip(QString::fromUtf8(k.tip));
        connect(knop, &QPushButton::clicked, this, k.klik);
        rij->addWidget(knop);
    }
    ookAndereWorts_ = new QCheckBox(QStringLiteral("ook worts die niet alleen gerstemout zijn"), ijkblad);
    ookAndereWorts_->setObjectName(QStringLiteral("ookAndereWortsKeuze"));
    rij->insertWidget(3, ookAndereWorts_);
    rij->insertStretch(3);
    indeling->addLayout(rij);
    tabs_->addTab(ijkblad, QStringLiteral("ijkpunten"));
    if (const auto tab = instellingen.geheel(tabSleutel, 0, tabs_->count() - 1))
        tabs_->setCurrentIndex(*tab);
    connect(tabs_, &QTabWidget::currentChanged, this, [&instellingen](int tab) { instellingen.zet(tabSleutel, tab); });
    pasMatenAan();
}

void GistingsverloopPagina::changeEvent(QEvent* gebeurtenis)
{
    QWidget::changeEvent(gebeurtenis);
    // Once the tables and their headers have the new font too.
    if (gebeurtenis->type() == QEvent::FontChange && tabel_)
        QMetaObject::invokeMethod(this, &P::pasMatenAan, Qt::QueuedConnection);
}

void GistingsverloopPagina::pasMatenAan()
{
    // Sizes in base pixels times the window's factor: columns, rows and the chart follow the zoom.
    const double f = schaalVan(this);
    for (QTableView* tabel : {tabel_, ijkpuntenTabel_}) {
        tabel->verticalHeader()->setDefaultSectionSize(geschaald(15, f));
        tabel->verticalHeader()->setMinimumSectionSize(geschaald(15, f));
        tabel->horizontalHeader()->setMinimumSectionSize(geschaald(25, f));
        tabel->horizontalHeader()->setDefaultSectionSize(geschaald(47, f));
        // Every caption readable, long ones on two lines.
        QHeaderView* kop = tabel->horizontalHeader();
        for (int k = 0; k < kop->count(); ++k)
            tabel->setColumnWidth(k, std::max(kop->sectionSizeHint(k), kop->defaultSectionSize()));
    }
    // Every column as wide as the figures it shows, the time and the note wider,
    // the status as wide as its longest word.
    const auto breedte = [&](const char* tekst) {
        return tabel_->fontMetrics().horizontalAdvance(QString::fromUtf8(tekst)) + geschaald(10, f);
    };
    for (QTableView* tabel : {tabel_, ijkpuntenTabel_})
        for (int k = 0; k < tabel->model()->columnCount(); ++k)
            tabel->setColumnWidth(k, std::max(tabel->columnWidth(k), breedte("1050.0")));
    for (QTableView* tabel : {tabel_, ijkpuntenTabel_})
        tabel->setColumnWidth(static_cast<Logmodel*>(tabel->model())->kolomVan(Logkolom::Tijd),
                              breedte("2026-03-01 14:00"));
    tabel_->setColumnWidth(metingen_->kolomVan(Logkolom::Notitie), geschaald(75, f));
    const int status = metingen_->kolomVan("status");
    tabel_->setColumnWidth(status, std::max({tabel_->columnWidth(status), breedte("onrealistisch"), breedte("ongeldig")}));
    ijkpuntenTabel_->setColumnWidth(ijkpunten_->kolomVan(Logkolom::Notitie), geschaald(217, f));
    // The chart's texts a little smaller than the table's.
    QFont tekst = font();
    tekst.setPointSizeF(tekst.pointSizeF() * 0.85);
    grafiek_->zetSchaal(f, tekst);
    verdeelHoogte();
}

int GistingsverloopPagina::tabelhoogte(int regels) const
{
    // The scroll bar below the rows when the columns are wider than the table.
    const int balk = tabel_->horizontalScrollBar()->maximum() > 0 ? tabel_->horizontalScrollBar()->sizeHint().height() : 0;
    return 2 * tabel_->frameWidth() + tabel_->horizontalHeader()->sizeHint().height() + balk
        + regels * tabel_->verticalHeader()->defaultSectionSize();
}

void GistingsverloopPagina::verdeelHoogte()
{
    const QList<int> maten = splitser_->sizes();
    const int samen = maten.value(0) + maten.value(1);
    if (samen <= 0)
        return;
    tabelrand_ = tabelhoogte(0);
    const int tabel = std::min(tabelhoogte(tabelregels_), samen - splitser_->widget(1)->minimumSizeHint().height());
    splitser_->setSizes({tabel, samen - tabel});
}

void GistingsverloopPagina::resizeEvent(QResizeEvent* gebeurtenis)
{
    QWidget::resizeEvent(gebeurtenis);
    // Below the fixed controls, wherever their geometry puts them.
    const int boven = radio("grafiekKeuze")->geometry().bottom() + 2;
    tabs_->setGeometry(0, boven, width(), height() - boven);
}

void GistingsverloopPagina::showEvent(QShowEvent* gebeurtenis)
{
    QWidget::showEvent(gebeurtenis);
    // The recipe and the constants may have changed in their windows.
    herbereken();
}

Gistingsbasis GistingsverloopPagina::leesBasis(std::string& probleem) const
{
    Gistingsbasis b;
    if (omgeving_.vensters.recept)
        b.recept = omgeving_.vensters.recept->recept;
    if (omgeving_.vensters.brouwconstanten)
        b.constanten = omgeving_.vensters.brouwconstanten->constanten;
    // Read without a box: the fields' own exit handlers warn about their text.
    const auto getal = [&](const QLineEdit* veld, const char* wat) -> std::optional<double> {
        const QString tekst = veld->text().trimmed();
        const std::optional<double> g = getalInTekst(tekst);
        if (!g && probleem.empty())
            probleem = std::string(wat) + " is geen getal: \"" + tekst.toStdString() + "\"";
        return g;
    };
    if (omgeving_.glycerolVeld)
        if (const auto g = getal(omgeving_.glycerolVeld, "de glycerolfactor (pagina gisten)"))
            b.glycerolfactorGisting = *g;
    if (const auto g = getal(veld("IjktemperatuurEdit"), "de ijktemperatuur"))
        b.ijktemperatuur = *g;
    const TCalibratielijnen& lijnen = omgeving_.werk.Calibratielijnen;
    try {
        if (!leeg(veld(beginHydrometer.sg)))
            if (const auto g = getal(veld(beginHydrometer.sg), "de begindichtheid (SG)"))
                b.beginSG = bepaalWaarde(lijnen, schaalSG, sgAlsPromille(*g));
        if (!leeg(veld(beginRefractometer.brix)))
            if (const auto g = getal(veld(beginRefractometer.brix), "de begindichtheid (Brix)"))
                b.beginBrix = bepaalWaarde(lijnen, schaalBrix, *g);
    } catch (const RekenFout& f) {
        if (probleem.empty())
            probleem = std::string("kalibratie mislukt: ") + foutOmschrijving(f.soort());
    }
    return b;
}

void GistingsverloopPagina::herbereken()
{
    std::string probleem;
    const Gistingsbasis basis = leesBasis(probleem);
    const TCalibratielijnen lijnen = omgeving_.werk.Calibratielijnen;
    // The rows are evaluated again only when what they depend on changed.
    if (!probleem.empty()) {
        // No row can be evaluated; each says why.
        metingen_->zetRekenaar(
            [probleem](const Logregel&, Warmstart*) {
                Logevaluatie e;
                e.uitkomst.status = Rijstatus::Ongeldig;
                e.uitkomst.reden = probleem;
                return e;
            },
            "probleem: " + probleem);
        return;
    }
    metingen_->zetRekenaar([basis, lijnen](const Logregel& regel,
                                           Warmstart* warm) { return evalueerLogregel(basis, lijnen, regel, warm); },
                           evaluatiesleutel(basis, lijnen));
}

QImage GistingsverloopPagina::grafiekBeeld(QSize maat, qreal schaal, const QFont& tekst) const
{
    // Lines a little thicker than at 100 %, whatever the zoom.
    return grafiek_->alsBeeld(maat, 1.2, tekst, schaal);
}

void GistingsverloopPagina::tekenGrafiek()
{
    maakCurve();
    const bool plato = radio("grafiekKeuze")->itemIndex() == 1;
    grafiek_->toon(*metingen_, plato);
    curvelijnen_->toon(punten_, curve_, plato);
}

void GistingsverloopPagina::maakCurve()
{
    punten_.clear();
    for (int r = 0; r < metingen_->rowCount(); ++r)
        if (const Rijuitkomst& u = metingen_->evaluatie(r).uitkomst; u.status == Rijstatus::Berekend)
            punten_.push_back({metingen_->regel(r).tijd, u.SG});
    curve_ = Gistingscurve {};
    std::string probleem;
    const Curveinstellingen instellingen = stand_->instellingen(probleem);
    if (!probleem.empty()) {
        stand_->toonProbleem(probleem);
        return;
    }
    // The model's alcohol at the forecast end, when the rows can be evaluated at all.
    std::string basisprobleem;
    const Gistingsbasis basis = leesBasis(basisprobleem);
    curve_ = bepaalGistingscurve(punten_, instellingen, basisprobleem.empty() ? &basis : nullptr);
    stand_->toon(curve_, punten_.empty() ? 0 : punten_.back().tijd);
}

std::optional<double> GistingsverloopPagina::leesSgVeld(const char* naam, const char* wat) const
{
    const QString tekst = veld(naam)->text();
    if (const std::optional<double> getal = getalInTekst(tekst))
        return sgAlsPromille(*getal);
    dialogen().waarschuwing(QStringLiteral("%1: \"%2\" is geen getal; schrijf de SG als 1050 of 1.050.")
                                .arg(QString::fromUtf8(wat), tekst));
    return std::nullopt;
}

void GistingsverloopPagina::LogBeginSGEditExit()
{
    voerUit(dialogen(), [&] {
        // Empty: the log has no hydrometer original gravity, and there is nothing to link.
        QLineEdit* sg = veld(beginHydrometer.sg);
        if (!toontKoppeltekst(sg) && !leeg(sg))
            if (const std::optional<double> aflezing = leesSgVeld(beginHydrometer.sg, "begin-SG"))
                koppelSG(*this, omgeving_.werk.Calibratielijnen, beginHydrometer, *aflezing);
        herbereken();
    });
}

void GistingsverloopPagina::LogBeginPlatoEditExit()
{
    voerUit(dialogen(), [&] {
        platoVerlaten(*this, omgeving_.werk.Calibratielijnen, beginHydrometer);
        herbereken();
    });
}

void GistingsverloopPagina::LogBeginBrixEditExit()
{
    voerUit(dialogen(), [&] {
        brixVerlaten(*this, omgeving_.werk.Calibratielijnen, beginRefractometer);
        herbereken();
    });
}

void GistingsverloopPagina::LogBeginZeissEditExit()
{
    voerUit(dialogen(), [&] {
        zeissVerlaten(*this, omgeving_.werk.Calibratielijnen, beginRefractometer);
        herbereken();
    });
}

void GistingsverloopPagina::LogBeginRiEditExit()
{
    voerUit(dialogen(), [&] {
        riVerlaten(*this, omgeving_.werk.Calibratielijnen, beginRefractometer);
        herbereken();
    });
}

void GistingsverloopPagina::IjktemperatuurEditExit() { herbereken(); }

void GistingsverloopPagina::TcAflezingEditExit() { temperatuurcorrectie(true); }

void GistingsverloopPagina::temperatuurcorrectieExit() { temperatuurcorrectie(false); }

void GistingsverloopPagina::temperatuurcorrectie(bool aflezingVerlaten)
{
    voerUit(dialogen(), [&] {
        QLineEdit* uitkomst = veld("TcSG20Edit");
        // A reading that is no number was named when its own field was left.
        std::optional<double> aflezing;
        if (aflezingVerlaten)
            aflezing = leesSgVeld("TcAflezingEdit", "aflezing");
        else if (const std::optional<double> getal = getalInTekst(veld("TcAflezingEdit")->text()))
            aflezing = sgAlsPromille(*getal);
        if (!aflezing) {
            uitkomst->clear();
            return;
        }
        const Temperatuurcorrectie c = sgBij20(bepaalWaarde(omgeving_.werk.Calibratielijnen, schaalSG, *aflezing),
                                               lees("TcTemperatuurEdit"), lees("TcIjktemperatuurEdit"));
        if (!c.geldig()) {
            uitkomst->clear();
            dialogen().waarschuwing(QString::fromStdString(c.reden));
            return;
        }
        schrijf("TcSG20Edit", c.SG * 1000, 2, 1);
        uitkomst->setToolTip(c.buitenFitbereik
                                 ? QStringLiteral("buiten 15–55 °C: de suikerterm is doorgetrokken")
                                 : QString());
    });
}

void GistingsverloopPagina::vanProcesOvernemenKlik()
{
    voerUit(dialogen(), [&] {
        const TOplossingswaarden& wort = omgeving_.werk.resultaat.wort;
        // The working records are all zero until a first calculation.
        if (wort.SG <= 0) {
            dialogen().waarschuwing(
                QStringLiteral("Er is nog geen berekend proces: klik eerst op \"Bereken\"."));
            return;
        }
        const TCalibratielijnen& lijnen = omgeving_.werk.Calibratielijnen;
        schrijf(beginHydrometer.sg, bepaalAflezing(lijnen, schaalSG, wort.SG), 2, 1);
        sgVerlaten(*this, lijnen, beginHydrometer);
        schrijf(beginRefractometer.brix, bepaalAflezing(lijnen, schaalBrix, wort.Brix), 2, 1);
        brixVerlaten(*this, lijnen, beginRefractometer);
        herbereken();
    });
}

bool GistingsverloopPagina::heeftRuimte(const Logmodel& model, std::size_t erbij) const
{
    if (std::size_t(model.rowCount()) + erbij <= maxLogregels)
        return true;
    dialogen().waarschuwing(QStringLiteral("Er kunnen niet meer dan %1 regels in een tabel van het verloop: "
                                           "zoveel bewaart een brouwsel.")
                                .arg(QString::fromStdString(aantalMetSpaties(maxLogregels))));
    return false;
}

void GistingsverloopPagina::regelToevoegenKlik()
{
    voerUit(dialogen(), [&] {
        if (!heeftRuimte(*metingen_, 1))
            return;
        QDateTime nu = QDateTime::currentDateTime();
        nu.setTime(QTime(nu.time().hour(), nu.time().minute()));
        Logmodel::Rijinhoud rij;
        rij.regel.tijd = alsLogtijd(nu);
        doeStap(*metingen_, QStringLiteral("regel toevoegen"), {}, {rij});
        const QModelIndex cel = metingen_->index(metingen_->rijVan(rij), metingen_->kolomVan(Logkolom::SG));
        tabel_->setCurrentIndex(cel);
        tabel_->scrollTo(cel);
        tabel_->setFocus();
    });
}

void GistingsverloopPagina::regelVerwijderenKlik()
{
    voerUit(dialogen(), [&] {
        const QModelIndex cel = tabel_->currentIndex();
        if (!cel.isValid()) {
            dialogen().waarschuwing(QStringLiteral("Kies eerst de regel die weg moet."));
            return;
        }
        doeStap(*metingen_, QStringLiteral("regel verwijderen"), {metingen_->inhoud(cel.row())}, {});
    });
}

void GistingsverloopPagina::importerenKlik()
{
    voerUit(dialogen(), [&] {
        const auto naam = dialogen().openBestand(omgeving_.instellingen.beginpad(Bestandssoort::Import),
                                                 QStringLiteral("CSV-bestanden (*.csv *.txt);;Alle bestanden (*)"));
        if (!naam)
            return;
        omgeving_.instellingen.onthoudMap(Bestandssoort::Import, *naam);
        const QString niet = QStringLiteral("Het bestand \"%1\" wordt niet ingelezen: ").arg(*naam);
        if (const QFileInfo info(*naam); info.isFile() && info.size() > qint64(maxImportbytes)) {
            dialogen().waarschuwing(niet + QStringLiteral("het is groter dan %1 MB, de grens van een import.")
                                               .arg(maxImportbytes / (1024 * 1024)));
            return;
        }
        const QByteArray inhoud = leesHeel(*naam, qint64(maxImportbytes));
        // Dates that do not say whether the day or the month comes first are read
        // as this computer writes them, and the preview asks.
        Meetlogimport import = leesMeetlog(std::string_view(inhoud.constData(), size_t(inhoud.size())),
                                           datumvolgordeVan(QLocale::system()));
        if (import.geweigerd()) {
            dialogen().waarschuwing(niet + QString::fromStdString(import.weigering) + QLatin1Char('.'));
            return;
        }
        // All rows or none: a line left out would leave a gap that nobody sees.
        int weggelaten = 0;
        for (const Importmelding& m : import.meldingen)
            if (std::find(import.regelnummers.begin(), import.regelnummers.end(), m.regel)
                == import.regelnummers.end())
                ++weggelaten;
        if (weggelaten > 0) {
            QString tekst = niet
                + QStringLiteral("%1 regels zijn niet bruikbaar. Verbeter het bestand en probeer opnieuw.")
                      .arg(weggelaten);
            constexpr std::size_t getoond = 10;
            for (std::size_t i = 0; i < import.meldingen.size() && i < getoond; ++i)
                tekst += QLatin1Char('\r') + QString::fromStdString(import.meldingen[i].tekst);
            if (import.meldingen.size() > getoond)
                tekst += QStringLiteral("\r…");
            dialogen().waarschuwing(tekst);
            return;
        }
        if (import.tijdInUtc)
            for (Logregel& r : import.regels)
                r.tijd = alsLogtijd(QDateTime::fromSecsSinceEpoch(r.tijd, Qt::UTC).toLocalTime());
        Importvoorbeeld voorbeeld(std::move(import), *naam, metingen_->regels(), this);
        bool importeren = false;
        {
            NieuweLus lus;
            importeren = voorbeeld.exec() == QDialog::Accepted;
        }
        // The whole import one step.
        if (importeren)
            doeStap(*metingen_, QStringLiteral("importeren"), {}, Logmodel::alsInhoud(voorbeeld.import().regels));
    });
}

void GistingsverloopPagina::exporterenKlik()
{
    voerUit(dialogen(), [&] {
        const Csvstijl stijl = dialogen().vraagJa(QStringLiteral(
                                   "Exporteren met puntkomma's en decimale komma's, zoals een Nederlandse "
                                   "spreadsheet het verwacht?\r(Nee: komma's en decimale punten)"))
            ? Csvstijl::Nederlands
            : Csvstijl::Internationaal;
        const QString csv = QStringLiteral(".csv");
        const auto naam = dialogen().bewaarBestand(
            omgeving_.instellingen.beginpad(Bestandssoort::Export,
                voorgesteldeNaam(omgeving_.brouwsel.naam, QStringLiteral("gistingsverloop"), csv, Voorstel::Onderdeel)),
            QStringLiteral("CSV-bestanden (*.csv)"));
        if (!naam)
            return;
        omgeving_.instellingen.onthoudMap(Bestandssoort::Export, *naam);
        // Every row's figures: what the background has not evaluated yet is waited for.
        metingen_->wachtOpEvaluatie();
        std::vector<Rijuitkomst> uitkomsten;
        for (int r = 0; r < metingen_->rowCount(); ++r)
            uitkomsten.push_back(metingen_->evaluatie(r).uitkomst);
        schrijfAtomisch(metExtensie(*naam, { csv }), QByteArray::fromStdString(schrijfLogCsv(metingen_->regels(), uitkomsten, stijl)));
    });
}

void GistingsverloopPagina::grafiekOpslaanKlik()
{
    voerUit(dialogen(), [&] {
        const QString png = QStringLiteral(".png");
        const auto naam = dialogen().bewaarBestand(
            omgeving_.instellingen.beginpad(Bestandssoort::Export,
                voorgesteldeNaam(omgeving_.brouwsel.naam, QStringLiteral("gistingsverloop"), png, Voorstel::Onderdeel)),
            QStringLiteral("PNG-afbeelding (*.png);;SVG-tekening (*.svg)"));
        if (!naam)
            return;
        omgeving_.instellingen.onthoudMap(Bestandssoort::Export, *naam);
        // The chart of every row, as the export: the background is waited for.
        metingen_->wachtOpEvaluatie();
        grafiek_->bewaar(metExtensie(*naam, { png, QStringLiteral(".svg") }));
    });
}

void GistingsverloopPagina::ijkpuntToevoegenKlik()
{
    voerUit(dialogen(), [&] {
        if (!heeftRuimte(*ijkpunten_, 1))
            return;
        Logmodel::Rijinhoud punt;
        punt.regel.tijd = alsLogtijd(QDateTime(QDate::currentDate(), QTime(0, 0)));
        doeStap(*ijkpunten_, QStringLiteral("ijkpunt toevoegen"), {}, {punt});
        const QModelIndex cel = ijkpunten_->index(ijkpunten_->rijVan(punt), ijkpunten_->kolomVan(Logkolom::SG));
        ijkpuntenTabel_->setCurrentIndex(cel);
        ijkpuntenTabel_->setFocus();
    });
}

void GistingsverloopPagina::ijkpuntVerwijderenKlik()
{
    voerUit(dialogen(), [&] {
        const QModelIndex cel = ijkpuntenTabel_->currentIndex();
        if (!cel.isValid()) {
            dialogen().waarschuwing(QStringLiteral("Kies eerst het punt dat weg moet."));
            return;
        }
        doeStap(*ijkpunten_, QStringLiteral("ijkpunt verwijderen"), {ijkpunten_->inhoud(cel.row())}, {});
    });
}

void GistingsverloopPagina::ijkpuntenUitBrouwselsKlik()
{
    voerUit(dialogen(), [&] {
        const QStringList namen = dialogen().openBestanden(omgeving_.instellingen.beginpad(Bestandssoort::Brouwsel),
                                                           QStringLiteral("Brouwsels|*.brouw"));
        if (namen.isEmpty())
            return;
        omgeving_.instellingen.onthoudMap(Bestandssoort::Brouwsel, namen.constFirst());
        // Every file is read and checked before a point is added: all files or none.
        std::vector<Ijkpuntregel> punten = ijkpunten_->ijkpuntregels();
        const std::size_t eerder = punten.size();
        int dubbel = 0;
        QStringList zonderPunten;
        for (const QString& naam : namen) {
            const GelezenBrouwsel gelezen = leesBrouwselbestand(naam);
            const std::string batch = gelezen.brouwsel.gegevens.naam.trimmed().toStdString();
            int gevonden = 0;
            for (Ijkpuntregel p : gelezen.brouwsel.gistingsverloop.ijkpunten) {
                if (!p.regel.SG || !p.regel.Brix)
                    continue;
                ++gevonden;
                const bool bekend = std::any_of(punten.begin(), punten.end(), [&](const Ijkpuntregel& q) {
                    return q.regel.tijd == p.regel.tijd && q.regel.SG == p.regel.SG && q.regel.Brix == p.regel.Brix;
                });
                if (bekend) {
                    ++dubbel;
                    continue;
                }
                // Where the point came from, for the brewer who reads the table later.
                if (!batch.empty() && p.regel.notitie.rfind(batch, 0) != 0)
                    p.regel.notitie = p.regel.notitie.empty() ? batch : batch + " – " + p.regel.notitie;
                punten.push_back(std::move(p));
            }
            if (gevonden == 0)
                zonderPunten << QFileInfo(naam).fileName();
        }
        const int toegevoegd = static_cast<int>(punten.size() - eerder);
        if (!heeftRuimte(*ijkpunten_, std::size_t(toegevoegd)))
            return;
        QString tekst = QStringLiteral("%1 %2 toegevoegd uit %3 %4.")
                            .arg(toegevoegd)
                            .arg(toegevoegd == 1 ? QStringLiteral("ijkpunt") : QStringLiteral("ijkpunten"))
                            .arg(namen.size())
                            .arg(namen.size() == 1 ? QStringLiteral("brouwsel") : QStringLiteral("brouwsels"));
        if (dubbel > 0)
            tekst += dubbel == 1 ? QStringLiteral("\r1 stond er al in.") : QStringLiteral("\r%1 stonden er al in.").arg(dubbel);
        if (!zonderPunten.isEmpty())
            tekst += QStringLiteral("\rZonder ijkpunt met SG en Brix: %1.").arg(zonderPunten.join(QStringLiteral(", ")));
        if (toegevoegd == 0) {
            dialogen().waarschuwing(tekst);
            return;
        }
        // The points that came, one step.
        std::vector<Logmodel::Rijinhoud> nieuw;
        for (std::size_t i = eerder; i < punten.size(); ++i)
            nieuw.push_back({punten[i].regel, punten[i].alleenGerstemout, {}, {}});
        doeStap(*ijkpunten_, QStringLiteral("ijkpunten uit andere brouwsels"), {}, std::move(nieuw));
        dialogen().informatie(tekst + QStringLiteral("\rKlik op \"Refractometer ijken\" om ze te gebruiken."));
    });
}

void GistingsverloopPagina::refractometerIjkenKlik()
{
    voerUit(dialogen(), [&] {
        TCalibratielijnen& lijnen = omgeving_.werk.Calibratielijnen;
        std::vector<Ijkpunt> punten = ijkpunten_->ijkpunten();
        const int onvolledig = ijkpunten_->rowCount() - static_cast<int>(punten.size());
        if (punten.empty()) {
            dialogen().waarschuwing(QStringLiteral(
                "Geen ijkpunt met SG en Brix: voeg worts toe die met beide instrumenten zijn gemeten."));
            return;
        }
        // The hydrometer through its own line; the Brix as read, since its line is what is set here.
        for (Ijkpunt& p : punten)
            p.SG = bepaalWaarde(lijnen, schaalSG, p.SG * 1000);
        std::string probleem;
        const Gistingsbasis basis = leesBasis(probleem);
        if (!probleem.empty()) {
            dialogen().waarschuwing(QString::fromStdString(probleem) + QLatin1Char('.'));
            return;
        }
        const Refractometerijking ijking = bepaalRefractometerijking(
            punten, basis.recept, basis.constanten, basis.glycerolfactorGisting, ookAndereWorts_->isChecked());

        QStringList weggelaten;
        for (std::size_t i = 0; i < ijking.punten.size(); ++i)
            if (!ijking.punten[i].gebruikt)
                weggelaten << QStringLiteral("%1: %2").arg(
                    QString::fromStdString(logcelTekst(Logregel{punten[i].tijd, {}, {}, false, {}, {}}, Logkolom::Tijd)),
                    QString::fromStdString(ijking.punten[i].reden));
        if (onvolledig > 0)
            weggelaten << QStringLiteral("%1 punten zonder SG of Brix").arg(onvolledig);
        const QString overig = weggelaten.isEmpty()
            ? QString()
            : QStringLiteral("\rNiet gebruikt:\r") + weggelaten.join(QLatin1Char('\r'));
        if (ijking.aantal == 0) {
            dialogen().waarschuwing(QStringLiteral("Geen bruikbaar ijkpunt; de refractometer blijft zoals hij was.")
                                    + overig);
            return;
        }

        lijnen[schaalBrix] = ijking.lijn();
        if (auto* calibratie = window()->findChild<CalibratiePagina*>())
            calibratie->toonLijn(schaalBrix);
        const QString tekst = QString::fromStdString(ijkingsmelding(ijking)) + overig;
        if (ijking.teWeinig)
            dialogen().waarschuwing(tekst);
        else
            dialogen().informatie(tekst);
        herbereken();
    });
}

Gistingslog GistingsverloopPagina::log() const
{
    return {metingen_->regels(), ijkpunten_->ijkpuntregels()};
}

void GistingsverloopPagina::doeStap(Logmodel& model, const QString& tekst, std::vector<Logmodel::Rijinhoud> weg,
                                    std::vector<Logmodel::Rijinhoud> erbij)
{
    stappen_->push(new Logstap(model, tekst, std::move(weg), std::move(erbij), false, bezig_));
}

void GistingsverloopPagina::ongedaanMaken()
{
    if (!stappen_->canUndo())
        return;
    const auto* stap = static_cast<const Logstap*>(stappen_->command(stappen_->index() - 1));
    stappen_->undo();
    toonStap(*stap);
}

void GistingsverloopPagina::opnieuw()
{
    if (!stappen_->canRedo())
        return;
    const auto* stap = static_cast<const Logstap*>(stappen_->command(stappen_->index()));
    stappen_->redo();
    toonStap(*stap);
}

void GistingsverloopPagina::toonStap(const Logstap& stap)
{
    // The table of the step, at the first row it brought back.
    QTableView* tabel = &stap.model() == metingen_ ? tabel_ : ijkpuntenTabel_;
    tabs_->setCurrentIndex(tabel == tabel_ ? 0 : 1);
    const int r = stap.getoond().empty() ? -1 : stap.model().rijVan(stap.getoond().front());
    if (r < 0)
        return;
    const QModelIndex cel = stap.model().index(r, std::max(0, tabel->currentIndex().column()));
    tabel->setCurrentIndex(cel);
    tabel->scrollTo(cel);
}

bool GistingsverloopPagina::isSchoon() const { return stappen_->isClean(); }

void GistingsverloopPagina::zetSchoon() { stappen_->setClean(); }

void GistingsverloopPagina::zetLog(const Gistingslog& log)
{
    // Another batch: nothing of the steps of this one can be taken back.
    stappen_->clear();
    // The rows are evaluated once, with what the page holds now.
    metingen_->zetRegels({});
    herbereken();
    metingen_->zetRegels(log.regels);
    ijkpunten_->zetIjkpuntregels(log.ijkpunten);
}
