/*
 * Table model of the fermentation log in one of two kinds: readings, which show computed figures,
 * or calibration points. Each row holds a Logregel, the texts and reasons of any cells typed
 * invalid, and an evaluation made by rekenaar_. Rows are kept in time order. An edit or a single
 * insert evaluates its row at once. A bulk load marks rows as waiting, and evalueerWachtende
 * computes them in runs with QtConcurrent, either blocking or in the background. Background
 * results come back through ontvang and rondAf and are matched to rows by their nummer, because
 * rows may move meanwhile. Changes are reported through gewijzigd, regelsGewijzigd, rijBewerkt and
 * voortgang.
 */
#include "logmodel.h"

#include "getaltekst.h"

#include <QColor>
#include <QtConcurrent/QtConcurrentMap>
#include <QFutureWatcher>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// Geen comes first so that each later value is its Logfiguur plus one, which data relies on when
// it converts.
enum class Figuur { Geen, SG20, WareSG, Plato, Alcohol, Schijnbaar, Werkelijk, Extract, Novotny, Status, Gerstemout };

struct Kolomdef {
    const char* titel;
    const char* uitleg; // the header's tooltip
    // invoer decides editability in flags and which branch data takes.
    int invoer;         // a Logkolom, or -1 for a figure
    Figuur figuur;
};

constexpr int geen = -1;

// clang-format off
const Kolomdef kolomdefs[] = {
    {"datum en tijd", "2026-03-01 14:15 of 01-03-2026 14:15", int(Logkolom::Tijd), Figuur::Geen},
    {"SG", "hydrometer: 1050 of 1.050 (leeg: geen aflezing)", int(Logkolom::SG), Figuur::Geen},
    {"temp. °C", "temperatuur van het monster (leeg: de ijktemperatuur)", int(Logkolom::Temperatuur), Figuur::Geen},
    {"Brix", "refractometer (leeg: geen aflezing)", int(Logkolom::Brix), Figuur::Geen},
    {"notitie", "vrije tekst, hoogstens 2000 tekens", int(Logkolom::Notitie), Figuur::Geen},
    {"SG 20 °C", "de hydrometeraflezing bij 20 °C", geen, Figuur::SG20},
    {"ware SG", "SG van het gistende bier volgens het model", geen, Figuur::WareSG},
    {"Plato", "schijnbaar extract, °P", geen, Figuur::Plato},
    {"% vol", "alcohol tot nu toe", geen, Figuur::Alcohol},
    {"schijnb. vergisting %", "schijnbare vergistingsgraad", geen, Figuur::Schijnbaar},
    {"werk. vergisting %", "werkelijke vergistingsgraad", geen, Figuur::Werkelijk},
    {"werk. extract %", "werkelijk extract, % w/w", geen, Figuur::Extract},
    {"eind-SG Novotný", "controle bij alleen Brix: Novotný's lineaire formule met dezelfde ijking", geen,
     Figuur::Novotny},
    {"status", "", geen, Figuur::Status},
    {"alleen gerstemout", "wort van alleen gerstemout", geen, Figuur::Gerstemout},
};
// clang-format on

// The columns of each kind, as indices into kolomdefs.
const std::vector<int> metingkolommen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
// The calibration point table has no temperature column and no figures, only the barley-malt check
// at index 14.
const std::vector<int> ijkpuntkolommen = {0, 1, 3, 4, 14};

// The tooltip of a figure of a row: what the log evaluates it with.
const char* const figuurbasis = "Berekend met het recept- en brouwconstantenformulier (daar staat wat een fit "
                                "vond), niet met de velden van de pagina's brouwen tot uitkoken alcohol.";

const QColor ongeldigKleur(255, 170, 170);
const QColor uitkomstKleur(255, 255, 204);

// The figures in the order of Logfiguur, one after Geen.
static_assert(int(Figuur::SG20) == 1 + int(Logfiguur::SG20) && int(Figuur::Novotny) == 1 + int(Logfiguur::Novotny)
              && int(Figuur::Alcohol) == 1 + int(Logfiguur::Alcohol));

