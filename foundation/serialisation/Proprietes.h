// Property trees: typed values addressed by dotted paths
// ("tracetacheauto.niveausauvegardebase"). Each level is a list of named
// entries sorted by name without case (the French collation), refusing a name
// twice; an entry holds one value of ten kinds, one of which is a nested tree.
// The options files and the print settings are such trees (their XML form is
// TSauvegardeurXML, foundation/systeme). TEncodageSetOf turns a 256-member
// set into a text such as "[1,3..5]" and back. Trees are not shared between
// threads.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {

class TStream;

TS_DECLARER_EXCEPTION(EExceptionPropriete, Exception);
TS_DECLARER_EXCEPTION(EExceptionProprieteTypeMismatch, EExceptionPropriete);
TS_DECLARER_EXCEPTION(EExceptionProprieteInexistante, EExceptionPropriete);
TS_DECLARER_EXCEPTION(EExceptionProprietePathInvalide, EExceptionPropriete);
TS_DECLARER_EXCEPTION(EExceptionSauvegardeur, EExceptionPropriete);
TS_DECLARER_EXCEPTION(EExceptionSauvegardeurXML, EExceptionSauvegardeur);

class TProprietes {
 public:
  // The kinds, in their stored order (errors print the ordinal).
  enum TypeTypeProp : uint8_t {
    tvInteger,
    tvCardinal,
    tvInt64,
    tvExtended,
    tvString,
    tvBoolean,
    tvProprietes,
    tvSet,
    tvBlob,
    tvTDateTime
  };
  // Member n is bit n mod 8 of byte n div 8.
  using TypeByteSet = std::array<uint8_t, 32>;
  using TypeBlob = std::vector<uint8_t>;

  // One value. A nested tree is held by reference: copies of a value share
  // it (the tree's own entries are copied deeply by CreerCopie and Update).
  // tvExtended holds a double: its text form keeps 15 significant digits.
  class TypeValeurProp {
    std::variant<int32_t, uint32_t, int64_t, double, UString, bool, std::shared_ptr<TProprietes>,
                 TypeByteSet, TypeBlob, double>
        FValeur;
    void VerifierType(TypeTypeProp AAttendu) const;
    template <TypeTypeProp K>
    const std::variant_alternative_t<K, decltype(FValeur)>& Lire() const {
      VerifierType(K);
      return std::get<K>(FValeur);
    }

   public:
    TypeValeurProp() : FValeur(int32_t(0)) {}
    TypeValeurProp(int32_t v) : FValeur(v) {}
    TypeValeurProp(uint32_t v) : FValeur(v) {}
    TypeValeurProp(int64_t v) : FValeur(v) {}
    TypeValeurProp(long double v)
        : FValeur(std::in_place_index<tvExtended>, static_cast<double>(v)) {}
    // A double is a tvTDateTime value.
    TypeValeurProp(double v) : FValeur(std::in_place_index<tvTDateTime>, v) {}
    TypeValeurProp(UString v) : FValeur(std::move(v)) {}
    TypeValeurProp(const char16_t* v) : FValeur(UString(v)) {}
    TypeValeurProp(bool v) : FValeur(v) {}
    TypeValeurProp(std::shared_ptr<TProprietes> v) : FValeur(std::move(v)) {}
    TypeValeurProp(const TypeByteSet& v) : FValeur(v) {}
    TypeValeurProp(TypeBlob v) : FValeur(std::move(v)) {}

    TypeTypeProp TypeProp() const { return static_cast<TypeTypeProp>(FValeur.index()); }

