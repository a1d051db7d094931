#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/support/format.h"
#include "framework/tables/system_language.h"
#include "framework/tables/table.h"

namespace QIB::Table {

// One text id's text in each language.
class TextData : public Element {
 public:
  std::string m_korean, m_english, m_japanese, m_chinese_tra, m_chinese_sim, m_spanish, m_german, m_french,
      m_vietnamese, m_italian, m_russian, m_indonesian, m_hindi, m_turkish, m_portuguese, m_arabic, m_thai;
  // The text in a language; languages without a column read the English one.
  const std::string& operator[](SystemLanguage language) const;
  static std::vector<Column> Columns();
};

// The localised text table: every visible Ricochet text by text id, in the options language.
class TextTable : public TableOf<TextData> {
 public:
  // The initialised text table, or null.
  static TextTable* Instance() { return s_instance; }
  void Initialize() override;
  ~TextTable() override;

  // The text of the id in the options language; the default, or the id itself when the default is
  // empty, when the id has no row.
  static std::string Localize(std::string_view id, std::string_view fallback = {});
  // The text of the id used as a "{0}" format with the arguments; the id itself when it has no row.
  template <class... Args>
  static std::string FormattedLocalize(std::string_view id, const Args&... args) {
    const TextData* row = s_instance ? s_instance->FindRow(id) : nullptr;
    if (!row) return std::string(id);
    return engine::Format((*row)[CurrentLanguage()], args...);
  }
  // The device's language when it is supported, else English.
  static SystemLanguage DefaultLanguage();
  // The supported languages, in the order the settings screen steps through them.
  const std::vector<SystemLanguage>& GetSupportList() const { return m_supported; }

  // The text language: the options' stored one, which the Ricochet game hands in; English without one.
  static void SetLanguageSource(std::function<SystemLanguage()> source);
  static SystemLanguage CurrentLanguage();
  // The device's language, handed in by the engine's services.
  static void SetDeviceLanguage(SystemLanguage language) { s_device = language; }

 private:
  static inline TextTable* s_instance = nullptr;
  static inline SystemLanguage s_device = SystemLanguage::English;
  std::vector<SystemLanguage> m_supported;
};

}  // namespace QIB::Table
