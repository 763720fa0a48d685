// The post-processing of the EC5 results.
#pragma once

#include "calc/checkbase/BerNachbearbeitung.h"

class BerNachbearbeitungEC5 : public BerNachbearbeitung { };
