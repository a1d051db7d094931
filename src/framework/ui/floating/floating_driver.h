#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref.h"
#include "framework/core/singleton.h"
#include "framework/core/template_library.h"
#include "framework/ui/floating/floating_manager.h"

namespace QIB::UI {

// Pools pop-ups of type D made from one template, shows them and takes them back once they mark themselves
// released. T is the driver itself, which is the scene's single instance.
template <class T, class D>
class FloatingDriver : public Generic::SingletonBehaviour<T> {
 public:
  std::string m_templatePath;                    // a template path ("Floating/Digit")
  const engine::Template* m_template = nullptr;  // preferred over the path when set
  engine::Ref<engine::Object> m_anchor;          // the parent of new pop-ups
  int m_startDepth = 0;

  // A pop-up from the pool (the longest idle first), or a new one; null when there is no template.
  virtual D* Activate() {
    D* popup = TakeIdle();
    if (!popup) popup = Make();
    if (!popup) return nullptr;
    popup->GetObject().SetActive(m_enable);
    m_activeList.emplace_back(popup);
    return popup;
  }
  // Hides a pop-up and returns it to the pool.
  virtual void Release(D* popup) {
    if (!popup) return;
    popup->GetObject().SetActive(false);
    std::erase_if(m_activeList, [popup](const engine::Ref<D>& entry) { return !entry || entry.Get() == popup; });
    m_poolList.emplace_back(popup);
  }
  // Shows or hides every shown pop-up, and those to come.
  void Enable(bool enable) {
    m_enable = enable;
    for (D* popup : Live(m_activeList))
      popup->GetObject().SetActive(enable);
  }
  void ReleaseAll() {
    for (D* popup : Live(m_activeList))
      Release(popup);
  }
  // Destroys every pop-up, shown and idle, and empties both lists.
  void DestroyAll() {
    for (D* popup : Live(m_activeList))
      popup->GetObject().Destroy();
    for (D* popup : Live(m_poolList))
      popup->GetObject().Destroy();
    m_activeList.clear();
    m_poolList.clear();
  }
  // The point of the UI camera's world over a point of the main camera's view; the origin without both.
  engine::Vec2 WorldToScreenPosition(engine::Vec2 world) const {
    engine::Camera* main = FloatingManager::MainCamera();
    engine::Camera* ui = FloatingManager::UICamera();
    if (!main || !ui) return {0, 0};
    const engine::Viewport& viewport = this->GetEngine().GetViewport();
    return ui->ScreenToWorld(main->WorldToScreen(world, viewport), viewport);
  }
  std::vector<D*> Shown() const { return Live(m_activeList); }
  std::vector<D*> Idle() const { return Live(m_poolList); }
  int Depth() const { return m_depth; }

  // Puts back the pop-ups that released themselves, after ordering the shown ones by height.
  void OnLateUpdate() override {
    std::vector<D*> shown = Live(m_activeList);
    std::sort(shown.begin(), shown.end(), [](D* a, D* b) { return a->GetOrderValue() > b->GetOrderValue(); });
    int depth = 0;
    for (D* popup : shown) {
      depth = popup->UpdateDepth(depth);
      if (!popup->IsValid()) m_checkList.push_back(popup);
    }
    for (D* popup : m_checkList)
      Release(popup);
    m_checkList.clear();
  }

 protected:
  void OnInitialize() override { m_depth = m_startDepth; }
  int m_depth = 0;

 private:
  static std::vector<D*> Live(const std::vector<engine::Ref<D>>& list) {
    std::vector<D*> live;
    for (const auto& entry : list)
      if (D* popup = entry.Get()) live.push_back(popup);
    return live;
  }
  D* TakeIdle() {
    std::erase_if(m_poolList, [](const engine::Ref<D>& entry) { return !entry; });
    if (m_poolList.empty()) return nullptr;
    D* popup = m_poolList.front().Get();
    m_poolList.erase(m_poolList.begin());
    popup->GetObject().SetActive(true);
    return popup;
  }
  D* Make() {
    const engine::Template* recipe = m_template ? m_template : TemplateLibrary::Find(m_templatePath);
    if (!recipe) return nullptr;
    engine::Object& object = this->GetEngine().Instantiate(*recipe, m_anchor.Get());
    return object.template Get<D>();
  }
  std::vector<engine::Ref<D>> m_poolList;
  std::vector<engine::Ref<D>> m_activeList;
  std::vector<D*> m_checkList;
  bool m_enable = true;

  friend T;
};

}  // namespace QIB::UI
