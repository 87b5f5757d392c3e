/*
 * Converts a Gistingslog to a JSON object and reads one back. When reading, each Lezer wraps one
 * JSON object with the key path that leads to it, so any read that fails throws a Leesfout naming
 * that path. logUitJson catches the first such error and returns it in Loglezing.fout with an
 * empty log. A missing key gives nothing or a default, but a key that is present with the wrong
 * type is an error.
 */
#include "logjson.h"

#include "csvimport.h"

#include <QJsonArray>

#include <cmath>
#include <optional>

namespace {

// Paired with beginvelden by index: key i is read into and written from field i, so both arrays
// must keep the same order and length.
const char* const beginsleutels[] = {"SG", "Plato", "Brix", "Zeiss", "Ri"};

// Pointers to members let one loop in each direction handle all five original gravity texts.
std::string Gistingslog::*const beginvelden[] = {&Gistingslog::beginSG, &Gistingslog::beginPlato,
                                                 &Gistingslog::beginBrix, &Gistingslog::beginZeiss,
                                                 &Gistingslog::beginRi};

QString tekst(const std::string& s) { return QString::fromStdString(s); }

// A reading error: the key path and what is wrong there.
struct Leesfout {
    QString tekst;
};

class Lezer {
public:
    Lezer(const QJsonObject& object, QString pad) : object_(object), pad_(std::move(pad)) { }

    // At the root the path is empty and the bare name is returned; otherwise, for example, path
    // "gistingsverloop.regels[3]" and name "SG" give "gistingsverloop.regels[3].SG".
    QString sleutel(const char* naam) const { return pad_.isEmpty() ? QString::fromUtf8(naam) : pad_ + QLatin1Char('.') + QString::fromUtf8(naam); }

    std::optional<QJsonValue> waarde(const char* naam) const
    {
        const QJsonValue w = object_.value(QString::fromUtf8(naam));
        // Only a missing key counts as absent; a JSON null is present, so getal reports it as
        // "geen getal" and tekstVan as "geen tekst".
        if (w.isUndefined())
            return std::nullopt;
        return w;
    }

    std::optional<double> getal(const char* naam) const
    {
        const auto w = waarde(naam);
        if (!w)
            return std::nullopt;
        // A present number must also be finite.
        if (!w->isDouble() || !std::isfinite(w->toDouble()))
            throw Leesfout{sleutel(naam) + QStringLiteral(": geen getal")};
        return w->toDouble();
    }

    double nodigGetal(const char* naam) const
    {
        const auto g = getal(naam);
        if (!g)
            throw Leesfout{sleutel(naam) + QStringLiteral(": ontbreekt")};
        return *g;
    }

    std::string tekstVan(const char* naam, std::string standaard = {}) const
    {
        const auto w = waarde(naam);
        if (!w)
            return standaard;
        if (!w->isString())
            throw Leesfout{sleutel(naam) + QStringLiteral(": geen tekst")};
        return w->toString().toStdString();
    }

    bool waarheid(const char* naam, bool standaard) const
    {
        const auto w = waarde(naam);
        if (!w)
            return standaard;
        if (!w->isBool())
            throw Leesfout{sleutel(naam) + QStringLiteral(": geen true of false")};
        return w->toBool();
    }

    std::int64_t tijd() const
    {
        // A missing "tijd" reads as an empty text, which then goes through leesTijdstip like any
        // other text.
        const std::string t = tekstVan("tijd");
        const std::optional<Tijdstip> tijdstip = leesTijdstip(t);
        // A time with a zone is refused, because log times are the clock time as written.
        if (!tijdstip || tijdstip->metZone)
            throw Leesfout{sleutel("tijd") + QStringLiteral(": geen tijdstip")};
        return tijdstip->seconden;
    }

    QJsonArray lijst(const char* naam) const
    {
        const auto w = waarde(naam);
        if (!w)
            return {};
        if (!w->isArray())
            throw Leesfout{sleutel(naam) + QStringLiteral(": geen lijst")};
        return w->toArray();
    }

    // The path is taken as given rather than appended to pad_, so the caller builds it (with an
    // index for list items).
    Lezer object(const QJsonValue& w, const QString& pad) const
    {
        if (!w.isObject())
            throw Leesfout{pad + QStringLiteral(": geen object")};
        return Lezer(w.toObject(), pad);
    }

    const QString& pad() const { return pad_; }

private:
    QJsonObject object_;
    QString pad_;
};

// A reading the row lacks leaves its key out, which getal reads back as nullopt.
void zetGetal(QJsonObject& o, const char* naam, const std::optional<double>& waarde)
{
    if (waarde)
        o.insert(QString::fromUtf8(naam), *waarde);
}

} // namespace

