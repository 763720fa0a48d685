// The two operations the page command "BewManDlg" calls: the form of the active item, and the
// edited form applied to the arrangement of the same document.
#pragma once

#include "calc/reinforcement/managers/BewMan.h"
#include "kernel/text.h"
#include "xml/XMLParser.h"

#include <string>

struct BewManFormular {
    // "" when there is none.
    Ttext Form;
    // Why there is none (German); empty with a form.
    std::string Grund;
};

// The form of the item marked Aktiv="Ja" for the component key; the document's content stays.
BewManFormular BewManFormAusDokument(XMLParser& doc, const Ttext& bauteil);
// Applies the edited form in the document to its arrangement, in place. The answer is empty when
// it was applied, else the reason: a key without manager leaves the document unchanged; any other
// failure leaves the arrangement unchanged and is appended to /mavrost/Dialog as a Fehler.
std::string BewManDokumentAusForm(XMLParser& doc, const Ttext& bauteil);

// Whether an item of that name has a Bezug: an edit of it then concerns linked items.
bool BewManVerknuepft(XMLParser& doc, const std::string& name);
// The manager's AltBewMan becomes altBewMan with one Bew per item, in arrangement order, holding
// the item's form; an item the manager has no form for is left out, so it is not rebuilt.
void BewManFormenMerken(BewMan& manager, XMLParser& doc);