// Only the two problem statuses have a text; any other status shows an empty cell.
QString statusTekst(Rijstatus s)
{
    switch (s) {
    case Rijstatus::Ongeldig:
        return QStringLiteral("ongeldig");
    case Rijstatus::Onrealistisch:
        return QStringLiteral("onrealistisch");
    default:
        return {};
    }
}

} // namespace

// kolommen_ is fixed by the kind for the model's whole life.
Logmodel::Logmodel(Soort soort, QObject* ouder)
    : QAbstractTableModel(ouder)
    , soort_(soort)
    , kolommen_(soort == Soort::Metingen ? metingkolommen : ijkpuntkolommen)
    , tekenen_(new QTimer(this))
{
    // While background results arrive, gewijzigd is emitted at most once per 300 ms rather than
    // after every batch.
    tekenen_->setSingleShot(true);
    tekenen_->setInterval(300);
    connect(tekenen_, &QTimer::timeout, this, &Logmodel::gewijzigd);
}

// The background job reads blokken_ and must be finished before the model goes.
Logmodel::~Logmodel() { stopAchtergrond(); }

int Logmodel::rowCount(const QModelIndex& ouder) const
{
    return ouder.isValid() ? 0 : static_cast<int>(rijen_.size());
}

int Logmodel::columnCount(const QModelIndex& ouder) const
{
    return ouder.isValid() ? 0 : static_cast<int>(kolommen_.size());
}

// Returns the view column holding that input, or -1 when this kind lacks it (Temperatuur in the
// calibration point table).
int Logmodel::kolomVan(Logkolom kolom) const
{
    for (int k = 0; k < columnCount(); ++k)
        if (kolomdefs[kolommen_[k]].invoer == int(kolom))
            return k;
    return -1;
}

int Logmodel::kolomVan(const char* titel) const
{
    for (int k = 0; k < columnCount(); ++k)
        if (QString::fromUtf8(kolomdefs[kolommen_[k]].titel) == QString::fromUtf8(titel))
            return k;
    return -1;
}

QVariant Logmodel::headerData(int sectie, Qt::Orientation richting, int rol) const
{
    if (richting == Qt::Vertical)
        return rol == Qt::DisplayRole ? QVariant(sectie + 1) : QVariant();
    if (sectie < 0 || sectie >= columnCount())
        return {};
    const Kolomdef& k = kolomdefs[kolommen_[sectie]];
    if (rol == Qt::DisplayRole) {
        // A long caption of a figure on two lines, broken at the blank nearest its
        // middle, so that the column need not be wider than its figures.
        QString titel = QString::fromUtf8(k.titel);
        // For example, "schijnb. vergisting %" (21 characters) has blanks at 8 and 19; |16−21|=5
        // beats |38−21|=17, so it breaks as "schijnb." over "vergisting %".
        constexpr int lang = 13;
        if (soort_ == Soort::Metingen && titel.size() > lang) {
            int beste = -1;
            for (int i = 0; i < titel.size(); ++i)
                if (titel[i] == QLatin1Char(' ')
                    && (beste < 0 || std::abs(2 * i - int(titel.size())) < std::abs(2 * beste - int(titel.size()))))
                    beste = i;
            // A leading blank (position 0) is not used as a break.
            if (beste > 0)
                titel[beste] = QLatin1Char('\n');
        }
        return titel;
    }
    // An empty uitleg, as in the status column, gives no tooltip.
    if (rol == Qt::ToolTipRole && *k.uitleg)
        return QString::fromUtf8(k.uitleg);
    return {};
}

