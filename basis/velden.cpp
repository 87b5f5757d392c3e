#include "velden.h"

#include "getallen.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QRadioButton>

#include <cassert>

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
    veld->setGeometry(rij.x, rij.y, rij.breedte, 21);
    veld->setCursorPosition(0);
    zetSoort(veld, rij.soort);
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
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto* label = new QLabel(t, ouder);
    label->setTextFormat(Qt::PlainText);
    if (breedte > 0) {
        label->setWordWrap(true);
        label->setFixedWidth(breedte);
    }
    label->adjustSize();
    label->move(x, y);
    return label;
}

void maakLabels(QWidget* ouder, std::initializer_list<LabelRij> rijen)
{
    for (const auto& rij : rijen)
        maakLabel(ouder, QString::fromUtf8(rij.tekst), rij.x, rij.y);
}

namespace {

int geblokkeerd = 0; // live ZonderVerlaten objects

class VerlaatFilter : public QObject {
public:
    VerlaatFilter(QObject* ouder, std::function<void()> handler) : QObject(ouder), handler_(std::move(handler)) { }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto reden = static_cast<QFocusEvent*>(event)->reason();
            if (reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason && geblokkeerd == 0)
                handler_();
        }
        return QObject::eventFilter(object, event);
    }

private:
    std::function<void()> handler_;
};

} // namespace

void bijVerlaten(QWidget* veld, std::function<void()> handler)
{
    veld->installEventFilter(new VerlaatFilter(veld, std::move(handler)));
}

ZonderVerlaten::ZonderVerlaten() { ++geblokkeerd; }
ZonderVerlaten::~ZonderVerlaten() { --geblokkeerd; }

RadioGroep::RadioGroep(QWidget* ouder, const char* naam, const QString& titel,
                       std::initializer_list<const char*> items, int begin, QRect plek, int kolommen)
    : QGroupBox(titel, ouder)
    , groep_(new QButtonGroup(this))
{
    setObjectName(QString::fromUtf8(naam));
    setGeometry(plek);
    const int n = static_cast<int>(items.size());
    const int rijen = (n + kolommen - 1) / kolommen;
    const int kolomBreedte = (plek.width() - 12) / kolommen;
    const int rijHoogte = rijen > 0 ? std::min(20, (plek.height() - 22) / rijen) : 20;
    int i = 0;
    for (const char* item : items) {
        auto* knop = new QRadioButton(QString::fromUtf8(item), this);
        knop->setObjectName(objectName() + QLatin1Char('_') + QString::number(i));
        knop->setGeometry(8 + (i / rijen) * kolomBreedte, 18 + (i % rijen) * rijHoogte, kolomBreedte - 4, rijHoogte);
        groep_->addButton(knop, i);
        ++i;
    }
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
    return mark.isValid() && mark.toString() == veld->text();
}

void VeldToegang::schrijf(const char* naam, double waarde, int breedte, int decimalen) const
{
    QLineEdit* v = veld(naam);
    zetTekst(v, waarde, breedte, decimalen);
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
    return [this, naam] { return lees(naam); };
}

Veldschrijver VeldToegang::schrijver() const
{
    return [this](const Veldwaarde& w) { schrijf(w.veld, w.waarde, w.breedte, w.decimalen); };
}

RadioGroep* VeldToegang::radio(const char* naam) const
{
    auto* r = basis_->findChild<RadioGroep*>(QString::fromUtf8(naam));
    assert(r && "unknown radio group");
    return r;
}
