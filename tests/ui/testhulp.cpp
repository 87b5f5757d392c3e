/*
 * Test support for the widget tests: test functions run through a guard that turns escaping
 * exceptions into failures, and QSettings is sent for the whole program to a temporary folder. Two
 * scoped Linux restrictions, dropped capabilities and a lowered file-size limit, let
 * MislukteOpslag make a save fail in three ways and then check the error box and the folder
 * afterwards. The rest clicks and types into widgets the way a user does, focus changes included,
 * and builds texts several pages show.
 */
#include "testhulp.h"

#include "plausibel.h"
#include "rekenfout.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <exception>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

void voerTestfunctieUit(QMetaObject::Data::StaticMetacallFunction functie, QObject* object,
                        QMetaObject::Call soort, int index, void** argumenten)
{
    // qFail records the failure for the running test function; returning normally lets Qt Test
    // carry on with the next case.
    try {
        functie(object, soort, index, argumenten);
    } catch (const RekenFout& fout) {
        QTest::qFail(qPrintable(QStringLiteral("onverwachte RekenFout in de test: %1").arg(fout.what())), __FILE__,
                     __LINE__);
    } catch (const std::exception& fout) {
        QTest::qFail(qPrintable(QStringLiteral("onverwachte uitzondering in de test: %1").arg(fout.what())),
                     __FILE__, __LINE__);
    } catch (...) {
        QTest::qFail("onverwachte uitzondering van onbekende soort in de test", __FILE__, __LINE__);
    }
}

namespace {

// Set by the Testinstellingen constructor so that the static map can return it; empty before one
// exists.
QString testinstellingenmap;

} // namespace

