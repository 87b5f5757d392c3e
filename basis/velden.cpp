/*
 * Builds form controls from tables placed in base pixels and keeps each control's place, the
 * window's fixed size and a control's own font size in dynamic properties, so that schaalVenster
 * can lay the whole window out again for a larger font by multiplying them by one factor. Exit
 * handlers are event filters that are children of their field; a global counter held by
 * ZonderVerlaten silences them, and voerVerlatenUit runs them directly. VeldToegang finds fields
 * and radio groups by object name, reads and writes numbers, and sets or clears the link mark kept
 * in another property.
 */
#include "velden.h"

#include "getallen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

// Dynamic properties of the widgets: what schaalVenster remembers.
constexpr const char* plekSleutel = "brouwlabPlek"; // QRect, base pixels
constexpr const char* grootteSleutel = "brouwlabGrootte"; // QSize, base pixels
constexpr const char* puntenSleutel = "brouwlabPunten"; // double, own font size at the base layout
constexpr const char* schaalSleutel = "brouwlabSchaal"; // double, factor of the last layout

// Captions and numbers alike: what a field or a label on a page holds.
const QString voorbeeldTekst = QStringLiteral("EindBrix na koken/aanvullen 1050.00 brouwconstanten aanpassen");

// The size a label needs at width breedte: its one line, or its wrapped lines.
QSize labelMaat(const QLabel* label, int breedte)
{
    // A wrapping label's height depends on the width it gets; a one-line label ignores breedte and
    // takes its size hint.
    if (label->wordWrap())
        return { breedte, label->heightForWidth(breedte) };
    return label->sizeHint();
}

void schaalLettertype(QWidget* w, double factor)
{
    // Only a control with a font set on itself is scaled here; the others inherit the font
    // schaalVenster gives the window.
    if (!w->testAttribute(Qt::WA_SetFont))
        return;
    // The first call stores the unscaled size, and every later call scales from it, so factors
    // never compound: 9 pt at 1.2 gives 10.8, and a later layout at 1.5 gives 13.5, not 16.2.
    QVariant punten = w->property(puntenSleutel);
    if (!punten.isValid()) {
        punten = w->font().pointSizeF();
        w->setProperty(puntenSleutel, punten);
    }
    QFont f = w->font();
    f.setPointSizeF(punten.toDouble() * factor);
    w->setFont(f);
}

} // namespace

QFont basisLettertype(QFont lettertype)
{
    lettertype.setPointSizeF(basisPunten);
    return lettertype;
}

double schaalFactor(const QFont& lettertype)
{
    const QFontMetricsF nu(lettertype);
    const QFontMetricsF basis(basisLettertype(lettertype));
    // Taking the larger ratio makes the text fit both ways: a height ratio of 1.33 and a width
    // ratio of 1.30 give 1.33.
    return std::max(
        nu.height() / basis.height(), nu.horizontalAdvance(voorbeeldTekst) / basis.horizontalAdvance(voorbeeldTekst));
}

int geschaald(int pixels, double factor) { return static_cast<int>(std::lround(pixels * factor)); }

QRect geschaald(QRect plek, double factor)
{
    // Both edges are rounded and the size is their difference: x 1 and width 1 at factor 1.5 give
    // left 2 and right 3, so a neighbour at x 2 still starts exactly at 3.
    const int links = geschaald(plek.x(), factor);
    const int boven = geschaald(plek.y(), factor);
    return { links, boven, geschaald(plek.x() + plek.width(), factor) - links,
        geschaald(plek.y() + plek.height(), factor) - boven };
}

// A rectangle at the origin rounds its edges at 0 and at the size, which is the same as rounding
// the width and the height.
QSize geschaald(QSize maat, double factor) { return geschaald(QRect(QPoint(), maat), factor).size(); }

namespace {

// w at its place in base pixels times factor; a label never smaller than its text.
void plaats(QWidget* w, QRect plek, double factor)
{
    QRect r = geschaald(plek, factor);
    // expandedTo only grows the box, so a label that already fits keeps its scaled place.
    if (const auto* label = qobject_cast<QLabel*>(w))
        r.setSize(r.size().expandedTo(labelMaat(label, r.width())));
    w->setGeometry(r);
}

} // namespace

