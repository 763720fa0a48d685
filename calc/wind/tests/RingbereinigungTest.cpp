// Cleaning a closed ring of needless vertices.
#include "calc/wind/Ringbereinigung.h"

#include <gtest/gtest.h>

namespace wind {
namespace {

    TEST(Ringbereinigung, NadelnKurzeKantenUndSchlusspunkt)
    {
        struct Fall {
            const char* was;
            Ring ring;
            Ring erwartet;
        };
        const Fall faelle[] = {
            {"extra point in the middle of a side",
             {{0, 0}, {50, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}},
             {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}},
            {"the corner 2 away from its neighbour goes although the angle there is sharp",
             {{0, 0}, {100, 0}, {100, 50}, {98, 50}, {0, 50}, {0, 0}},
             {{0, 0}, {100, 0}, {98, 50}, {0, 50}, {0, 0}}},
            {"a spike running back along its edge counts as straight",
             {{0, 0}, {100, 0}, {150, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}},
             {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}},
            {"the closing point on a straight edge: last and first go, the ring closes on its new first",
             {{50, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}, {50, 0}},
             {{100, 0}, {100, 50}, {0, 50}, {0, 0}, {100, 0}}},
            {"slopes 0.02 rad apart are one straight edge",
             {{0, 0}, {100, 1}, {200, 0}, {200, 100}, {0, 100}, {0, 0}},
             {{0, 0}, {200, 0}, {200, 100}, {0, 100}, {0, 0}}},
            {"a bend of 0.06 rad stays",
             {{0, 0}, {100, 3}, {200, 0}, {200, 100}, {0, 100}, {0, 0}},
             {{0, 0}, {100, 3}, {200, 0}, {200, 100}, {0, 100}, {0, 0}}},
            {"a sliver collapses to nothing", {{0, 0}, {100, 0}, {100, 2}, {0, 0}}, {}},
            {"a point is no ring", {{5, 5}, {5, 5}}, {}},
        };
        for (const Fall& f : faelle)
            EXPECT_EQ(BereinigterRing(f.ring), f.erwartet) << f.was;
    }

}  // namespace
}  // namespace wind
