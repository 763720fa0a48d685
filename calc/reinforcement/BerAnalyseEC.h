// The analyses of the Eurocodes; until the selection subsystem fills them
// in they decide as the plain analysis does.
#pragma once

#include "calc/pipeline/BerAnalyse.h"

class BerAnalyseEC2 : public BerAnalyse { };
class BerAnalyseEC3 : public BerAnalyse { };
class BerAnalyseEC5 : public BerAnalyse { };
class BerAnalyseEC7 : public BerAnalyse { };
