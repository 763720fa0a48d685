// A small settings document with the root "mavrost", its values addressed
// by dotted paths such as "PARAMETER.QuerkrRed".
#pragma once

#include "xml/XMLParser.h"

#include <string>

class XMLMavr : public XMLParser {
public:
    XMLMavr();
    virtual ~XMLMavr() = default;
    XMLMavr(const XMLMavr&) = default;
    XMLMavr& operator=(const XMLMavr&) = default;

    bool GotoPath(const char* path);
    // As GotoPath, adding every missing step as an empty element.
    bool EnsurePath(const char* path);
    std::string GetValue(const char* path);
    void SetValue(const char* path, const std::string& value);

    // The step before the first separator; path keeps the rest.
    static bool SplitPath(char separator, std::string& path, std::string& step);

private:
    bool WalkPath(const char* path, bool add);
};
