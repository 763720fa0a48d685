#include "xml/ArbeitsXML.h"

#include <utility>

ArbeitsXML::ArbeitsXML()
{
    IndexSections();
}

bool ArbeitsXML::Load(const char* fileName)
{
    const bool loaded = XMLParser::Load(fileName);
    if (loaded)
        IndexSections();
    return loaded;
}

bool ArbeitsXML::SetDocument(const char* text)
{
    const bool parsed = XMLParser::SetDocument(text);
    if (parsed)
        IndexSections();
    return parsed;
}

void ArbeitsXML::SetDocument(const CMarkupSTL& parsed)
{
    CMarkupSTL::operator=(parsed);
    IndexSections();
}

void ArbeitsXML::SetDocument(CMarkupSTL&& parsed)
{
    CMarkupSTL::operator=(std::move(parsed));
    IndexSections();
}

void ArbeitsXML::IndexSections()
{
    ResetPosition();
    FindElement("mavrost");
    IntoElement();
    while (FindElement(nullptr)) {
        const std::string name = GetTagName();
        IntoElement();
        SavePosition(name.c_str());
        OutOfElement();
    }
}
