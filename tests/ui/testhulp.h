#pragma once
// Helpers shared by the window tests: fields, buttons and pages used the way
// the brewer uses them, and texts that several pages show alike.

#include "applicatie.h"
#include "getallen.h"
#include "hoofdvenster.h"
#include "testdialogen.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <Qt>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <cstring>
#include <initializer_list>
#include <utility>

class QAbstractButton;
class QLabel;
class QTabWidget;

// Qt Test lets an exception that leaves a test function end the whole test
// program, and every later case with it. Every widget test therefore runs its
// test object's slots through this call: a RekenFout, or any other exception,
// that escapes a test case fails that case with the fault's text, and the
// program goes on with the next case.
void voerTestfunctieUit(QMetaObject::Data::StaticMetacallFunction functie, QObject* object,
                        QMetaObject::Call soort, int index, void** argumenten);

// The test object with a copy of its class's meta-object whose slot calls go
// through voerTestfunctieUit: Qt Test finds and calls the test functions
// through metaObject().
template <class Test>
class BewaakteTest final : public Test {
public:
    const QMetaObject* metaObject() const override
    {
        static const QMetaObject bewaakt = [] {
            QMetaObject m = Test::staticMetaObject;
            m.d.static_metacall = [](QObject* object, QMetaObject::Call soort, int index, void** argumenten) {
                voerTestfunctieUit(Test::staticMetaObject.d.static_metacall, object, soort, index, argumenten);
            };
            return m;
        }();
        return &bewaakt;
    }
};

// Qt's settings, for the whole test program, in a folder of its own made before
// the application and removed at the end: whatever a test does, it neither reads
// nor writes the user's settings, nor those of another test program. A test that
// uses settings gives its own file (eigenInstellingen).
class Testinstellingen {
public:
    Testinstellingen();
    Testinstellingen(const Testinstellingen&) = delete;
    Testinstellingen& operator=(const Testinstellingen&) = delete;
    // The folder every QSettings of the program goes to.
    static QString map();

private:
    QTemporaryDir map_;
};

// Qt's QTEST_MAIN with the test object guarded and the settings of the test
// program's own, for every widget test (the CMake function that builds them
// checks that each includes this header).
#undef QTEST_MAIN
#define QTEST_MAIN(TestObject)                                                                                         \
    QTEST_MAIN_WRAPPER(BewaakteTest<TestObject>, const Testinstellingen testinstellingen; QTEST_MAIN_SETUP())

// While it lives, the calling thread (the test's, which also runs the handlers)
// works without the given capabilities, as an ordinary user would: root may
// write into a read-only folder (CAP_DAC_OVERRIDE) and replace another user's
// file in a folder with the sticky bit (CAP_FOWNER). Afterwards the thread has
// exactly the capabilities it had.
class ZonderRechten {
public:
    explicit ZonderRechten(std::initializer_list<int> rechten);
    ~ZonderRechten();
    ZonderRechten(const ZonderRechten&) = delete;
    ZonderRechten& operator=(const ZonderRechten&) = delete;
    bool gelukt() const { return gelukt_; }

private:
    std::array<std::uint32_t, 8> voor_ {}; // the kernel's capability sets, as capget gives them
    bool gelukt_ = false;
};

// While it lives, no file may grow past bytes, and a write past it fails
// ("File too large") instead of ending the program with SIGXFSZ: a full disk
// without filling one. Afterwards the limit and the signal are as they were.
class MetBestandsgrens {
public:
    explicit MetBestandsgrens(unsigned long bytes);
    ~MetBestandsgrens();
    MetBestandsgrens(const MetBestandsgrens&) = delete;
    MetBestandsgrens& operator=(const MetBestandsgrens&) = delete;
    bool gelukt() const { return gelukt_; }

private:
    unsigned long bewaardHuidig_ = 0;
    unsigned long bewaardMax_ = 0;
    void (*oudeHandler_)(int) = nullptr;
    bool gelukt_ = false;
};

// The ways a save into a folder fails, as rows of a _data table with the
// columns "soort" and "melding" (the error box; %1: the file's path, %2: its folder):
// a read-only folder, a full disk (a file-size limit), a folder in the file's place.
void mislukteOpslagen();

// A folder in which saving naam fails the way soort says, with an earlier file
// of that name in it (not for a folder in its place). The restriction holds
// until opheffen or the end of the object.
class MislukteOpslag {
    QTemporaryDir map_; // first: pad is made from it

public:
    MislukteOpslag(const QString& soort, const QString& naam);
    ~MislukteOpslag() { opheffen(); }
    MislukteOpslag(const MislukteOpslag&) = delete;
    MislukteOpslag& operator=(const MislukteOpslag&) = delete;

    bool klaar() const { return klaar_; }
    void opheffen();
    // The earlier file is whole and nothing else is left in the folder.
    bool alsVoorheen() const;
    // Lifts the restriction, then checks what the save left: one error box that
    // says melding (%1: the path, %2: the folder), and the folder as before.
    void vergelijk(const TestDialogen& d, const QString& melding);

    const QString soort;
    const QByteArray oud = "oude inhoud\n";
    QString pad;

private:
    std::optional<ZonderRechten> rechten_;
    std::optional<MetBestandsgrens> grens_;
    bool klaar_ = false;
};

