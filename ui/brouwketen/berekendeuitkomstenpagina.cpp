#include "berekendeuitkomstenpagina.h"

#include "uitkomstenvenster.h"
#include "brouwconstantenvenster.h"
#include "brouwketen.h"
#include "handler.h"
#include "receptvenster.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr const char* transferAanroeper = "recept_brouwconstButtonClick";

// The three attenuation formulas, one per line. Mouse presses pass through to
// the page: the picture is part of its free area.
class Vergistingsformules : public QWidget {
public:
    explicit Vergistingsformules(QWidget* ouder) : QWidget(ouder)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        struct Formule {
            const char* naam;
            const char* uitdrukking;
        };
        static constexpr Formule formules[] = {
            {"werkelijke_vggraad", "(beginextract − werkelijkeindextract) / beginextract"},
            {"Schijnbare_vggraad", "(beginextract − schijnbaareindextract) / beginextract"},
            {"Schijnbare_vggraad_simpel", "(beginSG − eindSG) / (beginSG − 1000)"},
        };
        // In base pixels, magnified as a whole like the diagrams of the other pages.
        QPainter p(this);
        const double factor = schaalVan(this);
        p.scale(factor, factor);
        const int breedte = static_cast<int>(width() / factor);
        const int hoogte = static_cast<int>(height() / factor);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(0, 0, breedte, hoogte).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

        QFont vet = font();
        vet.setPointSizeF(9);
        vet.setBold(true);
        QFont gewoon = vet;
        gewoon.setBold(false);
        const QFontMetrics maat(vet);
        // The names share one column so that the three ":=" line up.
        int naamBreedte = 0;
        for (const auto& f : formules)
            naamBreedte = std::max(naamBreedte, maat.horizontalAdvance(QString::fromUtf8(f.naam)));
        const int regel = (hoogte - 8) / 3;
        int y = 4;
        for (const auto& f : formules) {
            const QRect rij(12, y, breedte - 24, regel);
            p.setPen(QColor(0x1f, 0x3f, 0x7f));
            p.setFont(vet);
            p.drawText(rij, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(f.naam));
            p.setPen(Qt::black);
            p.setFont(gewoon);
            p.drawText(rij.adjusted(naamBreedte + 10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral(":=  ") + QString::fromUtf8(f.uitdrukking));
            y += regel;
        }
    }
};

void toon(QWidget* venster)
{
    venster->show();
    venster->raise();
    venster->activateWindow();
}

} // namespace

UitkomstenPagina::UitkomstenPagina(Omgeving& omgeving, Brouwketen& brouwketen, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
    , brouwketen_(brouwketen)
{
    setObjectName(QStringLiteral("TabSheet1"));

    Button17 = new QPushButton(QStringLiteral("uitkomstenformulier"), this);
    Button17->setObjectName(QStringLiteral("Button17"));
    Button17->setToolTip(QStringLiteral("uitkomsten laten zien via uitkomstenformulier"));
    zetPlek(Button17, QRect(16, 16, 180, 25));
    connect(Button17, &QPushButton::clicked, this, &UitkomstenPagina::Button17Click);

    recept_brouwconstButton = new QPushButton(QStringLiteral("recept/brouwconst -> inputs"), this);
    recept_brouwconstButton->setObjectName(QStringLiteral("recept_brouwconstButton"));
    recept_brouwconstButton->setToolTip(QStringLiteral("invullen via recept formulier /brouwconstanten formulier "));
    zetPlek(recept_brouwconstButton, QRect(212, 16, 180, 25));
    connect(recept_brouwconstButton, &QPushButton::clicked, this, &UitkomstenPagina::recept_brouwconstButtonClick);

    auto* formules = new Vergistingsformules(this);
    zetPlek(formules, QRect(16, 60, 564, 84));
}

void UitkomstenPagina::Button17Click()
{
    voerUit(dialogen(), [this] {
        brouwketen_.bereken();
        omgeving_.vensters.uitkomsten->ToonUitkomsten(omgeving_.werk.resultaat);
    });
}

void UitkomstenPagina::TabSheet1MouseDown()
{
    voerUit(dialogen(), [this] { Button17Click(); });
}

void UitkomstenPagina::recept_brouwconstButtonClick()
{
    voerUit(dialogen(), [this] {
        const Vensters& v = omgeving_.vensters;
        v.recept->aanroeper = QString::fromUtf8(transferAanroeper);
        toon(v.recept);
        v.brouwconstanten->aanroeper = QString::fromUtf8(transferAanroeper);
        toon(v.brouwconstanten);
    });
}

void UitkomstenPagina::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    TabSheet1MouseDown();
}
