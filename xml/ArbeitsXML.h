// The working document of a calculation: after every load it holds a saved
// position for each top-level section, named like the section.
#pragma once

#include "kernel/text.h"
#include "xml/XMLParser.h"

struct ErgaenzungsLauf;

class ArbeitsXML : public XMLParser {
public:
    ArbeitsXML();
    virtual ~ArbeitsXML() = default;
    ArbeitsXML(const ArbeitsXML&) = default;
    ArbeitsXML& operator=(const ArbeitsXML&) = default;

    virtual bool Load(const char* fileName);
    virtual bool SetDocument(const char* text);
    // Takes a parsed document over, index and bookmarks, without parsing
    // its text again.
    void SetDocument(const CMarkupSTL& parsed);

    // The statics completion steps, defined with the completion operations
    // (calc/completion), which a program calling them links. Each runs its
    // statics system through the run's statics stage on this document and
    // answers the Fehler elements of the stage text.
    Ttext StatikGrundbau(XMLParser& ablauf, const ErgaenzungsLauf& lauf);
    Ttext StatikAnschluss(XMLParser ablauf, const ErgaenzungsLauf& lauf);
    // On a copy whose members are one empty Stab with one empty Pos; the
    // results of that Pos are appended to the root as Durchstanzen/Pos.
    Ttext StatikDurchstanz(XMLParser ablauf, const ErgaenzungsLauf& lauf);

private:
    void IndexSections();
};
