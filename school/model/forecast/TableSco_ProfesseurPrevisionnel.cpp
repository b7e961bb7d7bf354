// The forecast teacher needs.
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"

namespace tessaron {

// Keeps the forecast teacher rows and finds them through indexes created once, here. A lookup
// fills a key record with an index's leading field and matches on that field alone, so the field
// order of each index decides which searches it can serve. The target tables are plain pointers
// that may be null, and each use tests them first. From a row the code can step to its
// alignment-subject row and on to the alignment, with 0 standing for a missing step.
TXiProfesseurPrevisionnel_Base::TXiProfesseurPrevisionnel_Base(
    TXiAlignementMatierePrevisionnel* AAlignementsMatiere, TXiDiscipline* ADisciplines,
    TXiClientServeur_* AProfesseurs)
    : TXiSco<TypeProfesseurPrevisionnel>(0),
      FAlignementsMatiere(AAlignementsMatiere),
      FDisciplines(ADisciplines),
      FProfesseurs(AProfesseurs) {
  FIndexActifAlignementMatiere = CreerIndex(false, {u"!Desactive", u"NumeroAlignementMatiere"});
  FIndexAlignementMatiere = CreerIndex(false, {u"NumeroAlignementMatiere"});
  FIndexProfSouhaite =
      CreerIndex(false, {u"NumeroProfSouhaite", u"NumeroProfPropose", u"NumeroAlignementMatiere"});
  FIndexProfPropose =
      CreerIndex(false, {u"NumeroProfPropose", u"NumeroProfSouhaite", u"NumeroAlignementMatiere"});
  FIndexDiscipline =
      CreerIndex(false, {u"NumeroDiscipline", u"NumeroProfSouhaite", u"NumeroProfPropose"});
  FIndexEtatRattache = CreerIndex(false, {u"EtatService", u"EstRattache"});
}

void TXiProfesseurPrevisionnel_Base::DeclarerReferencements() {
  TXiSco<TypeProfesseurPrevisionnel>::DeclarerReferencements();
  if (FAlignementsMatiere)
    DeclarerReference({u"NumeroAlignementMatiere"}, FAlignementsMatiere, true);
  if (FDisciplines) DeclarerReference({u"NumeroDiscipline"}, FDisciplines, true);
  if (FProfesseurs) {
    // Wished and proposed teacher are separate fields of the row, so each needs its own reference
    // to the same table.
    DeclarerReference({u"NumeroProfPropose"}, FProfesseurs, true);
    DeclarerReference({u"NumeroProfSouhaite"}, FProfesseurs, true);
  }
}

void TXiProfesseurPrevisionnel::ValeursParDefaut(TypeProfesseurPrevisionnel& AEnregistrement) {
  TXiProfesseurPrevisionnel_Base::ValeursParDefaut(AEnregistrement);
  // Set after the inherited defaults, so that 0 wins over whatever they put there.
  AEnregistrement.NumeroDiscipline = 0;
}

std::vector<uint32_t> TXiProfesseurPrevisionnel::ListerParAlignementMatiere(
    uint32_t AAlignementMatiere) {
  TypeProfesseurPrevisionnel LCle;
  LCle.NumeroAlignementMatiere = AAlignementMatiere;
  return FIndexAlignementMatiere->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiProfesseurPrevisionnel::ListerParDiscipline(uint32_t ADiscipline) {
  TypeProfesseurPrevisionnel LCle;
  LCle.NumeroDiscipline = ADiscipline;
  // The index goes on with the wished and proposed teachers; matching 1 field leaves both free.
  return FIndexDiscipline->ChercherNumeros(&LCle, 1);
}

uint32_t TXiProfesseurPrevisionnel::GetNumeroAlignementMatiere(uint32_t ANumero) const {
  const TypeProfesseurPrevisionnel* r = TrouverArticle(ANumero);
  // 0 also comes back for a row that exists but names no alignment subject.
  return r ? r->NumeroAlignementMatiere : 0;
}

uint32_t TXiProfesseurPrevisionnel::GetNumeroAlignement(uint32_t ANumero) const {
  const uint32_t m = GetNumeroAlignementMatiere(ANumero);
  if (m == 0 || !AlignementsMatiere()) return 0;
  // Second step of the path: if row 12 names alignment subject 5 and row 5 names alignment 3, the
  // answer is 3.
  const TypeAlignementMatierePrevisionnel* a = AlignementsMatiere()->TrouverArticle(m);
  return a ? a->NumeroAlignementPrev : 0;
}

// Changes only the record passed in, and leaves its wished and proposed teachers as they are.
void TXiProfesseurPrevisionnel::ReinitialiserRepartition(
    TypeProfesseurPrevisionnel& AEnregistrement) {
  AEnregistrement.EtatService = NonAttribue;
  AEnregistrement.CauseEchec = ceInconnu;
  AEnregistrement.EstRattache = false;
}

}  // namespace tessaron
