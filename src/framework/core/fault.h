#pragma once
#include <string_view>

namespace QIB {

// Reports a fault in the game's own content (a table or level file): logged at Error level and counted
// by the bound engine, so that a test or playtest run fails on it while the player's game goes on.
void ReportContentFault(std::string_view message);

}  // namespace QIB
