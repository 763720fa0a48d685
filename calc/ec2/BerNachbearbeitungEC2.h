#pragma once

#include "calc/pipeline/BerNachbearbeitung.h"

class BerNachbearbeitungEC2 : public BerNachbearbeitung { };
