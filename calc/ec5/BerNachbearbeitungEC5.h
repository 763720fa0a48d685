#pragma once

#include "calc/pipeline/BerNachbearbeitung.h"

class BerNachbearbeitungEC5 : public BerNachbearbeitung { };