Qt::ItemFlags Logmodel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Kolomdef& k = kolomdefs[kolommen_[index.column()]];
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (k.invoer != geen)
        f |= Qt::ItemIsEditable;
    // The barley-malt cell is toggled by its check box only; it has no editable text.
    if (k.figuur == Figuur::Gerstemout)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant Logmodel::data(const QModelIndex& index, int rol) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Rij& rij = rijen_[index.row()];
    const Kolomdef& k = kolomdefs[kolommen_[index.column()]];
    const Rijuitkomst& u = rij.evaluatie.uitkomst;
    const bool berekend = u.status == Rijstatus::Berekend;

    if (k.invoer != geen) {
        // A rejected text stays in its cell with a pink background and its reason as tooltip,
        // while rij.regel keeps the last accepted value.
        const QString& fout = rij.ongeldigeTekst(k.invoer);
        switch (rol) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return fout.isEmpty() ? QString::fromStdString(logcelTekst(rij.regel, Logkolom(k.invoer))) : fout;
        case Qt::BackgroundRole:
            return fout.isEmpty() ? QVariant() : QVariant(ongeldigKleur);
        case Qt::ToolTipRole:
            return fout.isEmpty() ? QVariant() : QVariant(rij.ongeldig->reden[k.invoer]);
        case Qt::TextAlignmentRole:
            return k.invoer == int(Logkolom::Notitie) || k.invoer == int(Logkolom::Tijd)
                ? QVariant()
                : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
        }
    }
    if (k.figuur == Figuur::Gerstemout)
        return rol == Qt::CheckStateRole ? QVariant(rij.alleenGerstemout ? Qt::Checked : Qt::Unchecked) : QVariant();

    const bool probleem = u.status == Rijstatus::Ongeldig || u.status == Rijstatus::Onrealistisch;
    switch (rol) {
    case Qt::DisplayRole:
        if (k.figuur == Figuur::Status)
            return statusTekst(u.status);
        if (berekend)
            if (const std::string t = logfiguurTekst(rij.evaluatie, Logfiguur(int(k.figuur) - 1)); !t.empty())
                return QString::fromStdString(t);
        return {};
    case Qt::BackgroundRole:
        return k.figuur == Figuur::Status && probleem ? ongeldigKleur : uitkomstKleur;
    case Qt::ToolTipRole:
        // In a problem row, every figure cell shows the reason as its tooltip; otherwise every
        // figure except the status explains how it was computed.
        return probleem ? QVariant(QString::fromStdString(u.reden))
            : k.figuur == Figuur::Status ? QVariant() : QVariant(QString::fromUtf8(figuurbasis));
    case Qt::TextAlignmentRole:
        return k.figuur == Figuur::Status ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool Logmodel::setData(const QModelIndex& index, const QVariant& waarde, int rol)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    Rij& rij = rijen_[index.row()];
    const Kolomdef& k = kolomdefs[kolommen_[index.column()]];
    // The row's content before and after the edit goes out with rijBewerkt.
    const Rijinhoud voor = inhoud(index.row());
    if (k.figuur == Figuur::Gerstemout && rol == Qt::CheckStateRole) {
        rij.alleenGerstemout = waarde.toInt() == Qt::Checked;
    } else if (k.invoer != geen && rol == Qt::EditRole) {
        const QString tekst = waarde.toString();
        Logregel nieuw = rij.regel;
        // zetLogcel parses into a copy; an empty reason means the text was accepted.
        std::string reden = zetLogcel(nieuw, Logkolom(k.invoer), tekst.toStdString());
        // What a brew file can hold: the notes of the whole table have their limit too.
        if (reden.empty() && k.invoer == int(Logkolom::Notitie)
            && notitietekens() - aantalTekens(rij.regel.notitie) + aantalTekens(nieuw.notitie) > maxNotitietekensSamen)
            reden = "de notities van de tabel samen zouden langer worden dan " + aantalMetSpaties(maxNotitietekensSamen)
                + " tekens";
        if (reden.empty())
            rij.regel = std::move(nieuw);
        // The invalid-cell record is copied and the copy is changed, rather than the record the
        // row points to.
        auto ongeldig = std::make_shared<Rij::Ongeldig>(rij.ongeldig ? *rij.ongeldig : Rij::Ongeldig {});
        ongeldig->tekst[k.invoer] = reden.empty() ? QString() : tekst;
        ongeldig->reden[k.invoer] = QString::fromStdString(reden);
        const bool geen = std::all_of(ongeldig->tekst.begin(), ongeldig->tekst.end(),
                                      [](const QString& t) { return t.isEmpty(); });
        // Once no cell holds a rejected text, ongeldig becomes null; heeftOngeldigeCel and
        // evalueerOngeldig test for that.
        rij.ongeldig = geen ? nullptr : std::move(ongeldig);
        // Evaluating after ongeldig is updated lets an invalid cell turn the status to Ongeldig.
        evalueer(rij);
    } else {
        return false;
    }
    int r = index.row();
    const Rijinhoud na = inhoud(r);
    emit dataChanged(this->index(r, 0), this->index(r, columnCount() - 1));
    if (k.invoer == int(Logkolom::Tijd))
        sorteer(r);
    emit gewijzigd();
    emit rijBewerkt(voor, na);
    emit regelsGewijzigd();
    return true;
}

