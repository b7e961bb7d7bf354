// The violations.
#include "school/model/timetable/TableSco_Violation.h"

namespace tessaron {

// Keeps the violations, one row per identity, and finds them by identity, resource or subject
// constraint. The constructor stores the resource targets and creates the indexes behind these
// searches. The two declaration methods then use the targets: one ties each row to its constraint
// and resource, the other forbids certain resource numbers. A resource is identified by its kind
// and number together, in the indexes as in the declarations.
TXiViolation_Base::TXiViolation_Base(TypeCibleAvecVide AClasses,
                                     TXiClientServeur_* AContraintesMatiere,
                                     TypeCibleAvecVide AParties, TypeCibleAvecVide AProfesseurs,
                                     TypeCibleAvecVide ASalles)
    : FClasses(std::move(AClasses)),
      FContraintesMatiere(AContraintesMatiere),
      FParties(std::move(AParties)),
      FProfesseurs(std::move(AProfesseurs)),
      FSalles(std::move(ASalles)) {
  FIndex[0] = CreerIndex(true, {u"FIdentite"});
  // The kind comes before the number because numbers belong to separate tables: class 3 and
  // teacher 3 are different resources.
  FIndex[1] = CreerIndex(false, {u"FIdentite.FGenreRessource", u"FIdentite.FNumeroRessource",
                                 u"FIdentite.FDiagnostic"});
  FIndex[2] = CreerIndex(false, {u"FIdentite.FDiagnostic"});
  FIndex[3] = CreerIndex(false, {u"FIdentite.FNumeroContrainteMatiere"});
}

void TXiViolation_Base::DeclarerReferencements() {
  TXiSco<TypeViolation>::DeclarerReferencements();
  if (FContraintesMatiere)
    DeclarerReference({u"FIdentite.FNumeroContrainteMatiere"}, FContraintesMatiere, true);
  // The kind stored in the row selects the table that the number refers to, so no resource table
  // is named here.
  DeclarerReferenceParGenre(InfoType<TypeGenreRessource>(), false, false,
                            u"FIdentite.FGenreRessource", {u"FIdentite.FNumeroRessource"});
}

void TXiViolation_Base::DeclarerValeursInterdites() {
  TXiSco<TypeViolation>::DeclarerValeursInterdites();
  // Pairs each kind with a pointer to the member target, which avoids copying the targets; the
  // array is used only during this call.
  const struct {
    TypeGenreRessource Genre;
    const TypeCibleAvecVide* Cible;
  } LCibles[] = {{TypeGenreRessource::Classe, &FClasses},
                 {TypeGenreRessource::PartieDivision, &FParties},
                 {TypeGenreRessource::Professeur, &FProfesseurs},
                 {TypeGenreRessource::Salle, &FSalles}};
  // A target whose empty row number is 0 has nothing to forbid and is skipped. Otherwise the
  // number is forbidden for its own kind only: if the empty class is 1, teacher 1 remains allowed.
  for (const auto& c : LCibles)
    if (const uint32_t n = c.Cible->LireNumeroVide())
      AjouterValeurInterditeParGenre(u"FIdentite.FNumeroRessource", int64_t(c.Genre), n);
}

uint32_t TXiViolation_Base::ChercherViolation(const TypeIdentiteViolation& AIdentite) {
  TypeViolation LCle;
  LCle.FIdentite = AIdentite;
  return IndexIdentite()->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiViolation_Base::ListerViolationsDeRessource(uint32_t ARessource,
                                                                     TypeGenreRessource AGenre) {
  TypeViolation LCle;
  LCle.FIdentite.FGenreRessource = AGenre;
  LCle.FIdentite.FNumeroRessource = ARessource;
  // The length 2 compares kind and number but leaves out the diagnostic, so all diagnostics of the
  // resource are returned, grouped by diagnostic.
  return IndexRessource()->ChercherNumeros(&LCle, 2);
}

// Passing 0 lists the violations that are tied to no subject constraint.
std::vector<uint32_t> TXiViolation_Base::ListerViolationsDeContrainteMatiere(uint32_t AContrainte) {
  TypeViolation LCle;
  LCle.FIdentite.FNumeroContrainteMatiere = AContrainte;
  return IndexContrainteMatiere()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
