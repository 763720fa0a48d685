#include "calc/completion/Ergaenzungen.h"

#include "calc/checkbase/Fehler.h"
#include "calc/checkbase/StufenRahmen.h"
#include "calc/completion/ErgaenzungsTabelle.h"
#include "drawing/GraGrafik3D.h"
#include "xml/ArbeitsXML.h"

#include <string>

namespace {

std::string ErgaenzungsFehler(int code)
{
    return "Abbruch in der Ergänzung (Code " + std::to_string(code) + ").";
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

Ttext ErgaenzungVolumen(XMLParser& ablauf, ArbeitsXML& pass)
{
    if (ablauf.GetAttribute("Typ") != "Volumen")
        return Ttext();
    GraGrafik3D grafik;
    pass.RewindToStart();
    grafik.FromXML(pass);
    const Ttext koerper = grafik.VolumeXML();
    // A body model that does not parse leaves the working document as it was.
    ArbeitsXML volumen;
    if (!volumen.SetDocument(static_cast<const char*>(koerper)))
        return Ttext(FehlerElement("Das Körpermodell des Bauteils ist kein gültiges Dokument.").c_str());
    pass = volumen;
    return Ttext();
}
