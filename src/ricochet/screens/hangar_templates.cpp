/*
 * Builds the object trees of the hangar screen and five popups in code. Each builder puts a layer
 * class on the root, creates the nodes, pictures, texts and buttons under it, and stores their
 * pointers in the fields through which the layer and its widgets drive them later.
 * RegisterHangarTemplates ties the builders to the names the layers go by. Texts and sprites left
 * empty here are for the widgets to fill, so a field that is not wired stays without effect or
 * unset. Positions are fixed numbers measured from a parent's edge or centre, and neighbouring
 * sizes depend on one another.
 */
#include "ricochet/screens/hangar_templates.h"

#include <string>

#include "engine/audio/audio_library.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/core/template_library.h"
#include "framework/tween/tweener.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/layout.h"
#include "hub_services/look/palette.h"
#include "hub_services/look/pill.h"
#include "hub_services/look/row_layout.h"
#include "hub_services/look/type.h"
#include "hub_services/sound/switches.h"
#include "ricochet/screens/hangar.h"
#include "ricochet/screens/item_widgets.h"
#include "ricochet/screens/ship_info.h"
#include "ricochet/screens/switch_row.h"
#include "ricochet/screens/template_parts.h"
#include "ricochet/screens/ui_setting.h"

namespace Ricochet {

namespace {
using namespace builder;

// Takes y as a distance down from the parent's top left corner and negates it, since positions
// grow upwards. Left(28, 22, size) puts the box 28 to the right and 22 below that corner.
Place Left(float x, float y, engine::Vec2 size) {
  return {.anchor = {0, 1}, .pivot = {0, 1}, .position = {x, -y}, .size = size};
}

engine::Image& Picture(engine::Object& parent, const std::string& name, const std::string& sprite, const Place& place,
                       engine::Color colour = palette::white) {
  engine::Object& node = look::Node(parent, name, place);
  auto& image = node.Add<engine::Image>();
  // An empty name leaves the image without a sprite, for pictures such as a ship or an item that a
  // widget sets once it knows its row.
  if (!sprite.empty()) image.SetSprite(sprite);
  image.SetColor(colour);
  // Pictures take no presses, so one laid over a button does not block it. The card's shade and
  // lock rely on this.
  image.SetRaycastTarget(false);
  return image;
}

// A slab in the common look as a plain ground.
engine::Image& Ground(engine::Object& parent, const std::string& name, const Place& place, engine::Color colour) {
  engine::Image& image = Picture(parent, name, "common/slab", place, colour);
  image.SetType(engine::ImageType::Sliced);
  return image;
}

// The parts a ship needs: the part's picture and the count, red while too few are owned.
ItemRequiredInfo& RequiredParts(engine::Object& parent, const Place& place) {
  engine::Object& node = look::Node(parent, "Parts", place);
  auto& info = node.Add<ItemRequiredInfo>();
  // The icon is 34 wide and the count starts at 40, which leaves a gap of 6 between them.
  info.m_iconImage = &Picture(node, "Icon", "", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {34, 34}});
  info.m_countText =
      &look::Label(node, {.name = "Count",
                          .text = "",
                          .size = look::type::kCaption,
                          .align = platform::TextAlign::Left,
                          .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {40, 0}, .size = {80, 34}}});
  ReadingEdge::Keep(*info.m_countText.Get());
  info.m_notEnoughColor = palette::alert;
  return info;
}

// Stands where the parts stand on the build and upgrade buttons; UIHangar::UpdateInfo shows one
// and hides the other, depending on whether the next step costs anything.
engine::Object& FreeTag(engine::Object& parent, const Place& place) {
  engine::Object& tag = look::Node(parent, "Free", place);
  Ground(tag, "Tag", look::Fill(), palette::ink.WithAlpha(0.85f));
  TextLabel(tag, {.name = "FreeText", .text = "price_free", .size = look::type::kCaption, .colour = palette::go});
  return tag;
}

