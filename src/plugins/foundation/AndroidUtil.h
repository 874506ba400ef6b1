#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace KVPlugins {

/// Small phone services over the bridge: toasts, native dialog buttons, the app's asset folder.
class AndroidUtil {
public:
    enum class ToastDuration : std::int32_t { LENGTH_SHORT = 0, LENGTH_LONG = 1 };
    enum class ToastPosition : std::int32_t { CENTER_TOP = 0, CENTER_BOTTOM = 1 };
    enum class DialogButton : std::int32_t { NONE = 0, POSITIVE = 1, NEGATIVE = 2, NEUTRAL = 3 };
    using onClicked = std::function<void(DialogButton)>;

    static onClicked callback;

    /// Only on an Android device; the position is not passed on.
    static void ShowToast(const std::string& msg, ToastDuration duration, ToastPosition toastPosition);
    static DialogButton ParseStringToDialogButton(const std::string& buttonName);
    static void InvokeNativeDialogCallback(DialogButton clickedButton);
    /// The file's bytes from the app's asset folder; nothing when missing or empty.
    static std::optional<std::vector<std::uint8_t>> ReadFileBytesFromAndroidAssetFolder(
        const std::string& filePath);
    static bool IsFileExistInAssetFolder(const std::string& filePath);
};

}  // namespace KVPlugins
