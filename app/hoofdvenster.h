#pragma once
// The main window "Form1": a menu bar, the top strip with the information button
// and "Bereken", the pages of PageControl1 (with PageControl2 on
// "Alcoholberekeningen") chosen from a list on the left, and a status bar with
// the figures of the working result.

#include "brouwketen.h"
#include "handler.h"
#include "omgeving.h"

#include <QFont>
#include <QMainWindow>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

class Brouwbestand;

class Brouwbestand;
class Instellingen;

class QAction;
class QKeySequence;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabWidget;
class BrouwenPagina;
class GistenPagina;
class BottelenPagina;
class UitkokenPagina;
class UitkomstenPagina;
class LosseBerekeningenPagina;
class InfusiePagina;
class EiwitPagina;
class LosseBerekeningen2Pagina;
class EindSGPagina;
class VerdampenPagina;
class DestillerenPagina;
class CalibratiePagina;
class GecalibreerdePagina;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(Dialogen& dialogen, Instellingen& instellingen, QWidget* ouder = nullptr);
    ~TForm1() override;

    // Hands the secondary windows, created after this one, to the pages.
    void koppelVensters(const Vensters& vensters);

    Omgeving& omgeving() { return omgeving_; }
    // "Bereken" and the chain run on copies of the pages' inputs.
    Brouwketen& brouwketen() { return brouwketen_; }
    // The brew file of the batch; null until koppelVensters.
    Brouwbestand* brouwbestand() const { return brouwbestand_; }
    QTabWidget* PageControl1 = nullptr;
    QTabWidget* PageControl2 = nullptr;

    // The zoom steps of the view menu, in % of the standard font.
    static constexpr std::array<int, 8> zoomStappen { 80, 90, 100, 110, 125, 150, 175, 200 };
    // The font of zoom 100 %: sets it, and lays out this window and the
    // secondary windows for it. The windows are built at the base font first.
    void zetStandaardLettertype(const QFont& lettertype);
    int zoom() const { return zoomStappen[zoomStap_]; }
    // Sets the zoom to one of the steps, and remembers it; another value changes nothing.
    void zetZoom(int procent);

    // The zoom, size, place and maximised state of the last run, each as far as
    // it is sound: a zoom of the steps, a size no larger than the screen, a place
    // on one of the screens. Without them the window stays at 100 %, at its own
    // size and at its first place. Call once, before the window is shown.
    void herstelVensterstand();
    // Remembers the window's size, place and maximised state (on closing).
    void bewaarVensterstand();

public slots:
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Inzoomen();
    void Uitzoomen();
    void NormaleGrootte();
    void Afsluiten();
    void Over();
    // Menu Bewerken: the steps of the fermentation log, shown on its page.
    void OngedaanMaken();
    void Opnieuw();

protected:
    void closeEvent(QCloseEvent* gebeurtenis) override;
    void showEvent(QShowEvent* gebeurtenis) override;
    // Tab and Shift+Tab go round the whole window, also from the last field of a
    // page inside the scrolling page area.
    bool focusNextPrevChild(bool volgende) override;

private:
    void maakBovenbalk();
    void maakPaginas();
    void maakPaginaLijst();
    void maakMenus();
    QMenu* maakMenu(const char* naam, const QString& titel);
    QAction* maakActie(QMenu* menu, const char* naam, const QString& tekst, std::initializer_list<QKeySequence> toetsen,
        void (TForm1::*handler)());
    // Lays out every window for the application font, and the shell of this one:
    // the strip, the list, the page area and the window's minimum size.
    void legUit();
    // After every handler: the status bar follows the working result when a
    // calculation has replaced it.
    void volgWerkresultaat();
    // The status bar shows tekst, the figures of a calculation or why there are
    // none, for the brewing-chain fields as they are now; once one of them
    // changes, "(invoer gewijzigd)" follows.
    void toonStatus(const QString& tekst);
    void volgKeteninvoer();
    // The numbers of the brewing-chain fields "Bereken" reads (none for a text
    // that is not a number).
    std::vector<std::optional<double>> keteninvoer() const;
    // After "Openen" and a recipe import: the brewing chain on copies of the
    // pages' inputs fills the result fields and the status bar; the working
    // records stay as opened.
    void rekenNaOpenen();
    // Gives the window the size it asks for, within its screen, when it still
    // has the size the program chose last (one the user set stays).
    void neemStandaardgrootte();

    Omgeving omgeving_;
    Brouwketen brouwketen_;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    Brouwbestand* brouwbestand_ = nullptr;
    QListWidget* paginaLijst_ = nullptr;
    QScrollArea* paginaVlak_ = nullptr;
    QLabel* statusTekst_ = nullptr;

    QFont standaardLettertype_;
    int zoomStap_ = 2; // 100 %
    // The size the program chose last: a window still at it follows the zoom;
    // one the user has sized keeps its size.
    QSize standaardGrootte_;

    // The status bar shows the working result of this many runs, or a later
    // calculation on copies; statusInvoer_ holds the brewing-chain fields then.
    std::uint64_t getoondeRuns_ = 0;
    QString statusBasis_;
    std::vector<std::optional<double>> statusInvoer_;
    NaElkeHandler naHandler_;

    struct Paginas {
        BrouwenPagina* brouwen = nullptr;
        GistenPagina* gisten = nullptr;
        BottelenPagina* bottelen = nullptr;
        UitkokenPagina* uitkoken = nullptr;
        UitkomstenPagina* uitkomsten = nullptr;
        LosseBerekeningenPagina* losseBerekeningen1 = nullptr;
        InfusiePagina* infusie = nullptr;
        QWidget* decoctie = nullptr;
        EiwitPagina* eiwit = nullptr;
        QWidget* alcoholberekeningen = nullptr;
        LosseBerekeningen2Pagina* losseBerekeningen2 = nullptr;
        EindSGPagina* eindSG = nullptr;
        VerdampenPagina* verdampen = nullptr;
        DestillerenPagina* destilleren = nullptr;
        CalibratiePagina* calibratie = nullptr;
        GecalibreerdePagina* gecalibreerd = nullptr;
    } paginas_;
};
