#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/foundations/OrderedMap.h"

namespace Kestrune {

class KSUser;

/// A user's named scores on the backend, made with the user and kept for its life.
class KSProfileScores : public std::enable_shared_from_this<KSProfileScores> {
public:
    explicit KSProfileScores(std::weak_ptr<KSUser> parent) : m_parent(std::move(parent)) {}

    OrderedMap<std::string, double> scores;
    /// The owning user; its login mode and id address the score requests.
    std::shared_ptr<KSUser> parent() const { return m_parent.lock(); }

    /// Replaces the scores by the object's members (numbers of either kind, or numeric texts with ".");
    /// ReplyMemberError("profile_scores"), and no change, when the value is not such an object.
    void set(const nlohmann::json& value);
    /// Asks the server to change scores: "+n" / "-n" add or subtract, any other text is the new value.
    void UpdateScores(const OrderedMap<std::string, std::string>& changes, const std::string& tag = "");
    /// The change a score text asks for, applied to the local value; false for a text that is no number.
    bool ApplyLocally(const std::string& name, const std::string& text);

    /// A number written with "." as the decimal separator, the whole text; nothing otherwise.
    static std::optional<double> ReadNumber(const std::string& text);

private:
    std::weak_ptr<KSUser> m_parent;
};

}  // namespace Kestrune
