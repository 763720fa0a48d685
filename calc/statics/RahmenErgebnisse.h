// The frame results transfer: the result records of the frame model become
// load-case results in the document's units, per side of every position.
#pragma once

#include "calc/statics/LFErgebnisse.h"
#include "calc/statics/NamensListe.h"
#include "calc/statics/RahmenModell.h"

void UebertrageErgebnisse(const RahmenModell& m, NamensListe& namen, LFErgebnisse& ergebnisse);
