/*
 * Applies a timetable's constraints to the place values of one evaluated resource, level by level.
 * A set owns the constraints and its context; each constraint added points back to the set,
 * through which it reaches that context. An evaluation opens a pass on the context, runs the
 * resource level, then hands the cousin list to the cousin level, asking each constraint whether
 * it applies just before running it. Indirect constraints lease intermediate values from the place
 * values at Initialiser and return them at Finaliser. Traces and profiles accompany the run when
 * their options are active.
 */
#include "school/engine/Contraintes.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "database/OptionsLibrairies.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/ValeursPlaces.h"
#include "school/queries/timetable/RequetesVisuRessource.h"

namespace tessaron {

namespace {

// The name of a C++ type without its namespaces and template arguments'
// qualifiers: "tessaron::TContrainteX" gives "TContrainteX".
UString NomSansEspace(const std::type_info& AType) {
  // The demangled buffer comes from malloc, so it is copied into nom and then freed here; if
  // demangling fails the raw type name is used. The search for "::" starts back from the first
  // '<', so qualifiers inside template arguments are not mistaken for the type's own:
  // "tessaron::TX<a::B>" gives "TX<a::B>".
  int etat = 0;
  char* d = abi::__cxa_demangle(AType.name(), nullptr, nullptr, &etat);
  std::string nom = etat == 0 && d ? d : AType.name();
  std::free(d);
  const size_t chevron = nom.find('<');
  const size_t fin = chevron == std::string::npos ? nom.size() : chevron;
  const size_t separateur = nom.rfind("::", fin);
  if (separateur != std::string::npos) nom.erase(0, separateur + 2);
  return UString(nom.begin(), nom.end());
}

// Starts the constraint's profile; its passage is closed on leaving, also
// on an exception.
class TPassageProfil {
 public:
  // FProfil stays null when profiling is off, which is what the destructor tests. The profile
  // itself is created at the first measured passage.
  TPassageProfil(TContrainte& AContrainte, bool AActif) : FProfil(nullptr) {
    if (!AActif) return;
    if (!AContrainte.Profil()) AContrainte.InitialiserProfil();
    FProfil = AContrainte.Profil();
    FProfil->Lancer();
  }
  ~TPassageProfil() {
    if (FProfil) FProfil->ClorePassage();
  }
  TPassageProfil(const TPassageProfil&) = delete;
  TPassageProfil& operator=(const TPassageProfil&) = delete;

 private:
  TProfilCalcul* FProfil;
};

// The evaluated resource under test in the traces, and the context's pass
// open, for one resource pass.
class TPasseRessource {
 public:
  // FTrace is read once and kept, so the push here and the pop in the destructor stay paired even
  // if the option changes during the pass.
  explicit TPasseRessource(TContexteContraintes& AContexte)
      : FContexte(AContexte), FTrace(OptionsLibrairies().trace.actif) {
    if (FTrace)
      TracesCalculateur().PushRessourceEnTest({tcEvaluationContraintes},
                                              AContexte.RessourceAEvaluer.Genre,
                                              AContexte.RessourceAEvaluer.Numero);
    FContexte.OuvrirPasseRessource();
  }
  // Undone in the reverse order: the context's pass closes while the resource is still the one
  // under test in the traces.
  ~TPasseRessource() {
    FContexte.FermerPasseRessource();
    if (FTrace) TracesCalculateur().PopRessourceEnTest({tcEvaluationContraintes});
  }
  TPasseRessource(const TPasseRessource&) = delete;
  TPasseRessource& operator=(const TPasseRessource&) = delete;

