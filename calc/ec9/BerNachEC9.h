// The aluminium check to EN 1999.
#pragma once

#include "calc/checkbase/BerNachweis.h"

class BerNachEC9 : public BerNachweis {
public:
    BerNachweis* Clone() const override;
    Ttext Name() const override;
};
