#pragma once
// Puts the globals a test changes back as they were, whatever way the test ends: made with
// the globals (any copyable type), it keeps their values and writes them back, last first,
// when it goes out of scope. A fixture holds one as a member, so the values are taken before
// SetUp and written back after TearDown.
#include <functional>
#include <vector>

namespace essais {

class Restaure {
 public:
  template <class... T>
  explicit Restaure(T&... globales) {
    (Retiens(globales), ...);
  }
  ~Restaure() {
    for (auto r = remises_.rbegin(); r != remises_.rend(); ++r) (*r)();
  }
  Restaure(const Restaure&) = delete;
  Restaure& operator=(const Restaure&) = delete;

  template <class T>
  void Retiens(T& globale) {
    remises_.push_back([&globale, valeur = globale] { globale = valeur; });
  }

 private:
  std::vector<std::function<void()>> remises_;
};

}  // namespace essais
