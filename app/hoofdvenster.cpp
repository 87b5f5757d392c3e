#include "hoofdvenster.h"

#include "batchbladafdruk.h"
#include "berekendeuitkomstenpagina.h"
#include "bottelenpagina.h"
#include "brouwbestand.h"
#include "receptuitwisseling.h"
#include "brouwconstantenvenster.h"
#include "brouwenpagina.h"
#include "calibratiepagina.h"
#include "decoctiepagina.h"
#include "destillerenpagina.h"
#include "eindsgpagina.h"
#include "eiwitpagina.h"
#include "gecalibreerdepagina.h"
#include "getallen.h"
#include "gistingsverlooppagina.h"
#include "gistenpagina.h"
#include "icoon.h"
#include "informatievenster.h"
#include "infusiepagina.h"
#include "instellingen.h"
#include "losseberekeningen2pagina.h"
#include "losseberekeningenpagina.h"
#include "moutspecvenster.h"
#include "receptvenster.h"
#include "scherm.h"
#include "statusgetallen.h"
#include "toetsenbord.h"
#include "uitkokenpagina.h"
#include "uitkomstenvenster.h"
#include "verdampenpagina.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <variant>

namespace {

// The size of a page of PageControl1 in base pixels: what the pages were laid out in.
constexpr QSize paginaMaat(603, 463);

// The pages, centred in the room the window leaves them; a window smaller than a
// page scrolls it instead of cutting it off. It asks for the room of the whole page.
class PaginaVlak : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const int rand = 2 * frameWidth();
        return widget() ? widget()->size() + QSize(rand, rand) : QScrollArea::sizeHint();
    }
};

// "OG 1050.3 · FG 1010.2 · 5.24 % vol · schijnbare vergisting 80 %", without the
// figures that could not be formed.
QString statusregel(const Statusgetallen& s)
{
    QStringList delen;
    if (s.OG)
        delen << QStringLiteral("OG ") + Getaltekst(*s.OG, 1, 1);
    if (s.FG)
        delen << QStringLiteral("FG ") + Getaltekst(*s.FG, 1, 1);
    if (s.alcvolp)
        delen << Getaltekst(*s.alcvolp, 1, 2) + QStringLiteral(" % vol");
    if (s.alcvolpVoorBottelen)
        delen << Getaltekst(*s.alcvolpVoorBottelen, 1, 2) + QStringLiteral(" % vol voor bottelen");
    if (s.schijnbareVergisting)
        delen << QStringLiteral("schijnbare vergisting ") + Getaltekst(*s.schijnbareVergisting, 1, 0)
                + QStringLiteral(" %");
    return delen.join(QStringLiteral(" · "));
}

// The keys of what the main window remembers.
const QString zoomSleutel = QStringLiteral("beeld/zoom");
const QString plekSleutel = QStringLiteral("hoofdvenster/plek");
const QString gemaximaliseerdSleutel = QStringLiteral("hoofdvenster/gemaximaliseerd");

// The date this file was compiled; GCC takes it from SOURCE_DATE_EPOCH when that is set.
QString bouwdatum()
{
    const QDate datum = QDate::fromString(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
    return datum.isValid() ? QLocale(QLocale::Dutch).toString(datum, QStringLiteral("d MMMM yyyy"))
                           : QString::fromLatin1(__DATE__);
}

} // namespace

#include <initializer_list>

