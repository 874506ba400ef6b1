#pragma once
#include <memory>
#include <string>
#include <vector>

#include "backend/BaseRequest.h"
#include "backend/users/KSUser.h"

namespace Kestrune {

/// A request about one user: {0} of its path is the user's login mode, {1} its id.
class KSUserRequest : public BaseRequest {
public:
    KSUserRequest(REQ_TYPE type, std::string path, std::shared_ptr<KSUser> who, std::string tag)
        : BaseRequest(type, std::move(path), std::move(tag)), user(std::move(who)) {}

    std::shared_ptr<KSUser> user;

    std::string GetURL() override { return FillPath(req_url, {user->mode, user->id}); }

protected:
    /// Adds the users as the field `name`: an array of their login modes and ids.
    void AddUsersField(const std::string& name, const std::vector<std::shared_ptr<KSUser>>& users);
    /// Builds the response of type R for this request and parses the reply with it.
    template <class R, class Q>
    bool Respond(const std::string& text) {
        R response(std::static_pointer_cast<Q>(shared_from_this()));
        response.Parse(text);
        return true;
    }
};

}  // namespace Kestrune
