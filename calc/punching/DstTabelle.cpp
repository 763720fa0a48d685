#include "calc/punching/DstTabelle.h"

#include "calc/checkbase/Ausnutzungsmarken.h"
#include "calc/checkbase/Tabellenrahmen.h"
#include "calc/punching/DstToleranz.h"
#include "xml/TextCoding.h"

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

void Anforderung(Ttext& t, const char* text)
{
    t.fmtcat("<AusBewehrungen>%s</AusBewehrungen>", text);
}

void Quotient3(Ttext& t, double a, double b)
{
    t.fmtcat("<Formel>%.3f / %.3f", a, b);
    t.fmtcat("</Formel>");
}

void Wert(Ttext& t, const char* format, double wert, const char* einheit)
{
    t.fmtcat(format, wert, einheit);
}

void Werte(Ttext& t, std::initializer_list<Infowert> werte)
{
    for (const Infowert& w : werte)
        Wert(t, w.format, w.wert, w.einheit);
}

void Hilfen(Ttext& t, std::initializer_list<std::pair<const char*, const char*>> zeilen)
{
    for (const auto& [symbol, text] : zeilen)
        Hilfezeile(t, symbol, text);
}

void InfoUndHilfe(Ttext& t, const char* info, const char* hilfe)
{
    t.fmtcat("<Info>%s</Info><HilfeInfo>%s</HilfeInfo>", info, hilfe);
}

double Verhaeltnis(double a, double b)
{
    if (std::abs(b) >= DstTol::null)
        return a / b;
    return std::abs(a) < DstTol::null ? 0 : ausnutzung::nichtBerechenbar;
}

}  // namespace dsttabelle
