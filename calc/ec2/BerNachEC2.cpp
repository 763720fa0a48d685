#include "calc/ec2/BerNachEC2.h"

BerNachEC2::~BerNachEC2() = default;
BerNachweis* BerNachEC2::Clone() const
{
    return new BerNachEC2(*this);
}
Ttext BerNachEC2::Name() const
{
    return "EC2";
}
