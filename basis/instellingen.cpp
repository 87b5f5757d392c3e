/*
 * Instellingen copies every key of its QSettings into waarden_ once, at construction, and answers
 * all reads from that copy. The typed getters each check type and range and give nothing for a
 * value that fails, so one bad entry never spoils the others. zet and wis change the copy and,
 * when there is storage, the file. map, beginpad and onthoudMap keep the last folder of each
 * Bestandssoort under a "mappen/..." key.
 */
#include "instellingen.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

QString mapsleutel(Bestandssoort soort)
{
    switch (soort) {
    case Bestandssoort::Brouwsel:
        return QStringLiteral("mappen/brouwsels");
    case Bestandssoort::Import:
        return QStringLiteral("mappen/import");
    case Bestandssoort::Export:
        return QStringLiteral("mappen/export");
    case Bestandssoort::Calibratie:
        return QStringLiteral("mappen/calibratie");
    }
    // Reached only for a value outside the enumeration; the empty key finds no value.
    return {};
}

// A whole number as a settings file holds it: a number, or a text of one.
std::optional<int> alsGeheel(const QVariant& w)
{
    switch (w.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        bool goed = false;
        // Numeric values count only when toInt reports success.
        const int x = w.toInt(&goed);
        return goed ? std::optional(x) : std::nullopt;
    }
    case QMetaType::QString: {
        bool goed = false;
        // Text is trimmed first, so " 42 " gives 42; "4.5" or "abc" give nothing.
        const int x = w.toString().trimmed().toInt(&goed);
        return goed ? std::optional(x) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

Instellingen::Instellingen(std::unique_ptr<QSettings> opslag)
    : opslag_(std::move(opslag))
{
    // standaard(): no storage, so the copy starts empty and only zet fills it.
    if (!opslag_)
        return;
    // A file that cannot be read or parsed counts as empty; what is set from now
    // on is still written.
    if (opslag_->status() != QSettings::NoError)
        return;
    // Changes made to the file by others after this point are not seen.
    for (const QString& sleutel : opslag_->allKeys())
        waarden_.insert(sleutel, opslag_->value(sleutel));
}

Instellingen::~Instellingen() = default;

std::unique_ptr<Instellingen> Instellingen::vanGebruiker()
{
    // The default QSettings constructor locates the file by the application's organisation and
    // name.
    return std::unique_ptr<Instellingen>(new Instellingen(std::make_unique<QSettings>()));
}

std::unique_ptr<Instellingen> Instellingen::uitBestand(const QString& pad)
{
    return std::unique_ptr<Instellingen>(new Instellingen(std::make_unique<QSettings>(pad, QSettings::IniFormat)));
}

std::unique_ptr<Instellingen> Instellingen::standaard() { return std::unique_ptr<Instellingen>(new Instellingen(nullptr)); }

void Instellingen::schrijfNu()
{
    if (opslag_)
        opslag_->sync();
}

QVariant Instellingen::waarde(const QString& sleutel) const { return waarden_.value(sleutel); }

std::optional<int> Instellingen::geheel(const QString& sleutel, int laagste, int hoogste) const
{
    const std::optional<int> x = alsGeheel(waarde(sleutel));
    // Both bounds are inclusive: with 1 and 10, 10 counts and 11 gives nothing.
    if (!x || *x < laagste || *x > hoogste)
        return std::nullopt;
    return x;
}

std::optional<bool> Instellingen::waarheid(const QString& sleutel) const
{
    const QVariant w = waarde(sleutel);
    // Besides a real bool, only the exact texts "true" and "false" (after trimming) count; "True"
    // or "1" give nothing.
    if (w.typeId() == QMetaType::Bool)
        return w.toBool();
    if (w.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString t = w.toString().trimmed();
    if (t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("false"))
        return false;
    return std::nullopt;
}

std::optional<QRect> Instellingen::rechthoek(const QString& sleutel) const
{
    const QVariant w = waarde(sleutel);
    if (w.typeId() != QMetaType::QRect)
        return std::nullopt;
    const QRect r = w.toRect();
    // A stored rectangle of zero width or height counts as absent.
    if (r.width() <= 0 || r.height() <= 0)
        return std::nullopt;
    return r;
}

std::optional<QList<int>> Instellingen::getallen(const QString& sleutel, int laagste, int hoogste) const
{
    const QVariant w = waarde(sleutel);
    QVariantList lijst;
    // A list of variants or of texts; each element is read by alsGeheel.
    if (w.typeId() == QMetaType::QVariantList)
        lijst = w.toList();
    else if (w.typeId() == QMetaType::QStringList)
        for (const QString& t : w.toStringList())
            lijst << t;
    else
        return std::nullopt;
    QList<int> getallen;
    for (const QVariant& x : lijst) {
        const std::optional<int> g = alsGeheel(x);
        // One bad element rejects the whole list: [1, "x", 3] gives nothing, while an empty list
        // gives an empty result.
        if (!g || *g < laagste || *g > hoogste)
            return std::nullopt;
        getallen << *g;
    }
    return getallen;
}

QStringList Instellingen::teksten(const QString& sleutel) const
{
    const QVariant w = waarde(sleutel);
    // A single text is a list of one.
    if (w.typeId() == QMetaType::QString)
        return {w.toString()};
    if (w.typeId() == QMetaType::QStringList)
        return w.toStringList();
    return {};
}

void Instellingen::zet(const QString& sleutel, const QVariant& waarde)
{
    // The copy is updated as well, so later reads see the value at once, with or without storage.
    waarden_.insert(sleutel, waarde);
    if (opslag_)
        opslag_->setValue(sleutel, waarde);
}

void Instellingen::wis(const QString& sleutel)
{
    waarden_.remove(sleutel);
    if (opslag_)
        opslag_->remove(sleutel);
}

QString Instellingen::map(Bestandssoort soort) const
{
    const QStringList t = teksten(mapsleutel(soort));
    // A key holding several texts counts as no folder.
    if (t.size() != 1)
        return {};
    const QFileInfo map(t.constFirst());
    // A relative path, or a folder that no longer exists, gives empty.
    return map.isAbsolute() && map.isDir() ? map.absoluteFilePath() : QString();
}

QString Instellingen::beginpad(Bestandssoort soort, const QString& naam) const
{
    if (!naam.isEmpty() && QFileInfo(naam).isAbsolute())
        return naam;
    const QString m = map(soort);
    if (m.isEmpty())
        return naam;
    // With folder /data/b, naam "x.txt" gives "/data/b/x.txt" and an empty naam gives "/data/b".
    return naam.isEmpty() ? m : QDir(m).filePath(naam);
}

void Instellingen::onthoudMap(Bestandssoort soort, const QString& bestand)
{
    if (bestand.isEmpty())
        return;
    // The folder of the file, made absolute; a relative bestand is resolved against the current
    // directory.
    zet(mapsleutel(soort), QFileInfo(bestand).absolutePath());
}
