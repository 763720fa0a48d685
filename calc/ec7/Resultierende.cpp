#include "calc/ec7/GrundbauModell.h"

int GrundbauModell::Resultierende()
{
    ResStaendig = ::Resultierende(LastenStaendig, gamma_H, gamma_V);
    ResGesamt = ::Resultierende(LastenGesamt, gamma_H, gamma_V);
    return 0;
}