// The large view of the shown ship: name, category, skill, power, description, grade and pattern.
ShipInfo& BuildShipPanel(engine::Object& root) {
  // The panel's ground is added first so that everything after it lies on top. The texts start 28
  // from the left edge and end at 468, which keeps them clear of the pattern: that is 174 wide and
  // stands 28 from the right, so it begins at 680 - 28 - 174 = 478.
  engine::Object& panel = look::Node(root, "ShipPanel", Top(140, {680, 330}));
  Ground(panel, "Ground", look::Fill(), palette::dusk);
  auto& info = panel.Add<ShipInfo>();
  info.m_isInList = false;
  const auto left = platform::TextAlign::Left;
  info.m_nameText = &look::Label(
      panel,
      {.name = "Name", .text = "", .size = look::type::kHeading, .align = left, .place = Left(28, 22, {420, 56})});
  engine::Object& category = look::Node(panel, "Category", Left(28, 84, {170, 40}));
  // Sliced, so the tag spans its box from the left edge the texts start at, as a plain picture keeps the pill's
  // own shape and stands centred in it.
  info.m_categoryImage = &Picture(category, "Tag", "common/pill", look::Fill());
  info.m_categoryImage->SetColor(palette::ricochet);
  info.m_categoryImage->SetType(engine::ImageType::Sliced);
  // The dark pill is inset by 3 over the coloured one, so what remains visible of the tag is an
  // outline 3 thick. The text is added after both to stay on top.
  engine::Object& tagInk = look::Node(category, "TagInk", look::Fill(3));
  Picture(tagInk, "Inner", "common/pill", look::Fill(), palette::night).SetType(engine::ImageType::Sliced);
  info.m_categoryText = &look::Label(category, {.name = "CategoryText", .text = "", .size = look::type::kSmall});
  // The stars follow the category tag, which ends at 28 + 170 = 198. They start at 214, 250, 286,
  // 322 and 358, each 32 wide with 4 between them.
  for (int i = 0; i < 5; ++i) {
    engine::Object& step =
        look::Node(panel, "Grade" + std::to_string(i), Left(214.0f + 36.0f * static_cast<float>(i), 88, {32, 32}));
    Picture(step, "Dim", "common/star", look::Fill(), palette::raised);
    engine::Object& lit = look::Node(step, "Lit", look::Fill());
    auto& star = lit.Add<engine::Image>();
    star.SetSprite("common/star");
    star.SetColor(palette::coin);
    star.SetRaycastTarget(false);
    // Just the lit star is handed to ShipInfo, so hiding it leaves the dim star beneath to show a
    // grade not reached. The order of the list is the order of the grades.
    info.m_upgradeIndicator.emplace_back(lit);
  }
  info.m_skillNameText = &look::Label(
      panel,
      {.name = "Skill", .text = "", .size = look::type::kBody, .align = left, .place = Left(28, 140, {440, 42})});
  info.m_abilityText = &look::Label(panel, {.name = "Ability",
                                            .text = "",
                                            .size = look::type::kCaption,
                                            .colour = palette::coin,
                                            .align = left,
                                            .place = Left(28, 186, {440, 34})});
  info.m_descText = &look::Label(panel, {.name = "Desc",
                                         .text = "",
                                         .size = look::type::kCaption,
                                         .colour = palette::muted,
                                         .align = left,
                                         .place = Left(28, 226, {440, 84})});
  // The pattern: 9 columns by 11 rows, the bottom row first, as the skill strikes the board.
  engine::Object& grid =
      look::Node(panel, "Pattern",
                 {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-28, 0}, .size = {9 * 18 + 12, 11 * 18 + 12}});
  Ground(grid, "Board", look::Fill(), palette::night);
  // The board measures 174 by 210. The inset of 6 on each side leaves 162 by 198, which is exactly
  // 9 columns and 11 rows of 18, so a change to the cell size must be made in both places.
  engine::Object& marks = look::Node(grid, "Marks", look::Fill(6));
  info.m_skillMarksRoot = &marks;
  // The 99 slots are 9 columns times 11 rows, counted from the bottom left along each row.
  for (int slot = 0; slot < 99; ++slot) {
    // Slot 13 gives row 1 and column 4, so its centre lies at 9 + 18 * 4 = 81 across and 9 + 18 *
    // 1 = 27 up.
    int row = slot / 9, column = slot % 9;
    engine::Vec2 at{9.0f + 18.0f * static_cast<float>(column), 9.0f + 18.0f * static_cast<float>(row)};
    Place place{.anchor = {0, 0}, .pivot = {0.5f, 0.5f}, .position = at, .size = {14, 14}};
    // The dot belongs to the board and not to the inset marks, so 6 is added each way: for slot 13
    // that is 87 and 33, right under its mark. The dots stay visible, whatever the skill.
    Picture(grid, "Slot" + std::to_string(slot), "ricochet/dot",
            {.anchor = {0, 0}, .position = at + engine::Vec2{6, 6}, .size = {6, 6}}, palette::raised);
    // Named so that descending order is slot order: "M098" comes first and stands for slot 0.
    const std::string digits = std::to_string(98 - slot);
    std::string name = "M";
    // The padding to three digits makes text order agree with number order. Slot 89 becomes "M009"
    // and slot 13 "M085"; without the zeros "M9" would sort after "M85" and the marks would land
    // on the wrong slots.
    name.append(3 - digits.size(), '0').append(digits);
    // Marks start fully transparent, so a slot the skill does not strike shows nothing but its
    // dot.
    Picture(marks, name, "common/slab", place, palette::white.WithAlpha(0));
  }
  return info;
}

