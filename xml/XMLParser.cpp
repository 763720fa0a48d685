#include "xml/XMLParser.h"

bool XMLParser::SetAttribute(const std::string& name, const std::string& value)
{
    return SetAttributeAt(GetCurrentIndex(), name.c_str(), value.c_str());
}

bool XMLParser::SetChildAttribute(const std::string& name, const std::string& value)
{
    return SetAttributeAt(GetChildIndex(), name.c_str(), value.c_str());
}

bool XMLParser::AddChildElement(const std::string& name, const std::string& value, int flags)
{
    return AddElement(name.c_str(), value.c_str(), flags | InsertAsChild);
}

bool XMLParser::FindIntoElement(const char* path)
{
    return FindElement(path) && IntoElement();
}

std::string XMLParser::FindFirstElementData(const char* name)
{
    ResetCurrentPosition();
    return FindElementData(name);
}

void XMLParser::OutOfElements(int count)
{
    for (int i = 0; i < count; ++i)
        OutOfElement();
}
