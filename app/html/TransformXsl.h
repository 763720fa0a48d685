// The XSL transformation of a document by a stylesheet (libxslt). Neither text may load a DTD, expand an
// entity or reach the network, and the stylesheet may neither write files nor reach the network.
#pragma once

#include <filesystem>
#include <string>

struct Transformation {
    // Only a transformation that ran through is a document; else Text is the page that names the fault.
    bool Erfolg = false;
    std::string Text;
};

// Both texts are ISO-8859-1. A text that does not parse gives an HTML page "Fehler :…" with URL, Zeile and
// Spalte; a stylesheet that fails to compile or run the same page with libxslt's reason and the stylesheet's
// line. The result is written in the stylesheet's output encoding,
// ISO-8859-1 when it names none.
Transformation TransformXsl(const std::string& xml, const std::string& xsl);

// The same with the stylesheet of a file, compiled once per file and again when the file changes; a missing or
// unreadable file fails.
Transformation TransformXslDatei(const std::string& xml, const std::filesystem::path& xsl);