QJsonObject logNaarJson(const Gistingslog& log)
{
    QJsonObject begin;
    // All five begin texts are always written, empty ones too.
    for (std::size_t i = 0; i < std::size(beginsleutels); ++i)
        begin.insert(QString::fromUtf8(beginsleutels[i]), tekst(log.*beginvelden[i]));
    QJsonArray regels;
    for (const Logregel& r : log.regels) {
        QJsonObject o;
        o.insert(QStringLiteral("tijd"), tekst(tijdNaarTekst(r.tijd)));
        zetGetal(o, "SG", r.SG);
        zetGetal(o, "temperatuur", r.temperatuur);
        o.insert(QStringLiteral("digitaal"), r.digitaal);
        zetGetal(o, "Brix", r.Brix);
        o.insert(QStringLiteral("notitie"), tekst(r.notitie));
        regels.append(o);
    }
    QJsonArray ijkpunten;
    for (const Ijkpunt& p : log.ijkpunten) {
        QJsonObject o;
        o.insert(QStringLiteral("tijd"), tekst(tijdNaarTekst(p.tijd)));
        o.insert(QStringLiteral("SG"), p.SG);
        o.insert(QStringLiteral("Brix"), p.Brix);
        o.insert(QStringLiteral("notitie"), tekst(p.notitie));
        o.insert(QStringLiteral("alleenGerstemout"), p.alleenGerstemout);
        ijkpunten.append(o);
    }
    QJsonObject log_;
    log_.insert(QStringLiteral("begin"), begin);
    log_.insert(QStringLiteral("ijktemperatuur"), tekst(log.ijktemperatuur));
    log_.insert(QStringLiteral("regels"), regels);
    log_.insert(QStringLiteral("ijkpunten"), ijkpunten);
    return log_;
}

Loglezing logUitJson(const QJsonValue& waarde)
{
    Loglezing lezing;
    // Without a log, fout stays empty, so gelukt() is true and the log is the default one.
    if (waarde.isUndefined() || waarde.isNull())
        return lezing;
    try {
        Gistingslog log;
        // The empty root Lezer only serves to check that the top value is an object; every error
        // key then starts with "gistingsverloop".
        const Lezer hoofd = Lezer({}, {}).object(waarde, QStringLiteral("gistingsverloop"));
        // "begin" may be missing; within it, a missing key gives an empty text.
        if (const auto begin = hoofd.waarde("begin")) {
            const Lezer b = hoofd.object(*begin, hoofd.sleutel("begin"));
            for (std::size_t i = 0; i < std::size(beginsleutels); ++i)
                log.*beginvelden[i] = b.tekstVan(beginsleutels[i]);
        }
        // A missing key keeps the value a default Gistingslog already has.
        log.ijktemperatuur = hoofd.tekstVan("ijktemperatuur", log.ijktemperatuur);
        const QJsonArray regels = hoofd.lijst("regels");
        for (qsizetype i = 0; i < regels.size(); ++i) {
            // The path carries the index, so an error in the fourth row reads as
            // "gistingsverloop.regels[3]…".
            const Lezer r = hoofd.object(regels[i], hoofd.sleutel("regels") + QStringLiteral("[%1]").arg(i));
            Logregel regel;
            regel.tijd = r.tijd();
            regel.SG = r.getal("SG");
            regel.temperatuur = r.getal("temperatuur");
            regel.digitaal = r.waarheid("digitaal", false);
            regel.Brix = r.getal("Brix");
            regel.notitie = r.tekstVan("notitie");
            log.regels.push_back(regel);
        }
        const QJsonArray punten = hoofd.lijst("ijkpunten");
        for (qsizetype i = 0; i < punten.size(); ++i) {
            const Lezer p = hoofd.object(punten[i], hoofd.sleutel("ijkpunten") + QStringLiteral("[%1]").arg(i));
            Ijkpunt punt;
            punt.tijd = p.tijd();
            // Unlike a row's readings, a calibration point's SG and Brix are required.
            punt.SG = p.nodigGetal("SG");
            punt.Brix = p.nodigGetal("Brix");
            punt.notitie = p.tekstVan("notitie");
            // A missing flag means barley malt only (true), whereas a row's "digitaal" defaults to
            // false.
            punt.alleenGerstemout = p.waarheid("alleenGerstemout", true);
            log.ijkpunten.push_back(punt);
        }
        // The log is stored only after every read has succeeded, so a Leesfout leaves nothing half
        // read in lezing.log.
        lezing.log = std::move(log);
    } catch (const Leesfout& f) {
        lezing.fout = f.tekst;
    }
    return lezing;
}
