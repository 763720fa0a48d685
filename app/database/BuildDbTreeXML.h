// The project tree one level at a time, as the component list pages ask for it: the projects, the sections of
// one project, or the components of one section.
#pragma once

#include "app/database/C_DBCON.h"
#include "xml/XMLMavr.h"

#include <string>

// Which components a list shows. mode "ImportLast" leaves out the load components (kinds "EC1", "EC1-1")
// unless a kind is chosen; "ohne Stahlliste" leaves out the steel lists; a kind or a type, when not empty,
// keeps only the components of that kind (BTLmat) or type (BTLtyp).
struct Baumfilter {
    std::string modus;
    std::string material;
    std::string typ;
};

// Replaces the document by mavrost/Datenbank (Pfad = the stored database path) with, for level "PRO", the
// Projekte (all but the system project) followed by the components kept outside projects; for "ABS" the sections
// of the project named parent; for "BTL" the components of section parent in project grandparent (outside
// projects when grandparent is empty). Each level is ordered by short name, names are looked up without case,
// and the element of the active path carries Aktiv="Ein". Any other level, a name that is not found or a
// database that is not open leaves Datenbank alone.
void BuildDbTreeXML(XMLMavr& doc, const Baumfilter& filter, const std::string& ebene, const std::string& parent,
                    const std::string& grandparent, const std::string& aktiverPfad, C_DBCON& con = GetGlobalDBCON());
