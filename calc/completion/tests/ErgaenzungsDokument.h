// Test helpers of the completion: a job read into run navigator and working document, and a recording statics stage.
#pragma once

#include "calc/completion/ErgaenzungsLauf.h"
#include "xml/ArbeitsXML.h"

#include <string>
#include <vector>

// The run navigator and the working document over one component text, the
// navigator at the first Ergänzung as the run leaves it.
struct ErgaenzungsDokument {
    XMLParser ablauf;
    ArbeitsXML pass;

    explicit ErgaenzungsDokument(const std::string& inhalt);
    // The text of "<mavrost>" + inhalt + "</mavrost>" in the working document.
    std::string Text() const { return pass.GetDocument(); }
    int Anzahl(const char* pfad);
    std::string Attribut(const char* pfad, const char* name);
};

// A statics stage that records the systems it is given, writes a mark into
// every Pos of the document and answers a fixed stage text.
struct StatikProtokoll {
    std::vector<std::string> Typen;
    std::string Antwort;
    ErgaenzungsLauf Lauf();
};
