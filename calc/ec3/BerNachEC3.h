// The steel check to EN 1993.
#pragma once

#include "calc/checkbase/BerNachweis.h"

class BerNachEC3 : public BerNachweis {
public:
    BerNachweis* Clone() const override;
    Ttext Name() const override;
};
