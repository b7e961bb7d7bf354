/*
 * Implements set operations on an array of week sets and arithmetic on a fixed array of week
 * values. The set part works entry by entry and, when two arrays differ in length, stops at the
 * shorter one. The value part walks the weeks of a domain with PourChaqueSemaine and touches only
 * those weeks, except that Initialiser first clears the whole array. The same 32 bits may be read
 * as an integer, a bit set or two words, so a caller has to keep to one reading per array. The
 * last function maps a period kind to its weeks through the year's settings.
 */
#include "school/engine/TableauDomaine.h"

#include <algorithm>

#include "school/base/BaseXiSco.h"
#include "school/model/settings/ParametresAnnee.h"

namespace tessaron {

// --- TTableauDomaine

void TTableauDomaine::Vider() {
  // The entries are emptied but the array keeps its size, so entry numbers stay valid afterwards.
  std::fill(FTabDomaines.begin(), FTabDomaines.end(), TypeDomaine());
}

void TTableauDomaine::Initialiser(const TypeDomaine& AValeurInitiale) {
  std::fill(FTabDomaines.begin(), FTabDomaines.end(), AValeurInitiale);
}

void TTableauDomaine::Copier(const TTableauDomaine& ASource) {
  const size_t n = std::min(FTabDomaines.size(), ASource.FTabDomaines.size());
  std::copy_n(ASource.FTabDomaines.begin(), n, FTabDomaines.begin());
}

void TTableauDomaine::Copier(const TTableauDomaine& ASource, const TypeDomaine& ADomaine) {
  const size_t n = std::min(FTabDomaines.size(), ASource.FTabDomaines.size());
  for (size_t i = 0; i < n; ++i) FTabDomaines[i] = ASource.FTabDomaines[i] * ADomaine;
}

void TTableauDomaine::Inverser() {
  // Subtracting from the full set keeps the result within weeks 1..52, which a plain bitwise
  // complement would not. An entry holding weeks 1..50 becomes weeks 51 and 52.
  const TypeDomaine t = DomaineToutesSemaines();
  for (TypeDomaine& d : FTabDomaines) d = t - d;
}

void TTableauDomaine::Ajouter(int32_t ASemaine, int32_t AIndice) {
  FTabDomaines[Case(AIndice)].AjouterSemaine(ASemaine);
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine, int32_t AIndice) {
  FTabDomaines[Case(AIndice)].AjouterDomaine(ADomaine);
}

void TTableauDomaine::Ajouter(int32_t ASemaine, std::span<const int32_t> AIndices) {
  // An entry number listed twice does no harm, since adding a week to a set that holds it changes
  // nothing.
  for (int32_t i : AIndices) Ajouter(ASemaine, i);
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine, std::span<const int32_t> AIndices) {
  if (ADomaine.EstVide()) return;
  for (int32_t i : AIndices) Ajouter(ADomaine, i);
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine) {
  for (TypeDomaine& d : FTabDomaines) d.AjouterDomaine(ADomaine);
}

void TTableauDomaine::Enlever(const TTableauDomaine& ATableauDomaines) {
  const size_t n = std::min(FTabDomaines.size(), ATableauDomaines.FTabDomaines.size());
  for (size_t i = 0; i < n; ++i) FTabDomaines[i].EnleverDomaine(ATableauDomaines.FTabDomaines[i]);
}

void TTableauDomaine::Enlever(int32_t ASemaine, int32_t AIndice) {
  FTabDomaines[Case(AIndice)].EnleverSemaine(ASemaine);
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine, int32_t AIndice) {
  FTabDomaines[Case(AIndice)].EnleverDomaine(ADomaine);
}

void TTableauDomaine::Enlever(int32_t ASemaine, std::span<const int32_t> AIndices) {
  for (int32_t i : AIndices) Enlever(ASemaine, i);
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine, std::span<const int32_t> AIndices) {
  if (ADomaine.EstVide()) return;
  for (int32_t i : AIndices) Enlever(ADomaine, i);
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine) {
  for (TypeDomaine& d : FTabDomaines) d.EnleverDomaine(ADomaine);
}

void TTableauDomaine::CalculerIntersection(const TTableauDomaine& ATableauDomaines) {
  const size_t n = std::min(FTabDomaines.size(), ATableauDomaines.FTabDomaines.size());
  // Entries past the other array's length keep all their weeks, as if the other array held every
  // week there.
  for (size_t i = 0; i < n; ++i) FTabDomaines[i].Intersecter(ATableauDomaines.FTabDomaines[i]);
}

bool TTableauDomaine::Present(int32_t AIndice, int32_t ASemaine) const {
  return FTabDomaines[Case(AIndice)].Contient(ASemaine);
}

bool TTableauDomaine::Present(int32_t AIndice, const TypeDomaine& ADomaine) const {
  // One common week is enough; the entry need not hold the whole domain.
  return !FTabDomaines[Case(AIndice)].EstDisjoint(ADomaine);
}

TypeEnsembleCardinal TTableauDomaine::IndicesDeLaSemaine(int32_t ASemaine) const {
  TypeEnsembleCardinal r;
  for (size_t i = 0; i < FTabDomaines.size(); ++i)
    if (FTabDomaines[i].Contient(ASemaine)) r.Add(uint32_t(i));
  return r;
}

TypeEnsembleCardinal TTableauDomaine::IndicesAuDomaine(const TypeDomaine& ADomaine) const {
  TypeEnsembleCardinal r;
  if (ADomaine.EstVide()) return r;
  for (size_t i = 0; i < FTabDomaines.size(); ++i)
    if (!FTabDomaines[i].EstDisjoint(ADomaine)) r.Add(uint32_t(i));
  return r;
}

TypeDomaine TTableauDomaine::DomaineAuxIndices(std::span<const int32_t> AIndices) const {
  TypeDomaine r;
  // Union lets the list hold duplicates, and an empty list gives an empty domain.
  for (int32_t i : AIndices) r.AjouterDomaine(FTabDomaines[Case(i)]);
  return r;
}

TypeDomaine TTableauDomaine::DomaineSansIndice() const {
  // Starts from every week and strikes out those each entry holds, stopping once nothing is left.
  // Starting from Masque also keeps the high bits set by the complement out of the result. With
  // entries {1, 2} and {2, 3}, weeks 4..52 remain; an empty array leaves every week.
  uint64_t r = TypeDomaine::Masque;
  for (size_t i = 0; i < FTabDomaines.size() && r; ++i) r &= ~FTabDomaines[i].Valeur();
  return TypeDomaine::DepuisValeur(r);
}

TypeDomaine TTableauDomaine::IntersectionElements() const {
  // The same walk without the complement: a week survives only if each entry holds it, and the
  // loop ends as soon as no week can survive.
  uint64_t r = TypeDomaine::Masque;
  for (size_t i = 0; i < FTabDomaines.size() && r; ++i) r &= FTabDomaines[i].Valeur();
  return TypeDomaine::DepuisValeur(r);
}

// --- TFixedArrayOfTypeValeur

void TFixedArrayOfTypeValeur::SetValeurMot1Hebdomadaire(int32_t ASemaine, int16_t AValeur) {
  // The stored value is one 32-bit integer, so the pair is read, one word changed and the pair
  // written back; this keeps the other word.
  TypeValeur2Mots m = GetValeur2MotsHebdomadaire(ASemaine);
  m.Un = AValeur;
  SetValeur2MotsHebdomadaire(ASemaine, m);
}

void TFixedArrayOfTypeValeur::SetValeurMot2Hebdomadaire(int32_t ASemaine, int16_t AValeur) {
  TypeValeur2Mots m = GetValeur2MotsHebdomadaire(ASemaine);
  m.Deux = AValeur;
  SetValeur2MotsHebdomadaire(ASemaine, m);
}

int32_t TFixedArrayOfTypeValeur::GetValeur(const TypeDomaine& ADomaine,
                                           TypeMinOuMax AMinOuMax) const {
  // Each start value is the neutral one for its comparison, so the first week visited replaces it
  // or equals it.
  int32_t r = AMinOuMax == MM_ValMin ? KMaxInt : KImpossible;
  if (AMinOuMax == MM_ValMin)
    PourChaqueSemaine(ADomaine, [&](int32_t w) { r = std::min(r, FValeurs[size_t(w - 1)]); });
  else
    PourChaqueSemaine(ADomaine, [&](int32_t w) { r = std::max(r, FValeurs[size_t(w - 1)]); });
  return r;
}

TypeBitSetValeur TFixedArrayOfTypeValeur::GetValeurBits(const TypeDomaine& ADomaine) const {
  // The choice is made on the signed integer reading, so a set containing bit 31 reads as negative
  // and comes before any set without it.
  return std::bit_cast<TypeBitSetValeur>(GetValeur2MotsBrut(ADomaine));
}

TypeValeur2Mots TFixedArrayOfTypeValeur::GetValeur2Mots(const TypeDomaine& ADomaine) const {
  // Both words come from the same week. With week 1 at {5, 1} and week 2 at {9, 0}, the integers
  // are 65541 and 9, so {9, 0} is returned. GetValeurMot1 and GetValeurMot2 take their minima
  // separately and would give 5 and 0, a pair that neither week holds.
  return std::bit_cast<TypeValeur2Mots>(GetValeur2MotsBrut(ADomaine));
}

int32_t TFixedArrayOfTypeValeur::GetValeur2MotsBrut(const TypeDomaine& ADomaine) const {
  // The value whose integer reading is the smallest, the first such week.
  bool trouve = false;
  int32_t r = 0;
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    const int32_t v = FValeurs[size_t(w - 1)];
    // The flag marks the first week, because the initial 0 is also a possible value and would
    // otherwise hide a minimum above zero. The strict comparison keeps the earliest week on a tie.
    if (!trouve || v < r) r = v;
    trouve = true;
  });
  return r;
}

