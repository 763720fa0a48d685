// Makes the tests' check known to the front end it is linked into, under its name.
#include "calc/checkbase/tests/PruefNachweis.h"
#include "calc/pipeline/Fabriken.h"

namespace {

BerNachweis* Neu()
{
    return new PruefNachweis;
}

const bool angemeldet = (NachweisHinzufuegen(PruefNachweis::kName, Neu), true);

}  // namespace
