// Small component documents for the completion tests: a working document and a run navigator.
#pragma once

#include "calc/completion/DokumentWerte.h"
#include "xml/ArbeitsXML.h"

#include <gtest/gtest.h>
#include <string>

inline ArbeitsXML Arbeit(const std::string& inhalt)
{
    ArbeitsXML doc;
    EXPECT_TRUE(doc.SetDocument(("<mavrost>" + inhalt + "</mavrost>").c_str())) << inhalt;
    return doc;
}

// The run navigator on the first Ergänzung element.
inline XMLParser AblaufBei(const std::string& ergaenzung)
{
    XMLParser doc;
    EXPECT_TRUE(doc.SetDocument(("<mavrost>" + ergaenzung + "</mavrost>").c_str()));
    EXPECT_TRUE(doc.FindElement("/mavrost/Ergänzung"));
    return doc;
}

// Markup with one kind of quote and without the line breaks the engine puts
// after added elements, so that tests compare what was written.
inline std::string Normiert(std::string markup)
{
    std::string aus;
    for (char c : markup)
        if (c != '\r' && c != '\n')
            aus += c == '"' ? '\'' : c;
    return aus;
}

// Every element at the path, as markup, in document order.
inline std::vector<std::string> AlleBei(CMarkupSTL& doc, const char* pfad, const char* name)
{
    std::vector<std::string> alle;
    doc.SavePosition("tmpAlleBei");
    if (doc.FindElement(pfad)) {
        alle.push_back(Normiert(doc.GetElemXml()));
        while (doc.FindElement(name))
            alle.push_back(Normiert(doc.GetElemXml()));
    }
    doc.RestorePosition("tmpAlleBei");
    return alle;
}
