#include "calc/ec5/BerNachEC5.h"

BerNachweis* BerNachEC5::Clone() const
{
    return new BerNachEC5(*this);
}
Ttext BerNachEC5::Name() const
{
    return "EC5";
}
