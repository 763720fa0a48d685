// The plane sections of the body model, read from the component document.
#pragma once

#include "kernel/text.h"

#include <vector>

class CMarkupSTL;

struct KoerperPunkt {
    double x = 0;
    double y = 0;
    double z = 0;
    int ring = 0;  // outline ring the point came from, counted from 1
};

using KoerperPunkte = std::vector<KoerperPunkt>;

class KoerperQuerschnitt {
public:
    // At the current Querschnitt element; true for a round section.
    bool FromXML(CMarkupSTL& doc);
    Ttext ToXML() const;

    Ttext Name;
    KoerperPunkte Punkte;
};

class KoerperQuerschnitte : public std::vector<KoerperQuerschnitt> {
public:
    // True when any section read is round.
    bool FromXML(CMarkupSTL& doc);
    // Index of the first section of that name; -1 when none has it.
    int IndexOf(const char* name) const;
    Ttext ToXML() const;

private:
    bool ReadBranch(CMarkupSTL& doc, const char* path);
};
