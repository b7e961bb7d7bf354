// The course entry precisions.
#include "school/model/timetable/TableSco_SaisiePrecision.h"

namespace tessaron {

// Stores the entry precisions of course-resource relations and finds them by relation and group,
// or by a value they refer to. The constructor keeps pointers to the related tables and creates
// one index per search path. Those pointers then decide which references are declared and which
// defaults a new row receives. The searches fill a key record and compare either the whole key or
// its first field.
TXiSaisiePrecision_Base::TXiSaisiePrecision_Base(TXiAlternance* AAlternances, TXiMatiere* AMatieres,
                                                 TXiClientServeur_* APartitions,
                                                 TXiPonderation* APonderations,
                                                 TXiRelationCoursRessource* ARelations)
    : FAlternances(AAlternances),
      FMatieres(AMatieres),
      FPartitions(APartitions),
      FPonderations(APonderations),
      FRelations(ARelations) {
  // One row at most exists for a relation and group number. As the relation comes first, this
  // index serves both the exact search and the listing of a relation's groups.
  FIndexRelationGroupe =
      CreerIndex(true, {u"NumeroRelationCoursRessource", u"IndiceGroupePrecision"});
  FIndexAlternance = CreerIndex(false, {u"NumeroAlternancePrecisee"});
  FIndexMatiere = CreerIndex(false, {u"NumeroMatierePrecisee"});
  FIndexPartition = CreerIndex(false, {u"NumeroPartitionImposee"});
  FIndexPonderation = CreerIndex(false, {u"NumeroPonderationPrecisee"});
}

void TXiSaisiePrecision_Base::DeclarerReferencements() {
  TXiSco<TypeSaisiePrecision>::DeclarerReferencements();
  // Each reference is declared only if its table was supplied, so the table can be built with some
  // pointers null.
  if (FAlternances) DeclarerReference({u"NumeroAlternancePrecisee"}, FAlternances, false);
  if (FMatieres) DeclarerReference({u"NumeroMatierePrecisee"}, FMatieres, false);
  // The partition alone passes true, because 0 is a normal value there and means that none is
  // imposed.
  if (FPartitions) DeclarerReference({u"NumeroPartitionImposee"}, FPartitions, true);
  if (FPonderations) DeclarerReference({u"NumeroPonderationPrecisee"}, FPonderations, false);
  if (FRelations) DeclarerReference({u"NumeroRelationCoursRessource"}, FRelations, false);
}

void TXiSaisiePrecision::ValeursParDefaut(TypeSaisiePrecision& AEnregistrement) {
  // The inherited defaults must come first, or they could overwrite the numbers set below.
  TXiSaisiePrecision_Base::ValeursParDefaut(AEnregistrement);
  // The subject, alternation and weighting are given real rows of their tables, as their
  // references pass false where the optional partition passes true. When a table pointer is null,
  // the field keeps its inherited default.
  if (FMatieres) AEnregistrement.NumeroMatierePrecisee = FMatieres->NumeroMatiereVide();
  if (FAlternances) AEnregistrement.NumeroAlternancePrecisee = FAlternances->GetNumeroStd(OCA_Vide);
  if (FPonderations)
    AEnregistrement.NumeroPonderationPrecisee = FPonderations->NumeroPonderationParDefaut();
}

uint32_t TXiSaisiePrecision::ChercherParRelationEtGroupe(uint32_t ANumeroRelationCoursRessource,
                                                         int32_t AIndiceGroupePrecision) {
  TypeSaisiePrecision LCle;
  LCle.NumeroRelationCoursRessource = ANumeroRelationCoursRessource;
  LCle.IndiceGroupePrecision = AIndiceGroupePrecision;
  // Both key fields are filled, and the length 0 searches on the two together.
  return FIndexRelationGroupe->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiSaisiePrecision::ListerParRelationCoursRessource(
    uint32_t ANumeroRelationCoursRessource) {
  TypeSaisiePrecision LCle;
  LCle.NumeroRelationCoursRessource = ANumeroRelationCoursRessource;
  // Only the relation is compared, so the group number left at 0 in the key does not restrict the
  // result. A relation with groups 1, 2 and 3 returns three rows in that order.
  return FIndexRelationGroupe->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiSaisiePrecision::ListerParAlternance(uint32_t ANumeroAlternance) {
  TypeSaisiePrecision LCle;
  LCle.NumeroAlternancePrecisee = ANumeroAlternance;
  return FIndexAlternance->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiSaisiePrecision::ListerParMatiere(uint32_t ANumeroMatiere) {
  TypeSaisiePrecision LCle;
  LCle.NumeroMatierePrecisee = ANumeroMatiere;
  return FIndexMatiere->ChercherNumeros(&LCle, 1);
}

// Passing 0 lists the precisions that impose no partition.
std::vector<uint32_t> TXiSaisiePrecision::ListerParPartition(uint32_t ANumeroPartition) {
  TypeSaisiePrecision LCle;
  LCle.NumeroPartitionImposee = ANumeroPartition;
  return FIndexPartition->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiSaisiePrecision::ListerParPonderation(uint32_t ANumeroPonderation) {
  TypeSaisiePrecision LCle;
  LCle.NumeroPonderationPrecisee = ANumeroPonderation;
  return FIndexPonderation->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
