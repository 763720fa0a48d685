#pragma once

#include "calc/pipeline/BerNachbearbeitung.h"

class BerNachbearbeitungEC7 : public BerNachbearbeitung { };