int16_t TFixedArrayOfTypeValeur::GetValeurMot1(const TypeDomaine& ADomaine) const {
  int16_t r = KMaxMot;
  PourChaqueSemaine(ADomaine, [&](int32_t w) { r = std::min(r, GetValeurMot1Hebdomadaire(w)); });
  return r;
}

int16_t TFixedArrayOfTypeValeur::GetValeurMot2(const TypeDomaine& ADomaine) const {
  int16_t r = KMaxMot;
  PourChaqueSemaine(ADomaine, [&](int32_t w) { r = std::min(r, GetValeurMot2Hebdomadaire(w)); });
  return r;
}

void TFixedArrayOfTypeValeur::SetValeur(const TypeDomaine& ADomaine, TypeMinOuMax,
                                        int32_t AValeur) {
  PourChaqueSemaine(ADomaine, [&](int32_t w) { FValeurs[size_t(w - 1)] = AValeur; });
}

void TFixedArrayOfTypeValeur::SetValeurMot1(const TypeDomaine& ADomaine, int16_t AValeur) {
  PourChaqueSemaine(ADomaine, [&](int32_t w) { SetValeurMot1Hebdomadaire(w, AValeur); });
}

void TFixedArrayOfTypeValeur::SetValeurMot2(const TypeDomaine& ADomaine, int16_t AValeur) {
  PourChaqueSemaine(ADomaine, [&](int32_t w) { SetValeurMot2Hebdomadaire(w, AValeur); });
}