// A card is one button with everything else laid on its root, so a press anywhere on it reaches
// ShipInfo::OnSelected. Cards are 144 wide at a step of 156, which leaves 12 between them: card 0
// starts at 12, card 1 at 168 and card 4 at 636.
ShipInfo& BuildShipCard(engine::Object& content, int index) {
  engine::Object& card = look::Node(content, "Card" + std::to_string(index),
                                    {.anchor = {0, 0.5f},
                                     .pivot = {0, 0.5f},
                                     .position = {12.0f + 156.0f * static_cast<float>(index), 0},
                                     .size = {144, 168}});
  auto& info = card.Add<ShipInfo>();
  look::ButtonParts button = look::Button(card, {.name = "Ship" + std::to_string(index),
                                                 .style = Style::Secondary,
                                                 .place = look::Fill(),
                                                 .onClick = Call(info, &ShipInfo::OnSelected)});
  // The button's own face is the focus mark, with one colour for the selected card and one for the
  // others.
  info.m_focusMarks.emplace_back(button.face);
  info.m_focusedColor = palette::ricochet;
  info.m_defaultColor = palette::raised;
  engine::Object& face = button.root;
  info.m_image = &Picture(face, "Ship", "", Top(12, {72, 86}));
  // At full swell the 72 by 86 picture measures about 81 by 96, which still fits the card of 144
  // by 168.
  auto& bob = info.m_image->GetObject().Add<QIB::Tween::ScaleTweener>();
  bob.m_from = {1, 1};
  bob.m_to = {1.12f, 1.12f};
  bob.m_duration = 0.6f;
  bob.m_loopStyle = QIB::Tween::LoopStyle::PingPong;
  info.m_nameText =
      &look::Label(face, {.name = "Name", .text = "", .size = look::type::kCaption, .place = Bottom(30, {130, 32})});
  engine::Object& pips = look::Node(face, "Grades", Bottom(10, {100, 16}));
  // The pips are centred at -40, -20, 0, 20 and 40, each 14 wide with 6 between them. Unlike the
  // panel's stars they have no dim copy beneath, so a hidden pip leaves a blank space.
  for (int i = 0; i < 5; ++i) {
    engine::Object& pip = look::Node(pips, "Pip" + std::to_string(i),
                                     {.position = {-40.0f + 20.0f * static_cast<float>(i), 0}, .size = {14, 14}});
    auto& star = pip.Add<engine::Image>();
    star.SetSprite("common/star");
    star.SetColor(palette::coin);
    star.SetRaycastTarget(false);
    info.m_upgradeIndicator.emplace_back(pip);
  }
  // Added after the picture, the name and the pips, so the shade darkens them all. Neither the
  // shade nor the lock takes presses, and so a ship not yet owned can still be selected, which is
  // how the player gets to build it.
  engine::Object& lock = look::Node(face, "Locked", look::Fill(6));
  Ground(lock, "Shade", look::Fill(), palette::dim);
  Picture(lock, "Lock", "common/lock", {.position = {0, 10}, .size = {44, 44}});
  info.m_lockCover = &lock;
  // The free tag comes after the lock cover, so it stays bright on a locked ship whose building
  // costs nothing.
  engine::Object& free = look::Node(face, "FreeCover", Top(6, {120, 30}));
  Ground(free, "Tag", look::Fill(), palette::go);
  TextLabel(free, {.name = "FreeText", .text = "price_free", .size = look::type::kSmall, .colour = palette::ink});
  info.m_adFreeCover = &free;
  engine::Object& flying =
      look::Node(face, "Boarded", {.anchor = {1, 1}, .pivot = {1, 1}, .position = {-6, -6}, .size = {34, 34}});
  Picture(flying, "Badge", "common/round_button", look::Fill(), palette::go);
  Picture(flying, "Check", "common/check", look::Fill(7), palette::ink);
  info.m_selectedIndicators.emplace_back(flying);
  return info;
}