std::size_t Logmodel::notitietekens() const
{
    std::size_t tekens = 0;
    for (const Rij& rij : rijen_)
        tekens += aantalTekens(rij.regel.notitie);
    return tekens;
}

bool Logmodel::heeftOngeldigeCel(int rij) const { return rijen_[rij].ongeldig != nullptr; }

const QString& Logmodel::Rij::ongeldigeTekst(int kolom) const
{
    // A static empty string lets a reference be returned for rows without invalid cells.
    static const QString geen;
    return ongeldig ? ongeldig->tekst[kolom] : geen;
}

bool Logmodel::evalueerOngeldig(Rij& rij) const
{
    // The evaluation is cleared in every case, so a waiting row shows no figures until its result
    // arrives.
    rij.evaluatie = {};
    if (!rij.ongeldig)
        return false;
    // The first invalid cell in column order gives the row's reason.
    for (int k = 0; k < int(rij.ongeldig->tekst.size()); ++k)
        if (!rij.ongeldig->tekst[k].isEmpty()) {
            rij.evaluatie.uitkomst.status = Rijstatus::Ongeldig;
            rij.evaluatie.uitkomst.reden = rij.ongeldig->reden[k].toStdString();
            return true;
        }
    return false;
}

void Logmodel::evalueer(Rij& rij)
{
    // A result of the background for the row as it was is no longer its own.
    rij.nummer = volgendNummer_++;
    rij.wacht = false;
    // Calibration point rows, and all rows while no rekenaar is set, keep only the cleared
    // evaluation.
    if (!evalueerOngeldig(rij) && rekenaar_ && soort_ == Soort::Metingen)
        rij.evaluatie = rekenaar_(rij.regel, nullptr);
}

void Logmodel::stopAchtergrond()
{
    if (!watcher_)
        return;
    // Signals it has queued must not reach a later evaluation.
    watcher_->disconnect(this);
    watcher_->cancel();
    // Waiting until the job is finished ensures it no longer reads blokken_ when that is cleared
    // below.
    watcher_->waitForFinished();
    // deleteLater, since this can run from inside the watcher's own finished signal by way of
    // rondAf.
    watcher_->deleteLater();
    watcher_ = nullptr;
    blokken_.clear();
    ontvangen_.clear();
    tekenen_->stop();
}

