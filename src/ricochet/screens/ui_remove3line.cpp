/*
 * Runs a timed continue offer. Opening reads the arguments and works out the price and covers,
 * then each update drains the countdown and closes the layer when it reaches zero. Accepting goes
 * through a rewarded video to AfterWatchedVideo, which runs the opener's callback and closes.
 * MainScene::cont outlives the layer and carries the used-up state to the next offer.
 */
#include "ricochet/screens/ui_remove3line.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/support/format.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "hub_services/ads/ads_controller.h"
#include "ricochet/data/achievements_manager.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/data/tables.h"
#include "ricochet/screens/item_widgets.h"
#include "ricochet/screens/main_scene.h"

namespace Ricochet {

void UIRemove3Line::OnOpen() {
  UILayer::OnOpen();
  m_timer = m_time;
  m_asked = false;
  const auto* count = QIB::UI::ArgumentAt<std::int32_t>(Arguments(), 0);
  std::int32_t taken = count ? *count : 0;
  if (const auto* mode = QIB::UI::ArgumentAt<std::string>(Arguments(), 1)) m_mode = *mode;
  if (const auto* level = QIB::UI::ArgumentAt<std::int32_t>(Arguments(), 2)) m_level = *level;
  std::string itemId = ContentConfigure::IsValidInstance() ? ContentConfigure::Instance()->m_remove3LineItemId : "";
  auto* table = Data::GetTable<Data::ItemTable>();
  m_item = table ? table->FindShared(itemId) : nullptr;
  m_itemInstance = PlayerManager::Record() && !itemId.empty() ? PlayerManager::FindItemWithReference(itemId) : nullptr;
  if (ItemInstanceInfo* widget = m_itemInfo.Get(); widget && m_item) widget->SetItem(m_item);
  std::int32_t step = ContentConfigure::IsValidInstance() ? ContentConfigure::Instance()->m_incPricePerContinue : 100;
  // Each continue already taken adds one step: a row price of 300, a step of 100 and 2 taken give
  // 500. A missing row counts as 0.
  m_price = (m_item ? m_item->m_price : 0) + step * taken;
  if (m_gamePointsText) m_gamePointsText->SetText(engine::Format("{0:n0}", m_price));
  if (m_timeProgress) m_timeProgress->SetValue(1);
  ShowSeconds();
  // The two covers are opposites: owning at least one item hides the item cover and shows the
  // money cover.
  bool owns = m_itemInstance && m_itemInstance->m_count > 0;
  if (m_itemCover) m_itemCover->SetActive(!owns);
  if (m_moneyCover) m_moneyCover->SetActive(owns);
}

void UIRemove3Line::OnStart() {
  UILayer::OnStart();
  // A continue was already taken, or tried, during this visit.
  if (MainScene::cont == 0) Close();
}

void UIRemove3Line::OnUpdate() {
  // Once the timer is at zero this returns early, so Close is not requested again on later frames.
  if (!IsOpened() || m_timer <= 0) return;
  m_timer = std::max(0.0f, m_timer - GetEngine().GetTime().deltaTime);
  if (m_timeProgress) m_timeProgress->SetValue(m_time > 0 ? m_timer / m_time : 0);
  ShowSeconds();
  if (m_timer <= 0) Close();
}

void UIRemove3Line::ShowSeconds() {
  // Whole seconds, rounded up: the figure reaches 0 only as the offer closes.
  if (m_secondsText) m_secondsText->SetText(std::to_string(static_cast<int>(std::ceil(m_timer))));
}

void UIRemove3Line::OnContinue() {
  if (m_asked || !IsOpened()) return;
  m_asked = true;
  // Spent before the video starts, so a video that is not finished still uses up the continue.
  MainScene::cont = 0;
  // The layer may be gone when the video ends, so the callback holds a Ref and checks it again.
  engine::Ref<UIRemove3Line> self(this);
  auto watched = [self] {
    if (UIRemove3Line* live = self.Get()) live->AfterWatchedVideo();
  };
  if (auto* ads = hub_services::AdsController::instance())
    ads->ShowRewardBasedVideo(*this, watched);
  else
    watched();
}

void UIRemove3Line::AfterWatchedVideo() {
  if (OnRemvoe3LineCallback) {
    // Taking the continue is not giving up.
    OnClosedCallback = nullptr;
    if (AchievementsManager::IsValidInstance())
      AchievementsManager::Instance()->IncrementAchievements(AchievementCondition::ITEM_USE, 1, {"remove3line"});
    // Moved out and cleared before the call, so a callback that leads back here cannot run twice.
    std::function<void()> take = std::move(OnRemvoe3LineCallback);
    OnRemvoe3LineCallback = nullptr;
    take();
    PlayerManager::Save();
  }
  Close();
}

void UIRemove3Line::OnNo() {
  Close();
}

}  // namespace Ricochet
