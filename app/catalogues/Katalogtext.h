// Reading one catalogue file whole as an ISO-8859-1 document text, with the fault that keeps it out.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

struct Katalogtext {
    enum class Stand { Gelesen, Fehlt, Fehlerhaft };
    Stand stand = Stand::Fehlt;
    std::string text;  // the document, in ISO-8859-1 with a declaration saying so; empty unless Gelesen
    size_t zeile = 0;  // where Fehlerhaft found its fault, 0 when no line applies
    std::string grund;  // why the file is Fehlerhaft (the reader's "Zeile L, Spalte C: …" in it)
};

// A file saved in UTF-8 or UTF-16 is read as ISO-8859-1; one that is unreadable, not so readable, or not
// well-formed XML is Fehlerhaft; a path where nothing is is Fehlt.
Katalogtext KatalogLesen(const std::filesystem::path& pfad);
