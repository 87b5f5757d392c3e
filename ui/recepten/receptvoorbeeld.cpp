/*
 * Shows how one recipe of an already parsed recipe file maps onto the model, before anything
 * changes. Each pick in the combo box runs toonRecept, which calls beeldAf and keeps the result in
 * afbeelding_. From that result it fills the header line, the OG/FG table, the mapping table, the
 * two lists and the red warning line. When beeldAf throws a Receptfout or RekenFout, the reason is
 * shown and OK is disabled. Whoever opened the dialog reads the outcome through afbeelding() and
 * gekozenRecept().
 */
#include "receptvoorbeeld.h"

#include "getallen.h"
#include "rekenfout.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Recipe texts are UTF-8 std::strings; this converts them for display.
QString tekst(const std::string& s) { return QString::fromStdString(s); }
QString getal(double x, int decimalen) { return Getaltekst(x, 1, decimalen); }

// Where a mapped value lands: its window and the page of the brewing chain,
// and the page field's name for the tooltip.
struct Bestemming {
    QString tekst;
    QString veld;
};

// Builds the "naar" column text: the window the value enters (brouwconstanten for a constant,
// otherwise the recipe window), plus the brewing page when the field is one of the eight listed. A
// constant mapping of "vgb" gives "brouwconstanten, brouwen" with veld "vgbEdit". A field not
// listed gives only the window and an empty veld.
Bestemming bestemming(const Toewijzing& t)
{
    struct Plek {
        const char* veld;
        const char* paginaveld;
        const char* pagina;
    };
    static constexpr Plek plekken[] = {
        { "moutgewicht", "moutedit", "brouwen" }, { "extrasuiker", "extrasuikerEdit", "brouwen" },
        { "bottelsuiker", "bottelsuikerEdit", "bottelen" }, { "tempeindgisting", "tempeindgisting1Edit", "bottelen" },
        { "extraheerbaar", "extrahbedit", "brouwen" }, { "msrend", "M_S_Edit", "brouwen" },
        { "vgb", "vgbEdit", "brouwen" }, { "eiwitfactorwort", "eiwitfactoredit", "brouwen" },
    };
    Bestemming b { t.constante ? QStringLiteral("brouwconstanten") : QStringLiteral("receptvenster"), QString() };
    for (const Plek& p : plekken)
        if (t.veld == p.veld) {
            // Each field name appears once in plekken, so at most one page is appended.
            b.tekst += QStringLiteral(", %1").arg(QString::fromUtf8(p.pagina));
            b.veld = QString::fromUtf8(p.paginaveld);
        }
    return b;
}

QTableWidget* maakTabel(QWidget* ouder, const char* naam, const QStringList& koppen)
{
    auto* tabel = new QTableWidget(0, static_cast<int>(koppen.size()), ouder);
    tabel->setObjectName(QString::fromUtf8(naam));
    tabel->setHorizontalHeaderLabels(koppen);
    // Display only: cells cannot be edited, and a click selects the whole row.
    tabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabel->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabel->verticalHeader()->setVisible(false);
    tabel->horizontalHeader()->setStretchLastSection(true);
    tabel->setWordWrap(true);
    tabel->setTextElideMode(Qt::ElideNone);
    // Rows as high as a line of the font, whatever the zoom.
    tabel->verticalHeader()->setMinimumSectionSize(tabel->fontMetrics().height() + 4);
    tabel->verticalHeader()->setDefaultSectionSize(tabel->fontMetrics().height() + 4);
    return tabel;
}

// Puts a fresh item in each column that has a given cell, with its own text as tooltip so clipped
// text can still be read. Columns beyond the given list are not touched.
void zetRij(QTableWidget* tabel, int rij, const QStringList& cellen)
{
    for (int k = 0; k < cellen.size(); ++k) {
        auto* cel = new QTableWidgetItem(cellen[k]);
        cel->setToolTip(cellen[k]);
        // Column 1 holds the numbers in both tables (recipe density, mapped value), so it is
        // right-aligned.
        if (k == 1)
            cel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tabel->setItem(rij, k, cel);
    }
}

QListWidget* maakLijst(QWidget* ouder, const char* naam)
{
    auto* lijst = new QListWidget(ouder);
    lijst->setObjectName(QString::fromUtf8(naam));
    lijst->setWordWrap(true);
    return lijst;
}

// A recipe that states no OG or FG shows a dash instead of a number.
QString dichtheid(const std::optional<double>& sg) { return sg ? getal(*sg, 4) : QStringLiteral("–"); }

} // namespace

