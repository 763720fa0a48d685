#include "geometry/solid/SolReport.h"

namespace {
thread_local SolReportStatus lastReport;
}

void SolReport(std::uint32_t code, std::string_view text) {
  lastReport.code = code;
  lastReport.text.assign(text);
  ++lastReport.count;
}

const SolReportStatus& SolLastReport() { return lastReport; }

void SolResetReports() { lastReport = SolReportStatus{}; }
