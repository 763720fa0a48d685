// The section tables of one place in their order: bending, detailing, shear, minimum links, torsion.
#include "calc/ec2/EC2Querschnittstabellen.h"

#include "calc/common/OhneMinusNull.h"

void Tabellenlauf::Materialzeilen(Ttext& t, const char* stahl) const
{
    t.fmtcat("<SZ>gamma</SZ><T>c</T> = %.2f; f<T>cd</T> = %.2f kN/cm<H>2</H>; ", M.gammaC, M.fcd);
    if (M.Bewehrt)
        t.fmtcat("<SZ>gamma</SZ><T>s</T> = %.2f; f<T>%s</T> = %.2f kN/cm<H>2</H>; ", M.gammaS, stahl, M.fyd);
}

namespace {

bool IstWandart(const Ttext& k)
{
    return k == "Wand" || k == "Schnittkraft-Wand";
}

void Detailtabellen(EC2Bemessung& b, const char* typ, Ttext& t)
{
    const BemQuerschnitt& q = b.Querschnitt;
    const Ttext& k = b.Bauteil;
    const bool wandAnschluss = IstWandart(k) || k == "SFAnschluss";
    if (q.Unbewehrt == 0) {
        t.fmtcat("%s", static_cast<const char*>(b.MindestbewehrungToXML()));
        if (Vorhanden(b.Querschnitt.N)) {
            t.fmtcat("%s",
                     static_cast<const char*>(wandAnschluss ? b.MindestbewehrungWandToXML()
                                                            : b.MindestbewehrungStuetzeToXML()));
            if (IstWandart(k))
                t.fmtcat("%s", static_cast<const char*>(b.HorizontalbewehrungWandToXML()));
        }
        t.fmtcat("%s", static_cast<const char*>(b.MaximalbewehrungToXML()));
        t.fmtcat("%s", static_cast<const char*>(b.VerankerungAnfangToXML(typ)));
        t.fmtcat("%s", static_cast<const char*>(b.VerankerungEndeToXML(typ)));
    } else if (!q.Bewehrung.Gruppen.empty())
        t.fmtcat("%s",
                 static_cast<const char*>(wandAnschluss ? b.MaximalbewehrungWandToXML()
                                                        : b.MaximalbewehrungUnbewehrtToXML()));
    else if (IstWandart(k) && (Vorhanden(q.Schlankheit[0]) || Vorhanden(q.Schlankheit[1])))
        t.fmtcat("%s", static_cast<const char*>(b.SchlankheitToXML()));
}

}  // namespace

Ttext EC2Bemessung::QuerschnittToXML(Ttext Typ)
{
    Ttext t("");
    Tabellenlauf lauf(*this, Typ);
    if (!Vorhanden(LambdaFtd)) {
        if (Vorhanden(Querschnitt.LambdaE - 1))
            t.fmtcat("%s", static_cast<const char*>(AusmitteToXML()));
    } else {
        BiegungToXML(lauf, t);
        Detailtabellen(*this, Typ, t);
    }
    SchubToXML(lauf, t);
    if (!lauf.E.Platte && Bauteil != "Durchstanznachweis")
        t.fmtcat("%s", static_cast<const char*>(MindestschubbewehrungToXML()));
    if (Vorhanden(Querschnitt.TEd))
        TorsionToXML(lauf, t);
    OhneMinusNull(t);
    return t;
}
