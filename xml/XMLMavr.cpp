#include "xml/XMLMavr.h"

XMLMavr::XMLMavr()
{
    SetDocument("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><mavrost></mavrost>");
}

bool XMLMavr::SplitPath(char separator, std::string& path, std::string& step)
{
    const size_t at = path.find(separator);
    if (at == std::string::npos) {
        step = path;
        path.clear();
    } else {
        step = path.substr(0, at);
        path.erase(0, at + 1);
    }
    return !path.empty();
}

bool XMLMavr::WalkPath(const char* path, bool add)
{
    ResetPosition();
    if (!FindElement("mavrost"))
        return false;
    IntoElement();
    std::string rest = path ? path : "";
    std::string step;
    while (!rest.empty()) {
        SplitPath('.', rest, step);
        if (step.empty())
            continue;
        IntoElement();
        if (!FindElement(step.c_str()) && !(add && AddElement(step.c_str())))
            return false;
    }
    return true;
}

bool XMLMavr::GotoPath(const char* path)
{
    return WalkPath(path, false);
}

bool XMLMavr::EnsurePath(const char* path)
{
    return WalkPath(path, true);
}

std::string XMLMavr::GetValue(const char* path)
{
    return GotoPath(path) ? GetElementData() : std::string();
}

void XMLMavr::SetValue(const char* path, const std::string& value)
{
    if (EnsurePath(path))
        SetElementDataAt(GetCurrentIndex(), value.c_str(), 0);
}