Testinstellingen::Testinstellingen()
    : map_(QDir::tempPath() + QStringLiteral("/brouwlab-instellingen-XXXXXX"))
{
    if (!map_.isValid())
        qFatal("no folder for the test's settings: %s", qPrintable(map_.errorString()));
    testinstellingenmap = map_.path();
    // All four format and scope combinations are redirected, so no QSettings falls back to a real
    // user or system location.
    for (const QSettings::Format formaat : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope bereik : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(formaat, bereik, map_.path());
}

QString Testinstellingen::map() { return testinstellingenmap; }

namespace {

using Capsets = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;
// Guarantees that the capability data capget fills fits into voor_ for the memcpy.
static_assert(sizeof(Capsets) <= sizeof(std::array<std::uint32_t, 8>));

// Version 3 header with pid 0, the calling thread.
__user_cap_header_struct capkop() { return { _LINUX_CAPABILITY_VERSION_3, 0 }; }

} // namespace

ZonderRechten::ZonderRechten(std::initializer_list<int> rechten)
{
    auto kop = capkop();
    Capsets voor {};
    // On failure gelukt_ stays false, so the destructor restores nothing.
    if (syscall(SYS_capget, &kop, voor.data()) != 0)
        return;
    std::memcpy(voor_.data(), voor.data(), sizeof voor);
    Capsets zonder = voor;
    // CAP_TO_INDEX picks the 32-bit word and CAP_TO_MASK the bit; only the effective set is
    // cleared, the permitted set keeps them, which is what lets the destructor raise them again.
    for (const int recht : rechten)
        zonder[CAP_TO_INDEX(recht)].effective &= ~CAP_TO_MASK(recht);
    gelukt_ = syscall(SYS_capset, &kop, zonder.data()) == 0;
}

ZonderRechten::~ZonderRechten()
{
    if (!gelukt_)
        return;
    auto kop = capkop();
    Capsets voor {};
    std::memcpy(voor.data(), voor_.data(), sizeof voor);
    syscall(SYS_capset, &kop, voor.data());
}

MetBestandsgrens::MetBestandsgrens(unsigned long bytes)
{
    rlimit grens {};
    if (getrlimit(RLIMIT_FSIZE, &grens) != 0)
        return;
    bewaardHuidig_ = grens.rlim_cur;
    bewaardMax_ = grens.rlim_max;
    // With SIGXFSZ ignored a write past the limit fails with EFBIG instead of ending the process;
    // the old handler is kept for the destructor.
    oudeHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; the hard limit stays, so the soft one can be raised back.
    grens.rlim_cur = bytes;
    gelukt_ = setrlimit(RLIMIT_FSIZE, &grens) == 0;
}

MetBestandsgrens::~MetBestandsgrens()
{
    const rlimit bewaard { bewaardHuidig_, bewaardMax_ };
    setrlimit(RLIMIT_FSIZE, &bewaard);
    std::signal(SIGXFSZ, oudeHandler_);
}

void mislukteOpslagen()
{
    QTest::addColumn<QString>("soort");
    QTest::addColumn<QString>("melding");
    QTest::newRow("map alleen-lezen") << "alleenLezen"
                                      << "Kan bestand niet aanmaken \"%1\". Geen toestemming om in de map \"%2\" te "
                                         "schrijven (Permission denied).";
    // 100 bytes: less than any file the program saves.
    QTest::newRow("schijf vol") << "volleSchijf"
                                << "Schrijffout in bestand \"%1\". Het bestand wordt te groot voor de schijf of voor de "
                                   "grens die het systeem stelt (File too large).";
    QTest::newRow("map in plaats van bestand") << "doelIsMap"
                                               << "Kan bestand niet aanmaken \"%1\". Op die plaats staat een map.";
}

MislukteOpslag::MislukteOpslag(const QString& soort_, const QString& naam)
    : soort(soort_)
    , pad(map_.filePath(naam))
{
    // For doelIsMap a directory takes the file's name, and there is no earlier file.
    if (soort == QLatin1String("doelIsMap")) {
        klaar_ = QDir(map_.path()).mkdir(naam);
        return;
    }
    QFile f(pad);
    // A failed write of oud leaves klaar_ false, and the restriction is not applied.
    if (!f.open(QIODevice::WriteOnly) || f.write(oud) != oud.size())
        return;
    f.close();
    if (soort == QLatin1String("alleenLezen")) {
        rechten_.emplace(std::initializer_list<int> { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER });
        // Mode 0555 takes write permission away from everyone; the capabilities are dropped too so
        // that even root is refused, and klaar_ needs both.
        klaar_ = chmod(QFile::encodeName(map_.path()).constData(), 0555) == 0 && rechten_->gelukt();
    } else if (soort == QLatin1String("volleSchijf")) {
        grens_.emplace(100);
        klaar_ = grens_->gelukt();
    }
}

void MislukteOpslag::opheffen()
{
    // Limit and capabilities go back first, then the folder is writable again so QTemporaryDir can
    // remove it; running this twice, from vergelijk and the destructor, is harmless.
    grens_.reset();
    rechten_.reset();
    chmod(QFile::encodeName(map_.path()).constData(), 0700);
}

bool MislukteOpslag::alsVoorheen() const
{
    // Hidden entries count too, so any left-over file beside the earlier one, hidden or not, makes
    // the list differ and the result false.
    const QStringList inhoud = QDir(map_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (inhoud != QStringList { QFileInfo(pad).fileName() })
        return false;
    if (soort == QLatin1String("doelIsMap"))
        return QFileInfo(pad).isDir();
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) && f.readAll() == oud;
}

void MislukteOpslag::vergelijk(const TestDialogen& d, const QString& melding)
{
    opheffen();
    QCOMPARE(d.aantal(QStringLiteral("fout")), 1);
    const QString fout = d.teksten(QStringLiteral("fout")).first();
    // %1 becomes the file's path and %2 the folder's.
    QCOMPARE(fout, melding.arg(pad, map_.path()));
    QVERIFY(alsVoorheen());
}

bool toonActief(QWidget* venster)
{
    venster->show();
    venster->activateWindow();
    return QTest::qWaitForWindowActive(venster);
}

void toonPaginaVan(QWidget* w)
{
    // A tab page's parent is the tab widget's stack, whose parent is the tab widget.
    QList<std::pair<QTabWidget*, QWidget*>> paginas;
    // Walks up from w; p is a tab page when its grandparent is a QTabWidget that lists it, and
    // prepend puts the outermost page first.
    for (QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()); tabs && tabs->indexOf(p) >= 0)
            paginas.prepend({ tabs, p });
    for (const auto& [tabs, pagina] : paginas)
        tabs->setCurrentWidget(pagina);
}

