/*
 * Passes a content fault to the bound engine, or straight to the log when no engine is bound.
 */
#include "framework/core/fault.h"

#include <string>

#include "engine/scene/engine.h"
#include "framework/core/context.h"
#include "framework/core/log.h"

namespace QIB {

void ReportContentFault(std::string_view message) {
  if (engine::Engine* engine = Sys::Context::Engine())
    engine->ReportError(message);
  else
    Log::Error(message);
}

}  // namespace QIB
