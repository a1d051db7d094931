/*
 * Chooses the text of an id for the current language. Initialising a TextTable indexes its rows
 * and makes it the table that the static lookups read. The language is asked from the source
 * function at each lookup, so a changed option shows in the next text fetched; texts already
 * handed out stay as they are.
 */
#include "framework/tables/text_table.h"

#include <algorithm>

namespace QIB::Table {
namespace {

std::function<SystemLanguage()>& LanguageSource() {
  // Made at first use, so a source can be set whatever the order in which static objects are
  // built.
  static std::function<SystemLanguage()> source;
  return source;
}

// DefaultLanguage accepts a device language only if it is in this list, and GetSupportList returns
// the same order, so an edit here changes both.
constexpr SystemLanguage kSupported[] = {
    SystemLanguage::English,
    SystemLanguage::Korean,
    SystemLanguage::Japanese,
    SystemLanguage::ChineseSimplified,
    SystemLanguage::ChineseTraditional,
    SystemLanguage::Spanish,
    SystemLanguage::Portuguese,
    SystemLanguage::French,
    SystemLanguage::German,
    SystemLanguage::Italian,
    SystemLanguage::Russian,
    SystemLanguage::Turkish,
    SystemLanguage::Arabic,
    SystemLanguage::Thai,
    SystemLanguage::Vietnamese,
    SystemLanguage::Indonesian,
};

}  // namespace

const std::string& TextData::operator[](SystemLanguage language) const {
  switch (language) {
    case SystemLanguage::Arabic:
      return m_arabic;
    case SystemLanguage::French:
      return m_french;
    case SystemLanguage::German:
      return m_german;
    case SystemLanguage::Indonesian:
      return m_indonesian;
    case SystemLanguage::Italian:
      return m_italian;
    case SystemLanguage::Japanese:
      return m_japanese;
    case SystemLanguage::Korean:
      return m_korean;
    case SystemLanguage::Portuguese:
      return m_portuguese;
    case SystemLanguage::Russian:
      return m_russian;
    case SystemLanguage::Spanish:
      return m_spanish;
    case SystemLanguage::Thai:
      return m_thai;
    case SystemLanguage::Turkish:
      return m_turkish;
    case SystemLanguage::Vietnamese:
      return m_vietnamese;
    // An empty cell is returned as an empty text; the English one steps in by language, not by
    // missing content.
    case SystemLanguage::ChineseSimplified:
      return m_chinese_sim;
    case SystemLanguage::ChineseTraditional:
      return m_chinese_tra;
    default:
      return m_english;
  }
}

std::vector<Column> TextData::Columns() {
  using T = TextData;
  // Load compares these names with the header exactly, case included. A column that the file lacks
  // leaves its field empty.
  return {Col("m_korean", &T::m_korean),
          Col("m_english", &T::m_english),
          Col("m_japanese", &T::m_japanese),
          Col("m_chinese_tra", &T::m_chinese_tra),
          Col("m_chinese_sim", &T::m_chinese_sim),
          Col("m_spanish", &T::m_spanish),
          Col("m_german", &T::m_german),
          Col("m_french", &T::m_french),
          Col("m_vietnamese", &T::m_vietnamese),
          Col("m_italian", &T::m_italian),
          Col("m_russian", &T::m_russian),
          Col("m_indonesian", &T::m_indonesian),
          Col("m_hindi", &T::m_hindi),
          Col("m_turkish", &T::m_turkish),
          Col("m_portuguese", &T::m_portuguese),
          Col("m_arabic", &T::m_arabic),
          Col("m_thai", &T::m_thai)};
}

TextTable::~TextTable() {
  // The test keeps a newer table in place when an older one is destroyed after it was replaced.
  if (s_instance == this) s_instance = nullptr;
}

void TextTable::Initialize() {
  TableOf::Initialize();
  s_instance = this;
  m_supported.assign(std::begin(kSupported), std::end(kSupported));
}

void TextTable::SetLanguageSource(std::function<SystemLanguage()> source) {
  LanguageSource() = std::move(source);
}

SystemLanguage TextTable::CurrentLanguage() {
  // Calling an empty std::function throws, so the source is tested first.
  return LanguageSource() ? LanguageSource()() : SystemLanguage::English;
}

std::string TextTable::Localize(std::string_view id, std::string_view fallback) {
  const TextData* row = s_instance ? s_instance->FindRow(id) : nullptr;
  if (row) return (*row)[CurrentLanguage()];
  // This is also the path before a table has been initialised: id "ok" with default "OK" gives
  // "OK", and without a default gives "ok".
  return std::string(fallback.empty() ? id : fallback);
}

SystemLanguage TextTable::DefaultLanguage() {
  // A device set to Dutch gets English, one set to Korean keeps Korean.
  return std::find(std::begin(kSupported), std::end(kSupported), s_device) != std::end(kSupported)
             ? s_device
             : SystemLanguage::English;
}

}  // namespace QIB::Table
