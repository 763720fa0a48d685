// The post-processing of the EC7 results.
#pragma once

#include "calc/checkbase/BerNachbearbeitung.h"

class BerNachbearbeitungEC7 : public BerNachbearbeitung { };