void BuildHangar(engine::Object& root, engine::Engine& engine) {
  auto& hangar = LayerRoot<UIHangar>(root, QIB::UI::UILayer::Type::Hud, false);
  // Without an audio library the clip stays null, and UIHangar::Notify then opens its message
  // without a sound.
  if (auto* audio = engine.GetSystem<engine::AudioLibrary>())
    hangar.m_completedSfx = audio->Get("sound/ricochet/reward");
  hangar.m_usingDefaultAnimation = false;
  // The inventory sits on the same root as the hangar layer and is given its texts and nodes
  // below, as they are made: the coin count, the group of parts and the parts pill.
  auto& inventory = root.Add<Inventory>();
  look::Button(root, {.name = "Home",
                      .icon = "common/icon_back",
                      .style = Style::Round,
                      .place = Corner({0, 1}, {24, -24}, {92, 92}),
                      .onClick = Call(hangar, &UIHangar::OnHome)});
  TextLabel(root, {.name = "Title", .text = "hangar_title", .size = look::type::kTitle, .place = Top(34, {360, 80})});
  look::PillParts coins = look::Pill(
      root, {.name = "Coins", .icon = "common/coin", .text = "0", .place = Corner({1, 1}, {-24, -38}, {190, 64})});
  inventory.m_gamePointsText = &coins.value;
  hangar.m_shipInfo = &BuildShipPanel(root);

  // The owned parts of the shown ship, with the guide to every item beside them.
  engine::Object& owned = look::Node(root, "OwnedParts", Bottom(330, {660, 64}));
  inventory.m_itemGroup = &owned;
  look::PillParts parts = look::Pill(
      owned, {.name = "PartsPill", .text = "0", .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {190, 64}}});
  auto& partInfo = parts.root.Add<ItemInstanceInfo>();
  partInfo.m_iconImage = &Picture(parts.root, "PartIcon", "",
                                  {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {10, 0}, .size = {44, 44}});
  partInfo.m_countText = &parts.value;
  // One pill is wired to two users: UIHangar::UpdateInfo chooses the item it shows and
  // OnAdvertising refreshes it, while the inventory keeps it in its own list of items.
  hangar.m_itemInstanceInfo = &partInfo;
  inventory.m_itemInstanceInfos.emplace_back(partInfo);
  look::Button(owned, {.name = "ItemGuide",
                       .icon = "common/icon_info",
                       .style = Style::Round,
                       .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {206, 0}, .size = {88, 88}},
                       .onClick = Call(inventory, &Inventory::OnHelp)});
  // The caption is a plain value and not a text key. UIHangar::OnOpen replaces it with the
  // configured count, so a reward of 5 reads "x5".
  look::ButtonParts advert = look::Button(owned, {.name = "Advertising",
                                                  .caption = "x0",
                                                  .icon = "common/icon_video",
                                                  .style = Style::Accent,
                                                  .accent = palette::coin,
                                                  .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {200, 88}},
                                                  .onClick = Call(hangar, &UIHangar::OnAdvertising)});
  // This must be the object that carries the Button, since UIHangar::OnAdvertising looks for that
  // component on it to disable it, and then shrinks the same object away with its icon and
  // caption.
  hangar.m_advertisingButton = &advert.root;
  hangar.m_adValueText = advert.caption;

  // The ships, one card a type.
  engine::Object& view = look::Node(root, "Ships", Bottom(144, {700, 176}));
  auto& scroll = view.Add<engine::ScrollRect>();
  // The cards scroll sideways and not up or down.
  scroll.SetAxes(true, false);
  // Five cards at a step of 156 and a margin of 12 make 792, so the last card, ending at 636 + 144
  // = 780, has 12 to its right as the first has to its left. The view is 700 wide, which leaves 92
  // to scroll.
  engine::Object& content =
      look::Node(view, "Content", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {5 * 156 + 12, 176}});
  scroll.SetContent(&content);
  auto& list = view.Add<ShipListAdapter>();
  list.m_scroll = &scroll;
  // The cards are pushed in the order they stand in. Their number also sets the content's width
  // above, so both must change together.
  for (int i = 0; i < 5; ++i)
    list.m_cards.push_back({BuildShipCard(content, i)});
  hangar.m_shipListAdapter = &list;

  // Build, or board and play, beside the upgrade.
  engine::Object& actions = look::Node(root, "Actions", Bottom(24, {680, 104}));
  // The row is 680 wide: this group takes 330 on the left and the upgrade 330 on the right, with
  // 20 between them. The boarding group further down has the same place and size, and
  // UIHangar::UpdateInfo shows whichever fits the ship.
  engine::Object& build =
      look::Node(actions, "BuildGroup", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {330, 104}});
  look::ButtonParts buildButton = TextButton(build, {.name = "Build",
                                                     .caption = "build",
                                                     .style = Style::Primary,
                                                     .place = look::Fill(),
                                                     .onClick = Call(hangar, &UIHangar::OnBuild)});
  // The caption moves 62 to the left to make room for the price. On a button 330 wide the parts
  // end at 330 - 12 = 318 and begin at 318 - 118 = 200.
  buildButton.caption->GetObject().Rect()->SetAnchoredPosition({-62, 0});
  hangar.m_buildGroup = &build;
  hangar.m_buildButton = &buildButton.button;
  hangar.m_buildItemInfo = &RequiredParts(
      buildButton.root, {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-12, 0}, .size = {118, 40}});
  // The tag is narrower than the parts but centred on the same point, 71 from the right edge: 16 +
  // 110 / 2 here and 12 + 118 / 2 for the parts. Swapping them does not shift the price.
  hangar.m_buildAdIndicator =
      &FreeTag(buildButton.root, {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-16, 0}, .size = {110, 40}});
  // Both buttons in this group fill it, one over the other. UIHangar::UpdateInfo switches their
  // objects so that one shows at a time; with both active the later one, play, would cover
  // boarding.
  engine::Object& boarding =
      look::Node(actions, "BoardingGroup", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {330, 104}});
  hangar.m_boardingGroup = &boarding;
  hangar.m_boardingButton = &TextButton(boarding, {.name = "Board",
                                                   .caption = "board",
                                                   .style = Style::Accent,
                                                   .accent = palette::ricochet,
                                                   .place = look::Fill(),
                                                   .onClick = Call(hangar, &UIHangar::OnBoarding)})
                                 .button;
  hangar.m_playButton = &TextButton(boarding, {.name = "Play",
                                               .caption = "play",
                                               .icon = "common/icon_play",
                                               .style = Style::Primary,
                                               .place = look::Fill(),
                                               .onClick = Call(hangar, &UIHangar::OnPlay)})
                             .button;
  // This group stays in view for a ship not yet owned; UpdateInfo then disables the button and
  // hides its price and its free tag.
  engine::Object& upgrade =
      look::Node(actions, "UpgradeGroup", {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {330, 104}});
  hangar.m_upgradeGroup = &upgrade;
  look::ButtonParts upgradeButton = TextButton(
      upgrade,
      {.name = "Upgrade", .caption = "upgrade", .place = look::Fill(), .onClick = Call(hangar, &UIHangar::OnUpgrade)});
  upgradeButton.caption->GetObject().Rect()->SetAnchoredPosition({-62, 0});
  hangar.m_upgradeButton = &upgradeButton.button;
  // The same places as on the build button, so the prices of both line up and the caption needs
  // the same shift.
  hangar.m_upgradeItemInfo = &RequiredParts(
      upgradeButton.root, {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-12, 0}, .size = {118, 40}});
  hangar.m_upgradeAdIndicator =
      &FreeTag(upgradeButton.root, {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-16, 0}, .size = {110, 40}});
}

