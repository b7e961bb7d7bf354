// How class parts, partitions and groups are named when they are created
// (prefixes, predefined names, the pattern of a group name, suffixes) and
// the default service fraction of a teacher. Parameter numbers start at 1.
// Stored block "RESS": 71 bytes counting the 32-bit lengths of its eleven
// strings, plus their UTF-8 bytes; the rollback snapshot is the body. No
// parameter recomputes or notifies. The naming itself belongs to the
// services that create class parts and groups.
#pragma once

#include <array>
#include <cstdint>

#include "school/model/settings/ParametresDecrits.h"
#include "valeurs/Duree.h"

namespace tessaron {

enum TypeNomPartiePredefini : uint8_t { partieFille, partieGarcon, partie1Tiers, partie2Tiers };
enum TypeNomPartitionPredefini : uint8_t {
  partitionDedoublement,
  partitionUnTiersDeuxTiers,
  partitionGarconsFilles,
  partitionArbitraire
};
// The rank of an element of a group name's pattern, 0..3.
using TypeRangNommageGroupe = uint8_t;
inline constexpr int32_t CNombreRangsNommageGroupe = 4;
enum TEnumOptionsNomGroupe : uint8_t {
  eongVide,
  eongNiveau,
  eongClasse,
  eongCodeMatiere,
  eongSuff,
  eongNumABC,
  eongNum123,
  eongNumParClasse
};

struct IParametresRessources : public virtual IInterface {
  TS_INTERFACE(IParametresRessources, "{D41C2DA9-C422-4FD1-9E6A-C6D2FF83624C}");
  virtual bool GetPrefixerPartieAvecClasse() const = 0;
  virtual bool GetPrefixerPartieAvecMatiere() const = 0;
  virtual UString GetPrefixePartieStd() const = 0;
  virtual UString GetNomPartiePredefini(TypeNomPartiePredefini AGenreNom) const = 0;
  virtual UString GetNomPartitionPredefini(TypeNomPartitionPredefini AGenreNom) const = 0;
  virtual bool GetPrefixerPartiesDblAvecClasse() const = 0;
  virtual UString GetSuffixePartiesDbl() const = 0;
  virtual TEnumOptionsNomGroupe GetPaternNomGroupe(
      TypeRangNommageGroupe AIndexParternGroupe) const = 0;
  virtual UString GetSuffixeNomGroupe() const = 0;
  virtual double GetValeurQuotiteProfesseurParDefaut() const = 0;
};

struct IParametresRessourcesRW : public virtual IParametresRessources {
  TS_INTERFACE(IParametresRessourcesRW, "{1D7E484C-89F3-4A5A-A558-D5B24CA65ABA}");
  virtual void SetPrefixerPartieAvecClasse(bool APrefixerPartieAvecClasse) = 0;
  virtual void SetPrefixerPartieAvecMatiere(bool APrefixerPartieAvecMatiere) = 0;
  virtual void SetPrefixePartieStd(const UString& APrefixePartieStd) = 0;
  virtual void SetNomPartiePredefini(TypeNomPartiePredefini AGenreNom,
                                     const UString& ANomPartiePredefini) = 0;
  virtual void SetNomPartitionPredefini(TypeNomPartitionPredefini AGenreNom,
                                        const UString& ANomPartitionPredefini) = 0;
  virtual void SetPrefixerPartiesDblAvecClasse(bool APrefixerPartiesDblAvecClasse) = 0;
  virtual void SetSuffixePartiesDbl(const UString& ASuffixePartiesDbl) = 0;
  virtual void SetPaternNomGroupe(TypeRangNommageGroupe AIndexParternGroupe,
                                  TEnumOptionsNomGroupe APaternNomGroupe) = 0;
  virtual void SetSuffixeNomGroupe(const UString& ASuffixeNomGroupe) = 0;
  virtual void SetValeurQuotiteProfesseurParDefaut(double AValeurQuotiteProfesseurParDefaut) = 0;
};

// The stored fields with their getters, setters and body; TParametresRessources adds the
// defaults. Never instantiated alone.
class _TParametresRessources : public TParametresDecrits, public virtual IParametresRessourcesRW {
 public:
  TS_CLASSE(_TParametresRessources, TParametresDecrits)
  TS_INTERFACES(IParametresRessources, IParametresRessourcesRW)
  using TParametresDecrits::TParametresDecrits;

