#include "calc/ec7/BerNachEC7.h"

BerNachweis* BerNachEC7::Clone() const { return new BerNachEC7(*this); }
Ttext BerNachEC7::Name() const { return "EC7"; }
