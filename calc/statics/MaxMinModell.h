// The envelopes of a statics run: governing extreme values per node, member
// position, side, state, combination and quantity. They live on the kernel heap: the check instances that
// follow them take the room they leave when written, instead of fresh pages beside the C heap's.
#pragma once

#include "calc/common/Gemeinsam.h"
#include "calc/common/HeapAllocator.h"
#include "calc/statics/Groessenname.h"
#include "kernel/text.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <utility>
#include <vector>

class NamensListe;

// The factor of one load-case value in a combination.
struct LFFaktor {
    int LF = 0;
    int Stab = 0;  // id of the member text of the load-case value
    double Faktor = 0;
};

// The factors that produce one value. Many extremes and associated values
// carry the same list, and a list never changes once made, so copies share it.
// The factors, their number and their share count lie in one block, which a list points at: the lists of a
// slab's envelopes run to hundreds of thousands. A list stays on the thread of the statics that made it, so
// its share count is a plain one.
class FaktorListe {
public:
    FaktorListe() = default;
    FaktorListe(std::span<const LFFaktor> faktoren)
    {
        if (faktoren.empty())
            return;
        void* platz = Heap.malloc(sizeof(Block) + faktoren.size() * sizeof(LFFaktor));
        if (!platz)
            throw SEH_TYPE {SEH_MISSING};
        block_ = new (platz) Block {faktoren.size(), 1};
        std::uninitialized_copy(faktoren.begin(), faktoren.end(), Faktoren());
    }
    FaktorListe(const std::vector<LFFaktor>& faktoren) : FaktorListe(std::span<const LFFaktor>(faktoren)) { }
    FaktorListe(std::initializer_list<LFFaktor> faktoren)
        : FaktorListe(std::span<const LFFaktor>(faktoren.begin(), faktoren.size()))
    {
    }
    FaktorListe(const FaktorListe& andere) noexcept : block_(andere.block_)
    {
        if (block_)
            ++block_->teilhaber;
    }
    FaktorListe(FaktorListe&& andere) noexcept : block_(std::exchange(andere.block_, nullptr)) { }
    FaktorListe& operator=(const FaktorListe& andere) noexcept
    {
        FaktorListe kopie(andere);
        std::swap(block_, kopie.block_);
        return *this;
    }
    FaktorListe& operator=(FaktorListe&& andere) noexcept
    {
        std::swap(block_, andere.block_);
        return *this;
    }
    ~FaktorListe()
    {
        if (block_ && --block_->teilhaber == 0)
            Heap.free(block_);
    }

    std::size_t size() const { return block_ ? block_->anzahl : 0; }
    bool empty() const { return !block_; }
    // The same factors, bit for bit, in the same order.
    bool Gleich(std::span<const LFFaktor> faktoren) const
    {
        // A factor has no padding: its bytes are the bits of its fields.
        static_assert(sizeof(LFFaktor) == 2 * sizeof(int) + sizeof(double));
        return faktoren.size() == size() &&
            (faktoren.empty() || std::memcmp(begin(), faktoren.data(), faktoren.size() * sizeof(LFFaktor)) == 0);
    }
    const LFFaktor& operator[](std::size_t i) const { return begin()[i]; }
    const LFFaktor* begin() const { return block_ ? Faktoren() : nullptr; }
    const LFFaktor* end() const { return begin() + size(); }

private:
    // The head of a block; its factors follow it.
    struct Block {
        std::size_t anzahl;
        std::size_t teilhaber;
    };
    static_assert(sizeof(Block) % alignof(LFFaktor) == 0);
    LFFaktor* Faktoren() const { return reinterpret_cast<LFFaktor*>(block_ + 1); }

    Block* block_ = nullptr;
};

// What an extreme value stands for.
struct Quelle {
    static constexpr int Maximum = 2;
    static constexpr int Minimum = 1;

    int LF = 0;  // the governing combination line
    int MaxMin = Maximum;
    bool I = false;  // from the second variant of the line
    Groessenname Name;  // "Gesamt", or the governing quantity of an associated value
};