    // Each conversion checks the kind (no widening) and raises
    // EExceptionProprieteTypeMismatch.
    int32_t VInteger() const { return Lire<tvInteger>(); }
    uint32_t VCardinal() const { return Lire<tvCardinal>(); }
    int64_t VInt64() const { return Lire<tvInt64>(); }
    long double VExtended() const { return Lire<tvExtended>(); }
    const UString& VString() const { return Lire<tvString>(); }
    bool VBoolean() const { return Lire<tvBoolean>(); }
    const std::shared_ptr<TProprietes>& VProprietes() const { return Lire<tvProprietes>(); }
    const TypeByteSet& VSet() const { return Lire<tvSet>(); }
    const TypeBlob& VBlob() const { return Lire<tvBlob>(); }
    double VTDateTime() const { return Lire<tvTDateTime>(); }
    // Low bits of a tvInteger value.
    uint16_t VWord() const { return static_cast<uint16_t>(VInteger()); }
    uint8_t VByte() const { return static_cast<uint8_t>(VInteger()); }
    // A nested tree of entries "_0", "_1"... in the order of their numbers.
    std::vector<int32_t> VIntegers() const;
    std::vector<UString> VStrings() const;

    // Same kind and same value: nested trees by identity, extended floats
    // within their resolution, texts with case.
    friend bool operator==(const TypeValeurProp& A, const TypeValeurProp& B);
  };

  struct TypeCoupleEnumere {
    UString PathProp;
    TypeValeurProp ValeurProp;
  };
  enum TypeSensLiaison : uint8_t { sLire, sEcrire };

  // Depth-first walk of the leaves, each level in its sorted order; nested
  // trees are never items.
  class TEnumerateurProprietes {
   public:
    explicit TEnumerateurProprietes(const TProprietes& AProps);
    bool MoveNext();
    const TypeCoupleEnumere& GetCurrent() const { return FItems[FIndice]; }

   private:
    std::vector<TypeCoupleEnumere> FItems;
    size_t FIndice = SIZE_MAX;
  };

  TProprietes() = default;
  TProprietes(const TProprietes&) = delete;
  TProprietes& operator=(const TProprietes&) = delete;

  void Vider() { FProps.clear(); }

  // Adds at a path that must not exist yet (the list's duplicate error).
  void Ajouter(UStringView APath, TypeValeurProp AValeur) {
    SetValeur(APath, std::move(AValeur), false);
  }
  // Adds or replaces.
  void Affecter(UStringView APath, TypeValeurProp AValeur) {
    SetValeur(APath, std::move(AValeur), true);
  }
  void AjouterIntegers(UStringView APath, const std::vector<int32_t>& AValeurs);
  void AffecterIntegers(UStringView APath, const std::vector<int32_t>& AValeurs);
  void AjouterStrings(UStringView APath, const std::vector<UString>& AValeurs);
  void AffecterStrings(UStringView APath, const std::vector<UString>& AValeurs);
  // ATaille bytes of ASet (at most 32), the others zero.
  void AjouterSet(UStringView APath, const void* ASet, size_t ATaille);
  void AffecterSet(UStringView APath, const void* ASet, size_t ATaille);
  void AjouterBlob(UStringView APath, const void* ABuffer, size_t ATaille);
  void AffecterBlob(UStringView APath, const void* ABuffer, size_t ATaille);
  // The stream's bytes from its position to its end.
  void AffecterBlob(UStringView APath, TStream& AFlux);

  // The stored value, or ADefault when the path is absent; another kind
  // raises EExceptionProprieteTypeMismatch.
  int32_t Get(UStringView APath, int32_t ADefault) const;
  uint32_t Get(UStringView APath, uint32_t ADefault) const;
  int64_t Get(UStringView APath, int64_t ADefault) const;
  long double Get(UStringView APath, long double ADefault) const;
  double Get(UStringView APath, double ADefault) const;
  UString Get(UStringView APath, const UString& ADefault) const;
  UString Get(UStringView APath, const char16_t* ADefault) const {
    return Get(APath, UString(ADefault));
  }
  bool Get(UStringView APath, bool ADefault) const;
  std::vector<int32_t> GetIntegers(UStringView APath, const std::vector<int32_t>& ADefault) const;
  std::vector<UString> GetStrings(UStringView APath, const std::vector<UString>& ADefault) const;
  // Copies the first ATaille bytes of the stored set; false (ASet unchanged)
  // when absent.
  bool GetSet(UStringView APath, void* ASet, size_t ATaille) const;
  // Empty when absent.
  TypeBlob GetBlob(UStringView APath) const;
  // EExceptionProprieteInexistante "Propriété non trouvée : %s" when absent.
  TypeValeurProp GetAvecException(UStringView APath) const;

