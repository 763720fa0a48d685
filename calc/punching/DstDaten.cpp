#include "calc/punching/DstDaten.h"

#include "calc/common/NichtVerfuegbar.h"

void DstDaten::BewVerlegung(XMLParser&, XMLParser&)
{
    throw NichtVerfuegbar("Die Verlegung der Durchstanzbewehrung");
}

void InitDstDatenVector(std::vector<DstDaten>& records)
{
    records.assign(1, DstDaten());
}
