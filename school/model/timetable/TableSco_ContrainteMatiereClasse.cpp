// The subject constraints of classes.
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"

#include <algorithm>

namespace tessaron {

// Keeps the subject constraints of classes and finds them by class, by subject or by both. The
// constructor creates four indexes; each query then fills a key record and tells one index how
// many of its leading fields to compare, so the field orders given to CreerIndex decide which
// questions can be asked. Queries answer row numbers, with 0 or an empty list for none. The
// classes and subjects tables are optional, and the two declaring methods pass over the one that
// is missing.
TXiContrainteMatiereClasse_Base::TXiContrainteMatiereClasse_Base(TypeCibleAvecVide AClasses,
                                                                 TXiMatiere* AMatieres)
    : TXiSco<TypeContrainteMatiereClasse>(0), FClasses(std::move(AClasses)), FMatieres(AMatieres) {
  // Class and first subject, then second subject, must stay in front:
  // ContraintesDeClasseEtMatieres compares the first 2 or 3 fields. With Incompatibilite moved
  // ahead of the subjects those prefixes would select by kind instead.
  FIndexClasseMatieres =
      CreerIndex(true, {u"NumeroClasse", u"NumeroMatiere1", u"NumeroMatiere2", u"Incompatibilite"});
  FIndexMatieresClasse = CreerIndex(false, {u"NumeroMatiere1", u"NumeroMatiere2", u"NumeroClasse"});
  FIndexClasseMatiere2 =
      CreerIndex(false, {u"NumeroClasse", u"NumeroMatiere2", u"Incompatibilite"});
  // No other index starts with NumeroMatiere2, so a search by second subject alone needs this one.
  FIndexMatiere2 = CreerIndex(false, {u"NumeroMatiere2"});
}

void TXiContrainteMatiereClasse_Base::DeclarerReferencements() {
  TXiSco<TypeContrainteMatiereClasse>::DeclarerReferencements();
  if (FClasses.Table) DeclarerReference({u"NumeroClasse"}, FClasses.Table, true);
  if (FMatieres) {
    DeclarerReference({u"NumeroMatiere1"}, FMatieres, false);
    DeclarerReference({u"NumeroMatiere2"}, FMatieres, false);
  }
}

void TXiContrainteMatiereClasse_Base::DeclarerValeursInterdites() {
  TXiSco<TypeContrainteMatiereClasse>::DeclarerValeursInterdites();
  if (FClasses.Table)
    if (const uint32_t n = FClasses.LireNumeroVide()) AjouterValeurInterdite(u"NumeroClasse", n);
  // A number of 0 declares nothing. The same test above leaves NumeroClasse 0 usable, which is how
  // a constraint for every class is stored.
  if (FMatieres)
    if (const uint32_t n = FMatieres->NumeroMatiereVide()) {
      AjouterValeurInterdite(u"NumeroMatiere1", n);
      AjouterValeurInterdite(u"NumeroMatiere2", n);
    }
}

bool TXiContrainteMatiereClasse_Base::ChercherContrainte(
    uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
    TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t& ANumero) {
  TypeContrainteMatiereClasse LCle;
  LCle.NumeroClasse = AClasse;
  LCle.NumeroMatiere1 = AMatiere1;
  LCle.NumeroMatiere2 = AMatiere2;
  LCle.Incompatibilite = AIncompatibilite;
  ANumero = FIndexClasseMatieres->Chercher(&LCle, 0);
  return ANumero != 0;
}

bool TXiContrainteMatiereClasse_Base::ExisteContrainte(
    uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
    TypeIncompatibiliteMatiereClasse AIncompatibilite) {
  uint32_t n = 0;
  return ChercherContrainte(AClasse, AMatiere1, AMatiere2, AIncompatibilite, n);
}

bool TXiContrainteMatiereClasse_Base::Incompatibilite(
    const TypeContrainteMatiereClasse& AContrainte, uint32_t& ANumero) {
  ANumero = 0;
  // Swapping a subject with itself gives the same key, so a stored constraint would be reported as
  // conflicting with itself.
  if (AContrainte.NumeroMatiere1 == AContrainte.NumeroMatiere2) return false;
  if (CIncompatibilitesOrientees.Contient(AContrainte.Incompatibilite)) return false;
  // For subjects 5 and 8 this looks for a row holding 8 and 5; a row holding 5 and 8 is not
  // reported.
  return ChercherContrainte(AContrainte.NumeroClasse, AContrainte.NumeroMatiere2,
                            AContrainte.NumeroMatiere1, AContrainte.Incompatibilite, ANumero);
}

std::vector<uint32_t> TXiContrainteMatiereClasse_Base::ListerContraintesDeClasse(uint32_t AClasse) {
  TypeContrainteMatiereClasse LCle;
  LCle.NumeroClasse = AClasse;
  // The class is matched exactly: constraints without class come out only for AClasse 0, not along
  // with those of class 3.
  return FIndexClasseMatiere2->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiContrainteMatiereClasse_Base::ListerContraintesDeMatiere(
    uint32_t AMatiere) {
  TypeContrainteMatiereClasse LCle;
  LCle.NumeroMatiere1 = AMatiere;
  LCle.NumeroMatiere2 = AMatiere;
  std::vector<uint32_t> r = FIndexMatieresClasse->ChercherNumeros(&LCle, 1);
  const std::vector<uint32_t> LSecondes = FIndexMatiere2->ChercherNumeros(&LCle, 1);
  r.insert(r.end(), LSecondes.begin(), LSecondes.end());
  // A constraint of a subject with itself is found by both searches, and std::unique removes only
  // adjacent repeats. So 4, 9 then 2, 9 is sorted to 2, 4, 9, 9 and ends as 2, 4, 9.
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

namespace {

// The entries equal to the key on its first ANiveau fields, in index order.
void NumerosEgaux(TIndexComparaison_& AIndex, const TypeContrainteMatiereClasse& ACle, int ANiveau,
                  std::vector<uint32_t>& ANumeros) {
  ANumeros.clear();
  bool trouve = false;
  const int32_t debut = AIndex.ChercherPosition(&ACle, ANiveau, trouve);
  if (!trouve) return;
  // Equal entries are adjacent in the index, so they occupy ranks debut to debut + n - 1.
  const int32_t n = AIndex.NbEgaux(&ACle, ANiveau);
  for (int32_t i = 0; i < n; ++i) ANumeros.push_back(AIndex.NumeroDeRang(debut + i));
}

}  // namespace

void TXiContrainteMatiereClasse_Base::ContraintesDeClasseEtMatieres(
    uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2, bool AAvecMatiere2,
    std::vector<uint32_t>& ANumeros) {
  TypeContrainteMatiereClasse LCle;
  LCle.NumeroClasse = AClasse;
  LCle.NumeroMatiere1 = AMatiere1;
  LCle.NumeroMatiere2 = AMatiere2;
  // At level 2 AMatiere2 is in the key but not compared, so its value does not matter.
  NumerosEgaux(*FIndexClasseMatieres, LCle, AAvecMatiere2 ? 3 : 2, ANumeros);
}

void TXiContrainteMatiereClasse_Base::ContraintesDeClasseEtMatiere2(
    uint32_t AClasse, uint32_t AMatiere2, TypeIncompatibiliteMatiereClasse AIncompatibilite,
    std::vector<uint32_t>& ANumeros) {
  TypeContrainteMatiereClasse LCle;
  LCle.NumeroClasse = AClasse;
  LCle.NumeroMatiere2 = AMatiere2;
  LCle.Incompatibilite = AIncompatibilite;
  NumerosEgaux(*FIndexClasseMatiere2, LCle, 3, ANumeros);
}

void TXiContrainteMatiereClasse::ValeursParDefaut(TypeContrainteMatiereClasse& AEnregistrement) {
  TXiContrainteMatiereClasse_Base::ValeursParDefaut(AEnregistrement);
  // A bare TypeContrainteMatiereClasse starts with MemeDemiJournee; only a row that went through
  // this method starts with Rien.
  AEnregistrement.Incompatibilite = Rien;
  AEnregistrement.GenreSuccessionImposee = gsiAucune;
}

}  // namespace tessaron
