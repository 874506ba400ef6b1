#include "plugins/bgimage/RuntarBGImageManager.h"

#include "engine/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/AndroidNativeManager.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoManager.h"

namespace KVPlugins {

namespace {
// Module state goes with the world, so every test starts afresh.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset,
                                        [] { RuntarBGImageManager::ResetForTests(); });
}  // namespace

using KVUtils::Diagnostics::Debug;
using Utilities::Bytes;
using Utilities::Util;

ENGINE_COMPONENT(RuntarBGImageManager) {}

namespace {

enum class Side { Editor, Android, Apple, Other };

Side CurrentSide() {
    if (engine::Application::isEditor()) return Side::Editor;
    switch (DeviceInfoManager::GetPlatform()) {
        case Plateform::Android:
        case Plateform::Amazon:
        case Plateform::TIZEN:
            return Side::Android;
        case Plateform::IOS:
        case Plateform::TVOS_IOS:
            return Side::Apple;
        default:
            return Side::Other;
    }
}

NativeArgs WithContext(NativeArgs rest) {
    NativeArgs args;
    if (auto ctx = AndroidNativeManager::GetContextForAndroid()) args.push_back(*ctx);
    for (auto& a : rest) args.push_back(std::move(a));
    return args;
}

// The engine's loader of an address: "file://" addresses and plain paths are files on this machine.
std::optional<Bytes> LoadAddress(const std::string& address, std::string& error) {
    std::string path = address;
    if (path.rfind("file://", 0) == 0) path = path.substr(7);
    if (auto bytes = Util::ReadAllBytes(path)) return bytes;
    error = "Cannot read file: " + path;
    return std::nullopt;
}

}  // namespace

RuntarBGImageManager* RuntarBGImageManager::GetInstance() {
    if (!instance) {
        auto* go = engine::GameObject::Create(GAME_OBJECT_NAME);
        instance = go->AddComponent<RuntarBGImageManager>();
        engine::Object::DontDestroyOnLoad(go);
    }
    return instance.get();
}

void RuntarBGImageManager::InitializeImage(const std::string& fileName,
                                           onImageInitializationComplete callback) {
    auto* manager = GetInstance();
    manager->StartCoroutine(manager->ReadImage(fileName, false, std::move(callback)));
}

void RuntarBGImageManager::ShowImage(const std::string& fileName) {
    if (IsImageAlreadyInitialized()) {
        DisplayImage();
        return;
    }
    auto* manager = GetInstance();
    manager->StartCoroutine(manager->ReadImage(fileName, true, nullptr));
}

bool RuntarBGImageManager::IsImageAlreadyInitialized() {
    switch (CurrentSide()) {
        case Side::Android:
            return AndroidNativeManager::CallStatic<bool>(ANDROID_CLASS_NAME, "isImageAlreadyInitialized",
                                                          {});
        case Side::Other:
            engine::Debug::Log("RuntarBGImage DestroyImage will work on Device only, not supported platform");
            return true;
        default:
            return true;
    }
}

void RuntarBGImageManager::DisplayImage() {
    switch (CurrentSide()) {
        case Side::Android:
            AndroidNativeManager::CallStatic(ANDROID_CLASS_NAME, "showBackgroudImage", WithContext({}));
            break;
        case Side::Other:
            engine::Debug::Log("RuntarBGImage ShowImage will work on Device only, not supported platform");
            break;
        default:
            break;
    }
}

void RuntarBGImageManager::HideAndDestroyImage() {
    const Side side = CurrentSide();
    if (side == Side::Editor) return;
    if (instance) engine::Object::Destroy(instance.get());
    if (side == Side::Android)
        AndroidNativeManager::CallStatic(ANDROID_CLASS_NAME, "hideBackgroudImage", WithContext({}));
    else if (side == Side::Other)
        engine::Debug::Log("RuntarBGImage HideImage will work on Device only, not supported platform");
}

void RuntarBGImageManager::OnImageReadComplete(const std::optional<Bytes>& bytes) {
    switch (CurrentSide()) {
        case Side::Android: {
            const Bytes& b = bytes ? *bytes : Bytes{};
            SignedBytes signedBytes(b.begin(), b.end());
            AndroidNativeManager::CallStatic(ANDROID_CLASS_NAME, "initializeBackgroundImage",
                                             WithContext({std::move(signedBytes)}));
            break;
        }
        case Side::Other:
            engine::Debug::Log(
                "RuntarBGImage InitBackgroundImage will work on Device only, not supported platform");
            break;
        default:
            break;
    }
}

engine::Routine RuntarBGImageManager::ReadImage(std::string fileName, bool show,
                                                onImageInitializationComplete callback) {
    std::string address = engine::Application::streamingAssetsPath() + FOLDER_PICTURES + fileName;
    if (DeviceInfoManager::GetPlatform() != Plateform::Android) address = "file:///" + address;
    co_await engine::NextFrame();
    std::string error;
    std::optional<Bytes> bytes = LoadAddress(address, error);
    if (bytes)
        Debug::Log("Read Image Successfully: " + fileName);
    else
        Debug::Log("Error in reading image: " + error);
    OnImageReadComplete(bytes);
    if (callback) callback(true);
    if (show) DisplayImage();
}

void RuntarBGImageManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

}  // namespace KVPlugins
