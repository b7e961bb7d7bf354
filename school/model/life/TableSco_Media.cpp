// The media of communication with families.
#include "school/model/life/TableSco_Media.h"

namespace tessaron {

// --- TXiMedia_Base

TXiMedia_Base::TXiMedia_Base() {
  FIndex[0] = CreerIndex(true, {u"Libelle", u"Envoi"});
  FIndex[1] = CreerIndex(false, {u"Ordre", u"Libelle"});
  FIndex[2] = CreerIndex(false, {u"Envoi", u"Ordre", u"Libelle"});
  // The filter is virtual, so TXiMedia's version decides which rows enter this index, although it
  // is declared from the base's constructor.
  FIndex[3] =
      CreerIndexDeclare({u"OrigineCreation", u"Envoi"}, &TXiMedia_Base::FiltreIndexOrigineCreation);
}

// --- TXiMedia

void TXiMedia::ValeursParDefaut(TypeMedia& AEnregistrement) {
  TXiMedia_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCM_Utilisateur;
}

TypeModeIndexation TXiMedia::FiltreIndexOrigineCreation(const TypeMedia& AEnregistrement) const {
  // Users' media all share one origin and would collide in a unique index, so they are left out of
  // it.
  return AEnregistrement.OrigineCreation == OCM_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiMedia::EstMediaUtilisateur(uint32_t N) const {
  const TypeMedia* r = TrouverArticle(N);
  // A number without a row gives false, so both permissions below refuse it as well.
  return r && r->OrigineCreation == OCM_Utilisateur;
}

bool TXiMedia::PeutModifier(uint32_t N) {
  // Being a users' medium is necessary but not sufficient: the base can still refuse.
  return EstMediaUtilisateur(N) && TXiMedia_Base::PeutModifier(N);
}
bool TXiMedia::PeutSupprimer(uint32_t N) {
  return EstMediaUtilisateur(N) && TXiMedia_Base::PeutSupprimer(N);
}

uint32_t TXiMedia::TrouverParLibelle(const UString& ALibelle, bool AEnvoi) {
  TypeMedia LCle;
  LCle.Libelle = ALibelle;
  LCle.Envoi = AEnvoi;
  return FIndex[0]->Chercher(&LCle, 2);
}

uint32_t TXiMedia::TrouverPredefini(TypeOrigineCreationMedia AOrigine, bool AEnvoi) {
  // Users' media are absent from FIndex[3], so there is nothing to search for.
  if (AOrigine == OCM_Utilisateur) return 0;
  TypeMedia LCle;
  LCle.OrigineCreation = AOrigine;
  LCle.Envoi = AEnvoi;
  return FIndex[3]->Chercher(&LCle, 2);
}

}  // namespace tessaron
