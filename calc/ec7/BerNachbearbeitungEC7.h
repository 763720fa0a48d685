#pragma once

#include "calc/checkbase/BerNachbearbeitung.h"

class BerNachbearbeitungEC7 : public BerNachbearbeitung { };
