// The subjects of the teachers.
#include "school/model/people/TableSco_RelationProfMatiere.h"

namespace tessaron {

namespace {

// Links teachers to subjects and finds the rows by subject, by teacher or by both. This helper
// builds the search key for all three lookups, which use the indexes made in the base constructor.
// The base class also declares the tables that rows refer to and the empty numbers that they may
// not hold, skipping a table that is null.
TypeRelationProfMatiere CleRelationProfMatiere(uint32_t AProf, uint32_t AMatiere) {
  TypeRelationProfMatiere r;
  r.NumeroProf = AProf;
  r.NumeroMatiere = AMatiere;
  return r;
}

}  // namespace

TXiRelationProfMatiere_Base::TXiRelationProfMatiere_Base(TXiMatiere* AMatieres,
                                                         TXiProfesseur* AProfesseurs)
    : FMatieres(AMatieres), FProfesseurs(AProfesseurs) {
  // The ! reverses the order of MatierePrincipale so that true sorts before false: subjects 3, 5
  // and main subject 9 are listed as 9, 3, 5.
  FIndexProf = CreerIndex(false, {u"NumeroProf", u"!MatierePrincipale", u"NumeroMatiere"});
  FIndexMatiereProf = CreerIndex(true, {u"NumeroMatiere", u"NumeroProf"});
}

void TXiRelationProfMatiere_Base::DeclarerReferencements() {
  TXiSco<TypeRelationProfMatiere>::DeclarerReferencements();
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
  if (FProfesseurs) DeclarerReference({u"NumeroProf"}, FProfesseurs, false);
}

void TXiRelationProfMatiere_Base::DeclarerValeursInterdites() {
  TXiSco<TypeRelationProfMatiere>::DeclarerValeursInterdites();
  if (FMatieres && FMatieres->NumeroMatiereVide() != 0)
    AjouterValeurInterdite(u"NumeroMatiere", FMatieres->NumeroMatiereVide());
  if (FProfesseurs && FProfesseurs->NumeroProfesseurVide() != 0)
    AjouterValeurInterdite(u"NumeroProf", FProfesseurs->NumeroProfesseurVide());
}

std::vector<uint32_t> TXiRelationProfMatiere::ListerParMatiere(uint32_t ANumeroMatiere) {
  const TypeRelationProfMatiere LCle = CleRelationProfMatiere(0, ANumeroMatiere);
  return FIndexMatiereProf->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationProfMatiere::ListerParProf(uint32_t ANumeroProf) {
  const TypeRelationProfMatiere LCle = CleRelationProfMatiere(ANumeroProf, 0);
  return FIndexProf->ChercherNumeros(&LCle, 1);
}

uint32_t TXiRelationProfMatiere::ChercherRelation(uint32_t ANumeroProf, uint32_t ANumeroMatiere) {
  const TypeRelationProfMatiere LCle = CleRelationProfMatiere(ANumeroProf, ANumeroMatiere);
  // The pair is sought in the unique index, so at most one row can match.
  return FIndexMatiereProf->Chercher(&LCle, 0);
}

}  // namespace tessaron
