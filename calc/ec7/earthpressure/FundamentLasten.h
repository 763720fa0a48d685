// The loads of the ground above the foundation on the toe ("S2") and heel
// ("S3") members: soil weight and the terrain surcharges over them.
#pragma once

#include "calc/ec7/StuetzmauerModell.h"
#include "calc/ec7/earthpressure/WandErddruckLasten.h"

#include <string>

class XMLParser;

// The loads as one text, toe before heel.
std::string FundamentLasten(const StuetzmauerModell& wand, int format);

// "<Lasten Typ='Fundament'>" with those loads as the last child of the element at ort (nothing without one).
void FundamentLastenToXML(XMLParser& doc, const Lastort& ort, const StuetzmauerModell& wand, int format);
