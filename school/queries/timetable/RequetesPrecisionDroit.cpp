// The query object over the rights precisions.
#include "school/queries/timetable/RequetesPrecisionDroit.h"

namespace tessaron {

// The parameters come in another order than the fields, and all but the first share one pointer
// type: two swapped arguments would still compile.
TRequetesPrecisionDroit::TRequetesPrecisionDroit(TXiPrecisionDroit* APrecisionsDroit,
                                                 TXiClientServeur_* ACopiesUtilisateur,
                                                 TXiClientServeur_* ACopiesGroupeUtilisateur,
                                                 TXiClientServeur_* AProfesseurs,
                                                 TXiClientServeur_* AAutorisationsProfesseur,
                                                 TXiClientServeur_* ACours,
                                                 TXiClientServeur_* ASalles)
    : FPrecisionsDroit(APrecisionsDroit),
      FSalles(ASalles),
      FCours(ACours),
      FAutorisationsProfesseur(AAutorisationsProfesseur),
      FProfesseurs(AProfesseurs),
      FCopiesGroupeUtilisateur(ACopiesGroupeUtilisateur),
      FCopiesUtilisateur(ACopiesUtilisateur) {}

// The counts are compared first, so that one direction of search is enough: with as many
// precisions on both sides and each (right, holder) held once per course, finding all those of the
// first on the second leaves no extra one there.
bool TRequetesPrecisionDroit::MemesPrecisionsCours(uint32_t ANumeroCours1, uint32_t ANumeroCours2) {
  TIndexComparaison_* LIndex = FPrecisionsDroit->IndexSur();
  TypePrecisionDroit LCle;
  LCle.Sur.Genre = GPDS_Cours;
  LCle.Sur.NumeroSur = ANumeroCours1;
  // The key is filled for the target's kind and number, the two fields the count compares.
  const int32_t LNombre1 = LIndex->NbEgaux(&LCle, 2);
  // The kind set above stays in the key; just the course number changes.
  LCle.Sur.NumeroSur = ANumeroCours2;
  const int32_t LNombre2 = LIndex->NbEgaux(&LCle, 2);
  if (LNombre1 != LNombre2) return false;
  if (LNombre1 == 0) return true;
  for (uint32_t n : FPrecisionsDroit->ListerParCours(ANumeroCours1)) {
    const TypePrecisionDroit& r = FPrecisionsDroit->Article(n);
    if (FPrecisionsDroit->Chercher(GPDS_Cours, ANumeroCours2, r.Pour.Genre, r.Pour.NumeroPour,
                                   r.Genre) == 0)
      return false;
  }
  return true;
}

}  // namespace tessaron
