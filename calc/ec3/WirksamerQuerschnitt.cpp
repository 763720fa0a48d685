// The values of a reduced outline come from the outline alone: the stated values of the gross section
// (A, I, W) must not win over it.
#include "calc/ec3/WirksamerQuerschnitt.h"

std::shared_ptr<const Bruttoumriss> BruttoumrissVon(const B2dRegion& umriss)
{
    auto b = std::make_shared<Bruttoumriss>();
    b->region.Assign(umriss);
    if (b->region.Area() < 0)
        b->region.Reverse();
    b->region.BoundingBox(b->max, b->min);
    b->flaeche = b->region.Area();
    b->schwerpunkt = b->region.Centroid();
    return b;
}

berQuer* QuerschnittMitUmriss(const berQuer& basis, const B2dRegion& umriss)
{
    berQuer* q = basis.Clone();
    q->outline.Assign(umriss);
    q->A = q->Iy = q->Iz = q->Wy = q->Wz = q->alf = q->I2 = q->I3 = q->i2 = q->i3 = q->W2 = q->W3 = 0;
    q->alfGiven = false;
    q->axes.clear();
    q->zeroLine.clear();
    q->berQuer::Compute();
    q->polygons.Clear();
    B2dPolygonList::FromRegion(q->polygons, q->outline);
    return q;
}