 private:
  TContexteContraintes& FContexte;
  bool FTrace;
};

// The resource's name in a trace line; a teacher's through NomPersonneTrace.
UString NomRessourceTrace(TBaseXiSco* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  // Without a base or its queries the name is empty, and the caller still writes its line with the
  // kind and number.
  TRequetesVisuRessource* visu = ABase ? ABase->RequetesVisuRessource() : nullptr;
  if (!visu) return UString();
  UString nom;
  visu->GetNomRessource(AGenre, ANumero, MNP_Nom, 0, false, nom);
  return AGenre == TypeGenreRessource::Professeur ? NomPersonneTrace(nom, ANumero) : nom;
}

UString MessageNonIndirecte(const TContrainte& AContrainte) {
  return u"La contrainte " + AContrainte.NomClasse() + u" n'est pas une contrainte indirecte";
}

}  // namespace

// --- TContrainte

TContrainte::TContrainte(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                         TContrainte* AContrainteMere)
    : FBaseXiSco(ABase),
      FDiagnostics(ADiagnostics),
      FContrainteMere(AContrainteMere),
      FJeu(AContrainteMere ? AContrainteMere->FJeu : nullptr) {}

// The unique_ptr that comes back is released, not destroyed, because this object is already being
// destroyed. When the set itself deletes the constraint, FJeu has been cleared first and nothing
// happens here.
TContrainte::~TContrainte() {
  // A constraint destroyed on its own leaves its set; the set, which owned
  // it, must not destroy it again.
  if (FJeu) FJeu->SupprimerContrainte(this).release();
}

// Null for a constraint outside a set, which makes the base Applicable answer false.
TContexteContraintes* TContrainte::Contexte() const {
  return FJeu ? FJeu->Contexte() : nullptr;
}

UString TContrainte::NomClasse() const {
  return NomSansEspace(typeid(*this));
}

// Indents by six spaces plus one per ancestor: a constraint with a mother and a grandmother starts
// after eight.
UString TContrainte::StrPourTrace() const {
  size_t meres = 0;
  for (const TContrainte* m = FContrainteMere; m; m = m->FContrainteMere) ++meres;
  return UString(6 + meres, u' ') + NomClasse();
}

void TContrainte::TracerProfil(const UString& APrefixe) {
  if (FProfil && FProfil->Cumul() != 0) FProfil->TracerProfil(APrefixe);
}

// An existing profile is reset in place, so a pointer already obtained from Profil() stays valid.
void TContrainte::InitialiserProfil() {
  if (FProfil)
    FProfil->Initialiser(UString());
  else
    FProfil = std::make_unique<TProfilCalcul>(false, NomClasse());
}

// One active diagnostic is enough: with diagnostics A and B, A being inactive still leaves the
// constraint applicable, and it drops out once B is inactive too. A constraint that names no
// diagnostic cannot be switched off this way.
bool TContrainte::Applicable(const TypeDomaine&) {
  const TContexteContraintes* c = Contexte();
  if (!c) return false;
  if (FDiagnostics.EstVide()) return true;
  for (int32_t d = 0; d < KNombreDiagnostics; ++d)
    if (FDiagnostics.Contient(TypeDiagnostic(d)) &&
        !c->DiagnosticsInactifs().Contient(TypeDiagnostic(d)))
      return true;
  return false;
}

void TContrainte::Appliquer(TValeursPlaces&, const TypeDomaine&) {
  if (TraceCalculActive(tcEvaluationContraintes, true)) EcrireTraceCalcul(StrPourTrace());
}

// --- TContrainteIndirecte

TContrainteIndirecte::~TContrainteIndirecte() {
  // No place values are at hand here to take the leases back, so whatever is still held is unbound
  // instead.
  FixerNbValeursIntermediaires(0);
}

UString TContrainteIndirecte::StrPourTrace() const {
  return TContrainte::StrPourTrace() + u" " + FStrCousinATracer;
}

// Leases one object per slot, the number of slots being set beforehand by
// FixerNbValeursIntermediaires. The cousin text is cleared so that the trace does not show the
// previous pass's cousin.
void TContrainteIndirecte::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine&) {
  for (TValeursIntermediaires*& vi : FValeursIntermediaires) {
    // A slot left leased by an interrupted pass is given back first.
    if (vi) AValeursPlaces.LibererValeursIntermediaires(vi);
    vi = AValeursPlaces.InstancierValeursIntermediaires();
  }
  FStrCousinATracer.clear();
  if (TraceCalculActive(tcEvaluationContraintes, true))
    EcrireTraceCalcul(u"(" + StrPourTrace() + u" ==> Initialiser)");
}

void TContrainteIndirecte::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine&) {
  for (TValeursIntermediaires*& vi : FValeursIntermediaires)
    AValeursPlaces.LibererValeursIntermediaires(vi);
}

// Also null for a valid index whose slot holds no lease, as before the first Initialiser.
TValeursIntermediaires* TContrainteIndirecte::ValeursIntermediairesNumero(int32_t AIndice) const {
  if (AIndice < 0 || AIndice >= int32_t(FValeursIntermediaires.size())) return nullptr;
  return FValeursIntermediaires[size_t(AIndice)];
}

