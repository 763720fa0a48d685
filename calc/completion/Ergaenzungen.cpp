#include "calc/completion/Ergaenzungen.h"

#include "calc/checkbase/Fehler.h"
#include "calc/checkbase/StufenRahmen.h"
#include "calc/common/NichtVerfuegbar.h"
#include "calc/completion/ErgaenzungsTabelle.h"
#include "xml/ArbeitsXML.h"

#include <string>

namespace {

std::string ErgaenzungsFehler(int code)
{
    return FehlerElement("Abbruch in der Ergänzung (Code " + std::to_string(code) + ").");
}

void Anhaengen(Ttext& text, const Ttext& dazu)
{
    text.strcat(static_cast<const char*>(dazu), dazu.Length());
}

}  // namespace

Ttext RunErgaenzungen(XMLParser& ablauf, ArbeitsXML& pass, const ErgaenzungsLauf& lauf)
{
    Ttext text;
    do {
        const ErgaenzungsZeile* zeile = ErgaenzungsZeileZu(ablauf.GetAttribute("Typ").c_str());
        if (!zeile)
            continue;
        Ergaenzung e {ablauf, pass, lauf};
        Ttext antwort;
        bool fertig = false;
        // Each operation on its own stage buffer: what it writes to cout and
        // the Fehler of an exception join the text gathered so far.
        const Ttext ausgabe = StufeAusfuehren(ErgaenzungsFehler, [&] {
            antwort = zeile->Ausfuehren(e);
            fertig = true;
        });
        Anhaengen(text, antwort);
        Anhaengen(text, ausgabe);
        if (!fertig)
            break;
    } while (ablauf.FindElement("Ergänzung"));
    return text;
}

Ttext ErgaenzungVolumen(XMLParser& ablauf, ArbeitsXML&)
{
    if (ablauf.GetAttribute("Typ") == "Volumen")
        throw NichtVerfuegbar("Die Volumengrafik");
    return Ttext();
}

void ListeBewMoeglichkeiten(ArbeitsXML&, XMLParser&)
{
    throw NichtVerfuegbar("ListeBewMoeglichkeiten");
}

void ErzeugeGrafikPlattendurchbruch(ArbeitsXML&, XMLParser&)
{
    throw NichtVerfuegbar("ErzeugeGrafikPlattendurchbruch");
}