// Shows a window and makes it the active one: focus events, and so the exit
// handlers of the fields, need an active window. False when it never became active.
bool toonActief(QWidget* venster);

// Makes every tab page that holds w current, outermost first, as the brewer
// would before using w.
void toonPaginaVan(QWidget* w);

// The page of type Pagina in venster, made current; null when there is none.
template <class Pagina>
Pagina* toonPagina(const QWidget* venster)
{
    auto* pagina = venster->findChild<Pagina*>();
    if (pagina)
        toonPaginaVan(pagina);
    return pagina;
}

// Selects the whole text of the field and types tekst over it. The focus stays
// in the field: its exit handler runs when something else takes the focus.
void typIn(QLineEdit* veld, const QString& tekst, Qt::FocusReason reden = Qt::OtherFocusReason);

// typIn, then Tab out of the field, which runs its exit handler.
void typEnVerlaat(QLineEdit* veld, const QString& tekst, Qt::FocusReason reden = Qt::OtherFocusReason);

// Clicks a radio button or check box beside its indicator: the middle of the
// button may lie past the end of a short caption, where a click does nothing.
void klikKeuze(QAbstractButton* knop);

// Clicks the push button naam inside venster; a missing button fails the test.
void klikKnop(const QWidget* venster, const QString& naam);

// An input field is editable on white, a result field read-only on yellow.
bool isInvoer(const QLineEdit* veld);
bool isUitvoer(const QLineEdit* veld);

QLineEdit* veldIn(const QWidget* venster, const QString& naam);

// The text of an edit field, or a marker that makes a comparison fail readably
// while the page that should hold the field is not built.
QString tekstVan(const QWidget* venster, const QString& naam);

// The value of a text that must be a number.
double getalVan(const QString& tekst);

QStringList tabTitels(const QTabWidget* tabs);

// Bit for bit on purpose: 0.0 and -0.0 must not pass for the same record.
template <class T>
bool bitGelijk(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0; // NOLINT(bugprone-suspicious-memory-comparison)
}

// Rows of a _data table (columns "tekst" and "plakken") of texts that a number
// field cannot read: typed ones, and pasted ones that a keyboard cannot type,
// ending with langeTekst, a page of pasted text.
void onleesbareTeksten(const QString& langeTekst);
// Puts such a text into the field the way its row says: typed and left with
// Tab, or pasted the way a keyboard cannot type it, the focus staying in the field.
void typOfPlak(QLineEdit* veld, const QString& tekst, bool plakken);

// The red line of a fitting page that lists implausible values of the last fit.
QLabel* onrealistischLabel(const QWidget* pagina);
// What that line must say for the working records after a fit: the bottled beer's
// values outside physical limits, or nothing.
QString onrealistischVoor(const Werkgegevens& werk);
bool isRood(const QLabel* label);

// The question after a fit on the pages of "Alcoholberekeningen".
inline const QString vraagQ
    = QStringLiteral("wilt u het standaard recept en brouwconstanten hiermee aanpassen (aanbevolen)");

// The report of a fit: one line per fitted value, its caption and the value
// at 4 decimals.
QString aangepastMelding(std::initializer_list<std::pair<const char*, double>> waarden);
// The report of a fit of malt weight and fermentable part.
QString aangepastMoutVgb(double moutgewicht, double vgb);

// Fields of the page "hydrometer-refractometer calibratie" per scale, in the
// order SG, Plato, Brix, Ri, Zeiss.
inline const std::array<const char*, 5> berekendLaag { "Edit51", "Edit52", "Edit56", "Edit57", "Edit58" };
inline const std::array<const char*, 5> gemetenLaag { "Edit61", "Edit62", "Edit63", "Edit64", "Edit65" };
inline const std::array<const char*, 5> berekendHoog { "Edit151", "Edit152", "Edit156", "Edit157", "Edit158" };
inline const std::array<const char*, 5> gemetenHoog { "Edit69", "Edit70", "Edit66", "Edit67", "Edit68" };

// The whole program with its dialogs scripted, and the page of type Pagina of
// the main window, whose fields a test uses by name. A page's tests add the
// ways they use it.
template <class Pagina>
struct MetPagina {
    TestDialogen d;
    Applicatie a { d };
    Pagina* pagina = a.Form1->template findChild<Pagina*>();

    // Shows the main window, active, with the page current. False when the
    // window never became active or has no such page.
    bool toon()
    {
        if (!toonActief(a.Form1.get()))
            return false;
        toonPaginaVan(pagina);
        return pagina != nullptr;
    }

    QLineEdit* veld(const QString& naam) const { return veldIn(pagina, naam); }
    QString tekst(const QString& naam) const { return veld(naam)->text(); }
    // The field's value as the program reads it: an unreadable text warns and counts as 1.
    double waarde(const QString& naam) { return LeesGetal(tekst(naam), d); }
    bool isInvoer(const QString& naam) const { return ::isInvoer(veld(naam)); }
    bool isUitvoer(const QString& naam) const { return ::isUitvoer(veld(naam)); }
    Werkgegevens& werk() const { return a.Form1->omgeving().werk; }
    // The glycerol factor of the page "gisten", which the fitting pages read.
    double glycerolfactor() const { return getalVan(tekstVan(a.Form1.get(), "glycerolfactorgistingEdit")); }
};
