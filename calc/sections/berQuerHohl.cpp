#include "calc/sections/berQuerHohl.h"
#include "calc/sections/SectionTolerance.h"
#include "calc/sections/SectionXml.h"
#include <numbers>

void berQuerREH::ReadParameters(XMLParser& doc)
{
    if (!sections::ChildNumber(doc, "h", h))
        h = sections::ChildNumberOr0(doc, "b");
    ReadNumbers(doc, {{"b", &b}, {"r", &r}, {"s", &s}});
}

void berQuerREH::Corners(B2dCornerPolygonList& list, bool)
{
    auto& outer = list.Add(false);
    outer.Add(0, 0, r);
    outer.Add(b, 0, r);
    outer.Add(b, h, r);
    outer.Add(0, h, r);
    auto& inner = list.Add(true);
    const double ri = r / 1.5;
    inner.Add(s, s, ri);
    inner.Add(b - s, s, ri);
    inner.Add(b - s, h - s, ri);
    inner.Add(s, h - s, ri);
}

std::vector<sections::FireRow> berQuerREH::FireRows() const
{
    return {
        {"EEEE", 2 * (b + h), A},
        {"EEEA EEAE", 2 * b + h, A - h * s},
        {"AEEE EAEE", b + 2 * h, A - b * s},
        {"AEAE EAAE AEEA EAEA", b + h, A / 2},
        {"EEAA", 2 * b, 2 * b * s, false},
        {"EAAA AEAA", b, b * s, false},
        {"AAEE", 2 * h, 2 * h * s, false},
        {"AAEA AAAE", h, h * s, false},
    };
}

void berQuerREH::Parts()
{
    const auto H = Direction::Horizontal, V = Direction::Vertical;
    const auto in = Support::Internal;
    AddEdgeParts(partsOuter,
                 {{0, 0, true, H, s, in, false},
                  {0, 2, true, H, s, in, false},
                  {0, 1, true, V, s, in, false},
                  {0, 3, true, V, s, in, false}});
    AddEdgeParts(partsInner,
                 {{1, 0, true, H, s, in, false},
                  {1, 2, true, H, s, in, false},
                  {1, 1, true, V, s, in, false},
                  {1, 3, true, V, s, in, false}});
    AddEdgeParts(partsCentre,
                 {{1, 0, true, H, s, in, false, {0, -s / 2}},
                  {1, 2, true, H, s, in, false, {0, s / 2}},
                  {1, 1, true, V, s, in, false, {s / 2, 0}},
                  {1, 3, true, V, s, in, false, {-s / 2, 0}}});
    SetPartAngles(SectionTol::partAxis, SectionTol::partAxis);
}

void berQuerRUH::ReadParameters(XMLParser& doc)
{
    ReadNumbers(doc, {{"d", &d}, {"s", &s}});
}

void berQuerRUH::Corners(B2dCornerPolygonList& list, bool)
{
    list.Add(false).Add(d / 2, d / 2, d / 2);
    list.Add(true).Add(d / 2, d / 2, d / 2 - s);
}

std::vector<sections::FireRow> berQuerRUH::FireRows() const
{
    return {{"EEEE", std::numbers::pi * d, A}};
}

std::string berQuerRUH::Exposure(XMLParser& doc) const
{
    return sections::ChildText(doc, "Oben") == "Ein" ? "EEEE" : "";
}
