#include "app/catalogues/AlleMaterialwerte.h"

#include "app/catalogues/Antwort.h"
#include "app/html/TransformXsl.h"
#include "platform/Daten.h"

namespace {

// The element at the absolute path as markup, "" without one; only the cursor moves.
std::string Zweig(XMLParser& dokument, const char* pfad)
{
    dokument.ResetPosition();
    return dokument.FindElement(pfad) ? dokument.GetElemXml() : std::string();
}

std::string Zweig(XMLParser&& dokument, const char* pfad)
{
    return Zweig(dokument, pfad);
}

// The text made a document; an empty one when the transformation failed or its result does not parse.
XMLParser Ergebnis(const Transformation& t)
{
    XMLParser d;
    if (!t.Erfolg || !d.SetDocumentString(t.Text))
        return XMLParser();
    return d;
}

// The markup as the root's last child.
void AnsEnde(XMLParser& dokument, const std::string& markup)
{
    dokument.ResetPosition();
    if (markup.empty() || !dokument.FindElement("/mavrost") || !dokument.IntoElement())
        return;
    while (dokument.FindElement())
        ;
    dokument.AddSubDocument(markup.c_str());
}

// Removes the first element at the path, then puts the markup as the root's last child.
void Tauschen(XMLParser& arbeit, const char* weg, const std::string& neu)
{
    arbeit.ResetPosition();
    if (arbeit.FindElement(weg))
        arbeit.RemoveElement();
    AnsEnde(arbeit, neu);
}

}  // namespace

std::filesystem::path Oberflaechenordner()
{
    const std::filesystem::path& daten = platform::DatenOrdner();
    return daten.empty() ? daten : daten.parent_path() / "mavrost-gui";
}

std::string MatGetAlle(Katalogdokumente& kataloge, const XMLParser& auswahl, const std::filesystem::path& gui)
{
    const std::filesystem::path umwandeln = gui / "Ausgabe" / "MatEingabeAluUmw.xsl";
    const std::filesystem::path auslesen = gui / "Ausgabe" / "GetMatfromVerw.xsl";

    // The selection's groups beside the material catalogue.
    std::string eingabe = "<Eingabe>";
    XMLParser a = auswahl;
    a.ResetPosition();
    if (a.FindElement("/mavrost") && a.IntoElement())
        while (a.FindElement("Gruppe"))
            eingabe += a.GetElemXml();
    eingabe += "</Eingabe>";
    XMLParser arbeit = kataloge.Material();
    AnsEnde(arbeit, eingabe);

    if (const Transformation t = TransformXslDatei(arbeit.GetDocument(), umwandeln); t.Erfolg) {
        XMLParser vorbereitet;
        if (vorbereitet.SetDocumentString(t.Text))
            arbeit = vorbereitet;
    }
    std::vector<std::string> teile;
    teile.push_back(Zweig(Ergebnis(TransformXslDatei(arbeit.GetDocument(), auslesen)), "/mavrost/Verwaltung"));
    for (XMLParser* katalog : {&kataloge.Querschnitt(), &kataloge.Bewehrung()}) {
        Tauschen(arbeit, "/mavrost/Verwaltung", Zweig(*katalog, "/mavrost/Verwaltung"));
        teile.push_back(Zweig(Ergebnis(TransformXslDatei(arbeit.GetDocument(), auslesen)), "/mavrost/Verwaltung"));
    }
    Tauschen(arbeit, "/mavrost/Verwaltung", Zweig(kataloge.Orte(), "/mavrost/Bundesländer"));
    teile.push_back(Zweig(Ergebnis(TransformXslDatei(arbeit.GetDocument(), auslesen)), "/mavrost/Bundesländer"));

    XMLParser antwort = katalog::Antwortdokument();
    for (const std::string& teil : teile)
        AnsEnde(antwort, teil);
    return antwort.GetDocument();
}