void zetPlek(QWidget* w, QRect plek)
{
    // The property always holds the base place; the geometry set below is in real pixels.
    w->setProperty(plekSleutel, plek);
    // A control placed again in a window already laid out for a larger font
    // goes where that layout puts it.
    if (w->window()->property(schaalSleutel).isValid())
        plaats(w, plek, schaalVan(w));
    else
        w->setGeometry(plek);
}

QRect plekVan(const QWidget* w)
{
    const QVariant plek = w->property(plekSleutel);
    // A control never placed by zetPlek reports its pixel geometry, which is not scaled back to
    // base pixels.
    return plek.isValid() ? plek.toRect() : w->geometry();
}

void zetVasteGrootte(QWidget* venster, QSize maat)
{
    venster->setProperty(grootteSleutel, maat);
    // Until schaalVenster runs, the window keeps this size in base pixels.
    venster->setFixedSize(maat);
}

void schaalVenster(QWidget* venster, const QFont& lettertype)
{
    const double factor = schaalFactor(lettertype);
    // The font is set on the window before the controls are placed, so inheriting labels are
    // measured in plaats with the new font.
    venster->setFont(lettertype);
    venster->setProperty(schaalSleutel, factor);
    if (const QVariant maat = venster->property(grootteSleutel); maat.isValid())
        venster->setFixedSize(geschaald(maat.toSize(), factor));
    // findChildren searches the whole tree; controls without a remembered place are left alone.
    for (QWidget* w : venster->findChildren<QWidget*>()) {
        const QVariant plek = w->property(plekSleutel);
        if (!plek.isValid())
            continue;
        // The control's own font is scaled before plaats, so a label is measured with its scaled
        // font.
        schaalLettertype(w, factor);
        plaats(w, plek.toRect(), factor);
    }
}

double schaalVan(const QWidget* w)
{
    const QVariant factor = w->window()->property(schaalSleutel);
    return factor.isValid() ? factor.toDouble() : 1.0;
}

MetBasisLettertype::MetBasisLettertype()
    : bewaard_(QApplication::font())
{
    // The current font is kept in bewaard_ and put back by the destructor, also when building
    // throws.
    QApplication::setFont(basisLettertype(bewaard_));
}

MetBasisLettertype::~MetBasisLettertype() { QApplication::setFont(bewaard_); }

void zetSoort(QLineEdit* veld, Soort soort)
{
    const bool invoer = soort == Soort::Invoer;
    veld->setReadOnly(!invoer);
    // A result field is out of the Tab chain; a click still selects it for copying.
    veld->setFocusPolicy(invoer ? Qt::StrongFocus : Qt::ClickFocus);
    QPalette palet = veld->palette();
    palet.setColor(QPalette::Base, invoer ? QColor(Qt::white) : QColor(Qt::yellow));
    veld->setPalette(palet);
}

Soort soortVan(const QLineEdit* veld) { return veld->isReadOnly() ? Soort::Uitvoer : Soort::Invoer; }

QLineEdit* maakVeld(QWidget* ouder, const VeldRij& rij)
{
    auto* veld = new QLineEdit(QString::fromUtf8(rij.tekst), ouder);
    veld->setObjectName(QString::fromUtf8(rij.naam));
    zetPlek(veld, QRect(rij.x, rij.y, rij.breedte, 21));
    // Cursor at 0 so a long default text shows its beginning.
    veld->setCursorPosition(0);
    zetSoort(veld, rij.soort);
    // A null tip leaves the field without a tooltip.
    if (rij.tip)
        veld->setToolTip(QString::fromUtf8(rij.tip));
    return veld;
}

void maakVelden(QWidget* ouder, std::initializer_list<VeldRij> rijen)
{
    for (const auto& rij : rijen)
        maakVeld(ouder, rij);
}

