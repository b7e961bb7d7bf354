// The query object over pupils' memberships over time. Groups are walked
// with the set of groups already met, so that a group that contains itself,
// directly or through others, ends.
#include "school/queries/life/RequetesEleve.h"

#include <algorithm>
#include <cmath>

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/queries/life/CachePartiesLiees.h"

namespace tessaron {

namespace {

void TrierUniquesEleve(TypeTableauNumeros& A) {
  std::sort(A.begin(), A.end());
  // std::unique drops equal neighbours, hence the sort before it.
  A.erase(std::unique(A.begin(), A.end()), A.end());
}

// Union of two tables. The whole target is sorted again, so neither side needs to be in order: 2,
// 5 joined with 5, 1 gives 1, 2, 5. An empty addition leaves the target untouched, without sorting
// it.
void AjouterTrieEleve(TypeTableauNumeros& ACible, const TypeTableauNumeros& AAjout) {
  if (AAjout.empty()) return;
  ACible.insert(ACible.end(), AAjout.begin(), AAjout.end());
  TrierUniquesEleve(ACible);
}

// A binary search: the table must be in ascending order, as AjouterTrieEleve leaves it.
bool ContientTrieEleve(const TypeTableauNumeros& A, uint32_t AValeur) {
  return std::binary_search(A.begin(), A.end(), AValeur);
}

double MaxDateEleve(double A, double B) {
  return A < B ? B : A;
}
double MinDateEleve(double A, double B) {
  return B < A ? B : A;
}

}  // namespace

// The groups met on the way down a group's components.
class TRequetesEleve::TGroupesVus {
 public:
  // False when the group was met already.
  bool Entrer(uint32_t AGroupe) {
    // A group stays in the list after its branch has been walked. One reached by two paths is
    // therefore walked once, which changes nothing in a union, as the first visit has already
    // brought its content.
    if (std::find(FGroupes.begin(), FGroupes.end(), AGroupe) != FGroupes.end()) return false;
    FGroupes.push_back(AGroupe);
    return true;
  }

 private:
  std::vector<uint32_t> FGroupes;
};

TRequetesEleve::TRequetesEleve(TParametresAnnee* AParametresAnnee, TXiClasse* AClasses,
                               TXiClientServeur_* AEleves, TXiClientServeur_* AEtablissementsBase,
                               TXiGroupe* AGroupes, TXiPartieDeClasse* AParties,
                               TXiClientServeur_* APeriodesNotation,
                               TXiRelationGroupeComposante* AComposantes,
                               TXiRelationRessourceEleve* ARelations, TXiNiveau* ANiveaux)
    : FParametresAnnee(AParametresAnnee),
      FClasses(AClasses),
      FEleves(AEleves),
      FEtablissementsBase(AEtablissementsBase),
      FGroupes(AGroupes),
      FParties(AParties),
      FPeriodesNotation(APeriodesNotation),
      FComposantes(AComposantes),
      FRelations(ARelations),
      FNiveaux(ANiveaux),
      FCachePartiesLiees(std::make_unique<TCachePartiesLiees>(this)) {
  // Stays null when the table is absent or of another type. ChercherEleveCorrespondant then
  // answers 0, while the membership queries work without it.
  FTableEleves = dynamic_cast<TXiEleve*>(FEleves);
  if (FEleves) {
    const TInfoChamp* c = FEleves->GetInfosChamps().GetInfoChamp(u"NumeroDefautEtablissementBase");
    // The field is later read straight from the record as a uint32_t, so one of another size is
    // not kept.
    if (c && c->Size() == sizeof(uint32_t)) FChampEtablissementEleve = c;
  }
  if (FPeriodesNotation) {
    const TInfoChamp* d = FPeriodesNotation->GetInfosChamps().GetInfoChamp(u"DateDebut");
    const TInfoChamp* f = FPeriodesNotation->GetInfosChamps().GetInfoChamp(u"DateFin");
    // Both fields are kept or neither is, which lets DatesPeriodeNotation test the first one alone
    // before it reads the two.
    if (d && f && d->Size() == sizeof(double) && f->Size() == sizeof(double)) {
      FChampDebutPeriode = d;
      FChampFinPeriode = f;
    }
  }
}

// Defaulted here, where the class of the linked parts cache is complete, as deleting it through a
// smart pointer requires.
TRequetesEleve::~TRequetesEleve() = default;

bool TRequetesEleve::SontPartiesLiees(const TypeDateEffet& ADateEffet, uint32_t AP1, uint32_t AP2) {
  return FCachePartiesLiees->SontPartiesLiees(ADateEffet, AP1, AP2);
}

void TRequetesEleve::ViderCachePartiesLiees() {
  FCachePartiesLiees->ViderCachePartiesLiees();
}

// --- Helpers.

uint32_t TRequetesEleve::ClasseDePartie(uint32_t APartie) const {
  return FParties->ArticleExiste(APartie) ? FParties->Article(APartie).NumeroClasse : 0;
}

// An absent part counts as not GAEV, so the mode mgSansGAEV does not filter it out.
bool TRequetesEleve::EstPartieGAEV(uint32_t APartie) const {
  return FParties->ArticleExiste(APartie) && FParties->EstPartieGaev(APartie);
}

// One GAEV part among the direct components makes the whole group GAEV. A nested group is not
// opened to look for one. A group without components has nothing to judge by, so the flag on its
// own record decides.
bool TRequetesEleve::EstGroupeGAEV(uint32_t AGroupe) {
  const std::vector<TypeGenreRessourceEtNumero> c = FComposantes->ListeComposantesDuGroupe(AGroupe);
  if (c.empty())
    return FGroupes->ArticleExiste(AGroupe) && FGroupes->Article(AGroupe).MAJAutoDepuisKIV;
  return std::any_of(c.begin(), c.end(), [&](const TypeGenreRessourceEtNumero& x) {
    return x.Genre == TypeGenreRessource::PartieDivision && EstPartieGAEV(x.Numero);
  });
}

// On false the two dates are left unwritten, so callers must test the result before using them.
bool TRequetesEleve::DatesPeriodeNotation(uint32_t APeriode, TDateTime& ADebut,
                                          TDateTime& AFin) const {
  if (!FChampDebutPeriode) return false;
  const void* r = FPeriodesNotation->Enregistrement(APeriode);
  if (!r) return false;
  ADebut = *static_cast<const double*>(FChampDebutPeriode->Adresse(r));
  AFin = *static_cast<const double*>(FChampFinPeriode->Adresse(r));
  return true;
}

// Turns memberships into normalised intervals. The caller has already chosen the memberships that
// meet the period; ABorne says whether they are also cut to it. A membership from 10 to 50 seen
// over 20 to 30 gives 20 to 30 when cut, and 10 to 50 otherwise.
void TRequetesEleve::IntervallesDesRelations(const std::vector<uint32_t>& ARelations,
                                             TDateTime ADebut, TDateTime AFin, bool ABorne,
                                             TIntervalDatetimeDynArray& AIntervalles) const {
  AIntervalles.clear();
  for (uint32_t n : ARelations) {
    const TypeRelationRessourceEleve& r = FRelations->Article(n);
    TypeIntervalDateTime i{r.DateDebut, r.DateFin};
    if (ABorne) {
      i.DateDebut = MaxDateEleve(i.DateDebut, ADebut);
      i.DateFin = MinDateEleve(i.DateFin, AFin);
    }
    AIntervalles.push_back(i);
  }
  // Several memberships can touch or overlap. Callers such as EstEleveDansClasse count and compare
  // the resulting intervals, so they must not see the raw list.
  AIntervalles = NormaliserIntervalles(AIntervalles);
}

// The counterpart of IntervallesDesRelations in weeks, with the same meaning of ABorne. The domain
// is emptied first, so it holds these memberships and nothing the caller had in it.
void TRequetesEleve::DomaineDesRelations(const std::vector<uint32_t>& ARelations, TDateTime ADebut,
                                         TDateTime AFin, bool ABorne, TypeDomaine& ADomaine) const {
  ADomaine.Vider();
  for (uint32_t n : ARelations) {
    const TypeRelationRessourceEleve& r = FRelations->Article(n);
    double d = r.DateDebut, f = r.DateFin;
    if (ABorne) {
      d = MaxDateEleve(d, ADebut);
      f = MinDateEleve(f, AFin);
    }
    bool LOk;
    // The week of a date is found by comparing reals: an open end gives
    // the last week.
    ADomaine.AjouterIntervalle(FParametresAnnee->NumeroSemaineDeDate(d, LOk),
                               FParametresAnnee->NumeroSemaineDeDate(f, LOk));
  }
}

// --- Pupils of a resource.

void TRequetesEleve::ElevesDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                       TDateTime ADebut, TDateTime AFin, TypeModeGAEV AMode,
                                       TypeTableauNumeros& AEleves) {
  // A fresh set for each question: a group met while answering an earlier one must be walked
  // again.
  TGroupesVus LVus;
  ElevesDeRessourceSansBoucle(AGenre, ARessource, ADebut, AFin, AMode, LVus, AEleves);
}

