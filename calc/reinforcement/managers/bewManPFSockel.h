// The manager of pad foundations with a plinth: the point foundation's form parts by a table of
// its own, which does not tell items given by their area from the others.
#pragma once

#include "calc/reinforcement/managers/bewManPFAnschluss.h"

class bewManPFSockel final : public bewManPFAnschluss {
public:
    bewManPFSockel() = default;

    // The shape type is the active item's, as the page marks it.
    Ttext FormAusDokument(XMLParser& doc, const Ttext& name) override;

protected:
    const char* Formular() const override { return "das Bewehrungsformular der Sockelfundamente"; }
    Teil TeilFuer(const Bewehrung& item, const Ttext& formtyp, bool lesen) const override;
};