// The sources of a value: nearly always one, held in place; from the second on all of them lie in one
// block that copies share (an instant's associated values carry the same sources in every quantity). A
// shared block is never changed: a list that grows takes a block of its own first.
class Quellenliste {
public:
    Quellenliste() = default;
    Quellenliste(std::initializer_list<Quelle> quellen)
    {
        for (const Quelle& q : quellen)
            push_back(q);
    }
    Quellenliste(const Quellenliste&) = default;
    Quellenliste(Quellenliste&& andere) noexcept
        : eine_(andere.eine_), viele_(std::move(andere.viele_)), anzahl_(std::exchange(andere.anzahl_, 0))
    {
    }
    Quellenliste& operator=(const Quellenliste&) = default;
    Quellenliste& operator=(Quellenliste&& andere) noexcept
    {
        eine_ = andere.eine_;
        viele_ = std::move(andere.viele_);
        anzahl_ = std::exchange(andere.anzahl_, 0);
        return *this;
    }

    void push_back(const Quelle& q)
    {
        if (anzahl_ == 0) {
            eine_ = q;
            anzahl_ = 1;
            return;
        }
        HeapVector<Quelle>& viele = viele_.Aendern();
        if (anzahl_ == 1)
            viele.assign(1, eine_);
        viele.push_back(q);
        anzahl_ = 2;
    }
    // Room for n sources in all, made at once.
    void reserve(std::size_t n)
    {
        if (n > 1)
            viele_.Aendern().reserve(n);
    }
    std::size_t size() const { return anzahl_ < 2 ? anzahl_ : viele_->size(); }
    bool empty() const { return anzahl_ == 0; }
    const Quelle* begin() const { return anzahl_ < 2 ? &eine_ : viele_->data(); }
    const Quelle* end() const { return begin() + size(); }
    const Quelle& operator[](std::size_t i) const { return begin()[i]; }
    const Quelle& front() const { return *begin(); }
    const Quelle& back() const { return end()[-1]; }
    // Copies of one list: the same sources without comparing them.
    bool Teilt(const Quellenliste& andere) const { return anzahl_ == 2 && viele_.Teilt(andere.viele_); }

private:
    Quelle eine_;
    Gemeinsam<HeapVector<Quelle>> viele_;
    unsigned char anzahl_ = 0;  // 0, 1, or 2 for "in viele_"
};

// Millions of these make a slab's envelopes: the marks are static texts,
// "" for none, so that a value needs no block for them.
struct Extremwert {
    Quellenliste Quellen;
    double Wert = 0;
    const char* KZ = "";  // "Nullpunkt", "Wendepunkt", "X0"
    const char* ST = "";  // "konLast"
    FaktorListe Faktoren;
};

// One governing extreme of a quantity while the envelopes are built.
struct Kandidat {
    int MaxMin = Quelle::Maximum;
    bool MinVariante = false;
    int LF = 0;
    double Wert = 0;
    FaktorListe Faktoren;
};

// Typ and Dir are of a few kinds that thousands of quantities share.
struct ErgMaxMin {
    Groessenname Typ;
    Groessenname Dir;
    HeapVector<Extremwert> Extremwerte;
    HeapVector<Kandidat> Kandidaten = {};
};

// The instant of a combination with the largest deflection towards one
// normal of the member; Abstand 0 means none was found.
struct Durchbiegung {
    FaktorListe Faktoren;
    double Abstand = 0;
    double Wert = 0;
    double Y = 0;
};

struct KombinationMaxMin {
    int Name = 0;
    HeapVector<ErgMaxMin> Ergebnisse;
    int ZugehoerigeWerte = 0;
    bool WerteZusammenfassen = true;
    Durchbiegung Durchbiegung1;
    Durchbiegung Durchbiegung2;
};

struct ZustandMaxMin {
    int Name = 0;
    HeapVector<KombinationMaxMin> Kombinationen;
};

struct SeiteMaxMin {
    Ttext Name;
    HeapVector<ZustandMaxMin> Zustaende;
};

struct PosMaxMin {
    int Name = 0;
    bool NachweisAus = false;
    HeapVector<SeiteMaxMin> Seiten;
};

struct StabMaxMin {
    Ttext Name;
    double Winkel = 0;
    HeapVector<PosMaxMin> Positionen;
};

struct KnotenMaxMin {
    Ttext Name;
    HeapVector<ZustandMaxMin> Zustaende;
};

struct MaxMinModell {
    explicit MaxMinModell(NamensListe& namen) : Namen(namen) { }

    HeapVector<KnotenMaxMin> Knoten;
    HeapVector<StabMaxMin> Staebe;
    NamensListe& Namen;
    bool MaxMinGetrennt = false;
};
