// Reading one envelope value of a statics result back from a document, for the tests.
#pragma once

#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <cmath>
#include <optional>
#include <string>

// The governing "Gesamt" element of one envelope: with associated values each combination line keeps
// its own, so the largest "Max" or the smallest "Min" of them governs.
struct Huelle {
    double wert = 0;
    std::string lf;
    std::string text;
};

inline std::optional<Huelle> MassgebendeHuelle(XMLParser& doc, const std::string& kombination, const char* typ,
                                               const char* dir, const char* maxMin)
{
    doc.ResetPosition();
    if (!doc.FindElement(kombination.c_str()) || !doc.IntoElement())
        return std::nullopt;
    bool erg = false;
    while (!erg && doc.FindElement("Erg"))
        erg = doc.GetAttribute("Typ") == typ && doc.GetAttribute("Dir") == dir;
    if (!erg || !doc.IntoElement())
        return std::nullopt;
    const bool max = std::string(maxMin) == "Max";
    std::optional<Huelle> h;
    while (doc.FindElement(maxMin)) {
        if (doc.GetAttribute("Typ") != "Gesamt")
            continue;
        const double wert = TextToNumber(doc.GetElementData());
        if (!h || (max ? wert > h->wert : wert < h->wert))
            h = Huelle {wert, doc.GetAttribute("LF"), doc.GetElementData()};
    }
    return h;
}

// The governing envelope value of a quantity in the combination at that path (NaN when missing).
inline double Huellwert(XMLParser& doc, const std::string& kombination, const char* typ, const char* dir,
                        const char* maxMin)
{
    const std::optional<Huelle> h = MassgebendeHuelle(doc, kombination, typ, dir, maxMin);
    return h ? h->wert : std::nan("");
}
