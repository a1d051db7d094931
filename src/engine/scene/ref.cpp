#include "engine/scene/ref.h"

#include <vector>

namespace engine {
namespace {

// Generations by slot; a free slot's generation has already moved on, so old Refs to it read as empty.
struct SlotTable {
  std::vector<std::uint32_t> generations{0};
  std::vector<std::uint32_t> alive{0};
  std::vector<std::uint32_t> free;
};

SlotTable& Slots() {
  static SlotTable table;
  return table;
}

}  // namespace

Tracked::Tracked() {
  SlotTable& table = Slots();
  if (table.free.empty()) {
    m_slot = static_cast<std::uint32_t>(table.generations.size());
    table.generations.push_back(1);
    table.alive.push_back(1);
  } else {
    m_slot = table.free.back();
    table.free.pop_back();
    table.alive[m_slot] = 1;
  }
  m_generation = table.generations[m_slot];
}

Tracked::~Tracked() {
  SlotTable& table = Slots();
  table.generations[m_slot]++;
  table.alive[m_slot] = 0;
  table.free.push_back(m_slot);
}

std::size_t LiveTrackedCount() {
  const SlotTable& table = Slots();
  // Slot 0 is never handed out, so that a default Ref matches nothing.
  return table.generations.size() - 1 - table.free.size();
}

namespace detail {

bool IsAlive(std::uint32_t slot, std::uint32_t generation) {
  const SlotTable& table = Slots();
  return slot < table.generations.size() && table.alive[slot] && table.generations[slot] == generation;
}

void ThrowEmptyRef(const char* type) {
  throw EmptyRefError(std::string("use of an empty reference to ") + type);
}

}  // namespace detail
}  // namespace engine
