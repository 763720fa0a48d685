// The EC7 input readers of the statics-model path: soils, terrain, the
// retaining wall from the frame nodes and the foundation element, the
// earth-pressure shares and the supplement loads of the completion "Erddruck".
#pragma once

#include "calc/ec7/GrundbauDaten.h"

#include <string>

class XMLParser;

// The foundation kind of Typ followed by Art of "/mavrost/Plattensystem"; 0 when unknown.
int32_t Fundamentart(const std::string& typUndArt);

// The input of the statics model: pass at the element being read, eingabe the
// document with "/mavrost/Ergänzung[@Typ='Erddruck']".
void GrundbauErgaenzungLasten(XMLParser& eingabe, XMLParser& pass, GrundbauDaten& d);

// The soil above the base for both soils; the partial factors of the Gamma of typ, all 1.0 without one.
void GrundbauBoedenSTM(XMLParser& doc, BodenDaten& boden, const std::string& typ);
void GrundbauGelaende(XMLParser& doc, FundamentDaten& f);
void GrundbauFundamentSTM(XMLParser& doc, GrundbauDaten& d);
// At "/mavrost/Plattensystem" of a retaining wall.
void GrundbauStuetzmauer(XMLParser& doc, GrundbauDaten& d);
void GrundbauErddruckAnteile(XMLParser& doc, StuetzmauerDaten& w);
// The terrain and wall loads of the Lasten element at pfad (retaining walls only).
void GrundbauGelaendeLasten(XMLParser& doc, GrundbauDaten& d, const std::string& pfad);
void GrundbauWandLasten(XMLParser& doc, GrundbauDaten& d, const std::string& pfad);
