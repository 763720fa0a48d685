// The material, cross-section and reinforcement catalogues: the shipped ones with the user's entries merged in,
// and the one conversion of the user's cross-section file.
#include "app/catalogues/Antwort.h"
#include "app/catalogues/Katalogdateien.h"
#include "calc/completion/Querschnittswerte.h"
#include "xml/FixedText.h"

#include <array>

namespace {

using Katalog = Katalogdokumente::Katalog;

struct Art {
    Katalog katalog;
    const char* userDatei;
};

constexpr std::array<Art, 3> kArten = {{
    {Katalog::Material, "mavrUserMaterialDaten.xml"},
    {Katalog::Querschnitt, "mavrUserQuerschnittDaten.xml"},
    {Katalog::Bewehrung, "mavrUserBewehrungsDaten.xml"},
}};

constexpr int kQuerschnittVersion = 5305;

// The one-section document whose completion gives a profile's section values: the dimensions in mm of the Mat
// (the cursor's element) as cm. Empty dimensions are left out, r to r3 only when given.
XMLParser Querschnittsdokument(XMLParser& mat, const std::string& typ, const std::string& reihe,
                               const std::string& kaltverformt)
{
    XMLParser doc;
    doc.SetDocumentString("<mavrost><Querschnitte/></mavrost>");
    doc.FindElement("/mavrost/Querschnitte");
    doc.IntoElement();
    doc.AddElement("Querschnitt");
    doc.SetAttribute("Name", "Q1");
    doc.SetAttribute("Typ", typ);
    doc.SetAttribute("Bezeichnung", "Q1");
    doc.SetAttribute("Reihe", reihe);
    doc.IntoElement();
    doc.AddElement("Kaltverformt", kaltverformt.c_str());
    doc.AddElement("Zustand");
    doc.SetAttribute("Name", "Z1");
    doc.IntoElement();
    const auto mass = [&](const char* name, std::string text) {
        doc.AddElement(name, FixedText(katalog::StrToDoubleScaled(text, 0.1)).c_str());
    };
    std::string tw = katalog::Kindtext(mat, "tw");
    mass("h", katalog::Kindtext(mat, "h"));
    mass("b", katalog::Kindtext(mat, "b"));
    mass("tf", katalog::Kindtext(mat, "tf"));
    mass("tw", tw.empty() ? katalog::Kindtext(mat, "tf") : tw);
    mass("s", "0");
    mass("d", "0");
    for (const char* r : {"r", "r1", "r2", "r3"})
        if (std::string text = katalog::Kindtext(mat, r); !text.empty())
            mass(r, text);
    doc.ResetPosition();
    return doc;
}

// The centroid distance of every half-I and T profile of the user's cross-sections computed again.
void SchwerpunkteNeu(XMLParser& u)
{
    using katalog::Stufe;
    const Stufe profile {"Profile", [](XMLParser& d) {
                             const std::string typ = d.GetAttribute("Typ");
                             return typ == "1/2-I-Form" || typ == "Schmale 1/2-I-Form" || typ == "T-Form";
                         }};
    if (!katalog::InZweig(u, "/mavrost/Verwaltung[@Typ='Querschnitt']"))
        return;
    katalog::Hinein(u);
    std::string typ, reihe, kalt;
    katalog::Durchlaufe(u,
                        {{"Gruppe", nullptr},
                         katalog::Mit("Bereich", "Norm", "Querschnitte"),
                         {"Querschnitte", nullptr},
                         {"Querschnitt", nullptr},
                         {"Profile",
                          [&](XMLParser& d) {
                              typ = d.GetAttribute("Typ");
                              return profile.passt(d);
                          }},
                         {"Profil",
                          [&](XMLParser& d) {
                              reihe = d.GetAttribute("Bezeichnung");
                              kalt = d.GetAttribute("Kaltverformt");
                              return true;
                          }},
                         {"Mat", nullptr}},
                        [&] {
                            XMLParser q = Querschnittsdokument(u, typ, reihe, kalt);
                            ErgaenzeQuerschnittswerte(q);
                            const bool hatEy = q.FindElement("/mavrost/Querschnitte/Querschnitt/Zustand/ey");
                            const std::string ey = hatEy ? q.GetElementData() : std::string();
                            u.SavePosition("mat");
                            if (hatEy && u.IntoElement() && u.FindElement("ey"))
                                u.SetElementDataAt(u.GetCurrentIndex(), ey.c_str());
                            u.RestorePosition("mat");
                        });
}

}  // namespace

void Katalogdateien::MergeUserDaten(XMLParser& katalog, XMLParser& user)
{
    XMLParser merge = katalog;
    if (MitUser(merge, user) && Transformieren(merge, "VerwBasis\\MergeVerwData.xsl"))
        katalog = std::move(merge);
    katalog.ResetPosition();
}

int Katalogdateien::LoadVerwaltungsDaten()
{
    // All three files are free, or none is loaded: a catalogue half merged would mix two users' states.
    for (const Art& a : kArten) {
        XMLParser leer;
        if (!LoadUserDaten(1, leer, a.userDatei))
            return 0;
    }
    for (const Art& a : kArten) {
        dokumente_.Basis(a.katalog);
        XMLParser user;
        if (!LoadUserDaten(0, user, a.userDatei))
            return 0;
        MergeUserDaten(dokumente_.Dokument(a.katalog), user);
    }
    EinwirkungenUserLesen();
    return 1;
}

int Katalogdateien::MergeQuerschnittDaten()
{
    dokumente_.Basis(Katalog::Querschnitt);
    XMLParser u;
    if (!LoadUserDaten(0, u, kArten[1].userDatei))
        return 0;
    if (!u.FindElement("/mavrost"))
        return 1;
    u.ResetPosition();
    if (u.FindElement("/mavrost/Version") && katalog::StrToDoubleScaled(u.GetElementData(), 1) == kQuerschnittVersion)
        return 1;
    SchwerpunkteNeu(u);
    u.ResetPosition();
    const std::string version = std::to_string(kQuerschnittVersion);
    if (u.FindElement("/mavrost/Version")) {
        u.SetElementDataAt(u.GetCurrentIndex(), version.c_str());
    } else {
        u.ResetPosition();
        u.FindElement("/mavrost");
        u.IntoElement();
        u.AddElement("Version", version.c_str());
    }
    u.ResetPosition();
    if (u.FindElement("/mavrost/Verwaltung") && u.GetAttribute("Typ") == "Querschnitt")
        // Written in the one spelling, which is read first from then on.
        Speichern(u, verwaltung / kArten[1].userDatei);
    return 1;
}
