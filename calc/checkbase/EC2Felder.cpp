/*
 * Reads and writes values of a check through a table of accessor functions indexed by the enum
 * values, so the aggregation needs no knowledge of the concrete class. Reads return copies;
 * changes go through Setze.
 */
#include "calc/checkbase/EC2Felder.h"

namespace {

// Folds two cases into one null: a table slot without an accessor and an instance the accessor
// does not answer for.
template <class T, class Zugriff> T* Feld(const Zugriff& zugriff, BerNachweis& n)
{
    return zugriff ? zugriff(n) : nullptr;
}

}  // namespace

double EC2Felder::Lies(BerNachweis& n, EC2Zahl w) const
{
    const double* p = Feld<double>(Zahl[static_cast<std::size_t>(w)], n);
    return p ? *p : 0;
}

void EC2Felder::Setze(BerNachweis& n, EC2Zahl w, double wert) const
{
    if (double* p = Feld<double>(Zahl[static_cast<std::size_t>(w)], n))
        *p = wert;
}

bool EC2Felder::Lies(BerNachweis& n, EC2Schalter w) const
{
    const bool* p = Feld<bool>(Schalter[static_cast<std::size_t>(w)], n);
    return p && *p;
}

void EC2Felder::Setze(BerNachweis& n, EC2Schalter w, bool wert) const
{
    if (bool* p = Feld<bool>(Schalter[static_cast<std::size_t>(w)], n))
        *p = wert;
}

Ttext EC2Felder::Lies(BerNachweis& n, EC2Text w) const
{
    const Ttext* p = Feld<Ttext>(Text[static_cast<std::size_t>(w)], n);
    return p ? *p : Ttext();
}

int EC2Felder::T1(BerNachweis& n) const
{
    const int* p = Feld<int>(SchalterT1, n);
    return p ? *p : 0;
}
