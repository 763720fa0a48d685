/*
 * Builds three channel shapes from their dimensions: corner polygon, heated perimeter and plate
 * parts. FireRows of each shape works out its own full perimeter and passes it to the shared
 * ChannelRows, which derives partly exposed cases from it. In Parts an edge is named by the corner
 * it starts from, so the numbers there must change together with the order of the points in
 * Corners.
 */
#include "calc/sections/berQuerU.h"
#include "calc/sections/SectionTolerance.h"
#include <numbers>

// Several rows are U less the faces that drop out. With sharp corners, h = 20, b = 7.5 and tw =
// 0.85, U is 68.3 and EEEA leaves 68.3 - 15 - 20 + 1.7 = 35: the outer faces of both flanges and
// the back of the web. The rows that use the area of single plates instead of A carry false.
std::vector<sections::FireRow> berQuerChannel::ChannelRows(double U) const
{
    return {
        {"EEEE", U, A},
        {"EEEA", U - 2 * b - h + 2 * tw, A},
        {"EEAE", U - h, A},
        {"EEAA", 2 * b + 2 * tf, b * tf, false},
        {"AEEE EAEE", U - b, A},
        {"EAEA AEEA", b + h + tf, b * tf + h * tw, false},
        {"EAAE AEAE", U - b - h, A},
        {"EAAA AEAA", b + tf, b * tf, false},
        {"AAEE", U - 2 * b, A},
        {"AAEA", h, h * tw, false},
        {"AAAE", 2 * b + h - 2 * tw, A},
    };
}

void berQuerU::ReadParameters(XMLParser& doc)
{
    ReadNumbers(doc, {{"h", &h}, {"b", &b}, {"tw", &tw}, {"tf", &tf}, {"tw", &rr}, {"r1", &r1}});
}

void berQuerU::Corners(B2dCornerPolygonList& list, bool built)
{
    double m = h <= 30 ? 0.08 : 0.05;
    // Distance from the flange tip at which the thickness is exactly tf; from there the flange
    // thins towards the tip by m per unit of length.
    const double d = h <= 30 ? b / 2 : (b - tw) / 2;
    double root = rr;
    // No toe radius means parallel flanges: the slope becomes zero and the root fillet takes the
    // marker radius.
    if (r1 == 0.0 || r1 == SectionTol::noRadius) {
        m = 0.0;
        root = SectionTol::noRadius;
    }
    // FireRows deducts the fillets with rr, so it has to match the outline that was built.
    if (built)
        rr = root;
    // For h = 20, b = 7.5, tw = root = 0.85 and tf = 1.15: m = 0.08, d = 3.75 and g = 2 + 0.08 *
    // 2.475 = 2.198.
    const double g = tf + root + m * (b - d - tw / 2 - root);
    auto& p = list.Add(false);
    p.Add(0, 0);
    // This point and the later ones at tw + root and at g lie on straight outer faces. They cut
    // off the root zone, so that the outer parts span only the lengths beyond it.
    p.Add(tw + root, 0);
    p.Add(b, 0);
    p.Add(b, tf - m * d, r1);
    p.Add(tw, g - root, root);
    p.Add(tw, h - g + root, root);
    p.Add(b, h - tf + m * d, r1);
    p.Add(b, h);
    p.Add(tw + root, h);
    p.Add(0, h);
    p.Add(0, h - g);
    p.Add(0, g);
}

std::vector<sections::FireRow> berQuerU::FireRows() const
{
    // Each of the two root fillets replaces 2 * rr of sharp corner by an arc of pi / 2 * rr, hence
    // 4 - pi for both.
    return ChannelRows(4 * b + 2 * h - 2 * tw - (4 - std::numbers::pi) * rr);
}

void berQuerU::Parts()
{
    const auto H = Direction::Horizontal, V = Direction::Vertical;
    const auto out = Support::Outstand, in = Support::Internal;
    AddEdgeParts(partsOuter,
                 {{0, 1, true, H, tf, out, true}, {0, 7, false, H, tf, out, true}, {0, 10, true, V, tw, in, true}});
    AddEdgeParts(partsInner,
                 {{0, 3, false, H, tf, out, true}, {0, 5, true, H, tf, out, true}, {0, 4, false, V, tw, in, true}});
    // The centre lines are the inner edges moved by half the thickness towards the outer face.
    AddEdgeParts(partsCentre,
                 {{0, 3, false, H, tf, out, true, {0, -tf / 2}},
                  {0, 5, true, H, tf, out, true, {0, tf / 2}},
                  {0, 4, false, V, tw, in, true, {-tw / 2, 0}}});
    SetPartAngles(tf, SectionTol::partAxis);
}

