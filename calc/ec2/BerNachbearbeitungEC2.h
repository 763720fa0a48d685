#pragma once

#include "calc/checkbase/BerNachbearbeitung.h"

class BerNachbearbeitungEC2 : public BerNachbearbeitung { };
