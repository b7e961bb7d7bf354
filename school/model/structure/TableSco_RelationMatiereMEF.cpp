// The subjects of each MEF.
#include "school/model/structure/TableSco_RelationMatiereMEF.h"

namespace tessaron {

// Builds the indexes, reference declarations and defaults of the rows that join a subject to an
// MEF, and answers searches over them. The constructor creates the indexes first, because the list
// methods fill a blank key row and search an index by its leading fields. Searches on a field that
// leads no index start from such a list and filter its rows one by one. The base class holds
// indexes, references and searches; the derived class adds only what a new row contains.
TXiRelationMatiereMEF_Base::TXiRelationMatiereMEF_Base(TXiDiscipline* ADisciplines,
                                                       TXiMatiere* AMatieres, TXiMEF* AMEF,
                                                       TXiPonderation* APonderations)
    : TXiSco<TypeRelationMatiereMEF>(0),
      FDisciplines(ADisciplines),
      FMatieres(AMatieres),
      FMEF(AMEF),
      FPonderations(APonderations) {
  // This index and the next hold the same four fields with the first two swapped. A search on
  // leading fields works only when the wanted field comes first, so one starts from the MEF and
  // the other from the subject.
  FIndexMEFMatiereModaliteMere = CreerIndex(
      false, {u"NumeroMEF", u"NumeroMatiere", u"ModaliteDElection", u"NumeroRelationMere"});
  FIndexMatiereMEFModaliteMere = CreerIndex(
      false, {u"NumeroMatiere", u"NumeroMEF", u"ModaliteDElection", u"NumeroRelationMere"});
  FIndexMEFMatiereModalite =
      CreerIndex(false, {u"NumeroMEF", u"NumeroMatiere", u"ModaliteDElection"});
  // ListerParMEF reads this index, so an MEF's rows come grouped by subject, then election mode,
  // then weighting and the establishment durations. Changing the field order changes the order its
  // callers see.
  FIndexMEFDurees =
      CreerIndex(false, {u"NumeroMEF", u"NumeroMatiere", u"ModaliteDElection", u"NumeroPonderation",
                         u"DureeClasseEtablissement", u"DureeDedoubleeEtablissement",
                         u"DureeReduiteEtablissement"});
  FIndexDiscipline = CreerIndex(false, {u"NumeroDiscipline"});
  FIndexPonderation = CreerIndex(false, {u"NumeroPonderation"});
  FIndexMere = CreerIndex(false, {u"NumeroRelationMere"});
}

void TXiRelationMatiereMEF_Base::DeclarerReferencements() {
  TXiSco<TypeRelationMatiereMEF>::DeclarerReferencements();
  // The references passed true are those a row may leave at 0: a new row starts without a
  // discipline, and a row need not have a mother. Subject, MEF and weighting are passed false.
  if (FDisciplines) DeclarerReference({u"NumeroDiscipline"}, FDisciplines, true);
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
  if (FMEF) DeclarerReference({u"NumeroMEF"}, FMEF, false);
  if (FPonderations) DeclarerReference({u"NumeroPonderation"}, FPonderations, false);
  // The mother is another row of this same table, so the target is the table itself and needs no
  // null test.
  DeclarerReference({u"NumeroRelationMere"}, this, true);
}

void TXiRelationMatiereMEF_Base::DeclarerValeursInterdites() {
  TXiSco<TypeRelationMatiereMEF>::DeclarerValeursInterdites();
  if (!FMatieres) return;
  // The empty subject is forbidden by its number in the subjects table. A result of 0 means there
  // is no such number, and nothing is added.
  if (const uint32_t n = FMatieres->NumeroMatiereVide())
    AjouterValeurInterdite(u"NumeroMatiere", n);
}

std::vector<uint32_t> TXiRelationMatiereMEF_Base::ListerParMatiere(uint32_t AMatiere) {
  TypeRelationMatiereMEF LCle;
  LCle.NumeroMatiere = AMatiere;
  // The count 1 limits the comparison to NumeroMatiere. The other key fields keep their defaults
  // and play no part.
  return FIndexMatiereMEFModaliteMere->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationMatiereMEF_Base::ListerParMEF(uint32_t AMEF) {
  TypeRelationMatiereMEF LCle;
  LCle.NumeroMEF = AMEF;
  return FIndexMEFDurees->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationMatiereMEF_Base::ListerParDiscipline(uint32_t ADiscipline) {
  TypeRelationMatiereMEF LCle;
  LCle.NumeroDiscipline = ADiscipline;
  return FIndexDiscipline->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationMatiereMEF_Base::ListerParPonderation(uint32_t APonderation) {
  TypeRelationMatiereMEF LCle;
  LCle.NumeroPonderation = APonderation;
  return FIndexPonderation->ChercherNumeros(&LCle, 1);
}

// Effectif is in no index here, so the MEF's rows are fetched first and each is then read and
// tested. The result keeps the order of ListerParMEF.
std::vector<uint32_t> TXiRelationMatiereMEF_Base::ListerParMEFEtEffectif(uint32_t AMEF,
                                                                         uint32_t AEffectif) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerParMEF(AMEF))
    if (const auto* a = TrouverArticle(n); a && a->Effectif == AEffectif) r.push_back(n);
  return r;
}

// Shared filter of the two searches below. AChamp is a pointer to a member of the record, so the
// caller picks the uint32_t field to compare, and a further search on such a field needs no new
// loop.
std::vector<uint32_t> TXiRelationMatiereMEF_Base::ListerSurMatiere(
    uint32_t AMatiere, uint32_t TypeRelationMatiereMEF::*AChamp, uint32_t AValeur) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerParMatiere(AMatiere))
    if (const auto* a = TrouverArticle(n); a && a->*AChamp == AValeur) r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiRelationMatiereMEF_Base::ListerParMatiereEtEffectifParGroupe(
    uint32_t AMatiere, uint32_t AEffectifParGroupe) {
  return ListerSurMatiere(AMatiere, &TypeRelationMatiereMEF::EffectifParGroupe, AEffectifParGroupe);
}

std::vector<uint32_t> TXiRelationMatiereMEF_Base::ListerParMatiereEtDiscipline(
    uint32_t AMatiere, uint32_t ADiscipline) {
  return ListerSurMatiere(AMatiere, &TypeRelationMatiereMEF::NumeroDiscipline, ADiscipline);
}

std::pair<uint32_t, uint32_t> TXiRelationMatiereMEF_Base::GetMatiereEtMatiereMere(
    uint32_t ANumero) const {
  const TypeRelationMatiereMEF* r = TrouverArticle(ANumero);
  if (!r) return {0, 0};
  // Only one level is climbed: a mother's own mother is not looked at. If row 12 has subject 5 and
  // its mother has subject 9, the result is (9, 5); with no mother found it is (5, 5).
  const TypeRelationMatiereMEF* m = TrouverArticle(r->NumeroRelationMere);
  return {m ? m->NumeroMatiere : r->NumeroMatiere, r->NumeroMatiere};
}

void TXiRelationMatiereMEF::ValeursParDefaut(TypeRelationMatiereMEF& AEnregistrement) {
  // The inherited defaults go first, so that the assignments below have the last word.
  TXiRelationMatiereMEF_Base::ValeursParDefaut(AEnregistrement);
  // The default weighting is asked for at each call, so a new row follows the weighting table's
  // current choice; without that table the number is 0.
  AEnregistrement.NumeroPonderation =
      Ponderations() ? Ponderations()->NumeroPonderationParDefaut() : 0;
  AEnregistrement.NumeroDiscipline = 0;
  AEnregistrement.ModaliteDElection = TypeModaliteDElection::SansModalite;
  AEnregistrement.EffectifParGroupe =
      FParametres ? FParametres->GetNombreElevesParGroupeParDefaut() : 0;
}

}  // namespace tessaron
