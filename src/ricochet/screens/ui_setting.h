#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "framework/tables/system_language.h"
#include "framework/ui/ui_layer.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine
namespace hub_services {
class SoundSwitches;
}

namespace Ricochet {

// "Setting": sound, vibration and notifications, the language, the games service, how to play and the
// terms' withdrawal. Setting the controls when it opens stores nothing.
class UISetting : public QIB::UI::UILayer {
 public:
  engine::Ref<hub_services::SoundSwitches> m_switches;  // the music and sound image buttons
  engine::Ref<engine::Toggle> m_musicToggle, m_sfxToggle, m_vibrationToggle, m_pushToggle;
  engine::Ref<engine::Text> m_languageText, m_versionText, m_fpsText;
  engine::Ref<engine::Button> m_prevLanguageButton, m_nextLanguageButton;
  engine::Ref<engine::Object> m_signGroup, m_signInButton, m_signOutButton, m_withDrawButton;
  std::vector<QIB::SystemLanguage> m_supportLanguages;
  bool m_isIPhone = false;  // the platform has its own games-service sign-in

  void SetMusic();
  void SetSfx();
  void OnMusicToggle(bool on);
  void OnSfxToggle(bool on);
  void OnVibrationToggle(bool on);
  void OnPushToggle(bool on);
  void OnPrevLanguage();
  void OnNextLanguage();
  void OnHowToPlay();
  void OnSupporters();
  void OnSignIn();
  void OnSignOut();
  void OnWithdrawConsent();
  void OpenGDPRGuide();
  void OnFanPage() {}
  void OnReview() {}
  void OnMoreGames() {}
  void OnPrivacyPolicy() {}
  virtual void OnApplyOption();
  bool IsInitialized() const { return m_initialized; }

  void OnCreate() override;

 protected:
  void OnOpen() override;

 private:
  void ShowLanguage(QIB::SystemLanguage language);
  void StepLanguage(int step);
  void UpdateSignButtons();
  bool m_initialized = false;
};

// "WithdrawConsent": confirms the withdrawal of the terms' agreement.
class UIWithdrawConsent : public QIB::UI::UILayer {
 public:
  std::function<void()> OnWithdrawCallback;
  void OnWithdraw();
};

// A consent layer with one allow toggle that only unlocks its confirm button; it stores nothing.
class UIEUStipulation : public QIB::UI::UILayer {
 public:
  engine::Ref<engine::Text> m_allowText;
  engine::Ref<engine::Button> m_confirmButton;
  void OnToggleAllow(bool on);
  bool IsAllowed() const { return m_isAllowed; }

 protected:
  void OnOpen() override;

 private:
  bool m_isAllowed = false;
};

// "HowToPlay": pages of a picture and a text, turned with previous and next.
class UIHowToPlay : public QIB::UI::UILayer {
 public:
  struct Page {
    std::string m_sprite;   // picture path
    std::string m_message;  // text id
  };
  std::vector<Page> m_pages;
  engine::Ref<engine::Text> m_messageText;
  engine::Ref<engine::Image> m_guideImage;
  engine::Ref<engine::Button> m_prevButton, m_nextButton;

  void OnPrev() { UpdatePage(m_curPage - 1); }
  void OnNext() { UpdatePage(m_curPage + 1); }
  void UpdatePage(int page);
  int CurrentPage() const { return m_curPage; }

 protected:
  void OnOpen() override;

 private:
  int m_curPage = 0;
};

class ItemInfoListAdapter;

// "ItemGuide": every item with what it does.
class UIItemGuide : public QIB::UI::UILayer {
 public:
  engine::Ref<ItemInfoListAdapter> m_listAdapter;

 protected:
  void OnOpen() override;
};

}  // namespace Ricochet
