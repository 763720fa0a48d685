// What every catalogue answer shares: the answer document with its root "mavrost", the walk through a
// catalogue branch level by level, and the readings and renderings of values.
#pragma once

#include "xml/XMLParser.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace katalog {

// A fresh answer document, the cursor inside its root "mavrost".
XMLParser Antwortdokument();

// One level of a walk: the elements of this name that pass the test (every one without a test).
struct Stufe {
    const char* name;
    std::function<bool(XMLParser&)> passt;
};

// A level whose elements carry the attribute with exactly this value.
Stufe Mit(const char* name, const char* attribut, std::string wert);
// A level whose elements' first child of that name holds exactly this text.
Stufe MitKind(const char* name, const char* kind, std::string wert);

// From the cursor's level on: every element of the first level, into it for the next, in document order; at an
// element of the last level `tue` runs with the cursor on it and must leave it there.
void Durchlaufe(XMLParser& dokument, std::initializer_list<Stufe> stufen, const std::function<void()>& tue);

// Into the cursor's element, its children searched from the first: a second visit starts afresh.
bool Hinein(XMLParser& dokument);

// Clears the cursor and steps into the first element of the absolute path; false without one.
bool InZweig(XMLParser& dokument, const char* pfad);

// The text of the first child of that name of the cursor's element, "" without one; the cursor stays.
std::string Kindtext(XMLParser& dokument, const char* kind);

// A name of a request list: "%28" and "%29" stand for the parentheses.
std::string Entschluesselt(std::string name);

// The number the text holds, a decimal comma read as a point, times the factor.
double StrToDoubleScaled(const std::string& text, double faktor);

// A number as "%f" ("%.2f" for two places) writes it, without the locale: a point, that many decimals.
std::string Zahl(double wert, int stellen = 6);

// The answer "Materialien" holding, for each name asked (decoded) in turn, what `tue` writes into the answer for
// every Mat of that name in the Sektion of that Typ of each material Bereich of that Norm (the cursor on the Mat).
std::string Materialien(XMLParser& material, const char* norm, const char* sektion,
                        const std::vector<std::string>& namen, const std::function<void(XMLParser&)>& tue);

// How many entries of a request's parallel lists belong together: the driving list's length, or the shorter
// list's, the request then named in the run log as incomplete.
size_t VollstaendigePaare(const char* typ, size_t fuehrend, size_t begleitend);

// Names in the run log what an answer of that kind left out and why.
void Ausgelassen(const char* typ, const std::string& grund);

// Adds an element after the cursor's one and leaves the cursor on it.
void Neu(XMLParser& antwort, const char* name, const std::string& text = std::string());

}  // namespace katalog
