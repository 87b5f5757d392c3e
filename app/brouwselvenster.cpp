/*
 * Shows the batch's name, brew date, volume and notes in a dialog built from a Brouwselgegevens
 * value, and reads a value back through gegevens. Each edit of the date or volume field runs
 * controleer, which parses both texts, colours a field red with the parse error in its tooltip,
 * and enables OK only when both parse. The accepted handler checks OK's state again before
 * closing. The calendar button opens a popup that writes the chosen day into the date field, which
 * runs controleer in turn. gegevens parses the same texts again, so it returns what controleer
 * accepted.
 */
#include "brouwselvenster.h"

#include "brouwselgegevens.h"
#include "velden.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The tips shown while a field is valid; markeer replaces them with the error while it is not.
const char* datumTip = "Brouwdatum als dd-mm-jjjj (jjjj-mm-dd mag ook); leeg: geen datum";
const char* volumeTip = "Volume bier bij het bottelen, liter, als 19,5 of 19.5 (0–100 000); leeg als het nog niet "
                        "bekend is";

QString alsTekst(double liter)
{
    // The shortest text that reads back as the same number, with a point.
    return liter == 0 ? QString() : QString::number(liter, 'g', QLocale::FloatingPointShortest);
}

// No date, or numbers QDate rejects, give an invalid QDate, which the constructor shows as an
// empty field.
QDate alsQDate(const std::optional<Datum>& d) { return d ? QDate(d->jaar, d->maand, d->dag) : QDate(); }

// The field on red with the reason as its tooltip, or as usual with its own tooltip.
void markeer(QLineEdit* veld, const std::string& fout, const char* tip)
{
    QPalette palet = veld->palette();
    // A valid field gets its parent's base colour back rather than a colour stored earlier.
    palet.setColor(QPalette::Base, fout.empty() ? veld->parentWidget()->palette().color(QPalette::Base)
                                                : QColor(255, 170, 170));
    veld->setPalette(palet);
    // The tooltip quotes the typed text and then gives the parser's reason.
    veld->setToolTip(fout.empty() ? QString::fromUtf8(tip)
                                  : QStringLiteral("\"%1\" wordt niet bewaard: %2")
                                        .arg(veld->text(), QString::fromStdString(fout)));
}

} // namespace

Brouwselvenster::Brouwselvenster(const Brouwselgegevens& g, QWidget* ouder)
    : QDialog(ouder)
    , naam_(new QLineEdit(g.naam, this))
    , datum_(new QLineEdit(g.datum.isValid() ? g.datum.toString(QStringLiteral("dd-MM-yyyy")) : QString(), this))
    , kalender_(new QToolButton(this))
    , volume_(new QLineEdit(alsTekst(g.volume), this))
    , notities_(new QPlainTextEdit(g.notities, this))
{
    setObjectName(QStringLiteral("brouwselVenster"));
    setWindowTitle(QStringLiteral("Brouwselgegevens"));
    naam_->setObjectName(QStringLiteral("brouwselnaamEdit"));
    naam_->setToolTip(QStringLiteral("Naam van het brouwsel, zoals op het batchblad"));

    datum_->setObjectName(QStringLiteral("brouwdatumEdit"));
    datum_->setPlaceholderText(QStringLiteral("dd-mm-jjjj"));
    kalender_->setObjectName(QStringLiteral("brouwdatumKalenderKnop"));
    kalender_->setText(QStringLiteral("…"));
    kalender_->setToolTip(QStringLiteral("Kies de datum in een kalender"));
    connect(kalender_, &QToolButton::clicked, this, &Brouwselvenster::toonKalender);
    auto* datumRij = new QHBoxLayout;
    datumRij->addWidget(datum_);
    datumRij->addWidget(kalender_);

    volume_->setObjectName(QStringLiteral("brouwselvolumeEdit"));
    volume_->setPlaceholderText(QStringLiteral("liter"));

    notities_->setObjectName(QStringLiteral("notitiesEdit"));
    notities_->setTabChangesFocus(true);

    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoppen->setObjectName(QStringLiteral("brouwselKnoppen"));
    ok_ = knoppen->button(QDialogButtonBox::Ok);
    // Accepts only while OK is enabled, so the dialog never closes while controleer rejects a
    // field.
    connect(knoppen, &QDialogButtonBox::accepted, this, [this] {
        if (ok_->isEnabled())
            accept();
    });
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* vorm = new QFormLayout(this);
    vorm->addRow(QStringLiteral("Naam"), naam_);
    vorm->addRow(QStringLiteral("Brouwdatum"), datumRij);
    vorm->addRow(QStringLiteral("Volume bij bottelen (L)"), volume_);
    vorm->addRow(QStringLiteral("Notities"), notities_);
    vorm->addRow(knoppen);
    for (QLineEdit* veld : {datum_, volume_})
        connect(veld, &QLineEdit::textChanged, this, &Brouwselvenster::controleer);
    // Checks the starting texts and sets OK before the first edit.
    controleer();
    // Base pixels, times the factor of the zoomed font the dialog inherits.
    resize(geschaald(QSize(350, 250), schaalFactor(font())));
}

void Brouwselvenster::controleer()
{
    // An empty fout means the text parsed.
    const Datuminvoer datum = leesBrouwdatum(datum_->text().toStdString());
    const Volumeinvoer volume = leesBrouwselvolume(volume_->text().toStdString());
    markeer(datum_, datum.fout, datumTip);
    markeer(volume_, volume.fout, volumeTip);
    ok_->setEnabled(datum.fout.empty() && volume.fout.empty());
}

void Brouwselvenster::toonKalender()
{
    // A Qt::Popup closes on a click outside it and WA_DeleteOnClose then deletes it, so each click
    // of the button builds a new calendar.
    auto* venster = new QWidget(this, Qt::Popup);
    venster->setObjectName(QStringLiteral("brouwdatumKalenderVenster"));
    venster->setAttribute(Qt::WA_DeleteOnClose);
    auto* kalender = new QCalendarWidget(venster);
    kalender->setObjectName(QStringLiteral("brouwdatumKalender"));
    // Dutch month and day names, whatever the system locale.
    kalender->setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    const QDate getypt = alsQDate(leesBrouwdatum(datum_->text().toStdString()).datum);
    // An empty or unreadable date opens the calendar at today.
    kalender->setSelectedDate(getypt.isValid() ? getypt : QDate::currentDate());
    auto* indeling = new QVBoxLayout(venster);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->addWidget(kalender);
    // A click on a day, or Enter on the day the arrow keys reached.
    const auto kies = [this, venster](QDate gekozen) {
        // setText emits textChanged, so controleer runs and clears any red mark on the field.
        datum_->setText(gekozen.toString(QStringLiteral("dd-MM-yyyy")));
        venster->close();
    };
    connect(kalender, &QCalendarWidget::clicked, this, kies);
    connect(kalender, &QCalendarWidget::activated, this, kies);
    venster->adjustSize();
    // Placed just below the date field, in global coordinates, because a popup is a window of its
    // own.
    venster->move(datum_->mapToGlobal(QPoint(0, datum_->height())));
    venster->show();
    kalender->setFocus();
}

Brouwselgegevens Brouwselvenster::gegevens() const
{
    Brouwselgegevens g;
    g.naam = naam_->text();
    // An unreadable or empty date gives an invalid QDate, that is, no date.
    g.datum = alsQDate(leesBrouwdatum(datum_->text().toStdString()).datum);
    g.volume = leesBrouwselvolume(volume_->text().toStdString()).liter;
    g.notities = notities_->toPlainText();
    return g;
}
