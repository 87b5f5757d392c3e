// Smoke tests of the real boxes: the right icon, caption, buttons and text.

#include "applicatie.h"
#include "dialogen.h"
#include "handler.h"
#include "rekenfout.h"
#include "testhulp.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace {

struct Gezien {
    QMessageBox::Icon icoon = QMessageBox::NoIcon;
    QString titel;
    QString tekst;
    QStringList knoppen;
};

// Looks at the modal box as soon as it is open, then presses the button named.
std::shared_ptr<Gezien> klikStraks(const QString& knop)
{
    auto gezien = std::make_shared<Gezien>();
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [gezien, knop, timer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        gezien->icoon = box->icon();
        gezien->titel = box->windowTitle();
        gezien->tekst = box->text();
        for (QAbstractButton* b : box->buttons())
            gezien->knoppen << b->text().remove(QLatin1Char('&'));
        timer->stop();
        timer->deleteLater();
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove(QLatin1Char('&')) == knop) {
                b->click();
                break;
            }
    });
    timer->start();
    return gezien;
}

} // namespace

class DialogenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    void waarschuwing()
    {
        QtDialogen d;
        auto g = klikStraks("OK");
        d.waarschuwing("ongeldige invoer.");
        QCOMPARE(g->icoon, QMessageBox::Warning);
        QCOMPARE(g->titel, QStringLiteral("Warning"));
        QCOMPARE(g->knoppen, QStringList{"OK"});
        QCOMPARE(g->tekst, QStringLiteral("ongeldige invoer."));
    }

    void informatieMetRegelovergang()
    {
        QtDialogen d;
        auto g = klikStraks("OK");
        d.informatie("regel 1\rregel 2");
        QCOMPARE(g->icoon, QMessageBox::Information);
        QCOMPARE(g->tekst, QStringLiteral("regel 1\nregel 2"));
    }

    void vraagJaEnNee()
    {
        QtDialogen d;
        auto g = klikStraks("Yes");
        QVERIFY(d.vraagJa("aanpassen (aanbevolen)"));
        QCOMPARE(g->icoon, QMessageBox::Question);
        QCOMPARE(g->knoppen.size(), 2);
        klikStraks("No");
        QVERIFY(!d.vraagJa("aanpassen (aanbevolen)"));
    }

    void foutVanEenHandler()
    {
        QtDialogen d;
        auto g = klikStraks("OK");
        voerUit(d, [] { deel(1, 0); });
        QCOMPARE(g->icoon, QMessageBox::Critical);
        QCOMPARE(g->titel, QStringLiteral("Brouwlab"));
        QCOMPARE(g->tekst, QStringLiteral("Floating point division by zero."));
    }

    void langeTekstWordtIngekort()
    {
        const QString lang(100000, QLatin1Char('x'));
        QVERIFY(QtDialogen::alsBoxtekst(lang).size() < 3000);
        QCOMPARE(QtDialogen::alsBoxtekst("kort"), QStringLiteral("kort"));
    }
};

QTEST_MAIN(DialogenTest)
#include "dialogen_test.moc"
