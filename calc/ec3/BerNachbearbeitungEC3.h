// The post-processing of the EC3 results.
#pragma once

#include "calc/checkbase/BerNachbearbeitung.h"

class BerNachbearbeitungEC3 : public BerNachbearbeitung { };
