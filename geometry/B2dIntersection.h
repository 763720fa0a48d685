#pragma once

#include <vector>

// One meeting point of two segments or boundaries: "this" is the side whose operation
// produced the record, "other" the argument.
struct B2dIntersection {
    enum Flags : int {
        CrossToLeft = 1,  // the other boundary crosses to the left side of this one
        CrossToRight = 2,  // ... to the right side
        OnThis = 4,  // the point lies on this segment
        OnOther = 8,  // the point lies on the other segment
        TangentContact = 16,  // the curves touch (double root)
        TouchLeft = 32,  // the other boundary touches from the left without crossing
        TouchRight = 64,  // ... from the right
        Overlap = 128,  // an end of a stretch where collinear lines run on each other
        Along = 256,  // the other contour runs along this one here: neither side decided
        Discard = 0x8000,  // marked for removal
    };
    static constexpr int Crossing = CrossToLeft | CrossToRight;
    static constexpr int Classes = CrossToLeft | CrossToRight | TouchLeft | TouchRight;

    double x = 0.0;
    double y = 0.0;
    double t = 0.0;  // parameter on this segment
    double u = 0.0;  // parameter on the other segment
    int segment = 0;
    int otherSegment = 0;
    int contour = 0;
    int otherContour = 0;
    int flags = 0;
};

using B2dIntersectionList = std::vector<B2dIntersection>;

// Exchanges the roles of this and other in every record from index first on.
void SwapIntersectionSides(B2dIntersectionList& list, std::size_t first = 0);
