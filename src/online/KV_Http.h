#pragma once
#include <memory>

#include "engine/core/Routine.h"
#include "services/HttpClient.h"

namespace KV_Async {

/// One HTTP exchange on a worker thread, awaited on the frame loop: `reply` holds the answer when the
/// routine resumes. The backend's request time-out bounds it.
engine::Routine HttpExchange(services::HttpRequest request, std::shared_ptr<services::HttpResponse> reply);

}  // namespace KV_Async