void Logmodel::evalueerWachtende()
{
    // What the background had not delivered yet is evaluated again below, with
    // the rows that joined.
    const bool liep = evalueertNog();
    stopAchtergrond();
    // A background that ends here without another: its progress is over.
    const auto klaar = [this, liep] {
        if (liep)
            emit voortgang(totaal_, totaal_);
    };
    // Runs of consecutive rows, each fitted from the row before it: readings
    // minutes apart differ little. A run starts cold, which costs a few rows'
    // work; short runs keep both cores busy to the end and the progress moving.
    constexpr std::size_t run = 512;
    std::vector<Blok> blokken;
    int aantal = 0;
    for (int r = 0; r < rowCount(); ++r) {
        Rij& rij = rijen_[r];
        if (!rij.wacht)
            continue;
        // Rows that need no rekenaar are done here and join no run.
        if (evalueerOngeldig(rij) || !rekenaar_ || soort_ != Soort::Metingen) {
            rij.wacht = false;
            continue;
        }
        if (blokken.empty() || blokken.back().rijen.size() == run) {
            blokken.emplace_back();
            // plek is the run's index in blokken, which comes back as Blokuitkomst.blok so results
            // can be matched to their run in any order.
            blokken.back().plek = blokken.size() - 1;
        }
        Blok& blok = blokken.back();
        blok.nummers.push_back(rij.nummer);
        blok.rijen.push_back(r);
        blok.regels.push_back(rij.regel);
        ++aantal;
    }
    if (blokken.empty()) {
        klaar();
        return;
    }
    // The job holds its own copy of rekenaar_, and each run uses one Warmstart for its consecutive
    // rows.
    const auto reken = [rekenaar = rekenaar_](const Blok& blok) {
        Blokuitkomst uit { blok.plek, {} };
        uit.evaluaties.reserve(blok.regels.size());
        Warmstart warm;
        for (const Logregel& regel : blok.regels)
            uit.evaluaties.push_back(rekenaar(regel, &warm));
        return uit;
    };
    // Few rows are computed in parallel but blocking and applied at once, with no voortgang except
    // the one from klaar.
    if (std::size_t(aantal) <= achtergrondVanaf) {
        const auto uitkomsten
            = QtConcurrent::blockingMapped<std::vector<Blokuitkomst>>(blokken.cbegin(), blokken.cend(), reken);
        for (const Blokuitkomst& uit : uitkomsten)
            pasToe(blokken[uit.blok], uit);
        klaar();
        return;
    }
    // The job reads the runs where they are, in blokken_, until it is finished or stopped.
    blokken_ = std::move(blokken);
    // ontvangen_ marks results already applied, so that rondAf's final sweep over all indices
    // applies none twice.
    ontvangen_.assign(blokken_.size(), false);
    klaar_ = 0;
    totaal_ = aantal;
    watcher_ = new QFutureWatcher<Blokuitkomst>(this);
    connect(watcher_, &QFutureWatcher<Blokuitkomst>::resultsReadyAt, this, &Logmodel::ontvang);
    connect(watcher_, &QFutureWatcher<Blokuitkomst>::finished, this, &Logmodel::rondAf);
    watcher_->setFuture(QtConcurrent::mapped(blokken_.cbegin(), blokken_.cend(), reken));
    emit voortgang(0, totaal_);
}

void Logmodel::pasToe(const Blok& blok, const Blokuitkomst& uit)
{
    int eerste = rowCount(), laatste = -1;
    for (std::size_t i = 0; i < blok.rijen.size(); ++i) {
        // Where the row was, or, when rows were added or removed meanwhile, among the rows of its time.
        int r = blok.rijen[i];
        // The stored index still holds only if the nummer there matches; otherwise the row is
        // searched among the rows of its time.
        if (r >= rowCount() || rijen_[r].nummer != blok.nummers[i]) {
            const std::int64_t t = blok.regels[i].tijd;
            r = int(std::lower_bound(rijen_.begin(), rijen_.end(), t, OpTijd {}) - rijen_.begin());
            while (r < rowCount() && rijen_[r].regel.tijd == t && rijen_[r].nummer != blok.nummers[i])
                ++r;
            if (r >= rowCount() || rijen_[r].nummer != blok.nummers[i])
                continue; // changed or removed: evaluated with its change
        }
        rijen_[r].evaluatie = uit.evaluaties[i];
        rijen_[r].wacht = false;
        eerste = std::min(eerste, r);
        laatste = std::max(laatste, r);
    }
    if (laatste >= 0)
        emit dataChanged(index(eerste, 0), index(laatste, columnCount() - 1));
}

void Logmodel::ontvang(int van, int tot)
{
    if (!watcher_)
        return;
    for (int i = van; i < tot; ++i) {
        // resultsReadyAt ranges may repeat results that were already applied.
        if (ontvangen_[i])
            continue;
        ontvangen_[i] = true;
        const Blokuitkomst uit = watcher_->resultAt(i);
        pasToe(blokken_[uit.blok], uit);
        klaar_ += int(uit.evaluaties.size());
    }
    emit voortgang(klaar_, totaal_);
    // The timer is not restarted while it runs, so a steady stream of results still redraws every
    // 300 ms.
    if (!tekenen_->isActive())
        tekenen_->start();
}

