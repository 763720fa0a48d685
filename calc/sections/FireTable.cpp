#include "calc/sections/FireTable.h"
#include "calc/sections/SectionXml.h"
#include <string_view>

namespace sections {

std::string ExposureCode(XMLParser& doc)
{
    std::string code;
    for (const char* face : {"Oben", "Unten", "Links", "Rechts"}) {
        const std::string text = ChildText(doc, face);
        if (text == "Ein")
            code += 'E';
        else if (text == "Aus")
            code += 'A';
        else
            return {};
    }
    return code;
}

const FireRow* FindFireRow(const std::string& code, std::span<const FireRow> rows)
{
    if (code.size() != 4)
        return nullptr;
    for (const auto& row : rows) {
        const std::string_view list(row.exposures);
        for (std::size_t i = 0; i + 4 <= list.size(); i += 5)
            if (list.substr(i, 4) == code)
                return &row;
    }
    return nullptr;
}

}  // namespace sections
