// The course labels.
#include "school/model/timetable/TableSco_EtiquetteCours.h"

#include "database/XiObj.h"
#include "school/model/structure/TableSco_MetaMatiere.h"

namespace tessaron {

TXiEtiquetteCours_Base::TXiEtiquetteCours_Base() {
  FIndexRaison = CreerIndex(true, {u"Raison"});
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiEtiquetteCours_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
}

TXiEtiquetteCours::TXiEtiquetteCours()
    : FNonSupprimables(std::make_unique<TEnsembleNumerosArticles>(this)) {}

// The set detaches its hook from the table before the table goes.
TXiEtiquetteCours::~TXiEtiquetteCours() = default;

void TXiEtiquetteCours::ValeursParDefaut(TypeEtiquetteCours& AEnregistrement) {
  TXiEtiquetteCours_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCEC_Utilisateur;
}

TypeModeIndexation TXiEtiquetteCours::FiltreIndexOrigineCreation(
    const TypeEtiquetteCours& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCEC_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiEtiquetteCours::PeutSupprimer(uint32_t ANumero) {
  return !EstNonSupprimable(ANumero) && TXiEtiquetteCours_Base::PeutSupprimer(ANumero);
}

uint32_t TXiEtiquetteCours::ChercherParRaison(UStringView ARaison, bool AApproche) {
  TypeEtiquetteCours LCle;
  if (!AApproche) {
    LCle.Raison = UString(ARaison);
    return IndexRaison()->Chercher(&LCle, 0);
  }
  LCle.Raison = CleLibelleApproche(ARaison);
  bool LTrouve = false;
  const uint32_t n =
      IndexRaison()->NumeroDeRang(IndexRaison()->ChercherPosition(&LCle, 0, LTrouve));
  const TypeEtiquetteCours* r = TrouverArticle(n);
  return r && LibellesApprochesEgaux(r->Raison, ARaison) ? n : 0;
}

TypeOrigineCreationEtiquetteCours TXiEtiquetteCours::GetOrigineCreation(uint32_t AEtiquette) const {
  const TypeEtiquetteCours* r = TrouverArticle(AEtiquette);
  return r ? r->OrigineCreation : OCEC_Utilisateur;
}

UString TXiEtiquetteCours::GetRaison(uint32_t AEtiquette) const {
  const TypeEtiquetteCours* r = TrouverArticle(AEtiquette);
  return r ? r->Raison : UString();
}

UString TXiEtiquetteCours::GetLibelleParGenre(uint32_t AEtiquette,
                                              TypeGenreRessource AGenre) const {
  const TypeEtiquetteCours* r = TrouverArticle(AEtiquette);
  return r ? r->Libelles[AGenre] : UString();
}

UString TXiEtiquetteCours::RaisonStd(TypeOrigineCreationEtiquetteCours AOrigine) {
  return GetRaison(GetNumeroStd(AOrigine));
}

UString TXiEtiquetteCours::LibelleStdParGenre(TypeOrigineCreationEtiquetteCours AOrigine,
                                              TypeGenreRessource AGenre) {
  return GetLibelleParGenre(GetNumeroStd(AOrigine), AGenre);
}

void TXiEtiquetteCours::MarquerNonSupprimable(uint32_t AEtiquette) {
  VerifierThread();
  ConcretiserTransaction();
  FNonSupprimables->Add(AEtiquette);
}

bool TXiEtiquetteCours::EstNonSupprimable(uint32_t AEtiquette) const {
  return FNonSupprimables->Contains(AEtiquette);
}

TypeOriginesCreationEtiquetteCours TXiEtiquetteCours::OriginesPredefinies() {
  TypeOriginesCreationEtiquetteCours r;
  for (int o = OCEC_Pre_AbsProfMotifAdmn; o <= OCEC_Pre_ChangementSalle; ++o)
    r.Inclure(static_cast<TypeOrigineCreationEtiquetteCours>(o));
  return r;
}

TypeOrigineCreationEtiquetteCours TXiEtiquetteCours::OrigineEtiquetteDeStatutMotif(
    TypeStatutMotif AStatut) {
  switch (AStatut) {
    case Administratif:
      return OCEC_Pre_AbsProfMotifAdmn;
    case Personnel:
      return OCEC_Pre_AbsProfMotifPerso;
    case Accompagnateur:
      return OCEC_Pre_AbsProfMotifAcc;
    case AbsEleve:
      return OCEC_Pre_AbsenceClasse;
    default:
      return OCEC_Pre_ATraiter;
  }
}

}  // namespace tessaron
