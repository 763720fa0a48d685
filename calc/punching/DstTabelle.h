// The pieces of the EN punching result tables: frame, utilisations, info items and help rows.
#pragma once

#include "calc/checkbase/Ergebnistabelle.h"
#include "kernel/text.h"

#include <initializer_list>

namespace dsttabelle {

// The table "<Erg Name='%s' Typ='%s'>" with its detail level.
Ergebnistabelle Kopf(Tabellentext& t, const char* name, const char* typ, int stufe);
// A plain ratio.
void Ausnutzung(Ergebnistabelle& e, double wert);
// A shown, not counted value: 1.01 not satisfied, 0.01 satisfied, or the value itself.
void Marke(Ergebnistabelle& e, double wert);
inline constexpr double nichtErfuellt = 1.01;
inline constexpr double erfuellt = 0.01;
// No load on the perimeter.
void OhneLast(Ergebnistabelle& e);
// "<AusBewehrungen>...</AusBewehrungen>" around the request written.
void Anforderung(Tabellentext& t, const Tabellentext& anforderung);
// "<Formel>%.3f / %.3f</Formel>".
void Quotient3(Tabellentext& t, double a, double b);
// One info item "<symbol> = <value> <unit>; " with the item's own number format.
using Infoformat = mavrost::xml::Markupformat<double, const char*>;
void Wert(Tabellentext& t, Infoformat format, double wert, const char* einheit);
struct Infowert {
    Infoformat format;
    double wert;
    const char* einheit;
};
// The info items in their order.
void Werte(Tabellentext& t, std::initializer_list<Infowert> werte);
// HilfeInfo rows (symbol, description) in their order.
void Hilfen(Tabellentext& t, std::initializer_list<Tabellentext::Hilfszeile> zeilen);
// "<Info>info</Info><HilfeInfo>hilfe</HilfeInfo>".
void InfoUndHilfe(Tabellentext& t, const Tabellentext& info, const Tabellentext& hilfe);
// a / b; 0 when a and b vanish, 9999 (not computable) when only b does.
double Verhaeltnis(double a, double b);

}  // namespace dsttabelle
