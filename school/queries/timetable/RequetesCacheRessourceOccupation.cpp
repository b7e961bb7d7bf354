// The resource occupation cache: lookups computed on demand, invalidations,
// the sources over the query objects, and the rollback information of a
// transaction level.
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"

#include <cassert>
#include <utility>
#include <vector>

#include "school/model/settings/DateEffet.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesRessource.h"

namespace tessaron {

namespace {

// Stores computed figures per resource: its occupation over a set of weeks, its placed duration by
// week and a professor's half-days of absence. A lookup returns the stored figure when its flag in
// FIROCCalcules is set; otherwise it computes it, stores it and calls DeclarerInfosCalculees,
// which sets the flag and notes it in the innermost transaction record. Invalidation works mostly
// by clearing flags and leaving the old values behind them. Lookups do not notice changes in the
// tables, so whoever changes the data must call the matching Invalider method.
bool EstPlaceRessourceOccupation(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// An empty set and the full set both mean everything, so passing {} to an invalidation drops all
// figures, not none.
bool EstVideOuPleinROC(TypeInfosRessourceOccupationCalcule AInfos) {
  return AInfos.EstVide() || AInfos == KToutesInfosROC;
}

}  // namespace

TSourcesOccupationRessource::TSourcesOccupationRessource(
    TParametresGrille* AGrille, TXiCours* ACours, TRequetesRessource* ARessources,
    TRequetesCoursDeRessource* ACoursDeRessource, TRequetesAbsenceRessource* AAbsences)
    : FGrille(AGrille),
      FCours(ACours),
      FRessources(ARessources),
      FCoursDeRessource(ACoursDeRessource),
      FAbsences(AAbsences) {}

// The last flag is true for a room and false for other kinds. OccupationRessource and
// InvaliderInfos both take their list from here, so the rooms that are summed and the rooms that
// are invalidated follow the same rule.
TGenreRessourceEtNumeroDynArray TSourcesOccupationRessource::RessourcesSommees(
    const TypeGenreRessourceEtNumero& ARessource) {
  TypeListeGenreRessourceEtNumero LListe;
  FRessources->RessourcesLiees(TypeDateEffet{}, ARessource.Genre, ARessource.Numero, false, false,
                               false, ARessource.Genre == TypeGenreRessource::Salle, LListe);
  TGenreRessourceEtNumeroDynArray r;
  for (const TypeGenreRessourceEtNumero& x : LListe) r.push_back(x);
  return r;
}

// The course table gives the duration in places; the grid converts it to a TypeDuree before the
// query uses it.
TypeDuree TSourcesOccupationRessource::DureeOccupationCours(
    uint32_t ACours, const TypeGenreRessourceEtNumero& ARessource, const TypeDomaine& ADomaine) {
  const TypeDomaine LToutes = TypeDomaine::DepuisValeur(TypeDomaine::Masque);
  return FCoursDeRessource->DureeOccupationCours(
      TypeDateEffet{}, ACours, ARessource.Genre, ARessource.Numero,
      FGrille->DureeDePlaces(FCours->GetDuree(ACours)), ADomaine, LToutes, -1);
}

// Mornings and afternoons are added: 3 mornings and 2 afternoons give 5, and an entry present in
// both sets counts twice.
int32_t TSourcesOccupationRessource::NbDemiJourneesAbsence(uint32_t AProfesseur) {
  TypeEnsembleCardinal LMatins, LApresMidis;
  FAbsences->DemiJourneesDAbsenceDeProfesseur(AProfesseur, LMatins, LApresMidis);
  return LMatins.Count() + LApresMidis.Count();
}

TRequetesCacheRessourceOccupation::TRequetesCacheRessourceOccupation(
    const TypeTablesRessources& ATables, TXiCours* ACours, TXiRelationCoursRessource* ARelations,
    ISourcesOccupationRessource* ASources)
    : FTables(ATables), FCours(ACours), FRelations(ARelations), FSources(ASources) {}

// Open records lose their pointer to the cache, so closing one later no longer touches it.
TRequetesCacheRessourceOccupation::~TRequetesCacheRessourceOccupation() {
  for (TInfosRollbackCacheRessourceOccupation* i = FInfosRollback; i; i = i->FPrecedent)
    i->FCache = nullptr;
}

// Number 0 and a kind without a table never exist. The lookups test this first, which keeps them
// from creating entries for missing resources.
bool TRequetesCacheRessourceOccupation::Existe(const TypeGenreRessourceEtNumero& ARessource) const {
  const TXiClientServeur_* t = FTables[size_t(ARessource.Genre)];
  return t && ARessource.Numero != 0 && t->ArticleExiste(ARessource.Numero);
}

// Creates an empty entry when there is none; with no flag set, it reads as nothing computed yet.
TInfosRessourceOccupation& TRequetesCacheRessourceOccupation::InfosDeRessource(
    const TypeGenreRessourceEtNumero& ARessource) {
  return FInfos[ARessource];
}

// Tells the innermost record alone; enclosing levels learn of the figure when that record commits.
void TRequetesCacheRessourceOccupation::DeclarerInfosCalculees(
    const TypeGenreRessourceEtNumero& ARessource, TInfosRessourceOccupation& AInfos,
    TypeInfosRessourceOccupationCalcule ACalculees) {
  AInfos.FIROCCalcules = AInfos.FIROCCalcules + ACalculees;
  if (FInfosRollback) FInfosRollback->DeclarerRecalcul(ARessource, ACalculees);
}

// Sums the course durations over the resource and those linked to it. A course attached to two of
// these resources is added once for each.
void TRequetesCacheRessourceOccupation::OccupationRessource(TypeGenreRessource AGenre,
                                                            uint32_t ANumero,
                                                            TypeDuree& AOccupation,
                                                            const TypeDomaine& ADomaine) {
  const TypeGenreRessourceEtNumero LRessource = CreerGenreRessourceEtNumero(AGenre, ANumero);
  if (!Existe(LRessource)) {
    AOccupation = TypeDuree();
    return;
  }
  TInfosRessourceOccupation& i = InfosDeRessource(LRessource);
  // One set of weeks is remembered per resource. Asking for weeks 1 to 10, then 11 to 20, then 1
  // to 10 again computes three times, as the second request replaces the first.
  if (i.FIROCCalcules.Contient(eIROC_Occupation) && i.FDomaineOccupationCalcule == ADomaine) {
    AOccupation = i.FOccupation;
    return;
  }
  TypeDuree LOccupation;
  const TypeStatutsCours LNormaux{TypeStatutCours::EnseignementNormal};
  for (const TypeGenreRessourceEtNumero& r : FSources->RessourcesSommees(LRessource)) {
    TypeEnsembleCardinal LCours;
    FRelations->EnsembleCoursDeRessource(r.Genre, r.Numero, false, {}, ADomaine, LNormaux, LCours);
    for (uint32_t c : LCours) {
      const TypeCours* x = FCours->TrouverArticle(c);
      // A father adds nothing itself; the sons found in the set bring their own durations. Unlike
      // DureePlaceeRessource there is no test on the placement here.
      if (!x || x->Parente == TypeParenteCours::CoursPere) continue;
      LOccupation = LOccupation + FSources->DureeOccupationCours(c, r, ADomaine);
    }
  }
  // The lookup may have filled the map: the entry is taken again.
  TInfosRessourceOccupation& j = InfosDeRessource(LRessource);
  j.FOccupation = LOccupation;
  // The weeks are stored with the value, as the flag alone does not say which weeks it covers.
  j.FDomaineOccupationCalcule = ADomaine;
  DeclarerInfosCalculees(LRessource, j, {eIROC_Occupation});
  AOccupation = LOccupation;
}

// Computes all weeks at once on the first request, so later requests for other weeks only read the
// table. The result is in places and covers the resource's own relations, without linked rooms.
uint32_t TRequetesCacheRessourceOccupation::DureePlaceeRessource(TypeGenreRessource AGenre,
                                                                 uint32_t ANumero,
                                                                 int32_t ASemaine) {
  const TypeGenreRessourceEtNumero LRessource = CreerGenreRessourceEtNumero(AGenre, ANumero);
  // The week serves directly as an index below, so one outside the bounds has to be turned away
  // here.
  if (ASemaine < KPremiereSemaineDomaine || ASemaine > KDerniereSemaineDomaine ||
      !Existe(LRessource))
    return 0;
  TInfosRessourceOccupation& i = InfosDeRessource(LRessource);
  if (!i.FIROCCalcules.Contient(eIROC_DureePlacee)) {
    // Invalidation clears the flag but leaves the old durations, and the loop below adds to them,
    // so they must be reset first.
    i.FDureesPlacees = TypeTabDureesPlacees{};
    TypeEnsembleCardinal LCours;
    FRelations->EnsembleCoursDeRessource(AGenre, ANumero, true, {}, TypeDomaine(),
                                         TypeStatutsCours{TypeStatutCours::EnseignementNormal},
                                         LCours);
    for (uint32_t c : LCours) {
      const TypeCours* x = FCours->TrouverArticle(c);
      if (!x || x->Parente == TypeParenteCours::CoursPere || !EstPlaceRessourceOccupation(x->Etat))
        continue;
      // A course of 2 places in weeks 3 to 5 and another of 3 places in week 5 give 2, 2 and 5 for
      // weeks 3, 4 and 5.
      for (int32_t w : x->DomaineCours.ToDynArray()) i.FDureesPlacees[w] += x->Duree;
    }
    DeclarerInfosCalculees(LRessource, i, {eIROC_DureePlacee});
  }
  return i.FDureesPlacees[ASemaine];
}

int32_t TRequetesCacheRessourceOccupation::NbDemiJourneesAbsenceProfesseur(uint32_t AProfesseur) {
  const TypeGenreRessourceEtNumero LRessource =
      CreerGenreRessourceEtNumero(TypeGenreRessource::Professeur, AProfesseur);
  if (!Existe(LRessource)) return 0;
  if (!InfosDeRessource(LRessource).FIROCCalcules.Contient(eIROC_NbDemiJourneesAbsence)) {
    // The source is called before the entry is taken, so no reference into the map is held while
    // other query objects run.
    const int32_t n = FSources->NbDemiJourneesAbsence(AProfesseur);
    TInfosRessourceOccupation& i = InfosDeRessource(LRessource);
    i.FNbDemiJourneesAbsence = n;
    DeclarerInfosCalculees(LRessource, i, {eIROC_NbDemiJourneesAbsence});
  }
  return InfosDeRessource(LRessource).FNbDemiJourneesAbsence;
}

TypeInfosRessourceOccupationCalcule TRequetesCacheRessourceOccupation::InfosCalculees(
    const TypeGenreRessourceEtNumero& ARessource) const {
  // Uses find because operator[] would create an entry for a mere question.
  const auto i = FInfos.find(ARessource);
  return i == FInfos.end() ? TypeInfosRessourceOccupationCalcule() : i->second.FIROCCalcules;
}

// Linked rooms matter for the occupation alone, the one figure summed over links. They go through
// InvaliderUneRessource and not back through this method, since two rooms linked to each other
// would otherwise call one another without end.
void TRequetesCacheRessourceOccupation::InvaliderInfos(const TypeGenreRessourceEtNumero& ARessource,
                                                       TypeInfosRessourceOccupationCalcule AInfos) {
  // A room's occupation sums the rooms linked to it: theirs are stale too.
  if (ARessource.Genre == TypeGenreRessource::Salle && !FInfos.empty() && Existe(ARessource) &&
      (EstVideOuPleinROC(AInfos) || AInfos.Contient(eIROC_Occupation)))
    for (const TypeGenreRessourceEtNumero& r : FSources->RessourcesSommees(ARessource))
      if (!(r == ARessource)) InvaliderUneRessource(r, AInfos);
  InvaliderUneRessource(ARessource, AInfos);
}

// A resource gone from its table loses its whole entry; for one that still exists, clearing flags
// is enough, because lookups do not read a value whose flag is off.
void TRequetesCacheRessourceOccupation::InvaliderUneRessource(
    const TypeGenreRessourceEtNumero& ARessource, TypeInfosRessourceOccupationCalcule AInfos) {
  const auto i = FInfos.find(ARessource);
  if (i == FInfos.end()) return;
  if (!Existe(ARessource))
    FInfos.erase(i);
  else if (EstVideOuPleinROC(AInfos))
    i->second.FIROCCalcules = {};
  else
    i->second.FIROCCalcules = i->second.FIROCCalcules - AInfos;
}

void TRequetesCacheRessourceOccupation::InvaliderRessource(
    TypeGenreRessource AGenre, uint32_t ANumero, TypeInfosRessourceOccupationCalcule AInfos) {
  InvaliderInfos(CreerGenreRessourceEtNumero(AGenre, ANumero), AInfos);
}

void TRequetesCacheRessourceOccupation::InvaliderListe(TypeGenreRessource AGenre,
                                                       const std::vector<uint32_t>& ANumeros,
                                                       TypeInfosRessourceOccupationCalcule AInfos) {
  for (uint32_t n : ANumeros) InvaliderInfos(CreerGenreRessourceEtNumero(AGenre, n), AInfos);
}

// Walks the table and not the map, so the entry of a deleted resource is not reached here; the
// full form of InvaliderToutes removes such entries.
void TRequetesCacheRessourceOccupation::InvaliderGenre(TypeGenreRessource AGenre,
                                                       TypeInfosRessourceOccupationCalcule AInfos) {
  if (FInfos.empty() || !FTables[size_t(AGenre)]) return;
  InvaliderListe(AGenre, FTables[size_t(AGenre)]->GetNumerosArticles(), AInfos);
}

// Gives the kinds an invalidation has to visit. Occupation alone gives all five kinds,
// NbDemiJourneesAbsence alone gives professors, DureePlacee alone gives classes and parts, and the
// last two together give professors, classes and parts.
TypeGenresRessource TRequetesCacheRessourceOccupation::GenresConcernes(
    TypeInfosRessourceOccupationCalcule AInfos) {
  using G = TypeGenreRessource;
  if (EstVideOuPleinROC(AInfos) || AInfos.Contient(eIROC_Occupation))
    return {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle};
  // Neither the occupation nor the placed duration is asked for at this point, which leaves the
  // figures tied to professors.
  if (!AInfos.Contient(eIROC_DureePlacee)) return {G::Professeur};
  if (AInfos.Contient(eIROC_OccupationPonderee) || AInfos.Contient(eIROC_NbDemiJourneesAbsence))
    return {G::Professeur, G::Classe, G::PartieDivision};
  return {G::Classe, G::PartieDivision};
}

void TRequetesCacheRessourceOccupation::InvaliderGenresConcernes(
    TypeInfosRessourceOccupationCalcule AInfos) {
  if (FInfos.empty()) return;
  const TypeGenresRessource LGenres = GenresConcernes(AInfos);
  for (int32_t g = 0; g < KNombreGenresRessource; ++g)
    if (LGenres.Contient(TypeGenreRessource(g))) InvaliderGenre(TypeGenreRessource(g), AInfos);
}

void TRequetesCacheRessourceOccupation::InvaliderRessourcesDuCours(
    uint32_t ACours, TypeInfosRessourceOccupationCalcule AInfos) {
  using G = TypeGenreRessource;
  InvaliderRessourcesDeCours(
      ACours, {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle}, AInfos);
}

// Finds the resources through the course's relations as they stand at the call. When a resource is
// about to be detached, call this before its relation goes, or the resource is not found and keeps
// its old figures.
void TRequetesCacheRessourceOccupation::InvaliderRessourcesDeCours(
    uint32_t ACours, TypeGenresRessource AGenres, TypeInfosRessourceOccupationCalcule AInfos) {
  if (FInfos.empty()) return;
  // Kinds the caller names but the figures do not concern are dropped: with DureePlacee alone, a
  // request naming rooms visits no room.
  const TypeGenresRessource LGenres = GenresConcernes(AInfos) * AGenres;
  const TypeDomaine LToutes = TypeDomaine::DepuisValeur(TypeDomaine::Masque);
  for (int32_t g = 0; g < KNombreGenresRessource; ++g) {
    if (!LGenres.Contient(TypeGenreRessource(g))) continue;
    TypeEnsembleCardinal LRessources;
    FRelations->EnsembleRessourcesDuCours(ACours, TypeGenreRessource(g), LToutes, LRessources);
    for (uint32_t n : LRessources)
      InvaliderInfos(CreerGenreRessourceEtNumero(TypeGenreRessource(g), n), AInfos);
  }
}

// Goes through the map itself, so linked rooms need no special care: those with stored figures are
// visited anyway. Only the full form looks for deleted resources and erases their entries.
void TRequetesCacheRessourceOccupation::InvaliderToutes(
    TypeInfosRessourceOccupationCalcule AInfos) {
  if (FInfos.empty()) return;
  if (!EstVideOuPleinROC(AInfos)) {
    for (auto& [r, i] : FInfos) i.FIROCCalcules = i.FIROCCalcules - AInfos;
    return;
  }
  for (auto i = FInfos.begin(); i != FInfos.end();) {
    if (!Existe(i->first)) {
      // The iterator returned by erase replaces the current one, which is no longer valid after
      // the removal.
      i = FInfos.erase(i);
    } else {
      i->second.FIROCCalcules = {};
      ++i;
    }
  }
}

// Spares the walk over linked rooms when nothing is stored.
void TRequetesCacheRessourceOccupation::InvaliderSiNonVide(
    const TypeGenreRessourceEtNumero& ARessource, TypeInfosRessourceOccupationCalcule AInfos) {
  if (!FInfos.empty()) InvaliderInfos(ARessource, AInfos);
}

TInfosRollbackCacheRessourceOccupation::TInfosRollbackCacheRessourceOccupation(
    TRequetesCacheRessourceOccupation* ACache)
    : TInfosTransactionSupplementaire(u"INFOSTRANSRESSOCC"),
      FCache(ACache),
      FPrecedent(ACache->FInfosRollback) {
  ACache->FInfosRollback = this;
}

// A record destroyed while still open takes itself off the stack, so the cache is not left
// pointing at a destroyed object.
TInfosRollbackCacheRessourceOccupation::~TInfosRollbackCacheRessourceOccupation() {
  if (!FDepile && FCache) Depiler();
}

void TInfosRollbackCacheRessourceOccupation::Attacher(ITransactionBase& ATransaction,
                                                      TRequetesCacheRessourceOccupation* ACache) {
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> LInfos;
  LInfos.push_back(std::make_unique<TInfosRollbackCacheRessourceOccupation>(ACache));
  ATransaction.AjouterInfosSupplementaires(std::move(LInfos));
}

void TInfosRollbackCacheRessourceOccupation::DeclarerRecalcul(
    const TypeGenreRessourceEtNumero& ARessource, TypeInfosRessourceOccupationCalcule AInfos) {
  // Created at the first computed figure, so a level that computes nothing allocates no
  // dictionary.
  if (!FDictIROCCalculesPdtTransaction)
    FDictIROCCalculesPdtTransaction = std::make_unique<TypeDict>();
  TypeInfosRessourceOccupationCalcule& x = (*FDictIROCCalculesPdtTransaction)[ARessource];
  // Flags accumulate per resource: an occupation followed by a placed duration for one class
  // leaves a single entry with both flags.
  x = x + AInfos;
}

void TInfosRollbackCacheRessourceOccupation::Reprendre(TRequetesCacheRessourceOccupation* ACache) {
  assert(FDepile && "only a closed record is taken again");
  FCache = ACache;
  // Flags from the previous use would make a later rollback drop figures that the new level never
  // computed.
  if (FDictIROCCalculesPdtTransaction) FDictIROCCalculesPdtTransaction->clear();
  FPrecedent = ACache->FInfosRollback;
  ACache->FInfosRollback = this;
  FDepile = false;
}

void TInfosRollbackCacheRessourceOccupation::Depiler() {
  FDepile = true;
  if (!FCache) return;
  assert(FCache->FInfosRollback == this && "a level closes only as the innermost");
  // The cache pointer moves back only if this record is the innermost, so where asserts are
  // compiled out a close in the wrong order leaves the stack as it is.
  if (FCache->FInfosRollback == this) FCache->FInfosRollback = FPrecedent;
}

// The figures survive the commit but may rest on changes of the enclosing level, which must be
// able to drop them if it rolls back in turn.
void TInfosRollbackCacheRessourceOccupation::Commit() {
  Depiler();
  if (!FPrecedent || !FDictIROCCalculesPdtTransaction) return;
  for (const auto& [r, x] : *FDictIROCCalculesPdtTransaction) FPrecedent->DeclarerRecalcul(r, x);
}

// Drops what was computed during the level, as it may rest on data now undone. A figure computed
// before the level and not invalidated since keeps its flag; one invalidated during the level and
// not computed again is already unflagged and needs nothing here.
void TInfosRollbackCacheRessourceOccupation::Rollback(bool /*AEtaitSimulation*/) {
  Depiler();
  if (!FCache || !FDictIROCCalculesPdtTransaction) return;
  for (const auto& [r, x] : *FDictIROCCalculesPdtTransaction) FCache->InvaliderSiNonVide(r, x);
}

}  // namespace tessaron