void BuildSetting(engine::Object& root) {
  auto& setting = LayerRoot<UISetting>(root, QIB::UI::UILayer::Type::Popup, true);
  setting.m_usingOpenAnimation = false;
  // The rows in the body are placed by hand and end with the version at 1022 + 30 = 1052, which
  // leaves 138 of the dialog's 1190 for the rest of the panel. A new row means moving those below
  // it and making the dialog taller.
  look::DialogParts dialog = TextDialog(
      root,
      {.name = "Dialog", .title = "settings_title", .size = {640, 1190}, .onClose = Call(setting, &UISetting::Close)});
  setting.m_contentTransform = &dialog.panel;
  engine::Object& body = dialog.body;
  engine::Object& switches = look::Node(body, "Sound", Top(0, {420, 110}));
  setting.m_switches = &hub_services::BuildSoundSwitches(switches);
  // The image buttons are the shared music and sound switches; the rows under them are the game's own
  // options, music and sound among them, since either one off silences the game.
  if (engine::Object* shared = switches.FindChild("Switches"))
    if (engine::Object* vibration = shared->FindChild("Vibration")) {
      // Vibration has an option row of its own further down, so the shared switch for it is
      // hidden, and arranging the row again lets the remaining switches close the gap. If either
      // node is not found, the shared row stays as built.
      vibration->SetActive(false);
      if (auto* row = shared->Get<look::RowLayout>()) row->Arrange();
    }
  // The four option rows start at 122, 212, 302 and 392, a step of 90. Each is tied to its own
  // handler in UISetting, and the returned toggle is kept so that the layer can set it.
  setting.m_musicToggle = &parts::OptionSwitch(body, setting, "MusicToggle", "opt_music", Top(122, parts::kOptionRow),
                                               &UISetting::OnMusicToggle);
  setting.m_sfxToggle =
      &parts::OptionSwitch(body, setting, "SfxToggle", "opt_sfx", Top(212, parts::kOptionRow), &UISetting::OnSfxToggle);
  setting.m_vibrationToggle = &parts::OptionSwitch(body, setting, "VibrationToggle", "opt_vibration",
                                                   Top(302, parts::kOptionRow), &UISetting::OnVibrationToggle);
  setting.m_pushToggle = &parts::OptionSwitch(body, setting, "PushToggle", "opt_notifications",
                                              Top(392, parts::kOptionRow), &UISetting::OnPushToggle);
  // The language is chosen with an arrow on either side of its name. In a row 500 wide the arrows
  // take 80 at each end and the centred text runs from 100 to 400, which leaves 20 beside each
  // arrow.
  engine::Object& language = look::Node(body, "Language", Top(494, {500, 88}));
  setting.m_prevLanguageButton =
      &look::Button(language, {.name = "PrevLanguage",
                               .icon = "common/icon_back",
                               .style = Style::Round,
                               .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {80, 80}},
                               .onClick = Call(setting, &UISetting::OnPrevLanguage)})
           .button;
  setting.m_languageText = &look::Label(
      language, {.name = "LanguageText", .text = "", .size = look::type::kBody, .place = {.size = {300, 60}}});
  look::ButtonParts next = look::Button(language, {.name = "NextLanguage",
                                                   .icon = "common/icon_back",
                                                   .style = Style::Round,
                                                   .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {80, 80}},
                                                   .onClick = Call(setting, &UISetting::OnNextLanguage)});
  // The next arrow is the back icon mirrored by a scale of -1 across. The icon's own node is
  // turned and not the button, so the button keeps its scale.
  if (next.icon) next.icon->GetObject().GetTransform().SetLocalScale(engine::Vec2{-1, 1});
  setting.m_nextLanguageButton = &next.button;
  TextButton(body, {.name = "HowToPlay",
                    .caption = "howto_title",
                    .style = Style::Accent,
                    .accent = palette::ricochet,
                    .place = Top(600, {500, 96}),
                    .onClick = Call(setting, &UISetting::OnHowToPlay)});
  // Signing in and signing out fill the same box, so one of them has to be hidden at a time. That
  // is why the layer is given their root objects and not their buttons.
  engine::Object& sign = look::Node(body, "SignGroup", Top(710, {500, 96}));
  setting.m_signGroup = &sign;
  setting.m_signInButton = &TextButton(sign, {.name = "SignIn",
                                              .caption = "sign_in",
                                              .place = look::Fill(),
                                              .onClick = Call(setting, &UISetting::OnSignIn)})
                                .root;
  setting.m_signOutButton = &TextButton(sign, {.name = "SignOut",
                                               .caption = "sign_out",
                                               .place = look::Fill(),
                                               .onClick = Call(setting, &UISetting::OnSignOut)})
                                 .root;
  // One row each: the withdrawal's caption is long in most languages.
  TextButton(body, {.name = "Supporters",
                    .caption = "credits",
                    .place = Top(820, {500, 88}),
                    .onClick = Call(setting, &UISetting::OnSupporters)});
  // The root is kept, so the layer can switch the whole row and not just the button's response.
  setting.m_withDrawButton = &TextButton(body, {.name = "Withdraw",
                                                .caption = "withdraw_consent",
                                                .place = Top(920, {500, 88}),
                                                .onClick = Call(setting, &UISetting::OnWithdrawConsent)})
                                  .root;
  setting.m_versionText = &look::Label(body, {.name = "Version",
                                              .text = "",
                                              .size = look::type::kSmall,
                                              .colour = palette::muted,
                                              .place = Top(1022, {400, 30})});
}

