// The re-placing of every course on the grid as a caller decides it.
#include "school/settings/ReplaceurCours.h"

#include <algorithm>
#include <exception>
#include <set>
#include <utility>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "invocation/InvocateurMultipleCS.h"
#include "school/base/BaseXiSco.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "school/interfaces/core/NotifSco_Cache.h"
#include "school/interfaces/grading/ServiceSco_CoursConseilDeClasse.h"
#include "school/interfaces/timetable/ServiceSco_CoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_MemoCours.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_PlacementCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {

namespace replaceur_cours {

bool CoursPlace(const TypeCours& c) {
  return c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
}

TypeDomaine ToutesSemaines() {
  TypeDomaine d;
  d.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  return d;
}

TypeDateEffet DateEffetSansBornes(bool APermetAction) {
  TypeDateEffet d;
  d.InitAnnuel(APermetAction);
  return d;
}

// The locks of a run, taken in the constructor and given back in reverse
// order by the destructor on every path: the resource modification marking
// buffered, the course compaction and the substitutes' cancellation updates
// locked. A service the base does not serve holds nothing.
class TVerrousReplacement {
 public:
  // The flags and FMarquage record what was really taken, so that Liberer gives back just that.
  // The +1 on the compaction is matched by a -1 there.
  explicit TVerrousReplacement(TBaseXiSco* ABase) {
    FMarquage = ServiceRecense<IServiceModificationRessource>(ABase);
    if (FMarquage) FMarquage->BufferiserModifRessource(FMarquageDejaEnCours);
    FCours = ServiceRecense<IServiceCoursDirect>(ABase);
    if (FCours) {
      FCours->VerrouillerCompactage(+1, {}, 0);
      FCompactageVerrouille = true;
    }
    FSubstituts = ServiceRecense<IServiceSubstitutDirect>(ABase);
    if (FSubstituts) {
      FSubstituts->VerrouillerMajAnnulationsPourFairePlace();
      FSubstitutsVerrouilles = true;
    }
  }
  // Raises what a release raised; the others are still given back.
  void Liberer() {
    // May be called twice: each hold is cleared before its release is tried, so a release that
    // throws is not tried again by the destructor. Essayer keeps only the first exception, and it
    // is rethrown once the three releases have been attempted.
    std::exception_ptr LErreur;
    const auto Essayer = [&](auto AAction) {
      try {
        AAction();
      } catch (...) {
        if (!LErreur) LErreur = std::current_exception();
      }
    };
    if (FSubstitutsVerrouilles) {
      FSubstitutsVerrouilles = false;
      Essayer([&] { FSubstituts->DeverrouillerMajAnnulationsPourFairePlace(); });
    }
    if (FCompactageVerrouille) {
      FCompactageVerrouille = false;
      Essayer([&] { FCours->VerrouillerCompactage(-1, {}, 0); });
    }
    if (FMarquage) {
      IPtr<IServiceModificationRessource> m = std::move(FMarquage);
      Essayer([&] { m->LibererBufferModifRessource(FMarquageDejaEnCours); });
    }
    if (LErreur) std::rethrow_exception(LErreur);
  }
  // Covers the exits by exception; after a normal run Liberer has already emptied the holds. An
  // exception leaving a destructor would end the program, so it is swallowed here.
  ~TVerrousReplacement() {
    try {
      Liberer();
    } catch (...) {
    }
  }
  TVerrousReplacement(const TVerrousReplacement&) = delete;
  TVerrousReplacement& operator=(const TVerrousReplacement&) = delete;

 private:
  IPtr<IServiceModificationRessource> FMarquage;
  bool FMarquageDejaEnCours = false;
  IPtr<IServiceCoursDirect> FCours;
  bool FCompactageVerrouille = false;
  IPtr<IServiceSubstitutDirect> FSubstituts;
  bool FSubstitutsVerrouilles = false;
};

bool StatutReplace(TypeStatutCours s) {
  using enum TypeStatutCours;
  return s == EnseignementNormal || s == EnseignementRemplacement || s == EnseignementAnnule ||
         s == EnseignementPermanence || s == EnseignementHistorique;
}

std::vector<uint32_t> EnVecteur(const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> r;
  for (int32_t i = 0; i < AEnsemble.Count(); ++i) r.push_back(AEnsemble[i]);
  return r;
}

}  // namespace replaceur_cours