// Dispatch by kind, and the middle step of the recursion: a group goes on to
// ElevesDeGroupeSansBoucle, which comes back here for its components with the same AVus. A kind
// other than class, part or group leaves the table empty.
void TRequetesEleve::ElevesDeRessourceSansBoucle(TypeGenreRessource AGenre, uint32_t ARessource,
                                                 TDateTime ADebut, TDateTime AFin,
                                                 TypeModeGAEV AMode, TGroupesVus& AVus,
                                                 TypeTableauNumeros& AEleves) {
  AEleves.clear();
  switch (AGenre) {
    case TypeGenreRessource::Classe:
      ElevesDeClasse(ARessource, false, ADebut, AFin, AEleves);
      return;
    case TypeGenreRessource::PartieDivision:
      ElevesDePartieDeClasse(ARessource, AMode, ADebut, AFin, AEleves);
      return;
    case TypeGenreRessource::Groupe:
      break;
    default:
      return;
  }
  const bool LGaev = EstGroupeGAEV(ARessource);
  // In this mode a GAEV group stands for the whole of its classes, so its components are not
  // walked and the union of the pupils of those classes is returned.
  if (AMode == TypeModeGAEV::mgGAEVClasseEntiere && LGaev) {
    TypeTableauNumeros LClasse;
    for (uint32_t c : FComposantes->EnsembleClassesDuGroupe(ARessource)) {
      ElevesDeClasse(c, false, ADebut, AFin, LClasse);
      AjouterTrieEleve(AEleves, LClasse);
    }
    return;
  }
  // The mode judges a group as a whole before its components are seen. With mgSansGAEV a GAEV
  // group brings nobody, not even the pupils of an ordinary part inside it.
  if ((AMode == TypeModeGAEV::mgSansGAEV && LGaev) ||
      (AMode == TypeModeGAEV::mgSeulementGAEV && !LGaev))
    return;
  ElevesDeGroupeSansBoucle(ARessource, AMode, ADebut, AFin, AVus, AEleves);
}

void TRequetesEleve::ElevesDeRessourceSurAnnee(TypeGenreRessource AGenre, uint32_t ARessource,
                                               TypeModeGAEV AMode, TypeTableauNumeros& AEleves) {
  ElevesDeRessource(AGenre, ARessource, FParametresAnnee->GetPremiereDate(),
                    FParametresAnnee->GetDerniereDate(), AMode, AEleves);
}

// A pupil present in one of the intervals is enough. The intervals are asked one by one, so
// presence in the gaps between them does not count.
void TRequetesEleve::ElevesDeRessourceSurIntervalles(TypeGenreRessource AGenre, uint32_t ARessource,
                                                     const TIntervalDatetimeDynArray& AIntervalles,
                                                     TypeModeGAEV AMode,
                                                     TypeTableauNumeros& AEleves) {
  AEleves.clear();
  TypeTableauNumeros LEleves;
  for (const TypeIntervalDateTime& i : AIntervalles) {
    ElevesDeRessource(AGenre, ARessource, i.DateDebut, i.DateFin, AMode, LEleves);
    AjouterTrieEleve(AEleves, LEleves);
  }
}

// Goes straight to the components, without the test of AMode that ElevesDeRessource makes on the
// group itself. Here the mode acts on the components alone.
void TRequetesEleve::ElevesDeGroupe(uint32_t AGroupe, TypeModeGAEV AMode, TDateTime ADebut,
                                    TDateTime AFin, TypeTableauNumeros& AEleves) {
  TGroupesVus LVus;
  ElevesDeGroupeSansBoucle(AGroupe, AMode, ADebut, AFin, LVus, AEleves);
}

void TRequetesEleve::ElevesDeGroupeSansBoucle(uint32_t AGroupe, TypeModeGAEV AMode,
                                              TDateTime ADebut, TDateTime AFin, TGroupesVus& AVus,
                                              TypeTableauNumeros& AEleves) {
  AEleves.clear();
  // A group already met brings an empty table and not an error, so the union above it goes on with
  // the next component.
  if (!AVus.Entrer(AGroupe)) return;
  TypeTableauNumeros LComposante;
  for (const TypeGenreRessourceEtNumero& c : FComposantes->ListeComposantesDuGroupe(AGroupe)) {
    // The call empties LComposante before filling it, which is why one table can serve the whole
    // loop.
    ElevesDeRessourceSansBoucle(c.Genre, c.Numero, ADebut, AFin, AMode, AVus, LComposante);
    AjouterTrieEleve(AEleves, LComposante);
  }
}

// A period whose dates cannot be read gives an empty table.
void TRequetesEleve::ElevesDeGroupeSurPeriodeNotation(uint32_t AGroupe, TypeModeGAEV AMode,
                                                      uint32_t APeriode,
                                                      TypeTableauNumeros& AEleves) {
  AEleves.clear();
  TDateTime d, f;
  if (DatesPeriodeNotation(APeriode, d, f)) ElevesDeGroupe(AGroupe, AMode, d, f, AEleves);
}

// Pupils reached through several components count once, since the union keeps a number a single
// time.
int32_t TRequetesEleve::NombreElevesDeGroupe(uint32_t AGroupe, TypeModeGAEV AMode, TDateTime ADebut,
                                             TDateTime AFin) {
  TypeTableauNumeros e;
  ElevesDeGroupe(AGroupe, AMode, ADebut, AFin, e);
  return static_cast<int32_t>(e.size());
}

int32_t TRequetesEleve::NombreElevesDeGroupeSurAnnee(uint32_t AGroupe, TypeModeGAEV AMode) {
  return NombreElevesDeGroupe(AGroupe, AMode, FParametresAnnee->GetPremiereDate(),
                              FParametresAnnee->GetDerniereDate());
}

// By default one membership meeting the period is enough. With ASurToutePeriode the pupils found
// are filtered down to those whose membership covers the period from ADebut to AFin.
void TRequetesEleve::ElevesDeClasse(uint32_t AClasse, bool ASurToutePeriode, TDateTime ADebut,
                                    TDateTime AFin, TypeTableauNumeros& AEleves) {
  AEleves = FRelations->EnsembleElevesDeRessourceSurPeriode(AClasse, TypeGenreRessource::Classe,
                                                            ADebut, AFin);
  if (ASurToutePeriode)
    std::erase_if(AEleves,
                  [&](uint32_t e) { return !EstEleveDansClasse(e, AClasse, ADebut, AFin, true); });
}

void TRequetesEleve::ElevesDeClasseALaDate(uint32_t AClasse, TDateTime ADate,
                                           TypeTableauNumeros& AEleves) {
  ElevesDeClasse(AClasse, false, ADate, ADate, AEleves);
}

void TRequetesEleve::ElevesDeClasseSurPeriodeNotation(uint32_t AClasse, uint32_t APeriode,
                                                      TypeTableauNumeros& AEleves) {
  AEleves.clear();
  TDateTime d, f;
  if (DatesPeriodeNotation(APeriode, d, f)) ElevesDeClasse(AClasse, false, d, f, AEleves);
}

int32_t TRequetesEleve::NombreElevesDeClasse(uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
  TypeTableauNumeros e;
  ElevesDeClasse(AClasse, false, ADebut, AFin, e);
  return static_cast<int32_t>(e.size());
}

// The pupils of a part as AMode sees it: mgTous reads the part's own memberships, and mgSansGAEV
// and mgSeulementGAEV can leave the table empty. EstEleveDansPartieDeClasse and
// DomaineAppartenancePartieDeClasse repeat the same rules, so a change to a mode concerns the
// three together.
void TRequetesEleve::ElevesDePartieDeClasse(uint32_t APartie, TypeModeGAEV AMode, TDateTime ADebut,
                                            TDateTime AFin, TypeTableauNumeros& AEleves) {
  AEleves.clear();
  const bool LGaev = EstPartieGAEV(APartie);
  if ((AMode == TypeModeGAEV::mgSansGAEV && LGaev) ||
      (AMode == TypeModeGAEV::mgSeulementGAEV && !LGaev))
    return;
  // A GAEV part is replaced by its whole class, whatever memberships the part itself has. The part
  // exists at this point, because an absent one is not GAEV.
  if (AMode == TypeModeGAEV::mgGAEVClasseEntiere && LGaev) {
    ElevesDeClasse(ClasseDePartie(APartie), false, ADebut, AFin, AEleves);
    return;
  }
  AEleves = FRelations->EnsembleElevesDeRessourceSurPeriode(
      APartie, TypeGenreRessource::PartieDivision, ADebut, AFin);
}

void TRequetesEleve::ElevesDePartieDeClasseALaDate(uint32_t APartie, TypeModeGAEV AMode,
                                                   TDateTime ADate, TypeTableauNumeros& AEleves) {
  ElevesDePartieDeClasse(APartie, AMode, ADate, ADate, AEleves);
}

