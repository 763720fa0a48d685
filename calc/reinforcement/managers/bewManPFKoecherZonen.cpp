// The zone lists of the pocket stirrups: three rows, the outer ones counted bars, the middle one a row of
// a spacing; each switched on or off, the edited one adding up to the zones' total.
#include "calc/reinforcement/managers/bewManPFKoecher.h"

#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/Formularfeld.h"

#include <string>

namespace {

const char* const kStandbereich = "<Bereich Name='Verlegung' Hilfe='Fundamente/BewMan/StandbügelBereiche' "
                                  "Hilfe1='Fundamente/BewMan/StandbügelVerlegung'>";

double Wert(const std::vector<double>& liste, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < liste.size() ? liste[static_cast<std::size_t>(i)] : 0.0;
}

int ZonenIndex(const char* const namen[3], const BewVerlegung& v)
{
    for (int i = 0; i < 3; ++i)
        if (v.Name == namen[i])
            return i;
    return -1;
}

std::string Zahl(double x)
{
    Ttext t;
    t.fmtcpy("%f", x);
    return static_cast<const char*>(t);
}

}  // namespace

const bewManPFKoecher::Zonenart& bewManPFKoecher::Ringzonen()
{
    static const Zonenart art {"<Bereich Name='Verlegung' Hilfe='Fundamente/BewMan/RingbügelBereiche' "
                               "Hilfe1='Fundamente/BewMan/RingbügelVerlegung'>",
                               {"unten", "mitte", "oben"},
                               {"B1:unten", "B2:mitte", "B3:oben"},
                               "<Bereich>",
                               "lAusrichtungOU",
                               "OU",
                               "oben",
                               "unten"};
    return art;
}

const bewManPFKoecher::Zonenart& bewManPFKoecher::Standzonen(bool y)
{
    static const Zonenart x {kStandbereich,
                             {"vorne", "mitte", "hinten"},
                             {"B1:vorne", "B2:mitte", "B3:hinten"},
                             "<Bereich Name='Verlegung'>",
                             "lAusrichtung",
                             "",
                             "rechts",
                             "links"};
    static const Zonenart quer {kStandbereich,
                                {"links", "mitte", "rechts"},
                                {"B1:links", "B2:mitte", "B3:rechts"},
                                "<Bereich Name='Verlegung'>",
                                "lAusrichtung",
                                "",
                                "rechts",
                                "links"};
    return y ? quer : x;
}

void bewManPFKoecher::ZonenOrdnen(Bewehrung& item, const Zonenart& art)
{
    ErsteVerlegung(item);
    OrdneVerlegungen(item, art.namen[0], art.namen[1], art.namen[2]);
    if (item.Verlegungen.empty())
        throw BewManFehler("Die Bewehrung \"" + std::string(item.Name) + "\" hat keine Verlegung " + art.namen[0] +
                           ", " + art.namen[1] + " oder " + art.namen[2] + " für die Zonen der Köcherbügel.");
}

void bewManPFKoecher::AnzahlZeileToForm(Ttext& form, const char* kopf, int zone) const
{
    // The count of bars, as in the filled rows.
    form.fmtcat("<Bereich><head>%s</head><lAnzahl Bezeichnung='Anzahl' Einheit='Stk'>%f</lAnzahl>", kopf, 0.0);
    form.fmtcat("<VerlEin Ort='Head'>%s</VerlEin><lVera Bezeichnung='c' Einheit='cm'>%f</lVera>"
                "<lVerb Bezeichnung='b' Einheit='cm'>%f</lVerb><lVerc Bezeichnung='a' Einheit='cm'>%f</lVerc>"
                "<lAsvorh Info='Ja' Bezeichnung='As' sub='vorh' Einheit='cm²/m'>%f</lAsvorh>"
                "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf></Bereich>",
                "Aus", 0.0, 0.0, 0.0, 0.0, Wert(AserfListe, zone));
}

void bewManPFKoecher::AbstandZeileToForm(Ttext& form, const char* kopf, int zone, const char* art) const
{
    const bool ou = std::string(art) == "OU";
    form.fmtcat("<Bereich><head>%s</head><lAbstand Bezeichnung='s' Einheit='cm'>%f</lAbstand>"
                "<%s Bezeichnung='Ausr.'>%s</%s>",
                kopf, 25.0, ou ? "lAusrichtungOU" : "lAusrichtung", "mittig", ou ? "lAusrichtungOU" : "lAusrichtung");
    form.fmtcat("<VerlEin Ort='Head'>%s</VerlEin><lVera Bezeichnung='c' Einheit='cm'>%f</lVera>"
                "<lVerb Bezeichnung='b' Einheit='cm'>%f</lVerb><lVerc Bezeichnung='a' Einheit='cm'>%f</lVerc>"
                "<lAsvorh Info='Ja' Bezeichnung='As' sub='vorh' Einheit='cm²/m'>%f</lAsvorh>"
                "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf></Bereich>",
                "Aus", 0.0, 0.0, 0.0, 0.0, Wert(AserfListe, zone));
}

