// The EC2 check's partial checks as one table: one row per kind of check entry with the result
// group it fills (its name), the check definition that brings its input, the internal forces it
// reads, its driver, its writer and the switch words of its tables. The rows stand in the order
// of the result text; the kinds that share a group share its writer and words.
#pragma once

#include "kernel/text.h"

#include <concepts>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

class BerNachEC2;
class ErgebnisCache;
class XMLParser;
struct Tabellentext;

// One switch word with the name of its table; the unnamed word of the second design record
// comes with nullptr. It refers to the caller's callable, which outlives the visit: every word of every
// instance is visited several times in the evaluation, where a std::function's calls and copies showed.
class Wortbesuch {
public:
    template <class F>
    requires std::invocable<F&, const char*, int&> &&
        (!std::same_as<std::remove_cvref_t<F>, Wortbesuch>)Wortbesuch(F&& f)
        : ziel_(Ziel(f)),
          aufruf_([](void* ziel, const char* name, int& wort) { Von<F>(ziel)(name, wort); }),
          laufZiel_(ziel_),
          laufAufruf_([](void* ziel, std::span<const char* const> namen, std::span<int> worte) {
              auto& g = Von<F>(ziel);
              for (std::size_t i = 0; i < worte.size(); ++i)
                  g(namen[i], worte[i]);
          })
    {
    }
    // The same, with its own callable for a run, which does to each word what f does.
    template <class F, class L>
    requires std::invocable<F&, const char*, int&> && std::invocable<L&, std::span<const char* const>, std::span<int>>
    Wortbesuch(F&& f, L&& lauf) : Wortbesuch(f)
    {
        laufZiel_ = Ziel(lauf);
        laufAufruf_ = [](void* ziel, std::span<const char* const> namen, std::span<int> worte) {
            Von<L>(ziel)(namen, worte);
        };
    }
    void operator()(const char* name, int& wort) const { aufruf_(ziel_, name, wort); }
    // A run of words with their names side by side, in one call: the main record's words come so, and the
    // evaluation visits them several times for every instance.
    void Lauf(std::span<const char* const> namen, std::span<int> worte) const { laufAufruf_(laufZiel_, namen, worte); }

private:
    template <class F> static void* Ziel(F& f)
    {
        return const_cast<void*>(static_cast<const void*>(std::addressof(f)));
    }
    template <class F> static std::remove_reference_t<F>& Von(void* ziel)
    {
        return *static_cast<std::remove_reference_t<F>*>(ziel);
    }

    void* ziel_;
    void (*aufruf_)(void*, const char*, int&);
    void* laufZiel_;
    void (*laufAufruf_)(void*, std::span<const char* const>, std::span<int>);
};

struct EC2Teilnachweis {
    // The result group: the key in DurchgefuehrteNachweise the driver sets. Null for a kind whose
    // calculation and tables belong to a class of its own (the socket).
    const char* Name;
    // The check's "NachweisArt" that switches the row on.
    const char* Art;
    // The Typ of the check definition under /mavrost/Nachweise whose reader reads the kind's input.
    const char* Definition;
    // The internal forces of one result set.
    void (*Schnittgroessen)(BerNachEC2& n, XMLParser& input, XMLParser& pass, ErgebnisCache& cache, const Ttext& typ);
    void (*Rechnen)(BerNachEC2& n);
    Tabellentext (*Schreiber)(BerNachEC2& n);
    void (*Worte)(BerNachEC2& n, const Wortbesuch& besuch);
    // Calculated only without reinforcement (BewArt "keine"); every other kind only with.
    bool OhneBewehrung;
};

std::span<const EC2Teilnachweis> EC2Teilnachweise();
// The row of a kind; null for a kind the check does not know.
const EC2Teilnachweis* EC2TeilnachweisZu(const Ttext& art);
// Whether the kind's forces are those of its result set (serviceability reads the whole combination).
bool LiestErgebnissatz(const EC2Teilnachweis& art);
// Whether two instances of the kind read the same forces from their result sets (the kinds that read
// member forces only, which their calculation leaves as read).
bool GleicheKraefte(const EC2Teilnachweis& art, const BerNachEC2& a, const BerNachEC2& b);
// Every kind of the table, in its order: the Typ words of a check entry the check calculates.
std::vector<const char*> EC2Nachweisarten();
// The first row of every result group, in the order of the result text.
std::span<const EC2Teilnachweis* const> Ergebnisgruppen();
template <class Besuch> void JedeErgebnisgruppe(Besuch&& besuch)
{
    for (const EC2Teilnachweis* gruppe : Ergebnisgruppen())
        besuch(*gruppe);
}
// The check definitions whose reader is the punching reader (true) or the member reader (false).
std::vector<const char*> EC2Definitionen(bool durchstanzen);

// Whether a switch word of the check stands for the table of this name.
bool EC2Tabelle(std::string_view name);
