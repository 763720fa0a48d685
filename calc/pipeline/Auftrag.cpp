#include "calc/pipeline/Auftrag.h"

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