int32_t TRequetesEleve::NombreElevesDePartieDeClasse(uint32_t APartie, TypeModeGAEV AMode,
                                                     TDateTime ADebut, TDateTime AFin) {
  TypeTableauNumeros e;
  ElevesDePartieDeClasse(APartie, AMode, ADebut, AFin, e);
  return static_cast<int32_t>(e.size());
}

// Keeps the pupils for whom this class is the one that ClasseDEleve picks. A pupil in class 4
// until day 100 and in class 7 until day 200 is returned for class 7 and not for class 4, so
// counts of several classes do not overlap.
void TRequetesEleve::ElevesDeClassePrincipale(uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                              TypeTableauNumeros& AEleves) {
  ElevesDeClasse(AClasse, false, ADebut, AFin, AEleves);
  std::erase_if(AEleves, [&](uint32_t e) { return ClasseDEleve(e, ADebut, AFin) != AClasse; });
}

void TRequetesEleve::ElevesDeClassePrincipaleSurAnnee(uint32_t AClasse,
                                                      TypeTableauNumeros& AEleves) {
  ElevesDeClassePrincipale(AClasse, FParametresAnnee->GetPremiereDate(),
                           FParametresAnnee->GetDerniereDate(), AEleves);
}

// Walks memberships and not pupils, because the group has to be met while the pupil was in the
// class. A membership from 10 to 40 asked over 20 to 60 tests the group from 20 to 40.
void TRequetesEleve::ElevesDeClasseDansGroupe(uint32_t AClasse, uint32_t AGroupe, TDateTime ADebut,
                                              TDateTime AFin, TypeTableauNumeros& AEleves) {
  AEleves.clear();
  for (uint32_t n : FRelations->ListerRelationsDeRessourceSurPeriode(
           AClasse, TypeGenreRessource::Classe, ADebut, AFin)) {
    const TypeRelationRessourceEleve& r = FRelations->Article(n);
    // Skips a pupil already accepted through another membership. One that was refused is tested
    // again, as its next membership covers other dates.
    if (ContientTrieEleve(AEleves, r.NumeroEleve)) continue;
    if (EstEleveDansGroupe(r.NumeroEleve, AGroupe, MaxDateEleve(r.DateDebut, ADebut),
                           MinDateEleve(r.DateFin, AFin), TypeModeGAEV::mgTous))
      AEleves.insert(std::upper_bound(AEleves.begin(), AEleves.end(), r.NumeroEleve),
                     r.NumeroEleve);
  }
}

void TRequetesEleve::ElevesDeClasseDansGroupeSurAnnee(uint32_t AClasse, uint32_t AGroupe,
                                                      TypeTableauNumeros& AEleves) {
  ElevesDeClasseDansGroupe(AClasse, AGroupe, FParametresAnnee->GetPremiereDate(),
                           FParametresAnnee->GetDerniereDate(), AEleves);
}

// The week domain becomes date intervals, and a pupil in the class during one of them is taken. An
// empty list of intervals gives an empty table.
void TRequetesEleve::ElevesDeClasseSurDomaine(uint32_t AClasse, const TypeDomaine& ADomaine,
                                              TypeTableauNumeros& AEleves) {
  AEleves.clear();
  TypeTableauNumeros e;
  for (const TypeIntervalDateTime& i : FParametresAnnee->ListeIntervallesDeDomaine(ADomaine)) {
    ElevesDeClasse(AClasse, false, i.DateDebut, i.DateFin, e);
    AjouterTrieEleve(AEleves, e);
  }
}

void TRequetesEleve::ElevesDePartieDeClasseSurDomaine(uint32_t APartie, const TypeDomaine& ADomaine,
                                                      TypeModeGAEV AMode,
                                                      TypeTableauNumeros& AEleves) {
  AEleves.clear();
  TypeTableauNumeros e;
  for (const TypeIntervalDateTime& i : FParametresAnnee->ListeIntervallesDeDomaine(ADomaine)) {
    ElevesDePartieDeClasse(APartie, AMode, i.DateDebut, i.DateFin, e);
    AjouterTrieEleve(AEleves, e);
  }
}

// First the pupils met anywhere in the domain, then those whose class at the retained date is
// AClasse. A pupil who changed class within the domain is thereby kept for one class, the one held
// at that date.
void TRequetesEleve::ElevesDeClassePrincipaleSurDomaine(uint32_t AClasse,
                                                        const TypeDomaine& ADomaine,
                                                        TDateTime ADateReference,
                                                        TypeTableauNumeros& AEleves) {
  ElevesDeClasseSurDomaine(AClasse, ADomaine, AEleves);
  std::erase_if(AEleves, [&](uint32_t e) {
    return ClasseDEleveSurDomaine(e, ADomaine, ADateReference) != AClasse;
  });
}

// Same two passes as for a class, with AMode given to both. This matters for mgGAEVClasseEntiere:
// the first pass brings the whole class for a GAEV part, and the second finds the part in the
// pupil's list although the pupil may have no membership in it.
void TRequetesEleve::ElevesDePartieDeClassePrincipaleSurDomaine(uint32_t APartie,
                                                                const TypeDomaine& ADomaine,
                                                                TDateTime ADateReference,
                                                                TypeModeGAEV AMode,
                                                                TypeTableauNumeros& AEleves) {
  ElevesDePartieDeClasseSurDomaine(APartie, ADomaine, AMode, AEleves);
  TypeTableauNumeros p;
  std::erase_if(AEleves, [&](uint32_t e) {
    PartiesDeClasseDEleveSurDomaine(e, ADomaine, ADateReference, AMode, p);
    // The binary search relies on the parts of the pupil being in ascending order.
    return !ContientTrieEleve(p, APartie);
  });
}

bool TRequetesEleve::TousElevesDansRessource(std::span<const uint32_t> AEleves, uint32_t ARessource,
                                             TypeGenreRessource AGenre, TDateTime ADate) {
  // Needed because std::all_of answers true for an empty range, while no pupil at all must give
  // false here.
  if (AEleves.empty()) return false;
  return std::all_of(AEleves.begin(), AEleves.end(), [&](uint32_t e) {
    return EstEleveDansRessource(e, AGenre, ARessource, ADate, ADate, TypeModeGAEV::mgTous);
  });
}

// --- Resources of a pupil.

void TRequetesEleve::RessourcesDEleve(TypeGenreRessource AGenre, uint32_t AEleve, TDateTime ADebut,
                                      TDateTime AFin, TypeModeGAEV AMode,
                                      TypeTableauNumeros& ARessources) {
  // Emptied before the choice of kind, so that a kind without a branch returns an empty table and
  // not the caller's old content.
  ARessources.clear();
  switch (AGenre) {
    case TypeGenreRessource::Groupe:
      GroupesDEleve(AEleve, AMode, ADebut, AFin, ARessources);
      break;
    case TypeGenreRessource::Classe:
      ClassesDEleve(AEleve, ADebut, AFin, ARessources);
      break;
    case TypeGenreRessource::PartieDivision:
      PartiesDeClasseDEleve(AEleve, AMode, ADebut, AFin, ARessources);
      break;
    default:
      break;
  }
}

void TRequetesEleve::RessourcesDEleveALaDate(TypeGenreRessource AGenre, uint32_t AEleve,
                                             TDateTime ADate, TypeModeGAEV AMode,
                                             TypeTableauNumeros& ARessources) {
  RessourcesDEleve(AGenre, AEleve, ADate, ADate, AMode, ARessources);
}

void TRequetesEleve::ClassesDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                   TypeTableauNumeros& AClasses) {
  AClasses = FRelations->EnsembleRessourcesDEleveSurPeriode(TypeGenreRessource::Classe, AEleve,
                                                            ADebut, AFin);
}

void TRequetesEleve::ClassesDEleveALaDate(uint32_t AEleve, TDateTime ADate,
                                          TypeTableauNumeros& AClasses) {
  ClassesDEleve(AEleve, ADate, ADate, AClasses);
}

void TRequetesEleve::ClassesDEleveSurAnnee(uint32_t AEleve, TypeTableauNumeros& AClasses) {
  ClassesDEleve(AEleve, FParametresAnnee->GetPremiereDate(), FParametresAnnee->GetDerniereDate(),
                AClasses);
}

