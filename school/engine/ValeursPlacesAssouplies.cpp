/*
 * Turns a forbid into a tolerated, recorded violation when a violable constraint is set and the
 * relaxation rules allow it. A forbid goes through CalculerAssouplissement, which records the
 * violation at the place and asks DomaineAssouplissable which weeks may be relaxed; those weeks
 * get an increment and a suspect mark, the rest go to the base class forbid. When the forbid
 * arises inside a decrement, the intermediate values responsible for it have the last word through
 * Reincrementer. Violations live in one arena, and each place holds indices into it. Initialiser
 * clears the violable constraint, so SetContrainteViolable has to come after it and before the
 * forbids it should affect.
 */
#include "school/engine/ValeursPlacesAssouplies.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/Assouplissements.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/MarcheDebuts.h"
#include "school/engine/RequetesViolations.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/ViolationsPotentielles.h"

namespace tessaron {

// Causes that the domain form of InterdireElementaire sends straight to the base class, whatever
// constraint is set. The set is built on first call and then shared.
const TypeDiagnostics& DiagnosticsJamaisAssouplis() {
  static const TypeDiagnostics LCauses = {DiagOccupeCoursPrioritaire, DiagOccupe,
                                          DiagOccupeVerrouilleDure, DiagHorsGrille};
  return LCauses;
}

// One reserve per thread, so instances are found and added without locking. A thread does not see
// the instances another thread put in its own reserve.
TReserveVI& ReserveVIAssouplie() {
  thread_local TReserveVI LReserve(u"UReserveVIAssouplie");
  return LReserve;
}

// --- TValeursPlacesAssouplies

TValeursPlacesAssouplies::TValeursPlacesAssouplies(TBaseXiSco* ABase,
                                                   const TypeInfoGrilleCalcul& AInfosBase,
                                                   TJeuDAssouplissements* AAssouplissements)
    : TValeursPlaces(AInfosBase),
      FBase(ABase),
      FAssouplissements(AAssouplissements),
      FViolations(size_t(FNombrePlaces)) {}

// The intermediate values were built with a pointer to this object, so their reserve is emptied
// before the object goes away. Inside a destructor the call resolves to this class's version,
// which also runs the base one.
TValeursPlacesAssouplies::~TValeursPlacesAssouplies() {
  ViderViolations();
  ViderValeursIntermediaires();
}

// Visits just the places noted in FPlacesAvecViolations, so the cost follows the places touched
// and not the size of the grid. This relies on a place being noted whenever its list goes from
// empty to filled. Violation objects are kept in FLibres for reuse, so a pointer obtained earlier
// may later describe another violation.
void TValeursPlacesAssouplies::ViderViolations() {
  for (uint32_t p : FPlacesAvecViolations) FViolations[p].clear();
  FPlacesAvecViolations.clear();
  for (TypeViolationArene& v : FArene) {
    // A slot is empty once TransfererViolationsDe has moved its object to another arena; there is
    // nothing to recycle.
    if (!v.Objet) continue;
    auto libres = std::find_if(FLibres.begin(), FLibres.end(),
                               [&](const auto& l) { return l.first == v.Classe; });
    // Free objects are grouped by violation class, because NouvelleViolation may reuse an object
    // only for a diagnostic of the same class.
    if (libres == FLibres.end()) {
      FLibres.emplace_back();
      libres = std::prev(FLibres.end());
      libres->first = v.Classe;
    }
    libres->second.push_back(std::move(v.Objet));
  }
  FArene.clear();
  // The walk cursor points at one of the lists just cleared. After this,
  // ViolationSuivanteMemePlace returns null until PremiereViolationALaPlace starts a new walk.
  FListeParcours = nullptr;
  FIndiceParcours = 0;
}

void TValeursPlacesAssouplies::Initialiser(TContexteContraintes* AContexte,
                                           TDiagnostics* ADiagnostics,
                                           TDiagnostics* ADiagsAssouplis,
                                           const TypeDomaine& ADomaine, bool AAvecSurDiagnostic) {
  // Dropped before the base call, so that a forbid made during base initialisation would take the
  // plain path instead of using the previous run's constraint.
  FContrainteViolable = nullptr;
  TValeursPlaces::Initialiser(AContexte, ADiagnostics, ADiagsAssouplis, ADomaine,
                              AAvecSurDiagnostic);
  ViderViolations();
}

// Keeps the constraint only if its diagnostic can be relaxed and the violation requests are either
// active or asked to retain potential violations. In the second case alone, violations are
// recorded but DomaineAssouplissable returns no week, so every week is still forbidden. Otherwise
// the constraint stays null and forbids follow the plain path.
void TValeursPlacesAssouplies::SetContrainteViolable(TViolable* AViolable) {
  FContrainteViolable = nullptr;
  if (!AViolable || !DiagnosticsAssouplissables().Contient(AViolable->DiagnosticPourViolation()))
    return;
  const TRequetesViolations* gestion = TRequetesViolations::DeLaBase(*FBase);
  if (gestion && (gestion->GestionActive() || gestion->RetenirViolationsPotentielles()))
    FContrainteViolable = AViolable;
}

// Violations are not copied: this object's own are dropped and the source keeps its own. The set
// of relaxations is adopted from the source only when this object has none, so an existing one is
// never replaced.
void TValeursPlacesAssouplies::Copier(const TValeursPlaces& ASource) {
  if (&ASource == this) return;
  TValeursPlaces::Copier(ASource);
  if (!FAssouplissements)
    if (const auto* source = dynamic_cast<const TValeursPlacesAssouplies*>(&ASource))
      FAssouplissements = source->FAssouplissements;
  ViderViolations();
}

// --- Forbids

bool TValeursPlacesAssouplies::InterdireElementaire(int32_t ASemaine, uint32_t APlace,
                                                    const TypeArgsEtendus& AArgs,
                                                    TypeGenreDiagnostic AGenreDiagno,
                                                    TypeDiagnostic ACauseDiagno) {
  // The plain path pays this one test.
  if (!FContrainteViolable || !DiagnosticsAssouplissables().Contient(ACauseDiagno))
    return TValeursPlaces::InterdireElementaire(ASemaine, APlace, AArgs, AGenreDiagno,
                                                ACauseDiagno);
  // Week number to one-bit domain: week 3 gives 1 << 3 = 8. The 64-bit cast is needed for weeks
  // from 31 up, where shifting a plain int would not do.
  const TypeDomaine w = TypeDomaine::DepuisValeur(uint64_t(1) << ASemaine);
  const TypeRepartitionAssouplissement r = CalculerAssouplissement(w, APlace);
  // The week is refused relaxation and is forbidden as usual. The violation that
  // CalculerAssouplissement may have recorded at the place stays there all the same.
  if (!r.Assouplies.Contient(ASemaine))
    return TValeursPlaces::InterdireElementaire(ASemaine, APlace, AArgs, AGenreDiagno,
                                                ACauseDiagno);
  // From here the week is relaxed: the base forbid is not called, and the place carries the cause,
  // the increment and a suspect mark instead. ViolationDelocalisee later skips weeks marked
  // suspect.
  AjouterCause(APlace, ACauseDiagno, w.Valeur());
  IncrementerValeur(ASemaine, APlace, r.Increment);
  AjouterSuspectes(APlace, w);
  AjouterJustes(APlace, {}, w);
  // The diagnostic goes to the separate relaxed list, and only when the ordinary diagnostics are
  // being collected too.
  if (FDiagnostics && FDiagsAssouplis)
    FDiagsAssouplis->Ajouter(ASemaine, APlace, ACauseDiagno, AGenreDiagno, AArgs.Mat1, AArgs.Mat2,
                             0);
  return true;
}

// Splits the domain and returns only what the base class reports as forbidden. With weeks 1, 2 and
// 3 asked and week 2 relaxable, the base forbid receives weeks 1 and 3, while week 2 gets the
// increment and is absent from the result.
TypeDomaine TValeursPlacesAssouplies::InterdireElementaire(const TypeDomaine& ADomaine,
                                                           uint32_t APlace,
                                                           const TypeArgsEtendus& AArgs,
                                                           TypeGenreDiagnostic AGenreDiagno,
                                                           TypeDiagnostic ACauseDiagno) {
  if (ADomaine.EstVide()) return ADomaine;
  // Any relaxable side may try a cause of another family here, but never an
  // occupation nor the grid's bounds.
  if (!FContrainteViolable || DiagnosticsJamaisAssouplis().Contient(ACauseDiagno))
    return TValeursPlaces::InterdireElementaire(ADomaine, APlace, AArgs, AGenreDiagno,
                                                ACauseDiagno);
  const TypeRepartitionAssouplissement r = CalculerAssouplissement(ADomaine, APlace);
  TypeDomaine interdites;
  if (!r.NonAssouplies.EstVide())
    interdites = TValeursPlaces::InterdireElementaire(r.NonAssouplies, APlace, AArgs, AGenreDiagno,
                                                      ACauseDiagno);
  if (!r.Assouplies.EstVide()) {
    AjouterCause(APlace, ACauseDiagno, ADomaine.Valeur());
    IncrementerValeur(r.Assouplies, APlace, r.Increment);
    AjouterSuspectes(APlace, r.Assouplies);
    AjouterJustes(APlace, {}, r.Assouplies);
    if (FDiagnostics && FDiagsAssouplis)
      FDiagsAssouplis->Ajouter(r.Assouplies, APlace, ACauseDiagno, AGenreDiagno, AArgs.Mat1,
                               AArgs.Mat2, 0);
  }
  return interdites;
}

// --- Relaxation

TViolationPotentielle* TValeursPlacesAssouplies::NouvelleViolation(
    const TypePreViolation& APreViolation) {
  // The class depends on the diagnostic alone, and decides which free objects can serve again.
  const TClasseViolation classe =
      TViolationPotentielle::ClasseViolation(APreViolation.FIdentite.FDiagnostic);
  for (auto& [c, libres] : FLibres)
    if (c == classe && !libres.empty()) {
      // The object is moved out before its emptied pointer is popped. It still carries its former
      // state, since ViderViolations does not reset it, so Reprendre must run before anyone reads
      // it.
      FArene.push_back({std::move(libres.back()), classe});
      libres.pop_back();
      FArene.back().Objet->Reprendre(FBase, APreViolation);
      return FArene.back().Objet.get();
    }
  FArene.push_back({TViolationPotentielle::InstancierViolation(FBase, APreViolation), classe});
  return FArene.back().Objet.get();
}

// Records the violation for the weeks common to the request and the pre-violation, and returns
// null if there are none. A violation already at the place that can be merged is widened instead
// of duplicated: one held for week 1 and asked for week 2 ends up covering both. The result may
// therefore cover more weeks than ADomaine.
TViolationPotentielle* TValeursPlacesAssouplies::AjouterViolationALaPlace(
    const TypePreViolation& APreViolation, const TypeDomaine& ADomaine, uint32_t APlace) {
  const TypeDomaine semaines = ADomaine * APreViolation.FDomaine;
  if (semaines.EstVide()) return nullptr;
  std::vector<uint32_t>& liste = FViolations[CasePlace(APlace)];
  for (uint32_t i : liste) {
    TViolationPotentielle* v = FArene[i].Objet.get();
    if (v && v->EstFusionnableAvec(APreViolation)) {
      v->SetDomaine(v->Domaine() + semaines);
      return v;
    }
  }
  // Noted on the first entry so that ViderViolations finds the place. A place can be noted twice
  // if a transfer emptied its list in between, which costs only a second clear.
  if (liste.empty()) FPlacesAvecViolations.push_back(APlace);
  // The index is taken before NouvelleViolation appends to the arena, so the current size is the
  // slot about to be filled. Swapping the two lines would store an index one too high.
  liste.push_back(uint32_t(FArene.size()));
  TViolationPotentielle* v = NouvelleViolation(APreViolation);
  v->SetDomaine(semaines);
  return v;
}

// The place and the diagnostic are pushed before Tracable is asked, so that its answer can depend
// on them. The pops run in reverse order whether or not a line was written, which keeps the trace
// stacks balanced.
void TValeursPlacesAssouplies::TracerAssouplissement(uint32_t APlace, const TypeDomaine& ADomaine,
                                                     TypeDiagnostic ADiagnostic) const {
  if (!OptionsLibrairies().trace.actif) return;
  TTracesCalculateur& t = TracesCalculateur();
  t.PushPlaceEnTest({tcEvaluationInterdiction}, APlace);
  t.PushDiagnosticEnTest({tcEvaluationInterdiction}, uint32_t(ADiagnostic));
  if (t.Tracable(tcEvaluationInterdiction, true))
    EcrireTraceCalcul(Format(
        u"         !assouplissement %s place %u dom %s diag %s",
        {TexteObjetTrace(), APlace, ADomaine.ToString(), LibelleTraceDiagnostic(ADiagnostic)}));
  t.PopDiagnosticEnTest({tcEvaluationInterdiction});
  t.PopPlaceEnTest({tcEvaluationInterdiction});
}

TypeRepartitionAssouplissement TValeursPlacesAssouplies::CalculerAssouplissement(
    const TypeDomaine& ADomaine, uint32_t APlace) {
  // Callers check the constraint first; the assert is only a reminder, and the calls below
  // dereference it.
  assert(FContrainteViolable && "a violable constraint is set");
  TypeRepartitionAssouplissement r;
  // Starts with everything forbidden, so the early return for a violation sharing no week with the
  // request relaxes nothing.
  r.NonAssouplies = ADomaine;
  TypePreViolation pre;
  TypeDeltaSeuilViolation delta;
  FContrainteViolable->SurRequeteViolation(pre, delta, r.Increment);
  TViolationPotentielle* v = AjouterViolationALaPlace(pre, ADomaine, APlace);
  if (!v) return r;
  r.Assouplies = DomaineAssouplissable(ADomaine, *v, delta, APlace);
  // The two parts are complementary within ADomaine: each requested week is either relaxed or left
  // for the base forbid.
  r.NonAssouplies = ADomaine - r.Assouplies;
  if (!r.Assouplies.EstVide() &&
      TracesCalculateur().TracesActives.Contient(tcEvaluationInterdiction))
    TracerAssouplissement(APlace, r.Assouplies, v->Identite().FDiagnostic);
  return r;
}

// Decides which weeks may be violated, from two sources kept apart until the end. The candidates
// are the whole of ADomaine or nothing, depending on the relaxation rules. F holds the weeks
// covered by a fixed forced violation and survives most of the tests that empty the candidates.
// The violation passed in must already be recorded at the place.
TypeDomaine TValeursPlacesAssouplies::DomaineAssouplissable(const TypeDomaine& ADomaine,
                                                            const TViolationPotentielle& AViolation,
                                                            const TypeDeltaSeuilViolation& ADelta,
                                                            uint32_t APlace) {
  // Reset before any early return, because Reincrementer reads the current forced violation
  // through this object and must not find one left by an earlier request.
  FAvecForceeCourante = false;
  const TRequetesViolations* gestion = TRequetesViolations::DeLaBase(*FBase);
  TAssouplissement* a = FAssouplissements ? FAssouplissements->Element(AViolation) : nullptr;
  if (!a || !gestion || !gestion->GestionActive()) return {};
  const TypeIdentiteViolation& id = AViolation.Identite();
  // The violation may have been widened by earlier merges, so its domain is cut back to the weeks
  // of this request before anything is counted.
  const TypeDomaine D = AViolation.Domaine() * ADomaine;
  const uint32_t cours = Contexte ? Contexte->CoursAEvaluer.Numero : CoursEvalue.Numero;

  // The fixed forced violation of the same identity, a class part's under
  // its class too.
  TypeDomaine F;
  int32_t nombreForcees = 0;
  if (gestion->ViolationsForceesFixees()) {
    TypeGenreRessource genre = id.FGenreRessource;
    uint32_t numero = id.FNumeroRessource;
    const TypeViolationForcee* forcee = gestion->ViolationForceeFixee(id);
    // Tried only when the class part has no forced violation of its own. The genre and number then
    // switch to the class, so the count below covers the class's forced violations and not the
    // part's.
    if (!forcee && genre == TypeGenreRessource::PartieDivision) {
      TypeIdentiteViolation idClasse = id;
      idClasse.FGenreRessource = TypeGenreRessource::Classe;
      idClasse.FNumeroRessource = FBase->XiPartieDeClasse()->GetNumeroClasse(numero);
      forcee = gestion->ViolationForceeFixee(idClasse);
      genre = idClasse.FGenreRessource;
      numero = idClasse.FNumeroRessource;
    }
    // A forced violation counts only where it meets the requested weeks; one forced for weeks 5
    // and 6 gives F = 6 when only week 6 is asked, and is ignored for week 2.
    if (forcee && !(forcee->FDomaineForce * D).EstVide()) {
      F = forcee->FDomaineForce * D;
      nombreForcees =
          gestion->NombreDeViolationsForceesFixees(genre, numero, forcee->FIdentite.FDiagnostic, D);
      FForceeCourante = *forcee;
      FAvecForceeCourante = true;
    }
  }

  const bool jeuActif = FAssouplissements->JeuActif;
  // The larger of the forced count and the authorised count applies when relaxations are active;
  // otherwise only the forced count does. With 1 forced and 3 authorised, the limit is 3 or 1
  // accordingly.
  const int32_t limite =
      jeuActif && a->Actif()
          ? std::max<int32_t>(nombreForcees, a->NbViolationsAutoriseesParRessource())
          : nombreForcees;
  if (limite <= 0) return {};
  // Strict comparison, since the violation under study would come on top of the similar ones: with
  // a limit of 2, one existing violation lets it through and two refuse it.
  if (gestion->NombreDeViolationsSemblables(id, D, cours) >= limite) return {};

  bool depasse = false;
  // A maximum of 0 means no cap. The cap is on distinct diagnostics per resource, gathered as a
  // set from those already violated, this one, and the others recorded at the place for the same
  // resource. With a maximum of 2 and two already violated, a third kind exceeds it, while a
  // repeat of either does not.
  if (const uint32_t maximum = FBase->ParametresCalculateur()->GetMaxContraintesParRessource();
      maximum > 0) {
    TypeDiagnostics violes =
        gestion->DiagnosticsViolesPourRessource(id.FGenreRessource, id.FNumeroRessource, D, cours);
    violes.Inclure(id.FDiagnostic);
    for (uint32_t i : FViolations[CasePlace(APlace)]) {
      const TViolationPotentielle* autre = FArene[i].Objet.get();
      if (autre && autre != &AViolation && autre->ConcerneLaMemeRessourceQue(id))
        violes.Inclure(autre->Identite().FDiagnostic);
    }
    uint32_t nombre = 0;
    for (int d = 0; d < KNombreDiagnostics; ++d)
      nombre += violes.Contient(TypeDiagnostic(d)) ? 1 : 0;
    depasse = nombre > maximum;
  }
  TypeDomaine candidates = ADomaine;
  // All or nothing for the candidates. F is left alone here, so forced weeks remain possible even
  // with inactive relaxations or an exceeded cap.
  if (!jeuActif || depasse || gestion->ViolationSemblableMemesJours(id, D, cours) ||
      !a->ConditionEnPlus(id))
    candidates = {};

  // When the threshold is not respected, each source has its own tolerance test, so either can be
  // lost without the other.
  if (!ADelta.FRespecte) {
    if (!a->DansSeuilPlus(ADelta)) candidates = {};
    if (FAvecForceeCourante && !a->DansSeuilForce(ADelta, F, FForceeCourante)) F = {};
  }

  // Set by TResponsable for the length of a decrement. It is null when the forbid comes directly
  // from the constraint, and the weeks are then returned without a further check.
  auto* responsable = FContrainteViolable
                          ? dynamic_cast<TValeursIntermediairesAssouplies*>(
                                FContrainteViolable->ValeursIntermediairesResponsable)
                          : nullptr;
  if ((candidates + F).EstVide() || !responsable) return candidates + F;
  return responsable->Reincrementer(candidates, APlace, F);
}

// --- Violations attached elsewhere

bool TValeursPlacesAssouplies::ViolationDelocalisee(int32_t ASemaine, uint32_t ADebut,
                                                    uint32_t AFin, uint32_t ADuree,
                                                    const TMasqueCours* AMasque,
                                                    const TTableauDomaine* AExclus, TypeDiagnostic,
                                                    TypeGenreDiagnostic) {
  // Records violations at the starts walked without forbidding any, hence the constant false
  // result. Nothing is recorded when no violable constraint is set.
  if (!FContrainteViolable) return false;
  TypePreViolation pre;
  TypeDeltaSeuilViolation delta;
  int32_t increment = 0;
  FContrainteViolable->SurRequeteViolation(pre, delta, increment);
  const TypeDomaine w = TypeDomaine::DepuisValeur(uint64_t(1) << ASemaine);
  marche::MarcherSemaine(FInfoBase.PlacesParJour, ASemaine, ADebut, AFin, ADuree, AMasque, AExclus,
                         FAvecSurdiagnostic, [&](uint32_t s) {
                           // A week already suspect at this start is skipped, so no violation is
                           // added there for it.
                           if (!Suspectes(s).Contient(ASemaine))
                             AjouterViolationALaPlace(pre, w, s);
                           return false;
                         });
  return false;
}

TypeDomaine TValeursPlacesAssouplies::ViolationDelocalisee(const TypeDomaine& ADomaine,
                                                           uint32_t ADebut, uint32_t AFin,
                                                           uint32_t ADuree,
                                                           const TMasqueCours* AMasque,
                                                           const TTableauDomaine* AExclus,
                                                           TypeDiagnostic, TypeGenreDiagnostic) {
  if (!FContrainteViolable) return {};
  TypePreViolation pre;
  TypeDeltaSeuilViolation delta;
  int32_t increment = 0;
  FContrainteViolable->SurRequeteViolation(pre, delta, increment);
  const uint64_t d = ADomaine.Valeur();
  // The mask is passed only as a flag, and the first lambda dereferences it. That lambda must
  // therefore be called only when the flag is true.
  marche::MarcherDomaine(
      FInfoBase.PlacesParJour, ADomaine, ADebut, AFin, ADuree, AMasque != nullptr, AExclus,
      FAvecSurdiagnostic,
      [&](uint32_t s) { return marche::SemainesTable(*AMasque, d, ADebut, AFin, ADuree, s); },
      [&](uint32_t s, const TypeDomaine& w) {
        // Only weeks not yet suspect are recorded: with weeks 1 and 2 walked and week 2 suspect,
        // the violation covers week 1. The empty domain returned tells the walk that nothing was
        // forbidden.
        const TypeDomaine reste = w - Suspectes(s);
        if (!reste.EstVide()) AjouterViolationALaPlace(pre, reste, s);
        return TypeDomaine();
      });
  return {};
}

// --- Reading and moving the violations

void TValeursPlacesAssouplies::TransfererViolationsDe(TValeursPlacesAssouplies& ASource,
                                                      const TypeDomaine&, uint32_t APlace) {
  std::vector<uint32_t>& liste = FViolations[CasePlace(APlace)];
  // Read before the clear: a list that was already filled has its place noted, and needs no second
  // entry. Objects the old list pointed to stay in the arena until ViderViolations recycles them.
  const bool vide = liste.empty();
  liste.clear();
  if (&ASource == this) return;
  std::vector<uint32_t>& source = ASource.FViolations[ASource.CasePlace(APlace)];
  // Ownership moves to this arena under new indices. The source slot stays in position with an
  // empty object, so the indices held by the source's other places remain valid. The violations
  // move whole, whatever domain the caller passes.
  for (uint32_t i : source) {
    if (!ASource.FArene[i].Objet) continue;
    liste.push_back(uint32_t(FArene.size()));
    FArene.push_back(std::move(ASource.FArene[i]));
  }
  source.clear();
  if (vide && !liste.empty()) FPlacesAvecViolations.push_back(APlace);
}

// Starts a walk whose cursor is stored in the object, so only one walk can run at a time. An
// out-of-range place gives a null list, and therefore a null result instead of a bad access.
TViolationPotentielle* TValeursPlacesAssouplies::PremiereViolationALaPlace(uint32_t APlace) {
  FListeParcours = APlace < uint32_t(FNombrePlaces) ? &FViolations[APlace] : nullptr;
  FIndiceParcours = 0;
  return ViolationSuivanteMemePlace();
}

TViolationPotentielle* TValeursPlacesAssouplies::ViolationSuivanteMemePlace() {
  if (!FListeParcours) return nullptr;
  // The size is read again at each step, so a violation added at the same place during the walk is
  // reached too.
  while (FIndiceParcours < FListeParcours->size()) {
    TViolationPotentielle* v = FArene[(*FListeParcours)[FIndiceParcours++]].Objet.get();
    if (v) return v;
  }
  return nullptr;
}

// Appends one colon and number per violation that shares a week with ADomaine: diagnostics
// numbered 4 and 9 give ":4:9". The text is empty when none does.
UString TValeursPlacesAssouplies::StrNumerosViolations(const TypeDomaine& ADomaine,
                                                       uint32_t APlace) const {
  UString r;
  for (uint32_t i : FViolations[CasePlace(APlace)]) {
    const TViolationPotentielle* v = FArene[i].Objet.get();
    if (v && !v->Domaine().EstDisjoint(ADomaine))
      r += Format(u":%u", {uint32_t(v->Identite().FDiagnostic)});
  }
  return r;
}

int32_t TValeursPlacesAssouplies::NombreViolationsALaPlace(uint32_t APlace) const {
  int32_t n = 0;
  for (uint32_t i : FViolations[CasePlace(APlace)]) n += FArene[i].Objet ? 1 : 0;
  return n;
}

// --- Pools

TValeursIntermediaires* TValeursPlacesAssouplies::InstancierValeursIntermediaires() {
  // An instance from this thread's reserve is preferred; a new one is built, and handed to the
  // reserve, only when the search finds none.
  if (TValeursIntermediaires* vi = ReserveVIAssouplie().ChercherInstance(this)) return vi;
  return ReserveVIAssouplie().AjouterInstance(
      std::make_unique<TValeursIntermediairesAssouplies>(this));
}

void TValeursPlacesAssouplies::ViderValeursIntermediaires() {
  ReserveVIAssouplie().Vider();
  TValeursPlaces::ViderValeursIntermediaires();
}

// --- TValeursIntermediairesAssouplies

// The values responsible for the forbids of one decrement, when the bound
// values have a violable constraint.
class TValeursIntermediairesAssouplies::TResponsable {
 public:
  // Scope guard that publishes the intermediate values on the constraint, where
  // DomaineAssouplissable picks them up if the decrement leads to a forbid. Without a violable
  // constraint it does nothing.
  explicit TResponsable(TValeursIntermediairesAssouplies& AVI)
      : FViolable(AVI.FValeursPlaces ? AVI.FValeursPlaces->ContrainteViolable() : nullptr) {
    if (FViolable) FViolable->ValeursIntermediairesResponsable = &AVI;
  }
  ~TResponsable() {
    if (FViolable) FViolable->ValeursIntermediairesResponsable = nullptr;
  }
  // A copy would clear the pointer when destroyed, while the first guard was still in scope.
  TResponsable(const TResponsable&) = delete;
  TResponsable& operator=(const TResponsable&) = delete;

