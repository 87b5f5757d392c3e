/*
 * Shows a logger file's parsed import for review before anything is added: the recognised columns,
 * an optional choice between day-month and month-day, the first rows, and how the new rows fit
 * beside the existing log. The constructor builds every widget and then calls toonRegels once.
 * Choosing an order rewrites import_ through kiesDatumvolgorde and calls toonRegels again, which
 * refills the rows, recomputes bekeken_ from bestaand_ and the imported rows, and updates the
 * labels and the button through zetKnop. datumvolgordeVan picks a default order from a locale's
 * short date format.
 */
#include "importvoorbeeld.h"

#include "logcellen.h"
#include "velden.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds a read-only table whose row count is fixed at creation, with rows 18 pixels high and the
// last column stretched; zetCel fills the cells afterwards.
QTableWidget* maakTabel(QWidget* ouder, const char* naam, const QStringList& koppen, int rijen)
{
    auto* tabel = new QTableWidget(rijen, static_cast<int>(koppen.size()), ouder);
    tabel->setObjectName(QString::fromUtf8(naam));
    tabel->setHorizontalHeaderLabels(koppen);
    tabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabel->verticalHeader()->setDefaultSectionSize(18);
    tabel->horizontalHeader()->setStretchLastSection(true);
    return tabel;
}

// Replaces whatever item the cell held; the table takes ownership of the new item.
void zetCel(QTableWidget* tabel, int rij, int kolom, const QString& tekst)
{
    tabel->setItem(rij, kolom, new QTableWidgetItem(tekst));
}

QLabel* maakTekst(QWidget* ouder, const char* naam)
{
    auto* label = new QLabel(ouder);
    label->setObjectName(QString::fromUtf8(naam));
    label->setWordWrap(true);
    return label;
}

QString tekst(const std::string& s) { return QString::fromStdString(s); }

// "eerste regel 1 maart 2026 14:15, laatste 14 maart 2026 20:00 (13 dagen 6 uur later)"
QString eersteEnLaatste(std::int64_t eerste, std::int64_t laatste)
{
    // Equal times count as "later"; "eerder" appears only when the last row's time lies before the
    // first's.
    const QString richting = laatste >= eerste ? QStringLiteral("later") : QStringLiteral("eerder");
    return QStringLiteral("eerste regel %1, laatste %2 (%3 %4)")
        .arg(tekst(tijdVoluit(eerste)), tekst(tijdVoluit(laatste)), tekst(duurTekst(laatste - eerste)), richting);
}

} // namespace

// Compares the first 'M' with the first 'd' in the format. "M/d/yy" gives 0 < 2, so MaandDag;
// "dd-MM-yyyy" gives 3 > 0, so DagMaand. A format lacking either letter falls back to DagMaand.
Datumvolgorde datumvolgordeVan(const QLocale& locale)
{
    const QString formaat = locale.dateFormat(QLocale::ShortFormat);
    const auto maand = formaat.indexOf(QLatin1Char('M'));
    const auto dag = formaat.indexOf(QLatin1Char('d'));
    return maand >= 0 && dag >= 0 && maand < dag ? Datumvolgorde::MaandDag : Datumvolgorde::DagMaand;
}

