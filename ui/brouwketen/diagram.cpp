// Drawing helpers for the process diagrams of the brewing-chain pages.

#include "diagram.h"

#include <QColor>
#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <utility>

namespace {

struct Kleuren {
    QColor vulling;
    QColor rand;
};

Kleuren kleurenVan(Vorm vorm)
{
    switch (vorm) {
    case Vorm::Ingredient:
        return {QColor(0xf3, 0xe2, 0xb3), QColor(0x9a, 0x7b, 0x2f)};
    case Vorm::Stap:
        return {QColor(0xcf, 0xe2, 0xf3), QColor(0x4a, 0x78, 0xa8)};
    case Vorm::Deel:
        return {QColor(0xdc, 0xeb, 0xd2), QColor(0x5d, 0x8a, 0x4a)};
    case Vorm::Meting:
        return {QColor(0xe6, 0xdc, 0xf0), QColor(0x7a, 0x5a, 0x9a)};
    case Vorm::Kader:
        break;
    }
    return {QColor(0xfa, 0xfa, 0xf6), QColor(0x8c, 0x8c, 0x8c)};
}

const QColor tekstKleur(0x22, 0x22, 0x22);
const QColor pijlKleur(0x44, 0x44, 0x44);
// Below this height a box has its title on the left, beside its field.
constexpr int lageHoogte = 34;
constexpr double kopLengte = 7;
constexpr double kopBreedte = 3.5;

} // namespace

void tekenTitel(QPainter& p, const char* titel)
{
    p.save();
    QFont f = p.font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() + 1);
    p.setFont(f);
    p.setPen(tekstKleur);
    p.drawText(QPoint(8, 4 + QFontMetrics(f).ascent()), QString::fromUtf8(titel));
    p.restore();
}

void tekenVak(QPainter& p, const Vak& vak)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const Kleuren k = kleurenVan(vak.vorm);
    const QRectF r = QRectF(vak.plek).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(k.rand, vak.vorm == Vorm::Kader ? 1.0 : 1.2));
    p.setBrush(k.vulling);
    const double hoek = vak.vorm == Vorm::Stap ? 7 : 3;
    p.drawRoundedRect(r, hoek, hoek);

    const QString titel = QString::fromUtf8(vak.titel);
    p.setPen(tekstKleur);
    if (vak.vorm == Vorm::Kader) {
        // On the top edge, with the page colour behind it, like a group box.
        QFont f = p.font();
        f.setBold(true);
        p.setFont(f);
        const QFontMetrics m(f);
        const QRect t(vak.plek.left() + vak.titelX, vak.plek.top() - m.height() / 2, m.horizontalAdvance(titel) + 8,
                      m.height());
        p.setPen(Qt::NoPen);
        p.setBrush(k.vulling);
        p.drawRect(t);
        p.setPen(tekstKleur);
        p.drawText(t, Qt::AlignCenter, titel);
    } else if (vak.plek.height() < lageHoogte) {
        p.drawText(vak.plek.adjusted(7, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, titel);
    } else {
        p.drawText(vak.plek.adjusted(3, 2, -3, 0), Qt::AlignHCenter | Qt::AlignTop, titel);
    }
    p.restore();
}

void tekenPijl(QPainter& p, const std::vector<QPoint>& punten, bool kop)
{
    if (punten.size() < 2)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(pijlKleur, 1.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QPolygonF lijn;
    for (const QPoint& q : punten)
        lijn << QPointF(q) + QPointF(0.5, 0.5);
    if (kop) {
        // The line stops where the head starts, so its end does not poke through the tip.
        const QPointF punt = lijn.back();
        const QPointF vorige = lijn[lijn.size() - 2];
        const QLineF laatste(vorige, punt);
        const double lengte = laatste.length();
        if (lengte > 0) {
            const QPointF richting = (punt - vorige) / lengte;
            const QPointF normaal(-richting.y(), richting.x());
            const QPointF basis = punt - richting * kopLengte;
            lijn.back() = basis;
            p.drawPolyline(lijn);
            p.setPen(Qt::NoPen);
            p.setBrush(pijlKleur);
            p.drawPolygon(QPolygonF{punt, basis + normaal * kopBreedte, basis - normaal * kopBreedte});
        }
    } else {
        p.drawPolyline(lijn);
    }
    p.restore();
}

void tekenTekst(QPainter& p, const Tekst& tekst)
{
    p.save();
    p.setPen(tekstKleur);
    p.drawText(QRect(tekst.plek, QSize(300, 21)), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(tekst.tekst));
    p.restore();
}

void tekenLegenda(QPainter& p, int rechts)
{
    p.save();
    const QFontMetrics m(p.font());
    const QString invoer = QStringLiteral("invoer");
    const QString uitkomst = QStringLiteral("uitkomst");
    constexpr int vak = 11;
    constexpr int y = 5;
    int x = rechts - (vak + 4 + m.horizontalAdvance(invoer) + 12 + vak + 4 + m.horizontalAdvance(uitkomst));
    for (const auto& [tekst, kleur] : {std::pair{invoer, QColor(Qt::white)}, std::pair{uitkomst, QColor(Qt::yellow)}}) {
        p.setPen(QColor(0x70, 0x70, 0x70));
        p.setBrush(kleur);
        p.drawRect(x, y, vak, vak);
        x += vak + 4;
        p.setPen(tekstKleur);
        p.drawText(QRect(x, y - 2, m.horizontalAdvance(tekst) + 2, vak + 4), Qt::AlignLeft | Qt::AlignVCenter, tekst);
        x += m.horizontalAdvance(tekst) + 12;
    }
    p.restore();
}

void tekenDiagram(QPainter& p, const Diagram& diagram, int breedte)
{
    for (const Vak& vak : diagram.vakken)
        if (vak.vorm == Vorm::Kader)
            tekenVak(p, vak);
    for (const Vak& vak : diagram.vakken)
        if (vak.vorm != Vorm::Kader)
            tekenVak(p, vak);
    for (const auto& lijn : diagram.lijnen)
        tekenPijl(p, lijn, false);
    for (const auto& pijl : diagram.pijlen)
        tekenPijl(p, pijl);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(pijlKleur);
    for (const QPoint& knoop : diagram.knopen)
        p.drawEllipse(QPointF(knoop) + QPointF(0.5, 0.5), 2.6, 2.6);
    p.restore();
    for (const Tekst& tekst : diagram.teksten)
        tekenTekst(p, tekst);
    tekenTitel(p, diagram.titel);
    tekenLegenda(p, breedte - 6);
}

DiagramPagina::DiagramPagina(Omgeving& omgeving, const Diagram& diagram, QWidget* ouder)
    : QWidget(ouder)
    , VeldToegang(this, omgeving.dialogen)
    , omgeving_(omgeving)
    , diagram_(diagram)
{
}

void DiagramPagina::paintEvent(QPaintEvent*)
{
    // Drawn in base pixels with the base font and magnified as a whole, so the
    // picture stays the one its coordinates were made for, under the fields
    // placed at the same factor.
    QPainter p(this);
    const double factor = schaalVan(this);
    p.scale(factor, factor);
    p.setFont(basisLettertype(font()));
    tekenDiagram(p, diagram_, static_cast<int>(width() / factor));
}