// Going from 3 slots to 1 unbinds slots 1 and 2 before resize drops their pointers, and slot 0
// keeps its lease. Growing adds null slots, filled at the next Initialiser; a negative count is
// taken as 0.
void TContrainteIndirecte::FixerNbValeursIntermediaires(int32_t ANombre) {
  const size_t n = size_t(std::max(ANombre, 0));
  for (size_t i = n; i < FValeursIntermediaires.size(); ++i)
    if (FValeursIntermediaires[i]) FValeursIntermediaires[i]->Lier(nullptr);
  FValeursIntermediaires.resize(n, nullptr);
}

// Gives up the leases without needing the place values. The slots remain, set to null, so the next
// Initialiser leases afresh and does not try to return the old objects.
void TContrainteIndirecte::RendreValeursIntermediaires() {
  for (TValeursIntermediaires*& vi : FValeursIntermediaires) {
    if (vi) vi->Lier(nullptr);
    vi = nullptr;
  }
}

// --- TJeuDeContraintes

TJeuDeContraintes::TJeuDeContraintes(TBaseXiSco* ABase,
                                     const TypeDiagnostics& ADiagnosticsAEliminer,
                                     std::unique_ptr<TContexteContraintes> AContexte)
    : FBaseXiSco(ABase),
      FContexte(std::move(AContexte)),
      FContexteDeCours(FContexte ? FContexte->CommeContexteCours() : nullptr),
      FDiagnosticsAEliminer(ADiagnosticsAEliminer) {}

TJeuDeContraintes::~TJeuDeContraintes() {
  // FContexteDeCours is a view of the object FContexte owns, so it is cleared before that object
  // goes.
  FContexteDeCours = nullptr;
  FContexte.reset();
  for (std::vector<std::unique_ptr<TContrainte>>& niveau : FContraintesDeNiveau) {
    // Detached first: the constraints' own removal finds nothing to take.
    std::vector<std::unique_ptr<TContrainte>> detache = std::move(niveau);
    niveau.clear();
    for (std::unique_ptr<TContrainte>& c : detache) {
      // With no set to reach, the constraint's destructor skips its own removal.
      c->FJeu = nullptr;
      c.reset();
    }
  }
}

// Takes ownership whatever the outcome: a null result means the constraint was refused and no
// longer exists. The pointer returned stays valid as the level grows, since the vector moves its
// unique_ptrs and not the constraints.
TContrainte* TJeuDeContraintes::AjouterContrainte(TypeNiveauContrainte ANiveau,
                                                  std::unique_ptr<TContrainte> AContrainte) {
  if (!AContrainte) return nullptr;
  const TypeDiagnostics& d = AContrainte->FDiagnostics;
  // Refused only when it has diagnostics and all are to be eliminated: with A eliminated, a
  // constraint on A alone is dropped, while one on A and B is kept.
  if (!d.EstVide() && (d - FDiagnosticsAEliminer).EstVide()) return nullptr;  // destroyed here
  // Checked before the insertion, so the exception leaves the set unchanged.
  if ((ANiveau == ncContrainteDeCousin || ANiveau == ncContrainteDeGroupeDeRessources) &&
      !dynamic_cast<TContrainteIndirecte*>(AContrainte.get()))
    throw EInvalidCast(MessageNonIndirecte(*AContrainte));
  AContrainte->FJeu = this;
  FContraintesDeNiveau[ANiveau].push_back(std::move(AContrainte));
  return FContraintesDeNiveau[ANiveau].back().get();
}

// The order of the vector becomes the order of application within the level. Refused constraints
// are dropped without notice.
void TJeuDeContraintes::AjouterContraintes(TypeNiveauContrainte ANiveau,
                                           std::vector<std::unique_ptr<TContrainte>> AContraintes) {
  for (std::unique_ptr<TContrainte>& c : AContraintes) AjouterContrainte(ANiveau, std::move(c));
}

// Hands ownership back to the caller, who destroys the constraint by ignoring the result. Null
// when no level holds it.
std::unique_ptr<TContrainte> TJeuDeContraintes::SupprimerContrainte(TContrainte* AContrainte) {
  std::unique_ptr<TContrainte> r;
  if (!AContrainte) return r;
  for (std::vector<std::unique_ptr<TContrainte>>& niveau : FContraintesDeNiveau)
    for (auto i = niveau.begin(); i != niveau.end();)
      if (i->get() == AContrainte) {
        r = std::move(*i);
        i = niveau.erase(i);
      } else {
        ++i;
      }
  // Done even when no level held the constraint: one built with a mother has the mother's set
  // without having been added to it.
  AContrainte->FJeu = nullptr;
  return r;
}

