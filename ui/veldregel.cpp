/*
 * Small widget builders for the loose calculation forms. maakVeldregel creates a field through
 * maakVeld and lines its label and unit up with it. maakGroep, maakKnop and maakMeldingLabel
 * create named widgets at given places, and toonMelding writes a message into such a label.
 */
#include "veldregel.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

QLineEdit* maakVeldregel(QWidget* ouder, const Veldregel& regel, int labelX)
{
    QLineEdit* veld = maakVeld(ouder, regel.veld);
    if (regel.tip)
        veld->setToolTip(QString::fromUtf8(regel.tip));
    // The label is made at y 0 and then moved by centreerBij to the field's height; the unit label
    // follows the same path.
    centreerBij(maakLabel(ouder, QString::fromUtf8(regel.label), labelX, 0), veld);
    if (*regel.eenheid)
        centreerBij(maakLabel(ouder, QString::fromUtf8(regel.eenheid), veld->x() + veld->width() + 6, 0), veld);
    return veld;
}

QGroupBox* maakGroep(QWidget* ouder, const char* naam, const QString& titel, QRect plek)
{
    auto* groep = new QGroupBox(titel, ouder);
    if (naam)
        groep->setObjectName(QString::fromUtf8(naam));
    zetPlek(groep, plek);
    return groep;
}

QPushButton* maakKnop(QWidget* ouder, const char* naam, const QString& tekst, QRect plek, const QString& tip)
{
    auto* knop = new QPushButton(tekst, ouder);
    knop->setObjectName(QString::fromUtf8(naam));
    zetPlek(knop, plek);
    knop->setToolTip(tip);
    return knop;
}

QLabel* maakMeldingLabel(QWidget* ouder, const char* naam, int x, int y, int breedte)
{
    QLabel* label = maakLabel(ouder, QString(), x, y, breedte);
    label->setObjectName(QString::fromUtf8(naam));
    return label;
}

void toonMelding(QLabel* label, const QString& tekst, bool rood)
{
    QPalette palet = label->palette();
    // When not red, the text takes the parent's text colour, so a message that follows a red one
    // goes back to normal.
    palet.setColor(QPalette::WindowText, rood ? QColor(0xc0, 0, 0) : label->parentWidget()->palette().color(QPalette::WindowText));
    label->setPalette(palet);
    label->setText(tekst);
    label->adjustSize();
}
