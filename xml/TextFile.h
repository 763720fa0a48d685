// Whole-file reading and writing in the three forms a document file takes:
// plain bytes, UTF-8 with byte-order mark, UTF-16LE with byte-order mark.
#pragma once

#include <cstddef>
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
// Writes a temporary file "<target>.mavrost-tmp-<pid>-<n>" beside the target, syncs it, renames it over the
// old one and syncs the folder, so a failed write never destroys the file that was there; a symbolic link
// keeps pointing to the file written (a dangling one gets its target created). Temporary files left in the
// folder by processes of the user that no longer run are removed first. The report is the reason of a failure.
bool WriteTextFile(const char* fileName, std::string_view text, std::string& report, int flags);

// Writes every byte to the descriptor, resuming after an interruption; false with errno set.
bool WriteAll(int fd, const char* data, size_t size);

// The path a chain of symbolic links ends at, whether that exists or not; false with the reason for a loop.
bool ResolveLinks(const std::string& path, std::string& target, std::string& report);

// Removes the temporary file of a write in progress, if there is one: for a signal handler (async-signal-safe).
void RemovePendingTemporary() noexcept;

}  // namespace mavrost::xml