void TJeuDeContraintes::InitialiserProfils() {
  for (const auto& niveau : FContraintesDeNiveau)
    for (const std::unique_ptr<TContrainte>& c : niveau) c->InitialiserProfil();
}

void TJeuDeContraintes::TracerProfils() {
  uint32_t somme = 0;
  for (const auto& niveau : FContraintesDeNiveau)
    for (const std::unique_ptr<TContrainte>& c : niveau) {
      c->TracerProfil(u"  ");
      if (c->Profil()) somme += c->Profil()->Cumul();
    }
  EcrireTraceCalcul(u"  Somme des contraintes individuelles : " + TProfilCalcul::StrTicks(somme));
}

// Read once per level by the callers, so profiling is either on or off for all the constraints of
// that level.
bool TJeuDeContraintes::AvecProfils() const {
  return TraceCalculActive(tcProfilage, true) &&
         !(FContexte && FContexte->AvecOption(oeAvecPlaceUnique));
}

void TJeuDeContraintes::AppliquerNiveau(TypeNiveauContrainte ANiveau,
                                        TValeursPlaces& AValeursPlaces,
                                        const TypeDomaine& ADomaine) {
  const bool profils = AvecProfils();
  // The loop walks the live vector: a constraint must not add to or remove from this level while
  // it runs.
  for (const std::unique_ptr<TContrainte>& c : FContraintesDeNiveau[ANiveau]) {
    if (!c->Applicable(ADomaine)) continue;
    // Built after the Applicable test, so the time of that test is not counted, and destroyed at
    // the end of each turn, so each constraint closes its own passage.
    TPassageProfil passage(*c, profils);
    c->Appliquer(AValeursPlaces, ADomaine);
  }
}

void TJeuDeContraintes::AppliquerNiveauSurCousins(TypeNiveauContrainte ANiveau,
                                                  TValeursPlaces& AValeursPlaces,
                                                  std::span<const uint32_t> ACousins,
                                                  const TypeDomaine& ADomaine) {
  const bool profils = AvecProfils();
  for (const std::unique_ptr<TContrainte>& c : FContraintesDeNiveau[ANiveau]) {
    // Must come before the run, as a constraint may prepare state in it: TContrainteSite sets
    // there what it keeps for the pass.
    if (!c->Applicable(ADomaine)) continue;
    auto* indirecte = dynamic_cast<TContrainteIndirecte*>(c.get());
    // AjouterContrainte already guarantees the type for the cousin and resource group levels; this
    // covers a call with another level.
    if (!indirecte) throw EInvalidCast(MessageNonIndirecte(*c));
    TPassageProfil passage(*c, profils);
    indirecte->AppliquerSurCousins(ACousins, AValeursPlaces, ADomaine);
  }
}

// Needs a set built with a context, which is dereferenced here without a test, with
// RessourceAEvaluer already filled in. The resource group level is not run here.
void TJeuDeContraintes::AppliquerContraintesRessourceEtCousins(TValeursPlaces& AValeursPlaces,
                                                               const TypeDomaine& ADomaine,
                                                               std::span<const uint32_t> ACousins) {
  // Lives until the end of the method, so both levels run in the same pass and it is closed even
  // if a constraint throws.
  TPasseRessource passe(*FContexte);
  if (TraceCalculActive(tcEvaluationContraintes, true)) {
    const TypeRessourceContexte& r = FContexte->RessourceAEvaluer;
    UString genre;
    TRequetesVisuRessource::LibelleGenreRessource(r.Genre, genre);
    EcrireTraceCalculFormat(u"   Contraintes pour %s %s (%u)",
                            {genre, NomRessourceTrace(FBaseXiSco, r.Genre, r.Numero), r.Numero});
  }
  AppliquerNiveau(ncContrainteDeRessource, AValeursPlaces, ADomaine);
  AppliquerNiveauSurCousins(ncContrainteDeCousin, AValeursPlaces, ACousins, ADomaine);
}

}  // namespace tessaron
