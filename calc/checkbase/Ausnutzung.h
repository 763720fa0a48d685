// Utilisation measures over the Ausnutzung elements of a pass document.
// The partial-check name "alle" takes every partial check. A value that is
// not a number throws std::invalid_argument naming its table.
#pragma once

class XMLParser;

double MaxAusnutzung(XMLParser& doc, const char* teilnachweis);
// The sum of the utilisations above 1.
double AusnutzungsSumme(XMLParser& doc, const char* teilnachweis);
