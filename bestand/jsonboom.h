#pragma once
// A JSON text as a compact tree over the text itself: checked whole (syntax,
// UTF-8, duplicate keys, depth) in one pass whose time and memory grow
// linearly with the text, 8 bytes a value, and decoded only where it is read.
// The brew file's reader walks it; it keeps every number as written, so that
// std::from_chars reads it bit for bit.

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

#include <optional>
#include <vector>

class Jsonboom {
public:
    enum class Soort : quint8 { Null, Waarheid, Getal, Tekst, Lijst, Object };
    // A value of the tree.
    using Knoop = quint32;

    // Reads tekst, which must outlive the tree. A text that is no JSON, or an
    // object with a key twice, throws BrouwselFout; a duplicate key is named by
    // its path ("records.werkrecept.druk", "gistingsverloop.regels[3].SG").
    explicit Jsonboom(const QByteArray& tekst);

    Knoop wortel() const { return 0; }
    Soort soort(Knoop k) const { return Soort(knopen_[k].soortEnPlek >> plekBits); }
    bool waarheid(Knoop k) const { return knopen_[k].lengte != 0; }
    // A number as written in the text.
    QByteArrayView getal(Knoop k) const { return ruw(k); }
    // A string, its escapes decoded.
    QString tekst(Knoop k) const;
    // Whether the string k (a key) is naam.
    bool is(Knoop k, QLatin1StringView naam) const;

    // f(sleutel, waarde) for every member of an object, in the order of the text.
    template <class F>
    void elkLid(Knoop object, F&& f) const
    {
        for (Knoop k = object + 1; k < einde(object); k = volgende(k + 1))
            f(k, k + 1);
    }
    // f(element, index) for every element of a list.
    template <class F>
    void elkElement(Knoop lijst, F&& f) const
    {
        qsizetype i = 0;
        for (Knoop k = lijst + 1; k < einde(lijst); k = volgende(k))
            f(k, i++);
    }
    // The value of the member naam of an object, if it has one.
    std::optional<Knoop> lid(Knoop object, QLatin1StringView naam) const;

private:
    // Top 3 bits: the kind. The rest: where a number or string starts in the
    // text (after the quote), or for a list or object the knoop after its last one.
    static constexpr int plekBits = 29;
    struct Waarde {
        quint32 soortEnPlek;
        quint32 lengte; // bytes of a number or string as written; 0 or 1 for true and false; members or elements
    };
    static_assert(sizeof(Waarde) == 8);

    quint32 plek(Knoop k) const { return knopen_[k].soortEnPlek & ((quint32(1) << plekBits) - 1); }
    Knoop einde(Knoop k) const { return plek(k); }
    // The knoop after k and everything inside it.
    Knoop volgende(Knoop k) const
    {
        const Soort s = soort(k);
        return s == Soort::Lijst || s == Soort::Object ? einde(k) : k + 1;
    }
    QByteArrayView ruw(Knoop k) const { return QByteArrayView(tekst_ + plek(k), knopen_[k].lengte); }

    friend class JsonLezer;
    const char* tekst_;
    std::vector<Waarde> knopen_;
};
