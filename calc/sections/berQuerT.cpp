/*
 * Reads the dimensions of the T and turns them into ten corners, from which the common profile
 * reading gets the outline and the plate parts. The order of the corners is fixed, because the
 * parts pick their edges by corner number.
 */
#include "calc/sections/berQuerT.h"
#include "calc/sections/SectionTolerance.h"
#include "calc/sections/berQuerI.h"

namespace {

// A toe radius the document leaves out: 0, or the marker the program writes for none.
bool NoRadius(double r)
{
    return r == 0.0 || r == SectionTol::noRadius;
}

}  // namespace

void berQuerT::ReadParameters(XMLParser& doc)
{
    ReadNumbers(doc, {{"h", &h}, {"b", &b}, {"tw", &tw}, {"tf", &tf}, {"tf", &rt}, {"r2", &r2}, {"r3", &r3}});
}

void berQuerT::Corners(B2dCornerPolygonList& list, bool built)
{
    double m = 0.02, root = rt;
    if (NoRadius(r2) && NoRadius(r3)) {
        // Parallel faces; the root fillets stay as tiny arcs.
        m = 0.0;
        root = SectionTol::noRadius;
    }
    if (built)
        rt = root;
    // Depth of flange plus root, where the flange is tf thick a quarter of the width in from its
    // tip. For b = 10 and tw = tf = root = 1.1 this is 2.2 + 0.02 * 0.85 = 2.217.
    const double F = tf + root + m * (b / 4 - tw / 2 - root);
    const double yw = h - F + root;
    // The stem is tw thick at half height, so each face lies m * h / 2 further in at the free end
    // and dx further out at the root.
    const double dx = m * (h / 2 - F);
    auto& p = list.Add(false);
    p.Add(b / 2 - tw / 2 + m * h / 2, 0, r3);
    p.Add(b / 2 + tw / 2 - m * h / 2, 0, r3);
    p.Add(b / 2 + tw / 2 + dx, yw, root);
    p.Add(b, h - tf + m * b / 4, r2);
    p.Add(b, h);
    p.Add(b / 2 + tw / 2 + root, h);
    p.Add(b / 2 - tw / 2 - root, h);
    p.Add(0, h);
    p.Add(0, h - tf + m * b / 4, r2);
    p.Add(b / 2 - tw / 2 - dx, yw, root);
}

std::vector<sections::FireRow> berQuerT::FireRows() const
{
    return sections::HalfIFireRows(b, h, tw, tf, rt, A);
}

void berQuerT::Parts()
{
    StemAndFlangeParts(tw, tf);
    SetPartAngles(tf, tf);
}
