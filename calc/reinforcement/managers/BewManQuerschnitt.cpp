#include "calc/reinforcement/managers/BewManQuerschnitt.h"

#include "calc/reinforcement/managers/Formularfeld.h"
#include "xml/MarkupSTL.h"

#include <string>

BewManQuerschnitt QuerschnittLesen(CMarkupSTL& doc, const char* name)
{
    BewManQuerschnitt q;
    const std::string gesucht = name ? name : "";
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Querschnitte") && doc.IntoElement())
        while (doc.FindElement("Querschnitt")) {
            if (doc.GetAttribute("Name") != gesucht)
                continue;
            q.Typ = doc.GetAttribute("Typ").c_str();
            doc.IntoElement();
            if (doc.FindElement("Zustand") && doc.IntoElement()) {
                q.b = FeldZahl(doc, "b");
                q.h = FeldZahl(doc, "h");
                q.hf1 = FeldZahl(doc, "hf1");
                q.hf2 = FeldZahl(doc, "hf2");
                q.h1 = FeldZahl(doc, "h1");
                q.h2 = FeldZahl(doc, "h2");
                q.b1 = FeldZahl(doc, "b1");
                q.b2 = FeldZahl(doc, "b2");
                q.VerschiebungY = FeldZahl(doc, "VerschiebungY");
                q.VerschiebungZ = FeldZahl(doc, "VerschiebungZ");
            }
            break;
        }
    doc.ResetPosition();
    return q;
}
