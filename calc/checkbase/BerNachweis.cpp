#include "calc/checkbase/BerNachweis.h"

BerNachweis::~BerNachweis() = default;

BerNachweis* BerNachweis::Clone() const
{
    return new BerNachweis(*this);
}
Ttext BerNachweis::Name() const
{
    return Ttext();
}
void BerNachweis::FromXMLMaterial(XMLParser&) { }
void BerNachweis::Calc() { }
void BerNachweis::Pressung() { }
void BerNachweis::NachBerechnung(Ergebnisliste&) { }
void BerNachweis::NachAuswertung(Ergebnisliste&) { }
void BerNachweis::FromXML(XMLParser&, XMLParser&) { }
void BerNachweis::FromXMLSK(XMLParser&, XMLParser&, ErgebnisCache&, Ttext) { }
void BerNachweis::FromXMLGelbr(XMLParser&, XMLParser&, Ttext) { }
void BerNachweis::PosAusgabe(XMLParser&) { }
Ttext BerNachweis::ToXML()
{
    return Ttext();
}
void BerNachweis::PressungToXML(XMLParser&) { }
void BerNachweis::SetAlleTeilnachweise(int) { }
void BerNachweis::SetTeilnachweis(int, Ttext&) { }
void BerNachweis::Auswertung(XMLParser&, XMLParser&) { }
void BerNachweis::Regeln(XMLParser&) { }
std::vector<Ttext> BerNachweis::Gruppennamen(Ttext&)
{
    return {};
}
ErgebnisMap BerNachweis::Ergebnisnamen()
{
    return {};
}
ErgebnisMap BerNachweis::GueltigeErgebnisnamen()
{
    return {};
}
Ttext BerNachweis::NamensZusatz(Ttext name)
{
    return StabName + name;
}
