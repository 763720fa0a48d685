#include "calc/ec2/GetQuerschnitt.h"

#include "calc/sections/berQuerCreate.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

EC2QuerschnittGelesen GetQuerschnitt(const char* name, const char* zustand, XMLParser& doc)
{
    doc.SavePosition("tmpGetQuerschnitt");
    EC2QuerschnittGelesen ergebnis;
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Querschnitte") && doc.IntoElement()) {
        while (!ergebnis.Querschnitt && doc.FindElementWhere("Querschnitt", "Name", name)) {
            const std::string typ = doc.GetAttribute("Typ");
            berQuer* q = berQuerCreate(typ.c_str());
            if (!q)
                continue;
            ergebnis.Querschnitt.reset(q);
            q->Name = name;
            q->Typ = typ.c_str();
            doc.IntoElement();
            if (doc.FindElementWhere("Zustand", "Name", zustand)) {
                q->FromXML(doc);
                q->Compute();
                doc.IntoElement();
                if (doc.FindElement("h"))
                    ergebnis.h = TextToNumber(doc.GetElementData());
                doc.OutOfElement();
            }
            doc.OutOfElement();
        }
    }
    doc.RestorePosition("tmpGetQuerschnitt");
    return ergebnis;
}
