// The job file as the front end reads it: a regular file with content, opened without waiting for a
// writer, so a FIFO or a device is refused instead of blocking or reading forever.
#pragma once

#include <string>
#include <sys/stat.h>

struct Auftragsdatei {
    std::string text;
    struct stat info { };  // to tell whether the result would overwrite the job
};

// False with the reason (UTF-8, the system's text for a failed call) when the job cannot be used; the reason
// names the file as bezeichnung (ISO-8859-1) and path.
bool AuftragLesen(const std::string& pfad, Auftragsdatei& datei, std::string& fehler,
                  const char* bezeichnung = "der Auftrag");
