#include "backend/sessions/KSSession.h"

#include "backend/ReplyMembers.h"

namespace Kestrune {

void KSSession::Fill(const nlohmann::json& session) {
    sess_id = ReplyMembers::Text(session, "sess_id");
}

}  // namespace Kestrune
