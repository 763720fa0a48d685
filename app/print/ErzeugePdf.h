// The whole way from a result document to the PDF an engineer files: the work folder, the block
// stylesheet of the component's check, the print document and FOP in its helper process.
#pragma once

#include "app/print/Druckdokument.h"
#include "app/print/FopHelfer.h"

#include <filesystem>
#include <string>

class Druckausgabe {
public:
    // ausgabe: the folder of the output stylesheets (gui/Ausgabe); arbeitsordner: the FOP work folder.
    Druckausgabe(std::filesystem::path ausgabe, std::string arbeitsordner);

    // Writes the PDF of the result document (ISO-8859-1) to pdf through a temporary file beside it, so a
    // failure leaves an older file as it was. Empty, or the error text (FOP's own where it failed).
    std::string ErzeugePdf(const std::string& ergebnis, const Druckvorgaben& vorgaben,
                           const std::filesystem::path& pdf);

    // Copies the stylesheets into the work folder again, rebuilds Bloecke.xsl for the component kind and lets
    // FOP load the page stylesheet. Empty, or the error text.
    std::string UpdateTempFop(const std::string& statik, const std::string& nachweis, const std::string& bauteil);

    // FOP started for each document as a process of its own (Debian's fop launcher) in place of the helper
    // that stays; chosen once at start-up, before the first document.
    void SetFopExtern(bool fopExtern) { extern_ = fopExtern; }
    bool FopExtern() const { return extern_; }

    FopHelfer& Helfer() { return helfer_; }

private:
    // The work folder prepared once and the stylesheet of the component kind loaded when it changed.
    std::string Bereitstellen(const std::string& statik, const std::string& nachweis, const std::string& bauteil);

    std::filesystem::path ausgabe_;
    std::string arbeitsordner_;
    bool vorbereitet_ = false;
    std::string geladen_;  // the check, statics and component whose stylesheet FOP holds
    bool extern_ = false;
    FopHelfer helfer_;
};

// The program's one FOP holder, its work folder below the process's temporary folder; the helper starts at the
// first document and ends with the program.
Druckausgabe& Anwendungsdruck();

// The head and foot defaults beside the output stylesheets (KopfFuss.xml); false with the reason.
bool KopfFussVorgabe(KopfFuss& kopfFuss, std::string& fehler);

// The folder of the output stylesheets that ships with the program.
std::filesystem::path Ausgabeordner();
