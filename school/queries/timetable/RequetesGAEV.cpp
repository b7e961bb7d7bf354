// The query object of variable-membership (GAEV) courses.
#include "school/queries/timetable/RequetesGAEV.h"

#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/structure/RequetesGroupe.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// Classifies courses by whether their parts and groups are variable-membership, folding one state
// per resource into one per course. This function is the fold: undetermined is neutral, equal
// states persist and differing ones become mixed, which then stays mixed, so resource order does
// not matter. EtatPropre applies it to one course, EtatGAEVDuCours chooses between a parent and
// its children, and EstCoursGAEV reduces the result to yes or no.
TypeEtatGAEV CombinerEtatsGAEV(TypeEtatGAEV A, TypeEtatGAEV B) {
  if (A == KEtatGAEVIndetermine) return B;
  if (B == KEtatGAEVIndetermine || A == B) return A;
  return KEtatGAEVMixte;
}

TRequetesGAEV::TRequetesGAEV(TXiCours* ACours, TXiPartieDeClasse* AParties,
                             TXiRelationCoursRessource* ARelationsCours, TRequetesGroupe* AGroupe)
    : FCours(ACours), FParties(AParties), FRelationsCours(ARelationsCours), FGroupe(AGroupe) {}

bool TRequetesGAEV::EstRessourceGAEV(TypeGenreRessource AGenre, uint32_t ARessource) {
  switch (AGenre) {
    case TypeGenreRessource::Groupe:
      return FGroupe->EstGAEV(ARessource);
    case TypeGenreRessource::PartieDivision:
      return FParties->EstPartieGaev(ARessource);
    default:
      return false;
  }
}

// Adds to APartitions without clearing it, so that calls for several children accumulate; the
// caller clears it first. Whole classes are not consulted: a course with neither part nor group
// stays undetermined.
TypeEtatGAEV TRequetesGAEV::EtatPropre(uint32_t ACours, TypeEnsembleCardinal& APartitions) {
  TypeDomaine LAnnee;
  LAnnee.AjouterIntervalle(1, 52);
  TypeEtatGAEV r = KEtatGAEVIndetermine;
  TypeEnsembleCardinal LRessources;
  FRelationsCours->EnsembleRessourcesDuCours(ACours, TypeGenreRessource::PartieDivision, LAnnee,
                                             LRessources);
  for (uint32_t p : LRessources) {
    if (FParties->EstPartieGaev(p)) {
      APartitions.Add(FParties->GetNumeroPartition(p));
      r = CombinerEtatsGAEV(r, KEtatGAEVTous);
    } else {
      r = CombinerEtatsGAEV(r, KEtatGAEVAucun);
    }
  }
  FRelationsCours->EnsembleRessourcesDuCours(ACours, TypeGenreRessource::Groupe, LAnnee,
                                             LRessources);
  // Groups affect the state but add no partition. One GAEV part with one ordinary group gives
  // mixed.
  for (uint32_t g : LRessources)
    r = CombinerEtatsGAEV(r, FGroupe->EstGAEV(g) ? KEtatGAEVTous : KEtatGAEVAucun);
  return r;
}

TypeEtatGAEV TRequetesGAEV::EtatGAEVDuCours(uint32_t ACours, int32_t AChoix,
                                            TypeEnsembleCardinal& APartitions) {
  APartitions.Clear();
  if (!FCours->ArticleExiste(ACours)) return KEtatGAEVIndetermine;
  // AChoix matters only for a parent course; any other course answers for itself.
  if (!FCours->EstCoursPere(ACours)) return EtatPropre(ACours, APartitions);
  if (AChoix == KChoixGAEVPere) return EtatPropre(ACours, APartitions);
  if (AChoix != KChoixGAEVFils) return KEtatGAEVIndetermine;
  TypeEtatGAEV r = KEtatGAEVIndetermine;
  for (uint32_t f : FCours->ListerCoursFils(ACours)) {
    // Keeps the parent's own resources out of the children's combined state, should the list
    // include it.
    if (f == ACours) continue;
    r = CombinerEtatsGAEV(r, EtatPropre(f, APartitions));
  }
  return r;
}

// Mixed and undetermined both give false: every part and group considered must be GAEV, and there
// must be at least one.
bool TRequetesGAEV::EstCoursGAEV(uint32_t ACours, bool APere) {
  TypeEnsembleCardinal LPartitions;
  return EtatGAEVDuCours(ACours, APere ? KChoixGAEVPere : KChoixGAEVFils, LPartitions) ==
         KEtatGAEVTous;
}

}  // namespace tessaron
