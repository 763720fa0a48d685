// The working document of a calculation: after every load it holds a saved
// position for each top-level section, named like the section.
#pragma once

#include "kernel/text.h"
#include "xml/XMLParser.h"

class ArbeitsXML : public XMLParser {
public:
    ArbeitsXML();
    virtual ~ArbeitsXML() = default;
    ArbeitsXML(const ArbeitsXML&) = default;
    ArbeitsXML& operator=(const ArbeitsXML&) = default;
    ArbeitsXML& operator=(ArbeitsXML&&) = default;

    virtual bool Load(const char* fileName);
    virtual bool SetDocument(const char* text);
    // Takes a parsed document over, index and bookmarks, without parsing
    // its text again.
    void SetDocument(const CMarkupSTL& parsed);
    // The same, parsed left an empty document.
    void SetDocument(CMarkupSTL&& parsed);

private:
    void IndexSections();
};
