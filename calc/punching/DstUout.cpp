// The outer perimeter u_out,ef beyond which no punching reinforcement is needed, and the
// perimeter at the outermost reinforcement row.
#include "calc/ec2/EC2Ausnutzung.h"
#include "calc/punching/DstArten.h"
#include "calc/punching/DstDaten.h"
#include "calc/punching/DstToleranz.h"

#include <numbers>

using std::numbers::pi;

void DstDaten::BerechneUout()
{
    const bool rund = dstart::Rund(*this) || (Stuetzenkopfverstaerkung == "Ja" && Stuetzenkopfform == "Rund");
    const double V = (rund && !dstart::Konzentriert(*this)) || Art == "Streifenfundament" ? VQuer : VEd;
    const double u = EC2Ausnutzung::Quote(V * beta * 1000, vRdc * 10 * dRes) / 10;
    uout0 = uout = u;
    if (u <= 0) {
        r_out = 0;
        return;
    }
    double x = 0;
    double U = 0;
    while (U < u && x < DstTol::maxAbstand) {
        x += 0.1;
        U = Umfang(x, RundschnittTypUout);
        if (dstart::Stueckweise(RundschnittTypUout)) {
            // Pieces between two edges do not grow with x: the circle of the same length.
            x = u < u0 ? u / (2 * pi) : (u - u0) / (2 * pi);
            break;
        }
        double ohne = 0;
        ZieheOeffnungAb(x, ohne, U);
    }
    r_out = x;
}

void DstDaten::BerechneUoutBew()
{
    const double x = r_out - 1.5 * dRes;
    Ttext typ;
    uoutBew = Umfang(x, typ);
    double ohne = 0;
    ZieheOeffnungAb(x, ohne, uoutBew);
}
