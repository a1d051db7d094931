#pragma once
#include <map>
#include <string>
#include <vector>

namespace ball_drop {

// A dictionary that can be written as two parallel lists: StoreLists fills keys and values from the map,
// LoadLists rebuilds the map from them (a later duplicate key wins; unpaired entries are dropped).
template <class Key, class Value>
class SerializableDictionary : public std::map<Key, Value> {
 public:
  std::vector<Key> keys;
  std::vector<Value> values;

  void StoreLists() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : *this) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  void LoadLists() {
    this->clear();
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i)
      (*this)[keys[i]] = values[i];
  }
};

using DictionaryStrInt = SerializableDictionary<std::string, int>;

}  // namespace ball_drop
