/*
 * Stands in for the program's dialogs: every box and file dialog is appended to getoond as a kind
 * and a text in call order, and answers come from the front of three scripted queues, one for
 * yes/no questions, one for the save question and one for file names. An empty queue gives No,
 * Cancel or no file and counts onverwacht. teksten and soorten read the record back, and wis
 * empties record, queues and counter together, so a test scripts its answers after calling it.
 */
#include "testdialogen.h"

#include <QPrinter>

void TestDialogen::waarschuwing(const QString& tekst) { getoond.append({QStringLiteral("waarschuwing"), tekst}); }
void TestDialogen::informatie(const QString& tekst) { getoond.append({QStringLiteral("informatie"), tekst}); }
void TestDialogen::bericht(const QString& tekst) { getoond.append({QStringLiteral("bericht"), tekst}); }
void TestDialogen::fout(const QString& tekst) { getoond.append({QStringLiteral("fout"), tekst}); }

bool TestDialogen::vraagJa(const QString& tekst)
{
    getoond.append({QStringLiteral("vraag"), tekst});
    // Each unanswered question raises onverwacht, which a test can check after the questions are
    // done.
    if (antwoorden.empty()) {
        ++onverwacht;
        return false;
    }
    const bool ja = antwoorden.front();
    antwoorden.pop_front();
    return ja;
}

Opslaanantwoord TestDialogen::vraagOpslaan(const QString& tekst)
{
    getoond.append({QStringLiteral("opslaan"), tekst});
    if (opslaanAntwoorden.empty()) {
        ++onverwacht;
        return Opslaanantwoord::Annuleren;
    }
    const Opslaanantwoord a = opslaanAntwoorden.front();
    opslaanAntwoorden.pop_front();
    return a;
}

std::optional<QString> TestDialogen::openBestand(const QString& startNaam, const QString& filter)
{
    return bestandsdialoog(QStringLiteral("open"), startNaam, filter);
}

QStringList TestDialogen::openBestanden(const QString& map, const QString& filter)
{
    const std::optional<QString> namen = bestandsdialoog(QStringLiteral("open"), map, filter);
    // A cancelled dialog gives an empty list; a name without line breaks gives one file.
    return namen ? namen->split(QLatin1Char('\n')) : QStringList();
}

std::optional<QString> TestDialogen::bewaarBestand(const QString& startNaam, const QString& filter)
{
    return bestandsdialoog(QStringLiteral("bewaar"), startNaam, filter);
}

bool TestDialogen::kiesPrinter(QPrinter& printer)
{
    const std::optional<QString> naam = bestandsdialoog(QStringLiteral("afdrukken"), QString(), QString());
    if (!naam)
        return false;
    // The printer writes a PDF to the scripted name, so nothing reaches a real printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*naam);
    return true;
}

std::optional<QString> TestDialogen::bestandsdialoog(const QString& soort, const QString& startNaam,
                                                     const QString& filter)
{
    // The start name is recorded as the text, and the filter goes to filters at the same position
    // among the file dialogs.
    getoond.append({soort, startNaam});
    filters.append(filter);
    if (bestandsnamen.empty()) {
        ++onverwacht;
        return std::nullopt;
    }
    const QString naam = bestandsnamen.front();
    bestandsnamen.pop_front();
    // The empty name is still taken from the queue, so the next dialog gets the next name.
    if (naam.isEmpty())
        return std::nullopt;
    return naam;
}

QStringList TestDialogen::teksten(const QString& soort) const
{
    QStringList lijst;
    for (const auto& g : getoond)
        if (g.soort == soort)
            lijst.append(g.tekst);
    return lijst;
}

QStringList TestDialogen::soorten() const
{
    QStringList lijst;
    for (const auto& g : getoond)
        lijst.append(g.soort);
    return lijst;
}

void TestDialogen::wis()
{
    getoond.clear();
    filters.clear();
    antwoorden.clear();
    opslaanAntwoorden.clear();
    bestandsnamen.clear();
    onverwacht = 0;
}
