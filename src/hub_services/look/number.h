#pragma once
#include <cstdint>
#include <string>

namespace hub_services::look {

// An amount as every screen shows it, coins, prices and scores alike: whole, with "," between thousands
// ("1,196"), so that a sum reads the same in the shop, on a result and in a game's corner.
std::string Number(std::int64_t amount);

}  // namespace hub_services::look
