// Numbers and texts the load completions read from and write into a document.
#pragma once

#include <string>

class CMarkupSTL;

namespace erg {

// The value as the completions write it: six digits after the point, a
// negative zero as "0.000000".
std::string Sechsstellig(double wert);
// The same with this many digits after the point.
std::string Festkomma(double wert, int stellen);

// The data of the first element at the path (absolute, or from the cursor),
// "" when there is none; the cursor is kept.
std::string DatenBei(CMarkupSTL& doc, const char* pfad);
std::string DatenBei(CMarkupSTL& doc, const std::string& pfad);
// The same read as a number (decimal comma accepted, absent reads as 0).
double ZahlBei(CMarkupSTL& doc, const char* pfad);
double ZahlBei(CMarkupSTL& doc, const std::string& pfad);

// The data of the first child of the current element with this name, "" without one.
std::string KindDaten(CMarkupSTL& doc, const char* name);

// Whether the path finds an element; the cursor is kept.
bool Vorhanden(CMarkupSTL& doc, const char* pfad);

// The number of an attribute of the current element.
double AttributZahl(const CMarkupSTL& doc, const char* name);

// Sets the data of the next child of the current element with this name, searched
// after the child position; false when there is none. The child position moves to it.
bool SetzeNaechstesKind(CMarkupSTL& doc, const char* name, const std::string& wert);

// Appends markup (one or more elements) after the last child of the current
// element; the child position moves to the first of them.
void HaengeKindAn(CMarkupSTL& doc, const std::string& markup);

}  // namespace erg
