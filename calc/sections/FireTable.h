// The fire section factor Am/V from the exposed faces of a section.
#pragma once
#include <span>
#include <string>

class XMLParser;

namespace sections {

// One row of a shape's table: the exposures it covers as four letters each (Oben, Unten,
// Links, Rechts; E "Ein", A "Aus"), separated by blanks, and Am/V = 100 * perimeter / divisor.
struct FireRow {
    const char* exposures;
    double perimeter;
    double divisor;
    bool usesArea = true;  // the divisor is built from the section's area
};

// The four exposure texts of the state as letters; empty when one is neither "Ein" nor "Aus".
std::string ExposureCode(XMLParser& doc);
// The row covering the code; null when there is none.
const FireRow* FindFireRow(const std::string& code, std::span<const FireRow> rows);

}  // namespace sections
