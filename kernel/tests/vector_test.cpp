// The kernel's vector on the kernel heap: growth, insertion, sorting.
#include "kernel/vector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using V = Tvector<unsigned long long>;

V make(std::vector<unsigned long long> values)
{
    V v;
    for (auto x : values)
        v.Add(x);
    return v;
}

std::vector<unsigned long long> items(const V& v)
{
    return {v.begin(), v.end()};
}

TEST(Vector, InsertAndDeleteAtEdges)
{
    V v = make({1, 2, 3});
    EXPECT_EQ(*v.Insert(9, 1000), 9u);
    EXPECT_EQ(items(v), (std::vector<unsigned long long> {1, 2, 3, 9}));
    v.Insert(0, 0);
    v.Insert(7, -5);
    EXPECT_EQ(items(v), (std::vector<unsigned long long> {7, 0, 1, 2, 3, 9}));
    EXPECT_EQ(v.Delete(v.Items()), v.end());
    EXPECT_EQ(v.Delete(-1), v.end());
    EXPECT_EQ(v.Items(), 6);
    V::iterator at = v.Delete(1);
    EXPECT_EQ(*at, 1u);
    EXPECT_EQ(items(v), (std::vector<unsigned long long> {7, 1, 2, 3, 9}));
}

TEST(Vector, InsertOfOwnElementSurvivesGrowth)
{
    V v = make({5});
    for (int i = 0; i < 40; ++i)
        v.Add(v[0]);
    EXPECT_EQ(v.Items(), 41);
    EXPECT_EQ(v[40], 5u);
}

TEST(Vector, MaxMinPickFirstOfTies)
{
    V v = make({5, 9, 9, 2, 2});
    EXPECT_EQ(&v.Max(), &v[1]);
    EXPECT_EQ(&v.Min(), &v[3]);
    V big = make({0x8000000000000000ull, 1});
    EXPECT_EQ(big.Max(), 0x8000000000000000ull);  // unsigned order

    Thandle a[2];
    Tvector<Thandle*> p;
    p.Add(&a[1]);
    p.Add(&a[0]);
    EXPECT_EQ(p.Max(), &a[1]);
    EXPECT_EQ(p.Min(), &a[0]);
}

int descending(const unsigned long long* a, const unsigned long long* b)
{
    return *a < *b ? 1 : *a > *b ? -1 : 0;
}

TEST(Vector, SortCopyAndClear)
{
    V empty;
    empty.Sort(descending);  // no storage: nothing to do
    V v = make({3, 1, 2});
    v.Sort(descending);
    EXPECT_EQ(items(v), (std::vector<unsigned long long> {3, 2, 1}));
    V w = make({8});
    w = v;
    EXPECT_EQ(items(w), items(v));
    V x(v);
    v.Clear();
    EXPECT_EQ(v.Items(), 0);
    EXPECT_EQ(items(x), (std::vector<unsigned long long> {3, 2, 1}));
    x.Copy(w);
    EXPECT_EQ(x.Items(), 3);
}

}  // namespace
