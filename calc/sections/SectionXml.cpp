#include "calc/sections/SectionXml.h"
#include "xml/XMLParser.h"
#include <charconv>

namespace sections {

bool ChildNumber(XMLParser& doc, const char* name, double& value)
{
    doc.ResetChildPosition();
    if (!doc.FindChildElement(name))
        return false;
    value = TextToDouble(doc.GetChildElementData());
    return true;
}

double ChildNumberOr0(XMLParser& doc, const char* name)
{
    double value = 0.0;
    return ChildNumber(doc, name, value) ? value : 0.0;
}

std::string ChildText(XMLParser& doc, const char* name)
{
    doc.ResetChildPosition();
    return doc.FindChildElement(name) ? doc.GetChildElementData() : std::string();
}

bool HasChild(XMLParser& doc, const char* name)
{
    doc.ResetChildPosition();
    return doc.FindChildElement(name);
}

std::string Fixed(double value, int decimals)
{
    char buffer[400];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (r.ec != std::errc())
        return "0";
    return std::string(buffer, r.ptr);
}

void AddPointElement(XMLParser& doc, const char* element, double x, double y, int decimals, const char* name)
{
    doc.AddElement(element);
    if (name)
        doc.SetAttribute("Name", name);
    doc.SetAttribute("x", Fixed(x, decimals));
    doc.SetAttribute("y", Fixed(y, decimals));
}

}  // namespace sections
