/*
 * Shows the ball skins three to a row and lets the player wear, buy or unlock them. OnItemShow
 * paints a row from the GameUser profile, and OnItemClick changes that profile, saves it and
 * repaints the rows in view. Skins are bought one point per tap, with the points paid so far kept
 * per skin in keepSkins. A video skin takes a longer path: the click stores its index in
 * cacheSelect and OnAdsCallback finishes the unlock after the video.
 */
#include "ball_drop/screens/skins_panel.h"

#include "ball_drop/data/game_user.h"
#include "ball_drop/data/tables.h"
#include "ball_drop/field/field_rules.h"
#include "ball_drop/field/game_single.h"
#include "ball_drop/screens/ui_manager.h"
#include "engine/scene/engine.h"
#include "engine/support/format.h"
#include "engine/support/ticks.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/ads/ads_controller.h"
#include "platform/clock.h"

namespace ball_drop {
namespace {

int SkinCount() {
  return static_cast<int>(DotSkins::DotSkinInfos().size());
}

// A skin is owned once the points paid reach its price: with a price of 5, 4 paid is not enough.
// An index beyond the end of keepSkins counts as 0 paid. The test relies on kOwned being no lower
// than any price.
bool Owned(const GameUser& user, int i) {
  const DotSkinInfo& skin = DotSkins::DotSkinInfos()[static_cast<size_t>(i)];
  std::int32_t paid = static_cast<size_t>(i) < user.keepSkins.size() ? user.keepSkins[static_cast<size_t>(i)] : 0;
  return paid >= skin.spendSkills;
}

}  // namespace

std::int64_t SkinsPanel::NowSeconds() const {
  platform::Clock* clock = GetEngine().GetServices().clock;
  return clock ? clock->UtcTicks() / engine::kTicksPerSecond : 0;
}

void SkinsPanel::OnEnable() {
  BasePanel::OnEnable();
  m_backHandle = JoinBack([this] { OnClose(); });
  cacheSelect = -1;
  GameUser& user = GameUser::Instance();
  if (labNowSP) labNowSP->SetText(std::to_string(user.curSkills));
  // Video unlocks return 600 seconds after the last one: unlocked at second 1000, the offer is
  // back if the screen is opened at 1600 or later. The flag is raised only when the screen is
  // enabled.
  if (NowSeconds() - user.videoSkinDateInt >= 600) todayVideoSkin = true;
  if (static_cast<int>(user.keepSkins.size()) < SkinCount()) {
    // Growing the vector keeps the payments already made and starts added skins at 0.
    user.keepSkins.resize(static_cast<size_t>(SkinCount()), 0);
    GameUser::Save();
  }
  // The row holding the worn skin, so skin 7 opens the list at row 2. A value out of range opens
  // it at the top.
  int start = user.curSkin >= 0 && user.curSkin < SkinCount() ? user.curSkin / 3 : 0;
  if (!listView) return;
  if (!m_listReady) {
    engine::Ref<SkinsPanel> self(*this);
    // Rounds the row count up: 9 skins give 3 rows and 10 give 4.
    listView->Init(start, (SkinCount() - 1) / 3 + 1, [self](engine::Object& row, int index) {
      if (self) self->OnItemShow(row, index);
    });
    // The list is set up once; later openings only scroll and repaint it.
    m_listReady = true;
  }
  listView->RefreshView(start);
}

void SkinsPanel::OnDisable() {
  LeaveBack(m_backHandle);
  BasePanel::OnDisable();
}

void SkinsPanel::Refresh() {
  // -1 repaints the rows without moving the scroll position.
  if (listView) listView->RefreshView(-1);
}

void SkinsPanel::OnItemShow(engine::Object& rowObject, int rowIndex) {
  auto* item = rowObject.Get<SkinsItem>();
  if (!item) return;
  item->row = rowIndex;
  const GameUser& user = GameUser::Instance();
  // Row copies are reused for other indexes, so both branches below set each part on or off
  // explicitly; anything left out would still show the previous row's state.
  for (int c = 0; c < 3; ++c) {
    auto index = static_cast<size_t>(c);
    int i = rowIndex * 3 + c;
    if (!item->cells[index]) continue;
    // With 10 skins the last row has only index 9, and its other two cells are hidden.
    if (i >= SkinCount()) {
      item->cells[index]->SetActive(false);
      continue;
    }
    item->cells[index]->SetActive(true);
    const DotSkinInfo& skin = DotSkins::DotSkinInfos()[static_cast<size_t>(i)];
    auto& count = item->labCounts[index];
    if (!Owned(user, i)) {
      if (item->imgBalls[index]) item->imgBalls[index]->GetObject().SetActive(false);
      if (item->imgSelects[index]) item->imgSelects[index]->SetActive(false);
      if (item->imgMvs[index]) item->imgMvs[index]->SetActive(false);
      if (count) count->SetText("");
      std::int32_t paid = static_cast<size_t>(i) < user.keepSkins.size() ? user.keepSkins[static_cast<size_t>(i)] : 0;
      // Points still to pay: a price of 5 with 2 paid shows 3. It also chooses the ground colour.
      int missing = skin.spendSkills - paid;
      if (auto& ground = item->imgBottoms[index]) ground->SetColor(SkinPriceColour(missing, ground->GetColor()));
      // While video unlocks are resting, a video skin shows its missing points and can be bought
      // like the others.
      bool byVideo = skin.skinType == DotSkinInfo::SkinSellType::VIDEO && todayVideoSkin;
      if (byVideo) {
        if (item->imgMvs[index]) item->imgMvs[index]->SetActive(true);
      } else if (count) {
        count->SetText(std::to_string(missing));
      }
    } else {
      if (item->imgMvs[index]) item->imgMvs[index]->SetActive(false);
      if (count) count->SetText("");
      if (item->imgBottoms[index]) item->imgBottoms[index]->SetColor(colorActived);
      if (auto& ball = item->imgBalls[index]) {
        ball->GetObject().SetActive(true);
        ball->SetSprite(engine::Format("ball_drop/tex/{0}-1", skin.skinCode));
      }
      if (item->imgSelects[index]) item->imgSelects[index]->SetActive(user.curSkin == skin.skinCode);
    }
  }
}

void SkinsPanel::OnItemClick(int row, int cell) {
  if (isEnd) return;
  int i = row * 3 + cell;
  if (i < 0 || i >= SkinCount()) return;
  GameUser& user = GameUser::Instance();
  if (static_cast<int>(user.keepSkins.size()) < SkinCount()) user.keepSkins.resize(static_cast<size_t>(SkinCount()), 0);
  const DotSkinInfo& skin = DotSkins::DotSkinInfos()[static_cast<size_t>(i)];
  auto* field = dynamic_cast<GameSingle*>(Game::main());
  if (Owned(user, i)) {
    // Tapping the skin already worn closes the screen; tapping another owned one puts it on.
    if (user.curSkin == skin.skinCode) {
      OnClose();
      return;
    }
    user.curSkin = skin.skinCode;
    GameUser::Save();
    if (field) field->UpdateSkin();
    Refresh();
    PlayBtn();
    return;
  }
  if (skin.skinType == DotSkinInfo::SkinSellType::VIDEO && todayVideoSkin) {
    auto* ads = hub_services::AdsController::instance();
    // With no video ready the tap changes nothing, and no points are spent instead.
    if (!ads || !ads->IsRewardedReady()) return;
    cacheSelect = i;
    PlayBtn();
    ads->ShowRewardBasedVideo(*this, [this] { OnAdsCallback(1, "true"); });
    return;
  }
  // One point is spent per tap, so a price of 5 takes five taps. The last one stores kOwned but
  // does not put the skin on; that takes one more tap.
  if (user.curSkills <= 0) return;
  PlayBtn();
  user.curSkills -= 1;
  if (labNowSP) labNowSP->SetText(std::to_string(user.curSkills));
  // The resize above makes this index valid, and the vector must not grow while the reference is
  // in use.
  std::int32_t& paid = user.keepSkins[static_cast<size_t>(i)];
  paid += 1;
  if (paid >= skin.spendSkills) paid = GameUser::kOwned;
  GameUser::Save();
  Refresh();
}

void SkinsPanel::OnAdsCallback(int type, const std::string& msg) {
  // cacheSelect is -1 when no video choice is pending, so a repeated callback cannot unlock
  // anything more.
  if (type != 1 || msg != "true" || cacheSelect == -1) return;
  GameUser& user = GameUser::Instance();
  if (static_cast<int>(user.keepSkins.size()) < SkinCount()) user.keepSkins.resize(static_cast<size_t>(SkinCount()), 0);
  user.keepSkins[static_cast<size_t>(cacheSelect)] = GameUser::kOwned;
  user.videoSkinDateInt = NowSeconds();
  todayVideoSkin = false;
  // Unlike a skin bought with points, one unlocked by video is worn at once.
  user.curSkin = DotSkins::DotSkinInfos()[static_cast<size_t>(cacheSelect)].skinCode;
  cacheSelect = -1;
  GameUser::Save();
  if (auto* field = dynamic_cast<GameSingle*>(Game::main())) field->UpdateSkin();
  Refresh();
}

void SkinsPanel::OnClose() {
  if (isEnd) return;
  PlayBtn();
  if (UIManager* manager = UIManager::selfInstance(); manager && manager->prePanel)
    NextPanel(manager->prePanel->GetObject());
}

}  // namespace ball_drop
