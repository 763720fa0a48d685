// The desktop program's whole run as a process, warm, with the shipped catalogues and a local SQLite database:
// from the process start to its end (the start and the end of the program in order). The longest step of the
// start, from the run log, as a counter.
#include "platform/Prozesse.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void BM_MavrostStartUndEnde(benchmark::State& state)
{
    const fs::path ordner = fs::temp_directory_path() / ("mavrost-startbench-" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        fs::create_directories(ordner / name);
        ::setenv(name, (ordner / name).c_str(), 1);
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 1);
    // The first run makes the settings, the catalogue folder and the database.
    platform::RunCapture(MAVROST_DESKTOP, {});
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::RunCapture(MAVROST_DESKTOP, {}));
    std::ifstream log(ordner / "XDG_STATE_HOME/mavrost/Logfile.xml");
    std::stringstream text;
    text << log.rdbuf();
    const std::string s = text.str();
    double laengster = 0;
    const std::string dauer = "Dauer=\"";
    for (size_t p = s.find(dauer); p != std::string::npos; p = s.find(dauer, p + 1))
        laengster = std::max(laengster, std::stod(s.substr(p + dauer.size(), 12)));
    state.counters["LaengsterSchritt_ms"] = laengster * 1000;
    fs::remove_all(ordner);
}
BENCHMARK(BM_MavrostStartUndEnde)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
