// Reading the shipped content documents (every .json under the assets) with the content reader against the
// JSON library's parser, the fallback it leaves malformed and unusual text to. "bytes_per_second" is each
// one's speed; the reader's goal is at least one and a half times the library's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/content/DocumentReader.h"

namespace {

const std::vector<std::string>& ShippedDocuments() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(HOVREN_ASSETS_DIR))
            if (e.is_regular_file() && e.path().extension() == ".json")
                if (auto text = engine::ContentLoader::ReadTextFile(e.path().string())) out.push_back(*text);
        return out;
    }();
    return texts;
}

std::int64_t TotalBytes() {
    std::int64_t n = 0;
    for (const auto& t : ShippedDocuments()) n += static_cast<std::int64_t>(t.size());
    return n;
}

void BM_ContentReader(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& text : ShippedDocuments()) {
            nlohmann::json doc;
            benchmark::DoNotOptimize(engine::DocumentReader::Read(text, doc));
        }
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_ContentReader)->Unit(benchmark::kMillisecond);

void BM_LibraryParser(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& text : ShippedDocuments()) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_LibraryParser)->Unit(benchmark::kMillisecond);

}  // namespace
