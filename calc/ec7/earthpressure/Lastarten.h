// The load kinds of the foundation rows: designation, the statics bars they
// act on, and the name suffix of the passive earth pressure.
#pragma once

#include "kernel/text.h"

#include <cstdint>

Ttext GrundbauLastname(int32_t art);
// "S1" stem, "S2" toe, "S3" heel, or lists of them; " " for kinds without bars.
Ttext GrundbauStabname(int32_t art);
// "-Ep" for the passive kinds 3, 12, 13 and 21, else "".
Ttext GrundbauEpZusatz(int32_t art);