QLabel* maakLabel(QWidget* ouder, const QString& tekst, int x, int y, int breedte)
{
    QString t = tekst;
    // Each carriage return becomes a newline, which the plain-text label shows as a line break.
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto* label = new QLabel(t, ouder);
    label->setTextFormat(Qt::PlainText);
    // With a positive width the label wraps and its height comes from heightForWidth; otherwise
    // its one-line size hint gives both sizes.
    if (breedte > 0) {
        label->setWordWrap(true);
        zetPlek(label, QRect(x, y, breedte, label->heightForWidth(breedte)));
    }
    else {
        zetPlek(label, QRect(QPoint(x, y), label->sizeHint()));
    }
    return label;
}

void centreerBij(QLabel* label, const QWidget* veld)
{
    const QRect r = veld->geometry();
    // The label's top is the field's top plus half the height difference, rounded down: a field at
    // y 40 of height 21 and a label of height 13 give 44.
    zetPlek(label, QRect(QPoint(label->x(), r.y() + (r.height() - label->height()) / 2), label->size()));
}

void maakLabels(QWidget* ouder, std::initializer_list<LabelRij> rijen)
{
    for (const auto& rij : rijen)
        maakLabel(ouder, QString::fromUtf8(rij.tekst), rij.x, rij.y);
}

namespace {

// A counter, not a flag, so nested ZonderVerlaten objects keep the handlers silent until the
// outermost one ends.
int geblokkeerd = 0; // live ZonderVerlaten objects

class VerlaatFilter : public QObject {
public:
    VerlaatFilter(QObject* ouder, std::function<void()> handler) : QObject(ouder), handler_(std::move(handler)) { }
    void voerUit() const { handler_(); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto reden = static_cast<QFocusEvent*>(event)->reason();
            if (reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason && geblokkeerd == 0)
                handler_();
        }
        // The event is never swallowed: the field still gets its FocusOut.
        return QObject::eventFilter(object, event);
    }

private:
    std::function<void()> handler_;
};

} // namespace

void bijVerlaten(QWidget* veld, std::function<void()> handler)
{
    // The filter is a child of the field, so it dies with it and voerVerlatenUit finds it among
    // the field's children.
    veld->installEventFilter(new VerlaatFilter(veld, std::move(handler)));
}

ZonderVerlaten::ZonderVerlaten() { ++geblokkeerd; }
ZonderVerlaten::~ZonderVerlaten() { --geblokkeerd; }

void verlaatVeld()
{
    // Clearing the focus sends the field a FocusOut that its handler does not ignore, unless a
    // ZonderVerlaten is alive; with no focused widget nothing happens.
    if (QWidget* veld = QApplication::focusWidget())
        veld->clearFocus();
}

void laatVeldLos()
{
    const ZonderVerlaten zonder;
    verlaatVeld();
}

void voerVerlatenUit(QWidget* veld)
{
    if (!veld)
        return;
    // In the order the event filters run: the last installed first.
    const QObjectList kinderen = veld->children();
    // voerUit calls the handler directly, so a live ZonderVerlaten does not stop it here.
    for (auto it = kinderen.rbegin(); it != kinderen.rend(); ++it)
        if (auto* filter = dynamic_cast<VerlaatFilter*>(*it))
            filter->voerUit();
}

