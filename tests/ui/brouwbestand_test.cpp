// Brew files through the windows: the menu Bestand, saving, Nieuw and opening
// with every field, record, radio item, check box, link mark and the calibration;
// bad files; the title; the one save question; the end of the program.

#include "applicatie.h"
#include "brouwbestand.h"
#include "eindsgpagina.h"
#include "gistingsverlooppagina.h"
#include "logmodel.h"
#include "hoofdvenster.h"
#include "informatievenster.h"
#include "ketenberekening.h"
#include "receptvenster.h"
#include "rekenfout.h"
#include "standaardinvoer.h"
#include "brouwconstantenvenster.h"
#include "testdialogen.h"
#include "uitkokenpagina.h"
#include "testhulp.h"
#include "uitkomstenvenster.h"
#include "velden.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <limits>
#include <linux/capability.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString basistitel = QStringLiteral("Brouwlab V3.0 – Jan 2018");

// The main window's title when no file is open. With a file, the tests expect the file name and "
// – " before it, and a "*" right after the name while the batch has unsaved changes, as in
// "ale.brouw* – " followed by this title.
struct Programma {
    // The dialogs a test answers and records: bestandsnamen and opslaanAntwoorden are answers
    // queued before an action, soorten() lists the kinds of dialog shown in order, and teksten()
    // gives their texts. It must be declared before a, because a is built from it and members are
    // constructed in declaration order.
    TestDialogen d;
    Applicatie a { d };
    // A reference into the main window's brew file. It stays valid only as long as a lives, so it
    // is declared after a.
    Brouwbestand& b = *a.Form1->brouwbestand();

    // Returns null when the main window has no action of that object name; doe checks for this
    // before triggering.
    QAction* actie(const char* naam) const { return a.Form1->findChild<QAction*>(QString::fromUtf8(naam)); }
    // Triggers the named action synchronously. If the action is missing, QVERIFY2 records the
    // failure and returns from this helper only, so the calling test keeps running after a failed
    // check here.
    void doe(const char* naam) const
    {
        QAction* x = actie(naam);
        QVERIFY2(x, naam);
        x->trigger();
    }
    // Returned by reference, so tests such as veranderAlles write straight into the working
    // records the program calculates with.
    Werkgegevens& werk() const { return a.Form1->omgeving().werk; }
    QWidget* hoofd() const { return a.Form1.get(); }
    // Looks up a line edit by object name anywhere under the main window, through veldIn.
    QLineEdit* veld(const char* naam) const { return veldIn(hoofd(), QString::fromUtf8(naam)); }
    // Saves under naam through "Opslaan als…".
    void bewaarAls(const QString& naam)
    {
        // The name is queued before the action is triggered, so the file dialog the action opens
        // finds its answer waiting. Any save question the action asks first needs its own answer
        // in opslaanAntwoorden.
        d.bestandsnamen.push_back(naam);
        doe("actieOpslaanAls");
    }
    void open(const QString& naam)
    {
        // The same order as bewaarAls: the name is queued first, then Openen is triggered. Tests
        // whose batch is changed also queue an answer for the save question.
        d.bestandsnamen.push_back(naam);
        doe("actieOpenen");
    }
};

QByteArray lees(const QString& pad)
{
    // Returns an empty array when the file cannot be opened, so a missing file and an empty file
    // read the same here.
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    // WriteOnly creates the file or truncates it. The size check below catches a short write,
    // which open alone would not report.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(inhoud), inhoud.size());
}

// The file's text with the first value of the key replaced.
QByteArray vervangWaarde(const QByteArray& tekst, const char* sleutel, const char* waarde)
{
    // The regular expression covers the quoted key, ": " and everything up to the next comma or
    // line break. For key msrend and waarde "1e999", a line `"msrend": <number>,` becomes
    // `"msrend": 1e999,`. Only the first match is replaced, and without a match the text comes
    // back unchanged. waarde goes in as raw text, so a string value must bring its own quotes, as
    // "\"4500\"" does.
    QString t = QString::fromUtf8(tekst);
    const QRegularExpression getal(QStringLiteral("\"%1\": [^,\n]*").arg(QLatin1String(sleutel)));
    const auto treffer = getal.match(t);
    if (!treffer.hasMatch())
        return tekst;
    t.replace(treffer.capturedStart(), treffer.capturedLength(),
        QStringLiteral("\"%1\": %2").arg(QLatin1String(sleutel), QLatin1String(waarde)));
    return t.toUtf8();
}

// The text with velden put first among the main window's fields.
QByteArray metVelden(QByteArray tekst, const QByteArray& velden)
{
    // velden is inserted right after the first `"velden": {`, so it must end in a comma: the
    // window's own fields follow it in the same object.
    const QByteArray anker = "\"velden\": {";
    return tekst.insert(tekst.indexOf(anker) + anker.size(), velden);
}

