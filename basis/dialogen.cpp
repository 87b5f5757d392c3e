/*
 * QtDialogen implements Dialogen with modal QMessageBox, QFileDialog and QPrintDialog objects
 * parented to ouder_. Every box text passes through alsBoxtekst and is shown as plain text, and
 * every file filter passes through alsQtFilter. Each exec runs while a NieuweLus lives, so
 * handlers that run inside the modal loop count as outermost and report their own faults. The two
 * toon functions route a Melding to informatie or bericht by its kind.
 */
#include "dialogen.h"

#include "handler.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace {

// The longest text a box shows whole; a 5000-character text becomes its first 1000 characters, " …
// " and its last 1000.
constexpr int maxBoxtekst = 2000;

// "calibration files [*.txt]|*.txt" in the form QFileDialog understands.
QString alsQtFilter(const QString& filter)
{
    // "calibration files [*.txt]|*.txt" gives two parts and becomes "calibration files [*.txt]
    // (*.txt)".
    const auto delen = filter.split(QLatin1Char('|'));
    // A filter with no bar, or with more than one, is passed on unchanged.
    if (delen.size() != 2)
        return filter;
    return delen[0] + QStringLiteral(" (") + delen[1] + QLatin1Char(')');
}

} // namespace

QString QtDialogen::alsBoxtekst(const QString& tekst)
{
    QString t = tekst;
    if (t.size() > maxBoxtekst)
        t = t.left(maxBoxtekst / 2) + QStringLiteral(" … ") + t.right(maxBoxtekst / 2);
    // CRLF must go first: replacing lone CRs first would turn each "\r\n" into two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void QtDialogen::waarschuwing(const QString& tekst)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), alsBoxtekst(tekst), QMessageBox::Ok, ouder_);
    // Plain text, so that markup-like characters in a user's text are shown as written.
    box.setTextFormat(Qt::PlainText);
    // Lives across exec: the depth is set to 0 for the modal loop and restored when the box
    // closes.
    const NieuweLus lus;
    box.exec();
}

void QtDialogen::informatie(const QString& tekst)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), alsBoxtekst(tekst), QMessageBox::Ok,
                    ouder_);
    box.setTextFormat(Qt::PlainText);
    const NieuweLus lus;
    box.exec();
}

void QtDialogen::bericht(const QString& tekst)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), alsBoxtekst(tekst), QMessageBox::Ok,
                    ouder_);
    box.setTextFormat(Qt::PlainText);
    const NieuweLus lus;
    box.exec();
}

bool QtDialogen::vraagJa(const QString& tekst)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), alsBoxtekst(tekst),
                    QMessageBox::Yes | QMessageBox::No, ouder_);
    box.setTextFormat(Qt::PlainText);
    const NieuweLus lus;
    return box.exec() == QMessageBox::Yes;
}

void QtDialogen::fout(const QString& tekst)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), alsBoxtekst(tekst),
                    QMessageBox::Ok, ouder_);
    box.setTextFormat(Qt::PlainText);
    const NieuweLus lus;
    box.exec();
}

Opslaanantwoord QtDialogen::vraagOpslaan(const QString& tekst)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), alsBoxtekst(tekst),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, ouder_);
    box.setTextFormat(Qt::PlainText);
    // Enter chooses Save.
    box.setDefaultButton(QMessageBox::Save);
    const NieuweLus lus;
    switch (box.exec()) {
    case QMessageBox::Save:
        return Opslaanantwoord::Opslaan;
    case QMessageBox::Discard:
        return Opslaanantwoord::Negeren;
    // Cancel and any other result count as Annuleren, so unsaved changes are kept.
    default:
        return Opslaanantwoord::Annuleren;
    }
}

std::optional<QString> QtDialogen::openBestand(const QString& startNaam, const QString& filter)
{
    // No start folder here: selectFile places the dialog at startNaam, which may carry its own
    // folder.
    QFileDialog dialoog(ouder_, QString(), QString(), alsQtFilter(filter));
    dialoog.setAcceptMode(QFileDialog::AcceptOpen);
    // The name need not exist: opening a missing file is reported as a read error.
    dialoog.setFileMode(QFileDialog::AnyFile);
    dialoog.selectFile(startNaam);
    const NieuweLus lus;
    // An accepted dialog with nothing selected is treated like a cancel.
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialoog.selectedFiles().constFirst();
}

// Fallback for implementations without a multi-file dialog: map serves as the start name, and the
// result holds at most one file.
QStringList Dialogen::openBestanden(const QString& map, const QString& filter)
{
    const std::optional<QString> naam = openBestand(map, filter);
    return naam ? QStringList { *naam } : QStringList();
}

QStringList QtDialogen::openBestanden(const QString& map, const QString& filter)
{
    QFileDialog dialoog(ouder_, QString(), map, alsQtFilter(filter));
    dialoog.setAcceptMode(QFileDialog::AcceptOpen);
    // Unlike openBestand, every chosen file must exist, and several may be chosen.
    dialoog.setFileMode(QFileDialog::ExistingFiles);
    const NieuweLus lus;
    if (dialoog.exec() != QDialog::Accepted)
        return {};
    return dialoog.selectedFiles();
}

std::optional<QString> QtDialogen::bewaarBestand(const QString& startNaam, const QString& filter)
{
    QFileDialog dialoog(ouder_, QString(), QString(), alsQtFilter(filter));
    dialoog.setAcceptMode(QFileDialog::AcceptSave);
    dialoog.setFileMode(QFileDialog::AnyFile);
    // Overwrite without asking, and add no extension to a bare name.
    dialoog.setOption(QFileDialog::DontConfirmOverwrite);
    // An empty suffix keeps QFileDialog from appending one to a name typed without an extension.
    dialoog.setDefaultSuffix(QString());
    dialoog.selectFile(startNaam);
    const NieuweLus lus;
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialoog.selectedFiles().constFirst();
}

bool QtDialogen::kiesPrinter(QPrinter& printer)
{
    // The dialog writes the user's choices straight into printer; the caller prints with it after
    // true.
    QPrintDialog dialoog(&printer, ouder_);
    const NieuweLus lus;
    return dialoog.exec() == QDialog::Accepted;
}

void toon(Dialogen& dialogen, const Melding& melding)
{
    const QString tekst = QString::fromStdString(melding.tekst);
    // A kind without a case here shows no box.
    switch (melding.soort) {
    case Meldingsoort::Informatie:
        dialogen.informatie(tekst);
        return;
    case Meldingsoort::Bericht:
        dialogen.bericht(tekst);
        return;
    }
}

void toon(Dialogen& dialogen, const Meldingen& meldingen)
{
    // Each box is modal, so the next message appears only after the previous one is closed.
    for (const Melding& m : meldingen)
        toon(dialogen, m);
}
