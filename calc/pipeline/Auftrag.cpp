#include "calc/pipeline/Auftrag.h"

#include "calc/checkbase/Fehler.h"
#include "xml/TextCoding.h"
#include "xml/TextPlace.h"
#include "xml/WellFormed.h"
#include "xml/XMLParser.h"

namespace {

constexpr const char* kDeklaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>";

// From pos on past white space, comments and processing instructions: what a document may hold beside its root.
size_t NachLeerem(std::string_view text, size_t pos)
{
    for (;;) {
        pos = text.find_first_not_of(" \t\r\n", pos);
        if (pos == std::string_view::npos)
            return text.size();
        const bool kommentar = text.compare(pos, 4, "<!--") == 0;
        if (!kommentar && text.compare(pos, 2, "<?") != 0)
            return pos;
        const size_t ende = text.find(kommentar ? "-->" : "?>", pos);
        if (ende == std::string_view::npos)
            return pos;
        pos = ende + (kommentar ? 3 : 2);
    }
}

// A part becomes one document: it must hold one element and beside it nothing but white space, comments and
// processing instructions; a second element or text would make a result no reader takes. Empty when it holds.
std::string Einzeldokument(XMLParser& job, const std::string& name, int32_t teil)
{
    const std::string inhalt = job.GetContentAt(teil);
    const std::string ort = "Der Berechnungsauftrag enthält in <" + name + "> ";
    job.ResetChildPosition();
    job.IntoElement();
    const bool hatWurzel = job.FindElement();
    const std::string wurzel = hatWurzel ? job.GetElemXml() : std::string();
    const std::string wurzelName = job.GetTagName();
    const bool zweites = hatWurzel && job.FindElement();
    const std::string zweitesName = job.GetTagName();
    job.OutOfElement();
    if (zweites)
        return FehlerElement(ort + "neben dem Dokument <" + wurzelName + "> ein zweites Element <" + zweitesName +
                             ">: erlaubt ist genau ein Dokument.");
    size_t pos = NachLeerem(inhalt, 0);
    if (hatWurzel && inhalt.compare(pos, wurzel.size(), wurzel) == 0)
        pos = NachLeerem(inhalt, pos + wurzel.size());
    if (pos == inhalt.size())
        return {};
    const std::string_view text = std::string_view(inhalt).substr(pos, 40);
    return FehlerElement(ort + "Text " +
                         (hatWurzel ? "neben dem Dokument <" + wurzelName + ">" : "statt eines Dokuments") + ": '" +
                         std::string(text.substr(0, text.find_first_of("\r\n"))) + "'.");
}

// The one element of that name under the root as a document of its own;
// a Fehler when it is there twice, holds more than one document, or is missing where fehlt is given.
std::string Dokument(XMLParser& job, const std::string& name, const char* fehlt, const char* doppelt, XMLParser& ziel)
{
    job.RewindToStart();
    if (!job.FindElement(("/mavrost/" + name).c_str()))
        return fehlt ? FehlerElement(fehlt) : std::string();
    const int32_t teil = job.GetCurrentIndex();
    if (job.FindElement(name.c_str()))
        return FehlerElement(doppelt);
    if (std::string fehler = Einzeldokument(job, name, teil); !fehler.empty())
        return fehler;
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
