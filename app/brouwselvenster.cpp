#include "brouwselvenster.h"

#include "velden.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

namespace {

// The date edit's lowest date stands for "no date", shown as "geen".
const QDate geenDatum(2000, 1, 1);

} // namespace

Brouwselvenster::Brouwselvenster(const Brouwselgegevens& g, QWidget* ouder)
    : QDialog(ouder)
    , naam_(new QLineEdit(g.naam, this))
    , datum_(new QDateEdit(this))
    , volume_(new QDoubleSpinBox(this))
    , notities_(new QPlainTextEdit(g.notities, this))
{
    setObjectName(QStringLiteral("brouwselVenster"));
    setWindowTitle(QStringLiteral("Brouwselgegevens"));
    naam_->setObjectName(QStringLiteral("brouwselnaamEdit"));
    naam_->setToolTip(QStringLiteral("Naam van het brouwsel, zoals op het batchblad"));

    datum_->setObjectName(QStringLiteral("brouwdatumEdit"));
    datum_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    datum_->setCalendarPopup(true);
    datum_->setMinimumDate(geenDatum);
    datum_->setSpecialValueText(QStringLiteral("geen"));
    datum_->setDate(g.datum.isValid() ? g.datum : geenDatum);
    datum_->setToolTip(QStringLiteral("Brouwdatum; de laagste datum betekent: geen datum"));

    volume_->setObjectName(QStringLiteral("brouwselvolumeEdit"));
    // Numbers keep their point whatever the system locale.
    volume_->setLocale(QLocale::c());
    volume_->setRange(0, 100000);
    volume_->setDecimals(2);
    volume_->setSuffix(QStringLiteral(" L"));
    volume_->setValue(g.volume);
    volume_->setToolTip(QStringLiteral("Volume bier bij het bottelen, liter; 0 als het nog niet bekend is"));

    notities_->setObjectName(QStringLiteral("notitiesEdit"));
    notities_->setTabChangesFocus(true);

    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoppen->setObjectName(QStringLiteral("brouwselKnoppen"));
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* vorm = new QFormLayout(this);
    vorm->addRow(QStringLiteral("Naam"), naam_);
    vorm->addRow(QStringLiteral("Brouwdatum"), datum_);
    vorm->addRow(QStringLiteral("Volume bij bottelen"), volume_);
    vorm->addRow(QStringLiteral("Notities"), notities_);
    vorm->addRow(knoppen);
    // Base pixels, times the factor of the zoomed font the dialog inherits.
    resize(geschaald(QSize(350, 250), schaalFactor(font())));
}

Brouwselgegevens Brouwselvenster::gegevens() const
{
    Brouwselgegevens g;
    g.naam = naam_->text();
    if (datum_->date() != geenDatum)
        g.datum = datum_->date();
    g.volume = volume_->value();
    g.notities = notities_->toPlainText();
    return g;
}
