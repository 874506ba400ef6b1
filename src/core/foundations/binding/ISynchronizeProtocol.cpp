/*
 * Logs one error line of the form store.operation: reason, with "not supported" in place of an
 * empty message.
 */
#include "core/foundations/binding/ISynchronizeProtocol.h"

#include "engine/Debug.h"

void ISynchronizeProtocol::NotSupported(const std::string& store, const std::string& operation,
                                        const std::string& message) {
    engine::Debug::LogError(store + "." + operation + ": " + (message.empty() ? "not supported" : message));
}
