#include "calc/ec7/checks/Ergebnistabelle.h"

#include "calc/ec7/GrundbauEingabe.h"
#include "calc/ec7/GrundbauModell.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace ec7 {

int Tabellenindex(const char* tabelle)
{
    if (std::strlen(tabelle) != 4 || tabelle[0] != 'T' || tabelle[1] != '1')
        return -1;
    for (const char* c = tabelle + 1; *c; ++c)
        if (*c < '0' || *c > '9')
            return -1;
    const int i = std::atoi(tabelle + 1) - 101;
    return i >= 0 && i < AnzahlErgebnistabellen ? i : -1;
}

int Detailstufe(const GrundbauModell& m, const char* tabelle)
{
    const int i = Tabellenindex(tabelle);
    return i < 0 ? 0 : m.Teilnachweis[static_cast<size_t>(i)];
}

double Druckwert(double sigma)
{
    return std::abs(sigma) < 0.005 ? 0.0 : sigma;
}

const char* Krafteinheit(int32_t fundamentart)
{
    return Streifen(fundamentart) ? "kN/m" : "kN";
}

Ergebnistabelle Tabellenkopf(Tabellentext& t, const char* tabelle, int stufe)
{
    return Ergebnistabelle(t, {.Name = tabelle, .Stufe = stufe, .Gruppe = tabelle});
}

void Abschluss(Ergebnistabelle& e, double u)
{
    e.Ausnutzung(u, {.Stellen = 3});
    e.Schliessen();
}

void Kraftzeile(Tabellentext& t, Markupstueck name, double wert, const char* einheit)
{
    if (wert != 0)
        t.Markup("%s = %.2f %s; ", name, wert, einheit);
}

Tabellentext NichtNachweisbar(const char* tabelle, int stufe)
{
    Tabellentext t;
    Ergebnistabelle e = Tabellenkopf(t, tabelle, stufe);
    Abschluss(e, kNichtNachweisbar);
    return t;
}

}  // namespace ec7
