#pragma once
#include "ricochet/screens/play_subscene.h"

namespace Ricochet {

// The hundred-ball mode: one random level, one volley, score only.
class HyperPlaySubscene : public PlaySubscene {
 public:
  void OnActive(QIB::UI::ArgumentList arguments) override;

 protected:
  bool LoadLevel(std::int32_t level) override;
  std::shared_ptr<Level::Row> BuildRowData(std::int32_t row) override { return RuntimeRow(row); }
  void VerifyRowData(Level::Row&) override {}
  void ShowResult(bool cleared) override;
};

}  // namespace Ricochet
