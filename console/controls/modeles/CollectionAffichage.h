// Display collections: an ordered list of display objects (ObjetAffichage.h)
// with one current object, owning them. The top collection is held by the
// console's page engine and shown by the tab control; every other one is the
// sub-collection of a display object, its owner. An address names a page by
// the identifiers from the top down, joined by ".". Toolkit-free.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "console/controls/modeles/ObjetAffichage.h"

namespace tessaron {

enum TypeChangementUpdateCollectionAffichage : uint8_t { CUCA_Structure, CUCA_Libelles };

// What an Update changed, a set of the two kinds in the platform's byte:
// CUCA_Structure the bit of value 1, CUCA_Libelles that of value 2.
class TypeChangementsUpdateCollectionAffichage {
 public:
  constexpr TypeChangementsUpdateCollectionAffichage() = default;
  constexpr TypeChangementsUpdateCollectionAffichage(
      std::initializer_list<TypeChangementUpdateCollectionAffichage> AValeurs) {
    for (auto v : AValeurs) Inclure(v);
  }
  constexpr bool Contient(TypeChangementUpdateCollectionAffichage AValeur) const {
    return FOctet & Bit(AValeur);
  }
  constexpr void Inclure(TypeChangementUpdateCollectionAffichage AValeur) {
    FOctet |= Bit(AValeur);
  }
  constexpr void Inclure(TypeChangementsUpdateCollectionAffichage AAutres) {
    FOctet |= AAutres.FOctet;
  }
  constexpr bool EstVide() const { return FOctet == 0; }
  constexpr uint8_t Octet() const { return FOctet; }
  friend constexpr bool operator==(TypeChangementsUpdateCollectionAffichage,
                                   TypeChangementsUpdateCollectionAffichage) = default;

 private:
  static constexpr uint8_t Bit(TypeChangementUpdateCollectionAffichage v) {
    return uint8_t(1u << static_cast<unsigned>(v));
  }
  uint8_t FOctet = 0;
};

class TCollectionAffichage {
 public:
  // AOwner: the display object whose sub-collection this is, or none.
  explicit TCollectionAffichage(TObjetAffichage* AOwner = nullptr);
  // Frees every object.
  ~TCollectionAffichage();
  TCollectionAffichage(const TCollectionAffichage&) = delete;
  TCollectionAffichage& operator=(const TCollectionAffichage&) = delete;

  TObjetAffichage* Owner() const { return FOwner; }
  TObjetAffichage* ObjetAffichageCourant() const { return FObjetAffichageCourant; }
  // Stores the current object; no event.
  void SetObjetAffichageCourant(TObjetAffichage* AObjet) { FObjetAffichageCourant = AObjet; }

  // Appends the object and takes it (AObjetAffichage left empty), giving its
  // index. -1 when an object with the same identifier (without regard to
  // case) is there: nothing added, the object stays with the caller, outside
  // any collection.
  int Ajouter(std::unique_ptr<TObjetAffichage>& AObjetAffichage);
  // Makes an object of class T (constructor arguments AArgs) and adds it; none
  // when its identifier is taken (the object freed).
  template <class T = TObjetAffichage, class... A>
  T* Nouveau(A&&... AArgs) {
    auto LObjet = std::make_unique<T>(std::forward<A>(AArgs)...);
    T* LResultat = LObjet.get();
    std::unique_ptr<TObjetAffichage> LBase(LObjet.release());
    return Ajouter(LBase) < 0 ? nullptr : LResultat;
  }

  // The object at AIndex, none out of range.
  TObjetAffichage* GetItemFromIndex(int AIndex) const;
  // The first object whose identifier equals AID without regard to case, or none.
  TObjetAffichage* GetItemFromID(UStringView AID) const;
  int Nombre() const { return static_cast<int>(FList.size()); }
  int NombreVisibles() const;

  // The parts of an address split at "."; a run of dots is one separator,
  // leading and trailing dots are skipped. Empty when there is no part.
  static std::vector<UString> SplitAdresse(UStringView AAdresse);

  // Re-evaluates every object's visibility (OnMiseAJour, then the
  // sub-collections), recursively, and says in AChangements what changed;
  // a current object that disappeared is replaced (no event).
  void Update(void* AContexte, TypeChangementsUpdateCollectionAffichage& AChangements);

 private:
  TObjetAffichage* FObjetAffichageCourant = nullptr;
  std::vector<std::unique_ptr<TObjetAffichage>> FList;
  TObjetAffichage* FOwner;
};

}  // namespace tessaron