using namespace replaceur_cours;

TReplaceurCours::TReplaceurCours(TBaseXiSco* ABase) : B(ABase) {}

TReplaceurCours::~TReplaceurCours() = default;

TypeRapportReplacement TReplaceurCours::ReplacerTousCours(
    const TypeProcReplacementCours& AQuellePlace) {
  FRapport = {};
  // Declared before the locks, so that on an exception the locks are given back first and the
  // transaction scope ends after them.
  TPorteeTransaction LTransaction(B, 0, TypeRepliTransaction::Tables);
  TVerrousReplacement LVerrous(B);
  FAnalyseur = std::make_unique<TAnalyseurSuperposition>(
      B, DateEffetSansBornes(false), cAnalyseKivSemaine, cAnnulationsModeReentrant);
  PasserPlacement(AQuellePlace);
  // The caches are told between the passes because the placement pass has rewritten courses that
  // the overlap pass is about to examine, and again after that pass, which may unplace or delete
  // some.
  AvertirCaches();
  PasserSuperpositions();
  AvertirCaches();
  FAnalyseur.reset();
  // Called by hand before Valider: an error in a release then reaches the caller and the
  // transaction is not validated, whereas the destructor would hide it.
  LVerrous.Liberer();
  LTransaction.Valider();
  return FRapport;
}

void TReplaceurCours::AvertirCaches() {
  B->GestionnaireInvocateurs()
      ->GetInvocateurMultipleType<INotifieurCSCache>()
      ->GetInvocateur()
      ->ApresChamboulementBase();
}

void TReplaceurCours::PasserPlacement(const TypeProcReplacementCours& AQuellePlace) {
  TXiCours* t = B->XiCours();
  const uint32_t W = B->ParametresGrille()->GetPlacesParSemaine();
  const uint32_t J = B->ParametresGrille()->GetPlacesParJour();
  IPtr<IServiceCoursBasNiveau> LEcrivain = ServiceRequis<IServiceCoursBasNiveau>(B);
  std::vector<uint32_t> LASupprimer, LADeposer, LConseils;
  // Over a snapshot: the callback and the writer may not change the list.
  for (uint32_t n : t->GetNumerosArticles()) {
    if (!t->ArticleExiste(n)) continue;
    TypeCours c = t->Article(n);
    TypeReplacementCours r;
    // A false answer leaves the course out of the whole pass, fit tests included.
    if (!AQuellePlace(n, r)) continue;
    c.Place = r.Place;
    c.Periode = r.Periode;
    c.DomaineCours = r.DomaineCours;
    c.DomainePotentiel = r.DomainePotentiel;
    c.Duree = r.Duree;
    LEcrivain->DoModifierCours(n, c);
    // Read back after the write, so that the tests below judge the course as it is stored and not
    // the caller's proposal.
    c = t->Article(n);
    // Councils join neither of the two lists below; they are set aside for their own service.
    if (c.StatutCours == TypeStatutCours::ConseilDeClasse) {
      if (c.Duree == 0 || (c.Place == 65535 && c.Etat == TypeEtatCours::Pose))
        LConseils.push_back(n);
      continue;
    }
    if (!StatutReplace(c.StatutCours)) continue;
    const bool LNonPlace = !CoursPlace(c);
    // Summed on 64 bits so that a large Place cannot wrap round and seem to fit the week.
    const uint64_t LFin = uint64_t(c.Place) + c.Duree;
    // With J = 10, place 8 and duration 3 give 8 + 3 = 11 and overrun the day, while place 7 gives
    // 10 and fits. J = 0 skips the day test, which also avoids a division by zero. An unplaced
    // course is excused the week test only.
    bool LTient =
        c.Duree != 0 && (LNonPlace || LFin <= W) && (J == 0 || c.Place % J + c.Duree <= J);
    // A son's end is compared with its father's duration: place 2 and duration 2 need a father of
    // at least 4. The comma operator reads the father only once it is known to exist; a son
    // without one does not fit.
    if (LTient && c.Parente == TypeParenteCours::CoursFils) {
      TypeCours LPere;
      LTient = t->ArticleExiste(c.NumeroCoursPere) &&
               (LPere = t->Article(c.NumeroCoursPere), uint64_t(LPere.Duree) >= LFin);
    }
    if (LTient) continue;
    // Only a placed course of normal teaching can be kept unplaced; other statuses, and courses
    // already without a place, are deleted.
    if (c.StatutCours != TypeStatutCours::EnseignementNormal || LNonPlace)
      LASupprimer.push_back(n);
    else
      LADeposer.push_back(n);
  }
  Supprimer(LASupprimer);
  Deposer(LADeposer);
  // Council courses whose session no longer holds them: unplaced by their
  // own service (locked ones too), their convocations following.
  if (!LConseils.empty()) {
    IPtr<IServiceCoursConseilDeClasse> LConseil = ServiceRequis<IServiceCoursConseilDeClasse>(B);
    for (uint32_t n : LConseils) LConseil->Depositionner(n, true);
    FRapport.Inclure(cAvecCoursDeposes);
  }
}

