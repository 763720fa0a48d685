// A list of handles that one thread fills and waits on.
#pragma once

#include "kordyn_api.h"
#include "object.h"
#include "vector.h"

class KORDYN_API StcBoard : public Tobject, public Tvector<Thandle*> {
public:
    static constexpr int kMostHandles = 64;
    static constexpr long kForever = -1;

    StcBoard() = default;
    StcBoard(const StcBoard&) = default;
    StcBoard& operator=(const StcBoard&) = default;
    ~StcBoard() override;

    // Appends h; the board never destroys what it holds.
    void Attach(Thandle& h);
    // Waits until every attached handle (the first 64 with a handle) is
    // signalled: 1 when they all are, 0 on time-out or a failed wait.
    // kForever waits without limit.
    int Wait(long milliseconds);
    int Wait(long milliseconds, Thandle*& which);
    void Reset();
};
