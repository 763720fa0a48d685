#include "calc/sections/berQuer.h"
#include "calc/sections/SectionTolerance.h"
#include "calc/sections/SectionXml.h"
#include "calc/sections/SegmentRole.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

berQuer* berQuer::Clone() const
{
    return nullptr;
}

Ttext berQuer::TypeName() const
{
    return Ttext();
}

double berQuer::Width(bool) const
{
    return 0.0;
}

double berQuer::GrossArea() const
{
    return 0.0;
}

double berQuer::FlangeThickness() const
{
    return 0.0;
}

void berQuer::FromXML(XMLParser& doc)
{
    using sections::ChildNumber;
    using sections::ChildNumberOr0;
    doc.SavePosition("PosBase");
    VerschiebungY = ChildNumberOr0(doc, "VerschiebungY");
    VerschiebungZ = ChildNumberOr0(doc, "VerschiebungZ");
    A = ChildNumberOr0(doc, "A");
    Wy = ChildNumberOr0(doc, "Wy");
    Wz = ChildNumberOr0(doc, "Wz");
    if (ChildNumber(doc, "alf", alf))
        alfGiven = true;
    ChildNumber(doc, "I2", I2);
    ChildNumber(doc, "I3", I3);
    It = ChildNumberOr0(doc, "It");
    if (sections::HasChild(doc, "Brandschutz"))
        Brandschutz = TextToInt(doc.GetChildElementData());
    const std::pair<const char*, bool*> faces[] = {{"Oben", &Oben},
                                                   {"Unten", &Unten},
                                                   {"Links", &Links},
                                                   {"Rechts", &Rechts}};
    for (const auto& [name, flag] : faces)
        if (sections::HasChild(doc, name))
            *flag = doc.GetChildElementData() == "Ein";
    if (doc.IntoElement())
        GeometryFromXML(doc);
    doc.RestorePosition("PosBase");
}

void berQuer::Reset()
{
    Name = "";
    Typ = "";
    infoText = "";
    A = Iy = Iz = Wy = Wz = alf = I2 = I3 = i2 = i3 = W2 = W3 = It = AmV = AmVFactor = 0.0;
    sectionClass = 0;
    Schwerpunkt = Max = Min = MaxVerdreht = MinVerdreht = B2dPoint {};
    Verdrehung = 0.0;
    polygons.Clear();
    outline.Clear();
    axes.clear();
    partsCentre.clear();
    partsOuter.clear();
    partsInner.clear();
    infoAsResult = 1;
    Brandschutz = 0;
    Oben = Unten = Links = Rechts = false;
    alfGiven = false;
    AmVAreaMissing = false;
}

void berQuer::SetFireFactor(double perimeter, double divisor)
{
    if (divisor > SectionTol::zero) {
        AmV = 100.0 * perimeter / divisor;
        AmVFactor = 1.0;
        AmVAreaMissing = false;
    } else {
        AmVAreaMissing = true;
    }
}

void berQuer::ApplyFireTable(const std::string& exposure, std::span<const sections::FireRow> rows)
{
    const sections::FireRow* row = sections::FindFireRow(exposure, rows);
    if (!row)
        return;
    if (row->usesArea && !(A > SectionTol::zero))
        AmVAreaMissing = true;
    else
        SetFireFactor(row->perimeter, row->divisor);
}

void berQuer::AddRoundParts(double c, double t, sections::Support support)
{
    if (outline.Count() == 0)
        return;
    for (auto* parts : {&partsOuter, &partsInner, &partsCentre}) {
        PlatePart part;
        if (!sections::MakePart({0, 0}, {0, 0}, sections::Direction::Horizontal, t, support, false, part))
            continue;
        part.c = c;
        part.ct = c / t;
        parts->push_back(part);
    }
    SetPartAngles(SectionTol::partAxis, SectionTol::partAxis);
}

void berQuer::PlaceOutline(bool stored, B2dCornerPolygonList& list, bool useReferencePoint)
{
    if (!stored) {
        BuildRegion(list, useReferencePoint);
        return;
    }
    B2dRegion built;
    BuildContours(list, built);
    sections::AdoptRoles(built, outline);
}

void berQuer::FixAngle()
{
    alfGiven = true;
    alf = 0.0;
}

void berQuer::AddEdgeParts(HeapVector<PlatePart>& parts, std::initializer_list<EdgePart> edges) const
{
    for (const auto& edge : edges) {
        if (edge.contour >= outline.Count())
            continue;
        B2dPoint from, to;
        if (!sections::EdgeEnds(outline.contours[static_cast<std::size_t>(edge.contour)], edge.corner, from, to))
            continue;
        B2dPoint end1 = (edge.end1AtCorner ? from : to) + edge.shift + edge.end1Offset;
        B2dPoint end2 = (edge.end1AtCorner ? to : from) + edge.shift;
        if (edge.onAxis)
            end1.x = end2.x = VerschiebungY + edge.shift.x;
        PlatePart part;
        if (sections::MakePart(end1, end2, edge.direction, edge.t, edge.support, edge.unsymmetric, part))
            parts.push_back(part);
    }
}

void berQuer::SetPartAngles(double horizontal, double vertical)
{
    for (auto* parts : {&partsOuter, &partsInner, &partsCentre})
        for (auto& part : *parts)
            sections::SetPartAngle(part, horizontal, vertical);
}
