/*
 * Turns a value graph into a tagged byte string and back. Encoding writes a short marker, then for
 * each value one tag byte and its payload, if it has one, recursing into dictionaries and lists.
 * Decoding checks the marker and walks the same layout with a reader whose position and failure
 * flag are shared by the nested calls; once the flag is cleared, the whole result is nothing.
 */
#include "plugins/foundation/KVStorageValue.h"

#include <cstring>

namespace KVPlugins {
namespace {

constexpr char kMagic[] = "KVOG1";
// Bounds the recursion while reading: the top value has depth 0, and a value at depth 65 fails the
// decode.
constexpr int kMaxDepth = 64;

// Least significant byte first on any machine: 258 becomes 02 01 followed by six zero bytes.
void PutU64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void EncodeValue(const KVStorageValue& v, std::string& out) {
    const auto& d = v.data();
    // The variant's index is the tag, so the order of the alternatives in Data is part of the
    // stored format and must match the cases in Reader::Value.
    out.push_back(static_cast<char>(d.index()));
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
            } else if constexpr (std::is_same_v<T, std::string>) {
                PutU64(out, x.size());
                out += x;
            } else if constexpr (std::is_same_v<T, bool>) {
                // Tested before the arithmetic branch because bool is arithmetic too and would
                // otherwise take eight bytes where the reader expects one.
                out.push_back(x ? 1 : 0);
            } else if constexpr (std::is_arithmetic_v<T>) {
                std::uint64_t bits = 0;
                std::memcpy(&bits, &x, sizeof x);
                PutU64(out, bits);
            } else if constexpr (std::is_same_v<T, KVStorageValue::Dict>) {
                PutU64(out, x.size());
                for (auto& [k, e] : x) {
                    PutU64(out, k.size());
                    out += k;
                    EncodeValue(e, out);
                }
            } else {
                PutU64(out, x.size());
                for (auto& e : x) EncodeValue(e, out);
            }
        },
        d);
}

struct Reader {
    const std::string& in;
    size_t pos = 0;
    bool ok = true;

    std::uint64_t U64() {
        if (in.size() - pos < 8) {
            ok = false;
            return 0;
        }
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= std::uint64_t(static_cast<unsigned char>(in[pos + i])) << (8 * i);
        pos += 8;
        return v;
    }
    std::string Text() {
        auto n = U64();
        // Comparing with the bytes left, instead of adding n to pos, keeps a huge stored length
        // from overflowing.
        if (!ok || n > in.size() - pos) {
            ok = false;
            return {};
        }
        std::string s = in.substr(pos, n);
        pos += n;
        return s;
    }
    template <class T>
    T Number() {
        auto bits = U64();
        T v{};
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    KVStorageValue Value(int depth) {
        if (pos >= in.size() || depth > kMaxDepth) {
            ok = false;
            return {};
        }
        int tag = static_cast<unsigned char>(in[pos++]);
        switch (tag) {
            case 0:
                return {};
            case 1:
                return KVStorageValue(Text());
            case 2:
                return KVStorageValue(Number<std::int32_t>());
            case 3:
                return KVStorageValue(Number<std::int64_t>());
            case 4:
                return KVStorageValue(Number<float>());
            case 5:
                return KVStorageValue(Number<double>());
            case 6:
                if (pos >= in.size()) break;
                return KVStorageValue(in[pos++] != 0);
            case 7: {
                auto n = U64();
                KVStorageValue::Dict dict;
                // The count is not used to reserve memory, and the first failed read ends the
                // loop, so a count larger than the data stops early.
                for (std::uint64_t i = 0; ok && i < n; ++i) {
                    std::string k = Text();
                    dict.emplace_back(std::move(k), Value(depth + 1));
                }
                return KVStorageValue(std::move(dict));
            }
            case 8: {
                auto n = U64();
                KVStorageValue::List list;
                for (std::uint64_t i = 0; ok && i < n; ++i) list.push_back(Value(depth + 1));
                return KVStorageValue(std::move(list));
            }
            default:
                break;
        }
        ok = false;
        return {};
    }
};

}  // namespace

std::string KVStorageValue::Encode() const {
    std::string out(kMagic, sizeof kMagic - 1);
    EncodeValue(*this, out);
    return out;
}

std::optional<KVStorageValue> KVStorageValue::Decode(const std::string& bytes) {
    if (bytes.compare(0, sizeof kMagic - 1, kMagic) != 0) return std::nullopt;
    Reader r{bytes, sizeof kMagic - 1};
    KVStorageValue v = r.Value(0);
    if (!r.ok) return std::nullopt;
    return v;
}

}  // namespace KVPlugins