TForm1::TForm1(Dialogen& dialogen, Instellingen& instellingen, QWidget* ouder)
    : QMainWindow(ouder)
    , omgeving_(dialogen, instellingen)
    , brouwketen_(omgeving_, this)
    , standaardLettertype_(QApplication::font())
    , naHandler_([this] { volgWerkresultaat(); })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Brouwlab V3.0 – Jan 2018"));
    setWindowIcon(brouwlabIcoon());
    move(240, 17);

    auto* centraal = new QWidget;
    centraal->setObjectName(QStringLiteral("centraal"));
    setCentralWidget(centraal);
    auto* kolom = new QVBoxLayout(centraal);
    maakBovenbalk();
    maakPaginas();
    maakPaginaLijst();
    auto* rij = new QHBoxLayout;
    rij->addWidget(paginaLijst_);
    rij->addWidget(paginaVlak_, 1);
    kolom->addLayout(rij, 1);

    maakMenus();
    statusBar()->setObjectName(QStringLiteral("statusBalk"));
    statusTekst_ = new QLabel;
    statusTekst_->setObjectName(QStringLiteral("statusTekst"));
    statusBar()->addWidget(statusTekst_, 1);

    omgeving_.glycerolVeld = findChild<QLineEdit*>(QStringLiteral("glycerolfactorgistingEdit"));
    getoondeRuns_ = omgeving_.werk.runs;
    statusInvoer_ = keteninvoer();
    for (const Ketenveld& v : ketenvelden())
        connect(brouwketen_.veld(v.veld), &QLineEdit::textChanged, this, &TForm1::volgKeteninvoer);
    paginas_.bottelen->volgKetenvelden();
    FormCreate();
    legUit();
}

// Another main window built after this one starts at the standard font again.
TForm1::~TForm1()
{
    if (zoom() != 100)
        QApplication::setFont(standaardLettertype_);
}

