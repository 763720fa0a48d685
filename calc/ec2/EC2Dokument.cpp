#include "calc/ec2/EC2Dokument.h"

#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

namespace ec2doc {

bool Hinein(XMLParser& doc, const char* name)
{
    doc.ResetCurrentPosition();
    return doc.FindElement(name) && doc.IntoElement();
}

std::string KindText(XMLParser& doc, const char* name)
{
    doc.ResetCurrentPosition();
    return doc.FindElement(name) ? doc.GetElementData() : std::string();
}

double KindZahl(XMLParser& doc, const char* name)
{
    return TextToNumber(KindText(doc, name));
}

int KindGanzzahl(XMLParser& doc, const char* name)
{
    return TextToInt(KindText(doc, name));
}

void KindZahlFalls(XMLParser& doc, const char* name, double& wert)
{
    doc.ResetCurrentPosition();
    if (doc.FindElement(name))
        wert = TextToNumber(doc.GetElementData());
}

}  // namespace ec2doc
