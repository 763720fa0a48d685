// The foundation and retaining-wall check. It owns its input record and the
// foundation model the partial checks compute on; a clone owns deep copies
// of both.
#pragma once

#include "calc/ec7/GrundbauDaten.h"
#include "calc/ec7/GrundbauModell.h"
#include "calc/checkbase/BerNachweis.h"

class BerNachEC7 : public BerNachweis {
public:
    BerNachEC7();
    BerNachEC7(const BerNachEC7& other);
    ~BerNachEC7() override;

    BerNachweis* Clone() const override;
    Ttext Name() const override;

    GrundbauDaten Daten;
    GrundbauModell Modell;
};
