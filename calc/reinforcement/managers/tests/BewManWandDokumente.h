// The wall of examples/bewman-wand.xml as the wall tests and the benchmark edit it: section Q1 100/20, height 300
// (node K2); B1 main bars Ø 12/15 on the left face at z 6.9 with their distribution bars B2 Ø 10/20 at z 5.8
// (Bezug B1), the mesh B3 Q257 on the right face at z -6.15 against its distribution bars B4 Ø 10/20 at z -7
// (Bezug Q1), the edge bars B6.
#pragma once

#include "calc/reinforcement/managers/BewManDokument.h"
#include "calc/reinforcement/managers/FormularSeite.h"
#include "xml/XMLParser.h"

#include <fstream>
#include <sstream>
#include <string>

// The example's component with the item aktiv chosen in the dialog.
inline XMLParser Wand(const std::string& aktiv)
{
    std::ifstream in(std::string(MAVROST_BEISPIELE) + "/bewman-wand.xml", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    XMLParser ganz, doc;
    ganz.SetDocumentString(s.str());
    ganz.FindElement("/mavrost/Eingabe/mavrost");
    doc.SetDocumentString(ganz.GetElemXml());
    std::string fehler;
    FormularSeite::BewehrungWaehlen(doc, aktiv, fehler);
    return doc;
}

// Sets an attribute of the arrangement's item.
inline void Setzen(XMLParser& doc, const std::string& item, const char* name, const char* wert)
{
    FindeBewehrungElement(doc, item);
    AttributSetzen(doc, doc.GetCurrentIndex(), name, wert);
    doc.ResetPosition();
}
