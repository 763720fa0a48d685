/*
 * Determines the length an item needs, by one of two routes chosen by its function number. Items
 * at a support get the distance between the moment zero points on both sides, or on one side only,
 * taken as the largest over the combinations found in the pass. Items of function 18 get a length
 * from where the utilisation in the index crosses 1, without reading the pass. The point and
 * position lookups go through the index; the pass only supplies the combination names.
 */
#include "calc/ec2/BerAnalyseEC2.h"
#include "calc/ec2/EC2Ergebnisindex.h"
#include "calc/reinforcement/Bewehrung.h"
#include "xml/XMLParser.h"

#include <string>
#include <vector>

namespace {

// The moment zero point of a member by the statics' markers: the Nullpunkt of the minimum
// moments, else the Wendepunkt of the smallest magnitude.
B3dPoint Nullpunkt(const EC2Ergebnisindex& index, const std::string& kombination, EC2PosWahl wahl,
                   const std::string& stab)
{
    B3dPoint p;
    // The fallback ignores the requested choice and always asks for the smallest magnitude.
    if (!index.getPos(kombination, "Nullpunkt", "Min", wahl, 0, stab, p))
        index.getPos(kombination, "Wendepunkt", "Min", EC2PosWahl::AbsMin, 0, stab, p);
    return p;
}

B3dPoint Ende(const EC2Ergebnisindex& index, const std::string& kombination, EC2PosWahl wahl, const std::string& stab)
{
    // Despite the name this yields either end of the member: Letzte gives its last position, Erste
    // its first.
    B3dPoint p;
    index.getPos(kombination, "", "*", wahl, 0, stab, p);
    return p;
}

// The span between the moment zero points around a support, from the combinations of the
// minimum bending checks.
double Stuetzlaenge(XMLParser& pass, const EC2Ergebnisindex& index, const Bewehrung& item, B3dPoint& beginn,
                    B3dPoint& ende)
{
    B3dPoint links, rechts, bezug;
    // Only the first laying names the member, so the list of layings must not be empty; getLaenge
    // checks that before calling.
    const std::string A(item.Verlegungen.front()->Achse.Stab);
    pass.RewindToStart();
    if (pass.FindElement("/mavrost/Nachweise")) {
        pass.IntoElement();
        while (pass.FindElement("Zustand")) {
            pass.IntoElement();
            while (pass.FindElement("Nachweis")) {
                // Only combinations of minimum bending checks count; the others are passed over
                // without being entered.
                if (pass.GetAttribute("Typ") != "BiegeSchub" || pass.GetAttribute("MinMax") != "Min")
                    continue;
                const std::string C = pass.GetAttribute("Kombination");
                if (item.Funktion != 7) {
                    // Function 8 measures on the item's own member, function 4 on the one before
                    // it. Function 7 has no left part.
                    const std::string M = item.Funktion == 8 ? A : index.getStab("vor", A);
                    if (item.Funktion == 8)
                        bezug = Ende(index, C, EC2PosWahl::Letzte, A);
                    const B3dPoint d =
                        Ende(index, C, EC2PosWahl::Letzte, M) - Nullpunkt(index, C, EC2PosWahl::Letzte, M);
                    // The left and right maxima are kept separately, so they may stem from
                    // different combinations.
                    if (B3dLength(d) > B3dLength(links))
                        links = d;
                }
                if (item.Funktion != 8) {
                    // The right part runs from the start of the item's member to its first zero
                    // point.
                    const B3dPoint d = Nullpunkt(index, C, EC2PosWahl::Erste, A) - Ende(index, C, EC2PosWahl::Erste, A);
                    if (B3dLength(d) > B3dLength(rechts))
                        rechts = d;
                }
            }
            pass.OutOfElement();
        }
    }
    beginn.x = bezug.x - links.x;
    ende.x = bezug.x - links.x;
    // The parts are added as vectors before measuring: 1.2 and 0.9 in the same direction give 2.1.
    return B3dLength(links + rechts);
}

struct Stelle {
    B3dPoint punkt;
    double ausnutzung;
};

// From the first position of the members S1 to the last where the utilisation of the bending
// tables crosses 1.
double Verankerungslaenge(const EC2Ergebnisindex& index)
{
    std::vector<Stelle> liste;
    for (const EC2Indexstab& s : index.Staebe()) {
        if (s.Name != "S1")
            continue;
        for (const EC2Indexposition& p : s.Positionen) {
            const double u = p.AusnutzungT1;
            // Stores the first position and then each one where the utilisation changes sides of
            // 1, with exactly 1 counting as the upper side. For 1.3, 1.1, 0.8, 0.6 at x = 0, 1, 2,
            // 3 the list holds x = 0 and x = 2, so the length is 2.
            if (liste.empty() || (liste.back().ausnutzung >= 1 && u < 1) || (liste.back().ausnutzung < 1 && u >= 1))
                liste.push_back({p.Punkt, u});
        }
        // Above 1 without a crossing, the length extends to the member's last position. The list
        // may hold an entry from an earlier S1, hence the separate test for empty positions.
        if (liste.size() == 1 && liste.front().ausnutzung > 1 && !s.Positionen.empty())
            liste.push_back({s.Positionen.back().Punkt, s.Positionen.back().AusnutzungT1});
    }
    // A single entry means there was no crossing to measure to, so nothing is required.
    return liste.size() < 2 ? 0 : B3dLength(liste.back().punkt - liste.front().punkt);
}

}  // namespace

double BerAnalyseEC2::getLaenge(XMLParser& pass, const EC2Ergebnisindex& index, const Bewehrung& item, B3dPoint& beginn,
                                B3dPoint& ende, bool f18)
{
    if ((item.Funktion == 4 || item.Funktion == 7 || item.Funktion == 8) && !item.Verlegungen.empty()) {
        // The search rewinds the pass, so the caller's position is put back afterwards.
        pass.SavePosition("PosLaenge");
        const double l = Stuetzlaenge(pass, index, item, beginn, ende);
        pass.RestorePosition("PosLaenge");
        return l;
    }
    // This route leaves both points unchanged.
    if (f18 && item.Funktion == 18)
        return Verankerungslaenge(index);
    return 0;
}
