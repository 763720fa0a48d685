#include "calc/completion/StabwerkModell.h"

#include "calc/completion/Toleranzen.h"
#include "calc/statics/RahmenModell.h"
#include "geometry/B2dPoint.h"
#include "kernel/text.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double Zahl(const std::string& text)
{
    return TextToDouble(text);
}

double ZahlAttribut(XMLParser& doc, const char* name)
{
    return Zahl(doc.GetAttribute(name));
}

bool Gehalten(const std::string& text)
{
    return TextToBool(text);
}

// Moves a check name of a position that goes onto the one that stays.
void NachweisUebernehmen(ModellPosition& bleibt, const ModellPosition& geht)
{
    if (!geht.Nachweis.empty())
        bleibt.Nachweis = geht.Nachweis;
}

ModellPosition Randposition(double x)
{
    ModellPosition p;
    p.x = x;
    p.Rand = true;
    return p;
}

ModellPosition Position(double x, const char* typ = "Main")
{
    ModellPosition p;
    p.x = x;
    p.Typ = typ;
    return p;
}

// Upwards or downwards: a column defined from its head is as vertical as one
// defined from its foot.
bool NaheSenkrecht(double winkel)
{
    return std::fabs(winkel - 90.0) < 25.0 || std::fabs(winkel - 270.0) < 25.0;
}

bool Translation(const ModellKnoten& k)
{
    return k.ux || k.uy || k.uz;
}

// A support width along the member: b / |cos(alpha)|, b where the member is vertical.
double Laengs(double b, double c)
{
    return std::fabs(c) < ErgTol::kNull ? b : b / std::fabs(c);
}

// The support widths of the member's end nodes on the sides that face it.
double Anfangsbreite(const ModellStab& s)
{
    return Auflagerbreite(s.Start, true, s.Gewendet);
}
double Endbreite(const ModellStab& s)
{
    return Auflagerbreite(s.Ende, false, s.Gewendet);
}

std::string Attribut(const char* name, const std::string& wert)
{
    return std::string(" ") + name + "=\"" + Kodiert(wert) + "\"";
}

std::string PositionsName(const ModellPosition& p)
{
    if (!p.Name.empty())
        return p.Name;
    Ttext name;
    name.fmtcpy("%4.1f", p.x);
    std::string text(static_cast<const char*>(name), name.Length());
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string Festkomma(double x)
{
    Ttext text;
    text.fmtcpy("%f", x);
    return std::string(static_cast<const char*>(text), text.Length());
}

}  // namespace

void StabwerkModell::Erzeuge(XMLParser& pass)
{
    FromXML(pass);
    BildePositionen();
    SetzeRandKnoten();
    ErgaenzeVoutenQuerschnitte(pass);
    PositionenToXML(pass);
}

void StabwerkModell::FromXML(XMLParser& pass)
{
    pass.SavePosition("tmpStabwerkModell");
    pass.RewindToStart();
    stuetzmauer_ = pass.FindElementWhere("/mavrost/Plattensystem", "Art", "Stützmauer");
    LeseKnoten(pass);
    LeseQuerschnitte(pass);
    LeseStaebe(pass);
    LeseLasten(pass);
    pass.RewindToStart();
    querkraftReduktion_ =
        pass.FindElementWhere("/mavrost/Lastfälle/Kombinationen/Zustand/Kombination", "Querkraftreduktion", "Ein");
    pass.RestorePosition("tmpStabwerkModell");
}

void StabwerkModell::LeseKnoten(XMLParser& pass)
{
    pass.RewindToStart();
    if (!pass.FindIntoElement("/mavrost/Knoten"))
        return;
    while (pass.FindElement("Knoten")) {
        ModellKnoten k;
        k.Name = pass.GetAttribute("Name");
        k.Querschnitt = pass.GetAttribute("Querschnitt");
        k.x = ZahlAttribut(pass, "x");
        k.y = ZahlAttribut(pass, "y");
        k.z = ZahlAttribut(pass, "z");
        pass.IntoElement();
        if (pass.FindIntoElement("Def")) {
            while (pass.FindElement("Freiheit")) {
                const std::string dir = pass.GetAttribute("Dir");
                pass.IntoElement();
                const bool u = Gehalten(pass.FindFirstElementData("u"));
                const bool r = Gehalten(pass.FindFirstElementData("r"));
                pass.OutOfElement();
                if (dir == "x")
                    k.ux = u, k.rx = r;
                else if (dir == "y")
                    k.uy = u, k.ry = r;
                else if (dir == "z")
                    k.uz = u, k.rz = r;
            }
            pass.ResetCurrentPosition();
            while (pass.FindElement("b")) {
                const std::string seite = pass.GetAttribute("Seite");
                if (seite == "Links")
                    k.bLinks = Zahl(pass.GetElementData());
                else if (seite == "Rechts")
                    k.bRechts = Zahl(pass.GetElementData());
            }
            pass.OutOfElement();
        }
        pass.OutOfElement();
        knoten_.push_back(k);
    }
}