void Logmodel::rondAf()
{
    if (!watcher_)
        return;
    // Applies any results whose signals have not been handled yet, then emits final progress and
    // one gewijzigd.
    ontvang(0, int(ontvangen_.size()));
    stopAchtergrond();
    emit voortgang(totaal_, totaal_);
    emit gewijzigd();
}

void Logmodel::wachtOpEvaluatie()
{
    if (!watcher_)
        return;
    // Blocks the caller until every run is computed, then applies the results as rondAf does.
    watcher_->waitForFinished();
    rondAf();
}

int Logmodel::sorteer(int rij)
{
    const std::int64_t t = rijen_[rij].regel.tijd;
    // Rows of the same time keep their order.
    int nieuw = 0;
    // The new place is the number of other rows that are earlier, or of the same time and before
    // it; with times 10, 20, 30 and row 0 set to 25, nieuw is 2.
    for (int j = 0; j < rowCount(); ++j)
        if (j != rij && (rijen_[j].regel.tijd < t || (rijen_[j].regel.tijd == t && j < rij)))
            ++nieuw;
    if (nieuw == rij)
        return rij;
    // Qt counts the destination before removal, so a move down needs nieuw + 1 (3 in that
    // example).
    beginMoveRows({}, rij, rij, {}, nieuw > rij ? nieuw + 1 : nieuw);
    if (nieuw > rij)
        std::rotate(rijen_.begin() + rij, rijen_.begin() + rij + 1, rijen_.begin() + nieuw + 1);
    else
        std::rotate(rijen_.begin() + nieuw, rijen_.begin() + rij, rijen_.begin() + rij + 1);
    endMoveRows();
    return nieuw;
}

int Logmodel::voegToe(const Logregel& regel, bool alleenGerstemout)
{
    // A new row goes after the rows of the same time.
    const auto plek = std::upper_bound(rijen_.begin(), rijen_.end(), regel.tijd,
                                       [](std::int64_t t, const Rij& r) { return t < r.regel.tijd; });
    const int r = static_cast<int>(plek - rijen_.begin());
    Rij rij;
    rij.regel = regel;
    rij.alleenGerstemout = alleenGerstemout;
    // The single row is evaluated at once, before it is inserted.
    evalueer(rij);
    beginInsertRows({}, r, r);
    rijen_.insert(plek, std::move(rij));
    endInsertRows();
    emit gewijzigd();
    emit regelsGewijzigd();
    return r;
}

void Logmodel::voegRijenToe(std::vector<Rij> rijen, bool vervangen)
{
    beginResetModel();
    if (vervangen)
        rijen_.clear();
    // New rows get fresh numbers and wait; a reset covers the whole reorder.
    for (Rij& rij : rijen) {
        rij.nummer = volgendNummer_++;
        rij.wacht = true;
    }
    rijen_.insert(rijen_.end(), std::make_move_iterator(rijen.begin()), std::make_move_iterator(rijen.end()));
    // The stable sort keeps existing rows before new ones of the same time.
    std::stable_sort(rijen_.begin(), rijen_.end(),
                     [](const Rij& a, const Rij& b) { return a.regel.tijd < b.regel.tijd; });
    endResetModel();
    // This also restarts a running background job, together with the rows it had not delivered.
    evalueerWachtende();
    emit gewijzigd();
    emit regelsGewijzigd();
}

std::vector<Logmodel::Rij> Logmodel::alsRijen(const std::vector<Logregel>& regels)
{
    std::vector<Rij> rijen(regels.size());
    for (std::size_t i = 0; i < regels.size(); ++i)
        rijen[i].regel = regels[i];
    return rijen;
}

void Logmodel::voegToe(const std::vector<Logregel>& regels) { voegRijenToe(alsRijen(regels), false); }

