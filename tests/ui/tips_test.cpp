// Tooltips: every input field and every button of every page and window says
// what it is for, whatever the radio groups and check boxes make editable.

#include "applicatie.h"
#include "brouwconstantenvenster.h"
#include "hoofdvenster.h"
#include "informatievenster.h"
#include "moutspecvenster.h"
#include "receptvenster.h"
#include "testdialogen.h"
#include "testhulp.h"
#include "uitkomstenvenster.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QtTest>

#include <vector>

namespace {

// The fields of venster that are editable now and have no tooltip, as "window.field".
QStringList invoerZonderTip(const QWidget* venster)
{
    QStringList uit;
    for (const QLineEdit* veld : venster->findChildren<QLineEdit*>())
        if (!veld->isReadOnly() && veld->isEnabled() && veld->toolTip().trimmed().isEmpty())
            uit << venster->objectName() + QLatin1Char('.') + veld->objectName();
    return uit;
}

} // namespace

class TipsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zetApplicatie(*qApp); }

    void elkeKnopHeeftEenTip()
    {
        TestDialogen d;
        Applicatie a(d);
        QStringList zonder;
        for (const QWidget* venster : std::vector<const QWidget*> { a.Form1.get(), a.Form2.get(),
                 a.brouwconstanten.get(), a.uitkomsten.get(), a.receptForm.get(), a.Form3.get() })
            for (const QPushButton* knop : venster->findChildren<QPushButton*>())
                if (knop->toolTip().trimmed().isEmpty())
                    zonder << venster->objectName() + QLatin1Char('.') + knop->objectName();
        QVERIFY2(zonder.isEmpty(), qPrintable(zonder.join(QStringLiteral(", "))));
    }

    // At start, and after each choice of every radio group and check box, which
    // turn result fields into input fields and back.
    void elkInvoerveldHeeftEenTip()
    {
        TestDialogen d;
        Applicatie a(d);
        const std::vector<QWidget*> vensters { a.Form1.get(), a.brouwconstanten.get(), a.receptForm.get(),
            a.Form3.get() };
        QStringList zonder;
        QSet<QString> gemeld;
        for (QWidget* venster : vensters) {
            zonder << invoerZonderTip(venster);
            gemeld.unite(QSet<QString>(zonder.begin(), zonder.end()));
            if (venster != a.Form1.get())
                continue;
            QVERIFY(toonActief(venster));
            for (QAbstractButton* keuze : venster->findChildren<QAbstractButton*>()) {
                if (!qobject_cast<QRadioButton*>(keuze) && !qobject_cast<QCheckBox*>(keuze))
                    continue;
                toonPaginaVan(keuze);
                klikKeuze(keuze);
                for (const QString& naam : invoerZonderTip(venster))
                    if (!gemeld.contains(naam)) {
                        gemeld << naam;
                        zonder << naam + QStringLiteral(" (na ") + keuze->objectName() + QLatin1Char(')');
                    }
            }
        }
        QVERIFY2(zonder.isEmpty(), qPrintable(zonder.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TipsTest)
#include "tips_test.moc"
