// The accompanying teachers of absences.
#include "school/model/timetable/TableSco_RelationAbsenceRessourceProf.h"

#include "school/model/timetable/TableSco_AbsenceRessource.h"

namespace tessaron {

TXiRelationAbsenceRessourceProf::TXiRelationAbsenceRessourceProf(TXiAbsenceRessource* AAbsences,
                                                                 TXiClientServeur_* AProfesseurs)
    : FAbsences(AAbsences), FProfesseurs(AProfesseurs) {
  FIndexAbsenceProf = CreerIndex(true, {u"NumeroAbsenceRessource", u"NumeroProf"});
  FIndexProfAbsence = CreerIndex(false, {u"NumeroProf", u"NumeroAbsenceRessource"});
}

void TXiRelationAbsenceRessourceProf::DeclarerReferencements() {
  TXiSco<TypeRelationAbsenceRessourceProf>::DeclarerReferencements();
  if (FAbsences) DeclarerReference({u"NumeroAbsenceRessource"}, FAbsences, false);
  if (FProfesseurs) DeclarerReference({u"NumeroProf"}, FProfesseurs, false);
}

uint32_t TXiRelationAbsenceRessourceProf::ChercherRelationAbsenceProf(uint32_t AAbsence,
                                                                      uint32_t AProf) {
  TypeRelationAbsenceRessourceProf LCle;
  LCle.NumeroAbsenceRessource = AAbsence;
  LCle.NumeroProf = AProf;
  return FIndexAbsenceProf->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiRelationAbsenceRessourceProf::ListerRelationsDAbsence(uint32_t AAbsence) {
  TypeRelationAbsenceRessourceProf LCle;
  LCle.NumeroAbsenceRessource = AAbsence;
  return FIndexAbsenceProf->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationAbsenceRessourceProf::ListerRelationsDeProf(uint32_t AProf) {
  TypeRelationAbsenceRessourceProf LCle;
  LCle.NumeroProf = AProf;
  return FIndexProfAbsence->ChercherNumeros(&LCle, 1);
}

void TXiRelationAbsenceRessourceProf::ProfsAccompagnateurs(uint32_t AAbsence,
                                                           std::vector<uint32_t>& AProfs) {
  AProfs.clear();
  if (!EstGenreAbsenceAccompagnable(
          FAbsences->GetArticleExistant(AAbsence)->Enregistrement.GenreRessource))
    return;
  for (uint32_t n : ListerRelationsDAbsence(AAbsence)) AProfs.push_back(Article(n).NumeroProf);
}

}  // namespace tessaron
