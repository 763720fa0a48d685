#include "app/catalogues/Antwort.h"

#include "platform/Logdatei.h"
#include "xml/FixedText.h"
#include "xml/TextCoding.h"

#include <span>

namespace katalog {

namespace {

    void Schritt(XMLParser& d, std::span<const Stufe> stufen, const std::function<void()>& tue)
    {
        const Stufe& stufe = stufen.front();
        while (d.FindElement(stufe.name)) {
            if (stufe.passt && !stufe.passt(d))
                continue;
            if (stufen.size() == 1) {
                tue();
                continue;
            }
            Hinein(d);
            Schritt(d, stufen.subspan(1), tue);
            d.OutOfElement();
        }
    }

}  // namespace

XMLParser Antwortdokument()
{
    XMLParser antwort;
    antwort.AddElement("mavrost");
    antwort.IntoElement();
    return antwort;
}

Stufe Mit(const char* name, const char* attribut, std::string wert)
{
    return {name, [attribut, wert = std::move(wert)](XMLParser& d) { return d.GetAttribute(attribut) == wert; }};
}

Stufe MitKind(const char* name, const char* kind, std::string wert)
{
    return {name, [kind, wert = std::move(wert)](XMLParser& d) { return Kindtext(d, kind) == wert; }};
}

void Durchlaufe(XMLParser& dokument, std::initializer_list<Stufe> stufen, const std::function<void()>& tue)
{
    if (stufen.size() > 0)
        Schritt(dokument, std::span<const Stufe>(stufen.begin(), stufen.size()), tue);
}

bool Hinein(XMLParser& dokument)
{
    if (!dokument.IntoElement())
        return false;
    dokument.ResetCurrentPosition();
    return true;
}

bool InZweig(XMLParser& dokument, const char* pfad)
{
    dokument.ResetPosition();
    return dokument.FindElement(pfad) && Hinein(dokument);
}

std::string Kindtext(XMLParser& dokument, const char* kind)
{
    if (!dokument.IntoElement())
        return std::string();
    std::string text = dokument.FindFirstElementData(kind);
    dokument.OutOfElement();
    return text;
}

std::string Entschluesselt(std::string name)
{
    for (const auto& [kode, zeichen] : {std::pair {"%28", "("}, std::pair {"%29", ")"}})
        for (size_t bei = name.find(kode); bei != std::string::npos; bei = name.find(kode, bei + 1))
            name.replace(bei, 3, zeichen);
    return name;
}

double StrToDoubleScaled(const std::string& text, double faktor)
{
    return TextToDouble(text) * faktor;
}

std::string Zahl(double wert, int stellen)
{
    return FixedText(wert, stellen);
}

std::string Materialien(XMLParser& material, const char* norm, const char* sektion,
                        const std::vector<std::string>& namen, const std::function<void(XMLParser&)>& tue)
{
    XMLParser antwort = Antwortdokument();
    Neu(antwort, "Materialien");
    antwort.IntoElement();
    for (const std::string& name : namen) {
        if (!InZweig(material, "/mavrost/Verwaltung[@Typ='Material']"))
            break;
        Durchlaufe(material,
                   {{"Gruppe", nullptr},
                    Mit("Bereich", "Norm", norm),
                    Mit("Sektion", "Typ", sektion),
                    MitKind("Mat", "Name", Entschluesselt(name))},
                   [&] { tue(antwort); });
    }
    return antwort.GetDocument();
}

void Neu(XMLParser& antwort, const char* name, const std::string& text)
{
    antwort.AddElement(name, text.c_str());
}

void Ausgelassen(const char* typ, const std::string& grund)
{
    platform::RunLogAnhaengen(std::string("<Seitenbefehl Aufg=\"Material\" Typ=\"") + typ + "\">" + Kodiert(grund) +
                              "</Seitenbefehl>");
}

size_t VollstaendigePaare(const char* typ, size_t fuehrend, size_t begleitend)
{
    if (begleitend >= fuehrend)
        return fuehrend;
    Ausgelassen(typ,
                std::to_string(fuehrend) + " Einträge, aber nur " + std::to_string(begleitend) +
                    " zugehörige: nur die vollständigen Paare beantwortet");
    return begleitend;
}

}  // namespace katalog
