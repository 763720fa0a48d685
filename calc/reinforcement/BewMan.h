// The base of the reinforcement managers: each turns one item of a component
// document into an editable form and the edited form back into the item.
#pragma once

#include "kernel/text.h"
#include "xml/XMLParser.h"

#include <cstdint>
#include <vector>

class BewMan {
public:
    BewMan(const BewMan&) = delete;
    BewMan& operator=(const BewMan&) = delete;

    // The form of the named item.
    virtual Ttext FormAusDokument(XMLParser& doc, const Ttext& name) = 0;
    // Applies the edited form to the item and rewrites the arrangement;
    // element is the form element edited last.
    virtual void DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element) = 0;

    // Index of the active nested form element; -1 until the dialog is read.
    int AktivIndex = -1;
    Ttext AktivElement;
    // The forms of all items before the edit, for comparing old and new values.
    XMLParser AltBewMan;
    std::uint16_t AltGemerkt = 0;
    // Required areas per zone of the edited form.
    std::vector<double> AserfListe;
    Ttext FormPfad = "/mavrost/BewMan";

protected:
    BewMan() = default;
    // Managers are created, used and destroyed through their own class only.
    ~BewMan() = default;
};
