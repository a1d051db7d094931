#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "hub_services/look/layout.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace home {

// What a mission or quest row shows, as both panels' rows hold it.
struct QuestRowParts {
  engine::Ref<engine::Text> txtnumber;
  engine::Ref<engine::Text> txtquestdetail;
  engine::Ref<engine::Text> fillerText, fillerText2;
  engine::Ref<engine::Slider> filler, filler2;  // fills 0..1
  engine::Ref<engine::Object> slider1, slider2;
  engine::Ref<engine::Button> rewardBtn;
  engine::Ref<engine::Object> claimedBtn;
  engine::Ref<engine::Object> missionCompleteImg;
};

// A row card under parent: its number, description, two bars (the second hidden), a "Claim" button for
// the reward, a claimed marker and a completion tick.
engine::Object& BuildQuestRow(engine::Object& parent, const hub_services::look::Place& place, QuestRowParts& parts);

// Shows a row's claim state: 0 open, 1 ready to claim, 2 claimed.
void ShowClaimState(QuestRowParts& parts, int claimbtn);
// Shows one bar: counter over target, and the text "counter/target". A target of 0 shows an empty bar.
void ShowBar(engine::Slider* bar, engine::Text* text, int counter, int target);

// A banner that pops up over a panel with the coins a claim paid, and goes after a moment.
struct RewardToast {
  engine::Ref<engine::Object> toast;  // its first child's text shows the coins
  float milestoneAnimClip = 1.2f;     // seconds it stays
};
engine::Object& BuildRewardToast(engine::Object& panel);
// Shows it with the coins for its time; runs on owner.
void ShowRewardToast(engine::Component& owner, const RewardToast& toast, int coins);
// Hides it now.
void HideRewardToast(const RewardToast& toast);

}  // namespace home
