// The page head and foot of every printed document: six area texts with their images, the frames and the
// margins, as the user set them or as the data folder's defaults give them.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

// The six areas by index: 0 head left, 1 head centre, 2 head right, 3 foot left (never written, one line),
// 4 foot centre, 5 foot right.
inline constexpr int kBereiche = 6;

class CHeadFootList {
public:
    // The area text with every placeholder of the list (placeholder and value alternately) replaced.
    // An index outside 0 to 5 throws std::invalid_argument.
    std::string GetText(int index, const std::vector<std::string>& platzhalter) const;
    const std::string& Text(int index) const;
    void SetText(int index, std::string text);
    // An image file for the area; empty: none.
    const std::string& Bild(int index) const;
    void SetImage(int index, std::string datei);

private:
    std::array<std::string, kBereiche> texte_;
    std::array<std::string, kBereiche> bilder_;
};

// What the page settings hold beside the list.
struct Seiteneinstellung {
    int rahmen = 0;  // bit 0: frame around the page, bit 3: frames around head and foot
    double rahmenStaerke = 0.2;  // mm
    double bildHoehe = 15;  // mm
    // In hundredths of a millimetre.
    int randLinks = 2000, randOben = 1000, randRechts = 1000, randUnten = 1500;
};

struct KopfFuss {
    CHeadFootList liste;
    Seiteneinstellung seite;
};

// Reads the head and foot from a document text (ISO-8859-1) such as "gui/Ausgabe/KopfFuss.xml".
// False with the reason naming the file's fault.
bool KopfFussLesen(const std::string& dokument, KopfFuss& kopfFuss, std::string& fehler);

// What the placeholders stand for in one document.
struct Projektangaben {
    std::string projekt, abschnitt, bauherr, ort, bauteil;
};

// The seven placeholder and value pairs, in the order they are replaced: %pro %abs %bhr %ort %btl %dat %zei.
std::vector<std::string> BuildPlaceholderList(const Projektangaben& angaben);
std::string GetDatumText();
std::string GetZeitText();
