#include "calc/pipeline/Fabriken.h"

#include "calc/ec2/BerNachEC2Koecher.h"
#include "calc/ec2/BerNachbearbeitungEC2.h"
#include "calc/ec2/BerWahlEC2.h"
#include "calc/ec3/BerNachEC3.h"
#include "calc/ec3/BerNachbearbeitungEC3.h"
#include "calc/ec3/BerWahlEC3.h"
#include "calc/ec5/BerNachEC5.h"
#include "calc/ec5/BerNachbearbeitungEC5.h"
#include "calc/ec5/BerWahlEC5.h"
#include "calc/ec7/BerNachEC7.h"
#include "calc/ec7/BerNachbearbeitungEC7.h"
#include "calc/ec7/BerWahlEC7.h"
#include "calc/ec9/BerNachEC9.h"
#include "calc/statics/BerStaSysteme.h"
#include "xml/XMLParser.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace {

template <class Basis> struct Schluessel {
    const char* wert;
    Basis* (*erzeuge)();
};

template <class Basis, class T> Basis* Neu()
{
    return new T;
}

// The first key of the table whose element carries the attribute value.
template <class Basis, std::size_t N>
Basis* ErsterTreffer(XMLParser& doc, const char* pfad, const char* attribut, const Schluessel<Basis> (&tabelle)[N])
{
    for (const auto& s : tabelle)
        if (doc.FindElementWhere(pfad, attribut, s.wert))
            return s.erzeuge();
    return nullptr;
}

// As ErsterTreffer, leaving the document's position as it was.
template <class Basis, std::size_t N>
std::unique_ptr<Basis> Erzeuge(XMLParser& doc, const char* pfad, const char* attribut,
                               const Schluessel<Basis> (&tabelle)[N])
{
    doc.SavePosition("tmpNeu");
    std::unique_ptr<Basis> objekt(ErsterTreffer(doc, pfad, attribut, tabelle));
    doc.RestorePosition("tmpNeu");
    return objekt;
}

}  // namespace

bool BerStatikCreate(std::unique_ptr<BerStatik>& slot, XMLParser& doc)
{
    if (slot)
        return true;
    static const Schluessel<BerStatik> tabelle[] = {
        {"Fem", Neu<BerStatik, BerStaFem>},         {"Stab", Neu<BerStatik, BerStaRahmen>},
        {"Schnittkraft", Neu<BerStatik, BerStaSK>}, {"Durchstanznachweis", Neu<BerStatik, BerStaSK>},
        {"Grundbau", Neu<BerStatik, BerStaGB>},
    };
    slot.reset(ErsterTreffer(doc, "/mavrost/Statik", "Typ", tabelle));
    return slot != nullptr;
}

namespace {

std::string& ZusatzName()
{
    static std::string name;
    return name;
}

BerNachweis* (*zusatzErzeuger)() = nullptr;

}  // namespace

void NachweisHinzufuegen(const char* name, BerNachweis* (*erzeuge)())
{
    ZusatzName() = erzeuge ? name : "";
    zusatzErzeuger = erzeuge;
}

namespace {

const Schluessel<BerNachweis> nachweisTabelle[] = {
    {"EC2", Neu<BerNachweis, BerNachEC2>}, {"EC3", Neu<BerNachweis, BerNachEC3>}, {"EC5", Neu<BerNachweis, BerNachEC5>},
    {"EC7", Neu<BerNachweis, BerNachEC7>}, {"EC9", Neu<BerNachweis, BerNachEC9>},
};

}  // namespace

std::unique_ptr<BerNachweis> BerNachweisNamens(std::string_view name)
{
    for (const auto& s : nachweisTabelle)
        if (name == s.wert)
            return std::unique_ptr<BerNachweis>(s.erzeuge());
    return nullptr;
}

std::unique_ptr<BerNachweis> BerNachweisCreate(XMLParser& doc)
{
    std::unique_ptr<BerNachweis> nachweis = Erzeuge(doc, "/mavrost/Nachweise", "Name", nachweisTabelle);
    if (!nachweis && zusatzErzeuger) {
        doc.SavePosition("tmpNeu");
        if (doc.FindElementWhere("/mavrost/Nachweise", "Name", ZusatzName()))
            nachweis.reset(zusatzErzeuger());
        doc.RestorePosition("tmpNeu");
    }
    return nachweis;
}

std::unique_ptr<BerNachbearbeitung> BerNachbearbeitungCreate(XMLParser& doc)
{
    static const Schluessel<BerNachbearbeitung> tabelle[] = {
        {"EC2", Neu<BerNachbearbeitung, BerNachbearbeitungEC2>},
        {"EC3", Neu<BerNachbearbeitung, BerNachbearbeitungEC3>},
        {"EC5", Neu<BerNachbearbeitung, BerNachbearbeitungEC5>},
        {"EC7", Neu<BerNachbearbeitung, BerNachbearbeitungEC7>},
    };
    return Erzeuge(doc, "/mavrost/Nachweise", "Name", tabelle);
}

std::unique_ptr<BerWahl> BerWahlCreate(XMLParser& doc)
{
    // Aluminium selects with the steel classes.
    static const Schluessel<BerWahl> tabelle[] = {
        {"EC2", Neu<BerWahl, BerWahlEC2>}, {"EC3", Neu<BerWahl, BerWahlEC3>}, {"EC9", Neu<BerWahl, BerWahlEC3>},
        {"EC5", Neu<BerWahl, BerWahlEC5>}, {"EC7", Neu<BerWahl, BerWahlEC7>},
    };
    return Erzeuge(doc, "/mavrost/Wahldaten", "NachweisNorm", tabelle);
}

std::unique_ptr<BerAnalyse> BerAnalyseCreate(XMLParser& doc)
{
    static const Schluessel<BerAnalyse> tabelle[] = {
        {"EC2", Neu<BerAnalyse, BerAnalyseEC2>}, {"EC3", Neu<BerAnalyse, BerAnalyseEC3>},
        {"EC9", Neu<BerAnalyse, BerAnalyseEC3>}, {"EC5", Neu<BerAnalyse, BerAnalyseEC5>},
        {"EC7", Neu<BerAnalyse, BerAnalyseEC7>},
    };
    std::unique_ptr<BerAnalyse> analyse = Erzeuge(doc, "/mavrost/Nachweise", "Name", tabelle);
    if (!analyse)
        analyse = std::make_unique<BerAnalyse>();
    return analyse;
}

namespace {

bool AlsKoecher(std::string_view nachweise, const BerNachweis& nachweis)
{
    return nachweise == "Köcher" && typeid(nachweis) == typeid(BerNachEC2);
}

}  // namespace

std::unique_ptr<BerNachweis> CloneFuerPosition(XMLParser& doc, const BerNachweis& nachweis)
{
    return CloneFuerPosition(doc.GetAttribute("Nachweise"), nachweis);
}

std::unique_ptr<BerNachweis> CloneFuerPosition(std::string_view nachweise, const BerNachweis& nachweis)
{
    if (AlsKoecher(nachweise, nachweis))
        return std::make_unique<BerNachEC2Koecher>(static_cast<const BerNachEC2&>(nachweis));
    return std::unique_ptr<BerNachweis>(nachweis.Clone());
}

std::unique_ptr<BerNachweis> NimmFuerPosition(std::string_view nachweise, std::unique_ptr<BerNachweis> nachweis)
{
    if (AlsKoecher(nachweise, *nachweis))
        return CloneFuerPosition(nachweise, *nachweis);
    return nachweis;
}