  // sLire: the variable takes the stored value when the path exists (its kind
  // must match); sEcrire: the variable's value is added with Ajouter.
  void Lier(UStringView APath, int32_t& AVariable, TypeSensLiaison ASens);
  void Lier(UStringView APath, uint32_t& AVariable, TypeSensLiaison ASens);
  void Lier(UStringView APath, int64_t& AVariable, TypeSensLiaison ASens);
  void Lier(UStringView APath, long double& AVariable, TypeSensLiaison ASens);
  void Lier(UStringView APath, double& AVariable, TypeSensLiaison ASens);
  void Lier(UStringView APath, UString& AVariable, TypeSensLiaison ASens);
  void Lier(UStringView APath, bool& AVariable, TypeSensLiaison ASens);
  // An 8-bit ordinal stored as tvInteger.
  void LierEnum(UStringView APath, uint8_t& AVariable, TypeSensLiaison ASens);
  void LierSet(UStringView APath, void* ASet, size_t ATaille, TypeSensLiaison ASens);

  // An intermediate entry that is not a nested tree gives false.
  bool ProprieteExiste(UStringView APath) const;
  // Whether an entry was deleted; with ASupprimerPropsVide, levels left empty
  // go too, bottom-up.
  bool Supprimer(UStringView APath, bool ASupprimerPropsVide);
  // Removes the entry and returns its nested tree; nil when absent or of
  // another kind (such an entry is removed all the same).
  std::shared_ptr<TProprietes> DetacherSousPropriete(UStringView APath);

  int32_t NbProprietes() const { return static_cast<int32_t>(FProps.size()); }
  // The entry at APosition of this level (0-based, sorted order);
  // EExceptionProprieteInexistante beyond the count.
  void GetPropNumero(int32_t APosition, UString& ANom, TypeValeurProp& AValeur) const;
  TEnumerateurProprietes GetEnumerator() const { return TEnumerateurProprietes(*this); }

  // A deep copy.
  std::unique_ptr<TProprietes> CreerCopie() const;
  // Takes from ASource the values of the paths this tree already has (nested
  // trees and blobs copied); with APurgerSource, removes them from ASource,
  // which keeps only the entries unknown here.
  void Update(TProprietes& ASource, bool APurgerSource);

 private:
  struct TEntree {
    UString Nom;
    TypeValeurProp Valeur;
  };
  friend class TEnumerateurProprietes;
  // Position of ANom, or of where it would go (AExiste false).
  size_t Chercher(UStringView ANom, bool& AExiste) const;
  bool ChercherValeur(UStringView APath, TypeValeurProp& AValeur) const;
  void SetValeur(UStringView APath, TypeValeurProp AValeur, bool AModifiable);
  void Enumerer(const UString& APrefixe, std::vector<TypeCoupleEnumere>& AItems) const;

  std::vector<TEntree> FProps;
};

// A saver reads and writes a tree.
class TSauvegardeur {
 public:
  virtual ~TSauvegardeur() = default;
  virtual int32_t Lire(TProprietes& AProps) = 0;
  virtual void Ecrire(const TProprietes& AProps) = 0;
  virtual void Rewind() = 0;
  // Reads into AInconnues (emptied first) or a temporary tree, then updates
  // AReference from it; AInconnues then keeps only what AReference lacks.
  int32_t MettreAJour(TProprietes& AReference, TProprietes* AInconnues);
};

class TEncodageSetOf {
 public:
  // "[1,3..5,255]"; always true.
  static bool EncoderSetOfEnCHaine(UString& ATexte, const TProprietes::TypeByteSet& ASet);
  // False for a text that is not such a list (members read before the fault
  // stay in ASet).
  static bool DecoderChaineEnSetOf(UStringView ATexte, TProprietes::TypeByteSet& ASet);
};

}  // namespace tessaron
