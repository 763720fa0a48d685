#include "geometry/solid/SolReport.h"

#include "kernel/console.h"
#include "kernel/kernel.h"

namespace {
thread_local SolReportStatus lastReport;
}

void SolReport(std::uint32_t code, std::string_view text)
{
    lastReport.code = code;
    lastReport.text.assign(text);
    ++lastReport.count;
    // Codes go to the kernel's report (cerr), log lines to the run log; an
    // unattached clog drops them, as it does for every other writer.
    if (code != 0)
        Frame.Report(static_cast<int>(code));
    if (!text.empty())
        clog << lastReport.text.c_str();
}

const SolReportStatus& SolLastReport()
{
    return lastReport;
}

void SolResetReports()
{
    lastReport = SolReportStatus {};
}
