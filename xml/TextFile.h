// Whole-file reading and writing in the three forms a document file takes:
// plain bytes, UTF-8 with byte-order mark, UTF-16LE with byte-order mark.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mavrost::xml {

// Units up to the first 0; surrogate pairs become one code point.
std::string Utf16ToUtf8(const std::vector<uint16_t>& units);
// Bytes up to the first NUL; a broken sequence gives "?".
std::vector<uint16_t> Utf8ToUtf16(std::string_view text);

// flags: in/out, CMarkupSTL::DocUtf16LE or DocUtf8Bom after a read.
bool ReadTextFile(const char* fileName, std::string& text, std::string& report, int& flags);
// Writes a temporary file beside the target and renames it over the old
// one, so a failed write never destroys the file that was there; a
// symbolic link keeps pointing to the file written. The report is the
// reason of a failure.
bool WriteTextFile(const char* fileName, std::string_view text, std::string& report, int flags);

}  // namespace mavrost::xml
