// The actions catalogue: the shipped categories of use and layers with the user's own put before them.
#include "app/catalogues/Katalogdateien.h"

namespace {

constexpr const char* kLeer = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><mavrost></mavrost>";
constexpr const char* kEigene = "EC1-1eigene.xml";

// The markup of every child of that name of the user's branch, in document order.
std::vector<std::string> Elemente(XMLParser user, const char* zweig, const char* name)
{
    std::vector<std::string> elemente;
    user.ResetPosition();
    if (user.FindElement(zweig) && user.IntoElement())
        while (user.FindElement(name))
            elemente.push_back(user.GetElemXml());
    return elemente;
}

// Each markup inserted as the first child of the branch, the next before the one inserted last.
void VorneEinfuegen(XMLParser& basis, const char* zweig, const std::vector<std::string>& elemente)
{
    basis.ResetPosition();
    if (elemente.empty() || !basis.FindElement(zweig) || !basis.IntoElement())
        return;
    for (const std::string& e : elemente)
        basis.AddSubDocument(e.c_str(), CMarkupSTL::InsertBefore);
}

}  // namespace

void Katalogdateien::EinwirkungenUserLesen()
{
    einwirkungenUser.SetDocumentString(kLeer);
    if (const std::string text = Lesen(UserDatei(kEigene)); !text.empty())
        einwirkungenUser.SetDocumentString(text);
}

int Katalogdateien::LoadEinwirkungen(int mitSperre)
{
    if (mitSperre) {
        platform::Dateisperre probe;
        if (probe.Sperren(UserDatei(kEigene)) == platform::Dateisperre::Ergebnis::Belegt)
            return 0;
    }
    einwirkungen.SetDocumentString(LoadEC11Basis());
    EinwirkungenUserLesen();

    XMLParser b = einwirkungen;
    // The user's categories stand before the basis ones in the reverse order of the user file, the layers in
    // its order.
    VorneEinfuegen(b, "/mavrost/Kategorien", Elemente(einwirkungenUser, "/mavrost/Kategorien", "Kategorie"));
    std::vector<std::string> lagen = Elemente(einwirkungenUser, "/mavrost/Lagen", "Lage");
    VorneEinfuegen(b, "/mavrost/Lagen", {lagen.rbegin(), lagen.rend()});
    b.ResetPosition();
    einwirkungen = std::move(b);
    return 1;
}
