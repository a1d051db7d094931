/*
 * Checks how a locale name becomes a language code, one pair per case.
 */
#include "platform/language.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Language, ReadFromTheLocale) {
  // Region, encoding and later choices after a colon are dropped. Chinese keeps its script, named
  // outright or told by region: zh_HK gives zh-Hant, while plain zh stays zh.
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "pt"},
      {"de_DE", "de"},
      {"ar", "ar"},
      {"fil_PH", "fil"},
      {"C", "en"},
      {"POSIX", "en"},
      {"C.UTF-8", "en"},
      {"", "en"},
      {"ko:en", "ko"},
      {"zh", "zh"},
      {"zh.UTF-8", "zh"},
      {"zh_CN.GB2312", "zh-Hans"},
      {"zh_SG", "zh-Hans"},
      {"zh-Hans", "zh-Hans"},
      {"zh_TW.UTF-8", "zh-Hant"},
      {"zh_HK", "zh-Hant"},
      {"zh_MO.UTF-8", "zh-Hant"},
      {"zh-Hant", "zh-Hant"},
      {"zh_Hant_TW", "zh-Hant"},
      {"zh-hant-hk", "zh-Hant"},
      {"zh_TW:en", "zh-Hant"},
      {"zh_CN@pinyin", "zh-Hans"},
  };
  for (auto [locale, code] : cases)
    EXPECT_EQ(LanguageOfLocale(locale), code) << locale;
}

}  // namespace
}  // namespace platform