// Unplaced over the whole year, locked and closed weeks included, sons
// too, with the failure reason "no place". A course the unplacing refuses
// goes; one it accepts but leaves placed is written unplaced (in failure,
// for want of a place) by the low-level writer rather than deleted.
void TReplaceurCours::Deposer(const std::vector<uint32_t>& ACours) {
  if (ACours.empty()) return;
  TXiCours* t = B->XiCours();
  const TypeRefusMultiple LRefus = ServiceRequis<IServicePlacementCoursDirect>(B)->Deposer(
      DateEffetSansBornes(true), ACours, ToutesSemaines(), TypeDomaine(),
      TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles, cAutoriserDeposeCloture,
                             cAutoriserDeposeFils});
  // Refusals give positions in ACours, not course numbers: with ACours {12, 40, 7}, index 1 means
  // course 40. Out-of-range indices are ignored, and the set merges a course refused for several
  // reasons.
  std::set<uint32_t> LRefuses;
  for (const TypeRefusUnCode& r : LRefus)
    for (int32_t i : r.IndicesRefuses)
      if (i >= 0 && size_t(i) < ACours.size()) LRefuses.insert(ACours[size_t(i)]);
  std::vector<uint32_t> LExistants;
  for (uint32_t n : ACours)
    if (t->ArticleExiste(n) && !LRefuses.contains(n)) LExistants.push_back(n);
  // Given in one call only when nothing was refused; otherwise the loop below writes the reason
  // for courses still placed.
  if (!LExistants.empty() && LRefus.empty())
    ServiceRequis<IServiceCoursDirect>(B)->ModifierRaisonEchec(LExistants,
                                                               TypeRaisonEchec::PasDePlace);
  IPtr<IServiceCoursBasNiveau> LEcrivain = ServiceRequis<IServiceCoursBasNiveau>(B);
  std::vector<uint32_t> LASupprimer;
  // A course is skipped if gone, deleted if refused and still placed, and otherwise counted as
  // unplaced, after a direct write if it is still in a placed state.
  for (uint32_t n : ACours) {
    if (!t->ArticleExiste(n)) continue;
    if (LRefuses.contains(n) && CoursPlace(t->Article(n))) {
      LASupprimer.push_back(n);
      continue;
    }
    TypeCours c = t->Article(n);
    if (CoursPlace(c)) {
      c.Etat = TypeEtatCours::EnEchec;
      c.RaisonEchec = TypeRaisonEchec::PasDePlace;
      LEcrivain->DoModifierCours(n, c);
    }
    FRapport.Inclure(cAvecCoursDeposes);
  }
  Supprimer(LASupprimer);
}

// Each course with its memo, its sons first.
void TReplaceurCours::Supprimer(const std::vector<uint32_t>& ACours) {
  if (ACours.empty()) return;
  TXiCours* t = B->XiCours();
  IPtr<IServiceCoursBasNiveau> LEcrivain = ServiceRequis<IServiceCoursBasNiveau>(B);
  IPtr<IServiceMemoCours> LMemos = ServiceRecense<IServiceMemoCours>(B);
  const auto SupprimerUn = [&](uint32_t n) {
    if (!t->ArticleExiste(n)) return;
    if (LMemos) LMemos->SupprimerDeCours(n);
    LEcrivain->DoSupprimerCours(n);
    FRapport.Inclure(cAvecCoursSupprimes);
  };
  for (uint32_t n : ACours) {
    // A list may hold both a father and its son: the son goes with the father, and its own entry
    // is then skipped.
    if (!t->ArticleExiste(n)) continue;
    for (uint32_t f : t->ListerCoursFils(n)) SupprimerUn(f);
    SupprimerUn(n);
  }
}

