#include "calc/ec2/EC2Ergebnisindex.h"

#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <cmath>

namespace {

// Visits the elements below the current one in document order, entering an element only when
// hinein says so; without recursion, so that a deeply nested document cannot exhaust the stack.
template <class Hinein, class Besuch> void Absteigen(XMLParser& doc, Hinein hinein, Besuch besuch)
{
    int tiefe = 0;
    doc.IntoElement();
    for (;;) {
        if (doc.FindElement()) {
            besuch(doc);
            if (hinein(doc)) {
                doc.IntoElement();
                ++tiefe;
            }
            continue;
        }
        if (tiefe == 0)
            break;
        doc.OutOfElement();
        --tiefe;
    }
    doc.OutOfElement();
}

EC2ErgWert Wert(XMLParser& doc)
{
    return {doc.GetTagName(), doc.GetAttribute("KZ"), TextToDouble(doc.GetElementData())};
}

// The current element and everything below it, in document order.
void WerteLesen(XMLParser& doc, std::vector<EC2ErgWert>& werte)
{
    werte.push_back(Wert(doc));
    Absteigen(
        doc, [](XMLParser&) { return true; }, [&](XMLParser& d) { werte.push_back(Wert(d)); });
}

void KombinationLesen(XMLParser& doc, EC2Indexposition& pos)
{
    const std::string name = doc.GetAttribute("Name");
    doc.IntoElement();
    while (doc.FindElement("Erg")) {
        if (doc.GetAttribute("Typ") != "M" || doc.GetAttribute("Dir") != "2")
            continue;
        EC2ErgTabelle& t = pos.Tabellen.emplace_back();
        t.Kombination = name;
        WerteLesen(doc, t.Werte);
    }
    doc.OutOfElement();
}

// The tables T1 and T1_07 under a check and the checks nested in it.
void NachweisLesen(XMLParser& doc, EC2Indexposition& pos)
{
    Absteigen(
        doc, [](XMLParser& d) { return d.GetTagName() == "Nachweis"; },
        [&](XMLParser& d) {
            const std::string name = d.GetAttribute("Name");
            if (d.GetTagName() != "Erg" || (name != "T1" && name != "T1_07"))
                return;
            d.IntoElement();
            while (d.FindElement("Ausnutzung"))
                pos.AusnutzungT1 = std::fmax(pos.AusnutzungT1, TextToDouble(d.GetElementData()));
            d.OutOfElement();
        });
}

void ZustandLesen(XMLParser& doc, EC2Indexposition& pos)
{
    doc.IntoElement();
    while (doc.FindElement()) {
        const std::string tag = doc.GetTagName();
        if (tag == "Statik") {
            doc.IntoElement();
            while (doc.FindElement("Kombination"))
                KombinationLesen(doc, pos);
            doc.OutOfElement();
        } else if (tag == "Nachweis") {
            NachweisLesen(doc, pos);
        }
    }
    doc.OutOfElement();
}

void PositionLesen(XMLParser& doc, EC2Indexposition& pos)
{
    pos.Punkt = {TextToDouble(doc.GetAttribute("x")), TextToDouble(doc.GetAttribute("y")),
                 TextToDouble(doc.GetAttribute("z"))};
    doc.IntoElement();
    while (doc.FindElement("Seite")) {
        doc.IntoElement();
        while (doc.FindElement("Zustand"))
            ZustandLesen(doc, pos);
        doc.OutOfElement();
    }
    doc.OutOfElement();
}

bool Passt(const EC2ErgWert& w, std::string_view tag, std::string_view kz)
{
    return (tag == "*" || w.Tag == tag) && (kz.empty() || w.KZ == kz);
}

}  // namespace