void TFixedArrayOfTypeValeur::Copier(const TFixedArrayOfTypeValeur& ASource,
                                     const TypeDomaine& ADomaine) {
  PourChaqueSemaine(ADomaine,
                    [&](int32_t w) { FValeurs[size_t(w - 1)] = ASource.FValeurs[size_t(w - 1)]; });
}

void TFixedArrayOfTypeValeur::Copier(const TFixedArrayOfTypeValeur& ASource,
                                     const TypeDomaine& ADomaine, int32_t AValeurEntiere) {
  // KMaxInt acts as a wildcard here, so this overload cannot select just the weeks whose source
  // value is KMaxInt.
  if (AValeurEntiere == KMaxInt) return Copier(ASource, ADomaine);
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    const int32_t v = ASource.FValeurs[size_t(w - 1)];
    // The test is on the source value; weeks that fail it keep what this array already had.
    if (v == AValeurEntiere) FValeurs[size_t(w - 1)] = v;
  });
}

void TFixedArrayOfTypeValeur::RemplacerValeurEntiere(int32_t AAncienneValeur,
                                                     int32_t ANouvelleValeur,
                                                     const TypeDomaine& ADomaineFiltre) {
  PourChaqueSemaine(ADomaineFiltre, [&](int32_t w) {
    int32_t& v = FValeurs[size_t(w - 1)];
    // Each week is tested once against the old value, so a replacement is not itself replaced.
    // Turning 3 into 4 over the values 3, 4, 3 gives 4, 4, 4.
    if (v == AAncienneValeur) v = ANouvelleValeur;
  });
}

