#include "calc/checkbase/Tabellenrahmen.h"

void WennNichtNull(Ttext& t, const char* format, double wert)
{
    if (wert != 0)
        t.fmtcat(format, wert);
}

void Hilfezeile(Ttext& t, const char* symbol, const char* beschreibung)
{
    t.fmtcat("<Spalten><Sp1>%s</Sp1><Sp2>%s</Sp2></Spalten>", symbol, beschreibung);
}

void Hilfeformel(Ttext& t, const char* text)
{
    t.fmtcat("<HilfeFormel><Text>%s</Text></HilfeFormel>", text);
}
