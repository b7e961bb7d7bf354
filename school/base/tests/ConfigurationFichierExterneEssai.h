// A test configuration of external files: the given kinds under a base
// folder, rollback copies in a folder named after the base. Used by the
// service's tests, its fuzz target and its bench.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "school/base/ConfigurationFichierExterne.h"

namespace tessaron {
namespace essai {

// Options may be left out of a braced initialiser. SousDossier is a bare pointer that the
// configuration keeps and reads again at each Initialiser, so its text must live as long as the
// configuration; a string literal does.
struct TGenreFichierExterneEssai {
  uint32_t Genre;
  const char16_t* SousDossier;
  TypeOptionsGenreFichierExterne Options{};
};

class TConfigurationFichierExterneEssai : public TObjetInterfacable,
                                          public virtual IConfigurationFichierExterne {
 public:
  TS_CLASSE(TConfigurationFichierExterneEssai, TObjetInterfacable)
  TS_INTERFACES(IConfigurationFichierExterne)
  // ASuffixeTransaction is appended to the base folder to name the rollback folder.
  TConfigurationFichierExterneEssai(UString ABase, std::vector<TGenreFichierExterneEssai> AGenres,
                                    UString ASuffixeTransaction)
      : TObjetInterfacable(true),
        FGenresDeclares(std::move(AGenres)),
        FSuffixe(std::move(ASuffixeTransaction)) {
    // The member initialisers, FGenres' own among them, have run by now, so the map and the
    // declared kinds are ready. Being called from a constructor, this runs the Initialiser of this
    // class, not an override further down.
    Initialiser(ABase);
  }
  ~TConfigurationFichierExterneEssai() override { FGenres->Detruire(); }
  TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) override {
    // An undeclared kind gives nullptr. The downcast holds because Initialiser puts only
    // TInfosGenreFichierExterne in the map; InfosGenres hands out that same map, so callers must
    // not store another type in it.
    TObjetInterfacable* v = nullptr;
    return FGenres->PremiereValeurDeCle(AGenre, v) ? static_cast<TInfosGenreFichierExterne*>(v)
                                                   : nullptr;
  }
  TAssociationCardinalObjet* InfosGenres() override { return FGenres; }
  void Initialiser(const UString& ABase) override {
    FBase = ABase;
    // Emptied first, so that a second call with another base leaves no entry that names the former
    // one.
    FGenres->Vider();
    for (const auto& g : FGenresDeclares)
      FGenres->SetValeur(g.Genre, CreerNonCompte<TInfosGenreFichierExterne>(
                                      g.Genre, ABase, UString(g.SousDossier), g.Options));
  }
  // Plain concatenation: base "X" with suffix "_SysTransaction" gives "X_SysTransaction", a folder
  // beside the base. It follows the base last given to Initialiser.
  UString RepertoireTransaction() override { return FBase + FSuffixe; }

 private:
  std::vector<TGenreFichierExterneEssai> FGenresDeclares;
  UString FSuffixe;
  UString FBase;
  TAssociationCardinalObjet* FGenres = CreerNonCompte<TAssociationCardinalObjet>(true, false);
};

class TInstanciateurConfigurationFichierExterneEssai
    : public TInstanciateurConfigurationFichierExterne {
 public:
  TS_CLASSE(TInstanciateurConfigurationFichierExterneEssai,
            TInstanciateurConfigurationFichierExterne)
  TInstanciateurConfigurationFichierExterneEssai(UString ABase,
                                                 std::vector<TGenreFichierExterneEssai> AGenres,
                                                 UString ASuffixeTransaction = u"_SysTransaction")
      : TInstanciateurConfigurationFichierExterne(nullptr),
        FBase(std::move(ABase)),
        FGenres(std::move(AGenres)),
        FSuffixe(std::move(ASuffixeTransaction)) {}
  // The members are passed as lvalues to by-value parameters, so they are copied and each call can
  // build another, independent configuration.
  IPtr<IConfigurationFichierExterne> Instancier() override {
    return Nouveau<TConfigurationFichierExterneEssai>(FBase, FGenres, FSuffixe);
  }

 private:
  UString FBase;
  std::vector<TGenreFichierExterneEssai> FGenres;
  UString FSuffixe;
};

}  // namespace essai
}  // namespace tessaron