void TFixedArrayOfTypeValeur::Initialiser(int32_t AValeurInitiale,
                                          const TypeDomaine& ADomaineFiltre) {
  // SetValeur writes only the weeks of the filter, so the rest must be cleared beforehand.
  FValeurs.fill(0);
  SetValeur(ADomaineFiltre, MM_ValMin, AValeurInitiale);
}

void TFixedArrayOfTypeValeur::Initialiser(int16_t AValeurMot1, int16_t AValeurMot2,
                                          const TypeDomaine& ADomaineFiltre) {
  FValeurs.fill(0);
  SetValeur2Mots(ADomaineFiltre, TypeValeur2Mots{AValeurMot1, AValeurMot2});
}

void TFixedArrayOfTypeValeur::Ajouter(int32_t AValeur, int32_t ASemaine) {
  TMethodesMathematique::IncrementerSansDebordement(FValeurs[Case(ASemaine)], AValeur);
}

void TFixedArrayOfTypeValeur::Ajouter(int32_t AValeur, const TypeDomaine& ADomaine) {
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    TMethodesMathematique::IncrementerSansDebordement(FValeurs[size_t(w - 1)], AValeur);
  });
}

void TFixedArrayOfTypeValeur::Ajouter(const TFixedArrayOfTypeValeur& AValeurs,
                                      const TypeDomaine& ADomaine) {
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    TMethodesMathematique::IncrementerSansDebordement(FValeurs[size_t(w - 1)],
                                                      AValeurs.FValeurs[size_t(w - 1)]);
  });
}

void TFixedArrayOfTypeValeur::Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, int32_t ASemaine) {
  TypeValeur2Mots m = GetValeur2MotsHebdomadaire(ASemaine);
  // The words are added one by one so that nothing carries from the first into the second. With Un
  // at -1 and Deux at 0, adding 1 to Un gives {0, 0}, whereas adding 1 to the 32-bit reading would
  // give {0, 1}.
  TMethodesMathematique::IncrementerSansDebordement(m.Un, AValeurMot1);
  TMethodesMathematique::IncrementerSansDebordement(m.Deux, AValeurMot2);
  SetValeur2MotsHebdomadaire(ASemaine, m);
}

void TFixedArrayOfTypeValeur::Ajouter(int16_t AValeurMot1, int16_t AValeurMot2,
                                      const TypeDomaine& ADomaine) {
  PourChaqueSemaine(ADomaine, [&](int32_t w) { Ajouter(AValeurMot1, AValeurMot2, w); });
}

void TFixedArrayOfTypeValeur::PrendreMaxValeurEntiere(const TFixedArrayOfTypeValeur& AValeurs,
                                                      const TypeDomaine& ADomaine) {
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    int32_t& v = FValeurs[size_t(w - 1)];
    v = std::max(v, AValeurs.FValeurs[size_t(w - 1)]);
  });
}

