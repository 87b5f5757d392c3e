/*
 * Keeps track of one brew file for the main window: whether its windows' fields, records,
 * calibration and fermentation log differ from what was last saved, and creating, opening, saving
 * and remembering recent brew files. Changes reach it by two paths: signals of editable fields,
 * radio groups and check boxes set the changed flag at once, while an application-wide event
 * filter schedules a byte comparison of the records after each click, key release or loss of
 * focus. New, open and replace set laden_ while the program fills the windows, so the signals this
 * fires mark nothing as changed, and zetSchoon then snapshots the records and clears the flag. The
 * window title shows the file name and an asterisk, and closing the main window waits until
 * unsaved changes are saved, discarded or the close is cancelled. voegBestandsactiesToe puts the
 * file actions and a recent-files submenu at the top of a menu.
 */
#include "brouwbestand.h"

#include "bestanden.h"
#include "bestandsnaam.h"
#include "brouwconstantenvenster.h"
#include "brouwselvenster.h"
#include "dialogen.h"
#include "gistingsverlooppagina.h"
#include "handler.h"
#include "instellingen.h"
#include "omgeving.h"
#include "receptvenster.h"
#include "toetsenbord.h"
#include "velden.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QKeySequence>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

#include <cstring>

namespace {

// Passed to the dialog service's open and save dialogs; extensie is given to metExtensie when
// saving.
const QString filter = QStringLiteral("Brouwsels|*.brouw");
const QString extensie = QStringLiteral(".brouw");
// The settings key under which the recent files are kept as a list of texts.
const QString recentSleutel = QStringLiteral("recent/bestanden");

// Appends the record's bytes as they lie in memory; the result is only compared with an earlier
// snapshot, never written to a file.
template <class T>
void voegToe(QByteArray& bytes, const T& record)
{
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

} // namespace

// begin_ is read from vensters_, so vensters_ must be declared before begin_; it is the state
// begin() restores and isGebruikt compares with.
Brouwbestand::Brouwbestand(QWidget* hoofdvenster, Omgeving& omgeving, const QWidget* calibratiepagina)
    : QObject(hoofdvenster)
    , hoofdvenster_(hoofdvenster)
    , omgeving_(omgeving)
    , calibratiepagina_(calibratiepagina)
    , vensters_(brouwselvensters(hoofdvenster, omgeving))
    , begin_(verzamelToestand(vensters_, omgeving))
    , basistitel_(hoofdvenster->windowTitle())
{
    setObjectName(QStringLiteral("brouwbestand"));
    // volg runs first because it sets log_, which zetSchoon needs in order to mark the log clean.
    volg();
    zetSchoon();
    // Sees the main window's close, and every click and key: records and the
    // calibration change in handlers, and after each click or key they are
    // compared with the saved ones.
    qApp->installEventFilter(this);
}

// Records change in handlers, not through signals, so this snapshot is the only way to see their
// changes; the recipe and constants windows' copies are added only when those windows exist.
QByteArray Brouwbestand::recordstand() const
{
    QByteArray bytes;
    const Werkgegevens& werk = omgeving_.werk;
    voegToe(bytes, werk.recept);
    voegToe(bytes, werk.constanten);
    if (omgeving_.vensters.recept)
        voegToe(bytes, omgeving_.vensters.recept->recept);
    if (omgeving_.vensters.brouwconstanten)
        voegToe(bytes, omgeving_.vensters.brouwconstanten->constanten);
    voegToe(bytes, werk.Calibratielijnen);
    voegToe(bytes, werk.MetingLaag);
    voegToe(bytes, werk.MetingHoog);
    return bytes;
}

void Brouwbestand::volg()
{
    for (QWidget* venster : vensters_) {
        if (!venster)
            continue;
        for (QLineEdit* veld : venster->findChildren<QLineEdit*>())
            connect(veld, &QLineEdit::textChanged, this, [this, veld] {
                // Read-only fields are written by calculations, so their changes do not count as
                // edits.
                if (!veld->isReadOnly())
                    bijWijziging();
            });
        for (QButtonGroup* groep : venster->findChildren<QButtonGroup*>())
            connect(groep, &QButtonGroup::idToggled, this, [this](int, bool aan) {
                // idToggled fires for the button turned off and for the one turned on; only the
                // latter counts, so one switch gives one call.
                if (aan)
                    bijWijziging();
            });
        for (QCheckBox* vak : venster->findChildren<QCheckBox*>())
            connect(vak, &QCheckBox::toggled, this, &Brouwbestand::bijWijziging);
        // Only the main window's buttons are remembered; isGebruikt treats a page whose main
        // button was clicked as used.
        if (venster == vensters_[0])
            for (QAbstractButton* knop : venster->findChildren<QAbstractButton*>())
                connect(knop, &QAbstractButton::clicked, this, [this, knop] { geklikt_.insert(knop); });
        // The log's changes count as long as its steps are not back at the saved state.
        for (GistingsverloopPagina* log : venster->findChildren<GistingsverloopPagina*>()) {
            // With more than one log, log_ keeps the last one found.
            log_ = log;
            // Passes the current flag unchanged: only the title is refreshed, since titel asks the
            // log through isGewijzigd.
            connect(log, &GistingsverloopPagina::schoonGewijzigd, this, [this] { zetGewijzigd(gewijzigd_); });
        }
    }
}

void Brouwbestand::bijWijziging()
{
    if (!laden_)
        zetGewijzigd(true);
}

// Clears controleGepland_ first so the next event can schedule a new check; once the flag is set
// the comparison is skipped.
void Brouwbestand::controleerRecords()
{
    controleGepland_ = false;
    if (!laden_ && !gewijzigd_ && recordstand() != opgeslagenRecords_)
        zetGewijzigd(true);
}

// Changed when the flag is set, the log is not back at its saved state, or the records differ from
// the snapshot; all three must be clean for false.
bool Brouwbestand::isGewijzigd() const
{
    return gewijzigd_ || (log_ && !log_->isSchoon()) || recordstand() != opgeslagenRecords_;
}

// The title comes from isGewijzigd, not from the argument alone, so zetGewijzigd(false) still
// shows an asterisk while the log or the records differ.
void Brouwbestand::zetGewijzigd(bool gewijzigd)
{
    gewijzigd_ = gewijzigd;
    hoofdvenster_->setWindowTitle(titel());
}

void Brouwbestand::zetSchoon()
{
    // The log is marked clean before the snapshot and the title, so the title computed in
    // zetGewijzigd no longer counts it.
    if (log_)
        log_->zetSchoon();
    opgeslagenRecords_ = recordstand();
    zetGewijzigd(false);
}

// Examples: no name and unchanged gives the base title; no name and changed gives "naamloos* – "
// plus the base; "/x/a.brouw" changed gives "a.brouw* – " plus the base.
QString Brouwbestand::titel() const
{
    const QString ster = isGewijzigd() ? QStringLiteral("*") : QString();
    if (bestandsnaam_.isEmpty())
        return ster.isEmpty() ? basistitel_ : QStringLiteral("naamloos* – ") + basistitel_;
    return QFileInfo(bestandsnaam_).fileName() + ster + QStringLiteral(" – ") + basistitel_;
}

Brouwseltoestand Brouwbestand::toestand() const { return verzamelToestand(vensters_, omgeving_); }

// A control counts only when the start-up state names it; controls without an entry there never
// make a page used.
bool Brouwbestand::isGebruikt(const QWidget* pagina) const
{
    if (const QAbstractButton* knop = hoofdknopVan(pagina); knop && geklikt_.contains(knop))
        return true;
    // The controls of the page a brew file names, as the main window held them at start-up.
    const Vensterinhoud& begin = begin_.brouwsel.hoofdvenster;
    for (const QLineEdit* veld : pagina->findChildren<QLineEdit*>())
        if (!veld->isReadOnly() && begin.velden.contains(veld->objectName())
            && begin.velden.value(veld->objectName()) != veld->text())
            return true;
    for (const RadioGroep* groep : pagina->findChildren<RadioGroep*>())
        if (begin.keuzes.contains(groep->objectName()) && begin.keuzes.value(groep->objectName()) != groep->itemIndex())
            return true;
    for (const QCheckBox* vak : pagina->findChildren<QCheckBox*>())
        if (begin.vinkjes.contains(vak->objectName()) && begin.vinkjes.value(vak->objectName()) != vak->isChecked())
            return true;
    return false;
}

// Filters the events of every object in the application, not just the main window.
bool Brouwbestand::eventFilter(QObject* object, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::FocusOut:
        // Many events in one pass of the event loop give one comparison, run from the zero timer
        // once the loop is idle.
        if (!controleGepland_) {
            controleGepland_ = true;
            QTimer::singleShot(0, this, &Brouwbestand::controleerRecords);
        }
        break;
    case QEvent::Close:
        if (object == hoofdvenster_) {
            // Ignoring the event and returning true keeps the main window open; otherwise the
            // other windows are hidden and the close goes on.
            if (!magVerdergaan()) {
                event->ignore();
                return true;
            }
            sluitAf();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(object, event);
}

// The program ends with its main window: every other window closes with it,
// without its hide or close handlers.
void Brouwbestand::sluitAf()
{
    omgeving_.afsluiten = true;
    for (QWidget* venster : QApplication::topLevelWidgets())
        if (venster != hoofdvenster_ && venster->isVisible())
            venster->hide();
}

// Opslaan returns the save's own result, so a failed or cancelled save stops the caller as
// Annuleren does.
bool Brouwbestand::magVerdergaan()
{
    if (!isGewijzigd())
        return true;
    const QString tekst = bestandsnaam_.isEmpty()
        ? QStringLiteral("Het brouwsel heeft wijzigingen die niet zijn opgeslagen. Wilt u ze opslaan?")
        : QStringLiteral("\"%1\" heeft wijzigingen die niet zijn opgeslagen. Wilt u ze opslaan?")
              .arg(QFileInfo(bestandsnaam_).fileName());
    switch (omgeving_.dialogen.vraagOpslaan(tekst)) {
    case Opslaanantwoord::Opslaan:
        return opslaan();
    case Opslaanantwoord::Negeren:
        return true;
    case Opslaanantwoord::Annuleren:
        break;
    }
    return false;
}

void Brouwbestand::begin()
{
    // When there is no calibration page every widget takes part; otherwise widgets inside it are
    // passed over, so starting afresh keeps the calibration.
    const auto deelneemt = [this](const QWidget* w) {
        return !calibratiepagina_ || !calibratiepagina_->isAncestorOf(w);
    };
    geklikt_.clear();
    const Brouwsel& b = begin_.brouwsel;
    zetVenster(vensters_[0], b.hoofdvenster, begin_.resultaatteksten[0], deelneemt);
    zetVenster(vensters_[1], b.receptvenster, begin_.resultaatteksten[1], deelneemt);
    zetVenster(vensters_[2], b.brouwconstantenvenster, begin_.resultaatteksten[2], deelneemt);
    zetRecords(omgeving_, b, false);
    omgeving_.werk.resultaat = begin_.resultaat;
    omgeving_.brouwsel = b.gegevens;
    zetGistingslog(vensters_[0], b.gistingsverloop);
}

void Brouwbestand::nieuw()
{
    laatVeldLos();
    // laden_ is set only around begin, so filling the fields does not mark the new brew as
    // changed; zetSchoon then takes the clean snapshot.
    voerUit(omgeving_.dialogen, [this] {
        if (!magVerdergaan())
            return;
        laden_ = true;
        begin();
        laden_ = false;
        bestandsnaam_.clear();
        zetSchoon();
        emit nieuwBegonnen();
    });
}

void Brouwbestand::openen()
{
    laatVeldLos();
    voerUit(omgeving_.dialogen, [this] {
        if (!magVerdergaan())
            return;
        const auto naam = omgeving_.dialogen.openBestand(omgeving_.instellingen.beginpad(Bestandssoort::Brouwsel), filter);
        if (!naam)
            return;
        omgeving_.instellingen.onthoudMap(Bestandssoort::Brouwsel, *naam);
        laad(*naam);
    });
}

// The windows are filled by vul after the start-up state; the result has no name and is marked
// changed, so saving asks for a new name.
void Brouwbestand::vervang(const std::function<void()>& vul)
{
    laden_ = true;
    try {
        begin();
        vul();
    } catch (...) {
        laden_ = false;
        throw;
    }
    laden_ = false;
    bestandsnaam_.clear();
    zetGewijzigd(true);
    emit geopend();
}

bool Brouwbestand::open(const QString& naam)
{
    // gelukt is set only once laad has returned, so an error that voerUit catches leaves false.
    bool gelukt = false;
    voerUit(omgeving_.dialogen, [&] {
        laad(naam);
        gelukt = true;
    });
    return gelukt;
}

// The file is read and checked whole before anything changes.
void Brouwbestand::laad(const QString& naam)
{
    const Brouwselbouw bouw = brouwselbouw(vensters_);
    // The file is read before laden_ is set and before begin, so a read error throws while the
    // windows are untouched.
    const GelezenBrouwsel gelezen = leesBrouwselbestand(naam, &bouw);
    const Brouwsel& b = gelezen.brouwsel;
    const auto alles = [](const QWidget*) { return true; };
    laden_ = true;
    // begin comes first so that anything the file does not name keeps its start-up value.
    begin();
    zetVenster(vensters_[0], b.hoofdvenster, {}, alles);
    zetVenster(vensters_[1], b.receptvenster, {}, alles);
    zetVenster(vensters_[2], b.brouwconstantenvenster, {}, alles);
    zetRecords(omgeving_, b, true);
    omgeving_.brouwsel = b.gegevens;
    // After the fields, records and calibration: its rows are evaluated with them.
    zetGistingslog(vensters_[0], b.gistingsverloop);
    laden_ = false;
    bestandsnaam_ = naam;
    zetSchoon();
    emit geopend();
    onthoudRecent(naam);
    // Unknown data is reported only after the file is open and shown; the lines of the message are
    // separated by "\r".
    if (!gelezen.onbekend.isEmpty())
        omgeving_.dialogen.waarschuwing(
            QStringLiteral("\"%1\" bevat gegevens die dit programma niet kent; ze zijn overgeslagen:\r%2")
                .arg(naam, gelezen.onbekend.tekst()));
}

void Brouwbestand::bewaar(const QString& naam)
{
    const QByteArray tekst = brouwselTekst(toestand().brouwsel);
    // Such a file could not be opened again; the old one stays as it was.
    if (tekst.size() > brouwselMaximum)
        throw BestandsFout(Bestandshandeling::Schrijven, naam,
            QStringLiteral("Het brouwsel is groter dan %1 MB; verwijder metingen uit het gistingsverloop")
                .arg(brouwselMaximum / (1024 * 1024)));
    schrijfAtomisch(naam, tekst);
    // The name, clean state and recent list change only after schrijfAtomisch has returned without
    // throwing.
    bestandsnaam_ = naam;
    zetSchoon();
    onthoudRecent(naam);
}

bool Brouwbestand::opslaan()
{
    // A brew without a name is saved through the save-as dialog.
    if (bestandsnaam_.isEmpty())
        return opslaanAls();
    verlaatVeld();
    bool gelukt = false;
    voerUit(omgeving_.dialogen, [&] {
        bewaar(bestandsnaam_);
        gelukt = true;
    });
    return gelukt;
}

bool Brouwbestand::opslaanAls()
{
    verlaatVeld();
    bool gelukt = false;
    voerUit(omgeving_.dialogen, [&] {
        // Proposes the current file, or else a name made from the brew's name in the folder
        // remembered for brew files; a cancelled dialog returns false.
        QString voorstel = bestandsnaam_;
        if (voorstel.isEmpty()) {
            voorstel = omgeving_.instellingen.beginpad(Bestandssoort::Brouwsel,
                voorgesteldeNaam(omgeving_.brouwsel.naam, QStringLiteral("brouwsel"), extensie, Voorstel::Brouwsel));
        }
        auto naam = omgeving_.dialogen.bewaarBestand(voorstel, filter);
        if (!naam)
            return;
        omgeving_.instellingen.onthoudMap(Bestandssoort::Brouwsel, *naam);
        bewaar(metExtensie(*naam, { extensie }));
        gelukt = true;
    });
    return gelukt;
}

QStringList Brouwbestand::recent() const
{
    // Whatever the settings hold: absolute paths, each once, at most maxRecent.
    QStringList namen;
    // Example: settings holding A, A, a relative name and B give A and B.
    for (const QString& naam : omgeving_.instellingen.teksten(recentSleutel))
        if (QFileInfo(naam).isAbsolute() && !namen.contains(naam) && namen.size() < maxRecent)
            namen << naam;
    return namen;
}

void Brouwbestand::zetRecent(const QStringList& namen)
{
    omgeving_.instellingen.zet(recentSleutel, namen);
    emit recentGewijzigd();
}

void Brouwbestand::onthoudRecent(const QString& naam)
{
    // The absolute path moves to the front, any earlier copy is removed, and the list is cut to
    // maxRecent.
    const QString pad = QFileInfo(naam).absoluteFilePath();
    QStringList namen = recent();
    namen.removeAll(pad);
    namen.prepend(pad);
    zetRecent(namen.mid(0, maxRecent));
}

void Brouwbestand::wisRecent() { zetRecent({}); }

void Brouwbestand::openRecent(const QString& naam)
{
    laatVeldLos();
    // A file that no longer exists is dropped from the list with a ten-second status message
    // (10000 ms), and no question about unsaved changes is asked.
    if (!QFileInfo(naam).isFile()) {
        QStringList namen = recent();
        namen.removeAll(naam);
        zetRecent(namen);
        if (auto* venster = qobject_cast<QMainWindow*>(hoofdvenster_))
            venster->statusBar()->showMessage(
                QStringLiteral("\"%1\" bestaat niet meer en is uit de lijst gehaald.").arg(naam), 10000);
        return;
    }
    voerUit(omgeving_.dialogen, [&] {
        if (magVerdergaan())
            laad(naam);
    });
}

void Brouwbestand::toonBrouwselgegevens()
{
    verlaatVeld();
    // The dialog opens without blocking and is deleted on close; accepting it unchanged does not
    // mark the brew as changed.
    auto* venster = new Brouwselvenster(omgeving_.brouwsel, hoofdvenster_);
    venster->setAttribute(Qt::WA_DeleteOnClose);
    connect(venster, &QDialog::accepted, this, [this, venster] {
        const Brouwselgegevens g = venster->gegevens();
        if (g == omgeving_.brouwsel)
            return;
        omgeving_.brouwsel = g;
        zetGewijzigd(true);
    });
    venster->open();
}

namespace {

// "Recent geopend": the files of the list, numbered, each with its path as tooltip,
// and "Lijst wissen"; filled again whenever the list changes.
QMenu* maakRecentMenu(QMenu* bestand, Brouwbestand& b)
{
    auto* menu = new QMenu(QStringLiteral("&Recent geopend"), bestand);
    menu->setObjectName(QStringLiteral("menuRecent"));
    menu->setToolTipsVisible(true);
    // Rebuilds the whole menu each time; connected to recentGewijzigd so every change of the list
    // shows, and the menu is disabled when the list is empty.
    const auto vul = [menu, &b] {
        menu->clear();
        const QStringList namen = b.recent();
        for (int i = 0; i < namen.size(); ++i) {
            const QString naam = namen[i];
            // && would underline the next letter; a file name may hold one.
            QString tekst = QFileInfo(naam).fileName();
            tekst.replace(QLatin1Char('&'), QStringLiteral("&&"));
            QAction* actie = menu->addAction(QStringLiteral("&%1  %2").arg(i + 1).arg(tekst));
            actie->setObjectName(QStringLiteral("actieRecent%1").arg(i + 1));
            actie->setToolTip(naam);
            actie->setStatusTip(naam);
            QObject::connect(actie, &QAction::triggered, &b, [&b, naam] { b.openRecent(naam); });
        }
        menu->addSeparator();
        QAction* wissen = menu->addAction(QStringLiteral("Lijst wissen"));
        wissen->setObjectName(QStringLiteral("actieRecentWissen"));
        QObject::connect(wissen, &QAction::triggered, &b, [&b] { b.wisRecent(); });
        menu->setEnabled(!namen.isEmpty());
    };
    vul();
    QObject::connect(&b, &Brouwbestand::recentGewijzigd, menu, vul);
    return menu;
}

} // namespace

void voegBestandsactiesToe(QMenu* bestand, Brouwbestand& b)
{
    struct Actie {
        const char* naam;
        const char* tekst;
        QKeySequence toetsen;
        void (*doe)(Brouwbestand&);
    };
    const Actie acties[] = {
        { "actieNieuw", "&Nieuw", QKeySequence(QStringLiteral("Ctrl+N")), [](Brouwbestand& x) { x.nieuw(); } },
        { "actieOpenen", "&Openen…", QKeySequence(QStringLiteral("Ctrl+O")), [](Brouwbestand& x) { x.openen(); } },
        { "actieOpslaan", "Op&slaan", QKeySequence(QStringLiteral("Ctrl+S")), [](Brouwbestand& x) { x.opslaan(); } },
        { "actieOpslaanAls", "Opslaan &als…", QKeySequence(QStringLiteral("Ctrl+Shift+S")),
            [](Brouwbestand& x) { x.opslaanAls(); } },
        { "actieBrouwselgegevens", "&Brouwselgegevens…", QKeySequence(),
            [](Brouwbestand& x) { x.toonBrouwselgegevens(); } },
    };
    // Taken once before the loop, so each action goes before the same item and the actions keep
    // their order above what the menu already held.
    QAction* voor = bestand->actions().isEmpty() ? nullptr : bestand->actions().constFirst();
    for (const Actie& a : acties) {
        auto* actie = new QAction(QString::fromUtf8(a.tekst), bestand);
        actie->setObjectName(QString::fromUtf8(a.naam));
        actie->setShortcut(a.toetsen);
        // The function pointer is captured by value, since the array a belongs to ends with this
        // call.
        QObject::connect(actie, &QAction::triggered, &b, [&b, doe = a.doe] { doe(b); });
        bestand->insertAction(voor, actie);
        if (std::strcmp(a.naam, "actieOpenen") == 0)
            bestand->insertMenu(voor, maakRecentMenu(bestand, b));
        // The batch sheet's printing and export go after these, before Afsluiten.
        if (std::strcmp(a.naam, "actieOpslaanAls") == 0)
            bestand->insertSeparator(voor);
    }
    // Separates the file actions from the items the menu already held.
    bestand->insertSeparator(voor);
}