void bewManPFKoecher::ZonenToForm(const Zonenart& art, XMLParser& doc, const Bewehrung& kopie, bool neu,
                                  const Zonenwerte& werte)
{
    AserfToForm(FormText, doc, kopie, art.namen, neu);
    FormText.fmtcat("%s", art.bereich);
    bool da[3] = {};
    for (const Besitz<BewVerlegung>& v : kopie.Verlegungen)
        da[ZonenIndex(art.namen, *v.get())] = true;
    if (!da[0])
        AnzahlZeileToForm(FormText, art.koepfe[0], 0);
    for (std::size_t i = 0; i < kopie.Verlegungen.size(); ++i) {
        if (i == 0 && !da[1] && !da[0])
            AbstandZeileToForm(FormText, art.koepfe[1], 1, art.art);
        const BewVerlegung& v = *kopie.Verlegungen[i].get();
        const int zone = ZonenIndex(art.namen, v);
        FormText.fmtcat("%s<head>%s</head><VerlEin Ort='Head'>%s</VerlEin>", art.zeile, art.koepfe[zone], "Ein");
        if (zone == 1) {
            const auto* reihe = dynamic_cast<const BewVerlegungReihe*>(&v);
            const int code = reihe ? reihe->Ausrichtung : 0;
            if (code != 0)
                Ausrichtung = code == 1 ? art.wort1 : art.wort2;
            FormText.fmtcat("<lAbstand Bezeichnung='s' Einheit='cm'>%f</lAbstand><%s Bezeichnung='Ausr.'>%s</%s>",
                            v.GetAbstand(), art.ausrichtungsfeld, static_cast<const char*>(Ausrichtung),
                            art.ausrichtungsfeld);
        } else
            FormText.fmtcat("<lAnzahl Bezeichnung='Anzahl' Einheit='Stk'>%f</lAnzahl>", v.GetAsFaktor());
        const std::array<double, 3> w = werte(v);
        // The ring stirrups' zones are shown from the top down, the standing ones' from their start.
        const bool ring = art.art[0] != '\0';
        FormText.fmtcat("<lVera Bezeichnung='%s' Einheit='cm'>%f</lVera><lVerb Bezeichnung='b' Einheit='cm'>%f</lVerb>"
                        "<lVerc Bezeichnung='%s' Einheit='cm'>%f</lVerc>",
                        ring ? "c" : "a", w[0], w[1], ring ? "a" : "c", w[2]);
        FormText.fmtcat("<lAsvorh Info='Ja' Bezeichnung='As' sub='vorh' Einheit='cm²/m'>%f</lAsvorh>"
                        "<lAserf Info='Ja' Bezeichnung='As' sub='erf' Einheit='cm²/m'>%f</lAserf></Bereich>",
                        kopie.GetAsvorhAnzeige(static_cast<int>(i)), Wert(AserfListe, zone));
        if (i == 0 && !da[1] && da[0])
            AbstandZeileToForm(FormText, art.koepfe[1], 1, art.art);
    }
    if (!da[2])
        AnzahlZeileToForm(FormText, art.koepfe[2], 2);
    FormText.fmtcat("</Bereich>");
}