// Reads the pupil's part memberships over the period, then lets AMode remove or add parts. The
// period chooses the memberships, and the GAEV test looks at the part itself.
void TRequetesEleve::PartiesDeClasseDEleve(uint32_t AEleve, TypeModeGAEV AMode, TDateTime ADebut,
                                           TDateTime AFin, TypeTableauNumeros& AParties) {
  AParties = FRelations->EnsembleRessourcesDEleveSurPeriode(TypeGenreRessource::PartieDivision,
                                                            AEleve, ADebut, AFin);
  switch (AMode) {
    case TypeModeGAEV::mgSansGAEV:
      std::erase_if(AParties, [&](uint32_t p) { return EstPartieGAEV(p); });
      break;
    case TypeModeGAEV::mgSeulementGAEV:
      std::erase_if(AParties, [&](uint32_t p) { return !EstPartieGAEV(p); });
      break;
    // Adds the GAEV parts of the pupil's classes, even those the pupil has no membership in. This
    // is the other direction of ElevesDePartieDeClasse, where a GAEV part brings its whole class.
    case TypeModeGAEV::mgGAEVClasseEntiere: {
      TypeTableauNumeros LClasses;
      ClassesDEleve(AEleve, ADebut, AFin, LClasses);
      for (uint32_t c : LClasses)
        AjouterTrieEleve(AParties, FParties->EnsemblePartiesGaevDeClasse(c));
      break;
    }
    case TypeModeGAEV::mgTous:
      break;
  }
}

void TRequetesEleve::PartiesDeClasseDEleveALaDate(uint32_t AEleve, TypeModeGAEV AMode,
                                                  TDateTime ADate, TypeTableauNumeros& AParties) {
  PartiesDeClasseDEleve(AEleve, AMode, ADate, ADate, AParties);
}

// Goes upwards: the pupil's classes and parts over the period are found first, then the groups
// that have one of them as a component. AGroupes is the union of these lists, in ascending order
// once something is added.
void TRequetesEleve::GroupesDEleve(uint32_t AEleve, TypeModeGAEV AMode, TDateTime ADebut,
                                   TDateTime AFin, TypeTableauNumeros& AGroupes) {
  AGroupes.clear();
  TypeTableauNumeros LClasses, LParties;
  ClassesDEleve(AEleve, ADebut, AFin, LClasses);
  PartiesDeClasseDEleve(AEleve, AMode, ADebut, AFin, LParties);
  for (uint32_t c : LClasses)
    AjouterTrieEleve(AGroupes,
                     FComposantes->ListerGroupesDeComposante(TypeGenreRessource::Classe, c));
  for (uint32_t p : LParties)
    AjouterTrieEleve(
        AGroupes, FComposantes->ListerGroupesDeComposante(TypeGenreRessource::PartieDivision, p));
  // AMode has already filtered the parts, but a group can also be reached through a class, or
  // through an ordinary part beside a GAEV one. The group itself is therefore tested as well.
  if (AMode == TypeModeGAEV::mgSansGAEV)
    std::erase_if(AGroupes, [&](uint32_t g) { return EstGroupeGAEV(g); });
  else if (AMode == TypeModeGAEV::mgSeulementGAEV)
    std::erase_if(AGroupes, [&](uint32_t g) { return !EstGroupeGAEV(g); });
}

void TRequetesEleve::GroupesDEleveSurAnnee(uint32_t AEleve, TypeModeGAEV AMode,
                                           TypeTableauNumeros& AGroupes) {
  GroupesDEleve(AEleve, AMode, FParametresAnnee->GetPremiereDate(),
                FParametresAnnee->GetDerniereDate(), AGroupes);
}

void TRequetesEleve::GroupesDEleveALaDate(uint32_t AEleve, TypeModeGAEV AMode, TDateTime ADate,
                                          TypeTableauNumeros& AGroupes) {
  GroupesDEleve(AEleve, AMode, ADate, ADate, AGroupes);
}

// Gives 0 without a class at that date. When there are several classes, the first of the set is
// taken.
uint32_t TRequetesEleve::PremiereClasseDEleveALaDate(uint32_t AEleve, TDateTime ADate) {
  TypeTableauNumeros c;
  ClassesDEleveALaDate(AEleve, ADate, c);
  return c.empty() ? 0 : c.front();
}

// Picks one class when the period meets several: the one whose membership ends last, with the end
// read from the record and not cut to AFin. Gives 0 when there is no membership.
uint32_t TRequetesEleve::ClasseDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  uint32_t LClasse = 0;
  double LFin = 0;
  bool LTrouve = false;
  for (uint32_t n : FRelations->ListerRelationsDEleveSurPeriode(AEleve, TypeGenreRessource::Classe,
                                                                ADebut, AFin)) {
    const TypeRelationRessourceEleve& r = FRelations->Article(n);
    // At equal ends the smaller number wins, so the answer does not depend on the order of the
    // list. Class 8 until 120, class 5 until 120 and class 3 until 90 give 5. LTrouve lets the
    // first membership in whatever its end is.
    if (!LTrouve || LFin < r.DateFin || (LFin == r.DateFin && r.NumeroRessource < LClasse)) {
      LTrouve = true;
      LFin = r.DateFin;
      LClasse = r.NumeroRessource;
    }
  }
  return LClasse;
}

uint32_t TRequetesEleve::ClasseDEleveSurAnnee(uint32_t AEleve) {
  return ClasseDEleve(AEleve, FParametresAnnee->GetPremiereDate(),
                      FParametresAnnee->GetDerniereDate());
}

// The domain is reduced to a single date, the reference moved into its intervals when it lies
// outside, and the class is read at that date. Unlike ClasseDEleve, the end of the membership
// plays no part.
uint32_t TRequetesEleve::ClasseDEleveSurDomaine(uint32_t AEleve, const TypeDomaine& ADomaine,
                                                TDateTime ADateReference) {
  const TIntervalDatetimeDynArray i = FParametresAnnee->ListeIntervallesDeDomaine(ADomaine);
  // DateRetenueDansIntervalles would answer 0.0 for no interval, and a class would then be sought
  // at that date.
  if (i.empty()) return 0;
  return PremiereClasseDEleveALaDate(AEleve, DateRetenueDansIntervalles(i, ADateReference));
}

void TRequetesEleve::PartiesDeClasseDEleveSurDomaine(uint32_t AEleve, const TypeDomaine& ADomaine,
                                                     TDateTime ADateReference, TypeModeGAEV AMode,
                                                     TypeTableauNumeros& AParties) {
  // Filled here because the query below does not run when the domain has no interval: the table is
  // then returned empty.
  AParties.clear();
  const TIntervalDatetimeDynArray i = FParametresAnnee->ListeIntervallesDeDomaine(ADomaine);
  if (!i.empty())
    PartiesDeClasseDEleveALaDate(AEleve, AMode, DateRetenueDansIntervalles(i, ADateReference),
                                 AParties);
}

// The domain is first narrowed to the effective dates. When the two do not meet,
// IntervallesSelonDateEffet may give a single day near them, so the result can come from one date
// of the domain.
void TRequetesEleve::RessourcesDEleveSurDomaineSelonDateEffet(
    TypeGenreRessource AGenre, uint32_t AEleve, const TypeDateEffet& ADateEffet,
    const TypeDomaine& ADomaine, TypeModeGAEV AMode, TypeTableauNumeros& ARessources) {
  ARessources.clear();
  TypeTableauNumeros r;
  for (const TypeIntervalDateTime& i : IntervallesSelonDateEffet(
           ADateEffet, FParametresAnnee->ListeIntervallesDeDomaine(ADomaine))) {
    RessourcesDEleve(AGenre, AEleve, i.DateDebut, i.DateFin, AMode, r);
    AjouterTrieEleve(ARessources, r);
  }
}

// Finds what the pupils of the source had while they belonged to it. The pupils are listed over
// the period, then each is asked about the intervals of their own membership.
void TRequetesEleve::RessourcesDesElevesDeRessource(TypeGenreRessource AGenreCible,
                                                    TypeGenreRessource AGenreSource,
                                                    uint32_t ASource, TDateTime ADebut,
                                                    TDateTime AFin,
                                                    TypeTableauNumeros& ARessources) {
  ARessources.clear();
  TypeTableauNumeros LEleves, r;
  TIntervalDatetimeDynArray LIntervalles;
  ElevesDeRessource(AGenreSource, ASource, ADebut, AFin, TypeModeGAEV::mgTous, LEleves);
  for (uint32_t e : LEleves) {
    // The intervals are cut to the period. Asking over the whole period instead would bring in the
    // resources a pupil had before joining the source or after leaving it.
    GetIntervallesAppartenance(e, AGenreSource, ASource, ADebut, AFin, true, LIntervalles);
    for (const TypeIntervalDateTime& i : LIntervalles) {
      RessourcesDEleve(AGenreCible, e, i.DateDebut, i.DateFin, TypeModeGAEV::mgTous, r);
      AjouterTrieEleve(ARessources, r);
    }
  }
}

// Earliest start among the class memberships that meet the period, as recorded and so possibly
// before ADebut. The search starts from DateInfinie, which is also the answer when there is no
// membership.
TDateTime TRequetesEleve::DateEntreeEnClasse(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  double r = DateInfinie;
  for (uint32_t n : FRelations->ListerRelationsDEleveSurPeriode(AEleve, TypeGenreRessource::Classe,
                                                                ADebut, AFin))
    r = MinDateEleve(r, FRelations->Article(n).DateDebut);
  return r;
}

