#pragma once

#include <algorithm>
#include <memory>

#include "simulation_error.h"

namespace carrierstats {

// A growable array of reals with one owner and range-checked element access.
// Changing the length keeps the first min(old, new) elements; elements that
// no run has written yet read as 0.
template <typename Element>
class SampleArray {
 public:
  SampleArray() = default;
  SampleArray(const SampleArray&) = delete;
  SampleArray& operator=(const SampleArray&) = delete;

  int length() const { return length_; }

  void setLength(int newLength) {
    std::unique_ptr<Element[]> storage;
    if (newLength > 0) storage = std::make_unique<Element[]>(static_cast<size_t>(newLength));
    for (int k = std::min(length_, newLength) - 1; k >= 0; --k) storage[k] = (*this)[k];
    storage_ = std::move(storage);
    length_ = newLength;
  }

  Element& operator[](int index) {
    check(index);
    return storage_[index];
  }
  const Element& operator[](int index) const {
    check(index);
    return storage_[index];
  }

 private:
  void check(int index) const {
    if (index < 0 || index >= length_) throw DynArrayOutOfRange(index, length_);
  }

  int length_ = 0;
  std::unique_ptr<Element[]> storage_;
};

}  // namespace carrierstats
