// The document class the program uses everywhere: CMarkupSTL with standard
// strings at its interface.
#pragma once

#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <string>

class XMLParser : public CMarkupSTL {
public:
    using CMarkupSTL::GetAttribute;
    using CMarkupSTL::GetChildAttribute;

    std::string GetAttribute(const std::string& name) const { return CMarkupSTL::GetAttribute(name.c_str()); }
    std::string GetChildAttribute(const std::string& name) const { return CMarkupSTL::GetChildAttribute(name.c_str()); }
    bool SetAttribute(const std::string& name, const std::string& value);
    bool SetChildAttribute(const std::string& name, const std::string& value);
    bool AddChildElement(const std::string& name, const std::string& value, int flags = 0);
    bool FindIntoElement(const char* path);
    bool FindIntoElement(const std::string& path) { return FindIntoElement(path.c_str()); }
    // From the parent's first child; "" when absent.
    std::string FindFirstElementData(const char* name);
    std::string FindFirstElementData(const std::string& name) { return FindFirstElementData(name.c_str()); }
    void OutOfElements(int count);
};
