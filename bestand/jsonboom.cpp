#include "jsonboom.h"

#include "brouwsel.h"

#include <QHash>

#include <algorithm>
#include <utility>
#include <cstring>

namespace {

bool cijfer(char c) { return c >= '0' && c <= '9'; }

int hexwaarde(char c)
{
    if (cijfer(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The four hex digits at p, or -1.
int hex4(const char* p)
{
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const int h = hexwaarde(p[i]);
        if (h < 0)
            return -1;
        n = n * 16 + h;
    }
    return n;
}

// The UTF-8 of a checked string as written, its escapes decoded.
QByteArray ontsnapt(QByteArrayView ruw)
{
    QByteArray uit;
    uit.reserve(ruw.size());
    for (qsizetype i = 0; i < ruw.size(); ++i) {
        const char c = ruw[i];
        if (c != '\\') {
            uit += c;
            continue;
        }
        switch (ruw[++i]) {
        case 'b': uit += '\b'; break;
        case 'f': uit += '\f'; break;
        case 'n': uit += '\n'; break;
        case 'r': uit += '\r'; break;
        case 't': uit += '\t'; break;
        case 'u': {
            char32_t code = char32_t(hex4(ruw.data() + i + 1));
            i += 4;
            if (code >= 0xD800 && code < 0xDC00) {
                const auto laag = char32_t(hex4(ruw.data() + i + 3));
                code = 0x10000 + ((code - 0xD800) << 10) + (laag - 0xDC00);
                i += 6;
            }
            uit += QString::fromUcs4(&code, 1).toUtf8();
            break;
        }
        default: uit += ruw[i]; break; // " \ /
        }
    }
    return uit;
}

} // namespace

// Reads the text into the tree in one pass.
class JsonLezer {
public:
    JsonLezer(Jsonboom& boom, const QByteArray& tekst)
        : boom_(boom)
        , p_(tekst.constData())
        , begin_(p_)
        , einde_(p_ + tekst.size())
    {
    }

    void document()
    {
        if (einde_ - begin_ >= (qsizetype(1) << Jsonboom::plekBits))
            fout("de tekst is te groot");
        // At most one value for every two bytes, and one more.
        boom_.knopen_.reserve(std::size_t(einde_ - begin_) / 2 + 2);
        // A byte order mark is allowed at the start of UTF-8 text.
        if (einde_ - p_ >= 3 && std::equal(p_, p_ + 3, "\xEF\xBB\xBF"))
            p_ += 3;
        spatie();
        if (p_ == einde_)
            fout("het bestand is leeg");
        waarde(0);
        spatie();
        if (p_ != einde_)
            fout("tekst na het einde van de JSON");
    }

private:
    using Soort = Jsonboom::Soort;
    using Knoop = Jsonboom::Knoop;

    [[noreturn]] void fout(const char* wat) const
    {
        throw BrouwselFout(QString(),
            QStringLiteral("geen geldige JSON: %1 (byte %2)").arg(QString::fromUtf8(wat)).arg(p_ - begin_));
    }

    Knoop voegToe(Soort soort, quint32 plek, quint32 lengte)
    {
        boom_.knopen_.push_back({ (quint32(soort) << Jsonboom::plekBits) | plek, lengte });
        return Knoop(boom_.knopen_.size() - 1);
    }
    quint32 hier() const { return quint32(p_ - begin_); }

    void spatie()
    {
        while (p_ != einde_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r'))
            ++p_;
    }
    bool neem(char c)
    {
        if (p_ != einde_ && *p_ == c) {
            ++p_;
            return true;
        }
        return false;
    }
    void verwacht(char c, const char* wat)
    {
        spatie();
        if (!neem(c))
            fout(wat);
    }
    bool woord(const char* w)
    {
        const auto n = static_cast<std::ptrdiff_t>(std::strlen(w));
        if (einde_ - p_ >= n && std::equal(p_, p_ + n, w)) {
            p_ += n;
            return true;
        }
        return false;
    }

    void waarde(int diepte)
    {
        // Deep nesting would only come from a wrong file; it must not exhaust the stack.
        if (diepte > 32)
            fout("te diep genest");
        spatie();
        if (p_ == einde_)
            fout("het bestand houdt midden in op");
        const char c = *p_;
        if (c == '{')
            object(diepte);
        else if (c == '[')
            lijst(diepte);
        else if (c == '"')
            tekenreeks();
        else if (c == '-' || cijfer(c))
            getal();
        else if (woord("true"))
            voegToe(Soort::Waarheid, 0, 1);
        else if (woord("false"))
            voegToe(Soort::Waarheid, 0, 0);
        else if (woord("null"))
            voegToe(Soort::Null, 0, 0);
        else
            fout("onverwacht teken");
    }

    // The key k as UTF-8: its text, or its escapes decoded into opslag ("\u0064"
    // and "d" are one key).
    QByteArrayView sleutelbytes(Knoop k, QByteArray& opslag) const
    {
        const QByteArrayView ruw = boom_.ruw(k);
        if (!ruw.contains('\\'))
            return ruw;
        opslag = ontsnapt(ruw);
        return opslag;
    }
    bool zelfdeSleutel(Knoop a, Knoop b) const
    {
        QByteArray opslagA, opslagB;
        return sleutelbytes(a, opslagA) == sleutelbytes(b, opslagB);
    }

    // The first key of the object that an earlier key has already, or none. A
    // few keys are compared pair by pair. More are sorted by a hash (seeded per
    // run, so that no file can make its keys collide) with a radix sort, and only
    // keys of equal hash are compared: time linear in the keys, the text read in order.
    std::optional<Knoop> dubbeleSleutel(Knoop object, quint32 leden) const
    {
        // The first of knopen[begin, einde), in the order of the text, that
        // equals one before it.
        const auto eersteDubbele = [&](const auto& knopen, std::size_t begin, std::size_t einde) -> std::optional<Knoop> {
            for (std::size_t j = begin + 1; j < einde; ++j)
                for (std::size_t i = begin; i < j; ++i)
                    if (zelfdeSleutel(Knoop(knopen[i]), Knoop(knopen[j])))
                        return Knoop(knopen[j]);
            return std::nullopt;
        };
        std::vector<Knoop> sleutels;
        sleutels.reserve(leden);
        boom_.elkLid(object, [&](Knoop k, Knoop) { sleutels.push_back(k); });
        if (leden <= 8)
            return eersteDubbele(sleutels, 0, sleutels.size());
        // Per key its hash above and its knoop below, sorted by the hash in two
        // stable passes of 16 bits: keys of one hash stay in the order of the text.
        std::vector<quint64> op(sleutels.size());
        for (std::size_t i = 0; i < sleutels.size(); ++i) {
            QByteArray opslag;
            const std::size_t h = qHash(sleutelbytes(sleutels[i], opslag), QHashSeed::globalSeed());
            op[i] = (quint64(quint32(h ^ (quint64(h) >> 32))) << 32) | sleutels[i];
        }
        std::vector<quint64> hulp(op.size());
        for (const int schuif : { 32, 48 }) {
            std::vector<std::size_t> plek(std::size_t(1) << 16, 0);
            for (const quint64 x : op)
                ++plek[(x >> schuif) & 0xFFFF];
            std::size_t som = 0;
            for (std::size_t& p : plek)
                som += std::exchange(p, som);
            for (const quint64 x : op)
                hulp[plek[(x >> schuif) & 0xFFFF]++] = x;
            op.swap(hulp);
        }
        std::optional<Knoop> dubbel;
        for (std::size_t begin = 0; begin < op.size();) {
            std::size_t einde = begin + 1;
            while (einde < op.size() && (op[einde] >> 32) == (op[begin] >> 32))
                ++einde;
            if (const std::optional<Knoop> d = eersteDubbele(op, begin, einde); d && (!dubbel || *d < *dubbel))
                dubbel = d;
            begin = einde;
        }
        return dubbel;
    }

    void object(int diepte)
    {
        ++p_;
        const Knoop object = voegToe(Soort::Object, 0, 0);
        quint32 leden = 0;
        spatie();
        if (neem('}')) {
            sluit(object, leden);
            return;
        }
        pad_.push_back({ false, 0 });
        do {
            spatie();
            if (p_ == einde_ || *p_ != '"')
                fout("een sleutel verwacht");
            pad_.back().waarde = tekenreeks();
            verwacht(':', "':' verwacht");
            waarde(diepte + 1);
            ++leden;
            spatie();
        } while (neem(','));
        verwacht('}', "',' of '}' verwacht");
        sluit(object, leden);
        if (const std::optional<Knoop> dubbel = dubbeleSleutel(object, leden)) {
            pad_.back().waarde = *dubbel;
            throw BrouwselFout(padTekst(), QStringLiteral("de sleutel staat er twee keer in"));
        }
        pad_.pop_back();
    }

    void lijst(int diepte)
    {
        ++p_;
        const Knoop lijst = voegToe(Soort::Lijst, 0, 0);
        quint32 elementen = 0;
        spatie();
        if (!neem(']')) {
            pad_.push_back({ true, 0 });
            do {
                pad_.back().waarde = elementen;
                waarde(diepte + 1);
                ++elementen;
                spatie();
            } while (neem(','));
            verwacht(']', "',' of ']' verwacht");
            pad_.pop_back();
        }
        sluit(lijst, elementen);
    }

    // A list or object ends: it records where its values end and how many it has.
    void sluit(Knoop k, quint32 aantal)
    {
        auto& w = boom_.knopen_[k];
        w.soortEnPlek |= quint32(boom_.knopen_.size());
        w.lengte = aantal;
    }

    void getal()
    {
        const quint32 begin = hier();
        neem('-');
        if (neem('0')) {
        } else if (p_ != einde_ && cijfer(*p_)) {
            while (p_ != einde_ && cijfer(*p_))
                ++p_;
        } else {
            fout("ongeldig getal");
        }
        const auto cijfers = [&] {
            if (p_ == einde_ || !cijfer(*p_))
                fout("ongeldig getal");
            while (p_ != einde_ && cijfer(*p_))
                ++p_;
        };
        if (neem('.'))
            cijfers();
        if (neem('e') || neem('E')) {
            if (!neem('+'))
                neem('-');
            cijfers();
        }
        voegToe(Soort::Getal, begin, hier() - begin);
    }

    // Checks a string as written (escapes, control characters, UTF-8) without decoding it.
    Knoop tekenreeks()
    {
        ++p_; // the opening quote
        const quint32 begin = hier();
        for (;;) {
            if (p_ == einde_)
                fout("tekst zonder afsluitend aanhalingsteken");
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"')
                break;
            if (c < 0x20)
                fout("stuurteken in een tekst");
            if (c == '\\')
                ontsnapping();
            else if (c >= 0x80)
                utf8(c);
            else
                ++p_;
        }
        const Knoop k = voegToe(Soort::Tekst, begin, hier() - begin);
        ++p_; // the closing quote
        return k;
    }

    void ontsnapping()
    {
        ++p_;
        if (p_ == einde_)
            fout("tekst zonder afsluitend aanhalingsteken");
        const char c = *p_++;
        if (c != '\0' && std::strchr("\"\\/bfnrt", c))
            return;
        if (c != 'u')
            fout("ongeldige escape");
        const auto code = [&] {
            if (einde_ - p_ < 4)
                fout("onvolledige \\u");
            const int n = hex4(p_);
            if (n < 0)
                fout("ongeldige \\u");
            p_ += 4;
            return n;
        };
        const int hoog = code();
        if (hoog >= 0xD800 && hoog < 0xDC00) {
            if (!woord("\\u"))
                fout("halve UTF-16-code");
            const int laag = code();
            if (laag < 0xDC00 || laag >= 0xE000)
                fout("halve UTF-16-code");
        } else if (hoog >= 0xDC00 && hoog < 0xE000) {
            fout("halve UTF-16-code");
        }
    }

    // One character of two to four bytes, its first byte b: the shortest form,
    // no UTF-16 surrogate, nothing above U+10FFFF.
    void utf8(unsigned char b)
    {
        int meer = 0;
        char32_t code = 0;
        char32_t minste = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            meer = 1;
            code = b & 0x1F;
            minste = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            meer = 2;
            code = b & 0x0F;
            minste = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            meer = 3;
            code = b & 0x07;
            minste = 0x10000;
        } else {
            fout("tekst die geen UTF-8 is");
        }
        if (einde_ - p_ <= meer)
            fout("tekst die geen UTF-8 is");
        for (int i = 1; i <= meer; ++i) {
            const auto v = static_cast<unsigned char>(p_[i]);
            if ((v & 0xC0) != 0x80)
                fout("tekst die geen UTF-8 is");
            code = (code << 6) | (v & 0x3F);
        }
        if (code < minste || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
            fout("tekst die geen UTF-8 is");
        p_ += meer + 1;
    }

    // Where the parser is, as the reader names keys: "records.werkrecept.druk", "regels[3]".
    QString padTekst() const
    {
        QString s;
        for (const Stap& stap : pad_) {
            if (stap.lijst) {
                s += QStringLiteral("[%1]").arg(stap.waarde);
            } else {
                if (!s.isEmpty())
                    s += QLatin1Char('.');
                s += boom_.tekst(stap.waarde);
            }
        }
        return s;
    }

    struct Stap {
        bool lijst;
        quint32 waarde; // the key's knoop in an object, the index in a list
    };

    Jsonboom& boom_;
    const char* p_;
    const char* begin_;
    const char* einde_;
    std::vector<Stap> pad_;
};

Jsonboom::Jsonboom(const QByteArray& tekst)
    : tekst_(tekst.constData())
{
    JsonLezer(*this, tekst).document();
}

QString Jsonboom::tekst(Knoop k) const
{
    const QByteArrayView r = ruw(k);
    return r.contains('\\') ? QString::fromUtf8(ontsnapt(r)) : QString::fromUtf8(r);
}

bool Jsonboom::is(Knoop k, QLatin1StringView naam) const
{
    const QByteArrayView r = ruw(k);
    if (!r.contains('\\'))
        return r == QByteArrayView(naam.data(), naam.size());
    return ontsnapt(r) == QByteArrayView(naam.data(), naam.size());
}

std::optional<Jsonboom::Knoop> Jsonboom::lid(Knoop object, QLatin1StringView naam) const
{
    for (Knoop k = object + 1; k < einde(object); k = volgende(k + 1))
        if (is(k, naam))
            return k + 1;
    return std::nullopt;
}
