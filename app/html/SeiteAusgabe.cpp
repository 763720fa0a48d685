#include "app/html/SeiteAusgabe.h"

#include "app/html/Anfrageparameter.h"
#include "app/print/ErzeugePdf.h"
#include "app/print/KopfFussDatenbank.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <filesystem>

namespace {

std::string Ausgabepfad(std::string pfad)
{
    if (pfad.rfind(".\\", 0) == 0)
        pfad = std::filesystem::current_path().string() + "/" + pfad.substr(2);
    for (char& c : pfad)
        if (c == '\\')
            c = '/';
    return pfad;
}

}  // namespace

Ausgabeantwort ErzeugeAusgabe(Druckausgabe& druck, const std::string& parameter, const std::string& seite)
{
    Ausgabeantwort antwort;
    // A page saved in UTF-8 (declared, or with a byte-order mark) is read in ISO-8859-1 as every document.
    std::string dokument = seite;
    const bool bom = dokument.compare(0, 3, "\xEF\xBB\xBF") == 0;
    if (bom)
        dokument.erase(0, 3);
    if (bom || mavrost::xml::DeclaresUtf8(dokument)) {
        std::string latin1;
        if (const std::string fehler = mavrost::xml::Utf8ToLatin1(dokument, latin1); !fehler.empty()) {
            antwort.text = "das Dokument ist in UTF-8 nicht als ISO-8859-1 lesbar: " + fehler;
            antwort.hatFehler = true;
            return antwort;
        }
        dokument = std::move(latin1);
    }
    antwort.testLauf = GetUrlParam(parameter, "Test") == "auto";
    const std::string pfad = GetUrlParam(parameter, "Pfad");
    if (pfad.empty()) {
        antwort.text = "ErzeugeAusgabe ohne Pfad braucht den Dateidialog des Programmfensters";
        antwort.hatFehler = true;
        return antwort;
    }
    Druckvorgaben vorgaben;
    if (!DruckKopfFuss(vorgaben.kopfFuss, antwort.text)) {
        antwort.hatFehler = true;
        return antwort;
    }
    XMLParser doc;
    if (doc.SetDocumentString(dokument) && doc.FindElement("/mavrost/Überschrift/Bezeichnung"))
        vorgaben.angaben.bauteil = doc.GetElementData();
    antwort.text = druck.ErzeugePdf(dokument, vorgaben, Ausgabepfad(pfad));
    antwort.hatFehler = !antwort.text.empty();
    return antwort;
}