  // Parameter numbers, as recorded (none is 0).
  enum : int32_t {
    NoPrefixerPartieAvecClasse = 1,
    NoPrefixerPartieAvecMatiere,
    NoPrefixePartieStd,
    NoNomPartiePredefini,
    NoNomPartitionPredefini,
    NoPrefixerPartiesDblAvecClasse,
    NoSuffixePartiesDbl,
    NoPaternNomGroupe,
    NoSuffixeNomGroupe,
    NoValeurQuotiteProfesseurParDefaut
  };
  static const TypeDescriptionJeu& DescriptionRessources();
  const TypeDescriptionJeu& Description() const override { return DescriptionRessources(); }

  // The getters and setters of the indexed names and of the pattern raise
  // ERangeError for an index out of range.
  bool GetPrefixerPartieAvecClasse() const override { return FPrefixerPartieAvecClasse; }
  bool GetPrefixerPartieAvecMatiere() const override { return FPrefixerPartieAvecMatiere; }
  UString GetPrefixePartieStd() const override { return FPrefixePartieStd; }
  UString GetNomPartiePredefini(TypeNomPartiePredefini AGenreNom) const override;
  UString GetNomPartitionPredefini(TypeNomPartitionPredefini AGenreNom) const override;
  bool GetPrefixerPartiesDblAvecClasse() const override { return FPrefixerPartiesDblAvecClasse; }
  UString GetSuffixePartiesDbl() const override { return FSuffixePartiesDbl; }
  TEnumOptionsNomGroupe GetPaternNomGroupe(
      TypeRangNommageGroupe AIndexParternGroupe) const override;
  UString GetSuffixeNomGroupe() const override { return FSuffixeNomGroupe; }
  double GetValeurQuotiteProfesseurParDefaut() const override {
    return FValeurQuotiteProfesseurParDefaut;
  }

  void SetPrefixerPartieAvecClasse(bool A) override {
    ModifierParametre(NoPrefixerPartieAvecClasse, {}, A);
  }
  void SetPrefixerPartieAvecMatiere(bool A) override {
    ModifierParametre(NoPrefixerPartieAvecMatiere, {}, A);
  }
  void SetPrefixePartieStd(const UString& A) override {
    ModifierParametre(NoPrefixePartieStd, {}, A);
  }
  void SetNomPartiePredefini(TypeNomPartiePredefini AGenreNom, const UString& A) override {
    ModifierParametre(NoNomPartiePredefini, {static_cast<int32_t>(AGenreNom)}, A);
  }
  void SetNomPartitionPredefini(TypeNomPartitionPredefini AGenreNom, const UString& A) override {
    ModifierParametre(NoNomPartitionPredefini, {static_cast<int32_t>(AGenreNom)}, A);
  }
  void SetPrefixerPartiesDblAvecClasse(bool A) override {
    ModifierParametre(NoPrefixerPartiesDblAvecClasse, {}, A);
  }
  void SetSuffixePartiesDbl(const UString& A) override {
    ModifierParametre(NoSuffixePartiesDbl, {}, A);
  }
  void SetPaternNomGroupe(TypeRangNommageGroupe AIndexParternGroupe,
                          TEnumOptionsNomGroupe A) override {
    ModifierParametre(NoPaternNomGroupe, {static_cast<int32_t>(AIndexParternGroupe)},
                      static_cast<int32_t>(A));
  }
  void SetSuffixeNomGroupe(const UString& A) override {
    ModifierParametre(NoSuffixeNomGroupe, {}, A);
  }
  void SetValeurQuotiteProfesseurParDefaut(double A) override {
    ModifierParametre(NoValeurQuotiteProfesseurParDefaut, {}, A);
  }

 protected:
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;

  bool FPrefixerPartieAvecClasse = false;
  bool FPrefixerPartieAvecMatiere = false;
  UString FPrefixePartieStd;
  std::array<UString, 4> FNomPartiePredefini;
  std::array<UString, 4> FNomPartitionPredefini;
  bool FPrefixerPartiesDblAvecClasse = false;
  UString FSuffixePartiesDbl;
  std::array<TEnumOptionsNomGroupe, CNombreRangsNommageGroupe> FPaternNomGroupe{};
  UString FSuffixeNomGroupe;
  double FValeurQuotiteProfesseurParDefaut = 0;
};

class TParametresRessources : public _TParametresRessources {
 public:
  TS_CLASSE(TParametresRessources, _TParametresRessources)
  using _TParametresRessources::_TParametresRessources;

  // The defaults; the names are read from the resource texts now, so that
  // an installed translation gives translated defaults.
  void InitialiserValeursParDefaut() override;
  // The default service fraction as a duration.
  TypeDuree GetQuotiteProfesseurParDefaut() const {
    return TypeDuree(FValeurQuotiteProfesseurParDefaut);
  }
};

}  // namespace tessaron
