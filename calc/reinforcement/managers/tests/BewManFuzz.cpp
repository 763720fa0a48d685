// Reads any input as a component document and asks for, shows and applies the form of its active item as the
// page would, and applies whatever form the input carries. A damaged document or form must neither crash nor
// run away; what fails is an answer, never an abort.
#include "calc/reinforcement/managers/BewManAufruf.h"
#include "calc/reinforcement/managers/FormularSeite.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    XMLParser doc;
    if (!doc.SetDocumentString(std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    // The slab's manager with the user form, the column's and the wall's, which follow partners and links, and the
    // pocket's and the strip's, which read the foundation's measures and balance zone rows.
    for (const char* bauteil : {"Platte", "Stütze", "Wand", "PFKöcher", "SFAnschluss"}) {
        XMLParser eigen = doc, seite = doc;
        (void)BewManDokumentAusForm(eigen, bauteil);
        const BewManFormular f = BewManFormAusDokument(seite, bauteil);
        std::string fehler;
        if (!std::string(f.Form).empty() && FormularSeite::Zeigen(seite, std::string(f.Form), fehler)) {
            FormularSeite::FeldSetzen(seite, "vonx", "3,5", 0, fehler);
            FormularSeite::FeldSetzen(seite, "lA", "-1e300", 0, fehler);
            FormularSeite::FeldSetzen(seite, "BewLiRe", "rechts", 0, fehler);
            FormularSeite::FeldSetzen(seite, "lVerb", "40", 1, fehler);
            (void)BewManDokumentAusForm(seite, bauteil);
        }
    }
    return 0;
}