void typIn(QLineEdit* veld, const QString& tekst, Qt::FocusReason reden)
{
    veld->setFocus(reden);
    veld->selectAll();
    QTest::keyClicks(veld, tekst);
}

void typEnVerlaat(QLineEdit* veld, const QString& tekst, Qt::FocusReason reden)
{
    typIn(veld, tekst, reden);
    QTest::keyClick(veld, Qt::Key_Tab);
}

// 6 pixels from the left edge, halfway down, is where the indicator sits.
void klikKeuze(QAbstractButton* knop) { QTest::mouseClick(knop, Qt::LeftButton, {}, QPoint(6, knop->height() / 2)); }

void klikKnop(const QWidget* venster, const QString& naam)
{
    auto* knop = venster->findChild<QPushButton*>(naam);
    // QVERIFY2 returns from this function on failure, so a missing button is never clicked.
    QVERIFY2(knop, qPrintable(naam));
    QTest::mouseClick(knop, Qt::LeftButton);
}

bool isInvoer(const QLineEdit* veld)
{
    return !veld->isReadOnly() && veld->palette().color(QPalette::Base) == QColor(Qt::white);
}

bool isUitvoer(const QLineEdit* veld)
{
    return veld->isReadOnly() && veld->palette().color(QPalette::Base) == QColor(Qt::yellow);
}

QLineEdit* veldIn(const QWidget* venster, const QString& naam) { return venster->findChild<QLineEdit*>(naam); }

QString tekstVan(const QWidget* venster, const QString& naam)
{
    const QLineEdit* veld = veldIn(venster, naam);
    // The marker holds the field name, so a failing comparison shows which field was missing.
    return veld ? veld->text() : QStringLiteral("<geen veld %1>").arg(naam);
}

// The text must read as a number; the optional is dereferenced without a check.
double getalVan(const QString& tekst) { return *leesGetalTekst(tekst.toStdString()); }

QStringList tabTitels(const QTabWidget* tabs)
{
    QStringList titels;
    for (int i = 0; i < tabs->count(); ++i)
        titels << tabs->tabText(i);
    return titels;
}

void onleesbareTeksten(const QString& langeTekst)
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("plakken");
    QTest::newRow("komma") << "12,5" << false;
    QTest::newRow("buiten bereik van een double") << "1e999" << false;
    QTest::newRow("Unicode-min") << QStringLiteral("\u22125") << true;
    QTest::newRow("tab ervoor") << "\t5" << true;
    QTest::newRow("lange geplakte tekst") << langeTekst << true;
}

void typOfPlak(QLineEdit* veld, const QString& tekst, bool plakken)
{
    if (!plakken) {
        typEnVerlaat(veld, tekst);
        return;
    }
    veld->setFocus();
    veld->selectAll();
    // insert puts the whole text in at once, without key events, and no Tab follows, so the exit
    // handler has not run yet.
    veld->insert(tekst);
}

QString aangepastMelding(std::initializer_list<std::pair<const char*, double>> waarden)
{
    QString melding
        = QStringLiteral("De volgende parameters zijn aangepast, zie het uitkomstenformulier en receptformulier ");
    for (const auto& [naam, waarde] : waarden)
        melding += QStringLiteral("\r") + QString::fromUtf8(naam) + GetalNaarTekst(waarde, 2, 4);
    return melding;
}

QString aangepastMoutVgb(double moutgewicht, double vgb)
{
    return aangepastMelding(
        { { "moutgewicht per 10L bier: ", moutgewicht }, { "vergistbare deel van de moutsuikers:", vgb } });
}

QLabel* onrealistischLabel(const QWidget* pagina)
{
    auto* label = pagina->findChild<QLabel*>(QStringLiteral("onrealistischLabel"));
    if (!label)
        qFatal("no onrealistischLabel on %s", qPrintable(pagina->objectName()));
    return label;
}

QString onrealistischVoor(const Werkgegevens& werk)
{
    // Checks the bottled stage of the current recipe, constants and result.
    return QString::fromStdString(
        onrealistischRegel(onrealistischeWaarden(werk.recept, werk.constanten, werk.resultaat, Stadium::Gebotteld)));
}

// Only this exact dark red counts; any other shade fails.
bool isRood(const QLabel* label) { return label->palette().color(QPalette::WindowText) == QColor(0xc0, 0, 0); }
