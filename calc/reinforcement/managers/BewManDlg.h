// The page commands of reinforcement editing, each one call here: "BewManDlg" (the form of the
// active item, or the edited form applied) and "createBewehrung" (a new item from a template).
#pragma once

#include <string>

struct BewManDlgAntwort {
    // What the page gets: the form ("" when there is none), or the whole changed document.
    std::string Text;
    // Empty on success, else why not (German); a failed apply also carries it as a Fehler in the document.
    std::string Grund;
};

// Richtung "nach" asks for the form of the active item; any other value applies the edited form.
// text is the component document as the page sends it.
BewManDlgAntwort BewManDlg(const std::string& richtung, const std::string& bauteil, const std::string& text);
// "<mavrost>" + an arrangement holding the new item of that kind + "</mavrost>"; the arrangement
// is empty for a kind no template has.
std::string createBewehrung(const std::string& funktion);
