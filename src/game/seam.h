#pragma once
// A seam: the game's way from one subsystem to another, through a narrow interface owned by the
// module that fills it. A seam is never empty: the Game binds each to a named implementation
// (which says what this build does in the module's place) and the wiring rebinds it to the
// module once that exists. docs/ARCHITECTURE.md lists every seam and what fills it.
namespace pikto {

template <class Interface>
class Seam {
 public:
  explicit Seam(Interface& filler) : filler_(&filler) {}
  Seam(const Seam&) = delete;
  Seam& operator=(const Seam&) = delete;

  // The filler must outlive its use through the seam (or be replaced first).
  void bind(Interface& filler) { filler_ = &filler; }
  bool boundTo(const Interface& filler) const { return filler_ == &filler; }
  Interface* operator->() const { return filler_; }
  Interface& operator*() const { return *filler_; }

 private:
  Interface* filler_;
};

}  // namespace pikto
