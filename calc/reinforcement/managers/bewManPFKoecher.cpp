// The pocket foundation's choice of a form part per item kind, its area part and the pocket's measures.
#include "calc/reinforcement/managers/bewManPFKoecher.h"

#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/Formularfeld.h"
#include "xml/TextCoding.h"

#include <string>
#include <string_view>

namespace {

const char* const kKoecher = "/mavrost/Querschnitte/Querschnitt[@Typ='Köcher']/Zustand";

// The child of that tag whose Name is name; 0 without it, a BewManFehler naming it when it holds no number.
double Benannt(XMLParser& doc, const char* tag, const char* name)
{
    doc.ResetCurrentPosition();
    if (!doc.FindElementWhere(tag, "Name", name))
        return 0;
    const std::string text = doc.GetElementData();
    const std::optional<double> wert = DocumentNumber(text);
    if (!wert)
        throw BewManFehler("Im Köcher (" + std::string(kKoecher) + ") enthält " + tag + "[@Name='" + name +
                           "'] keine Zahl: \"" + text + "\".");
    return *wert;
}

}  // namespace

bewManPFKoecher::Teil bewManPFKoecher::TeilFuer(const Bewehrung& item)
{
    if (NurFlaeche(item))
        switch (item.Funktion) {
        case 1:
            return Teil::AsHoehe;
        case 19:
            return Teil::AsBuegel;
        case 15:
            return Teil::AsEingabe;
        default:
            return Teil::Keiner;
        }
    switch (item.Funktion) {
    case 1:
        return item.Eisen && std::string_view(item.Eisen->TypeName()) == "Matte" ? Teil::Matte : Teil::FundForm;
    case 19:
        return Teil::Buegel;
    case 15:
        return Teil::AsAnzeige;
    default:
        return Teil::Keiner;
    }
}

Ttext bewManPFKoecher::FormAusDokument(XMLParser& doc, const Ttext& name)
{
    return FormDerBewehrung(doc, name, "das Bewehrungsformular der Köcherfundamente",
                            [&](const Bewehrung& item) -> std::optional<Ttext> {
                                switch (TeilFuer(item)) {
                                case Teil::Keiner:
                                    break;
                                case Teil::AsHoehe:
                                    return bewManFund::AsToForm(doc, item);
                                case Teil::AsBuegel:
                                    return AsToForm(doc, item);
                                case Teil::AsEingabe:
                                    return AsEingabeToForm(doc, item);
                                case Teil::AsAnzeige:
                                    return AsAnzeigeToForm(doc, item);
                                case Teil::Matte:
                                    return FundPositionMatteToForm(doc, item);
                                case Teil::FundForm:
                                    return FundFormToForm(doc, item);
                                case Teil::Buegel:
                                    return RingbuegelToForm(doc, item);
                                }
                                return std::nullopt;
                            });
}

void bewManPFKoecher::DokumentAusForm(XMLParser& doc, const Ttext& name, const Ttext& element)
{
    BewehrungAnwenden(doc, name, element, [&](Bewehrung& item) {
        switch (TeilFuer(item)) {
        case Teil::Keiner:
            return;  // the item goes back as it was
        case Teil::AsHoehe:
            return AsHoeheFromForm(doc, item);
        case Teil::AsBuegel:
            return AsFromForm(doc, item);
        case Teil::AsEingabe:
            return AsEingabeFromForm(doc, item);
        case Teil::AsAnzeige:
            return AsAnzeigeFromForm(doc, item);
        case Teil::Matte:
            return FundPositionMatteFromForm(doc, item);
        case Teil::FundForm:
            return FundFormFromForm(doc, item);
        case Teil::Buegel:
            return RingbuegelFromForm(doc, item);
        }
    });
}

Ttext bewManPFKoecher::AsToForm(XMLParser&, const Bewehrung& item)
{
    Ttext felder;
    felder.fmtcat("<lAsvorh Bezeichnung='As'>%f</lAsvorh>"
                  "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf>",
                  item.GetAsvorhAnzeige(0), ErsteVerlegung(item).Aserf);
    return FlaechenForm(felder);
}

void bewManPFKoecher::AsFromForm(XMLParser& doc, Bewehrung& item)
{
    ErsteVerlegung(item);
    LeseAsWert(item, BereichZahl(doc, AsBereich(), "lAsvorh"));
    FormAuffrischen(doc, AsToForm(doc, item));
}

void bewManPFKoecher::LeseKoechergeometrie(XMLParser doc)
{
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Plattensystem")) {
        const FundGeometrie g = LeseGeometrie(doc);
        h = g.h;
        c1 = g.c1;
        c2 = g.c2;
        c3 = g.c3;
        c4 = g.c4;
    }
    // Without the pocket the stirrups would be placed from walls of no thickness.
    if (!BereichBetreten(doc, kKoecher))
        throw BewManFehler("Das Bauteil hat keinen Köcher (" + std::string(kKoecher) +
                           "), an dessen Wänden die Köcherbügel liegen.");
    if (const std::optional<std::string> typ = FeldText(doc, "Typ"))
        KoecherTyp = typ->c_str();
    WandbreiteLinks = Benannt(doc, "Wandbreite", "links");
    WandbreiteRechts = Benannt(doc, "Wandbreite", "rechts");
    WandbreiteVorne = Benannt(doc, "Wandbreite", "vorne");
    WandbreiteHinten = Benannt(doc, "Wandbreite", "hinten");
    LochX = Benannt(doc, "Loch", "X");
    LochY = Benannt(doc, "Loch", "Y");
    Koecherhoehe = FeldZahl(doc, "Köcherhöhe");
    Einbindetiefe = FeldZahl(doc, "Einbindetiefe");
    if (BereichBetreten(doc, DialogBereich("/Bereich[@Name='Form-Position']/Bereich[@Name='Form']"))) {
        Betondeckung = FeldZahl(doc, "Betondeckung");
        Haken = FeldZahl(doc, "Haken");
        HakenWinkel = FeldZahl(doc, "HakenWinkel");
        HakenEin = FeldWort(doc, "HakenEin");
    }
    if (BereichBetreten(doc, DialogBereich("/Bereich[@Name='Form-Position']/Bereich[@Name='Position']"))) {
        la = FeldZahl(doc, "la");
        lb = FeldZahl(doc, "lb");
        lc = FeldZahl(doc, "lc");
        ld = FeldZahl(doc, "ld");
    }
}

double bewManPFKoecher::Hoehenbezug() const
{
    return KoecherTyp == "Block" ? h / 2 : h / 2 + Koecherhoehe;
}
