#include "calc/completion/KoecherBewehrungen.h"

#include "calc/reinforcement/BewXMLText.h"
#include "calc/reinforcement/Bewehrung.h"

#include <algorithm>
#include <cfloat>
#include <string>
#include <string_view>

namespace {

constexpr int kKoecherbewehrung = 19;

// The extremes of the start points of an item's layouts.
struct Grenzen {
    B3dPoint min {DBL_MAX, DBL_MAX, DBL_MAX};
    B3dPoint max {-DBL_MAX, -DBL_MAX, -DBL_MAX};
};

Grenzen VonGrenzen(const Bewehrung& b)
{
    Grenzen g;
    for (const Besitz<BewVerlegung>& v : b.Verlegungen) {
        const B3dPoint& p = v->Strecke.von;
        g.min = {std::min(g.min.x, p.x), std::min(g.min.y, p.y), std::min(g.min.z, p.z)};
        g.max = {std::max(g.max.x, p.x), std::max(g.max.y, p.y), std::max(g.max.z, p.z)};
    }
    return g;
}

std::string EisenXML(const Bewehrung& b, int i, const char* dir)
{
    Ttext t;
    t.fmtcpy("<Eisen Name=\"%s\" Dir=\"%s\" VerlName=\"%s\" Material=\"%s\"><As>%.2f</As></Eisen>",
             BewXML::Kodiert(b.Name).c_str(), dir, BewXML::Kodiert(b.Verlegungen[i]->Name).c_str(),
             BewXML::Kodiert(b.Eisen ? static_cast<const char*>(b.Eisen->GetMaterial()) : "").c_str(),
             b.GetAsvorhVerlegung(i));
    return static_cast<const char*>(t);
}

// The stirrups of one wall by their name.
bool IstWandbuegel(std::string_view name, std::string_view seite)
{
    return (name == "BüL" && seite == "links") || (name == "BüR" && seite == "rechts") ||
        (name == "BüV" && seite == "vorne") || (name == "BüH" && seite == "hinten");
}

// The bars of layout i that lie in the outer layer of the wall; exact comparisons of the stored points.
std::string LayoutXML(const Bewehrung& b, int i, const Grenzen& g, std::string_view seite)
{
    const std::string_view name(b.Name);
    const B3dPoint& p = b.Verlegungen[i]->Strecke.von;
    const bool senkrecht = (name == "StBüX" && seite == "hinten" && p.y == g.max.y) ||
        (name == "StBüX" && seite == "vorne" && p.y == g.min.y) ||
        (name == "StBüY" && seite == "rechts" && p.x == g.max.x) ||
        (name == "StBüY" && seite == "links" && p.x == g.min.x);
    if (senkrecht)
        return EisenXML(b, i, "z");
    std::string t;
    if (IstWandbuegel(name, seite)) {
        // A single layout is both the highest and the lowest one: it is listed twice.
        if (p.z == g.max.z)
            t += EisenXML(b, i, "x");
        if (p.z == g.min.z)
            t += EisenXML(b, i, "x");
    }
    return t;
}

}  // namespace

Ttext KoecherBewehrungen(const Bewehrungsanordnung& anordnung, const char* seite)
{
    std::string t = "<Bewehrungen Name = 'Köcher'>";
    for (const Bewehrung& b : anordnung.Bewehrungen) {
        if (b.Funktion != kKoecherbewehrung)
            continue;
        const Grenzen g = VonGrenzen(b);
        std::string eisen;
        for (int i = 0; i < static_cast<int>(b.Verlegungen.size()); ++i)
            eisen += LayoutXML(b, i, g, seite ? seite : "");
        if (!eisen.empty())
            t += "<Bewehrung>" + eisen + "</Bewehrung>";
    }
    t += "</Bewehrungen>";
    return t.c_str();
}
