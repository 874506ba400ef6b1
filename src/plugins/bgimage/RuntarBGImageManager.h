#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "plugins/foundation/Util.h"

namespace KVPlugins {

/// Puts a picture from the streaming assets behind or in front of the engine's view through the phone
/// side (Android, Amazon, TIZEN). Elsewhere the operations do nothing and the picture counts as ready.
class RuntarBGImageManager : public engine::Behaviour {
public:
    static constexpr const char* GAME_OBJECT_NAME = "KVRuntarBGImageManager";
    static constexpr const char* ANDROID_CLASS_NAME =
        "com.zivoriveveda.plugins.bgimageruntar.RuntarBGImageManager";
    static constexpr const char* FOLDER_PICTURES = "/ZivorivEvedaPlugins/";

    using onImageInitializationComplete = std::function<void(bool)>;

    static inline engine::Ref<RuntarBGImageManager> instance;

    static RuntarBGImageManager* GetInstance();
    /// Reads the picture and hands it over without showing it.
    static void InitializeImage(const std::string& fileName, onImageInitializationComplete callback);
    /// Shows the picture, reading it first when the phone side does not hold it yet.
    static void ShowImage(const std::string& fileName);
    static bool IsImageAlreadyInitialized();
    static void DisplayImage();
    static void HideAndDestroyImage();
    static void OnImageReadComplete(const std::optional<Utilities::Bytes>& bytes);

    engine::Routine ReadImage(std::string fileName, bool show, onImageInitializationComplete callback);

    void OnDestroy() override;
    static void ResetForTests() { instance = nullptr; }
};

}  // namespace KVPlugins
