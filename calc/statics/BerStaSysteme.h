// The statics systems the factory creates from the statics type.
#pragma once

#include "calc/statics/BerStaGB.h"
#include "calc/statics/BerStaRahmen.h"
#include "calc/statics/BerStaSK.h"
#include "calc/statics/BerStatik.h"
#include "calc/statics/plate/BerStaFem.h"
