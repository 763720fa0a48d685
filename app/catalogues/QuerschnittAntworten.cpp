#include "app/catalogues/QuerschnittAntworten.h"

#include "app/catalogues/Antwort.h"
#include "xml/TextCoding.h"

#include <cmath>
#include <numbers>
#include <optional>

using namespace katalog;

namespace {

constexpr const char* kQuerschnitt = "/mavrost/Verwaltung[@Typ='Querschnitt']";

// An entry of that Bezeichnung that is not marked removed.
bool Gilt(XMLParser& d, const std::string& bezeichnung)
{
    return d.GetAttribute("Bezeichnung") == bezeichnung && d.GetAttribute("InitNew") != "Remove";
}

bool Hohl(const std::string& typ)
{
    return typ == "Quadrat hohl" || typ == "Rechteck hohl" || typ == "Rund hohl";
}

// It and Wt of a hollow section (cm) from the Mat's dimensions in mm; none where a missing wall, side or diameter
// leaves no enclosed cell (p, K or ro 0) and the closed forms would divide by zero.
std::optional<std::pair<double, double>> Torsion(XMLParser& mat, const std::string& typ)
{
    const auto cm = [&](const char* wert) { return StrToDoubleScaled(Kindtext(mat, wert), 0.1); };
    const double T = cm("s");
    double It = 0, Wt = 0;
    if (typ == "Rund hohl") {
        const double ro = cm("d") * 0.5, ri = ro - T;
        if (ro == 0)
            return std::nullopt;
        Wt = std::numbers::pi / (2 * ro) * (std::pow(ro, 4) - std::pow(ri, 4));
        It = ro * Wt;
    } else {
        const double B = cm("b"), R = cm("r");
        const double H = typ == "Quadrat hohl" ? B : cm("h");
        // The mean corner radius: the inner radius raised by 0.01 before averaging with the outer one.
        const double Rc = ((R - T) + 0.01 + R) * 0.5;
        const double Ah = (B - T) * (H - T) - Rc * Rc * (4 - std::numbers::pi);
        const double p = 2 * ((B - T) + (H - T)) - 2 * Rc * (4 - std::numbers::pi);
        if (p == 0)
            return std::nullopt;
        const double K = 2 * Ah * T / p;
        if (K == 0)
            return std::nullopt;
        It = 2 * K * Ah;
        Wt = It * T / K;
    }
    if (!std::isfinite(It) || !std::isfinite(Wt))
        return std::nullopt;
    return std::pair {It, Wt};
}

// The answer's Querschnitt of the cursor's Mat.
void Profil(XMLParser& mat, XMLParser& antwort, const std::string& art, const std::string& typ,
            const std::string& reihe, const std::string& kaltverformt, bool benutzer)
{
    Neu(antwort, "Querschnitt");
    antwort.SetAttribute("Bezeichnung", Kindtext(mat, "Name"));
    antwort.SetAttribute("Typ", typ);
    antwort.SetAttribute("Reihe", reihe);
    const auto text = [&](const char* wert) { return Kindtext(mat, wert); };
    // A value in mm as cm, written only where the Mat gives it.
    const auto skaliert = [&](const char* element, const char* wert) {
        if (const std::string t = text(wert); !t.empty())
            antwort.AddChildElement(element, Zahl(StrToDoubleScaled(t, 0.1)));
    };
    const auto kopiert = [&](const char* element, const char* wert) {
        if (const std::string t = text(wert); !t.empty())
            antwort.AddChildElement(element, t);
    };
    skaliert("h", "h");
    skaliert("h1", "h1");
    // An equal angle or a square bar is as high as it is wide; a flat bar lies flat.
    if (typ == "L-Form gleich." || typ == "L-Form gleich. kaltv." || typ == "Vierkantstahl")
        skaliert("h", "b");
    if (typ == "Flachstahl")
        skaliert("h", "s");
    for (const char* wert : {"b", "tw", "tf"})
        skaliert(wert, wert);
    if (typ == "T-Form" && art != "Geschweißt" && !text("tf").empty()) {
        if (text("tw").empty())
            skaliert("tw", "tf");
        if (text("r").empty())
            skaliert("r", "tf");
    }
    for (const char* wert : {"r", "r1", "r2", "r3"})
        if (const std::string t = text(wert); !t.empty()) {
            const double r = StrToDoubleScaled(t, 0.1);
            antwort.AddChildElement(wert, Zahl(r == 0 ? 0.00001 : r));
        }
    skaliert("s", "s");
    skaliert("d", "d");
    for (const char* wert : {"A", "ey", "ez"})
        kopiert(wert, wert);
    if (const std::string g = text("G"); !g.empty())
        antwort.AddChildElement("G", Zahl(StrToDoubleScaled(g, 0.0001)));
    kopiert("I2", "I2");
    kopiert("i2", "i_2");
    kopiert("I3", "I3");
    kopiert("i3", "i_3");
    kopiert("S2", "S2");
    kopiert("alf", "alpha");
    kopiert("It", "It");
    kopiert("Iw", "Iw");
    if (Hohl(typ)) {
        if (const auto torsion = Torsion(mat, typ)) {
            antwort.AddChildElement("It", Zahl(torsion->first, 2));
            antwort.AddChildElement("Wt", Zahl(torsion->second, 2));
        }
    }
    antwort.AddChildElement("Kaltverformt", kaltverformt);
    if (benutzer)
        antwort.AddChildElement("User", "Ja");
    for (const char* wert : {"Av2", "Av3", "Am", "W2", "W3", "ksl2", "ksl3", "Querschnittstyp"})
        kopiert(wert, wert);
    for (const char* wert : {"c2", "t2", "c3", "t3"})
        if (const std::string t = text(wert); !t.empty())
            antwort.AddChildElement(wert, Zahl(TextToDouble(t) / 10));
    for (const char* wert : {"QK4", "Aeff", "Weff2", "Weff3"})
        kopiert(wert, wert);
    // The outline: the first Form after Weff3 (the first of all without Weff3), one element inserted as it stands;
    // content that does not parse inserts nothing.
    Hinein(mat);
    if (!mat.FindElement("Weff3"))
        mat.ResetCurrentPosition();
    if (mat.FindElement("Form"))
        antwort.AddSubDocument(mat.GetContent().c_str(), CMarkupSTL::InsertAsChild);
    mat.OutOfElement();
}

}  // namespace

