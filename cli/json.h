#pragma once
// A JSON text written piece by piece, two spaces of indent per level. Numbers
// are written in full precision, as the shortest text that reads back as the
// same double; a value that is not finite never becomes text (RekenFout).

#include <string>
#include <string_view>
#include <vector>

class JsonSchrijver {
public:
    void beginObject();
    void eindObject();
    void beginLijst();
    void eindLijst();
    // The key of the next value inside an object.
    void sleutel(std::string_view naam);
    void tekst(std::string_view waarde);
    void getal(double waarde);
    void leeg();
    // A key with its value, inside an object.
    void veld(std::string_view naam, std::string_view waarde);
    void veld(std::string_view naam, double waarde);

    // The text so far, ended by a line break.
    std::string klaar() const { return uit_ + '\n'; }

private:
    // Before a value or a key: the comma and the line break that separate it.
    void scheid();
    void open(char haakje);
    void sluit(char haakje);

    std::string uit_;
    std::vector<bool> leegNiveau_; // per open level: nothing in it yet
    bool naSleutel_ = false;
};
