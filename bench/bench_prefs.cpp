#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/PlayerPrefs.h"

namespace {

// A throw-away store folder for one benchmark run.
struct BenchStore {
    BenchStore() {
        dir = std::filesystem::temp_directory_path() / ("hovren-bench-prefs-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        engine::PlayerPrefs::Open(dir.string());
    }
    ~BenchStore() {
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

// A durable write: one key changed in a frame, committed at its end.
void BM_SetIntAndEndFrame(benchmark::State& state) {
    BenchStore store;
    int i = 0;
    for (auto _ : state) {
        engine::PlayerPrefs::SetInt("score", ++i);
        engine::PlayerPrefs::EndFrame();
    }
}
BENCHMARK(BM_SetIntAndEndFrame);

// The in-frame cost a caller pays: cache and pending update only.
void BM_SetInt(benchmark::State& state) {
    BenchStore store;
    int i = 0;
    for (auto _ : state) engine::PlayerPrefs::SetInt("score", ++i);
}
BENCHMARK(BM_SetInt);

void BM_GetInt(benchmark::State& state) {
    BenchStore store;
    engine::PlayerPrefs::SetInt("score", 1);
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt("score"));
}
BENCHMARK(BM_GetInt);

}  // namespace
