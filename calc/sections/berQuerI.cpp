#include "calc/sections/berQuerI.h"
#include <numbers>

namespace sections {

std::vector<FireRow> HalfIFireRows(double b, double h, double tw, double tf, double r, double A)
{
    const double U = 2 * b + 2 * h - (4 - std::numbers::pi) * r;
    return {
        {"EEEE", U, A},
        {"EEEA EEAE", U - h - tf, A},
        {"EAEE", U - tw, A},
        {"AEEE AAEE", U - b, A},
        {"AEAE EAAE AEEA EAEA", U / 2 + b / 2, A},
        {"EAAA AEAA EEAA", b + 2 * tf, b * tf, false},
        {"AAEA AAAE", h, tw * h / 2 + A / 2},
    };
}

}  // namespace sections

void berQuerIForm::ReadParameters(XMLParser& doc)
{
    ReadNumbers(doc, {{"h", &h}, {"b", &b}, {"tw", &tw}, {"tf", &tf}});
    if (sloped)
        ReadNumbers(doc, {{"tw", &r}, {"r1", &r1}});
    else
        ReadNumbers(doc, {{"r", &r}});
}

berQuerIForm::Faces berQuerIForm::FlangeFaces() const
{
    // Sloped flanges fall by 14 %; tf holds b/4 from the toe.
    if (sloped)
        return {(b - tw) / 2, (b + tw) / 2, tf - 0.14 * b / 4, tf + 0.14 * (b / 4 - tw / 2 - r), r1};
    return {(b - tw) / 2, (b + tw) / 2, tf, tf, 0.0};
}

void berQuerIForm::TopFlangeCorners(B2dCornerPolygon& p) const
{
    const auto [left, right, yT, yR, rt] = FlangeFaces();
    p.Add(right, h - yR, r);
    p.Add(b, h - yT, rt);
    p.Add(b, h);
    p.Add(right + r, h);
    p.Add(left - r, h);
    p.Add(0, h);
    p.Add(0, h - yT, rt);
    p.Add(left, h - yR, r);
}

void berQuerI::Corners(B2dCornerPolygonList& list, bool)
{
    auto& p = list.Add(false);
    const auto [left, right, yT, yR, rt] = FlangeFaces();
    p.Add(0, 0);
    p.Add(left - r, 0);
    p.Add(right + r, 0);
    p.Add(b, 0);
    p.Add(b, yT, rt);
    p.Add(right, yR, r);
    TopFlangeCorners(p);
    p.Add(left, yR, r);
    p.Add(0, yT, rt);
}

std::vector<sections::FireRow> berQuerI::FireRows() const
{
    const double U = 4 * b + 2 * h - 2 * tw - (8 - 2 * std::numbers::pi) * r;
    return {
        {"EEEE", U, A},
        {"EEEA EEAE", U / 2 + b, A},
        {"AEEE EAEE", U - b, A},
        {"AEAE EAAE AEEA EAEA", U / 2, A},
        {"AAEE", U - 2 * b, A},
        {"EAAA AEAA EEAA", b + 2 * tf, b * tf, false},
        {"AAEA AAAE", U / 2 - b, tw * h / 2 + A / 2},
    };
}

void berQuerI::Parts()
{
    const auto H = Direction::Horizontal, V = Direction::Vertical;
    const auto out = Support::Outstand, in = Support::Internal;
    AddEdgeParts(partsOuter,
                 {{0, 0, false, H, tf, out, false},
                  {0, 2, true, H, tf, out, false},
                  {0, 8, false, H, tf, out, false},
                  {0, 10, true, H, tf, out, false},
                  {0, 13, true, V, tw, in, false}});
    AddEdgeParts(partsInner,
                 {{0, 14, true, H, tf, out, false},
                  {0, 4, false, H, tf, out, false},
                  {0, 6, true, H, tf, out, false},
                  {0, 12, false, H, tf, out, false},
                  {0, 5, false, V, tw, in, false}});
    const B2dPoint down {0, -tf / 2}, up {0, tf / 2};
    AddEdgeParts(partsCentre,
                 {{0, 14, true, H, tf, out, false, down},
                  {0, 4, false, H, tf, out, false, down},
                  {0, 6, true, H, tf, out, false, up},
                  {0, 12, false, H, tf, out, false, up},
                  {0, 5, false, V, tw, in, false, {}, {}, true}});
    SetPartAngles(SlopeTolerance(), SlopeTolerance());
}

void berQuerI_2::Corners(B2dCornerPolygonList& list, bool)
{
    auto& p = list.Add(false);
    const Faces f = FlangeFaces();
    p.Add(f.left, 0);
    p.Add(f.right, 0);
    TopFlangeCorners(p);
}

std::vector<sections::FireRow> berQuerI_2::FireRows() const
{
    return sections::HalfIFireRows(b, h, tw, tf, r, A);
}

void berQuerI_2::Parts()
{
    StemAndFlangeParts(tw, tf);
    SetPartAngles(tf, SlopeTolerance());
}

ShearAreas berQuerI::Schubflaechen() const
{
    const double hw = h - 2 * tf;
    return {A - hw * tw, A - 2 * b * tf + (tw + 2 * r) * tf};
}
