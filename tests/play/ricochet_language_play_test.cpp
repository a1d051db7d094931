/*
 * Starts the application once per locale on an empty data folder, opens Ricochet and waits for its
 * play caption in the expected language. The locale variables are set before the application is
 * created and restored after it is gone, so one case does not leak into the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/core/application.h"
#include "app/core/driver.h"
#include "engine/support/ticks.h"
#include "play/app_fixture.h"

namespace app {
namespace {

// The locale variables a first run reads its language from, set for one run and put back after it.
class DeviceLanguage {
 public:
  explicit DeviceLanguage(const char* code) {
    // Each old value is copied into a string before setenv, which may invalidate the pointer from
    // getenv. All four variables get the same code, so none left over from the machine can
    // contradict it.
    for (const char* name : kNames) {
      const char* old = std::getenv(name);
      saved_[index_++] = old ? std::optional<std::string>(old) : std::nullopt;
      setenv(name, code, 1);
    }
  }
  ~DeviceLanguage() {
    for (size_t i = 0; i < index_; ++i) {
      // A variable that was unset is removed again, since an empty value is not the same as none.
      if (const auto& value = saved_[i])
        setenv(kNames[i], value->c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
  }

 private:
  // Entry i of saved_ belongs to name i here, so both arrays must keep the same length.
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::optional<std::string> saved_[4];
  size_t index_ = 0;
};

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct FirstRun {
  const char* locale;
  const char* playCaption;
  const char* name;
};

void PrintTo(const FirstRun& run, std::ostream* out) {
  *out << run.locale;
}

class RicochetLanguage : public ::testing::TestWithParam<FirstRun> {};

TEST_P(RicochetLanguage, AFirstRunShowsRicochetInTheDevicesLanguageOrEnglish) {
  DeviceLanguage language(GetParam().locale);
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("pentacade-language-" + std::string(GetParam().locale));
  // A folder left by an earlier run would make this no first run.
  std::filesystem::remove_all(folder);
  Options options = app::testing::TestOptions(folder);
  std::string error;
  std::unique_ptr<Application> application = Application::Create(options, error);
  ASSERT_TRUE(application) << error;
  {
    // The driver refers to the application, so this block ends it before the reset.
    Driver driver(*application);
    driver.Wait(1);
    ASSERT_TRUE(driver.Tap("Ricochet"));
    EXPECT_TRUE(driver.Until(GetParam().playCaption, 5)) << driver.Execute("look");
  }
  application.reset();
  std::filesystem::remove_all(folder);
}

// Polish stands for a locale without a translation and expects the English caption.
INSTANTIATE_TEST_SUITE_P(Locales, RicochetLanguage,
                         ::testing::Values(FirstRun{"ko_KR.UTF-8", "플레이", "Korean"},
                                           FirstRun{"ar_EG.UTF-8", "العب", "Arabic"},
                                           FirstRun{"de_DE.UTF-8", "Spielen", "German"},
                                           FirstRun{"zh_CN.UTF-8", "开始游戏", "ChineseSimplified"},
                                           FirstRun{"zh_TW.UTF-8", "開始遊戲", "ChineseTraditional"},
                                           FirstRun{"zh_HK.UTF-8", "開始遊戲", "ChineseTraditionalOfHongKong"},
                                           FirstRun{"pl_PL.UTF-8", "Play", "PolishFallsBackToEnglish"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace app
