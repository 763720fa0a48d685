/*
 * Calculating or reading a BerStaSK or BerStaGB throws NichtVerfuegbar before any argument is
 * touched; the virtual TypeName() lets an inherited Berechnung name the derived system, such as
 * "Anschluss".
 */
#include "calc/statics/BerStaSysteme.h"

#include "calc/common/NichtVerfuegbar.h"

namespace {
[[noreturn]] void Fehlt(const BerStatik& s)
{
    throw NichtVerfuegbar("Das Statiksystem " + std::string(s.TypeName()));
}
}  // namespace

void BerStaSK::Berechnung(LFErgebnisse&)
{
    Fehlt(*this);
}
void BerStaSK::FromXML(XMLParser&, XMLParser&)
{
    Fehlt(*this);
}
void BerStaGB::Berechnung(LFErgebnisse&)
{
    Fehlt(*this);
}
void BerStaGB::FromXML(XMLParser&, XMLParser&)
{
    Fehlt(*this);
}