RadioGroep::RadioGroep(QWidget* ouder, const char* naam, const QString& titel,
                       std::initializer_list<const char*> items, int begin, QRect plek, int kolommen)
    : QGroupBox(titel, ouder)
    , groep_(new QButtonGroup(this))
{
    setObjectName(QString::fromUtf8(naam));
    zetPlek(this, plek);
    const int n = static_cast<int>(items.size());
    // Rows are rounded up and items fill column by column: 5 items in 2 columns give 3 rows, and
    // item 3 goes to column 1, row 0.
    const int rijen = (n + kolommen - 1) / kolommen;
    const int kolomBreedte = (plek.width() - 12) / kolommen;
    // The title strip (22) is left out and a row is at most 20 high; with no items no row height
    // is needed and 20 is used.
    const int rijHoogte = rijen > 0 ? std::min(20, (plek.height() - 22) / rijen) : 20;
    int i = 0;
    for (const char* item : items) {
        auto* knop = new QRadioButton(QString::fromUtf8(item), this);
        knop->setObjectName(objectName() + QLatin1Char('_') + QString::number(i));
        zetPlek(knop, QRect(8 + (i / rijen) * kolomBreedte, 18 + (i % rijen) * rijHoogte, kolomBreedte - 4, rijHoogte));
        // The id is the item's index, so checkedId gives itemIndex directly, and -1 when no button
        // is checked.
        groep_->addButton(knop, i);
        ++i;
    }
    // An index without a button checks nothing; checking from code does not emit idClicked, so
    // geklikt stays silent.
    setItemIndex(begin);
    connect(groep_, &QButtonGroup::idClicked, this, [this](int) { emit geklikt(); });
}

int RadioGroep::itemIndex() const { return groep_->checkedId(); }

void RadioGroep::setItemIndex(int index)
{
    if (auto* knop = groep_->button(index))
        knop->setChecked(true);
}

int RadioGroep::aantal() const { return static_cast<int>(groep_->buttons().size()); }

QLineEdit* VeldToegang::veld(const char* naam) const
{
    auto* v = basis_->findChild<QLineEdit*>(QString::fromUtf8(naam));
    // The assert works only in debug builds; otherwise an unknown name returns null.
    assert(v && "unknown field name");
    return v;
}

double VeldToegang::lees(const char* naam) const { return LeesGetal(veld(naam)->text(), dialogen_); }

namespace {

// The dynamic property that holds a field's link mark.
constexpr const char* koppeltekst = "koppeltekst";

void zetTekst(QLineEdit* v, double waarde, int breedte, int decimalen)
{
    v->setText(GetalNaarTekst(waarde, breedte, decimalen));
    v->setCursorPosition(0);
}

} // namespace

void markeerKoppeling(QLineEdit* veld) { veld->setProperty(koppeltekst, veld->text()); }

void wisKoppeling(QLineEdit* veld) { veld->setProperty(koppeltekst, QVariant()); }

bool toontKoppeltekst(const QLineEdit* veld)
{
    const QVariant mark = veld->property(koppeltekst);
    // True only while the text is exactly what the linking last wrote; any edit, or a cleared
    // mark, makes it false.
    return mark.isValid() && mark.toString() == veld->text();
}

void VeldToegang::schrijf(const char* naam, double waarde, int breedte, int decimalen) const
{
    QLineEdit* v = veld(naam);
    zetTekst(v, waarde, breedte, decimalen);
    wisKoppeling(v);
}

void VeldToegang::schrijfUitkomst(const char* naam, double waarde, int breedte, int decimalen) const
{
    QLineEdit* v = veld(naam);
    // Getaltekst instead of GetalNaarTekst, so the text of a result can differ from that of
    // schrijf.
    v->setText(Getaltekst(waarde, breedte, decimalen));
    v->setCursorPosition(0);
    wisKoppeling(v);
}

void VeldToegang::schrijfGekoppeld(const char* naam, double waarde, int breedte, int decimalen) const
{
    QLineEdit* v = veld(naam);
    zetTekst(v, waarde, breedte, decimalen);
    markeerKoppeling(v);
}

Getallezer VeldToegang::lezer(const char* naam) const
{
    // The lambda keeps this and the name pointer, so both must outlive the returned lezer.
    return [this, naam] { return lees(naam); };
}

Veldschrijver VeldToegang::schrijver() const
{
    // Writes through schrijf, so every value written this way clears the field's link mark.
    return [this](const Veldwaarde& w) { schrijf(w.veld, w.waarde, w.breedte, w.decimalen); };
}

RadioGroep* VeldToegang::radio(const char* naam) const
{
    auto* r = basis_->findChild<RadioGroep*>(QString::fromUtf8(naam));
    assert(r && "unknown radio group");
    return r;
}
