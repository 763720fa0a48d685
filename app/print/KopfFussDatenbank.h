// The page head and foot that the project database holds, taken for print: texts, frames and the area
// pictures, each written as an image file.
#pragma once

#include "app/print/KopfFussListe.h"

#include <filesystem>
#include <string>

class C_DBCON;

// Takes the six areas of the database's head and foot into kopfFuss (its margins stay): the texts, the frame
// flags, the frame width (1 where frames are set without a width) and the picture height; each area's
// picture (a 4-byte little-endian count, then a PNG, BMP, JPEG or GIF file) is written into bildordner.
// Empty, or what could not be taken, naming the area; kopfFuss is then unchanged.
std::string LoadHeadFoot(C_DBCON& con, const std::filesystem::path& bildordner, KopfFuss& kopfFuss);

// The head and foot of a printed document: the shipped defaults, over them the open project database's
// own when the program has one. False with the reason.
bool DruckKopfFuss(KopfFuss& kopfFuss, std::string& fehler);
