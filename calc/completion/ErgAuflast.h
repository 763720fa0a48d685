// Surcharge loads ("Auflast"): the weight of the body a load stands for and
// its centre of gravity, from the body model.
#pragma once

#include "kernel/text.h"

#include <functional>

class ArbeitsXML;
class XMLParser;

// The section completion the body model needs (section values and outlines).
using Querschnittswerte = std::function<Ttext(ArbeitsXML&)>;

// ablauf stands at the Ergänzung element. A divisor of 0 or below, or a
// document without a body model, leaves 100000 in the load's Wert.
void ErgaenzeAuflast(ArbeitsXML& arbeit, XMLParser& ablauf, const Querschnittswerte& querschnittswerte);