void StabwerkModell::LeseQuerschnitte(XMLParser& pass)
{
    pass.RewindToStart();
    if (!pass.FindIntoElement("/mavrost/Querschnitte"))
        return;
    while (pass.FindElement("Querschnitt")) {
        ModellQuerschnitt q;
        q.Name = pass.GetAttribute("Name");
        q.Typ = pass.GetAttribute("Typ");
        pass.IntoElement();
        q.Anzahl = static_cast<int>(Zahl(pass.FindFirstElementData("Anzahl")));
        pass.ResetCurrentPosition();
        if (pass.FindIntoElement("Zustand")) {
            const bool rund = q.Typ == "Rund" || q.Typ == "Rundstahl" || q.Typ == "Rund hohl";
            q.h = Zahl(pass.FindFirstElementData(rund ? "d" : "h"));
            if (!rund)
                q.b = Zahl(pass.FindFirstElementData("b"));
            q.VerschiebungY = Zahl(pass.FindFirstElementData("VerschiebungY"));
            q.VerschiebungZ = Zahl(pass.FindFirstElementData("VerschiebungZ"));
            pass.OutOfElement();
        }
        pass.OutOfElement();
        querschnitte_.push_back(q);
    }
}

const ModellKnoten* StabwerkModell::Knoten(const std::string& name) const
{
    auto k = std::find_if(knoten_.begin(), knoten_.end(), [&](const ModellKnoten& n) { return n.Name == name; });
    return k == knoten_.end() ? nullptr : &*k;
}

const ModellQuerschnitt* StabwerkModell::Querschnitt(const std::string& name) const
{
    auto q = std::find_if(querschnitte_.begin(), querschnitte_.end(),
                          [&](const ModellQuerschnitt& s) { return s.Name == name; });
    return q == querschnitte_.end() ? nullptr : &*q;
}

void StabwerkModell::LeseStaebe(XMLParser& pass)
{
    pass.RewindToStart();
    if (!pass.FindElement("/mavrost/Stäbe"))
        return;
    const std::string standard = pass.GetAttribute("Querschnitt");
    pass.IntoElement();
    while (pass.FindElement("Stab"))
        staebe_.push_back(LeseStab(pass, standard));
}

ModellStab StabwerkModell::LeseStab(XMLParser& pass, const std::string& standard) const
{
    ModellStab s;
    s.Name = pass.GetAttribute("Name");
    s.StartQuerschnitt = pass.GetAttribute("Querschnitt");
    s.EndQuerschnitt = pass.GetAttribute("EndQuerschnitt");
    s.Querschnitt = s.StartQuerschnitt.empty() ? standard : s.StartQuerschnitt;
    s.Voute = !s.EndQuerschnitt.empty();
    pass.IntoElement();
    if (const ModellKnoten* k = Knoten(pass.FindFirstElementData("Startknoten")))
        s.Start = *k;
    if (const ModellKnoten* k = Knoten(pass.FindFirstElementData("Endknoten")))
        s.Ende = *k;
    const double dx = s.Ende.x - s.Start.x, dy = s.Ende.y - s.Start.y, dz = s.Ende.z - s.Start.z;
    s.L = std::sqrt(dx * dx + dy * dy + dz * dz);
    s.Winkel = B2dVectorAngle(B2dPoint(dx, dz)) * 180.0 / std::numbers::pi;
    s.Gewendet = Gewendet(dx, dz, s.L);
    if (const ModellQuerschnitt* q = Querschnitt(s.Querschnitt))
        s.h = q->h;
    Bereiche(s);
    pass.ResetCurrentPosition();
    while (pass.FindElement("Pos")) {
        ModellPosition p;
        p.x = ZahlAttribut(pass, "x");
        p.Name = pass.GetAttribute("Name");
        p.Nachweis = pass.GetAttribute("Nachweis");
        s.Positionen.push_back(p);
    }
    pass.OutOfElement();
    return s;
}

