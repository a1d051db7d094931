#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace Ricochet {

class TextListItemViewsHolder {
 public:
  engine::Ref<engine::Text> m_text;
};

// A plain list of text lines, such as the terms split into lines, one row a line down a scrolling content.
class TextListAdapter : public engine::Component {
 public:
  std::vector<std::string> m_textList;
  std::vector<std::string> Data;
  std::vector<TextListItemViewsHolder> m_rows;  // the rows made so far; more are made as the lines need
  // The scrolling content the rows stand in, the height of a row, and how the template makes one more.
  engine::Ref<engine::Object> m_content;
  float m_rowHeight = 32;
  std::function<engine::Text&(engine::Object& content, int index)> m_makeRow;

  // The lines shown the next time the list starts.
  void SetTextList(std::vector<std::string> lines) { m_textList = std::move(lines); }
  void OnStart() override;
};

}  // namespace Ricochet
