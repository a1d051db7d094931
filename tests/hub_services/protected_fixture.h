#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/support/random.h"
#include "hub_services/protected_prefs.h"
#include "platform/preferences.h"

namespace hub_services::testing {

inline ProtectedPrefsKeys TestKeys() {
  return {"Ab1", "c2D", "e3", "rkey_ent"};
}

// A memory store with the protected layer bound to it; Restart binds again as a new run of the program does.
class ProtectedStore : public ::testing::Test {
 protected:
  ProtectedStore() { Restart(); }
  ~ProtectedStore() override { ProtectedPrefs::Unbind(); }
  void Restart() { ProtectedPrefs::Bind(*store, TestKeys(), random); }

  std::unique_ptr<platform::PreferenceStore> store = platform::MakeMemoryPreferences();
  engine::Random random{17};
};

}  // namespace hub_services::testing
