#include "calc/pipeline/Auftrag.h"

#include "xml/XMLMavr.h"
#include "xml/XMLParser.h"

namespace {

constexpr const char* kDeklaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>";

void Dokument(XMLParser& job, const char* pfad, XMLParser& ziel)
{
    if (!job.FindElement(pfad))
        return;
    ziel.SetDocument(kDeklaration);
    ziel.AddSubDocument(job.GetContent().c_str());
}

}  // namespace

void SplitJobXml(const char* jobText, XMLParser& eingabe, XMLParser& ablauf)
{
    XMLParser job;
    if (!job.SetDocument(jobText))
        return;
    Dokument(job, "/mavrost/Ablauf", ablauf);
    Dokument(job, "/mavrost/Eingabe", eingabe);
}

bool FehlerBeendenSuche(const char* text)
{
    XMLMavr doc;
    doc.FindElement("/mavrost");
    doc.IntoElement();
    doc.AddSubDocument(text);
    doc.RewindToStart();
    while (doc.FindElement("//Fehler"))
        if (doc.GetAttribute("Analyse") != "Ja")
            return true;
    return false;
}

bool EnthaeltFehler(const std::string& text)
{
    return text.find("<Fehler") != std::string::npos;
}

std::string FehlerElement(const std::string& text)
{
    return "<Fehler Text=\"" + XMLParser::EncodeText(text.c_str(), CMarkupSTL::EncodeQuotes) + "\"/>";
}
