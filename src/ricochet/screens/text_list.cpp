#include "ricochet/screens/text_list.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace Ricochet {

void TextListAdapter::OnStart() {
  Data = m_textList;
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    engine::Text* text = m_rows[i].m_text.Get();
    if (!text) continue;
    text->GetObject().SetActive(i < Data.size());
    if (i < Data.size()) text->SetText(Data[i]);
  }
}

}  // namespace Ricochet
