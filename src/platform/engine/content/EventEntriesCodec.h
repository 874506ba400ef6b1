/*
 * Turns a JSON list of calls into `EventEntries` in two stages. `Read` fills in method names and
 * text arguments at once and queues a fixup for each target or object argument, which writes its
 * reference when the load context runs its fixups. `Remap` later swaps those references for their
 * counterparts in a table.
 */
#pragma once
#include "engine/content/FieldCodec.h"
#include "engine/core/EventEntries.h"

namespace engine {

/// [{"target": {"ref": path, "component": T}, "method": name, "arg": text}, ...]; "arg" may instead be a
/// reference like the target's ({"ref": path} or {"asset": path}, a scene object unless "component" names a
/// type).
template <>
struct FieldCodec<EventEntries> {
    static void Read(const nlohmann::json& j, EventEntries& out, LoadContext& ctx) {
        if (!j.is_array()) return ctx.Error("expected a list of calls");
        // Sized once, before any fixup takes the address of an entry: resizing `entries` before
        // the fixups run would leave their slots dangling.
        out.entries.assign(j.size(), EventEntry{});
        for (size_t i = 0; i < j.size(); ++i) {
            const auto& e = j[i];
            if (!e.is_object() || !e.contains("method") || !e["method"].is_string()) {
                ctx.Error("a call needs a \"method\"");
                // The malformed call keeps its default entry, so later calls keep their index.
                continue;
            }
            out.entries[i].method = e["method"].get<std::string>();
            if (e.contains("arg") && e["arg"].is_string())
                out.entries[i].argument = e["arg"].get<std::string>();
            else if (e.contains("arg") && e["arg"].is_object()) {
                out.entries[i].hasObjectArgument = true;
                // Copies the site by value, because the context may have moved on to another field
                // by the time the fixup logs.
                LoadSite where = ctx;
                Ref<Object>* slot = &out.entries[i].objectArgument;
                const nlohmann::json* spec = &e["arg"];  // its document outlives the fixups
                ctx.Defer([slot, spec, where] {
                    *slot = where.ResolveAny(*spec, spec->value("component", std::string("GameObject")));
                });
            } else if (e.contains("arg")) {
                ctx.Error("a call's \"arg\" is a text or a reference");
            }
            if (e.contains("target")) {
                LoadSite where = ctx;
                Ref<Object>* slot = &out.entries[i].target;
                const nlohmann::json* spec = &e["target"];
                ctx.Defer([slot, spec, where] {
                    *slot = where.ResolveAny(*spec, spec->value("component", std::string("GameObject")));
                });
            }
        }
    }
    static void Remap(EventEntries& v, const RemapTable& t) {
        for (auto& e : v.entries) {
            // A reference with no entry in the table keeps pointing where it did.
            if (auto it = t.find(e.target.raw()); it != t.end()) e.target = it->second;
            if (auto it = t.find(e.objectArgument.raw()); it != t.end()) e.objectArgument = it->second;
        }
    }
    static constexpr bool isRef = true;
};

}  // namespace engine
