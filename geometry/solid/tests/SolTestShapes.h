#pragma once
// Solids the modeller tests build.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/B3dPoint.h"
#include "geometry/solid/SolSolid.h"

// The callers' prism construction: outline drawn with mev, closed with mef,
// face 2 swept by the extrusion vector.
inline void MakePrism(SolSolid& s, const std::vector<B3dPoint>& outline, const B3dPoint& extrusion) {
  s.Clear();
  s.mvfs(1, 1, outline[0], -1);
  s.SyncIdCounters();
  int last = 1;
  for (std::size_t i = 1; i < outline.size(); ++i) {
    s.mev(1, last, SolSolid::NextVertexId(), outline[i]);
    last = SolSolid::CurrentVertexId();
  }
  s.mef(last, 1, 1, 2, -1);
  s.Sweep(2, extrusion, -1);
}

// Axis-aligned box [lo, hi].
inline void MakeBox(SolSolid& s, const B3dPoint& lo, const B3dPoint& hi) {
  s.MakeBlock({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z}, -1, -1, -1);
  s.Transform(lo);
}

template <class T>
int CountList(const T* head) {
  int n = 0;
  for (; head; head = head->next) ++n;
  return n;
}

inline void ExpectPoint(const B3dPoint& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  EXPECT_NEAR(p.z, z, 1e-9);
}
