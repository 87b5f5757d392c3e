#include "getallen.h"

#include "dialogen.h"
#include "getaltekst.h"

#include <QString>

QString ongeldigeInvoerMelding(const QString& tekst)
{
    return QStringLiteral("ongeldige invoer. \"") + tekst
        + QStringLiteral("\" Voer opniew getal in. waarde vervangen door \"1\"");
}

std::optional<double> getalInTekst(const QString& tekst)
{
    // Only ASCII text can be a number; anything else (a Unicode minus, say)
    // must not be folded into one by the conversion.
    for (const QChar c : tekst)
        if (c.unicode() > 0x7f)
            return std::nullopt;
    const QByteArray bytes = tekst.toLatin1();
    return leesGetalTekst(std::string_view(bytes.constData(), bytes.size()));
}

double LeesGetal(const QString& Tekst, Dialogen& dialogen)
{
    if (const auto waarde = getalInTekst(Tekst))
        return *waarde;
    dialogen.waarschuwing(ongeldigeInvoerMelding(Tekst));
    return 1;
}

QString GetalNaarTekst(double Waarde, int Breedte, int Decimalen)
{
    return QString::fromStdString(getalNaarTekst(Waarde, Breedte, Decimalen));
}

QString Getaltekst(double waarde, int breedte, int decimalen)
{
    return QString::fromStdString(getaltekst(waarde, breedte, decimalen));
}