// Latest recorded end among the class memberships that meet the period, possibly after AFin.
// Without a membership the answer is 0.
TDateTime TRequetesEleve::DateSortieDeClasse(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  double r = 0;
  for (uint32_t n : FRelations->ListerRelationsDEleveSurPeriode(AEleve, TypeGenreRessource::Classe,
                                                                ADebut, AFin))
    r = MaxDateEleve(r, FRelations->Article(n).DateFin);
  return r;
}

void TRequetesEleve::NiveauxDEleveSurAnnee(uint32_t AEleve, TypeTableauNumeros& ANiveaux) {
  ANiveaux.clear();
  TypeTableauNumeros c;
  ClassesDEleveSurAnnee(AEleve, c);
  for (uint32_t k : c) {
    if (!FClasses->ArticleExiste(k)) continue;
    // A level number of 0 means that the class has no level, and it is left out.
    if (const uint32_t n = FClasses->Article(k).NumeroNiveau) ANiveaux.push_back(n);
  }
  // Two classes can share a level, and the classes are not in the order of their levels, hence the
  // sort at the end.
  TrierUniquesEleve(ANiveaux);
}

int32_t TRequetesEleve::NombreMaxDemandesFamilleDEleve(uint32_t AEleve, int32_t AEntree) {
  // AEntree indexes the array of limits in the level record. It is checked here at both ends,
  // before the cast to the index type, and a value out of range gives 0.
  if (AEntree < 0 || static_cast<size_t>(AEntree) >= TypeNombreDemandesFamille::size()) return 0;
  TypeTableauNumeros LNiveaux;
  NiveauxDEleveSurAnnee(AEleve, LNiveaux);
  int32_t r = 0;
  for (uint32_t n : LNiveaux) {
    if (!FNiveaux->ArticleExiste(n)) continue;
    // The most generous level wins: a pupil whose classes of the year allow 3 and 5 gets 5. With
    // no level found the result stays 0.
    r = std::max(r, FNiveaux->Article(n).NombreMaxDemandeFamille[static_cast<TypeEtape>(AEntree)]);
  }
  return r;
}

// A class held at the date settles the question by its own establishment, and ADefaut then plays
// no part. Without a class the answer is ADefaut, which the establishment on the pupil's record
// can still turn to false.
bool TRequetesEleve::EstEleveDeLEtablissementALaDate(uint32_t AEleve, uint32_t AEtablissement,
                                                     TDateTime ADate, bool ADefaut) {
  if (const uint32_t c = PremiereClasseDEleveALaDate(AEleve, ADate))
    return FClasses->ArticleExiste(c) &&
           FClasses->Article(c).NumeroEtablissementBase == AEtablissement;
  // The pupil's record is consulted when the default is true, when there is more than one
  // establishment to tell apart, and when the constructor found the field.
  if (ADefaut && FEtablissementsBase && FEtablissementsBase->NbArticles() > 1 &&
      FChampEtablissementEleve) {
    const void* r = FEleves->Enregistrement(AEleve);
    const uint32_t e = r ? *static_cast<const uint32_t*>(FChampEtablissementEleve->Adresse(r)) : 0;
    // A value of 0, from the record or for want of a record, names no establishment and so does
    // not contradict the default.
    if (e != 0 && e != AEtablissement) return false;
  }
  return ADefaut;
}

// --- Membership tests, intervals and week domains.

bool TRequetesEleve::EstEleveDansRessource(uint32_t AEleve, TypeGenreRessource AGenre,
                                           uint32_t ARessource, TDateTime ADebut, TDateTime AFin,
                                           TypeModeGAEV AMode) {
  switch (AGenre) {
    case TypeGenreRessource::Groupe:
      return EstEleveDansGroupe(AEleve, ARessource, ADebut, AFin, AMode);
    case TypeGenreRessource::Classe:
      return EstEleveDansClasse(AEleve, ARessource, ADebut, AFin, false);
    case TypeGenreRessource::PartieDivision:
      return EstEleveDansPartieDeClasse(AEleve, ARessource, ADebut, AFin, AMode);
    default:
      return false;
  }
}

// Two different questions: without ASurToutePeriode one membership meeting the period is enough,
// with it the membership has to fill the period.
bool TRequetesEleve::EstEleveDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                        TDateTime AFin, bool ASurToutePeriode) {
  if (!ASurToutePeriode)
    return !FRelations
                ->ListerRelationsEleveRessourceSurPeriode(AEleve, TypeGenreRessource::Classe,
                                                          ADebut, AFin, AClasse)
                .empty();
  TIntervalDatetimeDynArray i;
  IntervallesAppartenanceClasse(AEleve, AClasse, ADebut, AFin, true, i);
  // The cut intervals must come down to one that equals the period. Over 10 to 20, a membership
  // from 5 to 30 is cut to 10 to 20 and passes, and one from 12 to 30 is cut to 12 to 20 and
  // fails. Without the cut the first would fail too.
  return i.size() == 1 && i[0].DateDebut == ADebut && i[0].DateFin == AFin;
}

bool TRequetesEleve::EstEleveDansClasseALaDate(uint32_t AEleve, uint32_t AClasse, TDateTime ADate) {
  return EstEleveDansClasse(AEleve, AClasse, ADate, ADate, false);
}

bool TRequetesEleve::EstEleveDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut,
                                        TDateTime AFin, TypeModeGAEV AMode) {
  TGroupesVus LVus;
  return EstEleveDansGroupeSansBoucle(AEleve, AGroupe, ADebut, AFin, AMode, LVus);
}

// Descends the components and stops at the first that holds the pupil. AMode acts on the parts
// below and not on a group as such, so a nested GAEV group is still opened whatever the mode.
bool TRequetesEleve::EstEleveDansGroupeSansBoucle(uint32_t AEleve, uint32_t AGroupe,
                                                  TDateTime ADebut, TDateTime AFin,
                                                  TypeModeGAEV AMode, TGroupesVus& AVus) {
  // Answering false here loses nothing: a group already met either held no such pupil, or its walk
  // is still under way further up and goes on with its other components.
  if (!AVus.Entrer(AGroupe)) return false;
  for (const TypeGenreRessourceEtNumero& c : FComposantes->ListeComposantesDuGroupe(AGroupe)) {
    // A nested group is called directly and not through EstEleveDansRessource, which would start a
    // new set of met groups and let a cycle recurse without end.
    const bool LDans =
        c.Genre == TypeGenreRessource::Groupe
            ? EstEleveDansGroupeSansBoucle(AEleve, c.Numero, ADebut, AFin, AMode, AVus)
            : EstEleveDansRessource(AEleve, c.Genre, c.Numero, ADebut, AFin, AMode);
    if (LDans) return true;
  }
  return false;
}

bool TRequetesEleve::EstEleveDansGroupeALaDate(uint32_t AEleve, uint32_t AGroupe, TDateTime ADate) {
  return EstEleveDansGroupe(AEleve, AGroupe, ADate, ADate, TypeModeGAEV::mgTous);
}

// Follows the mode rules of ElevesDePartieDeClasse for one pupil, so that the test and the list
// agree.
bool TRequetesEleve::EstEleveDansPartieDeClasse(uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                                                TDateTime AFin, TypeModeGAEV AMode) {
  const bool LGaev = EstPartieGAEV(APartie);
  if ((AMode == TypeModeGAEV::mgSansGAEV && LGaev) ||
      (AMode == TypeModeGAEV::mgSeulementGAEV && !LGaev))
    return false;
  if (AMode == TypeModeGAEV::mgGAEVClasseEntiere && LGaev)
    return EstEleveDansClasse(AEleve, ClasseDePartie(APartie), ADebut, AFin, false);
  // A membership meeting the period leaves a non-empty cut interval.
  return !FRelations
              ->ListerRelationsEleveRessourceSurPeriode(AEleve, TypeGenreRessource::PartieDivision,
                                                        ADebut, AFin, APartie)
              .empty();
}

// Looks at memberships without regard to dates: a part that had a pupil earlier in the year is not
// without pupils.
bool TRequetesEleve::EstPartieDeClasseSansEleve(uint32_t APartie) {
  return FRelations->ListerRelationsDeRessource(APartie, TypeGenreRessource::PartieDivision)
      .empty();
}

// Gives the dates and not just a yes or no. There is no GAEV mode here: a part answers by its own
// memberships.
void TRequetesEleve::GetIntervallesAppartenance(uint32_t AEleve, TypeGenreRessource AGenre,
                                                uint32_t ARessource, TDateTime ADebut,
                                                TDateTime AFin, bool ABorne,
                                                TIntervalDatetimeDynArray& AIntervalles) {
  switch (AGenre) {
    case TypeGenreRessource::Groupe:
      IntervallesAppartenanceComposantes(AEleve, ARessource, ADebut, AFin, ABorne, AIntervalles);
      break;
    case TypeGenreRessource::Classe:
      IntervallesAppartenanceClasse(AEleve, ARessource, ADebut, AFin, ABorne, AIntervalles);
      break;
    case TypeGenreRessource::PartieDivision:
      IntervallesAppartenancePartieDeClasse(AEleve, ARessource, ADebut, AFin, ABorne, AIntervalles);
      break;
    default:
      // The other branches fill the table themselves, so the remaining kinds have to empty it to
      // drop what the caller had there.
      AIntervalles.clear();
      break;
  }
}

