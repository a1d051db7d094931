#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

namespace Ricochet {

class TextListItemViewsHolder {
 public:
  engine::Ref<engine::Text> m_text;
};

// A plain list of text lines, such as the terms split into lines.
class TextListAdapter : public engine::Component {
 public:
  std::vector<std::string> m_textList;
  std::vector<std::string> Data;
  std::vector<TextListItemViewsHolder> m_rows;  // laid out by the template

  // The lines shown the next time the list starts.
  void SetTextList(std::vector<std::string> lines) { m_textList = std::move(lines); }
  void OnStart() override;
};

}  // namespace Ricochet