namespace {

// The integer consumption rule on one value; true while something is left.
template <class T>
bool ConsommerEntier(T& AValeur, T AQuantite) {
  // A value at or below zero is left alone and gives true, so false marks only the call that
  // brings a positive value to zero. Starting at 5, removing 3 leaves 2 and gives true, removing 2
  // leaves 0 and gives false, and removing 1 more leaves 0 and gives true.
  if (AValeur <= 0) return true;
  // Comparing before subtracting stops the value at zero instead of letting it go negative.
  if (AQuantite >= AValeur) {
    AValeur = 0;
    return false;
  }
  // The cast is needed for the 16-bit words, whose subtraction is done in int.
  AValeur = T(AValeur - AQuantite);
  return true;
}

}  // namespace

bool TFixedArrayOfTypeValeur::Enlever(int32_t AValeur, int32_t ASemaine) {
  return ConsommerEntier(FValeurs[Case(ASemaine)], AValeur);
}

TypeDomaine TFixedArrayOfTypeValeur::Enlever(int32_t AValeur, const TypeDomaine& ADomaine) {
  TypeDomaine r;
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    // Collects the weeks that this very call brings to zero; weeks already at zero are not listed.
    if (!Enlever(AValeur, w)) r.AjouterSemaine(w);
  });
  return r;
}

bool TFixedArrayOfTypeValeur::EnleverBits(TypeBitSetValeur AValeur, int32_t ASemaine) {
  TypeBitSetValeur v = GetValeurBitsHebdomadaire(ASemaine);
  // Same convention as ConsommerEntier: a set that is already empty gives true, so its week is not
  // reported as used up again.
  if (v == 0) return true;
  // Bits absent from the value are ignored. From bits 1 and 2, removing bit 1 leaves bit 2 and
  // gives true; removing bit 2 then empties the set and gives false.
  v &= ~AValeur;
  SetValeurBitsHebdomadaire(ASemaine, v);
  return v != 0;
}

TypeDomaine TFixedArrayOfTypeValeur::EnleverBits(TypeBitSetValeur AValeur,
                                                 const TypeDomaine& ADomaine) {
  TypeDomaine r;
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    if (!EnleverBits(AValeur, w)) r.AjouterSemaine(w);
  });
  return r;
}

bool TFixedArrayOfTypeValeur::Enlever(int16_t AValeurMot1, int16_t AValeurMot2, int32_t ASemaine) {
  TypeValeur2Mots m = GetValeur2MotsHebdomadaire(ASemaine);
  // From {3, 4}, removing {3, 1} brings Un to 0, gives false and leaves Deux at 4. From {0, 4},
  // the same removal passes the first step, since Un was already at zero, and leaves {0, 3} with
  // true.
  bool r = ConsommerEntier<int16_t>(m.Un, AValeurMot1);
  // The second word is consumed only while the first still has something.
  if (r) r = ConsommerEntier<int16_t>(m.Deux, AValeurMot2);
  // Written back in both outcomes, otherwise a word just brought to zero would keep its old value.
  SetValeur2MotsHebdomadaire(ASemaine, m);
  return r;
}

TypeDomaine TFixedArrayOfTypeValeur::Enlever(int16_t AValeurMot1, int16_t AValeurMot2,
                                             const TypeDomaine& ADomaine) {
  TypeDomaine r;
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    if (!Enlever(AValeurMot1, AValeurMot2, w)) r.AjouterSemaine(w);
  });
  return r;
}

// --- Periods

TypeDomaine DomaineDeLaPeriode(const TBaseXiSco& ABase, TypeGenrePeriode APeriode) {
  const TParametresAnnee* p = ABase.ParametresAnnee();
  switch (APeriode) {
    case TypeGenrePeriode::SemaineA:
      return p->GetDomaineFrequence(TypeFrequencePlace::QZ1);
    case TypeGenrePeriode::SemaineB:
      return p->GetDomaineFrequence(TypeFrequencePlace::QZ2);
    case TypeGenrePeriode::SemaineAB:
      return p->GetDomaineFrequence(TypeFrequencePlace::H);
    default:
      // With an empty domain, walks by PourChaqueSemaine do nothing, so an unlisted kind selects
      // no week.
      return TypeDomaine();
  }
}

}  // namespace tessaron