// Class 0 stands for whatever class the pupil has: the intervals then cover the memberships of
// several classes together.
void TRequetesEleve::IntervallesAppartenanceClasse(uint32_t AEleve, uint32_t AClasse,
                                                   TDateTime ADebut, TDateTime AFin, bool ABorne,
                                                   TIntervalDatetimeDynArray& AIntervalles) {
  IntervallesDesRelations(AClasse == 0
                              ? FRelations->ListerRelationsDEleveSurPeriode(
                                    AEleve, TypeGenreRessource::Classe, ADebut, AFin)
                              : FRelations->ListerRelationsEleveRessourceSurPeriode(
                                    AEleve, TypeGenreRessource::Classe, ADebut, AFin, AClasse),
                          ADebut, AFin, ABorne, AIntervalles);
}

void TRequetesEleve::IntervallesAppartenancePartieDeClasse(
    uint32_t AEleve, uint32_t APartie, TDateTime ADebut, TDateTime AFin, bool ABorne,
    TIntervalDatetimeDynArray& AIntervalles) {
  IntervallesDesRelations(FRelations->ListerRelationsEleveRessourceSurPeriode(
                              AEleve, TypeGenreRessource::PartieDivision, ADebut, AFin, APartie),
                          ADebut, AFin, ABorne, AIntervalles);
}

// Gathers the membership in the group over all time first, then applies the period once at the
// top. For an interval from 10 to 50 and a period from 20 to 30, ABorne gives 20 to 30, and
// without it the interval is kept whole because it overlaps.
void TRequetesEleve::IntervallesAppartenanceComposantes(uint32_t AEleve, uint32_t AGroupe,
                                                        TDateTime ADebut, TDateTime AFin,
                                                        bool ABorne,
                                                        TIntervalDatetimeDynArray& AIntervalles) {
  TGroupesVus LVus;
  TIntervalDatetimeDynArray LTous;
  IntervallesComposantesSansBoucle(AEleve, AGroupe, ABorne, LVus, LTous);
  if (ABorne) {
    AIntervalles = IntersectionIntervalles(LTous, {{ADebut, AFin}});
  } else {
    AIntervalles.clear();
    for (const TypeIntervalDateTime& i : LTous)
      if (IntervallesSeChevauchent(i.DateDebut, i.DateFin, ADebut, AFin)) AIntervalles.push_back(i);
  }
}

// Brings together the intervals of the components. Being in one component at a date is being in
// the group, so this is a union and not an intersection.
void TRequetesEleve::IntervallesComposantesSansBoucle(uint32_t AEleve, uint32_t AGroupe,
                                                      bool ABorne, TGroupesVus& AVus,
                                                      TIntervalDatetimeDynArray& AIntervalles) {
  AIntervalles.clear();
  if (!AVus.Entrer(AGroupe)) return;
  TIntervalDatetimeDynArray c;
  // A nested group recurses with the same AVus, since GetIntervallesAppartenance would begin a new
  // set and lose the protection against cycles. The other kinds are asked from 0.0 to DateInfinie,
  // as the real period is applied by the caller.
  for (const TypeGenreRessourceEtNumero& x : FComposantes->ListeComposantesDuGroupe(AGroupe)) {
    if (x.Genre == TypeGenreRessource::Groupe)
      IntervallesComposantesSansBoucle(AEleve, x.Numero, ABorne, AVus, c);
    else
      GetIntervallesAppartenance(AEleve, x.Genre, x.Numero, 0.0, DateInfinie, ABorne, c);
    AIntervalles.insert(AIntervalles.end(), c.begin(), c.end());
  }
  // Components can overlap in time, so the joined list is normalised before the level above uses
  // it.
  AIntervalles = NormaliserIntervalles(AIntervalles);
}

// Gives the outer bounds and ignores gaps: memberships from 10 to 20 and from 40 to 50 give 10 and
// 50, or 15 and 45 when cut to a period from 15 to 45. The result tells whether there was a
// membership at all.
bool TRequetesEleve::BornesAppartenancePartieDeClasse(uint32_t AEleve, uint32_t APartie,
                                                      TDateTime ADebut, TDateTime AFin, bool ABorne,
                                                      TDateTime& APremierDebut,
                                                      TDateTime& ADerniereFin) {
  // Starting values that the first membership replaces. When there is none they remain as a start
  // later than the end, so the dates mean nothing when the result is false.
  APremierDebut = DateInfinie;
  ADerniereFin = 0.0;
  const std::vector<uint32_t> LRelations = FRelations->ListerRelationsEleveRessourceSurPeriode(
      AEleve, TypeGenreRessource::PartieDivision, ADebut, AFin, APartie);
  for (uint32_t n : LRelations) {
    const TypeRelationRessourceEleve& r = FRelations->Article(n);
    APremierDebut = MinDateEleve(APremierDebut, r.DateDebut);
    ADerniereFin = MaxDateEleve(ADerniereFin, r.DateFin);
  }
  if (ABorne) {
    APremierDebut = MaxDateEleve(APremierDebut, ADebut);
    ADerniereFin = MinDateEleve(ADerniereFin, AFin);
  }
  return !LRelations.empty();
}

void TRequetesEleve::DomaineAppartenance(uint32_t AEleve, TypeGenreRessource AGenre,
                                         uint32_t ARessource, TDateTime ADebut, TDateTime AFin,
                                         bool ABorne, TypeModeGAEV AMode, TypeDomaine& ADomaine) {
  switch (AGenre) {
    case TypeGenreRessource::Groupe:
      DomaineAppartenanceGroupe(AEleve, ARessource, ADebut, AFin, ABorne, AMode, ADomaine);
      break;
    case TypeGenreRessource::Classe:
      DomaineAppartenanceClasse(AEleve, ARessource, ADebut, AFin, ABorne, ADomaine);
      break;
    case TypeGenreRessource::PartieDivision:
      DomaineAppartenancePartieDeClasse(AEleve, ARessource, ADebut, AFin, ABorne, AMode, ADomaine);
      break;
    // Leaves ADomaine as the caller gave it, unlike the other branches, which rebuild it. A caller
    // that reuses a domain has to empty it before the call.
    default:
      break;
  }
}

void TRequetesEleve::DomaineAppartenanceClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                               TDateTime AFin, bool ABorne, TypeDomaine& ADomaine) {
  DomaineDesRelations(FRelations->ListerRelationsEleveRessourceSurPeriode(
                          AEleve, TypeGenreRessource::Classe, ADebut, AFin, AClasse),
                      ADebut, AFin, ABorne, ADomaine);
}

// Same rules for AMode as ElevesDePartieDeClasse. A part that the mode excludes gives an empty
// domain, and a GAEV part taken as its whole class gives the weeks of the class.
void TRequetesEleve::DomaineAppartenancePartieDeClasse(uint32_t AEleve, uint32_t APartie,
                                                       TDateTime ADebut, TDateTime AFin,
                                                       bool ABorne, TypeModeGAEV AMode,
                                                       TypeDomaine& ADomaine) {
  ADomaine.Vider();
  const bool LGaev = EstPartieGAEV(APartie);
  if ((AMode == TypeModeGAEV::mgSansGAEV && LGaev) ||
      (AMode == TypeModeGAEV::mgSeulementGAEV && !LGaev))
    return;
  if (AMode == TypeModeGAEV::mgGAEVClasseEntiere && LGaev) {
    DomaineAppartenanceClasse(AEleve, ClasseDePartie(APartie), ADebut, AFin, ABorne, ADomaine);
    return;
  }
  DomaineDesRelations(FRelations->ListerRelationsEleveRessourceSurPeriode(
                          AEleve, TypeGenreRessource::PartieDivision, ADebut, AFin, APartie),
                      ADebut, AFin, ABorne, ADomaine);
}

// Union of the weeks of the components, over all time and without a cut. DomaineAppartenanceGroupe
// needs the weeks outside the period too, in order to extend beyond it.
void TRequetesEleve::DomaineGroupeSansBoucle(uint32_t AEleve, uint32_t AGroupe, TypeModeGAEV AMode,
                                             TGroupesVus& AVus, TypeDomaine& ADomaine) {
  ADomaine.Vider();
  if (!AVus.Entrer(AGroupe)) return;
  TypeDomaine c;
  for (const TypeGenreRessourceEtNumero& x : FComposantes->ListeComposantesDuGroupe(AGroupe)) {
    // Emptied on each turn because DomaineAppartenance does not touch the domain for a kind it has
    // no branch for, and the weeks of the previous component would then be added again.
    c.Vider();
    if (x.Genre == TypeGenreRessource::Groupe)
      DomaineGroupeSansBoucle(AEleve, x.Numero, AMode, AVus, c);
    else
      DomaineAppartenance(AEleve, x.Genre, x.Numero, 0.0, DateInfinie, false, AMode, c);
    ADomaine.AjouterDomaine(c);
  }
}

