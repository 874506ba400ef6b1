#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "plugins/foundation/Util.h"

namespace KVPlugins::GameVariables {

/// One content-delivery file of the game-variables document: its fields, whether it must be downloaded
/// in this run, and the download that stores it in plain form under "CDN_Files".
class CDNFileInfo {
public:
    /// Reads the entry and decides at once whether the file must be downloaded.
    explicit CDNFileInfo(const nlohmann::json& entry);
    /// Reads the entry only (the shipped default document's entries).
    CDNFileInfo(const nlohmann::json& entry, bool forInfoPurposeOnly);

    const std::string& name() const { return m_name; }
    const std::string& cdnUrl() const { return m_cdnUrl; }
    bool isCompressed() const { return m_isCompressed; }
    bool isEncrypted() const { return m_isEncrypted; }
    const std::string& md5() const { return m_md5; }
    bool isContentInBytes() const { return m_isContentInBytes; }

    bool shouldDownloadFile = false;
    bool isRequiredOnLaunch = false;
    bool isFileDownloaded = false;
    bool isFileChangedOnServer = false;

    /// Whether the address is one a content file is fetched from: http or https, in any case.
    static bool IsWebAddress(const std::string& url);

    /// The download routine; run on the plug-in host. A file whose address is not http(s) is not fetched.
    engine::Routine DownloadFile_Bytes();
    std::string GetLocalMD5() const;
    void UpdateLocalMD5(const std::string& md5) const;
    /// The data folder's "CDN_Files/" followed by the name; empty when the name would leave that folder.
    std::string GenerateLocalPath() const;
    bool IsFileExist() const;
    std::string ToString() const;

    /// A name that stays inside its folder: relative, no "..", no backslashes or empty parts.
    static bool IsSafeRelativeName(const std::string& name);

private:
    void ReadFields(const nlohmann::json& entry);
    void UpdateFileInfo();
    void DeleteCDNFile() const;
    std::optional<Utilities::Bytes> DecryptFileData_Byte(const Utilities::Bytes& body) const;
    /// `overBound` tells that the body inflates past the bound (and was not read another way).
    std::optional<Utilities::Bytes> DecompressFileData_Byte(const Utilities::Bytes& body,
                                                            bool& overBound) const;

    std::string m_name, m_cdnUrl;
    bool m_isCompressed = false, m_isEncrypted = false;
    std::string m_md5;
    bool m_isContentInBytes = false;
};

}  // namespace KVPlugins::GameVariables
