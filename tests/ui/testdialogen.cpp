#include "testdialogen.h"

void TestDialogen::waarschuwing(const QString& tekst) { getoond.append({QStringLiteral("waarschuwing"), tekst}); }
void TestDialogen::informatie(const QString& tekst) { getoond.append({QStringLiteral("informatie"), tekst}); }
void TestDialogen::bericht(const QString& tekst) { getoond.append({QStringLiteral("bericht"), tekst}); }
void TestDialogen::fout(const QString& tekst) { getoond.append({QStringLiteral("fout"), tekst}); }

bool TestDialogen::vraagJa(const QString& tekst)
{
    getoond.append({QStringLiteral("vraag"), tekst});
    if (antwoorden.empty()) {
        ++onverwacht;
        return false;
    }
    const bool ja = antwoorden.front();
    antwoorden.pop_front();
    return ja;
}

std::optional<QString> TestDialogen::openBestand(const QString& startNaam, const QString& filter)
{
    getoond.append({QStringLiteral("open"), startNaam});
    filters.append(filter);
    if (bestandsnamen.empty()) {
        ++onverwacht;
        return std::nullopt;
    }
    const QString naam = bestandsnamen.front();
    bestandsnamen.pop_front();
    if (naam.isEmpty())
        return std::nullopt;
    return naam;
}

std::optional<QString> TestDialogen::bewaarBestand(const QString& startNaam, const QString& filter)
{
    getoond.append({QStringLiteral("bewaar"), startNaam});
    filters.append(filter);
    if (bestandsnamen.empty()) {
        ++onverwacht;
        return std::nullopt;
    }
    const QString naam = bestandsnamen.front();
    bestandsnamen.pop_front();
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

void TestDialogen::wis()
{
    getoond.clear();
    filters.clear();
    antwoorden.clear();
    bestandsnamen.clear();
    onverwacht = 0;
}
