#include "informatievenster.h"

#include "velden.h"

#include <QFile>
#include <QPlainTextEdit>

// The text is a resource of the static library; it must be registered by hand.
static void laadBronnen() { Q_INIT_RESOURCE(resources); }

TForm2::TForm2(QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
    , Memo1(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    zetVasteGrootte(this, QSize(444, 547));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    zetPlek(Memo1, QRect(0, 0, 441, 545));
    Memo1->setReadOnly(true);
    laadBronnen();
    QFile tekst(QStringLiteral(":/informatie.txt"));
    if (tekst.open(QIODevice::ReadOnly))
        Memo1->setPlainText(QString::fromUtf8(tekst.readAll()));
}
