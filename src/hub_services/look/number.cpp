/*
 * Formats whole amounts through the engine's formatter, with no decimals.
 */
#include "hub_services/look/number.h"

#include "engine/support/format.h"

namespace hub_services::look {

std::string Number(std::int64_t amount) {
  return engine::Format("{0:N0}", amount);
}

}  // namespace hub_services::look
