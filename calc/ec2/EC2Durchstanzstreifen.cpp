// The shear of a slab strip of the punching checks, written into the record as the shear tables read it.
#include "calc/ec2/EC2Bemessung.h"
#include "calc/ec2/EC2Toleranz.h"

#include <cmath>

namespace {

// A strip whose link factor is 0 for want of links does not carry its shear: only the
// concrete's own resistance decides.
bool Traegt(const BemQuerschnitt& q)
{
    return q.FaktorVRdc >= 1.0;
}

}  // namespace

void EC2Bemessung::Streifen(double h, double d, double b, double Asl)
{
    BetonAnhaengen();
    BemQuerschnitt& q = Querschnitt;
    q.bw1 = b;
    q.bw2 = h;
    q.Ac = h * b;
    q.dKomponenten[1] = d;
    q.zKomponenten.y = 0.9 * d;
    q.Summen.AsAusgenutzt = Asl;
    // A strip the concrete carries computes no requirement: none may stand from an earlier strip.
    q.aswErf = 0;
    q.aswErfRichtung = {};
}

bool EC2Bemessung::DstStreifenRechnen(double h, double d, double b, double as)
{
    Streifen(h, d, b, b / 100.0 * as);
    BemQuerschnitt& q = Querschnitt;
    if (std::fabs(q.sBuegel) >= EC2Tol::null) {
        q.asw1 /= q.sBuegel / 100.0;
        q.asw2 /= q.sBuegel / 100.0;
    }
    q.Querkraft();
    SchubUebernehmen();
    return Traegt(q);
}

bool EC2Bemessung::DstStreifenRechnenAlt(const DstStreifen& s)
{
    Streifen(s.h, s.d, 100.0, s.As);
    BemQuerschnitt& q = Querschnitt;
    Textvorsatz = s.Name;
    const bool breite = std::fabs(s.bs) >= EC2Tol::null;
    if (std::fabs(s.Buegel) < EC2Tol::null || !breite)
        q.asw1 = q.asw2 = 0;
    else {
        q.asw1 /= s.bs / 100.0;
        q.asw2 /= s.bs / 100.0;
    }
    q.Querkraft();
    if (breite)
        for (double* w :
             {&q.aswErf, &q.aswErfRichtung[0], &q.aswErfRichtung[1], &q.asw1, &q.asw2, &q.aswVorh1, &q.aswVorh2})
            *w *= s.bs / 100.0;
    SchubUebernehmen();
    return Traegt(q);
}
