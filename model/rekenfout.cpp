#include "rekenfout.h"

void werpRekenFout(FoutSoort soort) { throw RekenFout(soort); }