void BuildWithdrawConsent(engine::Object& root) {
  auto& layer = LayerRoot<UIWithdrawConsent>(root, QIB::UI::UILayer::Type::Popup, true);
  layer.m_usingOpenAnimation = false;
  // No onClose is passed here as the other dialogs do; the action captioned "keep" carries Close
  // instead, beside the one that withdraws.
  look::DialogParts dialog = TextDialog(root, {.name = "Dialog", .title = "withdraw_title", .size = {600, 460}});
  layer.m_contentTransform = &dialog.panel;
  TextLabel(dialog.body, {.name = "Guide",
                          .text = "withdraw_guide",
                          .size = look::type::kBody,
                          .colour = palette::muted,
                          .place = look::Fill(10)});
  TextButton(dialog.actions, {.name = "Close", .caption = "keep", .onClick = Call(layer, &UIWithdrawConsent::Close)});
  TextButton(dialog.actions, {.name = "Withdraw",
                              .caption = "withdraw",
                              .style = Style::Primary,
                              .onClick = Call(layer, &UIWithdrawConsent::OnWithdraw)});
}

void BuildHowToPlay(engine::Object& root) {
  auto& layer = LayerRoot<UIHowToPlay>(root, QIB::UI::UILayer::Type::Popup, true);
  layer.m_usingOpenAnimation = false;
  // Each page pairs a picture with the key of its message. The single image and text below serve
  // all four pages, which is why they are created empty.
  layer.m_pages = {{"ricochet/howto/aim", "howto_aim"},
                   {"ricochet/howto/bricks", "howto_bricks"},
                   {"ricochet/howto/items", "howto_items"},
                   {"ricochet/howto/stars", "howto_stars"}};
  look::DialogParts dialog = TextDialog(
      root,
      {.name = "Dialog", .title = "howto_title", .size = {620, 720}, .onClose = Call(layer, &UIHowToPlay::Close)});
  layer.m_contentTransform = &dialog.panel;
  layer.m_guideImage = &Picture(dialog.body, "Picture", "", Top(0, {264, 220}));
  layer.m_messageText = &look::Label(
      dialog.body, {.name = "Message", .text = "", .size = look::type::kBody, .place = Top(240, {520, 150})});
  // The buttons themselves are kept, since what back and next may do depends on the page shown.
  layer.m_prevButton =
      &TextButton(dialog.actions, {.name = "Prev", .caption = "back", .onClick = Call(layer, &UIHowToPlay::OnPrev)})
           .button;
  layer.m_nextButton =
      &TextButton(
           dialog.actions,
           {.name = "Next", .caption = "next", .style = Style::Primary, .onClick = Call(layer, &UIHowToPlay::OnNext)})
           .button;
}