std::vector<bewManPFKoecher::Zone> bewManPFKoecher::ZonenLesen(XMLParser& doc, const Zonenart& art, double summe,
                                                               const Bewehrung& item)
{
    std::vector<Zone> zonen;
    if (!BereichBetreten(doc, DialogBereich("/Bereich[@Name='Verlegung']"))) {
        doc.ResetPosition();
        return zonen;
    }
    bool abgeglichen = false;
    while (doc.FindElement("Bereich")) {
        doc.IntoElement();
        const std::string kopf = static_cast<const char*>(FeldWort(doc, "head"));
        Zone z;
        double a = FeldZahl(doc, "lVera"), b = FeldZahl(doc, "lVerb"), c = FeldZahl(doc, "lVerc");
        if (!abgeglichen && doc.GetAttributeAt(doc.GetParentIndex(), "Aktiv") == "BewMan") {
            abgeglichen = true;
            if (!(summe > 0))
                throw BewManFehler("Die Zonen der Bewehrung \"" + std::string(item.Name) +
                                   "\" haben keine Länge, auf die sich die Zeile " + kopf + " aufteilen ließe (Summe " +
                                   Zahl(summe) + " cm).");
            ZeileAbgleichen(doc, AktivElement, summe, a, b, c);
            if (a < -1e-9 || b < -1e-9 || c < -1e-9)
                throw BewManFehler("In der Zeile " + kopf + " ergeben a, b, c (" + Zahl(a) + ", " + Zahl(b) + ", " +
                                   Zahl(c) + " cm) mit der Summe " + Zahl(summe) + " cm eine negative Länge.");
        }
        z.ein = FeldWort(doc, "VerlEin") == "Ein";
        if (const std::optional<std::string> s = FeldText(doc, "lAbstand")) {
            z.abstand = FeldZahl(doc, "lAbstand");
            if (const std::optional<std::string> wort = FeldText(doc, art.ausrichtungsfeld))
                Ausrichtung = wort->c_str();
        }
        if (FeldText(doc, "lAnzahl"))
            z.anzahl = FeldZahl(doc, "lAnzahl");
        if ((a == 0 && b == 0) || !z.ein) {
            z.a = 0;
            z.b = c;
        } else {
            z.a = a;
            z.b = b;
        }
        doc.OutOfElement();
        if (z.ein && zonen.size() >= 3)
            throw BewManFehler("Die Köcherbügel haben nur die Zonen B1, B2 und B3; die Zeile " +
                               std::to_string(zonen.size() + 1) + " ist eingeschaltet.");
        zonen.push_back(z);
    }
    doc.ResetPosition();
    return zonen;
}

void bewManPFKoecher::ZonenAnlegen(Bewehrung& item, const Zonenart& art, const std::vector<Zone>& zonen,
                                   const BewVerlegung& vorlage, bool verdrehung, const Zonenlage& lage) const
{
    std::vector<Besitz<BewVerlegung>> alt = item.Verlegungen;
    item.ClearVerlegungen();
    for (std::size_t r = 0; r < zonen.size() && r < 3; ++r) {
        const Zone& z = zonen[r];
        if (!z.ein)
            continue;
        const char* name = art.namen[r];
        const char* typ = r == 1 ? "Reihe" : "Einzel";
        // A zone that was there keeps what the form does not show; a new one starts afresh.
        std::unique_ptr<BewVerlegung> v;
        for (const Besitz<BewVerlegung>& a : alt)
            if (a->Name == name && std::string_view(a->TypeName()) == typ)
                v.reset(a->Clone());
        const bool neu = !v;
        if (neu)
            v = BewVerlegung::Create(typ);
        v->Name = name;
        v->Achse.Stab = "Anschluss";
        v->Strecke.VerschiebungsFaktorX = vorlage.Strecke.VerschiebungsFaktorX;
        v->Strecke.VerschiebungsFaktorY = vorlage.Strecke.VerschiebungsFaktorY;
        v->Strecke.VerschiebungsFaktorZ = vorlage.Strecke.VerschiebungsFaktorZ;
        v->Richtung = vorlage.Richtung;
        if (verdrehung)
            v->Verdrehung = vorlage.Verdrehung;
        if (r == 1) {
            // A spacing not above 0 keeps the zone's; a new zone needs one.
            if (z.abstand > 0)
                v->SetAbstand(z.abstand);
            else if (neu)
                throw BewManFehler("Die Zeile " + std::string(art.koepfe[1]) +
                                   " ist eingeschaltet, hat aber keinen Abstand lAbstand über 0.");
            auto& reihe = dynamic_cast<BewVerlegungReihe&>(*v);
            reihe.Ausrichtung = Ausrichtung == "mittig" ? BewVerlegungReihe::mittig
                : Ausrichtung == art.wort1              ? BewVerlegungReihe::rechts
                                                        : BewVerlegungReihe::links;
        } else if (z.anzahl >= 0)
            v->SetAnzahl(z.anzahl);
        v->Strecke.von = vorlage.Strecke.von;
        v->Strecke.bis = vorlage.Strecke.von;
        lage(*v, z);
        v->Aserf = Wert(AserfListe, static_cast<int>(r));
        item.AddVerlegung(*v);
    }
}
