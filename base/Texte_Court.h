#pragma once
// A text that hundreds of thousands of objects hold, such as the line of a drawing's text: 16
// bytes where a std::string takes 32. Up to 15 bytes live inside it; a longer text takes one
// heap block of exactly its size, up to 4 GiB. Its length is kept apart from its bytes, so any
// byte, NUL included, is kept; data() is not NUL-terminated.
//
// It reads as a string (it converts to a string_view and, by copy, to a std::string) and takes
// any string by assignment.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

class Texte_Court {
 public:
  static constexpr std::size_t Capacite_Locale = 15;  // bytes kept inside, past them the heap

  Texte_Court() noexcept { vide(); }
  Texte_Court(std::string_view s) { pose(s); }
  Texte_Court(const std::string& s) : Texte_Court(std::string_view(s)) {}
  Texte_Court(const char* s) : Texte_Court(std::string_view(s)) {}
  Texte_Court(const Texte_Court& autre) { pose(autre.vue()); }
  Texte_Court(Texte_Court&& autre) noexcept { prend(autre); }
  ~Texte_Court() { libere(); }

  Texte_Court& operator=(const Texte_Court& autre) { return *this = autre.vue(); }
  Texte_Court& operator=(Texte_Court&& autre) noexcept {
    if (this != &autre) {
      libere();
      prend(autre);
    }
    return *this;
  }
  Texte_Court& operator=(std::string_view s) {
    // s may be this very text or a part of it: the new one is built before the old one goes.
    Texte_Court nouveau(s);
    return *this = std::move(nouveau);
  }
  Texte_Court& operator=(const std::string& s) { return *this = std::string_view(s); }
  Texte_Court& operator=(const char* s) { return *this = std::string_view(s); }

  const char* data() const {
    if (!au_tas()) return octets_;
    const char* p;
    std::memcpy(&p, octets_, sizeof p);
    return p;
  }
  std::size_t size() const {
    if (!au_tas()) return static_cast<unsigned char>(octets_[Octet_Etat]);
    std::uint32_t n;
    std::memcpy(&n, octets_ + sizeof(char*), sizeof n);
    return n;
  }
  bool empty() const { return size() == 0; }

  std::string_view vue() const { return {data(), size()}; }
  std::string str() const { return std::string(vue()); }
  operator std::string_view() const { return vue(); }
  operator std::string() const { return str(); }

  friend bool operator==(const Texte_Court& a, const Texte_Court& b) { return a.vue() == b.vue(); }
  friend bool operator==(const Texte_Court& a, std::string_view b) { return a.vue() == b; }
  friend bool operator==(const Texte_Court& a, const std::string& b) { return a.vue() == b; }
  friend bool operator==(const Texte_Court& a, const char* b) { return a.vue() == b; }
  friend std::ostream& operator<<(std::ostream& os, const Texte_Court& t) { return os << t.vue(); }

 private:
  // Inside: the bytes, then in the last byte their count. On the heap: the block's address, its
  // 32-bit size, and Marque_Tas in the last byte.
  static constexpr std::size_t Octet_Etat = 15;
  static constexpr unsigned char Marque_Tas = 0xFF;
  static_assert(sizeof(char*) + sizeof(std::uint32_t) <= Octet_Etat);

  bool au_tas() const { return static_cast<unsigned char>(octets_[Octet_Etat]) == Marque_Tas; }
  void vide() noexcept { std::memset(octets_, 0, sizeof octets_); }

  // Fills this text, which holds no block, with a copy of s.
  void pose(std::string_view s) {
    vide();
    if (s.size() <= Capacite_Locale) {
      if (!s.empty()) std::memcpy(octets_, s.data(), s.size());
      octets_[Octet_Etat] = static_cast<char>(s.size());
      return;
    }
    if (s.size() > UINT32_MAX) throw std::length_error("Texte_Court: text over 4 GiB");
    char* bloc = new char[s.size()];
    std::memcpy(bloc, s.data(), s.size());
    const auto n = static_cast<std::uint32_t>(s.size());
    std::memcpy(octets_, &bloc, sizeof bloc);
    std::memcpy(octets_ + sizeof bloc, &n, sizeof n);
    octets_[Octet_Etat] = static_cast<char>(Marque_Tas);
  }
  // Takes the other's text, block included, leaving it empty; this text holds no block.
  void prend(Texte_Court& autre) noexcept {
    std::memcpy(octets_, autre.octets_, sizeof octets_);
    autre.vide();
  }
  void libere() noexcept {
    if (au_tas()) delete[] data();
  }

  // No alignment of its own, so that it packs after narrow fields.
  char octets_[16];
};

static_assert(sizeof(Texte_Court) == 16);