// Whether any window is still shown: with none, the program ends.
bool ietsZichtbaar()
{
    // topLevelWidgets also returns hidden windows, so each one's visibility is checked; a single
    // visible window is enough to return true.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

template <class T>
QString recordVerschil(const char* naam, const T& a, const T& b)
{
    return bitGelijk(a, b) ? QString() : QStringLiteral("record %1; ").arg(QLatin1String(naam));
}

// Compares one window's contents. Texts are compared field by field, each clipped to 40 characters
// in the message, so the 10,000-character texts from veranderAlles stay readable. A field only in
// b has no value check here; the key-list comparison below reports it. A key missing from b reads
// as an empty string.
QString inhoudVerschil(const char* naam, const Vensterinhoud& a, const Vensterinhoud& b)
{
    QString v;
    for (auto it = a.velden.cbegin(); it != a.velden.cend(); ++it)
        if (b.velden.value(it.key()) != it.value())
            v += QStringLiteral("%1 %2: \"%3\" / \"%4\"; ").arg(QLatin1String(naam), it.key(), it.value().left(40),
                b.velden.value(it.key()).left(40));
    if (a.velden.keys() != b.velden.keys())
        v += QStringLiteral("%1 editable fields differ; ").arg(QLatin1String(naam));
    if (a.resultaatvelden != b.resultaatvelden)
        v += QStringLiteral("%1 result fields differ; ").arg(QLatin1String(naam));
    if (a.keuzes != b.keuzes)
        v += QStringLiteral("%1 radio items differ; ").arg(QLatin1String(naam));
    if (a.vinkjes != b.vinkjes)
        v += QStringLiteral("%1 check boxes differ; ").arg(QLatin1String(naam));
    // The link marks are compared as whole lists, so their order counts as well as their names;
    // the message shows both lists joined with commas.
    if (a.koppelingen != b.koppelingen)
        v += QStringLiteral("%1 link marks %2 / %3; ")
                 .arg(QLatin1String(naam), a.koppelingen.join(','), b.koppelingen.join(','));
    return v;
}

bool gelijkeRegel(const Logregel& a, const Logregel& b)
{
    // The columns are compared with ==, so a column that is empty in both rows counts as equal.
    // SG, temperatuur and Brix are given as std::nullopt elsewhere, which makes them optional.
    return a.tijd == b.tijd && a.SG == b.SG && a.temperatuur == b.temperatuur && a.digitaal == b.digitaal
        && a.Brix == b.Brix && a.notitie == b.notitie;
}

// What differs between two states, empty when nothing does; the calibration
// (its page and records) only when metCalibratie.
QString verschil(const Brouwseltoestand& x, const Brouwseltoestand& y, bool metResultaten = true)
{
    const Brouwsel& a = x.brouwsel;
    const Brouwsel& b = y.brouwsel;
    QString v;
    if (!(a.gegevens == b.gegevens))
        v += QStringLiteral("batch data; ");
    v += inhoudVerschil("hoofdvenster", a.hoofdvenster, b.hoofdvenster);
    v += inhoudVerschil("receptvenster", a.receptvenster, b.receptvenster);
    v += inhoudVerschil("brouwconstantenvenster", a.brouwconstantenvenster, b.brouwconstantenvenster);
    v += recordVerschil("werkRecept", a.werkRecept, b.werkRecept);
    v += recordVerschil("werkConstanten", a.werkConstanten, b.werkConstanten);
    v += recordVerschil("receptVenster", a.receptVenster, b.receptVenster);
    v += recordVerschil("constantenVenster", a.constantenVenster, b.constantenVenster);
    v += recordVerschil("calibratielijnen", a.calibratielijnen, b.calibratielijnen);
    v += recordVerschil("metingLaag", a.metingLaag, b.metingLaag);
    v += recordVerschil("metingHoog", a.metingHoog, b.metingHoog);
    // The counts are checked first because the row-by-row loops below index both lists with the
    // same i; when a count differs, only the four counts are reported.
    if (a.gistingsverloop.regels.size() != b.gistingsverloop.regels.size()
        || a.gistingsverloop.ijkpunten.size() != b.gistingsverloop.ijkpunten.size())
        v += QStringLiteral("log rows %1/%2 / %3/%4; ")
                 .arg(a.gistingsverloop.regels.size())
                 .arg(a.gistingsverloop.ijkpunten.size())
                 .arg(b.gistingsverloop.regels.size())
                 .arg(b.gistingsverloop.ijkpunten.size());
    else {
        for (std::size_t i = 0; i < a.gistingsverloop.regels.size(); ++i)
            if (!gelijkeRegel(a.gistingsverloop.regels[i], b.gistingsverloop.regels[i]))
                v += QStringLiteral("log row %1; ").arg(i);
        for (std::size_t i = 0; i < a.gistingsverloop.ijkpunten.size(); ++i)
            if (!gelijkeRegel(a.gistingsverloop.ijkpunten[i].regel, b.gistingsverloop.ijkpunten[i].regel)
                || a.gistingsverloop.ijkpunten[i].alleenGerstemout != b.gistingsverloop.ijkpunten[i].alleenGerstemout)
                v += QStringLiteral("ijkpunt %1; ").arg(i);
    }
    if (metResultaten) {
        if (x.resultaatteksten != y.resultaatteksten)
            v += QStringLiteral("result texts; ");
        v += recordVerschil("resultaat", x.resultaat, y.resultaat);
    }
    return v;
}

// Doubles whose text is easy to get wrong.
constexpr double lastig[] = { -0.0, 4.9406564584124654e-324, 0.1 + 0.2, 1.0 / 3.0, 1e300, -123.456 };

// Treats the record as a plain array of doubles, so it fits only records made wholly of doubles. i
// carries on across calls, so consecutive records start at different entries of lastig, and k is
// added so no two slots of a record match. Example: with i at 3, slot 0 gets 1/3, slot 1 gets
// 1e300 + 1 and slot 2 gets -123.456 + 2, with i ending at 6.
template <class T>
void vulRecord(T& record, int& i)
{
    auto* d = reinterpret_cast<double*>(&record);
    for (std::size_t k = 0; k < sizeof record / sizeof(double); ++k)
        d[k] = lastig[i++ % std::size(lastig)] + static_cast<double>(k);
}

// Changes everything a batch holds: every editable field gets a text of its own
// (quotes, line breaks, 10,000 characters, text that is no number), every radio
// group another item, every check box the other state, fields change kind, some
// carry link marks; records, calibration and the batch data get awkward values.
void veranderAlles(Programma& p)
{
    // n counts fields across all windows rather than per window, so no two fields in the batch get
    // the same text.
    const Brouwselvensters vensters = brouwselvensters(p.hoofd(), p.a.Form1->omgeving());
    int n = 0;
    for (QWidget* venster : vensters) {
        const Vensterinhoud v = verzamelVenster(venster);
        for (const QString& naam : v.velden.keys()) {
            QLineEdit* veld = veldIn(venster, naam);
            // Picks one of three kinds of text by n. For n = 14, 14 % 7 == 0 gives a quoted "14"
            // followed by line breaks, a tab and single quotes. For n = 10, 10 % 7 == 3 gives
            // 10,000 '0' characters. Any other n gives n, a dot and the field name, as in
            // "1.naam", which is no number. Every fifth field (n = 0, 5, 10, …) also gets a link
            // mark, so the same field can carry both special text and a mark.
            const QString tekst = n % 7 == 0 ? QStringLiteral("\"%1\"\nregel 2\r\n\t'x'").arg(n)
                : n % 7 == 3                 ? QString(10000, QLatin1Char('0' + n % 10))
                                             : QStringLiteral("%1.%2").arg(n).arg(naam);
            veld->setText(tekst);
            if (n % 5 == 0)
                markeerKoppeling(veld);
            ++n;
        }
        for (auto it = v.keuzes.cbegin(); it != v.keuzes.cend(); ++it) {
            auto* groep = venster->findChild<RadioGroep*>(it.key());
            // Moves each group to its next item, and the last item wraps to 0. A group with one
            // item therefore keeps its item.
            groep->setItemIndex((it.value() + 1) % groep->aantal());
        }
        for (auto it = v.vinkjes.cbegin(); it != v.vinkjes.cend(); ++it)
            venster->findChild<QCheckBox*>(it.key())->setChecked(!it.value());
        // One field of each kind changes kind, as a radio item's handler would do it.
        if (!v.velden.isEmpty())
            zetSoort(veldIn(venster, v.velden.lastKey()), Soort::Uitvoer);
        if (!v.resultaatvelden.isEmpty())
            zetSoort(veldIn(venster, v.resultaatvelden.constFirst()), Soort::Invoer);
    }
    int i = 0;
    // The records are filled in a fixed order with i running on. werk.recept and
    // receptForm->recept therefore get different values, and a file that mixed them up would fail
    // the comparison.
    Werkgegevens& werk = p.werk();
    vulRecord(werk.recept, i);
    vulRecord(werk.constanten, i);
    vulRecord(p.a.receptForm->recept, i);
    vulRecord(p.a.brouwconstanten->constanten, i);
    for (auto& lijn : werk.Calibratielijnen)
        vulRecord(lijn, i);
    vulRecord(werk.MetingLaag, i);
    vulRecord(werk.MetingHoog, i);
    // The name holds double quotes; rondgangGeeftAllesTerug expects them to come back as
    // underscores in the suggested file name. The notes hold a line break.
    p.a.Form1->omgeving().brouwsel = { QStringLiteral("Saison \"Zomer\""), QDate(2026, 6, 21), 23.25,
        QStringLiteral("gist: saison\nhop: Saaz") };
    // The log: readings with and without each cell, an ijkpunt without its Brix.
    auto* log = p.hoofd()->findChild<GistingsverloopPagina*>();
    // Three readings covering the cells: one with every cell filled, and two that each leave
    // different cells empty. One has an SG with many digits and digitaal set, and only the first
    // has a note.
    log->metingen()->voegToe(std::vector<Logregel> {
        { 1782043200, 1.0512, 21.5, false, 12.9, "aangesteld \"saison\"\nregel 2" },
        { 1782129600, std::nullopt, std::nullopt, false, 6.75, "" },
        { 1782216000, 1.0123456789012345, std::nullopt, true, std::nullopt, "" } });
    // The two ijkpunten differ in the second argument of voegToe: this one passes false, the next
    // one leaves it at its default.
    log->ijkpunten()->voegToe(Logregel { 1782000000, 1.0505, std::nullopt, false, 12.6, "wort" }, false);
    log->ijkpunten()->voegToe(Logregel { 1782000060, 1.049, std::nullopt, false, std::nullopt, "nog geen Brix" });
}

} // namespace

class BrouwbestandTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test slot; each test then builds its own Programma on this
    // application.
    void initTestCase() { zetApplicatie(*qApp); }

    void menuBestand()
    {
        // Each entry checks three things: the action is in the Bestand menu, its text with the &
        // mnemonic matches, and its shortcut matches. Brouwselgegevens has none, and an empty
        // string gives an empty QKeySequence.
        Programma p;
        auto* menu = p.hoofd()->findChild<QMenu*>(QStringLiteral("menuBestand"));
        QVERIFY(menu);
        const struct {
            const char* naam;
            const char* tekst;
            const char* toetsen;
        } acties[] = {
            { "actieNieuw", "&Nieuw", "Ctrl+N" },
            { "actieOpenen", "&Openen…", "Ctrl+O" },
            { "actieOpslaan", "Op&slaan", "Ctrl+S" },
            { "actieOpslaanAls", "Opslaan &als…", "Ctrl+Shift+S" },
            { "actieBrouwselgegevens", "&Brouwselgegevens…", "" },
        };
        for (const auto& a : acties) {
            QAction* x = p.actie(a.naam);
            QVERIFY2(x && menu->actions().contains(x), a.naam);
            QCOMPARE(x->text(), QString::fromUtf8(a.tekst));
            QCOMPARE(x->shortcut(), QKeySequence(QString::fromLatin1(a.toetsen)));
        }
        // A fresh program has no file, so the title is the plain base title.
        QCOMPARE(p.hoofd()->windowTitle(), basistitel);
    }

    void elkeNaamEenmaalPerVenster()
    {
        // A name twice in one window would let one field's text overwrite the other's in a file.
        Programma p;
        // Only line edits whose window() is the checked window count, so edits of dialogs nested
        // under it are skipped. Unnamed edits and Qt's internal "qt_" edits are skipped too.
        // removeDuplicates shrinks the list only when some name occurs twice.
        for (QWidget* venster : brouwselvensters(p.hoofd(), p.a.Form1->omgeving())) {
            QStringList namen;
            for (auto* veld : venster->findChildren<QLineEdit*>())
                if (veld->window() == venster && !veld->objectName().isEmpty() && !veld->objectName().startsWith("qt_"))
                    namen << veld->objectName();
            const qsizetype alle = namen.size();
            namen.removeDuplicates();
            QCOMPARE(namen.size(), alle);
        }
    }

    void rondgangGeeftAllesTerug()
    {
        Programma p;
        QTemporaryDir map;
        // The state at start-up, kept for the Nieuw check below. The check after veranderAlles
        // confirms the change touched more than results, so the round trip proves something.
        const Brouwseltoestand begin = p.b.toestand();
        veranderAlles(p);
        const Brouwseltoestand veranderd = p.b.toestand();
        QVERIFY(!verschil(begin, veranderd, false).isEmpty());

        const QString pad = map.filePath("saison.brouw");
        p.bewaarAls(pad);
        // Saving a batch that has no file goes straight to the file dialog, with no save question
        // before it.
        QCOMPARE(p.d.soorten(), QStringList { "bewaar" });
        // The quotes of the batch's name would make the dialog read two names.
        QCOMPARE(p.d.getoond.first().tekst, QStringLiteral("Saison _Zomer_.brouw"));
        // The filter is the description, a "|" and the pattern.
        QCOMPARE(p.d.filters, QStringList { "Brouwsels|*.brouw" });
        // A successful save clears the modified state.
        QVERIFY(!p.b.isGewijzigd());

        // Nieuw: the start-up state, the calibration excepted.
        p.doe("actieNieuw");
        Brouwseltoestand na = p.b.toestand();
        Brouwseltoestand verwacht = begin;
        // Nieuw keeps the calibration, so the expected state is the start-up state with the
        // calibration records of the changed state.
        verwacht.brouwsel.calibratielijnen = veranderd.brouwsel.calibratielijnen;
        verwacht.brouwsel.metingLaag = veranderd.brouwsel.metingLaag;
        verwacht.brouwsel.metingHoog = veranderd.brouwsel.metingHoog;
        // A widget counts as part of the calibration when the TabSheetCalibratie page holds it.
        // Its field texts, radio items and link marks are kept over Nieuw like the records.
        const auto opDeCalibratiepagina = [&](const QString& naam) {
            return p.hoofd()->findChild<QWidget*>("TabSheetCalibratie")->findChild<QWidget*>(naam) != nullptr;
        };
        for (const QString& naam : begin.brouwsel.hoofdvenster.velden.keys())
            if (opDeCalibratiepagina(naam))
                verwacht.brouwsel.hoofdvenster.velden[naam] = veranderd.brouwsel.hoofdvenster.velden[naam];
        for (const QString& naam : begin.brouwsel.hoofdvenster.keuzes.keys())
            if (opDeCalibratiepagina(naam))
                verwacht.brouwsel.hoofdvenster.keuzes[naam] = veranderd.brouwsel.hoofdvenster.keuzes[naam];
        for (const QString& naam : veranderd.brouwsel.hoofdvenster.koppelingen)
            if (opDeCalibratiepagina(naam))
                verwacht.brouwsel.hoofdvenster.koppelingen << naam;
        // QStringList == also compares order, and the marks were appended in the changed state's
        // order; after sorting, the comparison expects toestand to list them by name.
        verwacht.brouwsel.hoofdvenster.koppelingen.sort();
        // Compared with results included: after Nieuw the result texts and the result record must
        // match start-up too.
        QVERIFY2(verschil(verwacht, na).isEmpty(), qPrintable(verschil(verwacht, na)));
        QCOMPARE(p.hoofd()->windowTitle(), basistitel);

        p.open(pad);
        na = p.b.toestand();
        // Compared without results, because opening runs the calculation again (see
        // openenBerekentDeKeten); every field, record, log row and calibration value must come
        // back from the file.
        QVERIFY2(verschil(veranderd, na, false).isEmpty(), qPrintable(verschil(veranderd, na, false)));
        // The title now carries the file name without a "*".
        QCOMPARE(p.hoofd()->windowTitle(), QStringLiteral("saison.brouw – ") + basistitel);
        QVERIFY(!p.b.isGewijzigd());
        // No handler ran on the way: the texts that are no numbers gave no warning.
        QCOMPARE(p.d.soorten(), (QStringList { "bewaar", "open" }));
        QCOMPARE(p.d.onverwacht, 0);
    }

    // After Openen the brewing chain runs as "Bereken" would, on copies of the
    // opened fields: its yellow fields and the status bar show the figures, the
    // working records and the modified state stay as opened, no box appears.
    void openenBerekentDeKeten()
    {
        QTemporaryDir map;
        const QString pad = map.filePath("stout.brouw");
        const auto vul = [](Programma& x) {
            // The same three inputs go into two programs: one saves them and one presses
            // "Bereken". Its figures are the reference for what opening must show.
            x.veld("moutedit")->setText(QStringLiteral("2200"));
            x.veld("tempeindgisting1Edit")->setText(QStringLiteral("12"));
            // The beer sample by volume, as its group's click makes it.
            x.a.Form1->findChild<RadioGroep*>("biermonsterGroup")->setItemIndex(0);
            x.a.Form1->findChild<UitkokenPagina*>()->biermonsterGroupClick();
            x.veld("biermonstervolEdit")->setText(QStringLiteral("80"));
        };
        Programma bewaard;
        vul(bewaard);
        bewaard.bewaarAls(pad);
        // The working records as saved. Opening must leave p's records bit-equal to these, because
        // the chain runs on copies of the opened fields.
        const Werkgegevens werk = bewaard.werk();
        // What "Bereken" shows for the same fields.
        Programma bereken;
        vul(bereken);
        bereken.a.Form1->Button1Click();
        const QLabel* status = bereken.a.Form1->findChild<QLabel*>("statusTekst");
        // A non-empty status bar shows the reference calculation ran, so the comparison below of
        // status texts is not between two empty labels.
        QVERIFY(!status->text().isEmpty());

        Programma p;
        p.open(pad);
        QCOMPARE(p.d.soorten(), QStringList { "open" });
        QStringList velden;
        // The fields to compare are the process result fields and the sample fields; each must be
        // filled after opening and equal what "Bereken" wrote.
        for (const Resultaatveld& v : procesvelden())
            velden << QString::fromLatin1(v.veld);
        for (const char* naam : monstervelden())
            velden << QString::fromLatin1(naam);
        for (const QString& naam : velden) {
            QVERIFY2(!p.veld(qPrintable(naam))->text().isEmpty(), qPrintable(naam));
            QCOMPARE(p.veld(qPrintable(naam))->text(), bereken.veld(qPrintable(naam))->text());
        }
        QCOMPARE(p.a.Form1->findChild<QLabel*>("statusTekst")->text(), status->text());
        QVERIFY(bitGelijk(p.werk().recept, werk.recept));
        QVERIFY(bitGelijk(p.werk().constanten, werk.constanten));
        QVERIFY(bitGelijk(p.werk().resultaat, werk.resultaat));
        QVERIFY(!p.b.isGewijzigd());
        QCOMPARE(p.hoofd()->windowTitle(), QStringLiteral("stout.brouw – ") + basistitel);

        // Nieuw: nothing calculated, nothing in the status bar.
        p.doe("actieNieuw");
        // beginSGEdit is one of the fields the chain fills; empty after Nieuw means no calculation
        // ran for the new batch.
        QVERIFY(p.veld("beginSGEdit")->text().isEmpty());
        QCOMPARE(p.a.Form1->findChild<QLabel*>("statusTekst")->text(), QString());
    }

    void openenZonderUitkomst_data()
    {
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("reden");
        // "15OO" ends in letters O, not zeros, so the mout field is not a number.
        QTest::newRow("mout") << "moutedit" << "15OO" << "mout (pagina brouwen) is geen getal: \"15OO\"";
        QTest::newRow("biermonster") << "biermonstergewEdit" << "x"
                                     << "gewicht biermonster (pagina uitkoken alcohol) is geen getal: \"x\"";
        // The reason for the third row comes from the calculation itself, run on the standard
        // recipe with a total volume of 0. The row therefore expects whatever text the RekenFout
        // from BerekenBrouwproces gives.
        TRecept zonderVolume = standaardRecept();
        zonderVolume.totaalvolume = 0;
        QString fout;
        try {
            BerekenBrouwproces(zonderVolume, standaardConstanten(), 1);
        } catch (const RekenFout& f) {
            fout = QString::fromUtf8(f.what());
        }
        QTest::newRow("rekenfout") << "totaalvolumeEdit" << "0" << fout;
    }
    void openenZonderUitkomst()
    {
        QFETCH(QString, veld);
        QFETCH(QString, tekst);
        QFETCH(QString, reden);
        QTemporaryDir map;
        const QString pad = map.filePath("fout.brouw");
        Programma bewaard;
        // One bad value saved in an otherwise start-up batch. Opening it must fail the calculation
        // and leave that field's text as saved.
        bewaard.veld(qPrintable(veld))->setText(tekst);
        bewaard.bewaarAls(pad);

        // The fields of an earlier calculation are emptied, every one of them.
        Programma p;
        // Calculating first fills the result fields, so the later checks that they are empty show
        // opening cleared them.
        p.a.Form1->Button1Click();
        QVERIFY(!p.veld("SGdestilaatEdit")->text().isEmpty());
        // This test expects a save question before the file dialog; Negeren lets the open go
        // ahead.
        p.d.opslaanAntwoorden = { Opslaanantwoord::Negeren };
        p.open(pad);
        QCOMPARE(p.d.soorten(), (QStringList { "opslaan", "open" }));
        for (const Resultaatveld& v : procesvelden())
            QVERIFY2(p.veld(v.veld)->text().isEmpty(), v.veld);
        for (const char* naam : monstervelden())
            QVERIFY2(p.veld(naam)->text().isEmpty(), naam);
        // The status bar gives "niet berekend: " followed by the reason, which for the first row
        // names the field, its page and the text.
        QCOMPARE(p.a.Form1->findChild<QLabel*>("statusTekst")->text(), QStringLiteral("niet berekend: ") + reden);
        QCOMPARE(p.veld(qPrintable(veld))->text(), tekst);
        QVERIFY(!p.b.isGewijzigd());
    }

    void gekoppeldeLezingBlijftNaOpenen()
    {
        // 1012 in EindSG1Edit, Tab: the Plato field shows what the linking wrote.
        // Saved and opened again, tabbing through leaves 1012 as typed.
        Programma p;
        QTemporaryDir map;
        // Key clicks and focus need the window shown and active.
        QVERIFY(toonActief(p.hoofd()));
        toonPagina<EindSGPagina>(p.hoofd());
        typEnVerlaat(p.veld("EindSG1Edit"), "1012");
        // The Plato value the linking wrote after 1012 was typed and the field was left; the file
        // must bring it back as it was.
        const QString plato = p.veld("Eindplato1Edit")->text();
        p.bewaarAls(map.filePath("b.brouw"));
        p.doe("actieNieuw");
        // Nieuw must have changed the field, or the checks below would pass without the file
        // having been read.
        QCOMPARE_NE(p.veld("EindSG1Edit")->text(), QStringLiteral("1012"));
        p.open(map.filePath("b.brouw"));
        p.veld("EindSG1Edit")->setFocus();
        // Tabbing into and out of each field runs their exit handlers once. After opening, neither
        // the SG nor the Plato field may be rewritten by them.
        QTest::keyClick(p.veld("EindSG1Edit"), Qt::Key_Tab);
        QTest::keyClick(p.veld("Eindplato1Edit"), Qt::Key_Tab);
        QCOMPARE(p.veld("EindSG1Edit")->text(), QStringLiteral("1012"));
        QCOMPARE(p.veld("Eindplato1Edit")->text(), plato);
    }

    void menuactieVerlaatHetVeldEerst_data()
    {
        QTest::addColumn<QString>("actie");
        // The save actions run the exit handler, so the file holds what it wrote; Nieuw and Openen
        // leave the field without running it.
        QTest::addColumn<bool>("handler"); // whether the focused field's exit handler runs
        QTest::newRow("Opslaan") << "actieOpslaan" << true;
        QTest::newRow("Opslaan als") << "actieOpslaanAls" << true;
        QTest::newRow("Nieuw") << "actieNieuw" << false;
        QTest::newRow("Openen") << "actieOpenen" << false;
    }
    void menuactieVerlaatHetVeldEerst()
    {
        QFETCH(QString, actie);
        QFETCH(bool, handler);
        Programma p;
        QTemporaryDir map;
        const QString pad = map.filePath("b.brouw");
        // Saving first gives the batch a file, so Opslaan writes to pad without a dialog and
        // Openen has a file to open.
        p.bewaarAls(pad);
        QVERIFY(toonActief(p.hoofd()));
        toonPagina<EindSGPagina>(p.hoofd());
        const QString plato = p.veld("Eindplato1Edit")->text();
        // 1012 is typed into EindSG1Edit, and the checks below expect the action to have taken the
        // focus from it.
        typIn(p.veld("EindSG1Edit"), "1012");
        // Dialogs of the first save are wiped, then the answers are queued: Negeren for a save
        // question from Nieuw or Openen, and pad for a file dialog from Opslaan als or Openen.
        p.d.wis();
        p.d.opslaanAntwoorden = { Opslaanantwoord::Negeren };
        p.d.bestandsnamen = { pad };
        p.doe(actie.toLatin1().constData());
        QCOMPARE(p.veld("EindSG1Edit")->hasFocus(), false);
        if (handler) {
            QCOMPARE_NE(p.veld("Eindplato1Edit")->text(), plato);
            // What the handler wrote is in the file.
            QVERIFY(lees(pad).contains("\"Eindplato1Edit\": \"" + p.veld("Eindplato1Edit")->text().toUtf8() + "\""));
        } else {
            QCOMPARE(p.veld("Eindplato1Edit")->text(), plato);
        }
    }

    void titelEnWijziging_data()
    {
        // Each row makes one kind of change to a batch whose file is saved and clean. The title
        // must gain a "*", the modified state must be set, and Opslaan must clear both.
        QTest::addColumn<QString>("wijziging");
        QTest::newRow("veld") << "veld";
        QTest::newRow("keuzerondje") << "keuze";
        QTest::newRow("vinkje") << "vinkje";
        QTest::newRow("calibratie geactiveerd") << "calibratie";
        QTest::newRow("receptvenster") << "receptvenster";
        QTest::newRow("brouwselgegevens") << "gegevens";
        QTest::newRow("meting toegevoegd") << "meting";
        QTest::newRow("ijkpunt bewerkt") << "ijkpunt";
    }
    void titelEnWijziging()
    {
        QFETCH(QString, wijziging);
        Programma p;
        QTemporaryDir map;
        QVERIFY(toonActief(p.hoofd()));
        p.bewaarAls(map.filePath("ale.brouw"));
        const QString schoon = QStringLiteral("ale.brouw – ") + basistitel;
        QCOMPARE(p.hoofd()->windowTitle(), schoon);
        // A result written by a calculation is no change of the batch.
        klikKnop(p.hoofd(), "Button1");
        QCOMPARE(p.hoofd()->windowTitle(), schoon);
        // Nor are the log's figures evaluated again when its page shows.
        auto* log = p.hoofd()->findChild<GistingsverloopPagina*>();
        // An ijkpunt is added and saved, so the log page has something to evaluate when it shows;
        // processEvents lets any queued work run before the title is checked.
        log->ijkpunten()->voegToe(Logregel { 1782000000, 1.0505, std::nullopt, false, 12.6, "wort" });
        p.doe("actieOpslaan");
        toonPaginaVan(log);
        QApplication::processEvents();
        QCOMPARE(p.hoofd()->windowTitle(), schoon);

        if (wijziging == "veld") {
            toonPagina<EindSGPagina>(p.hoofd());
            typIn(p.veld("EindSG1Edit"), "1012");
        } else if (wijziging == "keuze") {
            toonPagina<EindSGPagina>(p.hoofd());
            klikKeuze(p.hoofd()->findChild<QAbstractButton*>("RadioGroup2_2"));
        } else if (wijziging == "vinkje") {
            auto* vak = p.hoofd()->findChild<QCheckBox*>("V_G_CheckBox");
            toonPaginaVan(vak);
            klikKeuze(vak);
        } else if (wijziging == "calibratie") {
            // Reference readings typed and the calibration activated: the lines change.
            auto* pagina = p.hoofd()->findChild<QWidget*>("TabSheetCalibratie");
            toonPaginaVan(pagina);
            p.veld("Edit61")->setText(QStringLiteral("1002"));
            // Saved here so the typed reading is not the change tested; the title stays clean, and
            // clicking Button15 afterwards must be what marks the batch changed.
            p.b.opslaan(); // the typed reading alone is saved, the lines are not yet changed
            QCOMPARE(p.hoofd()->windowTitle(), schoon);
            klikKnop(pagina, "Button15");
        } else if (wijziging == "receptvenster") {
            // The window's record changes when it reads its edits; its edit is a change already.
            p.a.receptForm->recept.moutgewicht = 1234;
            QTest::mouseClick(p.hoofd(), Qt::LeftButton);
        } else if (wijziging == "meting") {
            klikKnop(log, "regelToevoegenKnop");
        } else if (wijziging == "ijkpunt") {
            Logmodel* ijk = log->ijkpunten();
            // Unchecks the first ijkpunt's "alleen gerstemout" cell through the model, as a check
            // box in its view would. setData returns false when the model refuses the edit.
            QVERIFY(ijk->setData(ijk->index(0, ijk->kolomVan("alleen gerstemout")), Qt::Unchecked, Qt::CheckStateRole));
        } else {
            p.doe("actieBrouwselgegevens");
            auto* venster = p.hoofd()->findChild<QDialog*>("brouwselVenster");
            QVERIFY(venster);
            venster->findChild<QLineEdit*>("brouwselnaamEdit")->setText(QStringLiteral("Ale"));
            QTest::mouseClick(venster->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        }
        // QTRY_COMPARE retries until its timeout, because some of these changes reach the title
        // only after events are processed, such as the dialog's OK.
        QTRY_COMPARE(p.hoofd()->windowTitle(), QStringLiteral("ale.brouw* – ") + basistitel);
        QVERIFY(p.b.isGewijzigd());
        p.doe("actieOpslaan");
        QCOMPARE(p.hoofd()->windowTitle(), schoon);
        QVERIFY(!p.b.isGewijzigd());
    }

    void ijkpuntenUitAndereBrouwsels()
    {
        Programma p;
        QTemporaryDir map;
        QVERIFY(toonActief(p.hoofd()));
        auto* log = p.hoofd()->findChild<GistingsverloopPagina*>();
        toonPaginaVan(log);
        log->findChild<QTabWidget*>(QStringLiteral("gistingsverloopTabs"))->setCurrentIndex(1);
        Logmodel* ijk = log->ijkpunten();
        // The batch's own ijkpunt. After the import it is row 2, behind the two imported points.
        ijk->voegToe(Logregel { 1782000000, 1.0505, std::nullopt, false, 12.6, "eigen wort" });

        // Two complete worts, one of rice, and one still without its Brix.
        Brouwsel blond;
        blond.gegevens.naam = QStringLiteral("Blond");
        // In blond, the first two points have both SG and Brix and differ in the alleenGerstemout
        // flag, the second with a note; the third has no Brix. Only the first two may be imported.
        blond.gistingsverloop.ijkpunten = {
            { { 1770000000, 1.048, std::nullopt, false, 12.1, "" }, true },
            { { 1771000000, 1.052, std::nullopt, false, 12.9, "met rijst" }, false },
            { { 1772000000, 1.060, std::nullopt, false, std::nullopt, "" }, true },
        };
        const QString a = map.filePath("blond.brouw");
        // A batch with no ijkpunten at all, which the report must name as giving nothing.
        schrijf(a, brouwselTekst(blond));
        const QString b = map.filePath("leeg.brouw");
        schrijf(b, brouwselTekst(Brouwsel {}));
        const QString slecht = map.filePath("slecht.brouw");
        // The first point's SG becomes the JSON string "1.048". The reader must reject it by its
        // path, gistingsverloop.ijkpunten[0].SG.
        schrijf(slecht, QByteArray(brouwselTekst(blond)).replace("\"SG\": 1.048", "\"SG\": \"1.048\""));

        p.d.wis();
        // Both files are given as one answer with the names separated by '\n'.
        p.d.bestandsnamen = { a + QLatin1Char('\n') + b };
        klikKnop(log, "ijkpuntenUitBrouwselsKnop");
        QCOMPARE(p.d.soorten(), (QStringList { "open", "informatie" }));
        QCOMPARE(p.d.filters, QStringList { "Brouwsels|*.brouw" });
        // The report uses "\r" between its lines. It counts points added and batches read, and
        // names each file that gave no usable point.
        QCOMPARE(p.d.teksten("informatie").constFirst(),
            QStringLiteral("2 ijkpunten toegevoegd uit 2 brouwsels.\rZonder ijkpunt met SG en Brix: leeg.brouw.\r"
                           "Klik op \"Refractometer ijken\" om ze te gebruiken."));
        QCOMPARE(ijk->rowCount(), 3);
        // An imported point's note is the source batch name, followed by " – " and its own note
        // when it has one. The alleenGerstemout flag comes along.
        QCOMPARE(ijk->regel(0).notitie, std::string("Blond"));
        QCOMPARE(ijk->regel(1).notitie, std::string("Blond – met rijst"));
        QVERIFY(ijk->alleenGerstemout(0));
        QVERIFY(!ijk->alleenGerstemout(1));
        QCOMPARE(ijk->regel(2).notitie, std::string("eigen wort"));
        // Importing changes the batch, so it is marked as modified.
        QVERIFY(p.b.isGewijzigd());

        // The same file again adds nothing; a bad file among others adds nothing either.
        for (const QString& namen : { a, a + QLatin1Char('\n') + slecht }) {
            p.d.wis();
            p.d.bestandsnamen = { namen };
            klikKnop(log, "ijkpuntenUitBrouwselsKnop");
            QCOMPARE(ijk->rowCount(), 3);
            // Importing a file again adds nothing: its two points are already there, and the
            // warning says so. When one file of a selection is bad, the good one adds nothing
            // either.
            if (namen == a)
                QCOMPARE(p.d.teksten("waarschuwing"),
                    QStringList { QStringLiteral("0 ijkpunten toegevoegd uit 1 brouwsel.\r2 stonden er al in.") });
        }
        // After the last round only the dialogs of the bad selection remain, since wis clears the
        // list each round.
        QCOMPARE(p.d.soorten(), (QStringList { "open", "fout" }));
        QVERIFY2(p.d.teksten("fout").constFirst().startsWith(
                     QStringLiteral("Ongeldig brouwsel \"%1\". gistingsverloop.ijkpunten[0].SG: een getal verwacht").arg(slecht)),
            qPrintable(p.d.teksten("fout").constFirst()));
        QCOMPARE(p.d.onverwacht, 0);
    }

    void brouwselgegevens()
    {
        Programma p;
        QTemporaryDir map;
        p.doe("actieBrouwselgegevens");
        auto* venster = p.hoofd()->findChild<QDialog*>("brouwselVenster");
        QVERIFY(venster && venster->isVisible());
        // A new batch has no date: the field starts empty.
        QCOMPARE(venster->findChild<QLineEdit*>("brouwdatumEdit")->text(), QString());
        venster->findChild<QLineEdit*>("brouwselnaamEdit")->setText(QStringLiteral("Dubbel"));
        venster->findChild<QLineEdit*>("brouwdatumEdit")->setText(QStringLiteral("03-02-2026"));
        // The volume is typed with a decimal comma and the date day first; the expected record
        // below shows both are read that way.
        venster->findChild<QLineEdit*>("brouwselvolumeEdit")->setText(QStringLiteral("18,5"));
        venster->findChild<QPlainTextEdit*>("notitiesEdit")->setPlainText(QStringLiteral("OG 1068"));
        QTest::mouseClick(venster->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // The dialog goes once it is closed.
        QTRY_VERIFY(!p.hoofd()->findChild<QDialog*>("brouwselVenster"));
        const Brouwselgegevens verwacht { "Dubbel", QDate(2026, 2, 3), 18.5, "OG 1068" };
        QVERIFY(p.a.Form1->omgeving().brouwsel == verwacht);

        // Cancel keeps what there was.
        p.doe("actieBrouwselgegevens");
        venster = p.hoofd()->findChild<QDialog*>("brouwselVenster");
        QVERIFY(venster && venster->isVisible());
        venster->findChild<QLineEdit*>("brouwselnaamEdit")->setText(QStringLiteral("Tripel"));
        // Cancel drops the typed name "Tripel"; the record keeps what OK stored.
        QTest::mouseClick(venster->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QVERIFY(p.a.Form1->omgeving().brouwsel == verwacht);

        p.bewaarAls(map.filePath("d.brouw"));
        p.doe("actieNieuw");
        // Nieuw resets the batch data to a default-constructed record; opening the saved file
        // restores it.
        QVERIFY(p.a.Form1->omgeving().brouwsel == Brouwselgegevens {});
        p.open(map.filePath("d.brouw"));
        QVERIFY(p.a.Form1->omgeving().brouwsel == verwacht);
    }

    void slechtBestandVerandertNiets_data()
    {
        QTest::addColumn<QString>("soort");
        // Each check uses startsWith, so any text after this prefix, such as the reason from the
        // system or the JSON parser, may vary.
        QTest::addColumn<QString>("melding"); // how the error box starts; %1: the file name
        QTest::newRow("leeg") << "leeg" << "Ongeldig brouwsel \"%1\". geen geldige JSON: het bestand is leeg";
        QTest::newRow("afgebroken") << "afgebroken" << "Ongeldig brouwsel \"%1\". geen geldige JSON: ";
        QTest::newRow("JSON-lijst") << "lijst" << "Ongeldig brouwsel \"%1\". geen brouwsel: het bestand is geen JSON-object";
        QTest::newRow("1 GB") << "groot" << "Kan bestand niet openen \"%1\". Het bestand is te groot: groter dan 64 MB";
        QTest::newRow("getal als tekst") << "tekstgetal"
                                         << "Ongeldig brouwsel \"%1\". records.werkrecept.moutgewicht: een getal verwacht";
        QTest::newRow("1e999") << "oneindig" << "Ongeldig brouwsel \"%1\". records.werkconstanten.msrend: getal 1e999";
        QTest::newRow("versie 99") << "versie" << "Ongeldig brouwsel \"%1\". versie: versie 99 kan dit programma niet lezen";
        QTest::newRow("binair") << "binair" << "Ongeldig brouwsel \"%1\". geen geldige JSON: onverwacht teken";
        QTest::newRow("map") << "map" << "Kan bestand niet openen \"%1\". Het is een map, geen bestand.";
        QTest::newRow("bestaat niet") << "weg" << "Kan bestand niet openen \"%1\". Het bestand bestaat niet (No such file or directory).";
        QTest::newRow("onleesbaar") << "onleesbaar" << "Leesfout in bestand \"%1\". De schijf kan niet worden gelezen (Input/output error).";
        QTest::newRow("keuze die niet bestaat") << "keuze"
                                               << "Ongeldig brouwsel \"%1\". vensters.hoofdvenster.keuzes.RadioGroup2: item 9 bestaat niet";
        // A group without a selected item opened with its start-up item selected.
        QTest::newRow("geen keuze") << "geenKeuze"
                                    << "Ongeldig brouwsel \"%1\". vensters.hoofdvenster.keuzes.RadioGroup3: item -1 "
                                       "bestaat niet (0 tot 5).";
    }
    void slechtBestandVerandertNiets()
    {
        QFETCH(QString, soort);
        QFETCH(QString, melding);
        Programma p;
        QTemporaryDir map;
        const QString goed = map.filePath("goed.brouw");
        // The good file is both the source for the bad variants and the file name that must stay
        // after the failed open.
        p.bewaarAls(goed);
        const QByteArray tekst = lees(goed);
        // After veranderAlles and a result value of its own, the program's state differs from
        // every file, so a partial load would show up in the comparison below.
        veranderAlles(p);
        p.a.Form1->omgeving().werk.resultaat.beginSG = 1050.5;
        const Brouwseltoestand voor = p.b.toestand();
        const QString titel = p.hoofd()->windowTitle();

        QString pad = map.filePath("slecht.brouw");
        if (soort == "leeg")
            schrijf(pad, "");
        else if (soort == "afgebroken")
            schrijf(pad, tekst.left(tekst.size() * 2 / 3));
        else if (soort == "lijst")
            schrijf(pad, "[{\"formaat\": \"brouwlab-brouwsel\", \"versie\": 1}]");
        else if (soort == "groot") {
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The resize gives a 1 GiB file without writing its bytes; the reader must refuse it
            // by size before reading.
            QVERIFY(f.resize(qint64(1) << 30)); // sparse: no room on the disk
        } else if (soort == "tekstgetal")
            schrijf(pad, vervangWaarde(tekst, "moutgewicht", "\"4500\""));
        else if (soort == "oneindig")
            schrijf(pad, vervangWaarde(tekst, "msrend", "1e999"));
        else if (soort == "versie")
            schrijf(pad, QByteArray(tekst).replace("\"versie\": 2", "\"versie\": 99"));
        else if (soort == "binair")
            schrijf(pad, QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0", 20));
        else if (soort == "map")
            pad = map.path();
        else if (soort == "weg")
            pad = map.filePath("weg.brouw");
        else if (soort == "onleesbaar")
            pad = QStringLiteral("/proc/self/mem"); // a regular file whose reading fails, even for root
        else if (soort == "keuze")
            schrijf(pad, QByteArray(tekst).replace("\"RadioGroup2\": 0", "\"RadioGroup2\": 9"));
        else if (soort == "geenKeuze")
            schrijf(pad, QByteArray(tekst).replace("\"RadioGroup3\": 0", "\"RadioGroup3\": -1"));

        p.d.wis();
        p.d.opslaanAntwoorden = { Opslaanantwoord::Negeren };
        p.open(pad);
        // A save question, because the batch is changed; then the file dialog; then exactly one
        // error box.
        QCOMPARE(p.d.soorten(), (QStringList { "opslaan", "open", "fout" }));
        const QString fout = p.d.teksten("fout").constFirst();
        QVERIFY2(fout.startsWith(melding.arg(pad)), qPrintable(fout));
        const Brouwseltoestand na = p.b.toestand();
        // Compared with results included: a failed open must leave every part of the state,
        // results too, as it was.
        QVERIFY2(verschil(voor, na).isEmpty(), qPrintable(verschil(voor, na)));
        QCOMPARE(p.hoofd()->windowTitle(), titel);
        QCOMPARE(p.b.bestandsnaam(), goed);
        // The failed open leaves the batch marked as changed and still tied to the good file.
        QVERIFY(p.b.isGewijzigd());
    }

    void zonderLeesrecht()
    {
        Programma p;
        QTemporaryDir map;
        const QString pad = map.filePath("dicht.brouw");
        p.bewaarAls(pad);
        // Only the owner's write permission remains, so opening needs read permission the file
        // lacks.
        QVERIFY(QFile::setPermissions(pad, QFileDevice::WriteOwner));
        // As an ordinary user would: root reads a file without read permission.
        const ZonderRechten zonder { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH };
        // When the file can still be read here, the test is skipped, because the error it checks
        // could not occur.
        if (QFile f(pad); f.open(QIODevice::ReadOnly))
            QSKIP("the file without read permission can still be read");
        p.d.wis();
        p.open(pad);
        // The full error box text: the path, and the reason with the system's error text in
        // parentheses.
        QCOMPARE(p.d.teksten("fout"), QStringList { QStringLiteral("Kan bestand niet openen \"%1\". Geen toestemming om het bestand te lezen (Permission denied).").arg(pad) });
    }

    void onbekendeNamenGevenEenWaarschuwing()
    {
        Programma p;
        QTemporaryDir map;
        const QString pad = map.filePath("b.brouw");
        p.bewaarAls(pad);
        QByteArray tekst = lees(pad);
        // Adds an unknown top-level key, and changes EindSG1Edit so the rest of the file can be
        // shown to have been read.
        tekst.replace("\"versie\": 2,", "\"versie\": 2, \"kleur\": \"amber\",");
        tekst.replace("\"EindSG1Edit\": \"1010\"", "\"EindSG1Edit\": \"1011\"");
        schrijf(pad, metVelden(tekst, "\"HopEdit\": \"30\",")); // a field the main window does not have
        p.d.wis();
        p.open(pad);
        // An unknown name opens the file anyway, followed by one warning.
        QCOMPARE(p.d.soorten(), (QStringList { "open", "waarschuwing" }));
        QCOMPARE(p.d.teksten("waarschuwing").constFirst(),
            QStringLiteral("\"%1\" bevat gegevens die dit programma niet kent; ze zijn overgeslagen:\r"
                           "kleur, vensters.hoofdvenster.velden.HopEdit")
                .arg(pad));
        QCOMPARE(p.veld("EindSG1Edit")->text(), QStringLiteral("1011"));
        QCOMPARE(p.b.bestandsnaam(), pad);
    }

    // Of many names the program does not know, the warning gives 20 and counts the rest.
    void veleOnbekendeNamenTwintigGenoemd()
    {
        Programma p;
        QTemporaryDir map;
        const QString pad = map.filePath("b.brouw");
        p.bewaarAls(pad);
        QByteArray extra;
        // 500 unknown field names, HopEdit0 to HopEdit499, inserted among the main window's
        // fields.
        for (int i = 0; i < 500; ++i)
            extra += "\"HopEdit" + QByteArray::number(i) + "\": \"30\", ";
        schrijf(pad, metVelden(lees(pad), extra));
        p.d.wis();
        p.open(pad);
        QCOMPARE(p.d.soorten(), (QStringList { "open", "waarschuwing" }));
        const QString melding = p.d.teksten("waarschuwing").constFirst();
        const QStringList regels = melding.split(QLatin1Char('\r'));
        // Two lines: the heading and the list of names.
        QCOMPARE(regels.size(), 2);
        const QStringList namen = regels[1].split(QStringLiteral(", "));
        QCOMPARE(namen.size(), 20);
        QCOMPARE(namen.first(), QStringLiteral("vensters.hoofdvenster.velden.HopEdit0"));
        // The list keeps the order of the file: in name order, HopEdit10 would come before
        // HopEdit2. The last of the 20 carries the count of the rest, 500 − 20 = 480.
        QCOMPARE(namen.last(), QStringLiteral("vensters.hoofdvenster.velden.HopEdit19 en 480 andere"));
        QCOMPARE(p.b.bestandsnaam(), pad);
    }

    void voorbeeldbestandOpent()
    {
        Programma p;
        // VOORBEELD_BROUWSEL is a path given when the test is built; the example file opens with
        // no warning and is not marked as changed.
        p.open(QStringLiteral(VOORBEELD_BROUWSEL));
        QCOMPARE(p.d.soorten(), QStringList { "open" });
        QCOMPARE(p.a.Form1->omgeving().brouwsel.naam, QStringLiteral("Blond van de Sint-Jansstraat"));
        QVERIFY(!p.b.isGewijzigd());
    }

    void opslaanFaalt_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("melding");
        // /proc takes no new files, not even from root.
        QTest::newRow("map zonder schrijfrecht") << "alleenLezen"
                                                 << "Kan bestand niet aanmaken \"%1\". De map \"/proc\" neemt geen nieuwe bestanden aan (No such file or directory).";
        QTest::newRow("volle schijf") << "vol" << "Schrijffout in bestand \"%1\". Het bestand wordt te groot voor de schijf of voor de grens die het systeem stelt (File too large).";
    }
    void opslaanFaalt()
    {
        QFETCH(QString, soort);
        QFETCH(QString, melding);
        Programma p;
        QTemporaryDir map;
        QString pad = map.filePath("b.brouw");
        p.bewaarAls(pad);
        // The good file's bytes; a failed save must leave them exactly as they were.
        const QByteArray oud = lees(pad);
        veranderAlles(p);
        if (soort == "alleenLezen")
            pad = QStringLiteral("/proc/b.brouw");
        p.d.wis();
        // RLIMIT_FSIZE caps the size of files this process writes. The current limits are saved so
        // the soft limit can be set back after the save.
        rlimit grens {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &grens), 0);
        const rlimit bewaard = grens;
        // With SIGXFSZ ignored, writing past the limit makes the write fail with EFBIG instead of
        // ending the process.
        auto* oudeHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (soort == "vol") {
            // Only the soft limit is lowered, to 1000 bytes. Setting it back up to its saved value
            // is allowed because the hard limit is unchanged.
            grens.rlim_cur = 1000; // bytes: less than a brew file
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &grens), 0);
        }
        p.bewaarAls(pad);
        // Restored straight after the save, before any check can return early, so the other tests
        // write with the usual limit.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &bewaard), 0);
        std::signal(SIGXFSZ, oudeHandler);
        QCOMPARE(p.d.soorten(), (QStringList { "bewaar", "fout" }));
        const QString fout = p.d.teksten("fout").constFirst();
        QVERIFY2(fout.startsWith(melding.arg(pad)), qPrintable(fout));
        // The old file must be intact, and no other file may be left in the folder: entryList with
        // Hidden also counts hidden files.
        QCOMPARE(lees(map.filePath("b.brouw")), oud);
        QCOMPARE(QDir(map.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "b.brouw" });
        // The batch stays tied to the old file and marked as changed.
        QCOMPARE(p.b.bestandsnaam(), map.filePath("b.brouw"));
        QVERIFY(p.b.isGewijzigd());
    }

    void eenVraag_data()
    {
        QTest::addColumn<QString>("actie"); // "nieuw", "openen" or "sluiten"
        // The answer is passed as an int and cast back in eenVraag.
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<bool>("metBestand"); // whether the batch has a file
        const struct {
            const char* naam;
            Opslaanantwoord antwoord;
        } antwoorden[] = { { "Opslaan", Opslaanantwoord::Opslaan }, { "Negeren", Opslaanantwoord::Negeren },
            { "Annuleren", Opslaanantwoord::Annuleren } };
        // Three actions, three answers, with and without a file: 18 rows.
        for (const char* actie : { "nieuw", "openen", "sluiten" })
            for (const auto& a : antwoorden)
                for (const bool metBestand : { true, false })
                    QTest::addRow("%s, %s, %s", actie, a.naam, metBestand ? "met bestand" : "zonder bestand")
                        << actie << static_cast<int>(a.antwoord) << metBestand;
    }
    void eenVraag()
    {
        QFETCH(QString, actie);
        QFETCH(int, antwoord);
        QFETCH(bool, metBestand);
        const auto a = static_cast<Opslaanantwoord>(antwoord);
        Programma p;
        QTemporaryDir map;
        const QString pad = map.filePath("b.brouw");
        const QString ander = map.filePath("ander.brouw");
        // ander always exists, so Openen has a file to open. pad is then either the batch's file
        // or, after Nieuw, free for a save that asks for a name.
        p.bewaarAls(ander);
        if (metBestand)
            p.bewaarAls(pad);
        else
            p.doe("actieNieuw");
        QVERIFY(toonActief(p.hoofd()));
        // Only the calibration changed: activated with a typed reading.
        auto* pagina = p.hoofd()->findChild<QWidget*>("TabSheetCalibratie");
        toonPaginaVan(pagina);
        klikKnop(pagina, "Button15");
        p.veld("Edit61")->setText(QStringLiteral("1002"));
        klikKnop(pagina, "Button15");
        QVERIFY(p.b.isGewijzigd());
        // The changed state; after Annuleren the state must still equal it, results included.
        const Brouwseltoestand voor = p.b.toestand();

        p.d.wis();
        p.d.opslaanAntwoorden = { a };
        // The expected dialogs follow from the answer. A save question always comes; a save
        // without a file adds a file dialog; Openen adds its own file dialog unless the question
        // was cancelled.
        QStringList verwacht { "opslaan" };
        if (a == Opslaanantwoord::Opslaan && !metBestand) {
            // Saving a batch without a file asks for its name: the calibration goes with the batch.
            p.d.bestandsnamen.push_back(pad);
            verwacht << "bewaar";
        }
        if (actie == "openen" && a != Opslaanantwoord::Annuleren) {
            p.d.bestandsnamen.push_back(ander);
            verwacht << "open";
        }
        if (actie == "nieuw")
            p.doe("actieNieuw");
        else if (actie == "openen")
            p.doe("actieOpenen");
        else
            p.hoofd()->close();
        QCOMPARE(p.d.soorten(), verwacht);
        QCOMPARE(p.d.onverwacht, 0);

        if (a == Opslaanantwoord::Annuleren) {
            // Annuleren stops the action: the window stays shown and the changed batch stays as it
            // was.
            QVERIFY(p.hoofd()->isVisible());
            QVERIFY(verschil(voor, p.b.toestand()).isEmpty());
            QVERIFY(p.b.isGewijzigd());
            return;
        }
        if (a == Opslaanantwoord::Opslaan) {
            // The file holds the changed calibration.
            const GelezenBrouwsel g = leesBrouwsel(lees(pad));
            QVERIFY(bitGelijk(g.brouwsel.calibratielijnen, voor.brouwsel.calibratielijnen));
        }
        if (actie == "sluiten") {
            // After closing, no window is visible, so the program ends.
            QVERIFY(!ietsZichtbaar());
        } else {
            // After Nieuw the batch has no file; after Openen it is ander. Either way it starts
            // unchanged.
            QCOMPARE(p.b.bestandsnaam(), actie == "openen" ? ander : QString());
            QVERIFY(!p.b.isGewijzigd());
        }
    }

    void programmaEindigtMetHetHoofdvenster()
    {
        // The recipe window opened for a transfer, the constants and results
        // windows open: closing the main window closes them all, without a transfer.
        Programma p;
        QVERIFY(toonActief(p.hoofd()));
        const QString moutVoor = p.veld("moutedit")->text();
        const TRecept receptVoor = p.werk().recept;
        // With aanroeper set, the recipe and constants windows are opened as for a transfer; the
        // edit in the recipe window must not reach the working recipe on close.
        p.a.receptForm->aanroeper = QStringLiteral("recept_brouwconstButtonClick");
        p.a.brouwconstanten->aanroeper = QStringLiteral("recept_brouwconstButtonClick");
        p.a.receptForm->show();
        p.a.brouwconstanten->show();
        p.a.uitkomsten->show();
        p.a.Form2->show();
        veldIn(p.a.receptForm.get(), "extrhbEdit")->setText(QStringLiteral("9999"));
        // Typing in the recipe window alone does not change the working recipe.
        QVERIFY(bitGelijk(p.werk().recept, receptVoor));
        p.d.wis();
        p.d.opslaanAntwoorden = { Opslaanantwoord::Negeren };
        QVERIFY(p.hoofd()->close());
        QVERIFY(!ietsZichtbaar());
        // The program ends when its last window closes; with nothing visible, the event loop would
        // end.
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        // No transfer, no warning: only the save question of the changed recipe window.
        QVERIFY(bitGelijk(p.werk().recept, receptVoor));
        QCOMPARE(p.d.soorten(), QStringList { "opslaan" });
        QCOMPARE(p.veld("moutedit")->text(), moutVoor);
    }
};

// QTEST_MAIN gives the program its main, which creates the application and runs the test slots in
// declaration order. The moc file is included because the class with Q_OBJECT is declared in this
// .cpp.
QTEST_MAIN(BrouwbestandTest)
#include "brouwbestand_test.moc"
