// The FOP work folder: the output stylesheets copied into it, FOP's configuration pointed at it and at
// the fonts, and the block stylesheet of one kind of component.
#pragma once

#include <filesystem>
#include <string>

// Copies every file of the stylesheet folder into the work folder (ending in "/") and rewrites its cfg.xml:
// base is the work folder, every font's embed-url a file URL (a bare name is looked for in the work folder,
// then in the font folder). Empty, or the error text.
std::string PrepareFopFolder(const std::filesystem::path& ausgabe, const std::string& arbeitsordner,
                             const std::filesystem::path& schriften);

// Rebuilds Bloecke.xsl in the work folder from the stylesheet folder's template: $$NACHWEIS$$, $$STATIK$$
// and $$BAUTEIL$$ in each include's href are replaced by the names (an empty name empties the href),
// ä ö ü are written ae oe ue, and an include whose file is not in the work folder is removed.
std::string BuildBloeckeXsl(const std::filesystem::path& ausgabe, const std::string& arbeitsordner,
                            const std::string& statik, const std::string& nachweis, const std::string& bauteil);

// The font folder of Debian's fonts-dejavu-core.
inline const char* const kSchriftenordner = "/usr/share/fonts/truetype/dejavu";
