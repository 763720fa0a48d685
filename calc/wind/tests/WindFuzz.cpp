// Any page document through the zone branch (both sides, net, every flag) and the force branch: the answer is
// always a well-formed document, and nothing escapes the evaluation.
#include "calc/wind/WLAuswertung.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::vector<wind::Detailstufenanfrage> Anfragen()
{
    wind::Detailstufenanfrage zonen;
    zonen.Detailstufen = {{"F", "F"}, {"G", "G"}, {"H", "H"}, {"I", "I"}, {"DB1", "d"}};
    zonen.Richtungen = {"0", "90", "alle"};
    zonen.Druckbeiwert = {"e10", "Phi"};
    zonen.Lastfaelle = {"1", "2"};
    zonen.Seite = {"oben", "unten"};
    zonen.Lage = "D";
    zonen.FormName = "Dach";
    wind::Detailstufenanfrage netto = zonen;
    netto.Seite = {"net"};
    netto.Max = true;
    netto.Lage = "";
    netto.Zusammengefasst = {true, true, true, true, true};
    wind::Detailstufenanfrage kraefte;
    kraefte.Druckbeiwert = {"F"};
    kraefte.Richtungen = {"0", "90", "180", "270"};
    kraefte.FormName = "Dach";
    return {zonen, netto, kraefte};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<wind::Detailstufenanfrage> anfragen = Anfragen();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const wind::Detailstufenanfrage& anfrage : anfragen) {
        XMLParser dokument;
        dokument.SetDocumentString(text);
        wind::WLAuswertung auswertung;
        const std::string antwort = auswertung.addDetailstufen(dokument, anfrage);
        XMLParser pruefung;
        if (!pruefung.SetDocumentString(antwort))
            std::abort();
    }
    return 0;
}
