#pragma once

#include "calc/pipeline/BerNachbearbeitung.h"

class BerNachbearbeitungEC3 : public BerNachbearbeitung { };
