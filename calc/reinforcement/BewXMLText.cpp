#include "calc/reinforcement/BewXMLText.h"

#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

namespace BewXML {

bool Kind(CMarkupSTL& doc, const char* name)
{
    doc.ResetCurrentPosition();
    return doc.FindElement(name);
}

double KindZahl(CMarkupSTL& doc, const char* name)
{
    return Kind(doc, name) ? TextToDouble(doc.GetElementData()) : 0;
}

double Attribut(CMarkupSTL& doc, const char* name)
{
    return TextToDouble(doc.GetAttribute(name));
}

double PfadZahl(CMarkupSTL& doc, const std::string& pfad)
{
    doc.ResetPosition();
    return doc.FindElement(pfad.c_str()) ? TextToDouble(doc.GetElementData()) : 0;
}

B3dPoint Punkt(CMarkupSTL& doc, const char* name)
{
    B3dPoint p;
    if (Kind(doc, name)) {
        doc.IntoElement();
        p = {KindZahl(doc, "x"), KindZahl(doc, "y"), KindZahl(doc, "z")};
        doc.OutOfElement();
    }
    return p;
}

Ttext PunktXML(const char* name, B3dPoint p)
{
    Ttext t;
    t.fmtcpy("<%s><x>%f</x><y>%f</y><z>%f</z></%s>", name, p.x, p.y, p.z, name);
    return t;
}

}  // namespace BewXML
