#include "app/print/KopfFussListe.h"

#include "app/print/Knoten.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>

namespace {

int Gepruefter(int index)
{
    if (index < 0 || index >= kBereiche)
        throw std::invalid_argument("Kopf- und Fußbereich " + std::to_string(index) + " gibt es nicht");
    return index;
}

std::tm Jetzt()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm {};
    localtime_r(&t, &tm);
    return tm;
}

bool Zahl(const std::string& text, double& wert)
{
    if (text.empty())
        return true;
    double w = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), w);
    if (fehler != std::errc() || ende != text.data() + text.size())
        return false;
    wert = w;
    return true;
}

}  // namespace

std::string CHeadFootList::GetText(int index, const std::vector<std::string>& platzhalter) const
{
    std::string text = texte_[Gepruefter(index)];
    for (std::size_t i = 0; i + 1 < platzhalter.size(); i += 2)
        ErsetzeAlle(text, platzhalter[i], platzhalter[i + 1]);
    return text;
}

const std::string& CHeadFootList::Text(int index) const
{
    return texte_[Gepruefter(index)];
}
void CHeadFootList::SetText(int index, std::string text)
{
    texte_[Gepruefter(index)] = std::move(text);
}
const std::string& CHeadFootList::Bild(int index) const
{
    return bilder_[Gepruefter(index)];
}
void CHeadFootList::SetImage(int index, std::string datei)
{
    bilder_[Gepruefter(index)] = std::move(datei);
}

std::string GetDatumText()
{
    const std::tm tm = Jetzt();
    char text[32];
    std::snprintf(text, sizeof text, "%02i.%02i.%04i", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    return text;
}

std::string GetZeitText()
{
    const std::tm tm = Jetzt();
    char text[32];
    std::snprintf(text, sizeof text, "%02i: %02i:%02i", tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

std::vector<std::string> BuildPlaceholderList(const Projektangaben& a)
{
    return {"%pro", a.projekt, "%abs",    a.abschnitt, "%bhr",         a.bauherr, "%ort",
            a.ort,  "%btl",    a.bauteil, "%dat",      GetDatumText(), "%zei",    GetZeitText()};
}

bool KopfFussLesen(const std::string& dokument, KopfFuss& kopfFuss, std::string& fehler)
{
    const XmlDokument doc = XmlLesen(dokument, "ISO-8859-1");
    xmlNode* wurzel = doc ? Libxml2().xmlDocGetRootElement(doc.get()) : nullptr;
    if (!wurzel || Libxml2().xmlStrcmp(wurzel->name, BAD_CAST "KopfFuss") != 0) {
        fehler = Lesefehler("kein Dokument mit dem Element KopfFuss");
        return false;
    }
    KopfFuss neu;
    double rahmen = 0;
    if (!Zahl(Attribut(wurzel, "Rahmen"), rahmen) ||
        !Zahl(Attribut(wurzel, "RahmenStaerke"), neu.seite.rahmenStaerke) ||
        !Zahl(Attribut(wurzel, "BildHoehe"), neu.seite.bildHoehe)) {
        fehler = "KopfFuss: Rahmen, RahmenStaerke und BildHoehe müssen Zahlen sein";
        return false;
    }
    neu.seite.rahmen = static_cast<int>(rahmen);
    for (xmlNode* e = wurzel->children; e; e = e->next) {
        if (e->type != XML_ELEMENT_NODE)
            continue;
        const std::string name = reinterpret_cast<const char*>(e->name);
        if (name == "Rand") {
            const std::pair<const char*, int*> raender[] = {{"Links", &neu.seite.randLinks},
                                                            {"Oben", &neu.seite.randOben},
                                                            {"Rechts", &neu.seite.randRechts},
                                                            {"Unten", &neu.seite.randUnten}};
            for (const auto& [attribut, ziel] : raender) {
                double w = *ziel;
                if (!Zahl(Attribut(e, attribut), w) || w < 0) {
                    fehler = std::string("KopfFuss/Rand: ") + attribut + " ist kein Rand in 1/100 mm";
                    return false;
                }
                *ziel = static_cast<int>(w);
            }
        } else if (name == "Bereich") {
            const std::string index = Attribut(e, "Index");
            if (index.size() != 1 || index[0] < '0' || index[0] > '5') {
                fehler = "KopfFuss/Bereich: Index '" + index + "' ist nicht 0 bis 5";
                return false;
            }
            const XmlText text(Libxml2().xmlNodeGetContent(e));
            neu.liste.SetText(index[0] - '0', Latin1(text.get()));
            neu.liste.SetImage(index[0] - '0', Attribut(e, "Bild"));
        } else {
            fehler = "KopfFuss: unbekanntes Element " + name;
            return false;
        }
    }
    kopfFuss = std::move(neu);
    return true;
}
