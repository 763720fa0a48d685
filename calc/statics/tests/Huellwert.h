// Reading one envelope value of a statics result back from a document, for the tests.
#pragma once

#include "xml/XMLParser.h"

#include <cmath>
#include <string>

// The first envelope value of a quantity in the combination at that path, as a number (NaN when missing).
inline double Huellwert(XMLParser& doc, const std::string& kombination, const char* typ, const char* dir,
                        const char* maxMin)
{
    doc.ResetPosition();
    if (!doc.FindElement(kombination.c_str()) || !doc.IntoElement())
        return std::nan("");
    while (doc.FindElement("Erg"))
        if (doc.GetAttribute("Typ") == typ && doc.GetAttribute("Dir") == dir)
            return doc.IntoElement() && doc.FindElement(maxMin) ? std::stod(doc.GetElementData()) : std::nan("");
    return std::nan("");
}
