// The lunch-break occupation cache: filling and updating the per-place maps,
// the free lunch services of a class, the head counts, and the rollback
// information of a transaction level.
#include "school/queries/timetable/RequetesCacheOccupation.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <utility>

#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/ListesEnPlace.h"

namespace tessaron {

namespace {

// Keeps one map per place of the week, from a class or class part to the weeks it is busy there,
// and derives the lunch head counts from these maps. Lookups go through OccupationRessourceAPlace,
// which has Calculer fill the weeks that FDomaineCalcule lacks; both Calculer and ChangerCours
// write through MettreAJourRelation. Changes leave weeks and days in FDomaineARecompter and
// FJoursARecompter, so that EffectifsDemiPension can recount a part of its stored result. A course
// has to be removed while its old place and weeks can still be read, and added once the new ones
// are set.
constexpr uint8_t KTousJoursOccupation = 0x7F;

bool EstCoursPlaceOccupation(const TypeCours& ACours) {
  return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

// The course's place in the week; false for a son whose father is missing,
// which has none: it occupies nothing (the base's checks report it) rather
// than fail every count of the base.
bool PlaceReelleConnue(const TXiCours& ACours, const TypeCours& ACoursLu, uint32_t& APlace) {
  if (ACoursLu.Parente == TypeParenteCours::CoursFils &&
      !ACours.TrouverArticle(ACoursLu.NumeroCoursPere))
    return false;
  APlace = ACours.PlaceReelle(ACoursLu);
  return true;
}

// Puts back, when it goes out of scope, the relations a count took out.
template <class TFonction>
class TRestaurationCoursExclu {
 public:
  explicit TRestaurationCoursExclu(TFonction ARestaurer) : FRestaurer(std::move(ARestaurer)) {}
  ~TRestaurationCoursExclu() { FRestaurer(); }
  // A copy would run the restoration a second time on its own destruction.
  TRestaurationCoursExclu(const TRestaurationCoursExclu&) = delete;
  TRestaurationCoursExclu& operator=(const TRestaurationCoursExclu&) = delete;

 private:
  TFonction FRestaurer;
};

}  // namespace

TRequetesCacheOccupation::TRequetesCacheOccupation(TParametresGrille* AGrille, TXiClasse* AClasses,
                                                   TXiPartieDeClasse* AParties, TXiCours* ACours,
                                                   TXiRelationCoursRessource* ARelations)
    : FGrille(AGrille),
      FClasses(AClasses),
      FParties(AParties),
      FCours(ACours),
      FRelations(ARelations) {}

// With FCache null, a record that outlives the cache only flips its own flag in Depiler and does
// nothing in Rollback.
TRequetesCacheOccupation::~TRequetesCacheOccupation() {
  // Informations still open no longer point here.
  for (TInfosRollbackCacheOccupation* i = FInfosRollback; i; i = i->FPrecedent) i->FCache = nullptr;
}

// The filled weeks are emptied together with the maps: ChangerCours takes a non-empty
// FDomaineCalcule as proof that FOccupations exists. The reverse does not hold, since a rollback
// can empty FDomaineCalcule and leave the maps in place.
void TRequetesCacheOccupation::Invalider() {
  FDomaineCalcule.Vider();
  FEffectifsARecalculer = true;
  FOccupations.reset();
}

// Raises the full recount flag even when called from inside a count; the end of
// EffectifsDemiPension depends on this to know that a fill took place.
void TRequetesCacheOccupation::Calculer(const TypeDomaine& AW) {
  FEffectifsARecalculer = true;
  FDomaineCalcule.AjouterDomaine(AW);
  // Weeks filled inside a transaction level may reflect changes that are later undone, so the
  // level must know them to drop them on rollback.
  if (FInfosRollback) FInfosRollback->DeclarerRecalcul(AW);
  if (!FOccupations) {
    // The vector keeps this size until Invalider resets it; a grid with another number of places
    // needs that call first.
    FOccupations = std::make_unique<TypeCacheOccupation>(FGrille->GetPlacesParSemaine());
  } else {
    // The refilled weeks lose what they held, so that relations gone since
    // (a rollback) leave nothing behind.
    for (TDomaineParRessource& LPlace : *FOccupations)
      for (auto i = LPlace.begin(); i != LPlace.end();) {
        i->second.EnleverDomaine(AW);
        i = i->second.EstVide() ? LPlace.erase(i) : std::next(i);
      }
  }
  // A fill passes over the whole relation table, however few weeks are asked for. The list of
  // removed courses is empty because an addition never reads it.
  for (uint32_t n : FRelations->GetNumerosArticles())
    if (const TypeRelationCoursRessource* r = FRelations->TrouverArticle(n))
      MettreAJourRelation(*r, AW, true, {});
}

// Adds or removes one relation's weeks at the lunch places its course covers. It reads the course
// as it stands now, so a removal made after the course has moved would clear the new places and
// leave the old ones busy. FOccupations must exist unless AW is empty.
void TRequetesCacheOccupation::MettreAJourRelation(const TypeRelationCoursRessource& ARelation,
                                                   const TypeDomaine& AW, bool AAjouter,
                                                   const std::vector<uint32_t>& ACoursEnleves) {
  if (ARelation.GenreRessource != TypeGenreRessource::Classe &&
      ARelation.GenreRessource != TypeGenreRessource::PartieDivision)
    return;
  const TypeCours* c = FCours->TrouverArticle(ARelation.NumeroCours);
  if (!c || !EstCoursPlaceOccupation(*c) || c->Parente == TypeParenteCours::CoursPere ||
      c->StatutCours != TypeStatutCours::EnseignementNormal)
    return;
  uint32_t LPlace = 0;
  if (!PlaceReelleConnue(*FCours, *c, LPlace)) return;
  // A week counts when the course runs in it, the caller asked for it and the relation covers it.
  const TypeDomaine LSemaines = c->DomaineCours * AW * ARelation.DomaineRelation;
  if (LSemaines.EstVide()) return;
  const int64_t LParJour = FGrille->GetPlacesParJour();
  if (LParJour <= 0) return;
  // Example with 10 places a day and lunch from 4 up to but excluding 7: a course at place 23
  // lasting 3 has s = 3, e = 5 and LBase = 20, so LPremier = 24 and LDernier = 25. Signed 64-bit
  // values let e fall below s for a zero duration instead of wrapping around.
  const int64_t p = LPlace;
  const int64_t s = p % LParJour;
  const int64_t e = s + int64_t(c->Duree) - 1;
  const int64_t LDebut = FGrille->GetDebutDemiPension();
  const int64_t LFin = FGrille->GetFinDemiPension();
  // LFin is exclusive while e is the last place covered, hence the two different comparisons.
  if (s >= LFin || e < LDebut) return;
  const int64_t LBase = p - s;
  // Cut at the end of lunch and at the last map, so that the index below stays inside the vector.
  const int64_t LDernier =
      std::min(LBase + std::min(e, LFin - 1), int64_t(FOccupations->size()) - 1);
  const int64_t LPremier = LBase + std::max(s, LDebut);
  // Also catches a zero duration inside lunch: with s = 5 and e = 4 the first place lies after the
  // last.
  if (LPremier > LDernier) return;
  const TypeGenreRessourceEtNumero LRessource =
      CreerGenreRessourceEtNumero(ARelation.GenreRessource, ARelation.NumeroRessource);
  for (int64_t x = LPremier; x <= LDernier; ++x) {
    TDomaineParRessource& m = (*FOccupations)[size_t(x)];
    if (AAjouter) {
      m.Ajouter(LRessource, LSemaines);
      continue;
    }
    // An entry left without weeks stays (it reads as absent): each count
    // takes the excluded course out and puts it back, and a new entry
    // would allocate. A refill drops the empty ones.
    if (const auto i = m.find(LRessource); i != m.end()) i->second.EnleverDomaine(LSemaines);
  }
  // This return also ends the recursion below, which calls back with AAjouter true and so goes one
  // level deep.
  if (AAjouter) return;
  // The maps hold weeks, not counts: another course of the resource at the
  // same places in the same weeks (a conflict) gives back what it holds.
  TTamponNumeros LRelations;
  RelationsParRessourceEnPlace(*FRelations, ARelation.NumeroRessource, ARelation.GenreRessource,
                               *LRelations);
  // Example: a class has one course in weeks 1 to 4 and another in weeks 3 to 6 at the same place.
  // Removing the first clears 1 to 4, then the second gives back 3 and 4, leaving 3 to 6. The
  // other course is added again at all its lunch places; where nothing was cleared, the union
  // changes nothing.
  for (uint32_t n : *LRelations) {
    const TypeRelationCoursRessource* r = FRelations->TrouverArticle(n);
    if (r && r->NumeroCours != ARelation.NumeroCours &&
        std::find(ACoursEnleves.begin(), ACoursEnleves.end(), r->NumeroCours) ==
            ACoursEnleves.end())
      MettreAJourRelation(*r, LSemaines, true, ACoursEnleves);
  }
}

// ACoursEnleves names the courses being taken out together. Without it, removing a second son
// would give back the weeks of the first at a place they share.
void TRequetesCacheOccupation::MettreAJourCours(uint32_t ACours, const TypeDomaine& AW,
                                                bool AAjouter,
                                                const std::vector<uint32_t>& ACoursEnleves) {
  if (AW.EstVide()) return;
  TTamponNumeros LRelations;
  RelationsDuCoursEnPlace(*FRelations, ACours, *LRelations);
  for (uint32_t n : *LRelations)
    if (const TypeRelationCoursRessource* r = FRelations->TrouverArticle(n))
      MettreAJourRelation(*r, AW, AAjouter, ACoursEnleves);
}

// With 10 places a day, place 23 is day 2 and sets bit value 4. A place beyond the grid's working
// days leaves no mark.
void TRequetesCacheOccupation::MarquerJour(uint32_t APlace) {
  const uint32_t LParJour = FGrille->GetPlacesParJour();
  if (LParJour == 0) return;
  // FEffectifs holds the working days only.
  const uint32_t LJour = APlace / LParJour;
  if (LJour < std::min<uint32_t>(FGrille->GetJoursParSemaine(), KNbJoursEffectifs))
    FJoursARecompter |= uint8_t(1u << LJour);
}

// Called once before a move and once after it, this marks both the old day and the new one. Days
// and weeks are kept as two separate sets, so marking day 1 for week 3 and day 2 for week 5
// recounts both days in both weeks.
void TRequetesCacheOccupation::ChangerCours(uint32_t ACours, const TypeDomaine& AW, bool AAjouter) {
  if (FDomaineCalcule.EstVide()) return;
  if (FInfosRollback) FInfosRollback->DeclarerRecalcul(AW);
  // Weeks not yet filled are left out, as a later fill reads them from the tables.
  MettreAJourCours(ACours, AW * FDomaineCalcule, AAjouter, {ACours});
  uint32_t LPlace = 0;
  if (const TypeCours* c = FCours->TrouverArticle(ACours);
      c && PlaceReelleConnue(*FCours, *c, LPlace)) {
    MarquerJour(LPlace);
    FDomaineARecompter.AjouterDomaine(AW * c->DomaineCours);
  }
}

void TRequetesCacheOccupation::AjouterCours(uint32_t ACours, const TypeDomaine& AW) {
  ChangerCours(ACours, AW, true);
}

void TRequetesCacheOccupation::EnleverCours(uint32_t ACours, const TypeDomaine& AW) {
  ChangerCours(ACours, AW, false);
}

TypeDomaine TRequetesCacheOccupation::OccupationRessourceAPlace(
    uint32_t APlace, const TypeGenreRessourceEtNumero& ARessource, const TypeDomaine& AW) {
  // Without maps even an empty AW goes through Calculer, which creates them for the size test
  // below. Otherwise only the gap is filled: with weeks 1 to 10 held and 8 to 12 asked for, the
  // fill covers 11 and 12.
  if (!FOccupations)
    Calculer(AW);
  else if (!(AW <= FDomaineCalcule))
    Calculer(AW - FDomaineCalcule);
  if (APlace >= FOccupations->size()) return TypeDomaine();
  const TDomaineParRessource& m = (*FOccupations)[APlace];
  const auto i = m.find(ARessource);
  return i == m.end() ? TypeDomaine() : i->second * AW;
}

TRequetesCacheOccupation::TypeServicesGrille TRequetesCacheOccupation::LireServicesGrille() const {
  TypeServicesGrille r;
  r.PlacesParJour = FGrille->GetPlacesParJour();
  for (int32_t s = 0; s < KNbServicesDemiPension; ++s) {
    r.Actif[size_t(s)] = FGrille->GetServiceDemiPensionActif(s);
    // An inactive service keeps zero bounds, which ServicesLibresDeClasse never reads.
    if (!r.Actif[size_t(s)]) continue;
    r.Debut[size_t(s)] = FGrille->GetDebutServiceDemiPension(s);
    r.Fin[size_t(s)] = FGrille->GetFinServiceDemiPension(s);
  }
  return r;
}

TypeServicesLibres TRequetesCacheOccupation::ServicesLibresDeClasse(
    const TGenreRessourceEtNumeroDynArray& ARessources, uint32_t AJour, const TypeDomaine& AW) {
  return ServicesLibresDeClasse(ARessources, AJour, AW, LireServicesGrille());
}

// Works in two passes: first the weeks in which no resource is busy at a place of each active
// service, then, week by week, how many services are free. If service 0 is free in weeks 1 and 2
// and service 1 in weeks 2 and 3, the result is week 1 for service 0 and week 3 for service 1;
// week 2 has two and goes to neither.
TypeServicesLibres TRequetesCacheOccupation::ServicesLibresDeClasse(
    const TGenreRessourceEtNumeroDynArray& ARessources, uint32_t AJour, const TypeDomaine& AW,
    const TypeServicesGrille& AServices) {
  const uint32_t LParJour = AServices.PlacesParJour;
  TypeServicesLibres LLibres{};
  for (int32_t s = 0; s < KNbServicesDemiPension; ++s) {
    // Its entry in LLibres stays empty, so an inactive service never counts as free.
    if (!AServices.Actif[size_t(s)]) continue;
    TypeDomaine LLibre = AW;
    const uint32_t LFin = AServices.Fin[size_t(s)];
    // A slot past the day's last place belongs to no lunch of that day.
    for (uint32_t x = AServices.Debut[size_t(s)]; x < LFin && x < LParJour; ++x)
      for (const TypeGenreRessourceEtNumero& r : ARessources)
        LLibre.EnleverDomaine(OccupationRessourceAPlace(AJour * LParJour + x, r, AW));
    LLibres[size_t(s)] = LLibre;
  }
  TypeServicesLibres LSeuls{};
  // Bit w stands for week w; b &= b - 1 clears the lowest set bit, so the loop runs once per week
  // present.
  for (uint64_t b = AW.Valeur(); b != 0; b &= b - 1) {
    const int32_t w = int32_t(std::countr_zero(b));
    int32_t LService = -1;
    int32_t LNombre = 0;
    for (int32_t s = 0; s < KNbServicesDemiPension; ++s)
      if (LLibres[size_t(s)].Contient(w)) {
        LService = s;
        ++LNombre;
      }
    if (LNombre == 1) {
      LSeuls[size_t(LService)].AjouterDomaine(TypeDomaine::DepuisValeur(uint64_t(1) << w));
    }
  }
  return LSeuls;
}

// AFaire(week) for each week of ADomaine, increasing; nothing is allocated.
template <class F>
void PourChaqueSemaineDe(const TypeDomaine& ADomaine, const F& AFaire) {
  for (uint64_t b = ADomaine.Valeur(); b != 0; b &= b - 1) AFaire(int32_t(std::countr_zero(b)));
}

void TRequetesCacheOccupation::MarquerCoursARecompter(uint32_t ACours) {
  if (ACours == 0) return;
  const TypeCours* c = FCours->TrouverArticle(ACours);
  uint32_t LPlace = 0;
  if (!c || !EstCoursPlaceOccupation(*c) || !PlaceReelleConnue(*FCours, *c, LPlace)) return;
  FDomaineARecompter.AjouterDomaine(c->DomaineCours);
  MarquerJour(LPlace);
}

// Starts from the stored counts, sets the marked cells to zero and counts them again by
// increments, or counts everything when the flag asks for it. X holds the weeks to count and
// LJours the days.
void TRequetesCacheOccupation::EffectifsDemiPension(const TypeDomaine& AW, uint32_t ACoursExclu,
                                                    TypeEffectifsDemiPension& AEffectifs) {
  const uint32_t LJoursSemaine =
      std::min<uint32_t>(FGrille->GetJoursParSemaine(), KNbJoursEffectifs);
  TypeDomaine X;
  uint8_t LJours;
  if (FEffectifsARecalculer) {
    AEffectifs = TypeEffectifsDemiPension{};
    X = AW;
    LJours = KTousJoursOccupation;
  } else {
    // The course left out last time comes back into the counts and the new one leaves them, so the
    // days and weeks of both are stale.
    if (FCoursExclu != ACoursExclu) {
      MarquerCoursARecompter(FCoursExclu);
      MarquerCoursARecompter(ACoursExclu);
    }
    // Weeks never counted are counted on every day.
    const TypeDomaine LNouvelles = AW - FDomaineEffectifs;
    if (!LNouvelles.EstVide()) {
      FDomaineARecompter.AjouterDomaine(LNouvelles);
      FJoursARecompter = KTousJoursOccupation;
    }
    AEffectifs = FEffectifs;
    X = FDomaineARecompter * AW;
    LJours = FJoursARecompter;
    // The count below only increments, so a cell to be recounted has to start from zero.
    PourChaqueSemaineDe(X, [&](int32_t w) {
      for (auto& LService : AEffectifs)
        for (uint32_t d = 0; d < uint32_t(KNbJoursEffectifs); ++d)
          if (LJours & (1u << d)) LService[size_t(w - 1)][d] = 0;
    });
  }

  if (!X.EstVide() && LJours != 0) {
    // Each class and its parts, in buffers kept between counts.
    std::vector<TGenreRessourceEtNumeroDynArray>& LClasses = FClassesEtParties;
    size_t LNombreClasses = 0;
    FRangDeClasse.clear();
    const uint32_t LClasseVide = FClasses->NumeroClasseVide();
    TParcoursIndex LParcours = FClasses->DebutParcours();
    for (const TypeClasse* c = nullptr; FClasses->ParcoursSuivant(LParcours, c);) {
      const uint32_t n = LParcours.NumeroCourant;
      if (n == LClasseVide) continue;
      // LClasses never shrinks; entries from LNombreClasses onwards are left over from an earlier
      // count and must not be read.
      if (LNombreClasses == LClasses.size()) LClasses.emplace_back();
      TGenreRessourceEtNumeroDynArray& l = LClasses[LNombreClasses];
      l.clear();
      l.push_back(CreerGenreRessourceEtNumero(TypeGenreRessource::Classe, n));
      // Ranks start at 1 so that 0 can mean no class. With classes 3 and 7, ranks 1 and 2 sit at
      // indexes 3 and 7, and a part naming class 5 finds 0 and is dropped.
      if (FRangDeClasse.size() <= n) FRangDeClasse.resize(size_t(n) + 1, 0);
      FRangDeClasse[n] = uint32_t(++LNombreClasses);
    }
    LParcours = FParties->DebutParcours();
    for (const TypePartieDeClasse* p = nullptr; FParties->ParcoursSuivant(LParcours, p);)
      if (p->NumeroClasse < FRangDeClasse.size() && FRangDeClasse[p->NumeroClasse] != 0)
        LClasses[FRangDeClasse[p->NumeroClasse] - 1].push_back(CreerGenreRessourceEtNumero(
            TypeGenreRessource::PartieDivision, LParcours.NumeroCourant));
    // The maps must cover X before the excluded course is taken out: a fill in the middle of the
    // count would read that course from the tables and put it back.
    for (size_t i = 0; i < LNombreClasses; ++i)
      OccupationRessourceAPlace(FGrille->GetDebutDemiPension(), LClasses[i].front(), X);

    // The excluded course (or its sons) out of the maps during the count.
    TTamponNumeros LTamponExclus;
    std::vector<uint32_t>& LExclus = *LTamponExclus;
    if (const TypeCours* c = ACoursExclu != 0 ? FCours->TrouverArticle(ACoursExclu) : nullptr;
        c && EstCoursPlaceOccupation(*c) && c->StatutCours == TypeStatutCours::EnseignementNormal) {
      if (c->Parente == TypeParenteCours::CoursPere)
        CoursFilsEnPlace(*FCours, ACoursExclu, LExclus);
      else
        LExclus.push_back(ACoursExclu);
    }
    // With no class to count, nothing was filled above; the intersection then keeps
    // MettreAJourCours away from maps that may not exist.
    const TypeDomaine LDomaineExclu = X * FDomaineCalcule;
    // Uses MettreAJourCours rather than EnleverCours because a temporary removal must leave
    // neither recount marks nor weeks in the transaction record.
    for (uint32_t n : LExclus) MettreAJourCours(n, LDomaineExclu, false, LExclus);
    const TRestaurationCoursExclu LRestauration([&] {
      for (uint32_t n : LExclus) MettreAJourCours(n, LDomaineExclu, true, LExclus);
    });

    const TypeServicesGrille LServices = LireServicesGrille();
    for (size_t i = LNombreClasses; i-- > 0;)
      for (uint32_t d = 0; d < LJoursSemaine; ++d) {
        if (!(LJours & (1u << d))) continue;
        const TypeServicesLibres LLibres = ServicesLibresDeClasse(LClasses[i], d, X, LServices);
        for (int32_t s = 0; s < KNbServicesDemiPension; ++s)
          PourChaqueSemaineDe(LLibres[size_t(s)],
                              [&](int32_t w) { ++AEffectifs[size_t(s)][size_t(w - 1)][d]; });
      }
  }

  FEffectifs = AEffectifs;
  // The flag may have been raised by a fill during this very count. Then AW alone is kept as
  // counted, and marks outside it can go, since those weeks now read as never counted and will be
  // taken on every day.
  if (FEffectifsARecalculer) {
    FDomaineEffectifs = AW;
    FDomaineARecompter.Vider();
    FJoursARecompter = 0;
  } else {
    FDomaineEffectifs.AjouterDomaine(AW);
    // Marked weeks outside AW keep their marks for a later count.
    FDomaineARecompter.EnleverDomaine(AW);
    // Days are shared by all marked weeks, so they stay while one marked week remains.
    if (FDomaineARecompter.EstVide()) FJoursARecompter = 0;
  }
  FEffectifsARecalculer = false;
  FCoursExclu = ACoursExclu;
}

TInfosRollbackCacheOccupation::TInfosRollbackCacheOccupation(TRequetesCacheOccupation* ACache)
    : FCache(ACache), FPrecedent(ACache->FInfosRollback) {
  ACache->FInfosRollback = this;
}

TInfosRollbackCacheOccupation::~TInfosRollbackCacheOccupation() {
  // A level dropped without closing leaves the stack as it found it.
  if (!FDepile && FCache) Depiler();
}

void TInfosRollbackCacheOccupation::Attacher(ITransactionBase& ATransaction,
                                             TRequetesCacheOccupation* ACache) {
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> LInfos;
  LInfos.push_back(std::make_unique<TInfosRollbackCacheOccupation>(ACache));
  ATransaction.AjouterInfosSupplementaires(std::move(LInfos));
}

void TInfosRollbackCacheOccupation::Reprendre(TRequetesCacheOccupation* ACache) {
  assert(FDepile && "only a closed record is taken again");
  FCache = ACache;
  FDomaineModifie = TypeDomaine();
  FPrecedent = ACache->FInfosRollback;
  ACache->FInfosRollback = this;
  FDepile = false;
}

// FDepile is set even when the cache is gone, which keeps the destructor from closing the record
// again.
void TInfosRollbackCacheOccupation::Depiler() {
  FDepile = true;
  if (!FCache) return;
  assert(FCache->FInfosRollback == this && "a level closes only as the innermost");
  if (FCache->FInfosRollback == this) FCache->FInfosRollback = FPrecedent;
}

// If an inner level fills weeks 5 to 8 and commits, a rollback of the enclosing level must still
// drop them.
void TInfosRollbackCacheOccupation::Commit() {
  Depiler();
  if (FPrecedent) FPrecedent->DeclarerRecalcul(FDomaineModifie);
}

// The maps are not corrected here: taking the weeks out of FDomaineCalcule makes the next lookup
// refill them, and Calculer clears their old content first. All days are marked because the record
// keeps weeks but not days.
void TInfosRollbackCacheOccupation::Rollback(bool /*AEtaitSimulation*/) {
  Depiler();
  if (!FCache || FDomaineModifie.EstVide()) return;
  FCache->FDomaineCalcule.EnleverDomaine(FDomaineModifie);
  // A count inside the level may have taken the marks of changes now undone.
  FCache->FDomaineARecompter.AjouterDomaine(FDomaineModifie);
  FCache->FJoursARecompter = KTousJoursOccupation;
}

}  // namespace tessaron
