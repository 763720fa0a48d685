#include "calc/punching/DstDaten.h"

void InitDstDatenVector(std::vector<DstDaten>& records)
{
    records.assign(1, DstDaten());
}