void StabwerkModell::Bereiche(ModellStab& s) const
{
    const double t = kToleranz;
    const double c = std::cos(s.Winkel * std::numbers::pi / 180.0);
    const bool senkrecht = NaheSenkrecht(s.Winkel);
    if (!(senkrecht && Translation(s.Start)) && Anfangsbreite(s) > 0) {
        const double K = std::min(std::max(Laengs(Anfangsbreite(s), c), t), s.L);
        s.Bereiche.push_back({0.0, K, s.Voute ? std::string() : s.Start.Querschnitt});
    }
    if (!(senkrecht && Translation(s.Ende)) && Endbreite(s) > 0) {
        const double J = std::max(Laengs(Endbreite(s), c), t);
        s.Bereiche.push_back({std::max(0.0, s.L - J), s.L, s.Voute ? std::string() : s.Ende.Querschnitt});
    }
}

void StabwerkModell::LeseLasten(XMLParser& pass)
{
    pass.RewindToStart();
    if (!pass.FindIntoElement("/mavrost/Lasten"))
        return;
    while (pass.FindElement("Last")) {
        ModellLast last;
        last.Stab = pass.GetAttribute("Stab");
        last.Typ = pass.GetAttribute("Typ");
        pass.IntoElement();
        if (pass.FindElement("Wert")) {
            last.x1 = ZahlAttribut(pass, "x");
            if (last.Typ == "Linien" && pass.FindElement("Wert"))
                last.x2 = ZahlAttribut(pass, "x");
        }
        pass.OutOfElement();
        (last.Typ == "Punkt" ? punktLasten_ : andereLasten_).push_back(last);
    }
}

void StabwerkModell::BildePositionen()
{
    for (ModellStab& s : staebe_) {
        Positionen(s);
        Auflagercodes(s);
        if (!s.Voute)
            Querschnittsnamen(s);
    }
}