// The existing rows are copied into bestaand_, so the merge check can be redone whenever the order
// changes.
Importvoorbeeld::Importvoorbeeld(Meetlogimport import, const QString& bestandsnaam,
                                 const std::vector<Logregel>& bestaand, QWidget* ouder)
    : QDialog(ouder)
    , import_(std::move(import))
    , bestaand_(bestaand)
{
    setObjectName(QStringLiteral("importVoorbeeld"));
    setWindowTitle(QStringLiteral("Importeren: %1").arg(QFileInfo(bestandsnaam).fileName()));
    auto* indeling = new QVBoxLayout(this);

    indeling->addWidget(new QLabel(QStringLiteral("Herkende kolommen"), this));
    auto* kolommen = maakTabel(this, "importKolommen", {QStringLiteral("kolom"), QStringLiteral("kop"),
                                                         QStringLiteral("gebruikt als")},
                               static_cast<int>(import_.kolommen.size()));
    // The table was made with one row per recognised column, so i indexes both the table and
    // import_.kolommen.
    for (int i = 0; i < kolommen->rowCount(); ++i) {
        const Herkendekolom& k = import_.kolommen[i];
        zetCel(kolommen, i, 0, QString::number(k.kolom));
        zetCel(kolommen, i, 1, tekst(k.kop));
        zetCel(kolommen, i, 2, tekst(k.uitleg));
    }
    kolommen->resizeColumnsToContents();
    indeling->addWidget(kolommen, 1);

    // The block dereferences datumvolgorde and takes front() and back() of both regels and
    // andereTijden, so when volgordeTeKiezen is true these must all be present and non-empty.
    if (import_.volgordeTeKiezen()) {
        // Both readings of every date, each with the whole time of the first and last rows.
        auto* groep = new QGroupBox(QStringLiteral("Volgorde van dag en maand"), this);
        groep->setObjectName(QStringLiteral("importVolgordeGroep"));
        auto* g = new QVBoxLayout(groep);
        auto* uitleg = new QLabel(
            QStringLiteral("Geen datum in het bestand wijst de volgorde aan (van \"%1\" tot \"%2\"). Kies:")
                .arg(tekst(import_.eersteTijdtekst), tekst(import_.laatsteTijdtekst)),
            groep);
        uitleg->setWordWrap(true);
        g->addWidget(uitleg);
        // The button for the current order is checked, and its times come from import_.regels; the
        // other button's times come from andereTijden.
        const Datumvolgorde nu = *import_.datumvolgorde;
        const std::int64_t eerste = import_.regels.front().tijd;
        const std::int64_t laatste = import_.regels.back().tijd;
        const std::int64_t andereEerste = import_.andereTijden.front();
        const std::int64_t andereLaatste = import_.andereTijden.back();
        auto* knoppen = new QButtonGroup(groep);
        struct Keuze {
            Datumvolgorde volgorde;
            const char* naam;
            const char* uitlegNaam;
            const char* tekst;
        };
        for (const Keuze& k : {Keuze{Datumvolgorde::DagMaand, "importDagMaandKeuze", "importDagMaandUitleg",
                                     "dag-maand (dd-mm-jjjj)"},
                               Keuze{Datumvolgorde::MaandDag, "importMaandDagKeuze", "importMaandDagUitleg",
                                     "maand-dag (mm-dd-jjjj)"}}) {
            auto* knop = new QRadioButton(QString::fromUtf8(k.tekst), groep);
            knop->setObjectName(QString::fromUtf8(k.naam));
            knop->setChecked(k.volgorde == nu);
            knoppen->addButton(knop);
            auto* tijden = maakTekst(groep, k.uitlegNaam);
            tijden->setText(k.volgorde == nu ? eersteEnLaatste(eerste, laatste)
                                             : eersteEnLaatste(andereEerste, andereLaatste));
            tijden->setContentsMargins(20, 0, 0, 4);
            g->addWidget(knop);
            g->addWidget(tijden);
            // Switching fires toggled on both radio buttons; acting only on the one turned on
            // makes kiesVolgorde run once per change.
            connect(knop, &QRadioButton::toggled, this, [this, volgorde = k.volgorde](bool aan) {
                if (aan)
                    kiesVolgorde(volgorde);
            });
        }
        indeling->addWidget(groep);
    }

    const int n = static_cast<int>(import_.regels.size());
    // For example, a file of 1000 rows gives a table of 20 rows under the heading "1000 regels; de
    // eerste 20:".
    const int getoond = std::min(n, getoondeRegels);
    QString kop = QStringLiteral("%1 regels; de eerste %2:").arg(n).arg(getoond);
    if (import_.tijdInUtc)
        kop += QStringLiteral(" (tijden met tijdzone, omgezet naar de kloktijd van deze computer)");
    indeling->addWidget(new QLabel(kop, this));
    regels_ = maakTabel(this, "importRegels",
                        {QStringLiteral("datum en tijd"), QStringLiteral("SG"), QStringLiteral("temp. °C"),
                         QStringLiteral("notitie")},
                        getoond);
    indeling->addWidget(regels_, 3);

    samenvoeging_ = maakTekst(this, "importSamenvoeging");
    indeling->addWidget(samenvoeging_);
    verAf_ = new QCheckBox(QStringLiteral("Toch toevoegen: de regels horen bij dit brouwsel"), this);
    verAf_->setObjectName(QStringLiteral("importVerAfKeuze"));
    verAf_->setToolTip(QStringLiteral("De nieuwe regels liggen meer dan 30 dagen van het verloop af: "
                                      "vink aan als ze toch bij dit brouwsel horen"));
    // Ticking the box changes only the button state; the merge is not checked again.
    connect(verAf_, &QCheckBox::toggled, this, &Importvoorbeeld::zetKnop);
    indeling->addWidget(verAf_);
    bezwaar_ = maakTekst(this, "importBezwaar");
    // The objection text is drawn in dark red so that it stands apart from the neutral summary.
    QPalette rood = bezwaar_->palette();
    rood.setColor(QPalette::WindowText, QColor(0xc0, 0, 0));
    bezwaar_->setPalette(rood);
    indeling->addWidget(bezwaar_);

    // Cells that were not used in rows that were (an empty temperature, a note cut short).
    if (!import_.meldingen.empty()) {
        QStringList teksten;
        for (const Importmelding& m : import_.meldingen)
            teksten << tekst(m.tekst);
        // For example, 25 messages become the first 20 plus "… en nog 5".
        if (teksten.size() > getoondeRegels) {
            const auto rest = teksten.size() - getoondeRegels;
            teksten = teksten.mid(0, getoondeRegels);
            teksten << QStringLiteral("… en nog %1").arg(rest);
        }
        auto* opmerkingen = new QLabel(teksten.join(QLatin1Char('\n')), this);
        opmerkingen->setObjectName(QStringLiteral("importOpmerkingen"));
        indeling->addWidget(opmerkingen);
    }

    auto* knoppen = new QDialogButtonBox(this);
    ja_ = knoppen->addButton(QStringLiteral("Importeren"), QDialogButtonBox::AcceptRole);
    ja_->setObjectName(QStringLiteral("importBevestigenKnop"));
    auto* nee = knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    nee->setObjectName(QStringLiteral("importAnnulerenKnop"));
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    indeling->addWidget(knoppen);

    // This must come after every widget it touches exists: regels_, samenvoeging_, verAf_,
    // bezwaar_ and ja_.
    toonRegels();
    // Base pixels, times the factor of the zoomed font the dialog inherits.
    resize(geschaald(QSize(600, import_.volgordeTeKiezen() ? 620 : 500), schaalFactor(font())));
}

