#include "calc/pipeline/EC2Aggregatfelder.h"

#include "calc/ec2/BerNachEC2.h"

namespace {

BerNachEC2* EC2(BerNachweis& n)
{
    return dynamic_cast<BerNachEC2*>(&n);
}

EC2Felder Tabelle()
{
    // The values the EC2 check does not name yet stay without accessor until it does.
    EC2Felder f;
    f.Text[static_cast<std::size_t>(EC2Text::Bauteil)] = [](BerNachweis& n) -> Ttext* {
        BerNachEC2* c = EC2(n);
        return c ? &c->Bemessung.Bauteil : nullptr;
    };
    f.SchalterT1 = [](BerNachweis& n) -> int* {
        BerNachEC2* c = EC2(n);
        return c ? &c->Bemessung.Schalter[EC2Bemessung::T1] : nullptr;
    };
    return f;
}

}  // namespace

const EC2Felder& EC2Aggregatfelder()
{
    static const EC2Felder felder = Tabelle();
    return felder;
}
