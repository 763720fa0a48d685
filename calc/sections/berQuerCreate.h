// The section class for a type text of the component document.
#pragma once
#include "calc/sections/berQuer.h"

// A new default section of the class the type text names (exact, case-sensitive bytes);
// null for any other text or when the heap is exhausted. The caller owns it.
berQuer* berQuerCreate(Ttext typ);
