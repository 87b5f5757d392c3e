#include "applicatie.h"

#include "brouwconstantenvenster.h"
#include "hoofdvenster.h"
#include "icoon.h"
#include "informatievenster.h"
#include "instellingen.h"
#include "moutspecvenster.h"
#include "receptvenster.h"
#include "scherm.h"
#include "toetsenbord.h"
#include "uitkomstenvenster.h"
#include "velden.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

#include <algorithm>
#include <csignal>
#include <initializer_list>
#include <string_view>

namespace {

// Qt's Dutch texts for what Qt shows by itself: standard buttons, file dialogs,
// the edit menus of fields, the command line's help and errors. Not for Qt's
// reasons of a failed file operation (QIODevice, QFileDevice, QSaveFile, ...):
// the program names such a cause itself, from the error code (bestanden.h).
class QtVertaling final : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* bron, const char* onderscheid, int n) const override
    {
        static constexpr std::string_view schermen[] = {
            "QPlatformTheme", "QDialogButtonBox", "QDialog", "QMessageBox", "QFileDialog", "QFileSystemModel",
            "QInputDialog", "QProgressDialog", "QLineEdit", "QWidgetTextControl", "QUnicodeControlCharacterMenu",
            "QAbstractSpinBox", "QComboBox", "QScrollBar", "QTabBar", "QShortcut", "QCommandLineParser"};
        if (!context || std::find(std::begin(schermen), std::end(schermen), context) == std::end(schermen))
            return {};
        return QTranslator::translate(context, bron, onderscheid, n);
    }
};

} // namespace

void zetProgramma(QCoreApplication& app)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brouwlab"));
    QCoreApplication::setApplicationName(QStringLiteral("Brouwlab"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BROUWLAB_VERSIE));
    // Loaded by file name, so that the system locale plays no part; the default
    // QLocale stays as it is and numbers keep their point. Once per application.
    const auto naam = QStringLiteral("qtbase_nl");
    if (app.findChild<QTranslator*>(naam))
        return;
    auto* vertaling = new QtVertaling(&app);
    vertaling->setObjectName(naam);
    if (vertaling->load(naam, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(vertaling);
}

void zetApplicatie(QApplication& app)
{
    // Past a file-size limit (ulimit -f) a write then fails with EFBIG, which the
    // save reports as a file too large, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    zetProgramma(app);
    QApplication::setApplicationDisplayName(QStringLiteral("Brouwlab"));
    // The desktop entry's name: on Wayland the window finds its icon through it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.brouwlab.Brouwlab"));
    QApplication::setWindowIcon(brouwlabIcoon());
    // Fusion looks the same everywhere, so field colours and pictures do too.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont lettertype(QStringLiteral("DejaVu Sans"));
    lettertype.setPointSizeF(9);
    app.setFont(lettertype);
}

Applicatie::Applicatie(Dialogen& dialogen)
    : eigenInstellingen_(Instellingen::standaard())
{
    bouw(dialogen, *eigenInstellingen_);
}

Applicatie::Applicatie(Dialogen& dialogen, Instellingen& instellingen) { bouw(dialogen, instellingen); }

void Applicatie::bouw(Dialogen& dialogen, Instellingen& instellingen)
{
    const QFont lettertype = QApplication::font();
    {
        // Built at the base font, every window gets exactly the layout of its
        // tables; zetStandaardLettertype then lays them all out for the real font.
        const MetBasisLettertype basis;
        Form1 = std::make_unique<TForm1>(dialogen, instellingen);
        Omgeving& omgeving = Form1->omgeving();
        Form2 = std::make_unique<TForm2>();
        brouwconstanten = std::make_unique<TBierparameterForm>(omgeving);
        uitkomsten = std::make_unique<Tuitkomstform>(omgeving);
        receptForm = std::make_unique<TreceptForm>(omgeving);
        Form3 = std::make_unique<TForm3>(omgeving);
    }
    // Closing the main window ends the program, whichever other windows are open.
    for (QWidget* venster : std::initializer_list<QWidget*> {
             Form2.get(), brouwconstanten.get(), uitkomsten.get(), receptForm.get(), Form3.get() })
        venster->setAttribute(Qt::WA_QuitOnClose, false);
    Form1->koppelVensters(Vensters{Form2.get(), brouwconstanten.get(), uitkomsten.get(), receptForm.get(), Form3.get()});
    Form1->zetStandaardLettertype(lettertype);
    for (QWidget* venster : std::initializer_list<QWidget*> {
             Form1.get(), Form2.get(), brouwconstanten.get(), uitkomsten.get(), receptForm.get(), Form3.get() }) {
        zetTabVolgorde(venster);
        koppelEnter(venster);
    }
    maakPaginaToetsen(Form1->PageControl1, Form1.get());
    // The secondary windows open centred on the main window; Esc closes them.
    for (QWidget* venster : std::initializer_list<QWidget*> {
             Form2.get(), brouwconstanten.get(), uitkomsten.get(), receptForm.get(), Form3.get() })
        maakBijvenster(venster, Form1.get());
    Form1->herstelVensterstand();
}

// The secondary windows go before the main window whose records they use.
Applicatie::~Applicatie()
{
    Form3.reset();
    receptForm.reset();
    uitkomsten.reset();
    brouwconstanten.reset();
    Form2.reset();
    Form1.reset();
}
