// Where the EC2 check keeps the values the member aggregation moves.
#pragma once

#include "calc/checkbase/EC2Felder.h"

const EC2Felder& EC2Aggregatfelder();
