#include <gtest/gtest.h>

#include "geometry/solid/SolReport.h"
#include "geometry/solid/SolSolid.h"
#include "geometry/solid/tests/SolTestShapes.h"

namespace {

struct BoxCase {
  const char* name;
  B3dPoint lo1, hi1, lo2, hi2;
  double unionVolume, intersectVolume, differenceVolume;
};

class SolBoxSetop : public ::testing::TestWithParam<BoxCase> {};

double RunBoxes(const BoxCase& c, int op, bool& ok) {
  SolSolid a, b, r;
  MakeBox(a, c.lo1, c.hi1);
  MakeBox(b, c.lo2, c.hi2);
  ok = r.setop(a, b, op) == 0;
  if (ok) {
    EXPECT_TRUE(r.CheckStructure());
    EXPECT_TRUE(r.CheckGeometry());
    EXPECT_FALSE(a.faces || a.edges || a.vertices);
    EXPECT_FALSE(b.faces || b.edges || b.vertices);
  }
  return r.Volume();
}

TEST_P(SolBoxSetop, VolumesOfUnionIntersectionAndDifference) {
  const BoxCase& c = GetParam();
  bool ok = false;
  const double u = RunBoxes(c, SolUnion, ok);
  EXPECT_TRUE(ok);
  EXPECT_NEAR(u, c.unionVolume, 1e-9);
  const double i = RunBoxes(c, SolIntersect, ok);
  EXPECT_TRUE(ok);
  EXPECT_NEAR(i, c.intersectVolume, 1e-9);
  const double d = RunBoxes(c, SolDifference, ok);
  EXPECT_TRUE(ok);
  EXPECT_NEAR(d, c.differenceVolume, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Boxes, SolBoxSetop,
                         ::testing::Values(BoxCase{"overlap", {0, 0, 0}, {2, 2, 2}, {1, 1, 1}, {3, 3, 3}, 15, 1, 7},
                                           BoxCase{"disjoint", {0, 0, 0}, {1, 1, 1}, {5, 0, 0}, {6, 1, 1}, 2, 0, 1},
                                           BoxCase{"nested", {0, 0, 0}, {4, 4, 4}, {1, 1, 1}, {2, 2, 2}, 64, 1, 63}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SolSetop, OverlappingBlocksUnionHasOneShellAndTheRightCentroid) {
  SolSolid a, b, r;
  MakeBox(a, {0, 0, 0}, {2, 2, 2});
  MakeBox(b, {1, 1, 1}, {3, 3, 3});
  ASSERT_EQ(r.setop(a, b, SolUnion), 0);
  EXPECT_EQ(r.shells.size(), 1u);
  ExpectPoint(r.Centroid(), 1.5, 1.5, 1.5);
}

}  // namespace
