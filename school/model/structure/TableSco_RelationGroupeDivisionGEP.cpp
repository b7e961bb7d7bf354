// The composition of the staging groups and divisions.
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"

namespace tessaron {

TXiRelationGroupeDivisionGEP_Base::TXiRelationGroupeDivisionGEP_Base(
    TXiClientServeur_* ADivisionsGEP, TXiClientServeur_* /*AGroupesGEP*/)
    : FDivisionsGEP(ADivisionsGEP) {
  FIndexGenreGroupeDivision =
      CreerIndex(true, {u"GenreRelationRessourceGEP", u"NumeroGroupe", u"NumeroDivision"});
  FIndexGenreDivisionGroupe =
      CreerIndex(false, {u"GenreRelationRessourceGEP", u"NumeroDivision", u"NumeroGroupe"});
  FIndexDivision = CreerIndex(false, {u"NumeroDivision"});
}

void TXiRelationGroupeDivisionGEP_Base::DeclarerReferencements() {
  TXiSco<TypeRelationGroupeDivisionGEP>::DeclarerReferencements();
  if (FDivisionsGEP) DeclarerReference({u"NumeroDivision"}, FDivisionsGEP, false);
  DeclarerReferenceParGenre(InfoType<TypeGenreRelationRessourceGEP>(), false, false,
                            u"GenreRelationRessourceGEP", {u"NumeroGroupe"});
}

TCardinalDynArray TXiRelationGroupeDivisionGEP::ListerParDivision(uint32_t ADivision) {
  TypeRelationGroupeDivisionGEP LCle;
  LCle.NumeroDivision = ADivision;
  return IndexDivision()->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationGroupeDivisionGEP::ListerParGroupe(
    uint32_t AGroupe, TypeGenreRelationRessourceGEP AGenre) {
  TypeRelationGroupeDivisionGEP LCle;
  LCle.GenreRelationRessourceGEP = AGenre;
  LCle.NumeroGroupe = AGroupe;
  return IndexGenreGroupeDivision()->ChercherNumeros(&LCle, 2);
}

TCardinalDynArray TXiRelationGroupeDivisionGEP::ListerParGroupeComposante(uint32_t AGroupe) {
  return ListerParGroupe(AGroupe, tgr_GroupeComposante);
}

TypeEnsembleCardinal TXiRelationGroupeDivisionGEP::EnsembleDivisionsDuGroupe(uint32_t AGroupe) {
  TypeEnsembleCardinal r;
  for (uint32_t n : ListerParGroupeComposante(AGroupe)) r.Add(Article(n).NumeroDivision);
  return r;
}

TCardinalDynArray TXiRelationGroupeDivisionGEP::ListerDivisionsParClassePartie(uint32_t ADivision) {
  TCardinalDynArray r;
  for (uint32_t n : ListerParGroupe(ADivision, tgr_ClassePartie))
    r.push_back(Article(n).NumeroDivision);
  return r;
}

uint32_t TXiRelationGroupeDivisionGEP::GetGroupeClassePartie(uint32_t ADivision) {
  TypeRelationGroupeDivisionGEP LCle;
  LCle.GenreRelationRessourceGEP = tgr_ClassePartie;
  LCle.NumeroDivision = ADivision;
  const uint32_t n = IndexGenreDivisionGroupe()->Chercher(&LCle, 2);
  return n ? Article(n).NumeroGroupe : 0;
}

}  // namespace tessaron
