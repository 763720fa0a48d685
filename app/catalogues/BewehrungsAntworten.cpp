#include "app/catalogues/BewehrungsAntworten.h"

#include "app/catalogues/Antwort.h"
#include "app/html/TransformXsl.h"
#include "xml/TextCoding.h"

using namespace katalog;

namespace {

constexpr const char* kBewehrung = "/mavrost/Verwaltung[@Typ='Bewehrung']";

// The section a dialog kind searches and the Typ its answer list carries ("" for none).
struct Art {
    std::string sektion, typ;
};

Art ArtDerListe(const std::string& art, const std::string& name)
{
    if (art == "Stab" && name == "As erforderlich")
        return {"As erforderlich", "cm2"};
    if (art == "StabDlg" || art == "Stab" || art == "StanzDlg" || art == "StutzeDlg")
        return {"Stabstahl", "Stab"};
    if (art == "MatteDlg" || art == "Matte")
        return {"Matten", "Matte"};
    if (art == "cm2Dlg")
        return {"As erforderlich", "cm2"};
    return {art, ""};
}

// One catalogue entry as the dialogs take it.
void Eisen(XMLParser& katalog, XMLParser& antwort)
{
    Neu(antwort, "Eisen");
    antwort.AddChildElement("Name", Kindtext(katalog, "Name"));
    antwort.AddChildElement("ds", Kindtext(katalog, "ds"));
    antwort.AddChildElement("Gewicht", Kindtext(katalog, "kg"));
    antwort.AddChildElement("Lagerlänge", Kindtext(katalog, "Laenge"));
    const auto zahl = [&](const char* wert) { return TextToDouble(Kindtext(katalog, wert)); };
    if (zahl("dsy") > 0) {
        antwort.AddChildElement("As", Zahl(zahl("As") * zahl("Breite") / 100));
        antwort.AddChildElement("Asy", Zahl(zahl("Asy") * zahl("Laenge") / 100));
        antwort.AddChildElement("dsy", Zahl(zahl("dsy")));
        antwort.AddChildElement("Breite", Zahl(zahl("Breite")));
    } else {
        antwort.AddChildElement("As", Kindtext(katalog, "As"));
    }
}

}  // namespace

std::string MatGetStabMatte(XMLParser& bewehrung, const std::vector<std::string>& arten,
                            const std::vector<std::string>& namen)
{
    XMLParser antwort = Antwortdokument();
    Neu(antwort, "Listen");
    antwort.IntoElement();
    const size_t paare = VollstaendigePaare("Eisen", namen.size(), arten.size());
    for (size_t i = 0; i < paare; ++i) {
        const Art art = ArtDerListe(arten[i], namen[i]);
        const std::string name = Entschluesselt(namen[i]);
        if (!InZweig(bewehrung, kBewehrung))
            break;
        Durchlaufe(bewehrung,
                   {{"Gruppe", nullptr},
                    Mit("Bereich", "Norm", "EC2"),
                    Mit("Sektion", "Typ", art.sektion),
                    {"Listen", nullptr},
                    Mit("Liste", "Bezeichnung", name)},
                   [&] {
                       Neu(antwort, "Liste");
                       antwort.SetAttribute("Name", name);
                       if (!art.typ.empty())
                           antwort.SetAttribute("Typ", art.typ);
                       antwort.IntoElement();
                       Hinein(bewehrung);
                       Durchlaufe(bewehrung, {{"Mat", nullptr}}, [&] { Eisen(bewehrung, antwort); });
                       bewehrung.OutOfElement();
                       antwort.OutOfElement();
                   });
    }
    return antwort.GetDocument();
}

namespace {

// The catalogue in the stylesheet's order; an error page or any other document leaves it as it was.
void Sortieren(XMLParser& bewehrung, const std::filesystem::path& sortierung)
{
    const Transformation t = TransformXslDatei(bewehrung.GetDocument(), sortierung);
    if (!t.Erfolg)
        return;
    XMLParser sortiert;
    if (sortiert.SetDocumentString(t.Text) && sortiert.FindElement(kBewehrung))
        bewehrung = sortiert;
}

}  // namespace

std::string MatGetStabListenEC2(XMLParser& bewehrung, const std::filesystem::path& sortierung)
{
    Sortieren(bewehrung, sortierung);
    XMLParser antwort = Antwortdokument();
    if (!InZweig(bewehrung, kBewehrung))
        return antwort.GetDocument();
    // Each list of a section as the element and the Name its kind gives.
    const auto listen = [&](const char* element, const char* name) {
        Hinein(bewehrung);
        Durchlaufe(bewehrung, {{"Listen", nullptr}, {"Liste", nullptr}}, [&] {
            Neu(antwort, element, bewehrung.GetAttribute("Bezeichnung"));
            antwort.SetAttribute("Name", name);
        });
        bewehrung.OutOfElement();
    };
    Durchlaufe(bewehrung, {{"Gruppe", nullptr}, Mit("Bereich", "Norm", "EC2"), {"Sektion", nullptr}}, [&] {
        const std::string typ = bewehrung.GetAttribute("Typ");
        if (typ == "Stabstahl") {
            listen("Stab", "Standard Rundstahl");
        } else if (typ == "Matten") {
            listen("Matte", "Standard Matten");
            listen("Matte", "Standard QMatten");
        } else if (typ == "As erforderlich") {
            listen("Aserforderlich", "As erforderlich");
        }
    });
    return antwort.GetDocument();
}

std::string MatGetStablistenkennwerteEC2(XMLParser& bewehrung, const std::vector<std::string>& namen)
{
    XMLParser antwort = Antwortdokument();
    for (const std::string& roh : namen) {
        const std::string name = Entschluesselt(roh);
        if (!InZweig(bewehrung, kBewehrung))
            break;
        Durchlaufe(bewehrung,
                   {{"Gruppe", nullptr},
                    Mit("Bereich", "Norm", "EC2"),
                    {"Sektion", nullptr},
                    {"Listen", nullptr},
                    Mit("Liste", "Bezeichnung", name)},
                   [&] {
                       Neu(antwort, "Liste");
                       antwort.SetAttribute("Name", name);
                       antwort.IntoElement();
                       Hinein(bewehrung);
                       Durchlaufe(bewehrung, {{"Mat", nullptr}}, [&] {
                           Neu(antwort, "Stab");
                           antwort.SetAttribute("Name", Kindtext(bewehrung, "Name"));
                           for (const char* wert : {"ds", "dsy", "As", "Asy", "kg", "Laenge", "Breite"})
                               antwort.AddChildElement(wert, Kindtext(bewehrung, wert));
                       });
                       bewehrung.OutOfElement();
                       antwort.OutOfElement();
                   });
    }
    return antwort.GetDocument();
}
