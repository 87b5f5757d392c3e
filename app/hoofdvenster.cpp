#include "hoofdvenster.h"

#include "bottelenpagina.h"
#include "brouwconstantenvenster.h"
#include "brouwenpagina.h"
#include "calibratiepagina.h"
#include "destillerenpagina.h"
#include "eindsgpagina.h"
#include "eiwitpagina.h"
#include "gecalibreerdepagina.h"
#include "gistingsverlooppagina.h"
#include "gistenpagina.h"
#include "handler.h"
#include "icoon.h"
#include "informatievenster.h"
#include "infusiepagina.h"
#include "losseberekeningen2pagina.h"
#include "losseberekeningenpagina.h"
#include "moutspecvenster.h"
#include "receptvenster.h"
#include "uitkokenpagina.h"
#include "berekendeuitkomstenpagina.h"
#include "verdampenpagina.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

TForm1::TForm1(Dialogen& dialogen, QWidget* ouder)
    : QWidget(ouder, Qt::Window)
    , omgeving_(dialogen)
    , brouwketen_(omgeving_, this)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Brouwlab V3.0 – Jan 2018"));
    setWindowIcon(brouwlabIcoon());
    resize(629, 573);
    move(240, 17);

    Button2 = new QPushButton(QStringLiteral("licence agreement/ Sponsoring"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry((629 - 217) / 2, 4, 217, 25);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);

    Button1 = new QPushButton(QStringLiteral("Bereken"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(629 - 8 - 90, 4, 90, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    maakPaginas();
    omgeving_.glycerolVeld = findChild<QLineEdit*>(QStringLiteral("glycerolfactorgistingEdit"));
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::maakPaginas()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(8, 32, 609, 489);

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
    p.bottelen = new BottelenPagina(omgeving_);
    voegToe(PageControl1, p.bottelen, "TabSheetBottelen", "bottelen");
    p.uitkoken = new UitkokenPagina(omgeving_);
    voegToe(PageControl1, p.uitkoken, "TabSheetUitkoken", "uitkoken alcohol");
    p.uitkomsten = new UitkomstenPagina(omgeving_, brouwketen_);
    voegToe(PageControl1, p.uitkomsten, "TabSheet1", "berekende uitkomsten");
    p.losseBerekeningen1 = new LosseBerekeningenPagina(omgeving_);
    voegToe(PageControl1, p.losseBerekeningen1, "TabSheetLosseBerekeningen1", "losse berekeningen1");
    p.infusie = new InfusiePagina(omgeving_);
    voegToe(PageControl1, p.infusie, "TabSheetInfusie", "Brouw water infusie");
    p.decoctie = new QWidget;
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
    PageControl2->setGeometry(0, 0, 603, 463);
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

    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(2);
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
}

void TForm1::Button1Click()
{
    voerUit(omgeving_.dialogen, [this] { brouwketen_.bereken(); });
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
