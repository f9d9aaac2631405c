#pragma once
// A shared part that most holders lack, such as a line's dash pattern or its arrow heads, kept in
// one word. A drawing holds hundreds of thousands of lines and almost none has either part: two
// std::shared_ptr fields cost each line 32 bytes for nothing.
//
// It holds the part as a std::shared_ptr would, sharing it with every other holder, but through
// a small heap cell that only a holder with a part allocates. It reads as the shared pointer
// (->, *, get, test), converts to one, and takes one or nullptr by assignment. A copy shares the
// part, as a copy of the shared pointer would.
#include <cstddef>
#include <memory>

template <class T>
class Part_Rare {
 public:
  Part_Rare() = default;
  Part_Rare(std::nullptr_t) {}
  Part_Rare(std::shared_ptr<T> part) { Prend(std::move(part)); }
  Part_Rare(const Part_Rare& autre) { Prend(autre.partage()); }
  Part_Rare(Part_Rare&& autre) noexcept : cellule_(std::move(autre.cellule_)) {}
  Part_Rare& operator=(const Part_Rare& autre) {
    if (this != &autre) Prend(autre.partage());
    return *this;
  }
  Part_Rare& operator=(Part_Rare&& autre) noexcept {
    cellule_ = std::move(autre.cellule_);
    return *this;
  }
  Part_Rare& operator=(std::shared_ptr<T> part) {
    Prend(std::move(part));
    return *this;
  }
  Part_Rare& operator=(std::nullptr_t) {
    cellule_.reset();
    return *this;
  }

  T* get() const { return cellule_ ? cellule_->get() : nullptr; }
  T& operator*() const { return *get(); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { cellule_.reset(); }

  // The part as a shared pointer: none when there is none.
  std::shared_ptr<T> partage() const { return cellule_ ? *cellule_ : nullptr; }
  operator std::shared_ptr<T>() const { return partage(); }

  friend bool operator==(const Part_Rare& a, std::nullptr_t) { return !a; }
  friend bool operator==(const Part_Rare& a, const Part_Rare& b) { return a.get() == b.get(); }
  friend bool operator==(const Part_Rare& a, const std::shared_ptr<T>& b) {
    return a.get() == b.get();
  }

 private:
  void Prend(std::shared_ptr<T> part) {
    if (!part) {
      cellule_.reset();
    } else if (cellule_) {
      *cellule_ = std::move(part);
    } else {
      cellule_ = std::make_unique<std::shared_ptr<T>>(std::move(part));
    }
  }

  std::unique_ptr<std::shared_ptr<T>> cellule_;
};
