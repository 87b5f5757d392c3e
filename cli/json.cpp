/*
 * Builds indented JSON text in uit_ as the calls come in. leegNiveau_ holds one flag per open
 * object or list, telling whether it is still empty, and naSleutel_ marks that the next value
 * follows a key on the same line. The caller must pair each begin with its end and put a sleutel
 * before each value inside an object.
 */
#include "json.h"

#include "argumenten.h"
#include "rekenfout.h"

#include <array>
#include <cstdio>

// At top level nothing is written. Inside a container a comma comes first unless this is its first
// entry, then a newline and two spaces per open level; right after a key, nothing is written, so
// the value stays on the key's line.
void JsonSchrijver::scheid()
{
    if (naSleutel_) {
        naSleutel_ = false;
        return;
    }
    if (leegNiveau_.empty())
        return;
    if (!leegNiveau_.back())
        uit_ += ',';
    leegNiveau_.back() = false;
    uit_ += '\n';
    uit_.append(2 * leegNiveau_.size(), ' ');
}

void JsonSchrijver::open(char haakje)
{
    scheid();
    uit_ += haakje;
    leegNiveau_.push_back(true);
}

void JsonSchrijver::sluit(char haakje)
{
    // An empty container closes right after its bracket, as "[]"; otherwise the closing bracket
    // goes on its own line at the parent's indent.
    const bool leeg = leegNiveau_.back();
    leegNiveau_.pop_back();
    if (!leeg) {
        uit_ += '\n';
        uit_.append(2 * leegNiveau_.size(), ' ');
    }
    uit_ += haakje;
}

void JsonSchrijver::beginObject() { open('{'); }
void JsonSchrijver::eindObject() { sluit('}'); }
void JsonSchrijver::beginLijst() { open('['); }
void JsonSchrijver::eindLijst() { sluit(']'); }

void JsonSchrijver::sleutel(std::string_view naam)
{
    // The key goes through tekst, so it is escaped and separated like any string; setting
    // naSleutel_ afterwards makes the value's scheid skip the separator.
    tekst(naam);
    uit_ += ": ";
    naSleutel_ = true;
}

void JsonSchrijver::tekst(std::string_view waarde)
{
    scheid();
    uit_ += '"';
    for (const char c : waarde) {
        switch (c) {
        case '"':
            uit_ += "\\\"";
            break;
        case '\\':
            uit_ += "\\\\";
            break;
        case '\n':
            uit_ += "\\n";
            break;
        case '\r':
            uit_ += "\\r";
            break;
        case '\t':
            uit_ += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                std::array<char, 8> code {};
                std::snprintf(code.data(), code.size(), "\\u%04x", static_cast<unsigned char>(c));
                uit_ += code.data();
            } else {
                uit_ += c; // UTF-8 passes as it is
            }
        }
    }
    uit_ += '"';
}

void JsonSchrijver::getal(double waarde)
{
    scheid();
    // std::to_chars writes "1e-05" or "-0", both valid JSON numbers.
    uit_ += kortsteTekst(eindig(waarde));
}

void JsonSchrijver::leeg()
{
    scheid();
    uit_ += "null";
}

void JsonSchrijver::veld(std::string_view naam, std::string_view waarde)
{
    sleutel(naam);
    tekst(waarde);
}

void JsonSchrijver::veld(std::string_view naam, double waarde)
{
    sleutel(naam);
    getal(waarde);
}
