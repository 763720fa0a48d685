#pragma once

#include "calc/checkbase/BerNachbearbeitung.h"

class BerNachbearbeitungEC3 : public BerNachbearbeitung { };
