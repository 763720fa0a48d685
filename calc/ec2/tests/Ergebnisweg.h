// The result look-up of the EC2 analysis done by walking the pass document, as the index must answer it.
#pragma once

#include "calc/ec2/EC2Ergebnisindex.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <string>
#include <vector>

namespace ergebnisweg {

// The table's XML as a document of its own, the path found in it.
inline bool getWert(XMLParser& doc, const std::string& pfad, double& wert)
{
    XMLParser eigen;
    eigen.SetDocument(doc.GetElemXml().c_str());
    if (!eigen.FindElement(pfad.c_str()))
        return false;
    wert = TextToDouble(eigen.GetElementData());
    return true;
}

inline bool getPos(XMLParser& doc, const std::string& kombination, const std::string& kz, const std::string& tag,
                   EC2PosWahl wahl, int index, const std::string& stab, B3dPoint& punkt)
{
    std::vector<EC2PosEintrag> liste;
    const std::string pfad = "//" + tag + (kz.empty() ? std::string() : "[@KZ='" + kz + "']");
    doc.RewindToStart();
    if (doc.FindElement("/mavrost/Stäbe")) {
        doc.IntoElement();
        if (doc.FindElementWhere("Stab", "Name", stab)) {
            doc.IntoElement();
            while (doc.FindElement("Pos")) {
                const B3dPoint p {TextToDouble(doc.GetAttribute("x")), TextToDouble(doc.GetAttribute("y")),
                                  TextToDouble(doc.GetAttribute("z"))};
                doc.IntoElement();
                while (doc.FindElement("Seite")) {
                    doc.IntoElement();
                    while (doc.FindElement("Zustand")) {
                        doc.IntoElement();
                        while (doc.FindElement("Statik")) {
                            doc.IntoElement();
                            while (doc.FindElementWhere("Kombination", "Name", kombination)) {
                                doc.IntoElement();
                                while (doc.FindElement("Erg")) {
                                    double wert = 0;
                                    if (doc.GetAttribute("Typ") == "M" && doc.GetAttribute("Dir") == "2" &&
                                        getWert(doc, pfad, wert))
                                        liste.push_back({p, wert});
                                }
                                doc.OutOfElement();
                            }
                            doc.OutOfElement();
                        }
                        doc.OutOfElement();
                    }
                    doc.OutOfElement();
                }
                doc.OutOfElement();
            }
        }
    }
    return EC2PosAuswaehlen(liste, wahl, index, punkt);
}

}  // namespace ergebnisweg
