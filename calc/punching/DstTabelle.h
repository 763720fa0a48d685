// The pieces of the EN punching result tables: frame, utilisations, info items and help rows.
#pragma once

#include "calc/checkbase/Ergebnistabelle.h"
#include "kernel/text.h"

#include <initializer_list>
#include <utility>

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
// "<AusBewehrungen>%s</AusBewehrungen>".
void Anforderung(Ttext& t, const char* text);
// "<Formel>%.3f / %.3f</Formel>".
void Quotient3(Ttext& t, double a, double b);
// One info item "<symbol> = <value> <unit>; " with the item's own number format.
void Wert(Ttext& t, const char* format, double wert, const char* einheit);
struct Infowert {
    const char* format;
    double wert;
    const char* einheit;
};
// The info items in their order.
void Werte(Ttext& t, std::initializer_list<Infowert> werte);
// HilfeInfo rows (symbol, description) in their order.
void Hilfen(Ttext& t, std::initializer_list<std::pair<const char*, const char*>> zeilen);
// "<Info>%s</Info><HilfeInfo>%s</HilfeInfo>".
void InfoUndHilfe(Ttext& t, const char* info, const char* hilfe);
// a / b; 0 when a and b vanish, 9999 (not computable) when only b does.
double Verhaeltnis(double a, double b);

}  // namespace dsttabelle
