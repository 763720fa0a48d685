// The print document: a result document wrapped with the page settings, the head and foot and the
// project, section and component it belongs to, as the page stylesheet reads it.
#pragma once

#include "app/print/KopfFussListe.h"

#include <string>

struct Druckvorgaben {
    KopfFuss kopfFuss;
    Projektangaben angaben;
    std::string version;  // "mavrost 0.9.0"; empty: the running program's
    // Head and foot images are copied here as "fop_<GUID>.<ending>", those of the document before removed;
    // empty: no image is written.
    std::string arbeitsordner;
};

// The print document (ISO-8859-1) for a document text whose root is mavrost; a text that is no document
// still gives the page frame without the Projekt branch. fehler names what could not be read.
std::string ErzeugeDruckdokument(const std::string& eingabe, const Druckvorgaben& vorgaben, std::string& fehler);

// The steps, for the tests.
std::string EscapeXmlText(std::string text);
// Each line (CR LF, LF or CR ends one) becomes one br element in a text element.
std::string ToTextLines(const std::string& block);
// The page number mark in every line that holds %sei.
std::string InsertPageNumber(std::string text, int startseite);
// The br elements of an area's first block that hold something.
int CountAreaLines(const std::string& bloecke);
