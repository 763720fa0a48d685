// Component documents the manager tests edit: items made from the templates, renamed and typed.
#pragma once

#include "calc/reinforcement/Bewehrung.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// An item of the template kind under a name of its own; typ "User" lets the user manager edit it.
inline Bewehrung Vorlagenbewehrung(const char* art, const char* name, const char* typ = "User", const char* bezug = "")
{
    Bewehrung b = Bewehrung::FromVorlage(art);
    b.Name = name;
    b.Typ = typ;
    b.Bezug = bezug;
    return b;
}

// /mavrost with the arrangement of the items; the item named aktiv carries Aktiv="Ja" (and the
// attributes extra).
inline XMLParser Bauteil(const std::vector<Bewehrung>& items, const std::string& aktiv, const std::string& extra = "",
                         const std::string& weitere = "")
{
    std::string text = "<mavrost><Bewehrungsanordnung>";
    for (const Bewehrung& b : items) {
        std::string x(b.ToXML());
        if (aktiv == static_cast<const char*>(b.Name))
            x.insert(x.find('>'), " Aktiv=\"Ja\"" + extra);
        text += x;
    }
    text += "</Bewehrungsanordnung>" + weitere + "</mavrost>";
    XMLParser doc;
    EXPECT_TRUE(doc.SetDocumentString(text));
    return doc;
}

// The markup of the document's arrangement item of that name; "" when there is none.
inline std::string ItemXml(XMLParser& doc, const std::string& name)
{
    doc.ResetPosition();
    std::string x;
    if (doc.FindElement("/mavrost/Bewehrungsanordnung") && doc.IntoElement() &&
        doc.FindElementWhere("Bewehrung", "Name", name))
        x = doc.GetElemXml();
    doc.ResetPosition();
    return x;
}
