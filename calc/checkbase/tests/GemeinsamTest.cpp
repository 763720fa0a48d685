// The shared member of the check records (calc/common): one block a value, copied only for a change.
#include "calc/common/Gemeinsam.h"
#include "kernel/heap.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

struct Gezaehlt {
    static inline int leben = 0;
    static inline int kopien = 0;
    int wert = 0;
    Gezaehlt() { ++leben; }
    explicit Gezaehlt(int w) : wert(w) { ++leben; }
    Gezaehlt(const Gezaehlt& o) : wert(o.wert)
    {
        ++leben;
        ++kopien;
    }
    ~Gezaehlt() { --leben; }
};

TEST(Gemeinsam, CopiesShareOneValueUntilOneChangesItAndTheLastHolderFreesIt)
{
    const long long pool = Heap.Count(StcHeap::Pool);
    Gezaehlt::kopien = 0;
    {
        Gemeinsam<Gezaehlt> a(Gezaehlt(7));
        Gemeinsam<Gezaehlt> b = a;
        Gemeinsam<Gezaehlt> c;
        c = b;
        EXPECT_TRUE(a.Teilt(b) && b.Teilt(c));
        EXPECT_TRUE(a.Geteilt());
        EXPECT_EQ(Gezaehlt::kopien, 1);  // the value moved in is copied into its block once
        b.Aendern().wert = 8;
        EXPECT_EQ(Gezaehlt::kopien, 2);
        EXPECT_FALSE(b.Teilt(a));
        EXPECT_FALSE(b.Geteilt());
        EXPECT_EQ(a->wert, 7);
        EXPECT_EQ(c->wert, 7);
        // The sole holder changes its own value in place.
        b.Aendern().wert = 9;
        EXPECT_EQ(Gezaehlt::kopien, 2);
        c = std::move(b);
        EXPECT_EQ(c->wert, 9);
        EXPECT_EQ(b->wert, 0);  // moved from: holds nothing and reads the default
        EXPECT_FALSE(b.Geteilt());
        a = a;
        EXPECT_EQ(a->wert, 7);
        EXPECT_FALSE(a.Geteilt());
    }
    EXPECT_EQ(Gezaehlt::leben, 1);  // only the default value every empty one reads
    EXPECT_EQ(Heap.Count(StcHeap::Pool), pool);
}

TEST(Gemeinsam, AnEmptyOneMakesItsValueOnItsFirstChange)
{
    Gemeinsam<Gezaehlt> leer;
    EXPECT_EQ(leer->wert, 0);
    EXPECT_FALSE(leer.Teilt(leer));
    leer.Aendern().wert = 3;
    Gemeinsam<Gezaehlt> kopie = leer;
    EXPECT_TRUE(kopie.Teilt(leer));
    EXPECT_EQ(kopie->wert, 3);
}

}  // namespace
