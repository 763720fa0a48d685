// Bar legs fitted to required lengths at their start and end, clipped at bounding planes.
#include "calc/reinforcement/BewAuswahl.h"

#include "calc/reinforcement/BewToleranz.h"
#include "calc/reinforcement/BewWahlWerte.h"
#include "calc/reinforcement/Bewehrung.h"
#include "geometry/B2dIntersection.h"
#include "geometry/B2dLine.h"

#include <cmath>
#include <string_view>

namespace {

using namespace BewWerte;

// Where the segment a-b meets the line through p and q strictly between a and b.
bool Schnitt(B2dPoint a, B2dPoint b, B2dPoint p, B2dPoint q, B2dPoint& s)
{
    B2dIntersectionList liste;
    if (B2dLine(a, b).IntersectLine(B2dLine(p, q), liste) == 0)
        return false;
    const B2dIntersection& r = liste.front();
    // A leg that runs along the plane has no single point to end at.
    if (r.flags & B2dIntersection::Overlap || r.t <= 0 || r.t >= 1)
        return false;
    s = {r.x, r.y};
    return true;
}

}  // namespace

bool BewAuswahl::AnpassenLaengen(Bewehrung& item)
{
    if (!item.Eisen)
        return true;
    for (Besitz<BewVerlegung>& v : item.Verlegungen)
        if (Modus & (BewModus::Strecke | BewModus::NurPunkte)) {
            v->Strecke.von = VerlBeginn;
            v->Strecke.bis = VerlEnde;
        }
    if (Laenge > 0 && !item.Verlegungen.empty()) {
        BewStab stab = item.Eisen->GetStab(0);
        if (stab.Biegeform && SegmentBeginn >= 0 && SegmentBeginn < stab.Biegeform->AnzahlLaengen()) {
            stab.Biegeform->SetLaenge(SegmentBeginn, Laenge);
            item.Eisen->SetStab(stab);
        }
    }
    const double d = item.Eisen->GetDs(0);
    // The planes bound the outer face; the legs are measured on the bar's axis.
    ZulBeginn += d / 2;
    ZulEnde -= d / 2;
    for (auto& [segment, grenze] : SegmentGrenzen)
        grenze -= d;
    if (Gesetzt(LaengeVorn))
        AnpassenSegment(SegmentBeginn, 0, LaengeVorn, item);
    if (Gesetzt(LaengeNach))
        AnpassenSegment(SegmentEnde, 1, LaengeNach, item);
    return true;
}

void BewAuswahl::AnpassenSegment(int s, int ende, double x, Bewehrung& item) const
{
    BewBiegeform* form = item.Eisen ? item.Eisen->Laengs.Biegeform.get() : nullptr;
    if (!form || item.Verlegungen.empty() || s < 0 || s >= form->AnzahlLaengen())
        return;
    std::vector<B3dPoint> p = form->GetPunkte(s);
    if (p.size() < 2)
        return;
    const BewVerlegung& erste = *item.Verlegungen.front().get();
    erste.DrehePunkte(p, 0);
    erste.VerschiebePunkte(p, 0);
    const int e = ende == 0 ? 0 : 1;
    B3dPoint u = p[1] - p[0];
    const double l0 = B3dLength(u);
    if (l0 >= BewTol::zero)
        u = u * (1 / l0);
    const double sigma = e == 0 ? -1 : 1;
    std::vector<B3dPoint> q = p;
    q[e] = p[e] + u * (x * sigma);
    if (e == 0)
        BegrenzeAnEbene(DirBeginn, ZulBeginn, q, 0);
    else
        BegrenzeAnEbene(DirEnde, ZulEnde, q, 1);
    const double l1 = B3dLength(q[1] - q[0]);
    double rest = x - (l1 - l0);
    form->SetLaenge(s, l1);
    // The rest goes to the neighbours in the direction of the change, up to their limits.
    for (int g = s + static_cast<int>(sigma); g >= 0 && g < form->AnzahlLaengen(); g += static_cast<int>(sigma)) {
        const auto grenze = SegmentGrenzen.find(g);
        const double c = form->GetLaenge(g);
        if (grenze != SegmentGrenzen.end() && grenze->second > c) {
            if (grenze->second > c + rest) {
                form->SetLaenge(g, c + rest);
                rest = 0;
            } else {
                rest -= grenze->second - c;
                form->SetLaenge(g, grenze->second);
            }
        }
        if (!Gesetzt(rest))
            break;
    }
    B3dPoint delta;
    if (s == form->Einfuegepunkt)
        delta = q[0] - p[0];
    else if (s + 1 == form->Einfuegepunkt)
        delta = q[1] - p[1];
    for (Besitz<BewVerlegung>& v : item.Verlegungen) {
        v->Strecke.von = v->Strecke.von + delta;
        v->Strecke.bis = v->Strecke.bis + delta;
    }
}

void BewAuswahl::BegrenzeAnEbene(const char* dir, double zul, std::vector<B3dPoint>& q, int ende)
{
    if (q.size() < 2 || (ende != 0 && ende != 1))
        return;
    const std::string_view d(dir ? dir : "");
    B2dPoint s;
    if (d == "X" || d == "Z") {
        const bool x = d == "X";
        const B2dPoint p1 = x ? B2dPoint {zul, 0} : B2dPoint {0, zul};
        const B2dPoint p2 = x ? B2dPoint {zul, 1} : B2dPoint {1, zul};
        if (Schnitt({q[0].x, q[0].z}, {q[1].x, q[1].z}, p1, p2, s)) {
            q[ende].x = s.x;
            q[ende].z = s.y;
        }
    } else if (d == "Y") {
        if (Schnitt({q[0].y, q[0].z}, {q[1].y, q[1].z}, {zul, 0}, {zul, 1}, s)) {
            q[ende].y = s.x;
            q[ende].z = s.y;
        }
    }
}

void BewAuswahl::ReduziereAufSegmente(Bewehrung& item) const
{
    if (!item.Eisen)
        return;
    BewStab stab = item.Eisen->GetStab(0);
    if (!stab.Biegeform)
        return;
    for (int k = 0; k < stab.Biegeform->AnzahlLaengen(); ++k)
        if (k != SegmentBeginn && k != SegmentEnde)
            stab.Biegeform->SetLaenge(k, 0);
    item.Eisen->SetStab(stab);
}