void TForm1::maakBovenbalk()
{
    auto* balk = new QWidget;
    balk->setObjectName(QStringLiteral("bovenBalk"));
    // Button2 in the middle of the window, Button1 on the right: two columns of
    // equal stretch on either side of Button2.
    auto* rooster = new QGridLayout(balk);
    rooster->setContentsMargins(0, 0, 0, 0);
    rooster->setColumnStretch(0, 1);
    rooster->setColumnStretch(2, 1);

    Button2 = new QPushButton(QStringLiteral("licence agreement/ Sponsoring"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setToolTip(QStringLiteral("Toont de informatie over het programma, de licentie en sponsoring"));
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    rooster->addWidget(Button2, 0, 1);

    Button1 = new QPushButton(QStringLiteral("Bereken"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setToolTip(QStringLiteral(
        "Berekent het hele brouwproces uit de invoer van brouwen, gisten, bottelen en uitkoken alcohol"));
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    rooster->addWidget(Button1, 0, 2, Qt::AlignRight);

    centralWidget()->layout()->addWidget(balk);
}

void TForm1::maakPaginas()
{
    // Its own tab bar is hidden: the list beside it shows every caption.
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    PageControl1->tabBar()->hide();
    paginaVlak_ = new PaginaVlak;
    paginaVlak_->setObjectName(QStringLiteral("paginaVlak"));
    // Tab goes from field to field, not to the area that scrolls them.
    paginaVlak_->setFocusPolicy(Qt::NoFocus);
    paginaVlak_->setAlignment(Qt::AlignCenter);
    paginaVlak_->setWidget(PageControl1);

    auto& p = paginas_;
    auto voegToe = [](QTabWidget* control, QWidget* pagina, const char* naam, const char* titel) {
        if (pagina->objectName().isEmpty())
            pagina->setObjectName(QString::fromUtf8(naam));
        control->addTab(pagina, QString::fromUtf8(titel));
    };
    p.brouwen = new BrouwenPagina(omgeving_);
    voegToe(PageControl1, p.brouwen, "TabSheetBrouwen", "brouwen");
    p.gisten = new GistenPagina(omgeving_);
    voegToe(PageControl1, p.gisten, "TabSheetGisten", "gisten");
    p.bottelen = new BottelenPagina(omgeving_, brouwketen_);
    voegToe(PageControl1, p.bottelen, "TabSheetBottelen", "bottelen");
    p.uitkoken = new UitkokenPagina(omgeving_);
    voegToe(PageControl1, p.uitkoken, "TabSheetUitkoken", "uitkoken alcohol");
    p.uitkomsten = new UitkomstenPagina(omgeving_, brouwketen_);
    voegToe(PageControl1, p.uitkomsten, "TabSheet1", "berekende uitkomsten");
    p.losseBerekeningen1 = new LosseBerekeningenPagina(omgeving_);
    voegToe(PageControl1, p.losseBerekeningen1, "TabSheetLosseBerekeningen1", "losse berekeningen1");
    p.infusie = new InfusiePagina(omgeving_);
    voegToe(PageControl1, p.infusie, "TabSheetInfusie", "Brouw water infusie");
    p.decoctie = new DecoctiePagina(omgeving_);
    voegToe(PageControl1, p.decoctie, "TabSheetDecoctie", "Brouwwater decoctie");
    p.eiwit = new EiwitPagina(omgeving_);
    voegToe(PageControl1, p.eiwit, "TabSheetEiwit", "Eiwit bepaling");
    p.alcoholberekeningen = new QWidget;
    voegToe(PageControl1, p.alcoholberekeningen, "TabSheetAlcoholberekeningen", "Alcoholberekeningen");
    p.losseBerekeningen2 = new LosseBerekeningen2Pagina(omgeving_);
    voegToe(PageControl1, p.losseBerekeningen2, "TabSheetLosseBerekeningen2", "losse berekeningen2");
    voegToe(PageControl1, new GistingsverloopPagina(omgeving_), "TabSheetGistingsverloop", "gistingsverloop");

    PageControl2 = new QTabWidget(p.alcoholberekeningen);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    zetPlek(PageControl2, QRect(QPoint(0, 0), paginaMaat));
    p.eindSG = new EindSGPagina(omgeving_);
    voegToe(PageControl2, p.eindSG, "TabSheetEindSG", "EindSG-EindBrix-BeginSG-BeginBrix");
    p.verdampen = new VerdampenPagina(omgeving_);
    voegToe(PageControl2, p.verdampen, "TabSheetVerdampen", "Alcohol verdampen /aanvullen");
    p.destilleren = new DestillerenPagina(omgeving_);
    voegToe(PageControl2, p.destilleren, "TabSheetDestileren", "Destileren");
    p.calibratie = new CalibratiePagina(omgeving_);
    voegToe(PageControl2, p.calibratie, "TabSheetCalibratie", "hydrometer-refractometer calibratie");
    p.gecalibreerd = new GecalibreerdePagina(omgeving_);
    voegToe(PageControl2, p.gecalibreerd, "TabSheet7", "gecalibreerde metingen");

    // The brewing chain's pages have no button of their own: the top strip's "Bereken" is theirs.
    for (QWidget* pagina : std::initializer_list<QWidget*> { p.brouwen, p.gisten, p.bottelen, p.uitkoken })
        zetHoofdknop(pagina, Button1);

    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(2);
}

void TForm1::maakPaginaLijst()
{
    paginaLijst_ = new QListWidget;
    paginaLijst_->setObjectName(QStringLiteral("paginaLijst"));
    paginaLijst_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    paginaLijst_->setUniformItemSizes(true);
    for (int i = 0; i < PageControl1->count(); ++i)
        paginaLijst_->addItem(PageControl1->tabText(i));
    paginaLijst_->setCurrentRow(PageControl1->currentIndex());
    // Both ways: code that turns PageControl1 to a page moves the list too. Setting
    // the index it already has signals nothing, so the two do not echo.
    connect(paginaLijst_, &QListWidget::currentRowChanged, PageControl1, &QTabWidget::setCurrentIndex);
    connect(PageControl1, &QTabWidget::currentChanged, paginaLijst_, [this](int i) { paginaLijst_->setCurrentRow(i); });
}

QMenu* TForm1::maakMenu(const char* naam, const QString& titel)
{
    QMenu* menu = menuBar()->addMenu(titel);
    menu->setObjectName(QString::fromUtf8(naam));
    // A menu is a window of its own: it takes the font of the main window only so.
    menu->setAttribute(Qt::WA_WindowPropagation);
    return menu;
}

QAction* TForm1::maakActie(QMenu* menu, const char* naam, const QString& tekst,
    std::initializer_list<QKeySequence> toetsen, void (TForm1::*handler)())
{
    QAction* actie = menu->addAction(tekst);
    actie->setObjectName(QString::fromUtf8(naam));
    actie->setShortcuts(QList<QKeySequence>(toetsen));
    // As a click on a button does, the action first leaves the focused field.
    connect(actie, &QAction::triggered, this, [this, handler] {
        voerVerlatenUit(focusWidget());
        (this->*handler)();
    });
    return actie;
}

// The menus in their order, each entry in its order.
void TForm1::maakMenus()
{
    menuBar()->setObjectName(QStringLiteral("menuBalk"));

    QMenu* bestand = maakMenu("menuBestand", QStringLiteral("&Bestand"));
    // The entries for brew files go here, above a separator and "Afsluiten".
    maakActie(bestand, "actieAfsluiten", QStringLiteral("Afsluiten"), { QKeySequence(Qt::CTRL | Qt::Key_Q) },
        &TForm1::Afsluiten);

    // The steps of the fermentation log; a field being typed in takes Ctrl+Z for itself.
    QMenu* bewerken = maakMenu("menuBewerken", QStringLiteral("Be&werken"));
    QAction* ongedaan = maakActie(bewerken, "actieOngedaanMaken", QStringLiteral("Ongedaan maken"),
        { QKeySequence(Qt::CTRL | Qt::Key_Z) }, &TForm1::OngedaanMaken);
    QAction* opnieuw = maakActie(bewerken, "actieOpnieuw", QStringLiteral("Opnieuw"),
        { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) }, &TForm1::Opnieuw);
    if (auto* log = findChild<GistingsverloopPagina*>()) {
        QUndoStack* stappen = log->stappen();
        const auto volg = [stappen, ongedaan, opnieuw] {
            ongedaan->setEnabled(stappen->canUndo());
            opnieuw->setEnabled(stappen->canRedo());
            // What the step was, in the status bar and the tooltip.
            const QString terug = stappen->canUndo() ? QStringLiteral("Maakt ongedaan: %1 (gistingsverloop)").arg(stappen->undoText())
                                                     : QStringLiteral("Niets ongedaan te maken in het gistingsverloop");
            const QString vooruit = stappen->canRedo() ? QStringLiteral("Doet opnieuw: %1 (gistingsverloop)").arg(stappen->redoText())
                                                       : QStringLiteral("Niets opnieuw te doen in het gistingsverloop");
            ongedaan->setStatusTip(terug);
            ongedaan->setToolTip(terug);
            opnieuw->setStatusTip(vooruit);
            opnieuw->setToolTip(vooruit);
        };
        connect(stappen, &QUndoStack::indexChanged, ongedaan, volg);
        connect(stappen, &QUndoStack::cleanChanged, ongedaan, volg);
        volg();
    }

    QMenu* beeld = maakMenu("menuBeeld", QStringLiteral("Bee&ld"));
    maakActie(beeld, "actieInzoomen", QStringLiteral("Inzoomen"),
        { QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) }, &TForm1::Inzoomen);
    maakActie(beeld, "actieUitzoomen", QStringLiteral("Uitzoomen"), { QKeySequence(Qt::CTRL | Qt::Key_Minus) },
        &TForm1::Uitzoomen);
    maakActie(beeld, "actieNormaleGrootte", QStringLiteral("Normale grootte"), { QKeySequence(Qt::CTRL | Qt::Key_0) },
        &TForm1::NormaleGrootte);

    QMenu* help = maakMenu("menuHelp", QStringLiteral("&Help"));
    maakActie(help, "actieInformatie", QStringLiteral("Informatie"), {}, &TForm1::Button2Click);
    maakActie(help, "actieOver", QStringLiteral("Over Brouwlab"), {}, &TForm1::Over);
}

void TForm1::zetStandaardLettertype(const QFont& lettertype)
{
    standaardLettertype_ = lettertype;
    zoomStap_ = static_cast<int>(std::find(zoomStappen.begin(), zoomStappen.end(), 100) - zoomStappen.begin());
    QApplication::setFont(lettertype);
    legUit();
}

void TForm1::zetZoom(int procent)
{
    const auto stap = std::find(zoomStappen.begin(), zoomStappen.end(), procent);
    if (stap == zoomStappen.end() || procent == zoom())
        return;
    zoomStap_ = static_cast<int>(stap - zoomStappen.begin());
    QFont lettertype = standaardLettertype_;
    lettertype.setPointSizeF(standaardLettertype_.pointSizeF() * procent / 100);
    QApplication::setFont(lettertype);
    legUit();
    omgeving_.instellingen.zet(zoomSleutel, procent);
}

void TForm1::herstelVensterstand()
{
    const Instellingen& instellingen = omgeving_.instellingen;
    if (const auto procent = instellingen.geheel(zoomSleutel, zoomStappen.front(), zoomStappen.back()))
        zetZoom(*procent);
    if (const auto plek = instellingen.rechthoek(plekSleutel)) {
        // The contents' place and size; a place off every screen is forgotten,
        // the size still counts.
        if (bereikbaar(*plek))
            setGeometry(QRect(plek->topLeft(), size()));
        const QSize maat = binnenScherm(plek->size(), this);
        resize(maat);
        if (maat != plek->size())
            schuifOpScherm(this);
        // The size the zoom asks for is still the program's; another is the user's.
        standaardGrootte_ = maat == binnenScherm(sizeHint(), this) ? maat : QSize(0, 0);
    }
    if (instellingen.waarheid(gemaximaliseerdSleutel).value_or(false))
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::bewaarVensterstand()
{
    Instellingen& instellingen = omgeving_.instellingen;
    // The contents' place and size of the window as it is when not maximised.
    instellingen.zet(plekSleutel, normalGeometry().isValid() ? normalGeometry() : geometry());
    instellingen.zet(gemaximaliseerdSleutel, isMaximized());
}

void TForm1::closeEvent(QCloseEvent* gebeurtenis)
{
    bewaarVensterstand();
    QMainWindow::closeEvent(gebeurtenis);
}

void TForm1::showEvent(QShowEvent* gebeurtenis)
{
    QMainWindow::showEvent(gebeurtenis);
    // The window system tells the frame once the window is shown: a size the
    // program chose then fits the screen with it.
    if (!gebeurtenis->spontaneous())
        QTimer::singleShot(0, this, [this] {
            if (!isMaximized() && !isFullScreen())
                neemStandaardgrootte();
        });
}

void TForm1::neemStandaardgrootte()
{
    if (standaardGrootte_.isValid() && size() != standaardGrootte_)
        return;
    const QSize maat = binnenScherm(sizeHint(), this);
    if (maat != size())
        resize(maat);
    schuifOpScherm(this);
    standaardGrootte_ = size();
}

void TForm1::Inzoomen() { zetZoom(zoomStappen[std::min<std::size_t>(zoomStap_ + 1, zoomStappen.size() - 1)]); }

void TForm1::Uitzoomen() { zetZoom(zoomStappen[std::max(zoomStap_ - 1, 0)]); }

void TForm1::NormaleGrootte() { zetZoom(100); }

void TForm1::legUit()
{
    const QFont lettertype = QApplication::font();
    const double factor = schaalFactor(lettertype);
    const Vensters& v = omgeving_.vensters;
    for (QWidget* venster :
        std::initializer_list<QWidget*> { this, v.informatie, v.brouwconstanten, v.uitkomsten, v.recept, v.moutspec })
        if (venster)
            schaalVenster(venster, lettertype);

    // The shell, in base pixels: the strip 25 high above the pages, 8 from the sides.
    auto* kolom = static_cast<QBoxLayout*>(centralWidget()->layout());
    kolom->setContentsMargins(geschaald(8, factor), geschaald(4, factor), geschaald(8, factor), geschaald(4, factor));
    kolom->setSpacing(geschaald(4, factor));
    if (auto* rij = kolom->itemAt(1)->layout())
        rij->setSpacing(geschaald(6, factor));
    Button2->setFixedSize(geschaald(QSize(217, 25), factor));
    Button1->setFixedSize(geschaald(QSize(90, 25), factor));
    // Wide enough for the widest page; the control's frame takes a few pixels of it.
    QSize maat = paginaMaat;
    for (int i = 0; i < PageControl1->count(); ++i)
        if (const QVariant breedte = PageControl1->widget(i)->property("basisBreedte"); breedte.isValid())
            maat.setWidth(std::max(maat.width(), breedte.toInt() + 6));
    PageControl1->setFixedSize(geschaald(maat, factor));
    // "Alcoholberekeningen" shows all its tabs, without scroll arrows, when the
    // width of the pages allows: its page control grows from its table width
    // towards what its tab bar asks.
    const int tabbreedte = PageControl2->tabBar()->sizeHint().width() + geschaald(4, factor);
    PageControl2->resize(
        std::clamp(tabbreedte, geschaald(paginaMaat.width(), factor), PageControl1->width()), PageControl2->height());

    // The list as wide as its longest caption and as high as all of them, so that
    // every caption shows whatever the window's size.
    const int tussenruimte = geschaald(2, factor); // around every item
    paginaLijst_->setSpacing(tussenruimte);
    const int rand = 2 * paginaLijst_->frameWidth() + tussenruimte;
    int hoogte = rand;
    for (int i = 0; i < paginaLijst_->count(); ++i)
        hoogte += paginaLijst_->sizeHintForRow(i) + tussenruimte;
    paginaLijst_->setFixedWidth(paginaLijst_->sizeHintForColumn(0) + rand + tussenruimte + geschaald(8, factor));
    paginaLijst_->setMinimumHeight(hoogte);
    statusTekst_->setContentsMargins(geschaald(4, factor), 0, 0, 0);

    // The smallest window still reaches both buttons, every caption, and all of a
    // page through the scroll bars.
    paginaVlak_->setMinimumSize(geschaald(QSize(300, 200), factor));
    // The new font has posted layout requests. Handled now, the sizes below are
    // those of the new font, and a request handled later cannot cut the new size.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Neither the smallest nor the chosen size is larger than the screen: what
    // does not fit, the page area scrolls.
    setMinimumSize(binnenScherm(minimumSizeHint(), this));
    neemStandaardgrootte();
}

void TForm1::volgWerkresultaat()
{
    const Werkgegevens& werk = omgeving_.werk;
    if (werk.runs == getoondeRuns_)
        return;
    getoondeRuns_ = werk.runs;
    toonStatus(statusregel(statusgetallen(werk.resultaat)));
}

std::vector<std::optional<double>> TForm1::keteninvoer() const
{
    std::vector<std::optional<double>> invoer;
    for (const Ketenveld& v : ketenvelden())
        invoer.push_back(getalInTekst(brouwketen_.veld(v.veld)->text()));
    return invoer;
}

void TForm1::toonStatus(const QString& tekst)
{
    statusBasis_ = tekst;
    statusInvoer_ = keteninvoer();
    statusTekst_->setText(tekst);
}

void TForm1::volgKeteninvoer()
{
    if (statusBasis_.isEmpty())
        return;
    const bool gewijzigd = keteninvoer() != statusInvoer_;
    statusTekst_->setText(gewijzigd ? statusBasis_ + QStringLiteral(" (invoer gewijzigd)") : statusBasis_);
}

void TForm1::rekenNaOpenen()
{
    const auto uitkomst = brouwketen_.vulUitkomstenOpKopie();
    if (const auto* r = std::get_if<TBrouwresultaat>(&uitkomst))
        toonStatus(statusregel(statusgetallen(*r)));
    else
        toonStatus(QStringLiteral("niet berekend: ") + std::get<QString>(uitkomst));
}

void TForm1::FormCreate()
{
    voerUit(omgeving_.dialogen, [this] {
        paginas_.eindSG->RadioGroup2Click();
        paginas_.verdampen->RadioGroup3Click();
        paginas_.calibratie->metinghoogexit();
        paginas_.calibratie->metinglaagexit();
        paginas_.calibratie->NeemBerekendOver();
        // Every correction is the identity until a calibration is activated or loaded.
        omgeving_.werk.Calibratielijnen.fill(TCalibratielijn{1, 0});
        paginas_.eiwit->EiwitfactorGroupClick();
    });
}

void TForm1::koppelVensters(const Vensters& vensters)
{
    omgeving_.vensters = vensters;
    if (vensters.recept)
        connect(vensters.recept, &TreceptForm::naarInvoer, this,
                [this](const TRecept& r) { brouwketen_.ReceptNaarInvoer(r); });
    if (vensters.brouwconstanten)
        connect(vensters.brouwconstanten, &TBierparameterForm::naarInvoer, this,
                [this](const TBrouwconstanten& c) { brouwketen_.BrouwconstantenNaarInvoer(c); });
    if (vensters.moutspec)
        connect(vensters.moutspec, &TForm3::naarHoofdvenster, this,
                [this](double suiker, double eiwit) { brouwketen_.moutspecNaarInvoer(suiker, eiwit); });
    // Every window exists now: the start-up state a new batch returns to.
    brouwbestand_ = new Brouwbestand(this, omgeving_, paginas_.calibratie);
    connect(brouwbestand_, &Brouwbestand::geopend, this, &TForm1::rekenNaOpenen);
    connect(brouwbestand_, &Brouwbestand::nieuwBegonnen, this, [this] { toonStatus(QString()); });
    QMenu* bestand = findChild<QMenu*>(QStringLiteral("menuBestand"));
    voegBestandsactiesToe(bestand, *brouwbestand_);
    voegBatchbladActiesToe(bestand, *this, [this] {
        const Brouwselgegevens& b = omgeving_.brouwsel;
        return Batchkop { b.naam.toStdString(),
            b.datum.isValid() ? b.datum.toString(QStringLiteral("d-M-yyyy")).toStdString() : std::string(), b.volume,
            b.notities.toStdString() };
    });
    voegReceptactiesToe(bestand, *new Receptuitwisseling(*this));
    // "Afsluiten" stays the last entry.
    if (auto* afsluiten = findChild<QAction*>(QStringLiteral("actieAfsluiten"))) {
        bestand->removeAction(afsluiten);
        bestand->addSeparator();
        bestand->addAction(afsluiten);
    }
}

bool TForm1::focusNextPrevChild(bool volgende)
{
    QWidget* van = focusWidget();
    if (QMainWindow::focusNextPrevChild(volgende) && focusWidget() != van)
        return true;
    if (!van)
        return false;
    // Qt found nothing (the chain wrapped inside the scroll area): the next widget
    // along the chain that takes Tab focus.
    QWidget* w = van;
    do {
        w = volgende ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w != van && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isVisibleTo(this)
            && w->isEnabled() && isAncestorOf(w)) {
            w->setFocus(volgende ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (w != van);
    return false;
}

void TForm1::Button1Click()
{
    voerUit(omgeving_.dialogen, [this] { brouwketen_.bereken(); });
}

void TForm1::Afsluiten() { close(); }

void TForm1::OngedaanMaken()
{
    if (auto* log = findChild<GistingsverloopPagina*>(); log && log->stappen()->canUndo()) {
        PageControl1->setCurrentWidget(log);
        log->ongedaanMaken();
    }
}

void TForm1::Opnieuw()
{
    if (auto* log = findChild<GistingsverloopPagina*>(); log && log->stappen()->canRedo()) {
        PageControl1->setCurrentWidget(log);
        log->opnieuw();
    }
}

void TForm1::Over()
{
    omgeving_.dialogen.bericht(QStringLiteral("Brouwlab, versie ") + QApplication::applicationVersion()
        + QStringLiteral("\rRekenhulp voor thuisbrouwers\r\rGebouwd op ") + bouwdatum() + QStringLiteral(" met Qt ")
        + QString::fromLatin1(qVersion()) + QStringLiteral("\rLicentie: GPL-3.0-or-later"));
}

void TForm1::Button2Click()
{
    QWidget* info = omgeving_.vensters.informatie;
    if (!info)
        return;
    info->show();
    info->raise();
    info->activateWindow();
}
