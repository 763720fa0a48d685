// What the input page does with a manager's form before it sends the document back: it puts
// the form at /mavrost/BewMan and into the dialog copy of the item, with a bar list holding the
// item's own bar, sets the fields the user changed and marks the last one. Tools and tests use
// it to edit a document as the page would.
#pragma once

#include <string>

class XMLParser;

namespace FormularSeite {

// Marks the item of that name active (Aktiv="Ja"), the only one so marked; false with the reason
// when the arrangement has no such item.
bool BewehrungWaehlen(XMLParser& doc, const std::string& name, std::string& fehler);
// The form of the active item shown: at /mavrost/BewMan and as the BewMan of the dialog copy of
// the item under /mavrost/Dialog/Bewehrungsanordnung, whose Liste holds the item's own bar.
// False with the reason when the form does not parse or no item is active.
bool Zeigen(XMLParser& doc, const std::string& form, std::string& fehler);
// Sets the field of that tag in both copies of the form, in its zone row zeile (from 1; 0: the
// first field of the tag anywhere), and marks it Aktiv="Elem", the row Aktiv="BewMan".
// False with the reason when the form has no such field or row.
bool FeldSetzen(XMLParser& doc, const std::string& feld, const std::string& wert, int zeile, std::string& fehler);

}  // namespace FormularSeite
