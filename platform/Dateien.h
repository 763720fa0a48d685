// Files and folder trees on std::filesystem: reading a whole file, what a path or pattern names, deleting and
// copying, and fresh folders inside the run's temporary folder.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The whole file up to its first zero byte; empty when it cannot be opened or read.
std::string ReadTextFile(const std::filesystem::path& datei);

// What a path names; its last part may be a pattern with "*" and "?" (never a folder part).
enum class Pfadart { Nichts = 0, NurOrdner = 1, Datei = 2 };
Pfadart GetPathKind(const std::filesystem::path& muster);

// Deletes the files the path or pattern names, never a folder; false when nothing but folders match or a file
// stays.
bool DeleteFiles(const std::filesystem::path& muster);

// Deletes the folders and files it names with everything below them; false when something stays.
bool DeleteFolder(const std::filesystem::path& muster);

// Copies the files and folder trees the path or pattern names into the target folder, made when missing;
// existing files are overwritten. False when nothing matches or a copy fails.
bool CopyFiles(const std::filesystem::path& muster, const std::filesystem::path& ziel);

// A new folder named by a fresh identifier inside the run's temporary folder, without trailing "/"; empty when
// none can be made.
std::string GetUniqueTempName();

// Whether the path lies below the folder once ".", ".." and links are resolved (the folder itself is not below
// it); false when either is empty.
bool LiegtIn(const std::filesystem::path& pfad, const std::filesystem::path& ordner);

}  // namespace platform
