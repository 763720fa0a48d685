// The pieces every result table shares besides its head and utilisations (calc/checkbase/Ergebnistabelle):
// the help text of the formula and the column rows of the help to the information.
#pragma once

#include "kernel/text.h"

// The formatted value, only when it is not zero.
void WennNichtNull(Ttext& t, const char* format, double wert);
// One Spalten row of a HilfeInfo.
void Hilfezeile(Ttext& t, const char* symbol, const char* beschreibung);
// "<HilfeFormel><Text>...</Text></HilfeFormel>".
void Hilfeformel(Ttext& t, const char* text);
