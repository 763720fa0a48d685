// Pad foundations the foundation manager tests and benchmarks edit.
#pragma once

#include "BewManTraegerDokumente.h"

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

// 200 x 200 x 50 under a 40 x 40 column at its centre.
inline const std::string kPlatte = "<Plattensystem Typ='Punkt' Art='Fundament'><LängeX>200</LängeX>"
                                   "<LängeY>200</LängeY><h>50</h><c1>40</c1><c2>40</c2></Plattensystem>";

// Bottom bars of ds 1.2 along x (legs A 0, B 15 up, C 180, D 15, E 0), in rows of spacing 15 across y from
// von to bis, 5 above the underside and 10 from the edge at -x.
inline Bewehrung Sohle(const std::vector<std::tuple<const char*, double, double>>& streifen)
{
    Bewehrung b = Vorlagenbewehrung("DuStaPilz", "U", "Fix");
    b.Funktion = 1;
    Durchmesser(b, 1.2);
    b.Eisen->Laengs.Biegeform->SetMasse41(0, 15, 180, 15, 0, 1.2);
    const Besitz<BewVerlegung> t = b.Verlegungen.at(0);
    b.ClearVerlegungen();
    for (const auto& [name, von, bis] : streifen) {
        t->Name = name;
        t->SetAbstand(15);
        t->Richtung = 0;
        t->Aserf = von < 0 ? 3.1 : 3.3;
        t->Strecke.von = {-89.4, von, -19.4};
        t->Strecke.bis = {-89.4, bis, -19.4};
        b.AddVerlegung(*t.get());
    }
    return b;
}

// The component of an example job (examples/datei) with the item of that name active.
inline XMLParser Beispielbauteil(const std::string& datei, const std::string& aktiv)
{
    std::ifstream in(std::string(MAVROST_BEISPIELE) + "/" + datei, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    XMLParser ganz, doc;
    EXPECT_TRUE(ganz.SetDocumentString(s.str())) << datei;
    EXPECT_TRUE(ganz.FindElement("/mavrost/Eingabe/mavrost")) << datei;
    EXPECT_TRUE(doc.SetDocumentString(ganz.GetElemXml())) << datei;
    std::string fehler;
    EXPECT_TRUE(FormularSeite::BewehrungWaehlen(doc, aktiv, fehler)) << fehler;
    return doc;
}

// The rows of a zone list as "head:switch" in order.
inline std::string Zeilen(const std::string& form)
{
    std::string zeilen;
    for (std::size_t i = form.find("<head>B"); i != std::string::npos; i = form.find("<head>B", i + 1)) {
        const std::size_t e = form.find("</head>", i), v = form.find("'Head'>", i) + 7;
        zeilen += form.substr(i + 6, e - i - 6) + "=" + form.substr(v, form.find('<', v) - v) + " ";
    }
    return zeilen;
}

// The dialog copy of the form, as the page shows it after an edit.
inline std::string DialogForm(XMLParser& doc)
{
    doc.ResetPosition();
    const std::string form =
        doc.FindElement("/mavrost/Dialog/Bewehrungsanordnung/Bewehrungen/Bewehrung/BewMan") ? doc.GetElemXml() : "";
    doc.ResetPosition();
    return form;
}
