#include "calc/pipeline/EC2Aggregatfelder.h"

#include "calc/ec2/BerNachEC2.h"

namespace {

BerNachEC2* EC2(BerNachweis& n)
{
    return dynamic_cast<BerNachEC2*>(&n);
}

// The accessor of one field of the check; null for another check.
template <class T, auto Feld> T* Zugriff(BerNachweis& n)
{
    BerNachEC2* c = EC2(n);
    return c ? &Feld(*c) : nullptr;
}

template <EC2Zahl W> constexpr std::size_t I = static_cast<std::size_t>(W);

EC2Felder Tabelle()
{
    // The values the EC2 check does not name yet stay without accessor until it does.
    EC2Felder f;
    f.Text[static_cast<std::size_t>(EC2Text::Bauteil)] =
        Zugriff<Ttext, [](BerNachEC2& c) -> Ttext& { return c.Bemessung.Bauteil; }>;
    f.SchalterT1 = Zugriff<int, [](BerNachEC2& c) -> int& { return c.Bemessung.Schalter[EC2Bemessung::T1]; }>;
    // The design moment in kNm, as the flange step divides it by z / 100.
    f.Zahl[I<EC2Zahl::MEd>] = Zugriff<double, [](BerNachEC2& c) -> double& { return c.Bemessung.Querschnitt.MEd; }>;
    f.Zahl[I<EC2Zahl::z>] = Zugriff<double, [](BerNachEC2& c) -> double& { return c.Bemessung.Querschnitt.z; }>;
    f.Zahl[I<EC2Zahl::xGlobal>] = Zugriff<double, [](BerNachEC2& c) -> double& { return c.Stab.xGlobal; }>;
    f.Zahl[I<EC2Zahl::xLokal>] = Zugriff<double, [](BerNachEC2& c) -> double& { return c.Stab.xLokal; }>;
    f.Zahl[I<EC2Zahl::xEnde>] = Zugriff<double, [](BerNachEC2& c) -> double& { return c.Stab.L; }>;
    f.Zahl[I<EC2Zahl::DeltaFtd>] = Zugriff<double, [](BerNachEC2& c) -> double& { return c.Bemessung.DeltaFtd; }>;
    // The coverage step compares the design moments (kNcm, the design's sign) shifted by DeltaFtd z with
    // the internal ones: their ratio is the load factor with the shifted tension force.
    f.Zahl[I<EC2Zahl::Moment1>] =
        Zugriff<double, [](BerNachEC2& c) -> double& { return c.Bemessung.Querschnitt.MVektor.x; }>;
    f.Zahl[I<EC2Zahl::Moment2>] =
        Zugriff<double, [](BerNachEC2& c) -> double& { return c.Bemessung.Querschnitt.MVektor.y; }>;
    f.Zahl[I<EC2Zahl::Bemessungsmoment1>] =
        Zugriff<double, [](BerNachEC2& c) -> double& { return c.Bemessung.Querschnitt.MInnenVektor.x; }>;
    f.Zahl[I<EC2Zahl::Bemessungsmoment2>] =
        Zugriff<double, [](BerNachEC2& c) -> double& { return c.Bemessung.Querschnitt.MInnenVektor.y; }>;
    f.Zahl[I<EC2Zahl::DeltaMFtd>] = Zugriff<double, [](BerNachEC2& c) -> double& { return c.Bemessung.MdFtd; }>;
    f.Zahl[I<EC2Zahl::Deckungsfaktor0>] = Zugriff<double, [](BerNachEC2& c) -> double& { return c.Bemessung.LambdaM; }>;
    f.Zahl[I<EC2Zahl::Deckungsfaktor>] =
        Zugriff<double, [](BerNachEC2& c) -> double& { return c.Bemessung.LambdaFtd; }>;
    f.Zahl[I<EC2Zahl::Deckungsfaktor1>] =
        Zugriff<double, [](BerNachEC2& c) -> double& { return c.Bemessung.Querschnitt.FaktorFliessen; }>;
    f.Zahl[I<EC2Zahl::Deckungsfaktor2>] =
        Zugriff<double, [](BerNachEC2& c) -> double& { return c.Bemessung.Querschnitt.FaktorOhneFliessen; }>;
    f.Zahl[I<EC2Zahl::GurtDeltaM>] = Zugriff<double, [](BerNachEC2& c) -> double& { return c.Stab.DM; }>;
    f.Zahl[I<EC2Zahl::GurtDeltaX>] = Zugriff<double, [](BerNachEC2& c) -> double& { return c.Stab.Dx; }>;
    f.Schalter[static_cast<std::size_t>(EC2Schalter::BiegungAktiv)] =
        Zugriff<bool, [](BerNachEC2& c) -> bool& { return c.Stab.BiegungAktiv; }>;
    f.Schalter[static_cast<std::size_t>(EC2Schalter::GurtAktiv)] =
        Zugriff<bool, [](BerNachEC2& c) -> bool& { return c.Stab.GurtNW; }>;
    f.GurtNachweis = [](BerNachweis& n, const Gurtaufruf& a) {
        if (BerNachEC2* c = EC2(n))
            c->GurtNachweis(a.MEdB, a.MEdC, a.zB, a.zC, a.dx, a.dF, a.d1, a.d2);
    };
    return f;
}

}  // namespace

const EC2Felder& EC2Aggregatfelder()
{
    static const EC2Felder felder = Tabelle();
    return felder;
}
