#include "services/NativeLog.h"

#include "engine/Debug.h"

namespace services {

void NativeLog::Print(std::string_view line) {
    engine::Debug::Log(line);
}

}  // namespace services
