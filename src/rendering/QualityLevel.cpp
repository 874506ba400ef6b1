/*
 * Turns the graphics device name into a table position, the position into a quality level and the
 * level into a shader limit. Initialize drives the chain and leaves its results in static members.
 * Memory size can raise the level of one device family, and it alone selects the engine preset.
 */
#include "rendering/QualityLevel.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/foundations/TextHelpers.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SystemInfo.h"

void QualityLevel::Initialize() {
    int q = GetQualityLevel(TextHelpers::ToLower(engine::SystemInfo::graphicsDeviceName()));
    if (engine::SystemInfo::supportsStencil() == 0) {
        engine::QualitySettings::SetSoftVegetation(false);
        engine::Shader::DisableKeyword("STENCIL_SUPPORTED");
    } else {
        engine::Shader::EnableKeyword("STENCIL_SUPPORTED");
    }
    // Reads the flag set by the name lookup above, so it has to follow it. The Tegra table itself
    // goes no higher than 2.
    if (m_bIsTegra && engine::SystemInfo::systemMemorySize() > 1500) q = EHighLOD_HighPP;
    m_iQualityLevel = ForceHighQuality ? EHighLOD_HighPP : q;
    AdjustQualitySettings();
    SetInbuiltQualitySetting();
}

int QualityLevel::GetQualityLevel(const std::string& rawName) {
    const std::string name = TextHelpers::ToLower(rawName);
    m_bIsMali = false;
    m_bIsTegra = false;
    if (name.find("adreno") != std::string::npos) return GetQualityLevel(name, m_adrenoID, m_adrenoQuality);
    if (name.find("sgx") != std::string::npos) return GetQualityLevel(name, m_powerVRID, m_powerVRQuality);
    if (name.find("mali") != std::string::npos) {
        m_bIsMali = true;
        return GetQualityLevel(name, m_maliID, m_maliQuality);
    }
    if (name.find("tegra") != std::string::npos) {
        m_bIsTegra = true;
        return GetQualityLevel(name, m_tegraVRID, m_tegraQuality);
    }
    return ELowLOD;
}

int QualityLevel::GetQualityLevel(const std::string& name, const std::vector<int>& ids,
                                  const std::vector<int>& rates) {
    // An empty table must return here, since the clamp below would get an upper bound of -1. The
    // clamp also covers an id list longer than its rates.
    if (rates.empty()) return ELowLOD;
    const int index = GetIndex(name, ids);
    return rates[std::clamp(index, 0, static_cast<int>(rates.size()) - 1)];
}

// Relies on ids in ascending order. With the Adreno list, "adreno 310" stops at 320, index 6,
// which rates 2; 540 is above every id and takes the last index, 11, which rates 5.
int QualityLevel::GetIndex(const std::string& name, const std::vector<int>& ids) {
    const auto first =
        std::find_if(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
    if (first == name.end() || ids.empty()) return 0;
    const auto last = std::find_if(first, name.end(), [](unsigned char c) { return !std::isdigit(c); });
    int number = -1;
    // The end pointer is counted from first because last may be name.end(), which must not be
    // dereferenced. A number too large for int becomes -1, which selects index 0.
    if (std::from_chars(&*first, &*first + (last - first), number).ec != std::errc{}) number = -1;
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] >= number) return static_cast<int>(i);
    return static_cast<int>(ids.size()) - 1;
}

void QualityLevel::AdjustQualitySettings() {
    switch (m_iQualityLevel) {
        case ELowLOD:
        case ELowLOD_LowPP:
            m_iShaderLODLevel = m_iShaderLowLOD;
            break;
        case EHighLOD_LowPP:
        case EHighLOD_HighPP:
            m_iShaderLODLevel = m_iShaderHighLOD;
            break;
        // Levels 1 and 3 land here and get 300.
        default:
            m_iShaderLODLevel = m_iShaderMedLOD;
            break;
    }
}

void QualityLevel::SetInbuiltQualitySetting() {
    engine::QualitySettings::SetQualityLevel(engine::SystemInfo::systemMemorySize() > 1700 ? 2 : 1);
}