void Logmodel::verwijder(int rij)
{
    // An index out of range is ignored, including the -1 that rijVan gives for a row it cannot
    // find.
    if (rij < 0 || rij >= rowCount())
        return;
    beginRemoveRows({}, rij, rij);
    rijen_.erase(rijen_.begin() + rij);
    endRemoveRows();
    emit gewijzigd();
    emit regelsGewijzigd();
}

Logmodel::Rijinhoud Logmodel::inhoud(int rij) const
{
    const Rij& r = rijen_[rij];
    Rijinhoud inhoud {r.regel, r.alleenGerstemout, {}, {}};
    if (r.ongeldig) {
        inhoud.ongeldig = r.ongeldig->tekst;
        inhoud.reden = r.ongeldig->reden;
    }
    return inhoud;
}

bool Logmodel::heeftInhoud(const Rij& rij, const Rijinhoud& inhoud)
{
    return rij.regel == inhoud.regel && rij.alleenGerstemout == inhoud.alleenGerstemout
        && (rij.ongeldig ? rij.ongeldig->tekst == inhoud.ongeldig && rij.ongeldig->reden == inhoud.reden
                         : std::all_of(inhoud.ongeldig.begin(), inhoud.ongeldig.end(),
                                       [](const QString& t) { return t.isEmpty(); }));
}

Logmodel::Rij Logmodel::alsRij(const Rijinhoud& inhoud)
{
    Rij rij;
    rij.regel = inhoud.regel;
    rij.alleenGerstemout = inhoud.alleenGerstemout;
    // The texts of bad cells only for a row that has one, as setData keeps them.
    if (std::any_of(inhoud.ongeldig.begin(), inhoud.ongeldig.end(), [](const QString& t) { return !t.isEmpty(); }))
        rij.ongeldig = std::make_shared<const Rij::Ongeldig>(Rij::Ongeldig {inhoud.ongeldig, inhoud.reden});
    return rij;
}

std::vector<Logmodel::Rijinhoud> Logmodel::alsInhoud(const std::vector<Logregel>& regels)
{
    std::vector<Rijinhoud> inhoud(regels.size());
    for (std::size_t i = 0; i < regels.size(); ++i)
        inhoud[i].regel = regels[i];
    return inhoud;
}

int Logmodel::rijVan(const Rijinhoud& inhoud) const
{
    // The rows are in time order: only those of its time can be it.
    const auto [van, tot] = std::equal_range(rijen_.begin(), rijen_.end(), inhoud.regel.tijd, OpTijd {});
    // Of identical rows, the first in table order is returned.
    for (auto r = van; r != tot; ++r)
        if (heeftInhoud(*r, inhoud))
            return static_cast<int>(r - rijen_.begin());
    return -1;
}

void Logmodel::voegInhoudToe(const std::vector<Rijinhoud>& rijen)
{
    if (rijen.empty())
        return;
    if (rijen.size() == 1) {
        // One row inserted at its place: the table keeps its current cell.
        Rij rij = alsRij(rijen.front());
        evalueer(rij);
        const auto plek = std::upper_bound(rijen_.begin(), rijen_.end(), rij.regel.tijd, OpTijd {});
        const int r = static_cast<int>(plek - rijen_.begin());
        beginInsertRows({}, r, r);
        rijen_.insert(plek, std::move(rij));
        endInsertRows();
        emit gewijzigd();
        emit regelsGewijzigd();
        return;
    }
    std::vector<Rij> nieuw;
    nieuw.reserve(rijen.size());
    for (const Rijinhoud& inhoud : rijen)
        nieuw.push_back(alsRij(inhoud));
    voegRijenToe(std::move(nieuw), false);
}

