// The object model: interfaces, life time and heap-placed objects.
#include "kernel/heap.h"
#include "kernel/object.h"
#include "kernel/seh.h"
#include "kernel/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Object, QueryAnswersOwnIdsOnly)
{
    Tobject o;
    Thandle h;
    struct Case {
        Tobject* obj;
        int id;
        bool found;
    } cases[] = {
        {&o, Tobject::ID, true}, {&o, Tinterface::ID, true}, {&o, o._guid(), true},   {&o, Thandle::ID, false},
        {&o, 0x10E00, false},    {&h, Thandle::ID, true},    {&h, Tobject::ID, true}, {&h, Tinterface::ID, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.obj->Query(c.id) != nullptr, c.found) << std::hex << c.id;
    EXPECT_EQ(h.Query(Thandle::ID), static_cast<Tinterface*>(&h));
}

TEST(Object, TypeRefAndHandleDefaults)
{
    Tobject o;
    EXPECT_EQ(o.Type(), 0x10300);
    EXPECT_EQ(o.ref(), 1);
    EXPECT_EQ(o.ref(), 1);
    o.unref();
    Thandle h;
    EXPECT_EQ(h.Handle(), 0u);
    Thandle* dup = nullptr;
    EXPECT_FALSE(h.Dup(dup));
    EXPECT_EQ(dup, nullptr);
}

struct Counted : Tobject {
    static int alive;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};
int Counted::alive = 0;

TEST(Object, ObjectsLiveOnHeapAndDieVirtually)
{
    long long pool = Heap.Count(StcHeap::Pool);
    Tobject* o = new Counted;
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_GT(Heap.Count(StcHeap::Pool), pool);
    delete o;
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(Heap.Count(StcHeap::Pool), pool);

    Counted* many = new Counted[3];
    EXPECT_EQ(Counted::alive, 3);
    delete[] many;
    EXPECT_EQ(Counted::alive, 0);
}

struct Closable : Thandle {
    static bool destroyed;
    ~Closable() override { destroyed = true; }
};
bool Closable::destroyed = false;

TEST(Object, CloseDeletesTheHandle)
{
    Thandle* h = new Closable;
    h->Close();
    EXPECT_TRUE(Closable::destroyed);
}

struct Huge : Tobject {
    static bool built;
    Huge() { built = true; }
    char data[std::size_t(1) << 61];
};
bool Huge::built = false;

TEST(Object, ExhaustedHeapThrowsBeforeConstruction)
{
    try {
        delete new Huge;
        FAIL() << "no exception";
    } catch (const SEH_TYPE& e) {
        EXPECT_EQ(e.code, 1);
    }
    EXPECT_FALSE(Huge::built);
}

TEST(Object, LateBindingNeedsARegistry)
{
    Tobject o;
    EXPECT_EQ(o.Name2Id(Ttext("Handle")), 0);
    try {
        o.Invoke(0, *reinterpret_cast<TvarArgs*>(&o), 0);
        FAIL() << "no exception";
    } catch (const SEH_TYPE& e) {
        EXPECT_EQ(e.code, 1);
    }
}

TEST(Object, NoLockIsAPlainObject)
{
    EXPECT_EQ(noLock.Type(), Tobject::ID);
    EXPECT_EQ(noLock.Query(0x11000), nullptr);
}

}  // namespace
