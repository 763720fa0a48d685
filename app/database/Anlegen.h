// A new project database from the set-up scripts of its dialect.
#pragma once

#include "app/database/Odbc.h"

#include <filesystem>
#include <string>
#include <vector>

// A program-folder path such as "Datenbank\SQLite\Verwaltung" inside the data
// folder, each step matched without regard to case; empty when one is missing.
std::filesystem::path OrdnerOhneFall(const std::filesystem::path& basis, const std::string& pfad);

// The statements of a script: each non-empty line, except lines starting with "--".
std::vector<std::string> SkriptAnweisungen(const std::filesystem::path& datei);

// Makes the tables and rows of a new database at the path (a SQLite file,
// made under a temporary name beside it and renamed when complete; or an
// empty server database, filled in one transaction). Throws CDBException
// naming what failed; a failure leaves nothing behind.
void DatenbankAnlegen(const std::string& pfad, const std::filesystem::path& datenOrdner);