// Some resource of the father's relations is in none of its sons'.
bool TReplaceurCours::PereSansRessourcesDansFils(uint32_t APere) {
  TXiRelationCoursRessource* r = B->XiRelationCoursRessource();
  // Kind and number form the key together, so that equal numbers of two kinds stay distinct. A
  // father without relations answers false; one with relations but no sons answers true.
  std::set<std::pair<int32_t, uint32_t>> LDesFils;
  for (uint32_t f : B->XiCours()->ListerCoursFils(APere))
    for (uint32_t n : r->ListerRelationsDuCours(f)) {
      const TypeRelationCoursRessource& x = r->Article(n);
      LDesFils.emplace(int32_t(x.GenreRessource), x.NumeroRessource);
    }
  for (uint32_t n : r->ListerRelationsDuCours(APere)) {
    const TypeRelationCoursRessource& x = r->Article(n);
    if (!LDesFils.contains({int32_t(x.GenreRessource), x.NumeroRessource})) return true;
  }
  return false;
}

void TReplaceurCours::PasserSuperpositions() {
  TXiCours* t = B->XiCours();
  using enum TypeStatutCours;
  // Sorted first, acted on afterwards, because the loops below delete courses. Historical status
  // wins over parentage; sons that are neither historical nor normal, and councils, land in no
  // list.
  std::vector<uint32_t> LHistoriques, LFils, LAutres;
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypeCours& c = t->Article(n);
    if (c.StatutCours == EnseignementHistorique)
      LHistoriques.push_back(n);
    else if (c.Parente == TypeParenteCours::CoursFils) {
      if (c.StatutCours == EnseignementNormal) LFils.push_back(n);
    } else if (c.StatutCours != ConseilDeClasse)
      LAutres.push_back(n);
  }
  for (uint32_t n : LHistoriques)
    if (t->ArticleExiste(n)) VerifierCours(n);
  for (uint32_t n : LFils) {
    if (!t->ArticleExiste(n)) continue;
    const TypeCours c = t->Article(n);
    if (!CoursPlace(c)) continue;
    const TypePlaceEtDuree e{c.Place, c.Duree, c.Periode, c.DomaineCours};
    // A son is tested against its brothers alone, and is itself the one deleted on a clash.
    if (FAnalyseur->GenantsExistent(n, e, TypeObstaclesSuperposition{rasGenantsFreres}))
      Supprimer({n});
  }
  for (uint32_t n : LAutres) {
    if (!t->ArticleExiste(n)) continue;
    // The resource test comes first: a father that fails it is deleted with its sons, so its
    // overlaps need no check.
    if (t->Article(n).Parente == TypeParenteCours::CoursPere && PereSansRessourcesDansFils(n))
      Supprimer({n});
    else
      VerifierCours(n);
  }
}

void TReplaceurCours::VerifierCours(uint32_t ACours) {
  const TypeCours c = B->XiCours()->Article(ACours);
  if (!CoursPlace(c)) return;
  const TypePlaceEtDuree e{c.Place, c.Duree, c.Periode, c.DomaineCours};
  const TypeObstaclesSuperposition o = FAnalyseur->ChercherGenants(ACours, e, {});
  if (!o.Contient(rasGenantsCollectifs) && !o.Contient(rasGenantsSimples)) return;
  TypeEnsembleCardinal LNormaux, LSubstituts, LHisto, LFreres;
  // Takes no course or place, so it must directly follow the ChercherGenants call whose result it
  // details.
  FAnalyseur->GetDetailGenantsSimples(LNormaux, LSubstituts, LHisto, LFreres);
  using enum TypeStatutCours;
  // The obstacles give way, not the course under check: a normal course unplaces normal ones and
  // deletes historical ones, a historical course deletes historical ones, and the remaining
  // statuses delete substitutes.
  if (c.StatutCours == EnseignementNormal) {
    Deposer(EnVecteur(LNormaux));
    Supprimer(EnVecteur(LHisto));
  } else if (c.StatutCours == EnseignementHistorique) {
    Supprimer(EnVecteur(LHisto));
  } else {
    Supprimer(EnVecteur(LSubstituts));
  }
}

}  // namespace tessaron
