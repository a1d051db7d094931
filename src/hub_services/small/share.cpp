#include "hub_services/small/share.h"

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "hub_services/look/label.h"
#include "hub_services/look/layout.h"
#include "hub_services/settings.h"
#include "platform/host.h"

namespace hub_services {
namespace {

// A strip near the bottom of the screen that goes by itself.
class Notice : public engine::Component {
 public:
  void OnCreate() override {
    engine::Object& self = GetObject();
    Invoke([&self] { self.Destroy(); }, 2.5f);
  }
};

void ShowNotice(engine::Engine& engine, const std::string& text) {
  engine::Object* canvas = engine.FindWithTag("MainCanvas");
  if (!canvas) return;
  if (engine::Object* old = canvas->FindChild("Notice")) old->Destroy();
  using namespace look;
  // Close to the screen's foot, below the edge of any panel that may be open: it passes over the bottom row,
  // which it lets taps through to, rather than across a panel's edge.
  engine::Object& strip =
      Node(*canvas, "Notice", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 36}, .size = {620, 96}});
  strip.Add<Notice>();
  auto& ground = strip.Add<engine::Image>();
  ground.SetSprite("common/pill");
  ground.SetColor(palette::raised);
  ground.SetType(engine::ImageType::Sliced);
  ground.SetRaycastTarget(false);  // it only tells: a tap meant for the control beneath still reaches it
  Label(strip, {.name = "Text", .text = text, .size = type::kBody, .place = Fill(16)});
  strip.SetAsLastSibling();
}

const Settings* StoreSettings(const engine::Engine& engine) {
  std::string error;
  return Settings::OfRun(engine, error);
}

}  // namespace

void ShareText(engine::Engine& engine, const std::string& text) {
  engine.Host().SetClipboard(text);
  ShowNotice(engine, "Copied to the clipboard: paste it to share");
}

std::string StorePage(engine::Engine& engine) {
  const Settings* settings = StoreSettings(engine);
  if (!settings) return {};
  std::string address = settings->Text("store", "detailsAddress").value_or("");
  std::string id = settings->Text("store", "applicationId").value_or("");
  if (address.empty() || id.empty()) return {};
  return address + id + "&hl=en";
}

void OpenStorePage(engine::Engine& engine) {
  std::string page = StorePage(engine);
  if (page.empty() || !engine.Host().OpenUrl(page)) ShowNotice(engine, "No store page is set for this copy");
}

std::string ProductName(const engine::Engine& engine) {
  const Settings* settings = StoreSettings(engine);
  std::string product = settings ? settings->Text("store", "productName").value_or("") : "";
  return product.empty() ? "Pentacade" : product;
}

std::string ShareIntent::AppText(engine::Engine& engine) {
  return "Download " + ProductName(engine) + " Awesome game from " + StorePage(engine);
}

void ShareIntent::shareApp(engine::Engine& engine) {
  ShareText(engine, AppText(engine));
}

void ShareIntent::ShareScore(engine::Engine& engine, const std::string& score) {
  ShareText(engine, "My score is " + score + ". " + AppText(engine));
}

}  // namespace hub_services