void BuildItemGuide(engine::Object& root) {
  auto& layer = LayerRoot<UIItemGuide>(root, QIB::UI::UILayer::Type::Popup, true);
  layer.m_usingOpenAnimation = false;
  look::DialogParts dialog = TextDialog(
      root,
      {.name = "Dialog", .title = "items_title", .size = {660, 1080}, .onClose = Call(layer, &UIItemGuide::Close)});
  layer.m_contentTransform = &dialog.panel;
  auto& list = dialog.body.Add<ItemInfoListAdapter>();
  // Eight rows at a step of 106, each 98 high, leave 8 between them: the first starts at 8 and the
  // last at 750, ending at 848. More items would need more rows here, and a taller dialog once
  // they no longer fit.
  for (int i = 0; i < 8; ++i) {
    engine::Object& row =
        look::Node(dialog.body, "Item" + std::to_string(i), Top(8.0f + 106.0f * static_cast<float>(i), {600, 98}));
    Ground(row, "Ground", look::Fill(), palette::dusk);
    // The same widget as the hangar's parts pill, wired differently: here it has a name, a
    // description and a price but no count, there a count and an icon. ItemInstanceInfo therefore
    // has to accept texts that are not set.
    auto& info = row.Add<ItemInstanceInfo>();
    info.m_iconImage =
        &Picture(row, "Icon", "", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {14, 0}, .size = {70, 70}});
    const auto left = platform::TextAlign::Left;
    info.m_nameText = &look::Label(
        row, {.name = "Name", .text = "", .size = look::type::kBody, .align = left, .place = Left(100, 10, {330, 38})});
    // The text column starts at 100, past the icon that ends at 84. The description ends at 452,
    // 14 short of the price pill, which begins at 600 - 14 - 120 = 466.
    info.m_descText = &look::Label(row, {.name = "Desc",
                                         .text = "",
                                         .size = look::type::kSmall,
                                         .colour = palette::muted,
                                         .align = left,
                                         .place = Left(100, 50, {352, 40})});
    look::PillParts price =
        look::Pill(row, {.name = "Price",
                         .icon = "common/coin",
                         .text = "0",
                         .ground = palette::night,
                         .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-14, 0}, .size = {120, 48}}});
    info.m_priceText = &price.value;
    // The rows join the list from top to bottom, so the first entry is the topmost row.
    list.m_rows.push_back({info});
  }
  layer.m_listAdapter = &list;
}

