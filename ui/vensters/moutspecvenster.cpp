#include "moutspecvenster.h"

#include "handler.h"
#include "moutspec.h"
#include "toetsenbord.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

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

} // namespace

TForm3::TForm3(Omgeving& omgeving, QWidget* ouder)
    : QWidget(ouder, Qt::Window)
    , VeldToegang(this, omgeving.dialogen)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Moutspec"));
    zetVasteGrootte(this, QSize(236, 136));

    int y = 12;
    for (const auto& rij : specRijen) {
        maakLabel(this, QString::fromUtf8(rij.label), 12, y + 4);
        maakVeld(this, {rij.naam, rij.standaard, Soort::Invoer, 120, y, 73, rij.hint});
        maakLabel(this, QStringLiteral("%"), 200, y + 4);
        y += 28;
    }

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    zetPlek(Button1, QRect(120, 100, 73, 25));
    Button1->setToolTip(QStringLiteral("Berekent extraheerbaar deel en eiwitfactor uit de analyse, zet ze op de pagina "
                                       "brouwen en sluit het venster"));
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    zetHoofdknop(this, Button1);
    // Esc is the close box: the window hides and the main window keeps its fields.
    auto* annuleren = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    annuleren->setObjectName(QStringLiteral("annulerenSneltoets"));
    connect(annuleren, &QShortcut::activated, this, &QWidget::close);
}

void TForm3::Button1Click()
{
    voerUit(dialogen(), [this] {
        const double MC = lees("MCEdit");
        const double DBCG = lees("DBCGEdit");
        const double SP = lees("SPEdit");
        const Moutfactoren f = moutfactoren(analyseerMout(MC, DBCG, SP));
        emit naarHoofdvenster(f.suikerPerGramMout, f.eiwitPerGramMout);
        close();
    });
}
