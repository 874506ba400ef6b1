#include "plugins/foundation/AndroidUtil.h"

#include "engine/platform/Application.h"
#include "plugins/foundation/AndroidNativeManager.h"
#include "plugins/foundation/Debug.h"

namespace KVPlugins {

AndroidUtil::onClicked AndroidUtil::callback;

void AndroidUtil::ShowToast(const std::string& msg, ToastDuration duration, ToastPosition) {
    if (engine::Application::isEditor() ||
        engine::Application::platform() != engine::RuntimePlatform::Android)
        return;
    auto ctx = AndroidNativeManager::GetContextForAndroid();
    if (!ctx) {
        KVUtils::Diagnostics::Debug::LogException("ShowToast: no activity");
        return;
    }
    AndroidNativeManager::CallStatic(AndroidNativeManager::CLASS_UTIL, "showToast",
                                     {*ctx, msg, static_cast<int>(duration)});
}

AndroidUtil::DialogButton AndroidUtil::ParseStringToDialogButton(const std::string& buttonName) {
    if (buttonName == "positive") return DialogButton::POSITIVE;
    if (buttonName == "negative") return DialogButton::NEGATIVE;
    if (buttonName == "neutral") return DialogButton::NEUTRAL;
    return DialogButton::NONE;
}

void AndroidUtil::InvokeNativeDialogCallback(DialogButton clickedButton) {
    if (callback) callback(clickedButton);
}

std::optional<std::vector<std::uint8_t>> AndroidUtil::ReadFileBytesFromAndroidAssetFolder(
    const std::string& filePath) {
    auto ctx = AndroidNativeManager::GetContextForAndroid();
    if (!ctx) return std::nullopt;
    auto bytes = AndroidNativeManager::CallStatic<std::optional<SignedBytes>>(
        AndroidNativeManager::CLASS_UTIL, "readFileBytesFromAssetFolder", {*ctx, filePath});
    if (!bytes || bytes->empty()) return std::nullopt;
    std::vector<std::uint8_t> out(bytes->size());
    for (size_t i = 0; i < bytes->size(); ++i) out[i] = static_cast<std::uint8_t>((*bytes)[i]);
    return out;
}

bool AndroidUtil::IsFileExistInAssetFolder(const std::string& filePath) {
    if (filePath.empty()) return false;
    auto slash = filePath.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : filePath.substr(0, slash);
    std::string name = slash == std::string::npos ? filePath : filePath.substr(slash + 1);
    if (name.empty()) return false;
    auto ctx = AndroidNativeManager::GetContextForAndroid();
    if (!ctx) return false;
    return AndroidNativeManager::CallStatic<bool>(AndroidNativeManager::CLASS_UTIL,
                                                  "isFileExistsInAssetFolder", {*ctx, folder, name});
}

}  // namespace KVPlugins
