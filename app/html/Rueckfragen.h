// The dialogs a page can open through its requests: the host shows them, the test facilities answer them from
// a script and log their texts.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class Rueckfragen {
public:
    virtual ~Rueckfragen() = default;
    // The save-as dialog for a file of the extension ("" for any file); the chosen path, or empty when cancelled.
    virtual std::filesystem::path Speichern(const std::string& endung) = 0;
    // A message box with the caption "mavrost" (text in ISO-8859-1).
    virtual void Meldung(const std::string& text) = 0;
    // The open dialog for an existing file of the filters ("Name (*.a *.b);;Name (*.c)"); the chosen path, or
    // empty when cancelled. Without a host of its own every open is cancelled.
    virtual std::filesystem::path Oeffnen(const std::string& /*filter*/) { return {}; }
    // The save-as dialog of a PDF ("Portable Document Format (*.pdf)", ending pdf) with the proposed file name;
    // the chosen path, or empty when cancelled (without a host).
    virtual std::filesystem::path PdfSpeichern(const std::string& /*vorschlag*/) { return {}; }
    // The folder picker starting in that folder; the chosen folder, or empty when cancelled (without a host).
    virtual std::filesystem::path Ordner(const std::filesystem::path& /*start*/) { return {}; }

    // The buttons of a choice and the answers, with the numbers the program has always used.
    enum class Knoepfe { JaNeinAbbrechen, JaNein, OkAbbrechen };
    static constexpr int kOk = 1, kAbbrechen = 2, kJa = 6, kNein = 7;
    // A question box "mavrost" with these buttons; without a host every choice is cancelled (No where there is
    // no Cancel).
    virtual int Auswahl(const std::string& /*text*/, Knoepfe k) { return k == Knoepfe::JaNein ? kNein : kAbbrechen; }
    // The component dialog ("Speichern unter" or "Öffnen", the component's name shown) answered by a script: what
    // its OK sends, "Pfad=…&Bezeichnung=…" or "Pfade=…", or an empty text to cancel; nothing where the user
    // answers the dialog itself.
    virtual std::optional<std::string> Bauteilwahl(const std::string& /*titel*/, const std::string& /*name*/)
    {
        return std::nullopt;
    }
    // A line of text asked of the user, the proposal filled in; nothing when cancelled.
    virtual std::optional<std::string> Eingabe(const std::string& /*frage*/, const std::string& /*vorschlag*/)
    {
        return std::nullopt;
    }
};

// Writes the text into the file, created or emptied; a file that cannot be written is named in a message.
void InDateiSchreiben(const std::filesystem::path& ziel, const std::string& text);

// The process's dialogs; without a host each dialog is cancelled and each message goes to standard error.
Rueckfragen& AktuelleRueckfragen();
// Sets them (nullptr: back to the default); the object outlives its use.
void RueckfragenSetzen(Rueckfragen* r);

// The folder below which a test run may have pages write files without asking; empty outside test runs.
const std::filesystem::path& Testordner();
void TestordnerSetzen(const std::filesystem::path& ordner);
