#include "core/foundations/binding/ObjectExtensions.h"

#include <openssl/evp.h>

#include "core/foundations/binding/XmlObjectSerializer.h"
#include "core/foundations/binding/iCache.h"
#include "core/persistence/StringCompressor.h"
#include "engine/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "plugins/foundation/Debug.h"

using KVUtils::Diagnostics::Debug;

std::string ObjectExtensions::Digest(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    return StringCompressor::ToBase64(std::string(reinterpret_cast<const char*>(digest), length));
}

void ObjectExtensions::CheckHASHAndUpdateObjectInCache(const BindingValue& obj, const std::string& name,
                                                       const BindableType& type) {
    const std::string previous = engine::PlayerPrefs::GetString(name, "");
    auto xml = XmlObjectSerializer::Write(obj, type);
    if (!xml) {
        engine::Debug::LogWarning("ObjectExtensions: nothing to cache as " + name);
        return;
    }
    const std::string current = Digest(*xml);
    Debug::Log("Cache " + name + " digest: previous " + previous + ", current " + current);
    if (previous == current) {
        Debug::Log("Cache " + name + " is not updated");
        return;
    }
    if (iCache().Write(obj, name, &type)) engine::PlayerPrefs::SetString(name, current);
}
