#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace ball_drop {

// A dictionary that can be written as two parallel lists: StoreLists fills keys and values from the map,
// LoadLists rebuilds the map from them (a later duplicate key wins) and throws when the two lists are of
// different lengths, as a damaged form would be.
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
    if (keys.size() != values.size())
      throw std::runtime_error("there are " + std::to_string(keys.size()) + " keys and " +
                               std::to_string(values.size()) +
                               " values after deserialization. Make sure that both key and value types are "
                               "serializable.");
    for (size_t i = 0; i < keys.size(); ++i)
      (*this)[keys[i]] = values[i];
  }
};

using DictionaryStrInt = SerializableDictionary<std::string, int>;

}  // namespace ball_drop
