// A content document from any bytes: it must load what it can and log the rest, never crash.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/Engine.h"
#include "engine/content/ContentLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return 0;
    engine::World& w = engine::World::Get();
    engine::ContentLoader::BuildDocument(doc, w.assetScene(), "fuzz.json");
    engine::World::Reset();
    return 0;
}
