// The post-processing of the EC2 results.
#pragma once

#include "calc/checkbase/BerNachbearbeitung.h"

class BerNachbearbeitungEC2 : public BerNachbearbeitung { };
