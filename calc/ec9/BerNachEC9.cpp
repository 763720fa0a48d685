#include "calc/ec9/BerNachEC9.h"

BerNachweis* BerNachEC9::Clone() const
{
    return new BerNachEC9(*this);
}
Ttext BerNachEC9::Name() const
{
    return "EC9";
}

void BerNachEC9::FromXMLMaterial(XMLParser& pass)
{
    Querschnitte = LeseQuerschnitte(pass);
}
