#pragma once

#include "calc/checkbase/BerNachbearbeitung.h"

class BerNachbearbeitungEC5 : public BerNachbearbeitung { };
