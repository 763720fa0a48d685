#include "calc/punching/DstTabelle.h"

#include "calc/checkbase/Ausnutzungsmarken.h"
#include "calc/punching/DstToleranz.h"

#include <cmath>

namespace dsttabelle {

Ergebnistabelle Kopf(Tabellentext& t, const char* name, const char* typ, int stufe)
{
    return Ergebnistabelle(t, {.Name = name, .Stufe = stufe, .Typ = typ});
}

void Ausnutzung(Ergebnistabelle& e, double wert)
{
    e.Ausnutzung(wert, {.Stellen = 4});
}

void Marke(Ergebnistabelle& e, double wert)
{
    e.Ausnutzung(wert, {.Stellen = 4, .Virtuell = 2});
}

void OhneLast(Ergebnistabelle& e)
{
    e.Marke(ausnutzung::ohneEinwirkung);
}

void Anforderung(Tabellentext& t, const Tabellentext& anforderung)
{
    t.Markup("<AusBewehrungen>");
    t.Anhaengen(anforderung);
    t.Markup("</AusBewehrungen>");
}

void Quotient3(Tabellentext& t, double a, double b)
{
    t.Markup("<Formel>%.3f / %.3f</Formel>", a, b);
}

void Wert(Tabellentext& t, Infoformat format, double wert, const char* einheit)
{
    t.Markup(format, wert, einheit);
}

void Werte(Tabellentext& t, std::initializer_list<Infowert> werte)
{
    for (const Infowert& w : werte)
        t.Markup(w.format, w.wert, w.einheit);
}

void Hilfen(Tabellentext& t, std::initializer_list<Tabellentext::Hilfszeile> zeilen)
{
    t.Hilfezeilen(zeilen);
}

void InfoUndHilfe(Tabellentext& t, const Tabellentext& info, const Tabellentext& hilfe)
{
    t.Markup("<Info>");
    t.Anhaengen(info);
    t.Markup("</Info><HilfeInfo>");
    t.Anhaengen(hilfe);
    t.Markup("</HilfeInfo>");
}

double Verhaeltnis(double a, double b)
{
    if (std::abs(b) >= DstTol::null)
        return a / b;
    return std::abs(a) < DstTol::null ? 0 : ausnutzung::nichtBerechenbar;
}

}  // namespace dsttabelle