EC2Ergebnisindex::EC2Ergebnisindex(XMLParser& pass)
{
    pass.SavePosition("PosErgebnisindex");
    pass.RewindToStart();
    if (pass.FindElement("/mavrost/Stäbe")) {
        pass.IntoElement();
        while (pass.FindElement("Stab")) {
            EC2Indexstab& stab = staebe_.emplace_back();
            stab.Name = pass.GetAttribute("Name");
            nachName_.emplace(stab.Name, staebe_.size() - 1);
            pass.IntoElement();
            while (pass.FindElement("Pos"))
                PositionLesen(pass, stab.Positionen.emplace_back());
            for (std::size_t i = 0; i < stab.Positionen.size(); ++i)
                for (std::size_t k = 0; k < stab.Positionen[i].Tabellen.size(); ++k)
                    stab.NachKombination[stab.Positionen[i].Tabellen[k].Kombination].emplace_back(i, k);
            pass.OutOfElement();
        }
    }
    pass.RestorePosition("PosErgebnisindex");
}

const EC2Indexstab* EC2Ergebnisindex::Stab(std::string_view name) const
{
    const auto it = nachName_.find(std::string(name));
    return it == nachName_.end() ? nullptr : &staebe_[it->second];
}

std::string EC2Ergebnisindex::getStab(std::string_view modus, std::string_view name) const
{
    const EC2Indexstab* s = Stab(name);
    if (s == nullptr)
        return {};
    const std::size_t i = static_cast<std::size_t>(s - staebe_.data());
    if (modus == "vor" && i > 0)
        return staebe_[i - 1].Name;
    if (modus == "nach" && i + 1 < staebe_.size())
        return staebe_[i + 1].Name;
    return {};
}

std::string EC2Ergebnisindex::getStabName(int modus, std::string_view name) const
{
    if (staebe_.empty())
        return {};
    if (modus == 0)
        return staebe_.front().Name;
    const EC2Indexstab* s = Stab(name);
    if (s == nullptr || (modus != 1 && modus != 2))
        return staebe_.back().Name;
    const std::size_t i = static_cast<std::size_t>(s - staebe_.data());
    if (modus == 1)
        return i > 0 ? staebe_[i - 1].Name : std::string();
    return i + 1 < staebe_.size() ? staebe_[i + 1].Name : std::string();
}

double EC2Ergebnisindex::getStabLaenge(std::string_view name) const
{
    double x = 0;
    if (const EC2Indexstab* s = Stab(name))
        for (const EC2Indexposition& p : s->Positionen)
            x = std::fmax(x, p.Punkt.x);
    return x;
}

bool EC2PosAuswaehlen(const std::vector<EC2PosEintrag>& liste, EC2PosWahl wahl, int index, B3dPoint& punkt)
{
    const int n = static_cast<int>(liste.size());
    int k = 0;
    if (wahl == EC2PosWahl::Erste) {
        k = index;
    } else if (wahl == EC2PosWahl::Letzte) {
        k = n - index - 1;
    } else {
        for (int i = 1; i < n; ++i)
            if (std::fabs(liste[i].Wert) < std::fabs(liste[k].Wert))
                k = i;
    }
    if (k < 0 || k >= n)
        return false;
    punkt = liste[k].Punkt;
    return true;
}

bool EC2Ergebnisindex::getPos(std::string_view kombination, std::string_view kz, std::string_view tag, EC2PosWahl wahl,
                              int index, std::string_view stab, B3dPoint& punkt) const
{
    std::vector<EC2PosEintrag> liste;
    const EC2Indexstab* s = Stab(stab);
    if (s == nullptr)
        return false;
    const auto tabellen = s->NachKombination.find(std::string(kombination));
    if (tabellen == s->NachKombination.end())
        return false;
    for (const auto& [i, k] : tabellen->second) {
        const EC2Indexposition& p = s->Positionen[i];
        for (const EC2ErgWert& w : p.Tabellen[k].Werte)
            if (Passt(w, tag, kz)) {
                liste.push_back({p.Punkt, w.Wert});
                break;
            }
    }
    return EC2PosAuswaehlen(liste, wahl, index, punkt);
}
