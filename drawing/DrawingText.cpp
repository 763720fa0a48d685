#include "drawing/DrawingText.h"

#include "xml/MarkupSTL.h"

#include <cmath>

std::string XmlEncoded(const char* text)
{
    return CMarkupSTL::EncodeText(text ? text : "", CMarkupSTL::EncodeQuotes);
}

std::string FehlerXml(const std::string& message)
{
    return "<Fehler Text=\"" + XmlEncoded(message.c_str()) + "\"/>";
}

double Written(double value)
{
    return std::fabs(value) < 1e-9 ? 0.0 : value;
}
