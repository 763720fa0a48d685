// What the completion of members with their reinforcement reads about a member position:
// support type, covers, edge distances and the section's box and widths.
#pragma once

#include "calc/reinforcement/BewSegment.h"

#include <string>

class CMarkupSTL;

// The factor of the distances along the member and the angle (degrees) of its check
// section for a member axis at alpha degrees: 1/sin alpha and 90 - alpha for inclined
// members, 1 and 0 for the others.
void StabNeigung(double alpha, double& faktor, double& winkel);
// "eingespannt" when the node's Def fixes the rotations about x and y (r 1), else "gelenkig".
std::string GetAuflagerTyp(CMarkupSTL& doc, const std::string& knoten);
// The cover (cm) of that side in the parameter set; 0 without the set or the value.
double GetBetondeckung(CMarkupSTL& doc, const std::string& parameter, const std::string& seite);
// Moves the position away from the edge node by the cover plus 2.5 cm, times faktor, less
// the node's support width; a missing node moves nothing.
void Randbereich(CMarkupSTL& doc, const std::string& knoten, const std::string& parameter, double& position,
                 double faktor);
// The section's outline box: y from the outline's x (0 for a slab), z from its y, x 0;
// left empty (+DBL_MAX minima, -DBL_MAX maxima) without the section.
void GetBounds(BewBox& box, CMarkupSTL& doc, const std::string& querschnitt);
// The flange widths b1, b2 and the web width b of the section's state; 0 when missing.
void GetBreiten(double& b1, double& b, double& b2, CMarkupSTL& doc, const std::string& querschnitt);
