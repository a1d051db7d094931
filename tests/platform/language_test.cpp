#include "platform/language.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Language, ReadFromTheLocale) {
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "pt"}, {"de_DE", "de"}, {"zh_CN.GB2312", "zh"}, {"ar", "ar"}, {"fil_PH", "fil"},
      {"C", "en"},           {"POSIX", "en"}, {"C.UTF-8", "en"},      {"", "en"},   {"ko:en", "ko"},
  };
  for (auto [locale, code] : cases)
    EXPECT_EQ(LanguageOfLocale(locale), code) << locale;
}

}  // namespace
}  // namespace platform
