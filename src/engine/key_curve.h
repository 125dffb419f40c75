#pragma once
// A key-frame curve: values at key times, each span eased by the ease of the key that opens it.
// Before the first key the curve holds the first value, after the last key the last value.
#include <vector>

#include "engine/ease.h"

namespace pikto {

struct CurveKey {
  double time = 0;
  double value = 0;
  Ease ease = Ease::Linear;  // shape of the span from this key to the next
};

class KeyCurve {
 public:
  KeyCurve() = default;
  // Keys in ascending time order.
  explicit KeyCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {}

  double valueAt(double time) const;
  double startTime() const { return keys_.empty() ? 0 : keys_.front().time; }
  double endTime() const { return keys_.empty() ? 0 : keys_.back().time; }
  const std::vector<CurveKey>& keys() const { return keys_; }

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace pikto
