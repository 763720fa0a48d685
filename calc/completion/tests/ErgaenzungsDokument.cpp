#include "calc/completion/tests/ErgaenzungsDokument.h"

#include <gtest/gtest.h>

#include <sstream>

ErgaenzungsDokument::ErgaenzungsDokument(const std::string& inhalt)
{
    const std::string text = "<mavrost>" + inhalt + "</mavrost>";
    EXPECT_TRUE(ablauf.SetDocumentString(text));
    EXPECT_TRUE(pass.SetDocument(text.c_str()));
    ablauf.FindElement("/mavrost/Ergänzung");
}

namespace {

// The elements below the current parent that the steps name, one level a step.
int Zaehlen(XMLParser& doc, const std::vector<std::string>& schritte, std::size_t i)
{
    if (i == schritte.size())
        return 1;
    int n = 0;
    while (doc.FindIntoElement(schritte[i])) {
        n += Zaehlen(doc, schritte, i + 1);
        doc.OutOfElement();
    }
    return n;
}

}  // namespace

int ErgaenzungsDokument::Anzahl(const char* pfad)
{
    std::vector<std::string> schritte;
    std::stringstream teile(pfad);
    for (std::string schritt; std::getline(teile, schritt, '/');)
        if (!schritt.empty())
            schritte.push_back(schritt);
    pass.SavePosition("tmpTest");
    pass.RewindToStart();
    const int n = Zaehlen(pass, schritte, 0);
    pass.RestorePosition("tmpTest");
    return n;
}

std::string ErgaenzungsDokument::Attribut(const char* pfad, const char* name)
{
    pass.SavePosition("tmpTest");
    pass.RewindToStart();
    const std::string wert = pass.FindElement(pfad) ? pass.GetAttribute(name) : std::string("(fehlt)");
    pass.RestorePosition("tmpTest");
    return wert;
}

ErgaenzungsLauf StatikProtokoll::Lauf()
{
    ErgaenzungsLauf lauf;
    lauf.Statik = [this](XMLParser&, XMLParser& dokument, std::unique_ptr<BerStatik> statik) {
        Typen.emplace_back(static_cast<const char*>(statik->TypeName()));
        dokument.SavePosition("tmpProtokoll");
        dokument.RewindToStart();
        if (dokument.FindIntoElement("/mavrost/Stäbe"))
            while (dokument.FindIntoElement("Stab")) {
                while (dokument.FindIntoElement("Pos")) {
                    dokument.AddElement("Statik");
                    dokument.SetAttribute("System", Typen.back());
                    dokument.OutOfElement();
                }
                dokument.OutOfElement();
            }
        dokument.RestorePosition("tmpProtokoll");
        return Ttext(Antwort.c_str());
    };
    lauf.Fortschritt = [](const char*) { return std::shared_ptr<void>(); };
    return lauf;
}