 private:
  // Kept from construction, so the destructor clears the constraint that was marked even if the
  // bound values change theirs meanwhile.
  TViolable* FViolable;
};

TValeursIntermediairesAssouplies::TValeursIntermediairesAssouplies(
    TValeursPlacesAssouplies* AValPlaces)
    : TValeursIntermediaires(AValPlaces), FDomaineInterdictionFerme(size_t(FNombrePlaces)) {}

// Forgets the weeks firmly forbidden by the previous run and looks up the relaxation that will
// serve this one. The lookup happens once, here, so the violable constraint must be set on the
// bound values beforehand. If no element is found, Reincrementer refuses each week it is asked.
void TValeursIntermediairesAssouplies::InitialiserValeurs(int32_t AValeur,
                                                          const TypeDomaine& ADomaine) {
  TValeursIntermediaires::InitialiserValeurs(AValeur, ADomaine);
  std::fill(FDomaineInterdictionFerme.begin(), FDomaineInterdictionFerme.end(), TypeDomaine());
  FAssouplissement = nullptr;
  const TValeursPlacesAssouplies* vp = ValeursPlacesAssouplies();
  if (!vp || !vp->ContrainteViolable() || !vp->Assouplissements() ||
      !vp->Assouplissements()->JeuActif)
    return;
  // Without an evaluation context the resource kind is unknown, and the group kind is used for the
  // lookup.
  const TypeGenreRessource genre =
      vp->Contexte ? vp->Contexte->RessourceAEvaluer.Genre : TypeGenreRessource::Groupe;
  FAssouplissement = vp->Assouplissements()->Element(
      vp->ContrainteViolable()->DiagnosticPourViolation(), genre, ADomaine);
}

bool TValeursIntermediairesAssouplies::DecrementOrdinaire() const {
  return !FValeursPlaces || !FValeursPlaces->ContrainteViolable();
}

bool TValeursIntermediairesAssouplies::DecrementerElementaire(int32_t ASemaine, uint32_t APlace,
                                                              const TypeArgsEtendus& AArgs,
                                                              TypeGenreDiagnostic AGenreDiagno,
                                                              TypeDiagnostic ACauseDiagno) {
  // The named guard lives until the base call has returned, so a forbid raised inside it finds
  // these values as the responsible ones. The three overrides below rely on the same lifetime.
  TResponsable r(*this);
  return TValeursIntermediaires::DecrementerElementaire(ASemaine, APlace, AArgs, AGenreDiagno,
                                                        ACauseDiagno);
}

TypeDomaine TValeursIntermediairesAssouplies::DecrementerElementaire(
    const TypeDomaine& ADomaine, uint32_t APlace, const TypeArgsEtendus& AArgs,
    TypeGenreDiagnostic AGenreDiagno, TypeDiagnostic ACauseDiagno) {
  TResponsable r(*this);
  return TValeursIntermediaires::DecrementerElementaire(ADomaine, APlace, AArgs, AGenreDiagno,
                                                        ACauseDiagno);
}

bool TValeursIntermediairesAssouplies::DecrementerBitsElementaire(int32_t ASemaine, uint32_t APlace,
                                                                  const TypeArgsEtendus& AArgs,
                                                                  TypeGenreDiagnostic AGenreDiagno,
                                                                  TypeDiagnostic ACauseDiagno) {
  TResponsable r(*this);
  return TValeursIntermediaires::DecrementerBitsElementaire(ASemaine, APlace, AArgs, AGenreDiagno,
                                                            ACauseDiagno);
}

TypeDomaine TValeursIntermediairesAssouplies::DecrementerBitsElementaire(
    const TypeDomaine& ADomaine, uint32_t APlace, const TypeArgsEtendus& AArgs,
    TypeGenreDiagnostic AGenreDiagno, TypeDiagnostic ACauseDiagno) {
  TResponsable r(*this);
  return TValeursIntermediaires::DecrementerBitsElementaire(ADomaine, APlace, AArgs, AGenreDiagno,
                                                            ACauseDiagno);
}

// Tries to give the counter of one week more room so that the week need not be forbidden. A
// refusal is remembered in FDomaineInterdictionFerme, so later requests for that week and place
// fail at once until InitialiserValeurs runs again.
bool TValeursIntermediairesAssouplies::Reincrementer(int32_t ASemaine, uint32_t APlace,
                                                     bool AForcee) {
  TypeDomaine& ferme = FDomaineInterdictionFerme[APlace];
  if (ferme.Contient(ASemaine)) return false;
  const TValeursPlacesAssouplies* vp = ValeursPlacesAssouplies();
  const TViolable* violable = vp ? vp->ContrainteViolable() : nullptr;
  int32_t increment = 0;
  bool ok = false;
  if (FAssouplissement && violable) {
    // CalculerReincrement takes the forced violation by reference, so an empty one stands in when
    // there is none to pass.
    static const TypeViolationForcee KAucune{};
    const TypeViolationForcee* forcee = AForcee ? vp->ViolationForceeCourante() : nullptr;
    ok = FAssouplissement->CalculerReincrement(ASemaine, APlace, AForcee,
                                               forcee ? *forcee : KAucune, *violable, increment);
  }
  // The computed amount is applied with its sign reversed: an increment of 2 reaches the
  // thresholds as -2.
  if (ok)
    FSeuils.IncrementerValeur(ASemaine, APlace, -increment);
  else
    ferme.AjouterSemaine(ASemaine);
  return ok;
}

TypeDomaine TValeursIntermediairesAssouplies::Reincrementer(const TypeDomaine& ADomaine,
                                                            uint32_t APlace,
                                                            const TypeDomaine& AForcees) {
  // Candidate and forced weeks are tried together, minus those already refused for good at this
  // place.
  TypeDomaine r = (ADomaine + AForcees) - FDomaineInterdictionFerme[APlace];
  // Takes the set bits from the lowest up, m &= m - 1 dropping one each time: a mask of 10 visits
  // week 1, then week 3. The loop runs on a copy of the mask, so removing weeks from r does not
  // disturb it.
  for (uint64_t m = r.Valeur(); m; m &= m - 1) {
    const int32_t w = std::countr_zero(m);
    // A week that is both candidate and forced is tried once, as forced.
    if (!Reincrementer(w, APlace, AForcees.Contient(w))) r.EnleverSemaine(w);
  }
  return r;
}

}  // namespace tessaron
