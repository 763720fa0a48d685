/*
 * Gathers messages from several threads under one mutex. Joining and emptying share one lock, so a
 * message added meanwhile waits for the next call.
 */
#include "calc/checkbase/CalcInfo.h"

#include <mutex>
#include <vector>

namespace {
std::mutex g_mutex;
std::vector<Ttext>& messages()
{
    static std::vector<Ttext> list;
    return list;
}
}  // namespace

void AddCalcInfo(const char* message)
{
    std::lock_guard lock(g_mutex);
    messages().emplace_back(message);
}

Ttext GetCalcInfo()
{
    std::lock_guard lock(g_mutex);
    Ttext joined;
    for (const Ttext& m : messages()) {
        joined.strcat(m, m.Length());
        joined.strcat("\r\n", 2);
    }
    messages().clear();
    return joined;
}
