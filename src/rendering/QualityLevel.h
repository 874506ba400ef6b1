#pragma once
#include <string>
#include <vector>

/// Classifies the graphics processor by its name into a quality level, and derives the global shader
/// detail limit and the engine's quality preset from it. Process-wide: the classification runs once at start.
class QualityLevel {
public:
    enum EQuality : int {
        ELowLOD = 0,
        EMedLOD_NoPP = 1,
        ELowLOD_LowPP = 2,
        EMedLOD_LowPP = 3,
        EHighLOD_LowPP = 4,
        EHighLOD_HighPP = 5,
    };

    static inline bool ForceHighQuality = false;
    static inline bool m_bIsMali = false;
    static inline bool m_bIsTegra = false;

    static inline const std::vector<int> m_adrenoID{200, 205, 220, 225, 302, 305,
                                                    320, 330, 405, 418, 420, 430};
    static inline const std::vector<int> m_adrenoQuality{0, 0, 2, 2, 0, 0, 2, 3, 2, 5, 3, 5};
    static inline const std::vector<int> m_powerVRID{520, 530, 531, 535, 540, 543, 544, 545, 554, 600};
    static inline const std::vector<int> m_powerVRQuality{0, 0, 0, 0, 0, 2, 3, 3, 3, 5};
    static inline const std::vector<int> m_maliID{400, 450, 610, 628, 750, 760};
    static inline const std::vector<int> m_maliQuality{0, 2, 2, 3, 2, 5};
    static inline const std::vector<int> m_tegraVRID{2, 3, 4};
    static inline const std::vector<int> m_tegraQuality{0, 0, 2};

    static inline int m_iQualityLevel = 5;
    static inline int m_iShaderLODLevel = 500;

    static constexpr int m_iShaderLowestLOD = 200;
    static constexpr int m_iShaderLowLOD = 200;
    static constexpr int m_iShaderMedLOD = 300;
    static constexpr int m_iShaderHighLOD = 500;

    /// Classifies the device and sets the level, the shader limit to use and the engine's quality preset.
    static void Initialize();
    /// The quality of a device name (any case); 0 for a family not listed.
    static int GetQualityLevel(const std::string& name);
    static int GetQualityLevel(const std::string& name, const std::vector<int>& ids,
                               const std::vector<int>& rates);
    /// First position whose id is at least the name's number; the last when it is above every id; 0 without
    /// digits.
    static int GetIndex(const std::string& name, const std::vector<int>& ids);
    static void AdjustQualitySettings();
    static void SetInbuiltQualitySetting();
};
