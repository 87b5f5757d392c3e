#pragma once
// The main window "Form1": the top strip with "Bereken" and the information
// button, and the pages of PageControl1 (with PageControl2 on "Alcoholberekeningen").

#include "brouwketen.h"
#include "omgeving.h"

#include <QWidget>

class QMenu;
class QPushButton;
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

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(Dialogen& dialogen, QWidget* ouder = nullptr);
    ~TForm1() override;

    // Hands the secondary windows, created after this one, to the pages.
    void koppelVensters(const Vensters& vensters);

    Omgeving& omgeving() { return omgeving_; }
    QTabWidget* PageControl1 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    // The file menu's actions; their shortcuts work in the window.
    QMenu* menuBestand = nullptr;

public slots:
    void FormCreate();
    void Button1Click();
    void Button2Click();

private:
    void maakPaginas();

    Omgeving omgeving_;
    Brouwketen brouwketen_;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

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
