// The teacher-discipline relations.
#include "school/model/people/TableSco_RelationProfesseurDiscipline.h"

#include <algorithm>
#include <cstring>

#include "database/InfosChamps.h"
#include "valeurs/UtilitaireSco_Duree.h"

namespace tessaron {

// Stores how many hours each discipline brings to a teacher's service and derives the total and
// the main discipline from them. The lookups return relation numbers, and the other methods turn
// these into disciplines, teachers or durations by reading the rows. The order by decreasing
// contribution starts in one index and is carried through the lists up to GetDisciplinePrincipale,
// which relies on it. The teachers table is known only by a generic pointer, so its recruitment
// field is found by name at run time.
TXiRelationProfesseurDiscipline_Base::TXiRelationProfesseurDiscipline_Base(
    TXiDiscipline* ADisciplines, TypeCibleAvecVide AProfesseurs)
    : TXiSco<TypeRelationProfesseurDiscipline>(0),
      FDisciplines(ADisciplines),
      FProfesseurs(std::move(AProfesseurs)) {
  FIndexProfesseurDiscipline = CreerIndex(true, {u"NumeroProfesseur", u"NumeroDiscipline"});
  FIndexDisciplineProfesseur = CreerIndex(false, {u"NumeroDiscipline", u"NumeroProfesseur"});
  // The ! puts the greatest contribution first; changing this order would change the main
  // discipline as well as the listings.
  FIndexProfesseurApport = CreerIndex(false, {u"NumeroProfesseur", u"!ApportHoraire"});
}

void TXiRelationProfesseurDiscipline_Base::DeclarerReferencements() {
  TXiSco<TypeRelationProfesseurDiscipline>::DeclarerReferencements();
  if (FDisciplines) DeclarerReference({u"NumeroDiscipline"}, FDisciplines, false);
  if (FProfesseurs.Table) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs.Table, false);
}

void TXiRelationProfesseurDiscipline_Base::DeclarerValeursInterdites() {
  TXiSco<TypeRelationProfesseurDiscipline>::DeclarerValeursInterdites();
  if (!FProfesseurs.Table) return;
  if (const uint32_t n = FProfesseurs.LireNumeroVide())
    AjouterValeurInterdite(u"NumeroProfesseur", n);
}

uint32_t TXiRelationProfesseurDiscipline::ChercherRelation(uint32_t AProfesseur,
                                                           uint32_t ADiscipline) {
  TypeRelationProfesseurDiscipline LCle;
  LCle.NumeroProfesseur = AProfesseur;
  LCle.NumeroDiscipline = ADiscipline;
  return IndexProfesseurDiscipline()->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiRelationProfesseurDiscipline::ListerRelationsDeProfesseur(
    uint32_t AProfesseur) {
  TypeRelationProfesseurDiscipline LCle;
  LCle.NumeroProfesseur = AProfesseur;
  return IndexProfesseurApport()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationProfesseurDiscipline::ListerDisciplinesDeProfesseur(
    uint32_t AProfesseur) {
  TypeRelationProfesseurDiscipline LCle;
  LCle.NumeroProfesseur = AProfesseur;
  std::vector<uint32_t> r;
  // This index sorts by discipline number, unlike the listing by contribution: 6 hours of
  // discipline 7 and 2 hours of discipline 4 give 4, 7 here and 7, 4 there.
  for (uint32_t n : IndexProfesseurDiscipline()->ChercherNumeros(&LCle, 1))
    if (const auto* a = TrouverArticle(n)) r.push_back(a->NumeroDiscipline);
  return r;
}

std::vector<uint32_t> TXiRelationProfesseurDiscipline::ListerProfesseursDeDiscipline(
    uint32_t ADiscipline) {
  TypeRelationProfesseurDiscipline LCle;
  LCle.NumeroDiscipline = ADiscipline;
  std::vector<uint32_t> r;
  for (uint32_t n : IndexDisciplineProfesseur()->ChercherNumeros(&LCle, 1))
    if (const auto* a = TrouverArticle(n)) r.push_back(a->NumeroProfesseur);
  return r;
}

std::vector<uint32_t> TXiRelationProfesseurDiscipline::ListerDisciplinesDeProfesseurParApport(
    uint32_t AProfesseur) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDeProfesseur(AProfesseur))
    if (const auto* a = TrouverArticle(n)) r.push_back(a->NumeroDiscipline);
  return r;
}

TypeDuree TXiRelationProfesseurDiscipline::GetApportHoraire(uint32_t AProfesseur,
                                                            uint32_t ADiscipline) {
  // ChercherRelation gives 0 when the pair has no row; the article is then null and the result is
  // a zero duration.
  const auto* a = TrouverArticle(ChercherRelation(AProfesseur, ADiscipline));
  return a ? a->ApportHoraire : TypeDuree();
}

std::vector<TypeDuree> TXiRelationProfesseurDiscipline::ListerApportsHoraires(
    uint32_t AProfesseur) {
  std::vector<TypeDuree> r;
  // Each discipline is looked up again by its pair, which is unique, so the durations keep the
  // decreasing order of the list.
  for (uint32_t d : ListerDisciplinesDeProfesseurParApport(AProfesseur))
    r.push_back(GetApportHoraire(AProfesseur, d));
  return r;
}

TypeDuree TXiRelationProfesseurDiscipline::SommeApportsHoraires(uint32_t AProfesseur) {
  const std::vector<TypeDuree> LApports = ListerApportsHoraires(AProfesseur);
  TypeDuree r;
  // The tool is optional. Both paths start from the same list and a zero r, so a teacher without
  // relations has nothing added in the loop below.
  if (IPtr<IOutilDuree> LOutil = GetOutilDuree()) {
    LOutil->Somme(LApports, r);
    return r;
  }
  for (TypeDuree d : LApports) r.Inc(d);
  return r;
}

uint32_t TXiRelationProfesseurDiscipline::GetDisciplineRecrutement(uint32_t AProfesseur) const {
  const TXiClientServeur_* LProfesseurs = Professeurs();
  if (!LProfesseurs) return 0;
  const void* p = LProfesseurs->Enregistrement(AProfesseur);
  const TInfoChamp* c = LProfesseurs->GetInfosChamps().GetInfoChamp(u"NumeroDisciplineRecrut");
  // The field is found by name, so its type is checked before four raw bytes are copied out of the
  // row. A missing row, a missing field or another type gives 0, which the caller takes as no
  // recruitment discipline.
  if (!p || !c || c->TypeInfo() != InfoType<uint32_t>()) return 0;
  uint32_t r = 0;
  std::memcpy(&r, c->Adresse(p), sizeof r);
  return r;
}

uint32_t TXiRelationProfesseurDiscipline::GetDisciplinePrincipale(uint32_t AProfesseur) {
  const std::vector<uint32_t> L = ListerDisciplinesDeProfesseurParApport(AProfesseur);
  if (L.empty()) return 0;
  // A single discipline is the answer whatever the recruitment field says, so the teacher's row is
  // not read.
  if (L.size() > 1) {
    const uint32_t LRecrut = GetDisciplineRecrutement(AProfesseur);
    // The recruitment discipline wins only if the teacher has a relation with it. With the list 4,
    // 7, a recruitment discipline of 7 gives 7 despite its smaller contribution, while 9 or 0
    // falls through to 4.
    if (LRecrut != 0 && std::find(L.begin(), L.end(), LRecrut) != L.end()) return LRecrut;
  }
  return L.front();
}

}  // namespace tessaron
