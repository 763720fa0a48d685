// Small readers and writers that the reinforcement elements share.
#pragma once

#include "xml/TextCoding.h"

#include "geometry/B3dPoint.h"
#include "kernel/text.h"

#include <string>

class CMarkupSTL;

namespace BewXML {

// Inside an element: finds the named child, searching from the first one, so the
// order of the children does not matter.
bool Kind(CMarkupSTL& doc, const char* name);
// The child's number (decimal comma accepted); 0 when the child is missing.
double KindZahl(CMarkupSTL& doc, const char* name);
// The attribute's number (decimal comma accepted); 0 when absent.
double Attribut(CMarkupSTL& doc, const char* name);
// The number of the element at an absolute path, searched from the top; 0 when it is missing.
double PfadZahl(CMarkupSTL& doc, const std::string& pfad);
// The x, y, z children of the named child; the origin when it is missing.
B3dPoint Punkt(CMarkupSTL& doc, const char* name);
// A text as attribute value or element data.
using ::Kodiert;
// "<name><x>%f</x><y>%f</y><z>%f</z></name>".
Ttext PunktXML(const char* name, B3dPoint p);

}  // namespace BewXML
