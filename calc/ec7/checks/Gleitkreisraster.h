// The centres a slope-failure search tries and the slice boundaries under one of its circles.
#pragma once

#include "geometry/B2dPoint.h"

#include <vector>

using Rasterpunkt = B2dPoint;

// The offsets of the centres from the first one, row by row upwards, each row to the air side:
// (-i · raster, j · raster) for j = 0 … ⌊bereichY / raster⌋, i = 0 … ⌊bereichX / raster⌋; raster 0 tries the first
// centre alone, a negative extent none. A negative or non-finite raster and a grid of more centres than the search
// may try are refused (std::invalid_argument naming the value).
std::vector<Rasterpunkt> Mittelpunktversaetze(double raster, double bereichX, double bereichY);

// Refuses a slice width that is not greater than 0 (std::invalid_argument naming it): it would cut for ever.
void PruefeLamellenbreite(double lamBreite);

// The slice boundaries sorted by x, a point nearer than a tenth of a centimetre to the one before it dropped (the
// first kept), every gap of lamBreite or more cut into pieces at most lamBreite wide by points at y 0, then near
// points dropped again. A lamBreite that is not greater than 0 would cut for ever and is refused.
std::vector<Rasterpunkt> Lamellengrenzen(std::vector<Rasterpunkt> punkte, double lamBreite);