void StabwerkModell::Positionen(ModellStab& s) const
{
    const double t = kToleranz;
    std::vector<ModellPosition>& pos = s.Positionen;
    pos.push_back(Randposition(0.0));
    pos.push_back(Randposition(s.L));
    if (querkraftReduktion_ && s.h != 0) {
        const double zweiH = 2 * s.h;
        if (zweiH >= s.L / 2) {
            pos.push_back(Position(s.L / 2));
        } else {
            if (s.L > zweiH)
                pos.push_back(Position(zweiH));
            if (s.L - zweiH > 0)
                pos.push_back(Position(s.L - zweiH));
        }
    }
    for (const AuflagerBereich& b : s.Bereiche) {
        pos.push_back(Randposition(b.von));
        pos.push_back(Randposition(b.bis));
    }
    for (const ModellLast& last : andereLasten_)
        if (last.Stab == s.Name) {
            pos.push_back(Position(last.x1));
            pos.push_back(Position(last.x2));
        }
    for (const ModellLast& last : punktLasten_)
        if (last.Stab == s.Name)
            pos.push_back(Position(last.x1));
    std::sort(pos.begin(), pos.end(), [](const ModellPosition& a, const ModellPosition& b) { return a.x < b.x; });

    // Positions near a member end or a zone limit go into it.
    for (std::size_t i = 0; i < pos.size(); ++i) {
        if (!pos[i].Rand)
            continue;
        for (std::size_t j = 0; j < pos.size();) {
            if (j != i && !pos[j].Rand && std::fabs(pos[j].x - pos[i].x) < t) {
                NachweisUebernehmen(pos[i], pos[j]);
                pos.erase(pos.begin() + static_cast<std::ptrdiff_t>(j));
                if (j < i)
                    --i;
            } else {
                ++j;
            }
        }
    }
    for (std::size_t i = 1; i < pos.size();) {
        if (pos[i].x - pos[i - 1].x < t) {
            NachweisUebernehmen(pos[i - 1], pos[i]);
            pos.erase(pos.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }

    const double teil = s.L / kTeile;
    if (teil >= 8 && teil >= 2 * t)
        for (int k = 1; k < kTeile; ++k) {
            const double ziel = k * teil;
            const bool belegt = std::any_of(pos.begin(), pos.end(),
                                            [&](const ModellPosition& p) { return std::fabs(p.x - ziel) < teil / 4; });
            if (belegt)
                continue;
            auto hinter = std::find_if(pos.begin(), pos.end(), [&](const ModellPosition& p) { return p.x > ziel; });
            pos.insert(hinter, Position(ziel));
        }

    for (std::size_t i = 0; i + 1 < pos.size(); ++i) {
        const double e = pos[i + 1].x - pos[i].x;
        if (e <= kGroessterAbstand)
            continue;
        const int m = static_cast<int>(std::ceil(e / kGroessterAbstand));
        const double von = pos[i].x;
        std::vector<ModellPosition> zwischen;
        for (int k = 1; k < m; ++k)
            zwischen.push_back(Position(von + k * e / m, "Sub"));
        pos.insert(pos.begin() + static_cast<std::ptrdiff_t>(i + 1), zwischen.begin(), zwischen.end());
        i += zwischen.size();
    }
}

void StabwerkModell::Auflagercodes(ModellStab& s) const
{
    const double t = kToleranz;
    const double c = std::cos(s.Winkel * std::numbers::pi / 180.0);
    auto breite = [&](double b) {
        double v = Laengs(b, c);
        if (std::fabs(v) >= ErgTol::kNull && v < t)
            v = t;
        return v;
    };
    const double a = breite(Anfangsbreite(s));
    const double b = breite(Endbreite(s));
    const bool start = s.Start.uz, ende = s.Ende.uz;
    for (ModellPosition& p : s.Positionen) {
        if (NaheSenkrecht(s.Winkel)) {
            if ((start && std::fabs(p.x) < ErgTol::kAuflagerLage) ||
                (ende && std::fabs(p.x - s.L) < ErgTol::kAuflagerLage))
                p.Code = Ende;
        } else if (start && std::fabs(p.x - a) < ErgTol::kAuflagerLage) {
            p.Code = Ende;
        } else if (start && p.x < a) {
            p.Code = Mitte;
        } else if (ende && std::fabs(p.x - (s.L - b)) < ErgTol::kAuflagerLage) {
            p.Code = Anfang;
        } else if (ende && p.x > s.L - b) {
            p.Code = Mitte;
        }
    }
}

void StabwerkModell::Querschnittsnamen(ModellStab& s) const
{
    std::vector<ModellPosition>& pos = s.Positionen;
    for (const AuflagerBereich& b : s.Bereiche) {
        if (b.Querschnitt.empty() || b.Querschnitt == s.Querschnitt)
            continue;
        for (ModellPosition& p : pos)
            if (b.von <= p.x && p.x <= b.bis)
                p.Querschnitte.push_back(b.Querschnitt);
    }
    for (std::size_t i = 1; i + 1 < pos.size(); ++i) {
        std::vector<std::string>& namen = pos[i].Querschnitte;
        if (namen.size() != 1)
            continue;
        if (pos[i - 1].Querschnitte.empty())
            namen.insert(namen.begin(), s.Querschnitt);
        else if (pos[i + 1].Querschnitte.empty())
            namen.push_back(s.Querschnitt);
    }
}

void StabwerkModell::SetzeRandKnoten()
{
    if (staebe_.empty())
        return;
    auto setze = [](ModellStab& s, bool letzte, const ModellKnoten& k) {
        if (!s.Positionen.empty())
            (letzte ? s.Positionen.back() : s.Positionen.front()).RandKnoten = k.Name;
    };
    if (stuetzmauer_) {
        setze(staebe_[0], true, staebe_[0].Ende);
        if (staebe_.size() > 1)
            setze(staebe_[1], false, staebe_[1].Start);
        if (staebe_.size() > 2)
            setze(staebe_[2], true, staebe_[2].Ende);
    } else {
        setze(staebe_.front(), false, staebe_.front().Start);
        setze(staebe_.back(), true, staebe_.back().Ende);
    }
}

void StabwerkModell::ErgaenzeVoutenQuerschnitte(XMLParser& pass)
{
    std::string text;
    const ModellQuerschnitt leer;
    for (std::size_t n = 0; n < staebe_.size(); ++n) {
        ModellStab& s = staebe_[n];
        if (s.StartQuerschnitt.empty() || s.EndQuerschnitt.empty())
            continue;
        const ModellQuerschnitt* a = Querschnitt(s.StartQuerschnitt);
        const ModellQuerschnitt* e = Querschnitt(s.EndQuerschnitt);
        const ModellQuerschnitt& von = a ? *a : leer;
        const ModellQuerschnitt& bis = e ? *e : leer;
        for (std::size_t i = 0; i < s.Positionen.size(); ++i) {
            ModellPosition& p = s.Positionen[i];
            if (!p.Querschnitte.empty())
                continue;
            // A member without length keeps its start section all along.
            const double f = s.L < ErgTol::kNull ? 0.0 : p.x / s.L;
            auto wert = [&](double start, double ende) { return static_cast<int>(start + f * (ende - start)); };
            Ttext name;
            name.fmtcpy("Qs%dp%d", static_cast<int>(n + 1), static_cast<int>(i + 1));
            p.Querschnitte.emplace_back(static_cast<const char*>(name), name.Length());
            text += "<Querschnitt" + Attribut("Name", p.Querschnitte.back()) + Attribut("Bezeichnung", "tmp") +
                Attribut("Typ", von.Typ) + "><Zustand Name=\"Z1\"><h>" + std::to_string(wert(von.h, bis.h)) +
                "</h><b>" + std::to_string(wert(von.b, bis.b)) + "</b>";
            const int vy = wert(von.VerschiebungY, bis.VerschiebungY);
            const int vz = wert(von.VerschiebungZ, bis.VerschiebungZ);
            if (vy != 0)
                text += "<VerschiebungY>" + std::to_string(vy) + "</VerschiebungY>";
            if (vz != 0)
                text += "<VerschiebungZ>" + std::to_string(vz) + "</VerschiebungZ>";
            text += "</Zustand>";
            if (von.Anzahl != 0)
                text += "<Anzahl>1</Anzahl>";
            text += "</Querschnitt>";
        }
    }
    if (text.empty())
        return;
    pass.SavePosition("tmpVouten");
    pass.RewindToStart();
    if (pass.FindIntoElement("/mavrost/Querschnitte"))
        pass.AddSubDocument(text.c_str());
    pass.RestorePosition("tmpVouten");
}

void StabwerkModell::PositionenToXML(XMLParser& pass) const
{
    pass.SavePosition("tmpPositionenToXML");
    pass.RewindToStart();
    if (pass.FindIntoElement("/mavrost/Stäbe")) {
        std::size_t n = 0;
        while (pass.FindIntoElement("Stab")) {
            while (pass.FindElement("Pos"))
                pass.RemoveElement();
            if (n < staebe_.size()) {
                const ModellStab& s = staebe_[n];
                std::string text;
                for (const ModellPosition& p : s.Positionen) {
                    std::string nachweis = p.Nachweis;
                    if (stuetzmauer_ && p.Code == Mitte)
                        nachweis = "Aus";
                    if (stuetzmauer_ && s.Name == "S1" && std::fabs(p.x) < ErgTol::kNull)
                        nachweis = "Arbeitsfuge";
                    text += "<Pos" + Attribut("Name", PositionsName(p)) + Attribut("x", Festkomma(p.x)) +
                        Attribut("Typ", p.Typ);
                    if (!nachweis.empty())
                        text += Attribut("Nachweis", nachweis);
                    if (p.Code != KeinAuflager) {
                        static const char* const kLage[] = {"Anfang", "Mitte", "Ende"};
                        text += Attribut("Auflager", "Ja") + Attribut("AuflagerPos", kLage[p.Code]);
                    }
                    if (p.Querschnitte.size() == 1 && p.Querschnitte[0] != s.Querschnitt)
                        text += Attribut("Querschnitt", p.Querschnitte[0]);
                    if (!p.RandKnoten.empty())
                        text += Attribut("RandKnoten", p.RandKnoten);
                    text += ">";
                    if (p.Querschnitte.size() >= 2)
                        for (std::size_t k = 0; k < p.Querschnitte.size(); ++k) {
                            const bool links = k == 0;
                            const bool auflager = p.Code == Mitte || p.Code == (links ? Ende : Anfang);
                            text += "<Seite" + Attribut("Name", links ? "links" : "rechts");
                            if (auflager)
                                text += Attribut("Auflager", "Ja");
                            if (p.Querschnitte[k] != s.Querschnitt)
                                text += Attribut("Querschnitt", p.Querschnitte[k]);
                            text += "/>";
                        }
                    text += "</Pos>";
                }
                pass.ResetCurrentPosition();
                if (!text.empty())
                    pass.AddSubDocument(text.c_str());
            }
            pass.OutOfElement();
            ++n;
        }
    }
    pass.RestorePosition("tmpPositionenToXML");
}
