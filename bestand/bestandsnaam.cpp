#include "bestandsnaam.h"

#include <QFileInfo>

namespace {

bool verboden(char32_t c)
{
    switch (c) {
    case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
        return true;
    default:
        break;
    }
    // Control characters (C0, DEL, C1), the line and paragraph separators, and
    // the halves of a surrogate pair that has no other half.
    return QChar::category(c) == QChar::Other_Control || c == 0x2028 || c == 0x2029
        || QChar::isSurrogate(c);
}

// naam with every forbidden character as "_", and without what hides a file or
// what some systems drop: leading dots, surrounding spaces and trailing dots.
QString schoon(const QString& naam)
{
    QString uit;
    uit.reserve(naam.size());
    for (qsizetype i = 0; i < naam.size();) {
        char32_t c = naam[i].unicode();
        qsizetype lengte = 1;
        if (naam[i].isHighSurrogate() && i + 1 < naam.size() && naam[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(naam[i], naam[i + 1]);
            lengte = 2;
        }
        if (verboden(c))
            uit += QLatin1Char('_');
        else
            uit += naam.mid(i, lengte);
        i += lengte;
    }
    const auto weg = [](QChar c) { return c.isSpace() || c == QLatin1Char('.'); };
    qsizetype begin = 0;
    while (begin < uit.size() && weg(uit[begin]))
        ++begin;
    qsizetype einde = uit.size();
    while (einde > begin && weg(uit[einde - 1]))
        --einde;
    return uit.mid(begin, einde - begin);
}

// The longest start of tekst of at most bytes bytes of UTF-8, whole characters only.
QString kortTot(const QString& tekst, qsizetype bytes)
{
    qsizetype gebruikt = 0;
    qsizetype i = 0;
    while (i < tekst.size()) {
        const bool paar = tekst[i].isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate();
        const char32_t c = paar ? QChar::surrogateToUcs4(tekst[i], tekst[i + 1]) : tekst[i].unicode();
        const qsizetype n = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (gebruikt + n > bytes)
            break;
        gebruikt += n;
        i += paar ? 2 : 1;
    }
    return tekst.left(i);
}

} // namespace

QString voorgesteldeNaam(const QString& brouwselnaam, const QString& onderwerp, const QString& extensie,
    Voorstel soort)
{
    const QString achter = (soort == Voorstel::Onderdeel ? QStringLiteral(" - ") + onderwerp : QString()) + extensie;
    const qsizetype ruimte = maxVoorgesteldeNaam - achter.toUtf8().size();
    // Shortening may leave a space or dot at the end again.
    QString naam = schoon(kortTot(schoon(brouwselnaam), ruimte));
    if (naam.isEmpty())
        return kortTot(schoon(onderwerp), maxVoorgesteldeNaam - extensie.toUtf8().size()) + extensie;
    return naam + achter;
}

QString metExtensie(const QString& gekozen, const QStringList& extensies)
{
    const QString naam = QFileInfo(gekozen).fileName();
    for (const QString& e : extensies)
        if (naam.endsWith(e, Qt::CaseInsensitive) && naam.size() > e.size())
            return gekozen;
    return gekozen + extensies.value(0);
}
