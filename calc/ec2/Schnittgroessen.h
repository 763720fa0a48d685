// The internal-force readers: the statics results of one extreme-value entry into the member record.
#pragma once

#include "kernel/text.h"

class ErgebnisCache;
class XMLParser;

namespace B1992 {
class Adapter;
}

// Moments, forces, shears, deflections and the design flags of a member place.
void GetSchnittgroessen(XMLParser& input, XMLParser& pass, const ErgebnisCache& cache, B1992::Adapter& a,
                        const Ttext& typ);
// Whether two member records hold, bit for bit, the same values of what GetSchnittgroessen reads.
bool GleicheSchnittgroessen(const B1992::Adapter& a, const B1992::Adapter& b);
// The vertical force of a punching zone.
void GetDstSchnittgroessen(const ErgebnisCache& cache, B1992::Adapter& a, const Ttext& typ);
// The horizontal and vertical force of a corbel.
void GetKonsoleSchnittgroessen(const ErgebnisCache& cache, B1992::Adapter& a, const Ttext& typ);
// The forces of the socket's strut-and-tie model.
void GetKoecherSchnittgroessen(XMLParser& pass, const ErgebnisCache& cache, B1992::Adapter& a, const Ttext& typ);
