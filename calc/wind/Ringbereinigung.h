// Needless vertices of a closed ring: nearly straight on, or at an edge too short to matter.
#pragma once

#include "calc/wind/Geos.h"

namespace wind {

// The closed ring without its needless vertices, closed again; empty when
// fewer than four points remain.
Ring BereinigterRing(Ring ring);

}  // namespace wind
