// The manager of reinforcement the user defines freely (items of Typ "User", whatever the
// component): the bar values, the bending shape's dimensions and one layout with its line.
#pragma once

#include "calc/reinforcement/managers/BewMan.h"

class bewManUser final : public BewMan {
public:
    bewManUser() = default;

    // The user form of the last item of that name; an item without a layout to show has none.
    Ttext FormAusDokument(XMLParser& doc, const Ttext& name) override;
    // Applies the form and writes the item back in its place, marked active; no other item changes.
    void DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element) override;

    // Appends the form of the item; text is not used.
    void FormenToForm(Ttext& form, XMLParser& doc, const Bewehrung& item, const char* text) const;
    // Changes the item from the returned form at FormPfad; the edited element is not used.
    void FormenFromForm(XMLParser& doc, Bewehrung& item, const Ttext& element) const;
};
