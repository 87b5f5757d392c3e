#pragma once
// What a calculation hands to its fields and reads from them, recorded in order,
// so a test sees exactly what a page would write and how often it would read.

#include "veldwaarde.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct Geschreven {
    std::string veld;
    double waarde;
    int breedte;
    int decimalen;
};

struct Opname {
    std::vector<Geschreven> rijen;

    Veldschrijver schrijver()
    {
        return [this](const Veldwaarde& w) { rijen.push_back({ w.veld, w.waarde, w.breedte, w.decimalen }); };
    }

    std::vector<std::string> velden() const
    {
        std::vector<std::string> namen;
        for (const Geschreven& r : rijen)
            namen.push_back(r.veld);
        return namen;
    }

    // The last figure written to veld; fails the test when there is none.
    Geschreven van(const std::string& veld) const
    {
        for (auto r = rijen.rbegin(); r != rijen.rend(); ++r)
            if (r->veld == veld)
                return *r;
        ADD_FAILURE() << "nothing written to " << veld;
        return { veld, 0, 0, 0 };
    }
};

// A field that always holds the same number and counts how often it is read.
struct Teller {
    double getal = 0;
    int gelezen = 0;

    Getallezer lezer()
    {
        return [this] {
            ++gelezen;
            return getal;
        };
    }
};
