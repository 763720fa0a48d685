#include "calc/ec2/EC2Wahlangaben.h"

#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

EC2Wahlangaben::EC2Wahlangaben(const Ttext& wahlParam)
{
    if (wahlParam.Length() == 0)
        return;
    XMLParser doc;
    if (!doc.SetDocument(wahlParam))
        return;
    if ((Abhaengig = doc.FindElement("//AbhängigeBewehrung"))) {
        AbhName = doc.GetAttribute("Name");
        Prozent = TextToDouble(doc.GetAttribute("Prozent"));
    }
    doc.RewindToStart();
    if ((Zusatz = doc.FindElement("//Zusatzbewehrung")))
        ZusatzName = doc.GetAttribute("Name");
    doc.RewindToStart();
    if ((HatMaxs = doc.FindElement("//maxs")))
        Maxs = TextToDouble(doc.GetElementData());
    doc.RewindToStart();
    while (doc.FindElement("//Bezug"))
        Bezuege.push_back(doc.GetElementData());
}
