/*
 * Keeps listeners in one function-local map from text key to list, which every method reaches
 * through the same accessor. Adding creates a key's list on demand, while removing and
 * broadcasting erase a list that they leave empty. A listener whose target is gone stays stored
 * until its key is next broadcast or it is removed.
 */
#include "framework/core/event_table.h"

#include <algorithm>
#include <map>
#include <vector>

namespace QIB::Sys {
namespace {

using Table = std::map<std::string, std::vector<Listener>, std::less<>>;

Table& Events() {
  static Table table;
  return table;
}

}  // namespace

void EventTable::Add(std::string_view key, Listener listener) {
  auto found = Events().find(key);
  if (found == Events().end()) found = Events().emplace(std::string(key), std::vector<Listener>{}).first;
  found->second.push_back(std::move(listener));
}

bool EventTable::Remove(std::string_view key, const Listener& listener) {
  auto found = Events().find(key);
  if (found == Events().end()) return false;
  auto& list = found->second;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->SameAs(listener)) {
      // base() of a reverse iterator points one past its element, so stepping on first makes it
      // name the match: a match at index 2 erases index 2.
      list.erase(std::next(it).base());
      break;
    }
  }
  if (list.empty()) Events().erase(found);
  // True means that the key had a list, even when no listener in it matched.
  return true;
}

bool EventTable::Broadcast(std::string_view key) {
  auto found = Events().find(key);
  if (found == Events().end()) return false;
  // Callbacks of targets that are gone are dropped for good; an emptied list goes with them.
  std::erase_if(found->second, [](const Listener& listener) { return !listener.Alive(); });
  if (found->second.empty()) {
    Events().erase(found);
    return false;  // nobody is left to hear it
  }
  // A callback may add or remove listeners, or erase the key, which would invalidate a loop over
  // the stored list.
  std::vector<Listener> snapshot = found->second;
  for (const Listener& listener : snapshot)
    if (listener.Alive() && listener.call) listener.call();
  return true;
}

size_t EventTable::Count(std::string_view key) {
  auto found = Events().find(key);
  if (found == Events().end()) return 0;
  return static_cast<size_t>(std::count_if(found->second.begin(), found->second.end(),
                                           [](const Listener& listener) { return listener.Alive(); }));
}

void EventTable::Clear() {
  Events().clear();
}

}  // namespace QIB::Sys
