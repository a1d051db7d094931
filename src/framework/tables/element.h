#pragma once
#include <string>

namespace QIB::Table {

// The base of every table row: its text id, the key it is found by.
class Element {
 public:
  virtual ~Element() = default;
  std::string m_id;
  // Run once when the row has been indexed; rows turn their stored texts into typed values here.
  virtual void Update() {}
};

}  // namespace QIB::Table
