// The German names of the result tables, as the summary shows what each table checks.
#pragma once

#include <string_view>

// The name of a table of the check norm ("EC2"), or empty where none is known: another norm numbers its
// tables differently, so a name is given only for the norm whose tables it describes.
std::string_view Tabellenname(std::string_view norm, std::string_view tabelle);