std::string MatGetProfilBezeichnung(const XMLParser& querschnitt, const std::string& art, const std::string& profilTyp,
                                    const std::string& reihe, const std::string& bezeichnung)
{
    XMLParser antwort = Antwortdokument();
    XMLParser kopie = querschnitt;
    if (!InZweig(kopie, kQuerschnitt))
        return antwort.GetDocument();
    bool benutzer = false;
    Durchlaufe(kopie,
               {{"Gruppe", nullptr},
                Mit("Bereich", "Norm", "Querschnitte"),
                {"Querschnitte", nullptr},
                Mit("Querschnitt", "Art", art),
                Mit("Profile", "Typ", profilTyp),
                {"Profil", [&](XMLParser& d) { return Gilt(d, reihe); }}},
               [&] {
                   const std::string kaltverformt = kopie.GetAttribute("Kaltverformt");
                   // Once a user's series is answered, the later ones of the request are marked too.
                   benutzer = benutzer || kopie.GetAttribute("User") == "Ja";
                   Hinein(kopie);
                   Durchlaufe(kopie,
                              {{"Mat",
                                [&](XMLParser& d) {
                                    return bezeichnung.empty() || Kindtext(d, "Name") == bezeichnung;
                                }}},
                              [&] { Profil(kopie, antwort, art, profilTyp, reihe, kaltverformt, benutzer); });
                   kopie.OutOfElement();
               });
    return antwort.GetDocument();
}

namespace {

// A sum of thicknesses as written by hand: whole without decimals, else to the micrometre without trailing zeros.
std::string Gekuerzt(double wert)
{
    std::string text = Zahl(wert);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

}  // namespace

std::string MatGetBPS_Schichten(XMLParser& querschnitt, const std::string& matArt)
{
    XMLParser antwort = Antwortdokument();
    if (!InZweig(querschnitt, kQuerschnitt))
        return antwort.GetDocument();
    Durchlaufe(querschnitt,
               {{"Gruppe", nullptr},
                Mit("Bereich", "Norm", "Brettsperrholz"),
                {"Listen", nullptr},
                {"Liste", [&](XMLParser& d) { return Gilt(d, matArt); }},
                {"Schichten", nullptr}},
               [&] {
                   Neu(antwort, "Schichten", querschnitt.GetAttribute("Bezeichnung"));
                   Hinein(querschnitt);
                   querschnitt.FindElement("Schicht");
                   antwort.SetAttribute("Orientierung1",
                                        querschnitt.GetTagName() == "Schicht" ? Kindtext(querschnitt, "Orientierung")
                                                                              : std::string());
                   querschnitt.ResetCurrentPosition();
                   int anzahl = 0;
                   double hoehe = 0;
                   antwort.IntoElement();
                   Durchlaufe(querschnitt, {{"Schicht", nullptr}}, [&] {
                       ++anzahl;
                       hoehe += TextToDouble(Kindtext(querschnitt, "Höhe"));
                       Neu(antwort, "Schicht");
                       for (const char* wert : {"Höhe", "Orientierung"})
                           antwort.AddChildElement(wert, Kindtext(querschnitt, wert));
                   });
                   antwort.OutOfElement();
                   antwort.SetAttribute("gesHöhe", Gekuerzt(hoehe));
                   antwort.SetAttribute("schichtAnzahl", std::to_string(anzahl));
                   querschnitt.OutOfElement();
               });
    return antwort.GetDocument();
}

std::string MatGetBPS_Schicht(XMLParser& querschnitt, const std::string& matArt, const std::string& schichtName)
{
    XMLParser antwort = Antwortdokument();
    if (!InZweig(querschnitt, kQuerschnitt))
        return antwort.GetDocument();
    bool erste = false;
    Durchlaufe(querschnitt,
               {{"Gruppe", nullptr},
                Mit("Bereich", "Norm", "Brettsperrholz"),
                {"Listen", nullptr},
                {"Liste",
                 [&](XMLParser& d) {
                     // Only the first matching list of the whole walk.
                     const bool passt = !erste && Gilt(d, matArt);
                     erste = erste || passt;
                     return passt;
                 }},
                {"Schichten", [&](XMLParser& d) { return Gilt(d, schichtName); }},
                {"Schicht", nullptr}},
               [&] {
                   Neu(antwort, "Schicht");
                   for (const char* wert : {"Höhe", "Orientierung"})
                       antwort.AddChildElement(wert, Kindtext(querschnitt, wert));
               });
    return antwort.GetDocument();
}
