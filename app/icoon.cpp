/*
 * Renders the resource SVG into a transparent square image of any size, and gathers six such sizes
 * into one QIcon.
 */
#include "icoon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QImage tekenIcoon(int grootte)
{
    QSvgRenderer svg(QStringLiteral(":/brouwlab.svg"));
    QImage beeld(grootte, grootte, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    // render(&p) without a target rectangle scales the SVG to the whole image, over the
    // transparent fill.
    svg.render(&p);
    return beeld;
}

QIcon brouwlabIcoon()
{
    QIcon icoon;
    for (int grootte : { 16, 24, 32, 48, 64, 128 })
        icoon.addPixmap(QPixmap::fromImage(tekenIcoon(grootte)));
    return icoon;
}