void Logmodel::verwijderInhoud(const std::vector<Rijinhoud>& rijen)
{
    if (rijen.empty())
        return;
    if (rijen.size() == 1) {
        verwijder(rijVan(rijen.front()));
        return;
    }
    // One pass: each content marks one row of its time, then the marked go at once.
    // Of rows alike, one still waiting for its figures goes first: the background
    // need not evaluate it.
    std::vector<char> weg(rijen_.size(), 0);
    for (const Rijinhoud& inhoud : rijen) {
        const auto [van, tot] = std::equal_range(rijen_.begin(), rijen_.end(), inhoud.regel.tijd, OpTijd {});
        std::optional<std::size_t> gekozen;
        for (auto r = van; r != tot; ++r) {
            const std::size_t i = std::size_t(r - rijen_.begin());
            if (!weg[i] && heeftInhoud(*r, inhoud)) {
                // A matching waiting row is taken over an evaluated one, and the search stops at
                // the first one.
                if (!gekozen || r->wacht)
                    gekozen = i;
                if (r->wacht)
                    break;
            }
        }
        if (gekozen)
            weg[*gekozen] = 1;
    }
    beginResetModel();
    std::size_t blijft = 0;
    // Kept rows are moved forward in order, then the tail is erased.
    for (std::size_t i = 0; i < rijen_.size(); ++i)
        if (!weg[i]) {
            if (blijft != i)
                rijen_[blijft] = std::move(rijen_[i]);
            ++blijft;
        }
    rijen_.erase(rijen_.begin() + std::ptrdiff_t(blijft), rijen_.end());
    endResetModel();
    // The background no longer evaluates rows that went (an import taken back at once).
    if (evalueertNog())
        evalueerWachtende();
    emit gewijzigd();
    emit regelsGewijzigd();
}

void Logmodel::vervangInhoud(const Rijinhoud& oud, const Rijinhoud& nieuw)
{
    const int r = rijVan(oud);
    if (r < 0)
        return;
    Rij& rij = rijen_[r];
    // The row is replaced in place and evaluated, then moved to the place of its time.
    rij = alsRij(nieuw);
    evalueer(rij);
    emit dataChanged(index(r, 0), index(r, columnCount() - 1));
    sorteer(r);
    emit gewijzigd();
    emit regelsGewijzigd();
}

void Logmodel::zetRegels(const std::vector<Logregel>& regels) { voegRijenToe(alsRijen(regels), true); }

void Logmodel::zetIjkpuntregels(const std::vector<Ijkpuntregel>& punten)
{
    std::vector<Rij> rijen(punten.size());
    for (std::size_t i = 0; i < punten.size(); ++i) {
        rijen[i].regel = punten[i].regel;
        rijen[i].alleenGerstemout = punten[i].alleenGerstemout;
    }
    voegRijenToe(std::move(rijen), true);
}

std::vector<Ijkpuntregel> Logmodel::ijkpuntregels() const
{
    std::vector<Ijkpuntregel> punten;
    punten.reserve(rijen_.size());
    for (const Rij& rij : rijen_)
        punten.push_back({rij.regel, rij.alleenGerstemout});
    return punten;
}

std::vector<Ijkpunt> Logmodel::ijkpunten() const
{
    std::vector<Ijkpunt> punten;
    for (const Rij& rij : rijen_)
        if (rij.regel.SG && rij.regel.Brix)
            punten.push_back({rij.regel.tijd, *rij.regel.SG, *rij.regel.Brix, rij.regel.notitie, rij.alleenGerstemout});
    return punten;
}

std::vector<Logregel> Logmodel::regels() const
{
    std::vector<Logregel> r;
    r.reserve(rijen_.size());
    for (const Rij& rij : rijen_)
        r.push_back(rij.regel);
    return r;
}

void Logmodel::zetRekenaar(Rekenaar rekenaar, std::string sleutel)
{
    // The same non-empty key means the same calculation, so nothing is computed again; an empty
    // key always recomputes.
    const bool zelfde = !sleutel.empty() && sleutel == sleutel_;
    rekenaar_ = std::move(rekenaar);
    sleutel_ = std::move(sleutel);
    if (!zelfde)
        herbereken();
}

void Logmodel::herbereken()
{
    for (Rij& rij : rijen_)
        rij.wacht = true;
    evalueerWachtende();
    if (!rijen_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit gewijzigd();
}
