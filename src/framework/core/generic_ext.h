#pragma once
#include <utility>
#include <vector>

#include "engine/support/random.h"

namespace QIB {

// Small helpers on collections.
struct GenericExt {
  // Once per element, swaps two positions picked independently and uniformly; a position may be picked
  // twice, so the order is not uniformly random. The board's clear-all relies on this cheap stir.
  template <class T>
  static void Shuffle(std::vector<T>& list, engine::Random& random) {
    int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      int a = random.Range(0, count);
      int b = random.Range(0, count);
      std::swap(list[static_cast<size_t>(a)], list[static_cast<size_t>(b)]);
    }
  }
};

}  // namespace QIB
