// The answers of the page command "Material" that read the project database's material tables: concrete
// grades, reinforcing steels with their values, and the bar lists. None shows a box: without a database, or
// with a table that cannot be read, an answer holds nothing (a grade list names the table in the run log).
#pragma once

#include "app/database/C_DBCON.h"

#include <string>
#include <vector>

// "Beton": the concrete grades of M_BETON.
std::string MatGetBeton(C_MavrDB* datenbank = GetGlobalActDB());
// "Staebe", "Stahlbetongueten": the reinforcing steels of type 1 in M_STAHL.
std::string MatGetStahlbetongueten(C_MavrDB* datenbank = GetGlobalActDB());
// "Stahlbeton": the values of the named concretes (M_BETON), then of the named steels (M_STAHL), in kN/cm².
std::string MatGetStahlbeton(const std::vector<std::string>& namen, C_MavrDB* datenbank = GetGlobalActDB());
// "StablisteEC2": the bars and meshes of the named Eurocode 2 list (M_STABLISTEN_EC2, M_STAB_EC2).
std::string MatGetStablisteEC2(const std::string& name, C_MavrDB* datenbank = GetGlobalActDB());
// "Stablisten": the names of the bar lists of M_STABLISTEN.
std::string MatGetStablisten(C_MavrDB* datenbank = GetGlobalActDB());
// "Stabliste": the bars of the named list; a name that is no list's but wholly an integer is the bars' type,
// an empty name lists every bar.
std::string MatGetStabliste(const std::string& name, C_MavrDB* datenbank = GetGlobalActDB());