// With ABorne the result is the weeks of membership inside the period. Without it, the weeks that
// run on unbroken from either edge of the period are added. With membership weeks 3, 4, 5, 6, 9
// and a period of weeks 5 to 7, the first gives 5, 6 and the second 3, 4, 5, 6.
void TRequetesEleve::DomaineAppartenanceGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut,
                                               TDateTime AFin, bool ABorne, TypeModeGAEV AMode,
                                               TypeDomaine& ADomaine) {
  TGroupesVus LVus;
  TypeDomaine W;
  DomaineGroupeSansBoucle(AEleve, AGroupe, AMode, LVus, W);
  const TypeDomaine P = FParametresAnnee->DomaineDepuisDates(ADebut, AFin);
  ADomaine = W;
  ADomaine.Intersecter(P);
  // An empty period has no edges to extend from, and the intersection just made is already the
  // empty answer.
  if (ABorne || P.EstVide()) return;
  int32_t LPremiere = 0, LDerniere = 0;
  // Finds the first and last week of the period. The value 0 means not found yet, so the weeks of
  // a domain must be numbered above 0.
  for (int32_t w = KPremiereSemaineDomaine; w <= KDerniereSemaineDomaine; ++w) {
    if (!P.Contient(w)) continue;
    if (LPremiere == 0) LPremiere = w;
    LDerniere = w;
  }
  // Goes backwards from the week before the period. The test on w + 1 ties each added week to one
  // already in the result: if the pupil was not a member in the first week of the period, nothing
  // is added on this side. The walk ends at the first gap.
  for (int32_t w = LPremiere - 1; w > 0 && W.Contient(w) && ADomaine.Contient(w + 1); --w)
    ADomaine.AjouterSemaine(w);
  // The same extension forwards. In the example of weeks 3, 4, 5, 6, 9 with a period up to week 7,
  // week 8 is not a week of membership, so the walk ends there and 9 stays out.
  for (int32_t w = LDerniere + 1;
       w <= KDerniereSemaineDomaine && W.Contient(w) && ADomaine.Contient(w - 1); ++w)
    ADomaine.AjouterSemaine(w);
}

// Moves a date to the nearest fitting day of the intervals, preferring the future. With intervals
// 10 to 14 and 20 to 24, day 12 stays 12, day 5 becomes 10, day 17 becomes 20 and day 30 becomes
// 24.
TDateTime TRequetesEleve::DateRetenueDansIntervalles(const TIntervalDatetimeDynArray& AIntervalles,
                                                     TDateTime ADate) {
  // The time of day is dropped, as the result serves as a whole day for membership queries.
  const double D = std::trunc(ADate.Valeur);
  const TIntervalDatetimeDynArray i = NormaliserIntervalles(AIntervalles);
  // Callers that must tell the absence of intervals from a date test for it before calling.
  if (i.empty()) return 0.0;
  for (const TypeIntervalDateTime& x : i)
    if (x.DateDebut <= D && D <= x.DateFin) return D;
  // The last element is taken as the latest one, which rests on the normalised order. This test
  // comes before the search for a later interval because past the end there is none to find.
  const double LDernier = std::trunc(i.back().DateFin.Valeur);
  if (LDernier < D) return LDernier;
  for (const TypeIntervalDateTime& x : i)
    if (x.DateDebut > D) return std::trunc(x.DateDebut.Valeur);
  return D;
}

// Cuts the intervals to the effective dates, and falls back to one day when nothing is left. With
// intervals 10 to 14 and 20 to 24, dates 12 to 22 give 12 to 14 and 20 to 22, dates 30 to 40 give
// the day 24, and dates 16 to 18 give the day 20.
TIntervalDatetimeDynArray TRequetesEleve::IntervallesSelonDateEffet(
    const TypeDateEffet& ADateEffet, const TIntervalDatetimeDynArray& AIntervalles) {
  if (AIntervalles.empty()) return {};
  const TIntervalDatetimeDynArray i = NormaliserIntervalles(AIntervalles);
  // An effective date of 0 is an open side: the start or the end of the intervals themselves takes
  // its place, so that side cuts nothing.
  const double LDebut = ADateEffet.DebutDateEffet != 0 ? ADateEffet.DebutDateEffet.Valeur
                                                       : i.front().DateDebut.Valeur;
  const double LFin =
      ADateEffet.FinDateEffet != 0 ? ADateEffet.FinDateEffet.Valeur : i.back().DateFin.Valeur;
  TIntervalDatetimeDynArray r = IntersectionIntervalles(i, {{LDebut, LFin}});
  if (!r.empty()) return r;
  const double L = i.back().DateFin;
  // The effective dates begin after the last interval, so its last day stands for the whole.
  if (LDebut > L) return {{L, L}};
  // The effective dates end before this interval or in the gap in front of it, so its first day is
  // taken. The intervals are in order, hence the first that fits is the nearest.
  for (const TypeIntervalDateTime& x : i)
    if (x.DateDebut > LFin) return {{x.DateDebut, x.DateDebut}};
  return {};
}

// --- Matching an incoming pupil

namespace {

bool MemeNomCorrespondance(UStringView A, UStringView B) {
  return ComparerSansAccentsNiCasse(A, B) == 0;
}

// A date that is not a number matches none.
bool MemeDateCorrespondance(TDateTime A, TDateTime B) {
  return A.Valeur == B.Valeur;
}

// The first names agree to the depth: none, Prenom, then Prenom2, Prenom3.
bool MemesPrenomsCorrespondance(const TypeEleve& A, const TypeEleve& B, int AProfondeur) {
  // A depth includes the ones below it: 3 asks for agreement on Prenom, Prenom2 and Prenom3. Two
  // names that are both empty agree.
  return (AProfondeur < 1 || MemeNomCorrespondance(A.Prenom, B.Prenom)) &&
         (AProfondeur < 2 || MemeNomCorrespondance(A.Prenom2, B.Prenom2)) &&
         (AProfondeur < 3 || MemeNomCorrespondance(A.Prenom3, B.Prenom3));
}

// "Marie Claire" gives "Marie", and a text without a space is returned whole. The result is a view
// into the argument, which must therefore outlive it.
UStringView PremierMotCorrespondance(UStringView A) {
  const size_t p = A.find(u' ');
  return p == UStringView::npos ? A : A.substr(0, p);
}

// A walk of the name index for one name. AExact: the pupils whose Nom the
// index holds equal to ANom. Otherwise: from the place of the ASCII form of
// ANom, the pupils while their Nom compares equal to ANom without regard to
// accents or case (the collation keeps accented and plain spellings
// together). AVisiter returns false to end the walk.
template <class F>
void ParcourirNomCorrespondance(TXiEleve& ATable, UStringView ANom, bool AExact, F&& AVisiter) {
  TIndexComparaison_* LIndex = ATable.IndexNom();
  TypeEleve LCle;
  // The key carries Nom and nothing else, which is why the searches and comparisons below are
  // limited to the first field of the index.
  LCle.Nom = AExact ? UString(ANom) : NormaliserSelonEncodage(ANom, TEncodage::ASCII());
  bool LTrouve = false;
  // LTrouve is not needed: whether or not the name is present, the position is where the walk
  // starts, and the test on each pupil decides whether it goes on. The loop has no bound of its
  // own and ends by one of the three returns.
  for (int32_t p = LIndex->ChercherPosition(&LCle, 1, LTrouve);; ++p) {
    const uint32_t n = LIndex->NumeroDeRang(p);
    // Number 0 marks a rank past the last entry of the index.
    if (n == 0) return;
    const TypeEleve& e = ATable.Article(n);
    // The index is ordered by name, so the first name that differs ends the walk: the matching
    // ones stand together.
    if (AExact ? LIndex->Comparer(&e, &LCle, 1) != 0 : !MemeNomCorrespondance(e.Nom, ANom)) return;
    if (!AVisiter(n, e)) return;
  }
}

// Same name, first names to the depth and birth date: the exact entry of
// the name index, else the first pupil of the two walks that agrees.
uint32_t NomPrenomsDateCorrespondance(TXiEleve& ATable, const TypeEleve& AEleve, int AProfondeur) {
  // The direct lookup spares the walks when the name, first name and date are stored just as
  // given.
  if (const uint32_t n =
          ATable.TrouverParNomPrenomDate(AEleve.Nom, AEleve.Prenom, AEleve.InfoNaissance.Date))
    return n;
  uint32_t r = 0;
  const auto LVisiter = [&](uint32_t n, const TypeEleve& e) {
    // Returning true asks for the next pupil. The walk has checked the name alone, so the date and
    // the first names are compared here.
    if (!MemeDateCorrespondance(e.InfoNaissance.Date, AEleve.InfoNaissance.Date) ||
        !MemesPrenomsCorrespondance(e, AEleve, AProfondeur))
      return true;
    r = n;
    return false;
  };
  ParcourirNomCorrespondance(ATable, AEleve.Nom, true, LVisiter);
  // The second walk accepts other accents and case, so it runs after the exact spelling has found
  // nobody. An exact spelling thus wins over a looser one.
  if (r == 0) ParcourirNomCorrespondance(ATable, AEleve.Nom, false, LVisiter);
  return r;
}

// The pupils of the two walks that ACandidat accepts, each counted once: the
// first of them, AAmbigu when there are several. With AAccepterAmbigu a walk
// ends at its first candidate and the second walk is left when the first
// found one.
template <class F>
uint32_t CandidatsCorrespondance(TXiEleve& ATable, const TypeEleve& AEleve, bool AAccepterAmbigu,
                                 bool& AAmbigu, F&& ACandidat) {
  std::vector<uint32_t> LVus;
  const auto LVisiter = [&](uint32_t n, const TypeEleve& e) {
    if (!ACandidat(e)) return true;
    // The second walk passes again over pupils of the first, because an equal name also compares
    // equal without accents or case. Counting one of them twice would make a single candidate look
    // ambiguous.
    if (std::find(LVus.begin(), LVus.end(), n) == LVus.end()) LVus.push_back(n);
    return !AAccepterAmbigu;
  };
  ParcourirNomCorrespondance(ATable, AEleve.Nom, true, LVisiter);
  // When ambiguity is not accepted, the second walk runs even after a find, since another
  // candidate under a different spelling has to be known about.
  if (LVus.empty() || !AAccepterAmbigu)
    ParcourirNomCorrespondance(ATable, AEleve.Nom, false, LVisiter);
  AAmbigu = LVus.size() > 1;
  // The first candidate is returned even when AAmbigu is set, and it is for the caller to decide
  // whether to use it. With AAccepterAmbigu there is at most one, so AAmbigu comes out false.
  return LVus.empty() ? 0 : LVus.front();
}

// The first pupil of the number in the establishment, when two of its birth
// date, first name and name agree.
uint32_t NumeroDansEtablissementCorrespondance(TXiEleve& ATable, const TypeEleve& AEleve) {
  // Without this, an incoming pupil who has no number would be looked up under the empty one.
  if (AEleve.NumeroDansEtablissement.empty()) return 0;
  TypeEleve LCle;
  LCle.NumeroDansEtablissement = AEleve.NumeroDansEtablissement;
  const uint32_t n = ATable.IndexNumeroDansEtablissement()->Chercher(&LCle, 1);
  if (n == 0) return 0;
  const TypeEleve& e = ATable.Article(n);
  // Two agreements out of three let one item differ: the same date and name with another first
  // name gives 2 and is accepted, while the date alone gives 1 and is refused, even though the
  // number matches.
  const int LAccords =
      int(MemeDateCorrespondance(e.InfoNaissance.Date, AEleve.InfoNaissance.Date)) +
      int(MemeNomCorrespondance(e.Prenom, AEleve.Prenom)) +
      int(MemeNomCorrespondance(e.Nom, AEleve.Nom));
  return LAccords >= 2 ? n : 0;
}

}  // namespace

