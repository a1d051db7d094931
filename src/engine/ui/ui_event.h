#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref.h"

namespace engine {

// A list of callbacks that a control runs, such as a button's click. A listener may be given an owner and
// then ends with it; listeners may be added or removed while the list is run.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  // Adds a listener; the id removes it again.
  int AddListener(Listener listener) { return Add(std::move(listener), nullptr, false); }
  // Adds a listener that is dropped once its owner is gone.
  int AddListener(Component& owner, Listener listener) { return Add(std::move(listener), &owner, true); }
  void RemoveListener(int id) {
    std::erase_if(m_listeners, [id](const Entry& entry) { return entry.id == id; });
  }
  void RemoveAllListeners() { m_listeners.clear(); }
  int ListenerCount() const { return static_cast<int>(m_listeners.size()); }

  // Runs every listener there was when the call began, in the order added, each guarded by the engine so
  // that one that fails ends alone and is counted. A listener whose owner has gone is dropped.
  void Invoke(Engine& engine, Args... args) {
    std::erase_if(m_listeners, [](const Entry& entry) { return entry.owned && !entry.owner; });
    std::vector<Entry> snapshot = m_listeners;
    for (const Entry& entry : snapshot) {
      if (entry.owned && !entry.owner) continue;  // its owner went during this call
      if (!Listed(entry.id)) continue;            // removed during this call
      engine.Guard("interface callback", [&] { entry.listener(args...); });
    }
  }

 private:
  struct Entry {
    int id = 0;
    Listener listener;
    Ref<Component> owner;
    bool owned = false;
  };
  int Add(Listener listener, Component* owner, bool owned) {
    m_listeners.push_back({++m_nextId, std::move(listener), owner, owned});
    return m_nextId;
  }
  bool Listed(int id) const {
    for (const Entry& entry : m_listeners)
      if (entry.id == id) return true;
    return false;
  }
  std::vector<Entry> m_listeners;
  int m_nextId = 0;
};

}  // namespace engine
