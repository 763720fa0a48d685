// The timber check to EN 1995.
#pragma once

#include "calc/checkbase/BerNachweis.h"

class BerNachEC5 : public BerNachweis {
public:
    BerNachweis* Clone() const override;
    Ttext Name() const override;
};
