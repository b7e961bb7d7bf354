// The establishments known to the base: names, uses, address, kind, zone,
// national number (unique when given; any number of establishments have
// none) and public or private status.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_GenreEtablissement.h"
#include "school/model/structure/TableSco_Zone.h"

namespace tessaron {

enum TypeUtilisationEtablissement : uint8_t { UE_Eleve, UE_Accueil, UE_VSprof };
TS_DECRIRE_ENUM(TypeUtilisationEtablissement, UE_Eleve, UE_Accueil, UE_VSprof)
using TypeUtilisationsEtablissement = TEnsemble<TypeUtilisationEtablissement, 0, 2>;

enum TypeStatutEtablissement : uint8_t { SE_Public, SE_Prive };
TS_DECRIRE_ENUM(TypeStatutEtablissement, SE_Public, SE_Prive)

struct TypeEtablissement {
  uint32_t Ident = 0;
  UString Nom;
  UString Abreviation;
  UString Sigle;
  TypeUtilisationsEtablissement Utilisation;
  uint32_t NumeroCoordonnees = 0;
  uint32_t NumeroGenreEtablissement = 0;
  UString NumeroRNE;  // unique when not empty
  UString Academie;
  uint32_t NumeroZone = 0;
  TypeStatutEtablissement Statut = SE_Public;
};
TS_DECRIRE_RECORD(TypeEtablissement,
                  (Ident, Nom, Abreviation, Sigle, Utilisation, NumeroCoordonnees,
                   NumeroGenreEtablissement, NumeroRNE, Academie, NumeroZone, Statut))

class TXiEtablissement_Base : public TXiSco<TypeEtablissement> {
 public:
  TS_CLASSE(TXiEtablissement_Base, TXiSco<TypeEtablissement>)
  // The references' targets, each optional (none: not checked).
  TXiEtablissement_Base(TXiClientServeur_* ACoordonnees, TXiGenreEtablissement* AGenres,
                        TXiZone* AZones);
  void DeclarerReferencements() override;
  // The mode of a row in the index of national numbers.
  virtual TypeModeIndexation FiltreIndexNumeroRNE(
      const TypeEtablissement& AEnregistrement) const = 0;

  TIndexComparaison_* IndexNumeroRNE() const { return FIndexNumeroRNE; }
  TIndexComparaison_* IndexNom() const { return FIndexNom; }
  TIndexComparaison_* IndexCoordonnees() const { return FIndexCoordonnees; }
  TIndexComparaison_* IndexGenreEtablissement() const { return FIndexGenreEtablissement; }
  TIndexComparaison_* IndexZone() const { return FIndexZone; }

 protected:
  ~TXiEtablissement_Base() override = default;

 private:
  TXiClientServeur_* FCoordonnees;
  TXiGenreEtablissement* FGenres;
  TXiZone* FZones;
  TIndexComparaison_* FIndexNumeroRNE;
  TIndexComparaison_* FIndexNom;
  TIndexComparaison_* FIndexCoordonnees;
  TIndexComparaison_* FIndexGenreEtablissement;
  TIndexComparaison_* FIndexZone;
};

class TXiEtablissement : public TXiEtablissement_Base {
 public:
  TS_CLASSE(TXiEtablissement, TXiEtablissement_Base)
  TXiEtablissement(TXiClientServeur_* ACoordonnees, TXiGenreEtablissement* AGenres, TXiZone* AZones)
      : TXiEtablissement_Base(ACoordonnees, AGenres, AZones) {}

  // A national number is unique; the establishments without one are all
  // indexed, not unique.
  TypeModeIndexation FiltreIndexNumeroRNE(const TypeEtablissement& AEnregistrement) const override;

  // The establishment of that national number; 0 when none, and for the
  // empty text.
  uint32_t GetNumeroParRNE(UStringView ANumeroRNE);
  std::vector<uint32_t> ListerParCoordonnees(uint32_t ACoordonnees);
  std::vector<uint32_t> ListerParGenreEtablissement(uint32_t AGenre);
  std::vector<uint32_t> ListerParZone(uint32_t AZone);

 protected:
  ~TXiEtablissement() override = default;
};

}  // namespace tessaron
