#pragma once
// The storage of the objects a sheet makes: blocks of objects of one kind, each object handed
// out as a shared pointer that shares its block's count. A run puts hundreds of thousands of
// objects on a sheet; one heap block and one count block each made the allocator a quarter of
// the run and a sizeable part of its memory. A block is freed, its objects destroyed, when the
// last pointer to any of its objects goes: emptying the sheet releases its storage at once.
//
// An object removed from the sheet is destroyed with the rest of its block, not at once.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <tuple>

// The classes need to be whole only where objects are made.
class Objet_Arc;
class Objet_Line;
class Objet_Oval;
class Objet_Polygon;
class Objet_RRect;
class Objet_Rect;
class Objet_Spline;
class Objet_String;

class Reserve_Objets {
 public:
  // A new object of class T, made by its default constructor.
  template <class T>
  std::shared_ptr<T> Nouveau() {
    auto& bloc = std::get<std::shared_ptr<Bloc<T>>>(blocs_);
    if (!bloc || bloc->n == bloc->capacite) {
      const std::size_t capacite = bloc ? std::min(2 * bloc->capacite, Taille_Maxi) : Taille_Mini;
      bloc = std::make_shared<Bloc<T>>(capacite);
    }
    T* objet = ::new (static_cast<void*>(bloc->memoire + bloc->n * sizeof(T))) T();
    ++bloc->n;
    return std::shared_ptr<T>(bloc, objet);
  }

  // Lets go of the blocks being filled: each goes with the last of its objects.
  void Libere() { blocs_ = {}; }

 private:
  // The blocks of a kind grow from a few objects, so that a small sheet keeps little, to a
  // size that makes their own cost small beside their objects'.
  static constexpr std::size_t Taille_Mini = 4;
  static constexpr std::size_t Taille_Maxi = 64;

  template <class T>
  struct Bloc {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    explicit Bloc(std::size_t c)
        : memoire(static_cast<std::byte*>(::operator new(c * sizeof(T)))), capacite(c) {}
    Bloc(const Bloc&) = delete;
    Bloc& operator=(const Bloc&) = delete;
    ~Bloc() {
      for (std::size_t i = 0; i < n; ++i)
        std::launder(reinterpret_cast<T*>(memoire + i * sizeof(T)))->~T();
      ::operator delete(memoire);
    }

    std::byte* const memoire;
    const std::size_t capacite;
    std::size_t n = 0;  // objects made, from the start of memoire
  };

  std::tuple<std::shared_ptr<Bloc<Objet_Line>>, std::shared_ptr<Bloc<Objet_String>>,
             std::shared_ptr<Bloc<Objet_Rect>>, std::shared_ptr<Bloc<Objet_Oval>>,
             std::shared_ptr<Bloc<Objet_RRect>>, std::shared_ptr<Bloc<Objet_Polygon>>,
             std::shared_ptr<Bloc<Objet_Arc>>, std::shared_ptr<Bloc<Objet_Spline>>>
      blocs_;
};
