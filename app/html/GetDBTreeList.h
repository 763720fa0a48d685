// The three page commands of the component lists: the projects ("getDB_PRO"), the sections of the project
// "parentName" ("getDB_ABS"), the components of section "parentName" in project "grandparentName" ("getDB_BTL").
#pragma once

#include "app/database/BuildDbTreeXML.h"

#include <string>

// The list document's text; empty for any other command. The filters are the calling page's; the active path
// (the open component's) marks its entry.
std::string GetDBTreeList(const std::string& aufgabe, const std::string& parameter, const Baumfilter& filter,
                          const std::string& aktiverPfad, C_DBCON& con = GetGlobalDBCON());
