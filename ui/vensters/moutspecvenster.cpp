#include "moutspecvenster.h"

#include "handler.h"
#include "oplossing.h"
#include "rekenfout.h"

#include <QCloseEvent>
#include <QPushButton>

#include <utility>

namespace {

struct SpecRij {
    const char* naam;
    const char* label;
    const char* hint;
    const char* standaard;
};

constexpr SpecRij specRijen[] = {
    {"MCEdit", "Moisture Content", "gewicht% vocht in mout", "3"},
    {"DBCGEdit", "Extract (DBCG)", "gewicht% suiker tov droog gewicht mout", "80"},
    {"SPEdit", "Soluble Protein", "gewicht% oplosbaar eiwit tov droog gewicht mout", "5"},
};

// The analysis sample: 100 g of malt, its extract dissolved to 1000 ml.
constexpr double monsterMout = 100;     // g
constexpr double monsterVolume = 1000;  // ml
constexpr double suikerSchatting = 75;  // g, start of the sugar fit
constexpr int suikerStappen = 6;        // fixed number of passes, no convergence test

} // namespace

TForm3::TForm3(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder, Qt::Window)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Moutspec"));
    zetVasteGrootte(this, QSize(236, 136));

    int y = 12;
    for (const auto& rij : specRijen) {
        maakLabel(this, QString::fromUtf8(rij.label), 12, y + 4);
        QLineEdit* veld = maakVeld(this, {rij.naam, rij.standaard, Soort::Invoer, 120, y, 73});
        veld->setToolTip(QString::fromUtf8(rij.hint));
        maakLabel(this, QStringLiteral("%"), 200, y + 4);
        y += 28;
    }

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    zetPlek(Button1, QRect(120, 100, 73, 25));
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

void TForm3::Button1Click()
{
    voerUit(dialogen(), [this] {
        double s = suikerSchatting;
        const double MC = lees("MCEdit");
        const double DBCG = lees("DBCGEdit");
        const double SP = lees("SPEdit");
        const double D = eindig((1 - deel(MC, 100)) * monsterMout);
        const double X = deel(D * DBCG, 100);
        // All extract counted as sugar: the Plato the analysis stands for.
        const double Pref = BerekenOplossing(monsterVolume, X, 0, 0, 0).Plato;
        const double E = deel(D * SP, 100);
        // The sugar that, with the protein, gives that same Plato.
        for (int i = 0; i < suikerStappen; ++i) {
            const TOplossingswaarden o = BerekenOplossing(monsterVolume, s, E, 0, 0);
            s = deel(s * Pref, o.Plato);
        }
        suiker_ = s;
        eiwit_ = E;
        close();
        if (sluitFout_)
            std::rethrow_exception(std::exchange(sluitFout_, nullptr));
    });
}

void TForm3::FormClose()
{
    voerUit(dialogen(), [this] { emit naarHoofdvenster(deel(suiker_, 100), deel(eiwit_, 100)); });
}

void TForm3::closeEvent(QCloseEvent* event)
{
    // Inside a handler a fault must not cross Qt's event dispatch: it is kept,
    // the window stays open, and Button1Click raises it again.
    try {
        FormClose();
    } catch (...) {
        sluitFout_ = std::current_exception();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
