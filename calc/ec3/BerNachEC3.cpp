#include "calc/ec3/BerNachEC3.h"

BerNachweis* BerNachEC3::Clone() const
{
    return new BerNachEC3(*this);
}
Ttext BerNachEC3::Name() const
{
    return "EC3";
}

void BerNachEC3::FromXMLMaterial(XMLParser& pass)
{
    Querschnitte = LeseQuerschnitte(pass);
}
