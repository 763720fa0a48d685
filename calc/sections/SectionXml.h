// Small readers and writers of section-state children, shared by every shape reader.
#pragma once
#include <cstdint>
#include <string>

class XMLParser;

namespace sections {

// The data of the state's child `name`, searched from its first child, as a number.
bool ChildNumber(XMLParser& doc, const char* name, double& value);
// As ChildNumber; 0 when the child is missing.
double ChildNumberOr0(XMLParser& doc, const char* name);
// The child's data; empty when it is missing.
std::string ChildText(XMLParser& doc, const char* name);
bool HasChild(XMLParser& doc, const char* name);
// The number with a fixed count of decimals, independent of the locale ("%f" is 6).
std::string Fixed(double value, int decimals = 6);
// Adds an element with the attributes Name (when given), x and y after the current position.
void AddPointElement(XMLParser& doc, const char* element, double x, double y, int decimals, const char* name = nullptr);

}  // namespace sections
