#pragma once
// The three records a process calculation works on: the recipe and constants it
// runs, and the result of its last run. The main window holds one set as its
// working records; the measuring methods change them step by step, so that a
// fault leaves them exactly as far as the method had got.

#include "brouwproces.h"

#include <cstdint>

struct Procesrecords {
    TRecept recept;
    TBrouwconstanten constanten;
    TBrouwresultaat resultaat;
    // Counts the runs stored in resultaat, so that a run that stores a result
    // equal to the one before is still told apart from none.
    std::uint64_t runs = 0;
};

// Runs the process on the records' recipe and constants and stores the result;
// on a fault (RekenFout) the stored result stays as it was.
inline void draaiProces(Procesrecords& werk, double glycerolfactorGisting)
{
    werk.resultaat = BerekenBrouwproces(werk.recept, werk.constanten, glycerolfactorGisting);
    ++werk.runs;
}
