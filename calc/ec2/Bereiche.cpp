#include "calc/ec2/Bereiche.h"

#include "geometry/B2dLine.h"

#include <algorithm>
#include <memory>

B2dRegion Rechteckbereich(double x0, double y0, double x1, double y1)
{
    const double xa = std::min(x0, x1), xb = std::max(x0, x1), ya = std::min(y0, y1), yb = std::max(y0, y1);
    const B2dPoint p[4] = {{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}};
    B2dContour kontur;
    for (int i = 0; i < 4; ++i)
        kontur.Add(std::make_unique<B2dLine>(p[i], p[(i + 1) % 4]));
    kontur.flags = B2dContour::Closed;
    B2dRegion r;
    r.AddContour(kontur);
    return r;
}

B2dRegion Schnittbereich(const B2dRegion& a, const B2dRegion& b)
{
    B2dRegion erste, zweite, schnitt;
    erste.Assign(a);
    zweite.Assign(b);
    if (!erste.Intersect(zweite, schnitt))
        schnitt.Clear();
    return schnitt;
}
