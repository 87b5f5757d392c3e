#include "icoon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap tekenIcoon(int grootte)
{
    QPixmap beeld(grootte, grootte);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(grootte / 64.0, grootte / 64.0);

    // Glass: a tapered body with a handle.
    QPainterPath glas;
    glas.moveTo(14, 14);
    glas.lineTo(44, 14);
    glas.lineTo(41, 58);
    glas.lineTo(17, 58);
    glas.closeSubpath();
    p.setPen(QPen(QColor(90, 60, 20), 2.5));
    p.setBrush(QColor(232, 160, 30));
    p.drawPath(glas);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(43, 24, 12, 20), 5, 5);

    // Bubbles.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 150));
    p.drawEllipse(QPointF(24, 44), 2.2, 2.2);
    p.drawEllipse(QPointF(31, 36), 1.8, 1.8);
    p.drawEllipse(QPointF(27, 28), 1.5, 1.5);

    // Foam head.
    p.setBrush(QColor(255, 252, 240));
    p.setPen(QPen(QColor(200, 190, 170), 1.5));
    p.drawEllipse(QPointF(18, 14), 7, 6);
    p.drawEllipse(QPointF(29, 11), 8, 7);
    p.drawEllipse(QPointF(40, 14), 7, 6);
    return beeld;
}

} // namespace

QIcon brouwlabIcoon()
{
    QIcon icoon;
    for (int grootte : {16, 24, 32, 48, 64, 128})
        icoon.addPixmap(tekenIcoon(grootte));
    return icoon;
}
