// The managers' access to the component document: the arrangement read whole and written
// back, elements at absolute paths removed and added.
#pragma once

#include "calc/reinforcement/Bewehrung.h"

#include <cstdint>

#include <string>

class CMarkupSTL;

// The whole arrangement of the document; an item that cannot be read is an error
// (BewManFehler), so that writing the arrangement back never drops it.
Bewehrungsanordnung AnordnungLesen(CMarkupSTL& doc);
// Replaces /mavrost/Bewehrungsanordnung by the arrangement, as the last child of /mavrost.
void AnordnungSchreiben(CMarkupSTL& doc, const Bewehrungsanordnung& anordnung);
// Removes the element at the absolute path; false when there is none. The navigator is reset.
bool ElementEntfernen(CMarkupSTL& doc, const char* pfad);
// Adds the markup as the last child of the element at the absolute path; false when the path
// has no element or the markup does not parse. The navigator is reset.
bool KindAnfuegen(CMarkupSTL& doc, const char* pfad, const std::string& markup);
// The item of that name at /mavrost/Bewehrungsanordnung, compared in code: the navigator is on it.
bool FindeBewehrungElement(CMarkupSTL& doc, const std::string& name);
// As FindeBewehrungElement, on the last item of that name: the one the managers edit.
bool FindeLetztesBewehrungElement(CMarkupSTL& doc, const std::string& name);
// The index of the arrangement's last item of that name; -1 when none.
int LetzterIndex(const Bewehrungsanordnung& anordnung, const char* name);
// Sets the attribute of the element of that index wherever the navigator stands; false when the
// tag would not read back as the same tag.
bool AttributSetzen(CMarkupSTL& doc, int32_t element, const char* name, const char* wert);
