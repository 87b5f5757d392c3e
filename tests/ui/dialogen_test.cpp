// Smoke tests of the real boxes: the right icon, caption, buttons and text.
// They run in the C locale (see CMakeLists.txt): Qt's standard buttons and file
// dialogs must still be Dutch.

#include "applicatie.h"
#include "dialogen.h"
#include "getallen.h"
#include "handler.h"
#include "rekenfout.h"
#include "testhulp.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace {

// What the polling timer saw of the open dialog. The icon stays NoIcon and the text stays empty
// when the dialog is not a QMessageBox, such as a file dialog. Button texts are kept without their
// mnemonic ampersands.
struct Gezien {
    QMessageBox::Icon icoon = QMessageBox::NoIcon;
    QString titel;
    QString tekst;
    QStringList knoppen;
};

// Looks at the modal box or file dialog as soon as it is open, then presses the
// button named.
std::shared_ptr<Gezien> klikStraks(const QString& knop)
{
    auto gezien = std::make_shared<Gezien>();
    // The timer starts before the blocking call that opens the dialog, so its timeouts run inside
    // the dialog's own event loop. It has no parent and removes itself with deleteLater once it
    // has found a dialog.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [gezien, knop, timer] {
        QWidget* dialoog = QApplication::activeModalWidget();
        auto* knoppen = dialoog ? dialoog->findChild<QDialogButtonBox*>() : nullptr;
        // Until a modal widget with a button box is active, each tick returns without recording
        // anything and the timer keeps polling every 10 ms.
        if (!knoppen)
            return;
        gezien->titel = dialoog->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(dialoog)) {
            gezien->icoon = box->icon();
            gezien->tekst = box->text();
        }
        for (QAbstractButton* b : knoppen->buttons())
            gezien->knoppen << b->text().remove(QLatin1Char('&'));
        // Stopped before the click, so each klikStraks call records and answers exactly one
        // dialog.
        timer->stop();
        timer->deleteLater();
        // If no button's text matches knop, nothing is clicked and the dialog stays open.
        for (QAbstractButton* b : knoppen->buttons())
            if (b->text().remove(QLatin1Char('&')) == knop) {
                b->click();
                break;
            }
    });
    timer->start();
    // The shared Gezien outlives the lambda; the test reads it after the modal call has returned.
    return gezien;
}

} // namespace

class DialogenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The checks of Dutch texts below only mean something if the system locale is C.
        // standaardVoor_ keeps the default locale from before zetApplicatie, so
        // standaardtaalBlijft can compare against it.
        QCOMPARE(QLocale::system().language(), QLocale::C);
        standaardVoor_ = QLocale();
        zetApplicatie(*qApp);
    }

    // Qt's Dutch texts change no number: the default locale is the one from
    // before, and number text keeps its point.
    void standaardtaalBlijft()
    {
        QCOMPARE(QLocale(), standaardVoor_);
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
        QtDialogen d;
        // Number text is read with a point, whatever language the boxes use.
        QCOMPARE(LeesGetal(QStringLiteral("12.5"), d), 12.5);
        QCOMPARE(GetalNaarTekst(1234.5, 1, 2), QStringLiteral("1234.50"));
        // Loading the texts again changes nothing either.
        zetApplicatie(*qApp);
        QCOMPARE(QLocale(), standaardVoor_);
    }

    void waarschuwing()
    {
        QtDialogen d;
        auto g = klikStraks("OK");
        d.waarschuwing("ongeldige invoer.");
        QCOMPARE(g->icoon, QMessageBox::Warning);
        // The caption stays in English while the button texts are Dutch.
        QCOMPARE(g->titel, QStringLiteral("Warning"));
        QCOMPARE(g->knoppen, QStringList{"OK"});
        QCOMPARE(g->tekst, QStringLiteral("ongeldige invoer."));
    }

    void informatieMetRegelovergang()
    {
        QtDialogen d;
        auto g = klikStraks("OK");
        // A carriage return in the text is shown as a line break in the box.
        d.informatie("regel 1\rregel 2");
        QCOMPARE(g->icoon, QMessageBox::Information);
        QCOMPARE(g->tekst, QStringLiteral("regel 1\nregel 2"));
    }

    void vraagJaEnNee()
    {
        QtDialogen d;
        auto g = klikStraks("Ja");
        QVERIFY(d.vraagJa("aanpassen (aanbevolen)"));
        QCOMPARE(g->icoon, QMessageBox::Question);
        QCOMPARE(g->titel, QStringLiteral("Confirm"));
        QCOMPARE(g->knoppen, (QStringList{"Ja", "Nee"}));
        // The second call's Gezien is not kept; only the answer returned for "Nee" is checked.
        klikStraks("Nee");
        QVERIFY(!d.vraagJa("aanpassen (aanbevolen)"));
    }

    void bestandsdialogen_data()
    {
        QTest::addColumn<bool>("bewaren");
        QTest::addColumn<QStringList>("knoppen");
        QTest::newRow("openen") << false << QStringList{"Openen", "Annuleren"};
        QTest::newRow("opslaan") << true << QStringList{"Opslaan", "Annuleren"};
    }
    void bestandsdialogen()
    {
        QFETCH(bool, bewaren);
        QFETCH(QStringList, knoppen);
        QtDialogen d;
        auto g = klikStraks("Annuleren");
        const auto naam = bewaren ? d.bewaarBestand("calibratie.txt", "calibration files [*.txt]|*.txt")
                                  : d.openBestand("calibratie.txt", "calibration files [*.txt]|*.txt");
        // Cancelling either file dialog yields no file name at all, std::nullopt, rather than an
        // empty string.
        QCOMPARE(naam, std::nullopt);
        QCOMPARE(g->knoppen, knoppen);
    }

    void foutVanEenHandler()
    {
        QtDialogen d;
        auto g = klikStraks("OK");
        // The division by zero raised inside the handler is caught by voerUit and shown as a
        // critical box captioned "Brouwlab".
        voerUit(d, [] { deel(1, 0); });
        QCOMPARE(g->icoon, QMessageBox::Critical);
        QCOMPARE(g->titel, QStringLiteral("Brouwlab"));
        QCOMPARE(g->tekst, QStringLiteral("Floating point division by zero."));
    }

    void langeTekstWordtIngekort()
    {
        const QString lang(100000, QLatin1Char('x'));
        // A 100000-character text is cut to under 3000 characters; a short text passes unchanged.
        QVERIFY(QtDialogen::alsBoxtekst(lang).size() < 3000);
        QCOMPARE(QtDialogen::alsBoxtekst("kort"), QStringLiteral("kort"));
    }

private:
    QLocale standaardVoor_;
};

QTEST_MAIN(DialogenTest)
#include "dialogen_test.moc"
