// The establishment kinds table.
#include "school/model/structure/TableSco_GenreEtablissement.h"

namespace tessaron {

TXiGenreEtablissement_Base::TXiGenreEtablissement_Base() : TXiSco<TypeGenreEtablissement>(1) {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  FIndexOrigineCreation = CreerIndexDeclare(
      {u"OrigineCreation"}, &TXiGenreEtablissement_Base::FiltreIndexOrigineCreation);
}

void TXiGenreEtablissement::ValeursParDefaut(TypeGenreEtablissement& AEnregistrement) {
  TXiGenreEtablissement_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCGE_Utilisateur;
}

TypeModeIndexation TXiGenreEtablissement::FiltreIndexOrigineCreation(
    const TypeGenreEtablissement& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCGE_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiGenreEtablissement::PeutModifier(uint32_t ANumero) {
  return !EstPredefini(ANumero) && TXiGenreEtablissement_Base::PeutModifier(ANumero);
}

bool TXiGenreEtablissement::PeutSupprimer(uint32_t ANumero) {
  return !EstPredefini(ANumero) && TXiGenreEtablissement_Base::PeutSupprimer(ANumero);
}

bool TXiGenreEtablissement::EstPredefini(uint32_t ANumero) const {
  const TypeGenreEtablissement* r = TrouverArticle(ANumero);
  return r && r->OrigineCreation != OCGE_Utilisateur;
}

}  // namespace tessaron
