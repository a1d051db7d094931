/*
 * Fills the list when it starts: takes over the lines set before, makes the rows still lacking,
 * and writes each line into its row.
 */
#include "ricochet/screens/text_list.h"

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"

namespace Ricochet {

namespace {
// A line keeps the break it was cut before; a row shows it without.
std::string Shown(const std::string& line) {
  // "a\r\n" shows as "a"; a line of breaks alone becomes empty but keeps its row.
  size_t end = line.find_last_not_of("\r\n");
  return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}
}  // namespace

void TextListAdapter::OnStart() {
  Data = m_textList;
  engine::Object* content = m_content.Get();
  if (content && m_makeRow)
    while (m_rows.size() < Data.size())
      m_rows.push_back({&m_makeRow(*content, static_cast<int>(m_rows.size()))});
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    engine::Text* text = m_rows[i].m_text.Get();
    if (!text) continue;
    // Rows beyond the lines are hidden, not destroyed: with 5 rows and 3 lines, rows 3 and 4 go
    // dark.
    text->GetObject().SetActive(i < Data.size());
    if (i < Data.size()) text->SetText(Shown(Data[i]));
  }
  // Only the height follows the lines: 10 lines at 32 make 320.
  if (content && content->Rect() && m_makeRow)
    content->Rect()->SetSizeDelta({content->Rect()->SizeDelta().x, m_rowHeight * static_cast<float>(Data.size())});
}

}  // namespace Ricochet
