#include "app/print/Querschnittsumriss.h"

#include "app/print/Knoten.h"
#include "calc/sections/berQuerSpannung.h"
#include "kernel/seh.h"
#include "platform/Zeichensatz.h"
#include "xml/XMLParser.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

std::string Zahl(double wert)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", wert);
    return text;
}

// The outline of one state as the section's own reader builds it from the section alone.
void Einsetzen(xmlNode* querschnitt, xmlNode* zustand)
{
    XMLParser doc;
    if (!doc.SetDocumentString("<mavrost><Querschnitte>" + Ausgeschrieben(querschnitt) + "</Querschnitte></mavrost>"))
        return;
    berQuerSpannung s;
    s.Load(doc, Attribut(querschnitt, "Name").c_str(), Attribut(zustand, "Name").c_str());
    if (!s.section || s.section->polygons.polygons.empty())
        return;
    xmlNode* liste = Libxml2().xmlNewChild(zustand, nullptr, BAD_CAST "Punktliste", nullptr);
    for (const B2dPolygon& polygon : s.section->polygons.polygons) {
        xmlNode* rand = Libxml2().xmlNewChild(liste, nullptr, BAD_CAST "Rand", nullptr);
        Libxml2().xmlSetProp(rand, BAD_CAST "Aggregat", BAD_CAST(polygon.aggregat == 1 ? "Fest" : "Luft"));
        for (const B2dPolygonPoint& p : polygon.points) {
            xmlNode* punkt = Libxml2().xmlNewChild(rand, nullptr, BAD_CAST "Punkt", nullptr);
            Libxml2().xmlSetProp(punkt, BAD_CAST "x", BAD_CAST Zahl(p.x).c_str());
            Libxml2().xmlSetProp(punkt, BAD_CAST "y", BAD_CAST Zahl(p.y).c_str());
        }
    }
}

}  // namespace

void UmrisseErgaenzen(xmlNode* wurzel)
{
    for (xmlNode* q = Kind(Kind(wurzel, "Querschnitte"), "Querschnitt"); q; q = q->next) {
        if (q->type != XML_ELEMENT_NODE || Libxml2().xmlStrcmp(q->name, BAD_CAST "Querschnitt") != 0)
            continue;
        for (xmlNode* z = q->children; z; z = z->next) {
            if (z->type != XML_ELEMENT_NODE || Libxml2().xmlStrcmp(z->name, BAD_CAST "Zustand") != 0 ||
                Kind(z, "Punktliste"))
                continue;
            try {
                Einsetzen(q, z);
            } catch (const SEH_TYPE&) {
                // A section the reader refuses: its plot prints without the outline.
            } catch (const std::exception&) {
            }
        }
    }
}
