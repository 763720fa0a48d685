// The whole way from a result document to the PDF an engineer files: the work folder, the block
// stylesheet of the component's check, the print document and FOP in its helper process.
#pragma once

#include "app/print/Druckdokument.h"
#include "app/print/FopHelfer.h"

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

// The program's active project and section as a printed document takes them: long names, client and place for
// the head and foot, the short names for the PDF's proposed name. Empty texts while none is active.
struct AktiverStand {
    Projektangaben angaben;
    std::string projektKurz, abschnittKurz;
};

class Druckausgabe {
public:
    // ausgabe: the folder of the output stylesheets (gui/Ausgabe); arbeitsordner: the FOP work folder.
    Druckausgabe(std::filesystem::path ausgabe, std::string arbeitsordner);
    ~Druckausgabe();
    Druckausgabe(const Druckausgabe&) = delete;
    Druckausgabe& operator=(const Druckausgabe&) = delete;

    // Writes the PDF of the result document (ISO-8859-1) to pdf through a temporary file beside it, so a
    // failure leaves an older file as it was. Empty, or the error text (FOP's own where it failed).
    std::string ErzeugePdf(const std::string& ergebnis, const Druckvorgaben& vorgaben,
                           const std::filesystem::path& pdf);

    // Copies the stylesheets into the work folder again, rebuilds Bloecke.xsl for the component kind and lets
    // FOP load the page stylesheet. Empty, or the error text.
    std::string UpdateTempFop(const std::string& statik, const std::string& nachweis, const std::string& bauteil);

    // Builds Bloecke.xsl for the component kind and lets FOP load the page stylesheet, the work folder prepared
    // first when it is not yet; nothing when FOP holds that kind's stylesheet already. Empty, or the error text.
    std::string BauteilartLaden(const std::string& statik, const std::string& nachweis, const std::string& bauteil);
    // BauteilartLaden on a thread of its own: the component window starts it when it opens, so that it does not
    // wait for FOP and its first document costs FOP's rendering only. A failure shows at the first document.
    // Every other use of FOP here waits until it has ended.
    void BauteilartVorbereiten(const std::string& statik, const std::string& nachweis, const std::string& bauteil);

    // Where a PDF goes: a new folder named by a fresh identifier in the work folder, in it the name with ".pdf"
    // ("/" left out, so the file stays in that folder); with the setting PDF/SaveBeforeOpen (SetPdfFrage) the
    // path the user chooses, the name proposed, and the new folder stays empty.
    enum class Ziel { Gewaehlt, Abgebrochen, OhneOrdner };
    static constexpr const char* kOhneOrdnerFehler = "für das PDF lässt sich im temporären Ordner kein Ordner anlegen";
    Ziel SavePdfAs(std::string name, std::string& pfad) const;
    // The setting PDF/SaveBeforeOpen: the save dialog, given the proposed name, answers the chosen path or an
    // empty one when the user cancels; without it nobody is asked.
    void SetPdfFrage(std::function<std::filesystem::path(const std::string&)> frage) { frage_ = std::move(frage); }
    // How a written PDF is opened for the user (the desktop's program for PDF files); without it nothing opens.
    void SetOeffner(std::function<void(const std::filesystem::path&)> oeffner) { oeffner_ = std::move(oeffner); }
    void Oeffnen(const std::filesystem::path& pdf) const
    {
        if (oeffner_)
            oeffner_(pdf);
    }

    // Who holds the active project: the desktop sets it at its start; without it nothing is active.
    void SetAktiverStand(std::function<AktiverStand()> quelle) { aktiverStand_ = std::move(quelle); }
    AktiverStand Aktiv() const { return aktiverStand_ ? aktiverStand_() : AktiverStand {}; }

    // FOP started for each document as a process of its own (Debian's fop launcher) in place of the helper
    // that stays; chosen once at start-up, before the first document.
    void SetFopExtern(bool fopExtern) { extern_ = fopExtern; }
    bool FopExtern() const { return extern_; }

    FopHelfer& Helfer()
    {
        Abwarten();
        return helfer_;
    }
    const std::string& Arbeitsordner() const { return arbeitsordner_; }

private:
    std::string Laden(const std::string& statik, const std::string& nachweis, const std::string& bauteil);
    // The preparation that runs, ended.
    void Abwarten();

    std::filesystem::path ausgabe_;
    std::string arbeitsordner_;
    bool vorbereitet_ = false;
    std::string geladen_;  // the check, statics and component whose stylesheet FOP holds
    bool extern_ = false;
    std::function<AktiverStand()> aktiverStand_;
    std::function<std::filesystem::path(const std::string&)> frage_;
    std::function<void(const std::filesystem::path&)> oeffner_;
    FopHelfer helfer_;
    std::thread vorbereitung_;  // started and joined by the user-interface thread only
};

// The program's one FOP holder, its work folder below the process's temporary folder; the helper starts at the
// first document and ends with the program.
Druckausgabe& Anwendungsdruck();

// The head and foot defaults beside the output stylesheets (KopfFuss.xml); false with the reason.
bool KopfFussVorgabe(KopfFuss& kopfFuss, std::string& fehler);

// The folder of the output stylesheets that ships with the program.
std::filesystem::path Ausgabeordner();