void berQuerU_K::ReadParameters(XMLParser& doc)
{
    ReadNumbers(doc, {{"h", &h}, {"b", &b}, {"s", &tw}, {"r", &r}});
    // One sheet thickness serves web and flanges; the shared rows need tf as well.
    tf = tw;
}

void berQuerU_K::Corners(B2dCornerPolygonList& list, bool)
{
    const double s = tw;
    auto& p = list.Add(false);
    // The outer radius s + r has the same centre as the inner radius r, which keeps the wall s
    // thick round the bend.
    p.Add(0, 0, s + r);
    p.Add(b, 0);
    p.Add(b, s);
    p.Add(s, s, r);
    p.Add(s, h - s, r);
    p.Add(b, h - s);
    p.Add(b, h);
    p.Add(0, h, s + r);
}

std::vector<sections::FireRow> berQuerU_K::FireRows() const
{
    const double pi = std::numbers::pi;
    // Sharp corners would give 4 b + 2 h - 2 s. The two inner bends take off (4 - pi) r and the
    // two outer ones (4 - pi)(r + s), which adds up to the factors used here.
    return ChannelRows(4 * b + 2 * h - (8 - 2 * pi) * r - (6 - pi) * tw);
}

void berQuerU_K::Parts()
{
    const auto H = Direction::Horizontal, V = Direction::Vertical;
    const auto out = Support::Outstand, in = Support::Internal;
    const double s = tw;
    AddEdgeParts(partsOuter,
                 {{0, 0, true, H, s, out, true}, {0, 6, false, H, s, out, true}, {0, 7, true, V, s, in, true}});
    AddEdgeParts(partsInner,
                 {{0, 2, false, H, s, out, true}, {0, 4, true, H, s, out, true}, {0, 3, false, V, s, in, true}});
    AddEdgeParts(partsCentre,
                 {{0, 2, false, H, s, out, true, {0, -s / 2}},
                  {0, 4, true, H, s, out, true, {0, s / 2}},
                  {0, 3, false, V, s, in, true, {-s / 2, 0}}});
    SetPartAngles(SectionTol::partAxis, SectionTol::partAxis);
}

void berQuerC_K::ReadParameters(XMLParser& doc)
{
    ReadNumbers(doc, {{"h", &h}, {"h1", &h1}, {"b", &b}, {"s", &tw}, {"s", &r}});
    tf = tw;
}

void berQuerC_K::Corners(B2dCornerPolygonList& list, bool)
{
    const double s = tw;
    auto& p = list.Add(false);
    p.Add(0, 0, s + r);
    p.Add(b, 0, s + r);
    p.Add(b, h1);
    p.Add(b - s, h1);
    p.Add(b - s, s, r);
    p.Add(s, s, r);
    p.Add(s, h - s, r);
    p.Add(b - s, h - s, r);
    p.Add(b - s, h - h1);
    p.Add(b, h - h1);
    p.Add(b, h, s + r);
    p.Add(0, h, s + r);
}

std::vector<sections::FireRow> berQuerC_K::FireRows() const
{
    const double pi = std::numbers::pi;
    // Sharp corners would give 4 b + 2 h + 4 h1 - 6 s; the four inner and four outer bends
    // together take off (8 - 2 pi)(2 r + s).
    return ChannelRows(4 * b + 2 * h + 4 * h1 - (16 - 4 * pi) * r - (14 - 2 * pi) * tw);
}

void berQuerC_K::Parts()
{
    const auto H = Direction::Horizontal, V = Direction::Vertical;
    const auto out = Support::Outstand, in = Support::Internal;
    const double s = tw;
    // The flanges count as internal here because a lip holds their outer end; the lips themselves,
    // edges 1 and 9, end free.
    AddEdgeParts(partsOuter,
                 {{0, 0, true, H, s, in, true},
                  {0, 10, false, H, s, in, true},
                  {0, 11, true, V, s, in, true},
                  {0, 1, true, V, s, out, true},
                  {0, 9, false, V, s, out, true}});
    AddEdgeParts(partsInner,
                 {{0, 4, false, H, s, in, true},
                  {0, 6, true, H, s, in, true},
                  {0, 5, false, V, s, in, true},
                  {0, 3, false, V, s, out, true},
                  {0, 7, true, V, s, out, true}});
    // The lips move by +s / 2, away from the web, since their outer face lies at x = b.
    AddEdgeParts(partsCentre,
                 {{0, 4, false, H, s, in, true, {0, -s / 2}},
                  {0, 6, true, H, s, in, true, {0, s / 2}},
                  {0, 5, false, V, s, in, true, {-s / 2, 0}},
                  {0, 3, false, V, s, out, true, {s / 2, 0}},
                  {0, 7, true, V, s, out, true, {s / 2, 0}}});
    SetPartAngles(SectionTol::partAxis, SectionTol::partAxis);
}
