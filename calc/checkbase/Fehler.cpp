#include "calc/checkbase/Fehler.h"

#include "xml/XMLMavr.h"
#include "xml/XMLParser.h"

bool FehlerBeendenSuche(const char* text)
{
    XMLMavr doc;
    doc.FindElement("/mavrost");
    doc.IntoElement();
    doc.AddSubDocument(text);
    doc.RewindToStart();
    while (doc.FindElement("//Fehler"))
        if (doc.GetAttribute("Analyse") != "Ja")
            return true;
    return false;
}

bool EnthaeltFehler(const std::string& text)
{
    return text.find("<Fehler") != std::string::npos;
}

std::string FehlerElement(const std::string& text)
{
    return "<Fehler Text=\"" + XMLParser::EncodeText(text.c_str(), CMarkupSTL::EncodeQuotes) + "\"/>";
}
