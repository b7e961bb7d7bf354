/*
 * Runs an indirect course constraint over the cousins of a resource, and prepares the relaxable
 * side of course constraints before they write. AppliquerSurCousins drives a pass: it moves the
 * course and relation tables to a cousin, narrows the weeks and calls Appliquer, with Initialiser
 * before the loop and Finaliser after it. Derived constraints find the cousin through those shared
 * table positions, not through arguments. A guard object undoes a pass that an exception cuts
 * short. Day tables are recycled between passes through FTablesLibres.
 */
#include "school/engine/ContraintesCours.h"

#include <algorithm>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/CourantSauve.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/ValeursPlaces.h"
#include "school/model/settings/OptionsNebrix.h"

namespace tessaron {

namespace {

bool SurdiagnosticsActives() {
  return OptionsNebrix().evaluateur.activer_surdiagnostics;
}

// The course context of a constraint that works in a set.
TContexteContraintesCours& ContexteCoursExige(const TContrainte& AContrainte) {
  TContexteContraintesCours* c = ContexteCoursDe(AContrainte);
  // Null means no context at all; a context of another kind has already raised EInvalidCast inside
  // ContexteCoursDe. Callers therefore get a usable reference or an exception.
  if (!c)
    throw EInvalidOperation(u"La contrainte " + AContrainte.NomClasse() +
                            u" n'appartient à aucun jeu");
  return *c;
}

}  // namespace

TContexteContraintesCours* ContexteCoursAutre(const TContrainte& AContrainte) {
  TContexteContraintes* c = AContrainte.Contexte();
  if (!c) return nullptr;
  auto* r = c->CommeContexteCours();
  if (!r)
    throw EInvalidCast(u"Le contexte de " + AContrainte.NomClasse() +
                       u" n'est pas celui d'un cours");
  return r;
}

// --- TContrainteCours

TContrainteCours::TContrainteCours(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                   TypeDiagnostic ADiagnosticPourViolation,
                                   TContrainte* AContrainteMere)
    : TContrainte(ABase, ADiagnostics, AContrainteMere),
      FViolable(std::make_unique<TViolable>(ABase, ADiagnosticPourViolation)) {}

// Defaulted here rather than in the header, where TViolable is only forward-declared: unique_ptr
// needs the complete type to destroy it.
TContrainteCours::~TContrainteCours() = default;

void TContrainteCours::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  FViolable->PreparerViolation(AValeursPlaces, ADomaine);
}

// --- TContrainteIndirecteCours

// Until Terminer, leaving the pass abandons it.
class TContrainteIndirecteCours::TPasse {
 public:
  TPasse(TContrainteIndirecteCours& AContrainte, TValeursPlaces& AValeursPlaces)
      : FContrainte(AContrainte), FValeursPlaces(AValeursPlaces) {}
  ~TPasse() {
    if (!FTerminee) FContrainte.AbandonnerPasse(FValeursPlaces);
  }
  // A copy would abandon the same pass a second time.
  TPasse(const TPasse&) = delete;
  TPasse& operator=(const TPasse&) = delete;
  void Terminer() { FTerminee = true; }

 private:
  TContrainteIndirecteCours& FContrainte;
  TValeursPlaces& FValeursPlaces;
  bool FTerminee = false;
};

TContrainteIndirecteCours::TContrainteIndirecteCours(TBaseXiSco* ABase,
                                                     const TypeDiagnostics& ADiagnostics,
                                                     TypeDiagnostic ADiagnosticPourViolation,
                                                     TContrainte* AContrainteMere)
    : TContrainteIndirecte(ABase, ADiagnostics, AContrainteMere),
      FViolable(std::make_unique<TViolable>(ABase, ADiagnosticPourViolation)) {}

TContrainteIndirecteCours::~TContrainteIndirecteCours() = default;

const TypeCours& TContrainteIndirecteCours::CoursCourant() const {
  return FBaseXiSco->XiCours()->Courant()->Contenu;
}

const TypeRelationCoursRessource& TContrainteIndirecteCours::RelationCourante() const {
  return FBaseXiSco->XiRelationCoursRessource()->Courant()->Contenu;
}