// The parsed file is taken by value and moved in, so the dialog holds the recipes it shows.
Receptvoorbeeld::Receptvoorbeeld(Receptbestand bestand, const QString& bestandsnaam, QWidget* ouder)
    : QDialog(ouder)
    , bestand_(std::move(bestand))
{
    setObjectName(QStringLiteral("receptVoorbeeld"));
    setWindowTitle(QStringLiteral("Recept importeren: %1").arg(QFileInfo(bestandsnaam).fileName()));
    // Room for the origin of every value on two or three lines, at every zoom.
    const QFontMetrics maat(font());
    // The size is counted in the current font, about 155 average characters wide and 54 lines
    // high, so it scales with the zoom.
    resize(maat.averageCharWidth() * 155, maat.height() * 54);
    auto* indeling = new QVBoxLayout(this);

    auto* regel = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Recept:"), this);
    keuze_ = new QComboBox(this);
    keuze_->setObjectName(QStringLiteral("receptKeuze"));
    keuze_->setToolTip(QStringLiteral("Het recept dat wordt overgenomen; het bestand heeft er %1.")
                           .arg(bestand_.recepten.size()));
    for (std::size_t i = 0; i < bestand_.recepten.size(); ++i) {
        const std::string& naam = bestand_.recepten[i].naam;
        // Entries are numbered from 1, which keeps unnamed recipes apart.
        keuze_->addItem(QStringLiteral("%1. %2").arg(i + 1).arg(naam.empty() ? QStringLiteral("(naamloos)") : tekst(naam)));
    }
    // With one recipe there is nothing to choose, so the box is shown but disabled.
    keuze_->setEnabled(bestand_.recepten.size() > 1);
    label->setBuddy(keuze_);
    regel->addWidget(label);
    regel->addWidget(keuze_, 1);
    indeling->addLayout(regel);

    kop_ = new QLabel(this);
    kop_->setObjectName(QStringLiteral("receptKop"));
    kop_->setWordWrap(true);
    indeling->addWidget(kop_);

    dichtheden_ = maakTabel(this, "receptDichtheden",
                            { QString(), QStringLiteral("recept"), QStringLiteral("model"), QStringLiteral("verschil") });
    dichtheden_->setToolTip(QStringLiteral("De OG en FG die het recept opgeeft naast die van het model na het overnemen: "
                                           "het gekookte wort en het bier aan het einde van de gisting, voor het bottelen."));
    dichtheden_->setRowCount(2);
    dichtheden_->setSelectionMode(QAbstractItemView::NoSelection);
    dichtheden_->setFocusPolicy(Qt::NoFocus);
    dichtheden_->horizontalHeader()->setStretchLastSection(false);
    dichtheden_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dichtheden_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Exactly the header, two rows and the frame, so with the scroll bars off both rows fit
    // without spare room.
    dichtheden_->setFixedHeight(dichtheden_->horizontalHeader()->sizeHint().height()
                                + 2 * dichtheden_->verticalHeader()->defaultSectionSize() + 2 * dichtheden_->frameWidth());
    auto* dichtheidregel = new QHBoxLayout;
    dichtheidregel->addWidget(dichtheden_);
    dichtheidregel->addStretch(1);
    indeling->addLayout(dichtheidregel);

    indeling->addWidget(new QLabel(QStringLiteral("Overgenomen, per 10 l gekookt wort:"), this));
    toewijzingen_ = maakTabel(this, "receptToewijzingen",
                              { QStringLiteral("veld"), QStringLiteral("waarde"), QStringLiteral("naar"),
                                QStringLiteral("uit het recept") });
    // The origin takes the room that is left and wraps; every row as high as its text.
    for (int k = 0; k < 3; ++k)
        toewijzingen_->horizontalHeader()->setSectionResizeMode(k, QHeaderView::ResizeToContents);
    toewijzingen_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    toewijzingen_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    indeling->addWidget(toewijzingen_, 4);

    auto* onder = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(QStringLiteral("Niet overgenomen (het model heeft er geen plaats voor):"), this));
    nietOvergenomen_ = maakLijst(this, "receptNietOvergenomen");
    links->addWidget(nietOvergenomen_);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel(QStringLiteral("Aannames:"), this));
    aannames_ = maakLijst(this, "receptAannames");
    rechts->addWidget(aannames_);
    onder->addLayout(links, 1);
    onder->addLayout(rechts, 1);
    indeling->addLayout(onder, 2);

    waarschuwingen_ = new QLabel(this);
    waarschuwingen_->setObjectName(QStringLiteral("receptWaarschuwingen"));
    waarschuwingen_->setWordWrap(true);
    QPalette palet = waarschuwingen_->palette();
    palet.setColor(QPalette::WindowText, QColor(0xc0, 0, 0));
    waarschuwingen_->setPalette(palet);
    indeling->addWidget(waarschuwingen_);

    auto* uitleg = new QLabel(QStringLiteral("OK vervangt het brouwsel: de velden van de pagina's, het recept- en "
                                             "brouwconstantenvenster (de andere brouwconstanten krijgen hun "
                                             "standaardwaarde), en naam, datum, volume en notities."),
                              this);
    uitleg->setWordWrap(true);
    indeling->addWidget(uitleg);

    auto* knoppen = new QDialogButtonBox(this);
    ok_ = knoppen->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok_->setObjectName(QStringLiteral("receptOkKnop"));
    auto* annuleren = knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    annuleren->setObjectName(QStringLiteral("receptAnnulerenKnop"));
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    indeling->addWidget(knoppen);

    // Connected only after the items are added, so toonRecept(0) is called by hand to show the
    // first recipe.
    connect(keuze_, &QComboBox::currentIndexChanged, this, &Receptvoorbeeld::toonRecept);
    toonRecept(0);
    ok_->setDefault(true);
    ok_->setFocus();
}

