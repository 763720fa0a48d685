#include "calc/reinforcement/Ebenen.h"

#include "calc/reinforcement/BewXMLText.h"
#include "xml/MarkupSTL.h"

namespace {

B3dPoint Vektor(CMarkupSTL& doc, const char* name)
{
    if (!BewXML::Kind(doc, name))
        return {};
    return {BewXML::Attribut(doc, "x"), BewXML::Attribut(doc, "y"), BewXML::Attribut(doc, "z")};
}

}  // namespace

void Ebenen::FromXML(CMarkupSTL& doc)
{
    doc.SavePosition("PosEbenen");
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Ebenen") && doc.IntoElement())
        while (doc.FindElement("Ebene")) {
            Ebene e;
            e.Name = doc.GetAttribute("Name").c_str();
            doc.IntoElement();
            e.Ursprung = Vektor(doc, "Ursprung");
            e.x_Achse = Vektor(doc, "x_Achse");
            e.y_Achse = Vektor(doc, "y_Achse");
            e.z_Achse = Vektor(doc, "z_Achse");
            doc.OutOfElement();
            Liste.push_back(e);
        }
    doc.RestorePosition("PosEbenen");
}