void BuildSupporter(engine::Object& root) {
  // The text is fixed and closing is the sole action, so the plain layer class is enough and no
  // class of its own is needed.
  auto& layer = LayerRoot<QIB::UI::UILayer>(root, QIB::UI::UILayer::Type::Popup, true);
  layer.m_usingOpenAnimation = false;
  look::DialogParts dialog = TextDialog(
      root,
      {.name = "Dialog", .title = "credits", .size = {600, 520}, .onClose = Call(layer, &QIB::UI::UILayer::Close)});
  layer.m_contentTransform = &dialog.panel;
  TextLabel(dialog.body, {.name = "Thanks",
                          .text = "credits_text",
                          .size = look::type::kBody,
                          .colour = palette::muted,
                          .place = look::Fill(10)});
}

}  // namespace

// Ties each builder to the name its layer is opened by, so a name changed here must change
// wherever that layer is opened, too.
void RegisterHangarTemplates(engine::Engine& engine) {
  engine::Engine* host = &engine;
  // The hangar's builder also needs the engine, to find the audio library. The pointer is kept
  // with the registration, so the engine has to outlive it.
  Register("Hangar", [host](engine::Object& root) { BuildHangar(root, *host); });
  Register("Setting", BuildSetting);
  Register("WithdrawConsent", BuildWithdrawConsent);
  Register("HowToPlay", BuildHowToPlay);
  Register("ItemGuide", BuildItemGuide);
  Register("Supporter", BuildSupporter);
}

}  // namespace Ricochet