void Importvoorbeeld::kiesVolgorde(Datumvolgorde volgorde)
{
    // Rewrites the imported rows in the chosen order; toonRegels then refreshes everything derived
    // from them.
    kiesDatumvolgorde(import_, volgorde);
    toonRegels();
}

void Importvoorbeeld::toonRegels()
{
    // Fills only the rows the table was made with; the column order matches the headings set in
    // the constructor.
    for (int i = 0; i < regels_->rowCount(); ++i) {
        const Logregel& r = import_.regels[i];
        int kolom = 0;
        for (Logkolom k : {Logkolom::Tijd, Logkolom::SG, Logkolom::Temperatuur, Logkolom::Notitie})
            zetCel(regels_, i, kolom++, tekst(logcelTekst(r, k)));
    }
    // The whole time shows, however the font is zoomed.
    regels_->resizeColumnsToContents();

    // The merge is judged over all imported rows, not only the ones shown.
    bekeken_ = bekijkSamenvoeging(bestaand_, import_.regels);
    samenvoeging_->setText(tekst(samenvoegingTekst(bekeken_)));
    // The summary is shown only when the log already had rows.
    samenvoeging_->setVisible(bekeken_.bestaand > 0);
    verAf_->setVisible(bekeken_.verAf());
    // Any teVeel text blocks the import; the text is cleared when it is empty so that no stale
    // objection remains after an order change.
    bezwaar_->setText(bekeken_.teVeel.empty() ? QString()
                                              : QStringLiteral("Kan niet worden toegevoegd: %1.").arg(tekst(bekeken_.teVeel)));
    bezwaar_->setVisible(!bekeken_.teVeel.empty());
    zetKnop();
}

void Importvoorbeeld::zetKnop()
{
    // For example, with teVeel empty and verAf true, Importeren stays disabled until the brewer
    // ticks the box; with teVeel non-empty it stays disabled whatever the box says.
    ja_->setEnabled(bekeken_.teVeel.empty() && (!bekeken_.verAf() || verAf_->isChecked()));
}