// The number is read from the course table at the time of the call, so it names the cousin only
// while the walk has it current.
UString TContrainteIndirecteCours::StrPourTrace() const {
  return Format(u"%s pour cousin %u", {TContrainteIndirecte::StrPourTrace(),
                                       FBaseXiSco->XiCours()->Courant()->NumeroArticleCourant()});
}

std::unique_ptr<TTableauDomaine> TContrainteIndirecteCours::TableJour(int32_t APlaces) {
  if (FTablesLibres.empty()) return std::make_unique<TTableauDomaine>(APlaces);
  std::unique_ptr<TTableauDomaine> t = std::move(FTablesLibres.back());
  FTablesLibres.pop_back();
  // A kept table of another size is destroyed, not put back. With a 20-place table on top and 24
  // places asked for, it goes and a new one of 24 is made.
  if (t->NombreIndices() != APlaces) return std::make_unique<TTableauDomaine>(APlaces);
  t->Vider();
  return t;
}

// Moving the tables out leaves null entries and keeps the number of days, so callers then clear
// the vector, refill it or accept days without a table.
void TContrainteIndirecteCours::GarderTablesJours() {
  for (std::unique_ptr<TTableauDomaine>& t : PlacesOuCousinGenantParJour)
    if (t) FTablesLibres.push_back(std::move(t));
}

void TContrainteIndirecteCours::Initialiser(TValeursPlaces& AValeursPlaces,
                                            const TypeDomaine& ADomaine) {
  TContrainteIndirecte::Initialiser(AValeursPlaces, ADomaine);
  // Copied once the base has filled the slots. These are plain pointers to leased instances, so
  // the list has to be emptied when the instances go back to the pool.
  FViolable->ToutesValeursIntermediaires.assign(FValeursIntermediaires.begin(),
                                                FValeursIntermediaires.end());
  const TypeInfoGrilleCalcul& g = ContexteCoursExige(*this).InfoBase;
  // Tables still held are set aside before the resize, which would destroy those of any day it
  // drops; the loop below then takes them back emptied.
  GarderTablesJours();
  PlacesOuCousinGenantParJour.resize(g.JoursParSemaine);
  for (std::unique_ptr<TTableauDomaine>& t : PlacesOuCousinGenantParJour)
    t = TableJour(int32_t(g.PlacesParJour));
}

void TContrainteIndirecteCours::Finaliser(TValeursPlaces& AValeursPlaces,
                                          const TypeDomaine& ADomaine) {
  GarderTablesJours();
  PlacesOuCousinGenantParJour.clear();
  AValeursPlaces.SetContrainteViolable(nullptr);
  TContrainteIndirecte::Finaliser(AValeursPlaces, ADomaine);
  FViolable->ToutesValeursIntermediaires.clear();
}

void TContrainteIndirecteCours::AbandonnerPasse(TValeursPlaces& AValeursPlaces) {
  GarderTablesJours();
  PlacesOuCousinGenantParJour.clear();
  // Unlike Finaliser, this lets go only when the place values still hold this constraint's own
  // violable side; another one's registration stays.
  if (AValeursPlaces.ContrainteViolable() == FViolable.get())
    AValeursPlaces.SetContrainteViolable(nullptr);
  RendreValeursIntermediaires();
  FViolable->ToutesValeursIntermediaires.clear();
}

void TContrainteIndirecteCours::ViderPlacesGenantesParJour() {
  const int32_t ppj = int32_t(ContexteCoursExige(*this).InfoBase.PlacesParJour);
  for (std::unique_ptr<TTableauDomaine>& t : PlacesOuCousinGenantParJour)
    if (t)
      t->Vider();
    else
      t = TableJour(ppj);
}

void TContrainteIndirecteCours::LibererPlacesGenantesParJour() {
  GarderTablesJours();
}

