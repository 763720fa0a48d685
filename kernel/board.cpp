#include "board.h"

#include "thread.h"
#include "thread_record.h"

#include <chrono>

StcBoard::~StcBoard() = default;

void StcBoard::Attach(Thandle& h)
{
    Add(&h);
}

// Only thread handles become signalled later; any other handle counts as
// signalled already.
int StcBoard::Wait(long milliseconds)
{
    auto deadline = ThreadRecord::Clock::now() + std::chrono::milliseconds(milliseconds < 0 ? 0 : milliseconds);
    int waited = 0;
    for (Thandle* h : *this) {
        if (waited == kMostHandles)
            break;
        if (!h->Handle())
            continue;
        ++waited;
        auto* thread = dynamic_cast<TwntThread*>(h);
        if (!thread)
            continue;
        if (milliseconds == kForever)
            thread->record()->wait();
        else if (!thread->record()->wait_until(deadline))
            return 0;
    }
    return 1;
}

int StcBoard::Wait(long, Thandle*&)
{
    return -1;
}

void StcBoard::Reset() { }
