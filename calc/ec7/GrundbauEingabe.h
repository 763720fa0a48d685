// The EC7 input readers of the statics-model path: soils, terrain, the
// retaining wall from the frame nodes and the foundation element, the
// earth-pressure shares and the supplement loads of the completion "Erddruck".
#pragma once

#include "calc/ec7/GrundbauDaten.h"

#include <filesystem>
#include <functional>
#include <string>

class XMLParser;

// The foundation kind of Typ followed by Art of "/mavrost/Plattensystem"; 0 when unknown.
int32_t Fundamentart(const std::string& typUndArt);
// The name of a kind, as Typ and Art give it ("PunktFundament").
const char* Fundamentartname(int32_t art);
bool IstStuetzmauer(int32_t art);
// Strip foundations and walls are computed per metre run.
inline bool Streifen(int32_t art)
{
    return art >= 4 && art <= 7;
}

// At "/mavrost/Plattensystem": kind, connection, dimensions and the base friction.
void GrundbauPlattensystem(XMLParser& doc, FundamentDaten& f);
// The base inclination from the two heights, when the document has soils.
void GrundbauSohlneigung(XMLParser& doc, FundamentDaten& f);

// The check input of the walk's level pass stands at (Grundbau, Zustand or the check entry): names,
// the check's definition and combination type, once per run the settlement tables of the data folder,
// soils with the Gamma set of that type, terrain, foundation with its kind's data and parameters.
void GrundbauEingabe(XMLParser& pass, GrundbauDaten& d, const std::filesystem::path& datenordner);

// The input of the statics model: pass at the element being read, eingabe the
// document with "/mavrost/Ergänzung[@Typ='Erddruck']".
void GrundbauErgaenzungLasten(XMLParser& eingabe, XMLParser& pass, GrundbauDaten& d);

// Inside "/mavrost/Böden": the nine partial factors of the Gamma set of typ; false, leaving them, without one.
bool GrundbauTeilfaktoren(XMLParser& doc, BodenDaten& b, const std::string& typ);
// The soil above the base for both soils; the partial factors of the Gamma of typ, all 1.0 without one.
void GrundbauBoedenSTM(XMLParser& doc, BodenDaten& boden, const std::string& typ);
void GrundbauGelaende(XMLParser& doc, FundamentDaten& f);
void GrundbauFundamentSTM(XMLParser& doc, GrundbauDaten& d);
// At "/mavrost/Plattensystem" of a retaining wall.
void GrundbauStuetzmauer(XMLParser& doc, GrundbauDaten& d);
void GrundbauErddruckAnteile(XMLParser& doc, StuetzmauerDaten& w);
// Moves the document to a Lasten element; false when there is none.
using Lastenort = std::function<bool(XMLParser&)>;
// The Lasten element at an absolute path of fixed text.
Lastenort LastenBei(const char* pfad);
// The terrain and wall loads of the Lasten element at ort (retaining walls only).
void GrundbauGelaendeLasten(XMLParser& doc, GrundbauDaten& d, const Lastenort& ort);
void GrundbauWandLasten(XMLParser& doc, GrundbauDaten& d, const Lastenort& ort);
