#include "calc/sections/berQuerCreate.h"
#include "calc/sections/berQuerBSP.h"
#include "calc/sections/berQuerBalken.h"
#include "calc/sections/berQuerFlansch.h"
#include "calc/sections/berQuerFrei.h"
#include "calc/sections/berQuerHohl.h"
#include "calc/sections/berQuerI.h"
#include "calc/sections/berQuerKoecher.h"
#include "calc/sections/berQuerKreis.h"
#include "calc/sections/berQuerL.h"
#include "calc/sections/berQuerPlatte.h"
#include "calc/sections/berQuerT.h"
#include "calc/sections/berQuerU.h"
#include "kernel/seh.h"
#include <cstring>

namespace {

template <class T> berQuer* Make()
{
    return new T;
}

struct Entry {
    const char* typ;
    berQuer* (*make)();
};

// In the order the program has always tested them; the first match decides.
const Entry kTypes[] = {
    {"Frei", Make<berQuerFrei>},
    {"Sonderform", Make<berQuerFreiStahl>},
    {"Platte", Make<berQuerPlatte>},
    {"BSP_Platte", Make<berQuerBSPPlatte>},
    {"Rechteck", Make<berQuerBalken>},
    {"Vierkantstahl", Make<berQuerBalken>},
    {"Flachstahl", Make<berQuerBalken>},
    {"Balken", Make<berQuerBalken>},
    {"BSP_Rechteck", Make<berQuerBSPBalken>},
    {"Plattenbalken", Make<berQuerPlattenbalken>},
    {"\xdc"
     "berzug",
     Make<berQuerUeberzug>},
    {"Deckensprung", Make<berQuerDeckensprung>},
    {"K\xf6"
     "cher",
     Make<berQuerKoecher>},
    {"Rund", Make<berQuerKreis>},
    {"Rundstahl", Make<berQuerKreis>},
    {"I-Form", Make<berQuerI>},
    {"Schmale I-Form", Make<berQueralteI>},
    {"1/2-I-Form", Make<berQuerI_2>},
    {"Schmale 1/2-I-Form", Make<berQueralteI_2>},
    {"T-Form", Make<berQuerT>},
    {"Rechteck hohl", Make<berQuerREH>},
    {"Quadrat hohl", Make<berQuerREH>},
    {"Rund hohl", Make<berQuerRUH>},
    {"U-Form", Make<berQuerU>},
    {"U-Form kaltv.", Make<berQuerU_K>},
    {"C-Form kaltv.", Make<berQuerC_K>},
    {"L-Form gleich.", Make<berQuerL>},
    {"L-Form ungleich.", Make<berQuerL>},
    {"L-Form gleich. kaltv.", Make<berQuerL_K>},
    {"L-Form ungleich. kaltv.", Make<berQuerL_K>},
    {"Konsole", Make<berQuerKonsole>},
    {"Durchstanzen", Make<berQuerDurchstanzen>},
};

}  // namespace

berQuer* berQuerCreate(Ttext typ)
{
    const char* text = typ;
    if (!text)
        return nullptr;
    for (const auto& entry : kTypes) {
        if (std::strcmp(text, entry.typ) != 0)
            continue;
        try {
            return entry.make();
        } catch (const SEH_TYPE&) {
            return nullptr;
        }
    }
    return nullptr;
}
