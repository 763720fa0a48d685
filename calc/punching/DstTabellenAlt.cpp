#include "calc/punching/DstTabellenAlt.h"

#include "calc/punching/DstDaten.h"
#include "xml/TextCoding.h"

namespace dsttabellealt {

int Stufe(const DstDaten& r, int tabelle)
{
    return r.Detailstufen[tabelle - 30];
}

Ergebnistabelle KopfMitD(Tabellentext& t, const DstDaten& r, const char* name, const Ttext& typ, int stufe)
{
    Ttext d;
    d.fmtcpy("%.2f_im_Kopf_%s", r.aFaktor, static_cast<const char*>(r.SetSaeulenkopf));
    return Ergebnistabelle(t, {.Name = name, .Stufe = stufe, .Typ = typ, .d = d});
}

const char* Vorsatz(const DstDaten& r, bool ohneLeerzeichen)
{
    if (r.SetSaeulenkopf != "Nein")
        return ohneLeerzeichen ? "Platte:" : "Platte: ";
    if (r.BerSaeulenkopf == "Nein")
        return "";
    return ohneLeerzeichen ? "Im Stützenkopf:" : "Im Stützenkopf: ";
}

bool Fundamentflaeche(const DstDaten& r)
{
    return r.Art == "Fundamentplatte" || r.Art == "Punktfundament";
}

void Bewehrungsgrad(Tabellentext& t, const DstDaten& r)
{
    if (r.rho_lmax > r.rho_l)
        t.Markup("<SZ>rho</SZ><T>l</T> = %.4f; ", r.rho_l);
    else
        t.Markup("<SZ>rho</SZ><T>l,max</T> = %.4f; ", r.rho_l);
}

void Bodenreaktion(Tabellentext& t, const DstDaten& r)
{
    if (r.VEdred == 0)
        return;
    t.Markup("V<T>Ed,red</T> = %.2f kN; ", r.VEdred);
    t.Markup("<SZ>Delta</SZ>V<T>Ed</T> = %.2f kN; ", r.DeltaVEd);
    t.Markup("<SZ>sigma</SZ><T>d</T> = %.2f kN/m<H>2</H>; ", r.sigma);
}

void Nutzhoehen(Tabellentext& t, const DstDaten& r)
{
    if (r.def != r.dRes)
        t.Markup("d<T>ef</T> = %.1f cm; ", r.dRes);
    t.Markup("d<T>ef</T> = %.1f cm; ", r.def);
}

}  // namespace dsttabellealt
