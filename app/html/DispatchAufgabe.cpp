#include "app/html/DispatchAufgabe.h"

#include "app/html/Anfrageparameter.h"
#include "app/html/CSyncObj.h"
#include "app/html/SeiteAusgabe.h"
#include "app/html/SeiteDetailstufen.h"
#include "app/html/SeiteMaterial.h"
#include "app/print/ErzeugePdf.h"

bool DispatchAufgabe(std::unique_ptr<CSyncObj> anfrage, const std::string& parameter)
{
    const std::string aufgabe = GetUrlParam(parameter, "Aufg");
    if (aufgabe == "addDetailstufen") {
        SeiteDetailstufen(std::move(anfrage), parameter);
        return true;
    }
    std::string& daten = anfrage->Daten();
    if (aufgabe == "Material") {
        std::optional<std::string> antwort = MaterialAntwort(parameter, Katalogdokumente::Get());
        if (!antwort)
            return false;
        daten = std::move(*antwort);
    } else if (aufgabe == "GetAlleMatWerte") {
        daten = AlleMatWerteAntwort(daten, Katalogdokumente::Get());
    } else if (aufgabe == "UpdateTempFop") {
        // Answered with the data text; a failure shows at the output that needs the stylesheet.
        Anwendungsdruck().UpdateTempFop(GetUrlParam(parameter, "Statik"), GetUrlParam(parameter, "Nachweis"),
                                        GetUrlParam(parameter, "Bauteil"));
    } else if (aufgabe == "ErzeugeAusgabe") {
        const Ausgabeantwort antwort = ErzeugeAusgabe(Anwendungsdruck(), parameter, daten);
        if (antwort.testLauf)
            anfrage->ExecuteJSArg("test_NeuenBtlladen", "");
        daten = antwort.text;
        anfrage->SendAnswer(antwort.hatFehler);
        return true;
    } else {
        return false;
    }
    anfrage->SendAnswer(false);
    return true;
}
