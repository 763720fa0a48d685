// The section tables of one place in their order: bending, detailing, shear, minimum links, torsion.
#include "calc/ec2/EC2Querschnittstabellen.h"

#include "calc/common/OhneMinusNull.h"

void Tabellenlauf::Materialzeilen(Tabellentext& t, const char* stahl) const
{
    t.Markup("<SZ>gamma</SZ><T>c</T> = %.2f; f<T>cd</T> = %.2f kN/cm<H>2</H>; ", M.gammaC, M.fcd);
    if (M.Bewehrt)
        t.Markup("<SZ>gamma</SZ><T>s</T> = %.2f; f<T>%s</T> = %.2f kN/cm<H>2</H>; ", M.gammaS, stahl, M.fyd);
}

namespace {

bool IstWandart(const Ttext& k)
{
    return k == "Wand" || k == "Schnittkraft-Wand";
}

void Detailtabellen(EC2Bemessung& b, const char* typ, Tabellentext& t)
{
    const BemQuerschnitt& q = b.Querschnitt;
    const Ttext& k = b.Bauteil;
    const bool wandAnschluss = IstWandart(k) || k == "SFAnschluss";
    if (q.Unbewehrt == 0) {
        t.Anhaengen(b.MindestbewehrungToXML());
        if (Vorhanden(b.Querschnitt.N)) {
            t.Anhaengen(wandAnschluss ? b.MindestbewehrungWandToXML() : b.MindestbewehrungStuetzeToXML());
            if (IstWandart(k))
                t.Anhaengen(b.HorizontalbewehrungWandToXML());
        }
        t.Anhaengen(b.MaximalbewehrungToXML());
        t.Anhaengen(b.VerankerungAnfangToXML(typ));
        t.Anhaengen(b.VerankerungEndeToXML(typ));
    } else if (!q.Bewehrung->Gruppen.empty())
        t.Anhaengen(wandAnschluss ? b.MaximalbewehrungWandToXML() : b.MaximalbewehrungUnbewehrtToXML());
    else if (IstWandart(k) && (Vorhanden(q.Ausmitte->Schlankheit[0]) || Vorhanden(q.Ausmitte->Schlankheit[1])))
        t.Anhaengen(b.SchlankheitToXML());
}

}  // namespace

Tabellentext EC2Bemessung::QuerschnittToXML(Ttext Typ, const DstSchubanteil& dst)
{
    // The share holds for this writing only, also when a writer throws.
    struct Geltung {
        DstSchubanteil& anteil;
        ~Geltung() { anteil = {}; }
    } geltung {Stanzanteil};
    Stanzanteil = dst;
    Tabellentext t;
    Tabellenlauf lauf(*this, Typ);
    if (!Vorhanden(LambdaFtd)) {
        if (Vorhanden(Querschnitt.LambdaE - 1))
            t.Anhaengen(AusmitteToXML());
    } else {
        BiegungToXML(lauf, t);
        Detailtabellen(*this, Typ, t);
    }
    SchubToXML(lauf, t);
    if (!lauf.E.Platte && Bauteil != "Durchstanznachweis")
        t.Anhaengen(MindestschubbewehrungToXML());
    if (Vorhanden(Querschnitt.TEd))
        TorsionToXML(lauf, t);
    OhneMinusNull(t);
    return t;
}