// Tries the requested criteria in a fixed order, whatever the order in which the caller combined
// the flags, from identifiers to names alone. Gives 0 when nobody is found, or when several are
// found and AAccepterAmbigu is false.
uint32_t TRequetesEleve::ChercherEleveCorrespondant(const TypeEleve& AEleve,
                                                    TypeCriteresIdentificationEleve ACriteres,
                                                    bool AAccepterAmbigu) {
  if (!FTableEleves) return 0;
  TXiEleve& t = *FTableEleves;
  uint32_t r = 0;
  bool LAmbigu = false;
  // A criterion needs both its flag and a value in the incoming pupil, as an empty number
  // identifies nobody.
  if ((ACriteres & CIE_NumeroNational) && !AEleve.NumeroNational.empty()) {
    TypeEleve LCle;
    LCle.NumeroNational = AEleve.NumeroNational;
    r = t.IndexNumeroNational()->Chercher(&LCle, 1);
  }
  if ((ACriteres & CIE_IdentSconet) && AEleve.IdentSconet != 0) {
    TypeEleve LCle;
    LCle.IdentSconet = AEleve.IdentSconet;
    // The key has two fields, so the identifier counts within the pupil's establishment. The
    // search for 2 fields below depends on both being set.
    LCle.NumeroDefautEtablissementBase = AEleve.NumeroDefautEtablissementBase;
    const std::vector<uint32_t> LTrouves = t.IndexIdentSconet()->ChercherNumeros(&LCle, 2);
    LAmbigu = LTrouves.size() > 1;
    // This step does not look at r: a match here takes the place of one found by national number.
    // When there are several and they are not accepted, r is left as it was and LAmbigu remains
    // set.
    if (!LTrouves.empty() && (!LAmbigu || AAccepterAmbigu)) r = LTrouves.front();
  }
  // A criterion that may find several pupils: its first one when it found
  // one, or when several are accepted.
  const auto LRetenir = [&](uint32_t n, bool AAmbiguCritere) {
    // Overwrites the flag, so it speaks of the latest criterion that went through here and not of
    // an earlier one.
    LAmbigu = AAmbiguCritere;
    if (!AAmbiguCritere || AAccepterAmbigu) r = n;
  };
  // This step and the next two ask whether r is still 0 and do not look at LAmbigu, so they can
  // still settle a pupil whose IdentSconet was shared by several.
  if (r == 0 && (ACriteres & CIE_NumeroDansEtablissement))
    r = NumeroDansEtablissementCorrespondance(t, AEleve);
  if (r == 0 && (ACriteres & CIE_NomPrenomDate)) r = NomPrenomsDateCorrespondance(t, AEleve, 1);
  if (r == 0 && (ACriteres & CIE_NomPremierMotPrenomDate)) {
    // A view into AEleve, which lives for the whole call, so the comparison below can use it for
    // each candidate.
    const UStringView LMot = PremierMotCorrespondance(AEleve.Prenom);
    bool a = false;
    const uint32_t n =
        CandidatsCorrespondance(t, AEleve, AAccepterAmbigu, a, [&](const TypeEleve& e) {
          return MemeDateCorrespondance(e.InfoNaissance.Date, AEleve.InfoNaissance.Date) &&
                 MemeNomCorrespondance(PremierMotCorrespondance(e.Prenom), LMot);
        });
    LRetenir(n, a);
  }
  // From here on the criteria are weaker, and they run when nothing was found and nothing was
  // ambiguous. A doubt raised by a stronger criterion is not settled by a looser one.
  const auto LSuite = [&] { return r == 0 && !LAmbigu; };
  if (LSuite() && (ACriteres & (CIE_NomPrenomSansDate | CIE_NomPrenomsSansDate))) {
    TypeEleve LSansDate = AEleve;
    // The date is set to its default value and still compared, so this finds stored pupils who
    // have that same default date. Pupils with a real birth date are not matched here, which sets
    // it apart from CIE_NomPrenom below.
    LSansDate.InfoNaissance.Date = TDateTime();
    if (ACriteres & CIE_NomPrenomSansDate) r = NomPrenomsDateCorrespondance(t, LSansDate, 1);
    if (r == 0 && (ACriteres & CIE_NomPrenomsSansDate))
      r = NomPrenomsDateCorrespondance(t, LSansDate, 3);
  }
  if (LSuite() && (ACriteres & CIE_NomDateSansPrenom)) {
    TypeEleve LSansPrenom = AEleve;
    // Works like the step without a date: the cleared first name is still compared, so the match
    // is a stored pupil whose own Prenom is empty and whose name and date agree.
    LSansPrenom.Prenom.clear();
    r = NomPrenomsDateCorrespondance(t, LSansPrenom, 1);
  }
  // Two criteria that ignore the birth date, with the depth of first names that each compares.
  // Their order is the order of trial.
  const struct {
    TypeCriteresIdentificationEleve Critere;
    int Profondeur;
  } LSansDate[] = {{CIE_NomPrenom, 1}, {CIE_NomPrenoms, 3}};
  for (const auto& c : LSansDate) {
    // Tested again on each turn, because the first of the two may have found a pupil or several,
    // and the second must then not run.
    if (!LSuite() || !(ACriteres & c.Critere)) continue;
    bool a = false;
    // With the date left out, namesakes are likely, so these go through CandidatsCorrespondance,
    // which reports several candidates, and not through the search that stops at the first.
    const uint32_t n = CandidatsCorrespondance(
        t, AEleve, AAccepterAmbigu, a,
        [&](const TypeEleve& e) { return MemesPrenomsCorrespondance(e, AEleve, c.Profondeur); });
    LRetenir(n, a);
  }
  return r;
}

}  // namespace tessaron