// Place p of the context's list goes to place p of the day table. With 20 places per day, a course
// at real place 47 falls on day index 2 (47 / 20). A day outside the week, or one whose table was
// freed, is ignored.
void TContrainteIndirecteCours::AjouterPlacesGenantesDuCousin() {
  const TContexteContraintesCours* c = ContexteCours();
  if (!c || !c->GerePlacesOuCousinGenant()) return;
  const std::span<const TypeDomaine> genants = c->Genants();
  if (genants.empty()) return;
  const uint32_t ppj = c->InfoBase.PlacesParJour;
  const uint32_t jour = FBaseXiSco->XiCours()->PlaceReelle(CoursCourant()) / ppj;
  if (jour >= PlacesOuCousinGenantParJour.size() || !PlacesOuCousinGenantParJour[jour]) return;
  TTableauDomaine& t = *PlacesOuCousinGenantParJour[jour];
  // The shortest of the three bounds wins: 24 entries for a 20-place day give 20 additions.
  const size_t n = std::min<size_t>({genants.size(), ppj, size_t(t.NombreIndices())});
  for (size_t p = 0; p < n; ++p) t.Ajouter(genants[p], int32_t(p));
}

void TContrainteIndirecteCours::PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                                TypePlageViolation APlage, uint32_t AFinMatin,
                                                uint32_t ADebutSoir) {
  FViolable->PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin, ADebutSoir);
}

void TContrainteIndirecteCours::AppliquerSurCousins(std::span<const uint32_t> ACousins,
                                                    TValeursPlaces& AValeursPlaces,
                                                    const TypeDomaine& ADomaine) {
  TContexteContraintesCours& contexte = ContexteCoursExige(*this);
  const bool surdiagnostics = SurdiagnosticsActives();
  // Declared outside the block below, so that on an exception the saved table positions are
  // restored first and the pass is abandoned afterwards.
  TPasse passe(*this, AValeursPlaces);
  {
    TCourantSauve<TypeCours> cours(*FBaseXiSco->XiCours());
    TCourantSauve<TypeRelationCoursRessource> relation(*FBaseXiSco->XiRelationCoursRessource());
    FViolable->PreparerViolation(AValeursPlaces, ADomaine);
    AValeursPlaces.ActiverSurdiagnostic(surdiagnostics);
    Initialiser(AValeursPlaces, ADomaine);
    const bool genants = contexte.GerePlacesOuCousinGenant();
    for (const uint32_t n : ACousins) {
      // A relation or a course that no longer exists is skipped.
      if (!relation.Acceder(n)) continue;
      const TypeRelationCoursRessource& r = relation.Contenu();
      if (!cours.Acceder(r.NumeroCours)) continue;
      // Positions the context's entry that AjouterPlacesGenantesDuCousin reads through Genants, so
      // it has to precede Appliquer.
      if (genants)
        contexte.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(n, r.NumeroCours);
      // The weeks common to all three. If ADomaine covers weeks 1 to 10, the cousin's true weeks 5
      // to 20 and the relation weeks 8 to 30, Appliquer gets weeks 8 to 10.
      const TypeDomaine semaines =
          ADomaine * contexte.DomaineVraiCousin(cours.Contenu()) * r.DomaineRelation;
      if (semaines.EstVide()) continue;
      // Prepared again for each cousin applied, over the whole ADomaine, whereas Appliquer
      // receives only the narrowed weeks.
      FViolable->PreparerViolation(AValeursPlaces, ADomaine);
      AValeursPlaces.ActiverSurdiagnostic(false);
      Appliquer(AValeursPlaces, semaines);
    }
  }
  {
    // The first block has put the tables back, so the trace and Finaliser see the course that was
    // current before the walk. It is saved again in case Finaliser moves it.
    TCourantSauve<TypeCours> cours(*FBaseXiSco->XiCours());
    FViolable->PreparerViolation(AValeursPlaces, ADomaine);
    if (TraceCalculActive(tcEvaluationContraintes, true))
      EcrireTraceCalcul(u"(" + StrPourTrace() + u" ==> Finaliser)");
    AValeursPlaces.ActiverSurdiagnostic(surdiagnostics);
    Finaliser(AValeursPlaces, ADomaine);
  }
  // Reached only when Finaliser has returned; if it raises, the guard still abandons the pass, and
  // day tables already put away are not kept twice.
  passe.Terminer();
}

}  // namespace tessaron
