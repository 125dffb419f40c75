#pragma once
// Ownership of callbacks: a timer, delayed call or listener bound to an owner is dropped, without
// running, once its owner is gone. Any shared_ptr (a display object, a game object) can own; a
// plain member `Lifetime` gives the same to objects that are not held by shared_ptr.
#include <memory>

namespace pikto {

class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  // A copy is a new lifetime: callbacks bound to the original stay with the original.
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  // Drops every callback bound so far; later bindings are live again.
  void reset() { token_ = std::make_shared<char>(0); }
  std::weak_ptr<const void> ref() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

class Owner {
 public:
  // No owner: the callback lives until it has run or is cancelled.
  Owner() = default;
  template <class T>
  Owner(const std::shared_ptr<T>& object) : ref_(object), bound_(true) {}
  Owner(const Lifetime& lifetime) : ref_(lifetime.ref()), bound_(true) {}

  bool alive() const { return !bound_ || !ref_.expired(); }

 private:
  std::weak_ptr<const void> ref_;
  bool bound_ = false;
};

}  // namespace pikto
