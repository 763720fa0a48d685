#include "app/html/GetDBTreeList.h"

#include "app/html/Anfrageparameter.h"

std::string GetDBTreeList(const std::string& aufgabe, const std::string& parameter, const Baumfilter& filter,
                          const std::string& aktiverPfad, C_DBCON& con)
{
    const char* ebene = aufgabe == "getDB_PRO" ? "PRO"
        : aufgabe == "getDB_ABS"               ? "ABS"
        : aufgabe == "getDB_BTL"               ? "BTL"
                                               : nullptr;
    if (ebene == nullptr)
        return {};
    const std::string parent = aufgabe == "getDB_PRO" ? "" : GetUrlParam(parameter, "parentName");
    const std::string grandparent = aufgabe == "getDB_BTL" ? GetUrlParam(parameter, "grandparentName") : "";
    XMLMavr doc;
    BuildDbTreeXML(doc, filter, ebene, parent, grandparent, aktiverPfad, con);
    return doc.GetDocument();
}
