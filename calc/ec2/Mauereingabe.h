// The force readers of the plain-concrete checks that lean on geotechnical values: gravity walls
// and unreinforced foundations.
#pragma once

#include "kernel/text.h"

class ErgebnisCache;
class XMLParser;

namespace B1992 {
class Adapter;
}

// The soil factors, the permanent and total forces, the companion combinations "-OF", "-Ea" and
// "-OF-Ep", the joint friction and the resultant at the wall base.
void GetSchwergewichtsmauerEingabe(XMLParser& input, XMLParser& pass, const ErgebnisCache& cache, B1992::Adapter& a,
                                   const Ttext& typ);
// The permanent forces of "<combination>-ständig" and the forces of the combination itself.
void GetMauerSchnittgroessen(XMLParser& pass, const ErgebnisCache& cache, const Ttext& kombination, const Ttext& minMax,
                             B1992::Adapter& a, const Ttext& typ);
// The friction resistance of the joint against a horizontal force (negative towards the air side).
double Reibungskraft(const B1992::Adapter& a, double H);
// The bearing pressures that the foundation statics wrote for the state and check element.
void GetSohldruckErgebnisse(XMLParser& pass, B1992::Adapter& a, const Ttext& zustand, const Ttext& nachweis,
                            const Ttext& typ);
