#include "app/database/Oberflaeche.h"

#include "platform/Zeichensatz.h"

#include <iostream>

namespace {

class Konsole : public Oberflaeche {
public:
    void Meldung(const std::string& text) override
    {
        std::string zeilen = text;
        for (char& c : zeilen)
            if (c == '\r')
                c = '\n';
        std::cerr << "mavrost: " << Latin1NachUtf8(zeilen) << '\n';
    }
    int DatenbankWahl() override { return 2; }
    std::optional<std::string> DateiWahl(bool) override { return std::nullopt; }
    std::string DatenbankPfad() override { return pfad_; }
    void DatenbankPfadSetzen(const std::string& pfad) override { pfad_ = pfad; }

private:
    std::string pfad_;
};

}  // namespace

Oberflaeche& StandardOberflaeche()
{
    static Konsole konsole;
    return konsole;
}
