#include "calc/pipeline/Auftrag.h"

#include "calc/checkbase/Fehler.h"
#include "xml/TextCoding.h"
#include "xml/TextPlace.h"
#include "xml/WellFormed.h"
#include "xml/XMLParser.h"

namespace {

constexpr const char* kDeklaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>";

// The one element of that name under the root as a document of its own;
// a Fehler when it is there twice, or missing where fehlt is given.
std::string Dokument(XMLParser& job, const std::string& name, const char* fehlt, const char* doppelt, XMLParser& ziel)
{
    job.RewindToStart();
    if (!job.FindElement(("/mavrost/" + name).c_str()))
        return fehlt ? FehlerElement(fehlt) : std::string();
    const int32_t teil = job.GetCurrentIndex();
    if (job.FindElement(name.c_str()))
        return FehlerElement(doppelt);
    // The part's index comes out of the parsed job: its text is not parsed again.
    ziel.SetDocument(kDeklaration);
    ziel.AddContentOf(job, teil);
    return {};
}

}  // namespace

std::string SplitJobXml(const char* jobText, XMLParser& eingabe, XMLParser& ablauf)
{
    std::string text = jobText ? jobText : "";
    // A byte-order mark says UTF-8 whatever the declaration says.
    const bool bom = text.compare(0, 3, "\xEF\xBB\xBF") == 0;
    if (bom)
        text.erase(0, 3);
    if (bom || mavrost::xml::DeclaresUtf8(text)) {
        std::string latin1;
        const std::string fehler = mavrost::xml::Utf8ToLatin1(text, latin1);
        if (!fehler.empty())
            return FehlerElement("Der Berechnungsauftrag ist in UTF-8 nicht als ISO-8859-1 lesbar: " + fehler + ".");
        text = std::move(latin1);
    } else if (const size_t utf8 = mavrost::xml::FirstUtf8Sequence(text); utf8 != std::string::npos) {
        return FehlerElement("Der Berechnungsauftrag ist in UTF-8 gespeichert, wird aber als ISO-8859-1 gelesen (das "
                             "erste UTF-8-Zeichen steht in " +
                             mavrost::xml::PlaceText(text, utf8, true) +
                             "): speichern Sie ihn in ISO-8859-1 oder erklären Sie encoding=\"UTF-8\".");
    }
    XMLParser job;
    // What is not well-formed would be copied into the result unchanged.
    std::string fehler = mavrost::xml::WellFormednessFault(text);
    if (!job.SetDocumentString(text) && fehler.empty())
        fehler = job.GetError();
    if (!fehler.empty())
        return FehlerElement("Der Berechnungsauftrag ist kein wohlgeformtes XML: " + fehler + ".");
    // A missing input is the run's own Fehler, as for an input that is no document.
    return Dokument(job, "Ablauf", "Der Berechnungsauftrag enthält keinen Ablauf.",
                    "Der Berechnungsauftrag enthält mehr als einen Ablauf.", ablauf) +
        Dokument(job, "Eingabe", nullptr, "Der Berechnungsauftrag enthält mehr als eine Eingabe.", eingabe);
}
