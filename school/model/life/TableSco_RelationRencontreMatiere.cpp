// The subjects of meetings.
#include "school/model/life/TableSco_RelationRencontreMatiere.h"

#include <algorithm>
#include <set>

#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron {

namespace {

// Manages the subjects of meetings, where the user's choice may replace the subject or hide it.
// The helper here fills search keys, and the lookups compare as many leading fields as the count
// they pass. The listing methods start from the relations of a meeting, then apply the rules on
// the user's subject and on the empty subject, whose number comes from the subject table. Without
// that table the number is taken as 0 and sorting by label is not available.
TypeRelationRencontreMatiere CleRencontreMatiere(uint32_t ARencontre, uint32_t AMatiere,
                                                 uint32_t AMatiereUtilisateur = 0) {
  TypeRelationRencontreMatiere r;
  r.NumeroRencontre = ARencontre;
  r.NumeroMatiere = AMatiere;
  r.NumeroMatiereUtilisateur = AMatiereUtilisateur;
  return r;
}

}  // namespace

TXiRelationRencontreMatiere_Base::TXiRelationRencontreMatiere_Base(TXiMatiere* AMatieres,
                                                                   TXiClientServeur_* ARencontres)
    : FMatieres(AMatieres), FRencontres(ARencontres) {
  // Uniqueness is decided row by row by the method passed here, instead of by a fixed flag as for
  // the two indexes below.
  FIndexRencontreMatiere =
      CreerIndexDeclare({u"NumeroRencontre", u"NumeroMatiere"},
                        &TXiRelationRencontreMatiere_Base::DeclarerIndexRencontreMatiere);
  FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"});
  FIndexMatiereUtilisateur = CreerIndex(false, {u"NumeroMatiereUtilisateur"});
}

void TXiRelationRencontreMatiere_Base::DeclarerReferencements() {
  TXiSco<TypeRelationRencontreMatiere>::DeclarerReferencements();
  if (FRencontres) DeclarerReference({u"NumeroRencontre"}, FRencontres, false);
  if (FMatieres) {
    // Passing true lets the field be 0, whereas the meeting above is required.
    DeclarerReference({u"NumeroMatiere"}, FMatieres, true);
    DeclarerReference({u"NumeroMatiereUtilisateur"}, FMatieres, true);
  }
}

TypeModeIndexation TXiRelationRencontreMatiere_Base::DeclarerIndexRencontreMatiere(
    const TypeRelationRencontreMatiere& ARelation) const {
  // Two rows of meeting 5 with subject 12 conflict, while two rows of meeting 5 with subject 0 can
  // coexist.
  return ARelation.NumeroMatiere != 0 ? modeUnique : modeNonUnique;
}

std::vector<uint32_t> TXiRelationRencontreMatiere::ListerParRencontre(uint32_t ARencontre) {
  const TypeRelationRencontreMatiere LCle = CleRencontreMatiere(ARencontre, 0);
  return IndexRencontreMatiere()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationRencontreMatiere::ListerParRencontreEtMatiere(uint32_t ARencontre,
                                                                               uint32_t AMatiere) {
  const TypeRelationRencontreMatiere LCle = CleRencontreMatiere(ARencontre, AMatiere);
  // With a count of 2, an AMatiere of 0 is a value to match: it finds the relations that have no
  // subject.
  return IndexRencontreMatiere()->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiRelationRencontreMatiere::ListerParMatiere(uint32_t AMatiere) {
  const TypeRelationRencontreMatiere LCle = CleRencontreMatiere(0, AMatiere);
  return IndexMatiere()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationRencontreMatiere::ListerParMatiereUtilisateur(uint32_t AMatiere) {
  const TypeRelationRencontreMatiere LCle = CleRencontreMatiere(0, 0, AMatiere);
  return IndexMatiereUtilisateur()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationRencontreMatiere::ListerMatieresDeRencontre(uint32_t ARencontre,
                                                                             bool ATrier) {
  const uint32_t LVide = Matieres() ? Matieres()->NumeroMatiereVide() : 0;
  // The set removes repeats and leaves the numbers in increasing order, which is the result when
  // no sorting applies.
  std::set<uint32_t> LMatieres;
  for (uint32_t n : ListerParRencontre(ARencontre)) {
    const TypeRelationRencontreMatiere& r = Article(n);
    const uint32_t u = r.NumeroMatiereUtilisateur;
    // The test for 0 matters when there is no subject table: LVide is then 0, and rows without a
    // user's subject would be dropped instead of falling back to NumeroMatiere. With an empty
    // subject 3, rows (subject 10, user 0), (10, 12) and (11, 3) give 10, 12 and nothing.
    if (u != 0 && u == LVide) continue;
    if (u != 0)
      LMatieres.insert(u);
    else if (r.NumeroMatiere != 0)
      LMatieres.insert(r.NumeroMatiere);
  }
  std::vector<uint32_t> LListe(LMatieres.begin(), LMatieres.end());
  // Without a subject table ATrier has no effect and the list stays in increasing number.
  if (ATrier && Matieres())
    return Matieres()->IndexLibelleCode()->TrierNumeros(std::move(LListe), true);
  return LListe;
}

std::vector<uint32_t> TXiRelationRencontreMatiere::ListerNumerosMatiereDeRencontre(
    uint32_t ARencontre) {
  std::set<uint32_t> LMatieres;
  // Reads NumeroMatiere whatever the user chose, so a subject replaced or hidden in the shown list
  // still appears here.
  for (uint32_t n : ListerParRencontre(ARencontre))
    if (const uint32_t m = Article(n).NumeroMatiere) LMatieres.insert(m);
  return {LMatieres.begin(), LMatieres.end()};
}

std::vector<uint32_t> TXiRelationRencontreMatiere::ListerRelationsSansMatiere(uint32_t ARencontre) {
  const uint32_t LVide = Matieres() ? Matieres()->NumeroMatiereVide() : 0;
  std::vector<uint32_t> r;
  for (uint32_t n : ListerParRencontreEtMatiere(ARencontre, 0)) {
    const uint32_t u = Article(n).NumeroMatiereUtilisateur;
    // Rows whose user's subject is a real one are left out, since they do have something to show.
    if (u == 0 || u == LVide) r.push_back(n);
  }
  // The matched rows share the same meeting and subject 0, so the index fields do not order them
  // by number.
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace tessaron