// The index into bestand_.recepten of the recipe shown, or -1 when the box is empty.
int Receptvoorbeeld::gekozenRecept() const { return keuze_->currentIndex(); }

void Receptvoorbeeld::toonRecept(int index)
{
    // Guards against the empty box's -1 and against any index past the recipe list.
    if (index < 0 || index >= static_cast<int>(bestand_.recepten.size()))
        return;
    const Uitwisselrecept& r = bestand_.recepten[index];
    QStringList kop { QString::fromUtf8(formaatNaam(bestand_.formaat)) };
    if (!r.soort.empty())
        kop << tekst(r.soort);
    if (!r.brouwer.empty())
        kop << QStringLiteral("brouwer %1").arg(tekst(r.brouwer));
    kop << QStringLiteral("batch %1 l").arg(getal(r.batchLiter, 2));
    // The efficiency is held as a fraction and shown as a percentage, for example 0.72 as 72 with
    // one decimal.
    if (r.rendement)
        kop << QStringLiteral("rendement %1 %").arg(getal(*r.rendement * 100, 1));
    if (!r.datum.empty())
        kop << QStringLiteral("datum %1").arg(tekst(r.datum));
    kop_->setText(kop.join(QStringLiteral(" · ")));

    // Cleared first, so a failed mapping leaves no result of the previous recipe behind. OK then
    // follows has_value.
    afbeelding_.reset();
    QString fout;
    try {
        afbeelding_ = beeldAf(r);
    } catch (const Receptfout& f) {
        fout = tekst(f.what());
    } catch (const RekenFout& f) {
        fout = QStringLiteral("het model kan dit recept niet doorrekenen (%1)").arg(QString::fromUtf8(f.what()));
    }
    toewijzingen_->setRowCount(0);
    nietOvergenomen_->clear();
    aannames_->clear();
    ok_->setEnabled(afbeelding_.has_value());
    if (!afbeelding_) {
        // On failure, the density rows get only their OG and FG captions written again.
        for (int rij = 0; rij < 2; ++rij)
            zetRij(dichtheden_, rij, { rij == 0 ? QStringLiteral("OG") : QStringLiteral("FG") });
        waarschuwingen_->setText(QStringLiteral("Niet over te nemen: %1.").arg(fout));
        return;
    }
    const Receptafbeelding& a = *afbeelding_;
    // The difference in gravity points, model minus recipe, times 1000: a recipe OG of 1.050
    // against a model 1.0523 gives "2.3 punt". It stays empty when the recipe states no value.
    const auto verschil = [](const std::optional<double>& recept, double model) {
        if (!recept)
            return QString();
        return QStringLiteral("%1 punt").arg(getal((model - *recept) * 1000, 1));
    };
    zetRij(dichtheden_, 0, { QStringLiteral("OG"), dichtheid(a.receptOG), getal(a.modelOG, 4), verschil(a.receptOG, a.modelOG) });
    zetRij(dichtheden_, 1, { QStringLiteral("FG"), dichtheid(a.receptFG), getal(a.modelFG, 4), verschil(a.receptFG, a.modelFG) });
    // The column widths plus both frames become the fixed width, so the table ends at its last
    // column beside the stretch.
    dichtheden_->resizeColumnsToContents();
    int breedte = 2 * dichtheden_->frameWidth();
    for (int k = 0; k < dichtheden_->columnCount(); ++k)
        breedte += dichtheden_->columnWidth(k);
    dichtheden_->setFixedWidth(breedte);

    toewijzingen_->setRowCount(static_cast<int>(a.toewijzingen.size()));
    for (int i = 0; i < toewijzingen_->rowCount(); ++i) {
        const Toewijzing& t = a.toewijzingen[i];
        const Bestemming b = bestemming(t);
        zetRij(toewijzingen_, i,
               { QStringLiteral("%1 (%2)").arg(tekst(t.label), tekst(t.veld)),
                 QStringLiteral("%1 %2").arg(getal(t.waarde, t.decimalen), tekst(t.eenheid)), b.tekst,
                 tekst(t.herkomst) });
        // Replaces the tooltip that zetRij gave this cell with one that also names the page field,
        // for example "brouwconstanten, brouwen (veld vgbEdit)".
        toewijzingen_->item(i, 2)->setToolTip(QStringLiteral("%1 (veld %2)").arg(b.tekst, b.veld));
    }

    for (const std::string& s : a.nietOvergenomen)
        nietOvergenomen_->addItem(tekst(s));
    // A placeholder, so an empty list reads as nothing left out rather than as an empty box.
    if (a.nietOvergenomen.empty())
        nietOvergenomen_->addItem(QStringLiteral("(niets)"));
    for (const std::string& s : a.aannames)
        aannames_->addItem(tekst(s));
    QStringList w;
    for (const std::string& s : a.waarschuwingen)
        w << tekst(s);
    // One warning per line. With none the label becomes empty, which also removes an earlier
    // failure message.
    waarschuwingen_->setText(w.join(QLatin1Char('\n')));
}
