#include "calc/ec7/Dokumentwerte.h"

#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

namespace ec7 {

std::string DatenBei(XMLParser& doc, const std::string& pfad)
{
    doc.SavePosition("tmpEC7Wert");
    std::string text;
    if (doc.FindElement(pfad.c_str()))
        text = doc.GetElementData();
    doc.RestorePosition("tmpEC7Wert");
    return text;
}

double ZahlBei(XMLParser& doc, const std::string& pfad)
{
    return TextToDouble(DatenBei(doc, pfad));
}

std::string KindDaten(XMLParser& doc, const char* name)
{
    doc.SavePosition("tmpEC7Kind");
    std::string text;
    if (doc.IntoElement() && doc.FindElement(name))
        text = doc.GetElementData();
    doc.RestorePosition("tmpEC7Kind");
    return text;
}

double KindZahl(XMLParser& doc, const char* name)
{
    return TextToDouble(KindDaten(doc, name));
}

bool Vorhanden(XMLParser& doc, const std::string& pfad)
{
    doc.SavePosition("tmpEC7Vorhanden");
    const bool da = doc.FindElement(pfad.c_str());
    doc.RestorePosition("tmpEC7Vorhanden");
    return da;
}

}  // namespace ec7
