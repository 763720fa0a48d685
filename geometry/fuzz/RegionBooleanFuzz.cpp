// Arbitrary outlines (self-crossing, degenerate, with arcs) through the region operations
// and the section values: answers or a reported failure, never a crash.

#include "geometry/B2dArc.h"
#include "geometry/B2dLine.h"
#include "geometry/B2dRegion.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Reads small signed grid coordinates so that shared corners and edges are common.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) { }

    bool Empty() const { return pos_ >= size_; }
    int Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    double Coordinate() { return static_cast<double>(static_cast<std::int8_t>(Byte())) / 4.0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// One contour: a byte gives the corner count and which edges bulge into arcs.
B2dContour ReadContour(Reader& in)
{
    const int head = in.Byte();
    const int corners = 1 + head % 12;
    B2dPoint pts[12];
    for (int i = 0; i < corners; ++i)
        pts[i] = {in.Coordinate(), in.Coordinate()};
    B2dContour c;
    for (int i = 0; i < corners; ++i) {
        const B2dPoint a = pts[i], b = pts[(i + 1) % corners];
        const int bulge = in.Byte();
        if (bulge % 4 == 0) {
            auto arc = std::make_unique<B2dArc>();
            const B2dPoint mid = (a + b) / 2.0 + B2dUnitNormal(b - a) * ((bulge / 4 - 32) / 16.0);
            if (arc->SetThroughPoints(a, mid, b) == 0) {
                c.Add(std::move(arc));
                continue;
            }
        }
        c.Add(std::make_unique<B2dLine>(a, b));
    }
    return c;
}

B2dRegion ReadRegion(Reader& in)
{
    B2dRegion r;
    const int count = in.Byte() % 3;
    for (int k = 0; k <= count && !in.Empty(); ++k)
        r.AddContour(ReadContour(in));
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Reader in(data, size);
    B2dRegion a = ReadRegion(in), b = ReadRegion(in), r;
    const int op = in.Byte() % 3;
    const bool ok = op == 0 ? a.Intersect(b, r) : op == 1 ? a.Unite(b, r) : a.Subtract(b, r);
    if (!ok && r.Count() != 0)
        __builtin_trap();  // a failure must not hand back a partial result
    (void)r.SectionValues();
    B2dIntersectionList list;
    if (!a.contours.empty() && !b.contours.empty() && !b.contours[0].segments.empty())
        a.Intersections(*b.contours[0].segments[0], list);
    return 0;
}
