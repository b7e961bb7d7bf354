// The establishments table.
#include "school/model/structure/TableSco_Etablissement.h"

namespace tessaron {

TXiEtablissement_Base::TXiEtablissement_Base(TXiClientServeur_* ACoordonnees,
                                             TXiGenreEtablissement* AGenres, TXiZone* AZones)
    : FCoordonnees(ACoordonnees), FGenres(AGenres), FZones(AZones) {
  FIndexNumeroRNE = CreerIndexDeclare({u"NumeroRNE"}, &TXiEtablissement_Base::FiltreIndexNumeroRNE);
  FIndexNom = CreerIndex(false, {u"Nom"});
  FIndexCoordonnees = CreerIndex(false, {u"NumeroCoordonnees"});
  FIndexGenreEtablissement = CreerIndex(false, {u"NumeroGenreEtablissement"});
  FIndexZone = CreerIndex(false, {u"NumeroZone"});
}

void TXiEtablissement_Base::DeclarerReferencements() {
  TXiSco<TypeEtablissement>::DeclarerReferencements();
  if (FCoordonnees) DeclarerReference({u"NumeroCoordonnees"}, FCoordonnees, true);
  if (FGenres) DeclarerReference({u"NumeroGenreEtablissement"}, FGenres, true);
  if (FZones) DeclarerReference({u"NumeroZone"}, FZones, true);
}

TypeModeIndexation TXiEtablissement::FiltreIndexNumeroRNE(
    const TypeEtablissement& AEnregistrement) const {
  return AEnregistrement.NumeroRNE.empty() ? modeNonUnique : modeUnique;
}

uint32_t TXiEtablissement::GetNumeroParRNE(UStringView ANumeroRNE) {
  TypeEtablissement LCle;
  LCle.NumeroRNE = UString(ANumeroRNE);
  return ChercherSiUnique(IndexNumeroRNE(), LCle);
}

std::vector<uint32_t> TXiEtablissement::ListerParCoordonnees(uint32_t ACoordonnees) {
  TypeEtablissement LCle;
  LCle.NumeroCoordonnees = ACoordonnees;
  return IndexCoordonnees()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiEtablissement::ListerParGenreEtablissement(uint32_t AGenre) {
  TypeEtablissement LCle;
  LCle.NumeroGenreEtablissement = AGenre;
  return IndexGenreEtablissement()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiEtablissement::ListerParZone(uint32_t AZone) {
  TypeEtablissement LCle;
  LCle.NumeroZone = AZone;
  return IndexZone()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
