// The calculation caches of a school base.
#include "school/engine/CachesCalculSco.h"

#include <utility>

#include "database/AbonnementsTables.h"
#include "database/IndexXi.h"
#include "database/PublisherBaseXi.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Exceptions.h"
#include "invocation/InvocateurMultipleCS.h"
#include "school/base/BaseXiSco.h"
#include "school/engine/AppelsMoteurCours.h"
#include "school/engine/Assouplissements.h"
#include "school/engine/DomainesPourCalcul.h"
#include "school/engine/FabriqueJeuDeContraintes.h"
#include "school/engine/GestionViolations.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/OptimisationsCoursPeres.h"
#include "school/engine/UtilitaireSco_PoidsCours.h"
#include "school/engine/ValeursAssoupliesGestion.h"
#include "school/engine/ValeursPlacesAssouplies.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/structure/TableSco_RelationClasseMatiere.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/life/CachePartiesLiees.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/timetable/RequetesCacheOccupation.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"

namespace tessaron {

namespace {

// The registry's holder of one calculation object that is not itself a
// registered object: it sits under the class of what it holds.
template <class T>
inline constexpr const char16_t* KNomObjetCalcul = nullptr;
// The name is looked up per held type: the primary template gives null, so a type put in
// TObjetCalculBase needs its own specialization here or its class would be built with a null name.
template <>
inline constexpr const char16_t* KNomObjetCalcul<TJeuDeContraintesSubstitut> =
    u"TJeuDeContraintesSubstitut";
template <>
inline constexpr const char16_t* KNomObjetCalcul<TJeuDeContraintesCours> =
    u"TJeuDeContraintesCours";
template <>
inline constexpr const char16_t* KNomObjetCalcul<TJeuDAssouplissements> = u"TJeuDAssouplissements";
template <>
inline constexpr const char16_t* KNomObjetCalcul<TValeursPlacesAssouplies> =
    u"TValeursPlacesAssouplies";

// Ownership runs in two steps: the registry holds the uncounted holder, and the holder owns the
// object through FObjet. Freeing the holder therefore destroys the object, and every raw pointer
// handed out by Objet, Enregistrer or DeLaBase dies with it.
template <class T>
class TObjetCalculBase final : public TObjetInterfacable {
 public:
  static const TClasse& ClasseStatique() {
    // A function-local static gives one TClasse per held type T. The same instance serves
    // registration, lookup and removal, so the three agree on the registry slot.
    static const TClasse LClasse{KNomObjetCalcul<T>, &TObjetInterfacable::ClasseStatique(), nullptr,
                                 nullptr};
    return LClasse;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }

  explicit TObjetCalculBase(std::unique_ptr<T> AObjet)
      : TObjetInterfacable(false), FObjet(std::move(AObjet)) {}
  T* Objet() const { return FObjet.get(); }

  // Registers AObjet in ABase (which frees it).
  static T* Enregistrer(TBaseXiSco* ABase, std::unique_ptr<T> AObjet) {
    // The returned pointer is only borrowed. It stays good until Retirer empties the slot or the
    // base frees its registry.
    auto* LPorteur = CreerNonCompte<TObjetCalculBase>(std::move(AObjet));
    ABase->AjouterObjetDeClasse(ClasseStatique(), LPorteur);
    return LPorteur->Objet();
  }
  static T* DeLaBase(const TBaseXiSco& ABase) {
    // The downcast relies on Enregistrer being what fills this slot, always with a holder of the
    // same T. An empty slot gives null, which the accessors below pass on to their callers.
    auto* LPorteur = static_cast<TObjetCalculBase*>(ABase.GetObjetDeClasse(ClasseStatique()));
    return LPorteur ? LPorteur->Objet() : nullptr;
  }
  // Frees the object and leaves its class without one.
  static void Retirer(TBaseXiSco* ABase) { ABase->AjouterObjetDeClasse(ClasseStatique(), nullptr); }

 protected:
  ~TObjetCalculBase() override = default;

 private:
  std::unique_ptr<T> FObjet;
};

using TPorteurJeuSubstitut = TObjetCalculBase<TJeuDeContraintesSubstitut>;
using TPorteurJeuCours = TObjetCalculBase<TJeuDeContraintesCours>;
using TPorteurAssouplissements = TObjetCalculBase<TJeuDAssouplissements>;
using TPorteurValeursAssouplies = TObjetCalculBase<TValeursPlacesAssouplies>;

// The violation manager sits under the class TRequetesViolations, so that is the slot to empty.
// The lookup comes first so that the slot is touched only when a manager is found.
void RetirerGestionViolations(TBaseXiSco* ABase) {
  if (TGestionViolationsBase::DeLaBase(*ABase))
    ABase->AjouterObjetDeClasse(TRequetesViolations::ClasseStatique(), nullptr);
}

// The operation and the article of a table notification.
TypeOperation OperationNotifiee(std::span<const UString> AMots, uint32_t& ANumero) {
  // The handlers start ANumero at 0 and read 0 as "no article number", so a notification without
  // one must leave it at 0.
  return TPublisherStd::OpEtArticle(AMots, ANumero);
}

// Impose and Pose count alike as placed. SurCours compares this answer before and after a change:
// going from Pose to Impose leaves it true on both sides, so placed durations are kept.
bool EstPlace(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

bool EstNormal(const TypeCours& ACours) {
  return ACours.StatutCours == TypeStatutCours::EnseignementNormal;
}

}  // namespace

// --- Accessors.

TJeuDeContraintesCours* JeuDeContraintesDeLaBase(const TBaseXiSco& ABase, bool APourSubstitut) {
  // The substitute set is registered under its own derived class, so both sets can be present at
  // once and neither lookup can return the other.
  if (APourSubstitut) return TPorteurJeuSubstitut::DeLaBase(ABase);
  return TPorteurJeuCours::DeLaBase(ABase);
}

TJeuDAssouplissements* AssouplissementsDeLaBase(const TBaseXiSco& ABase) {
  return TPorteurAssouplissements::DeLaBase(ABase);
}

TValeursPlacesAssouplies* ValeursPlacesAssoupliesDeLaBase(const TBaseXiSco& ABase) {
  return TPorteurValeursAssouplies::DeLaBase(ABase);
}

TFabriquesObjetsCalcul TFabriquesObjetsCalcul::ParDefaut() {
  return {&CreerJeuDeContraintesCours, &CreerAssouplissementsBase};
}

// --- The notifier face.

// Counted apart from the caches (which the base frees by hand), so that the
// multi-invoker never holds the caches themselves.
class TScoCachesCalcul::TFaceNotifieur : public TObjetInterfacable,
                                         public virtual INotifieurCSCache {
 public:
  TS_CLASSE(TFaceNotifieur, TObjetInterfacable)
  TS_INTERFACES(INotifieurCSCache)
  explicit TFaceNotifieur(TScoCachesCalcul* ACaches) : TObjetInterfacable(true), FCaches(ACaches) {}
  // Once detached, the call does nothing. A holder of a counted reference to the face may outlive
  // the caches, and this test keeps it from reaching a destroyed object.
  void ApresChamboulementBase() override {
    if (FCaches) FCaches->ApresChamboulementBase();
  }
  void ApresModificationPeriodes() override {
    if (FCaches) FCaches->ApresModificationPeriodes();
  }
  // Called from the caches' destructor; the face itself lives on until its last reference is
  // dropped.
  void Detacher() { FCaches = nullptr; }

 private:
  TScoCachesCalcul* FCaches;
};

// --- Life.

TScoCachesCalcul::TScoCachesCalcul(TBaseXiSco* ABase, bool AAvecNotificationsTables)
    : TObjetInterfacable(false), FBase(ABase), FAvecNotificationsTables(AAvecNotificationsTables) {
  // The face must exist before the subscription below, which hands a counted reference to it to
  // the multi-invoker. The raw pointer it gets back to the caches is cut by Detacher.
  FFace = Nouveau<TFaceNotifieur>(this);
  FBase->AjouterObjetDeClasse(ClasseStatique(), this);
  // A base without a multi-invoker manager is accepted: the face is then simply not subscribed,
  // and FFaceAbonnee stays false so that DesabonnerFaceNotifieur has nothing to undo.
  if (TGestionnaireInvocateursMultiplesCS* g = FBase->GestionnaireInvocateurs()) {
    g->GetInvocateurMultipleType<INotifieurCSCache>()->Abonner(
        IPtr<INotifieurCSCache>(FFace.get()));
    FFaceAbonnee = true;
  }
  if (FAvecNotificationsTables) GererAbonnementsTables(true);
}

TScoCachesCalcul::~TScoCachesCalcul() {
  // Called while the base frees its registry: the objects registered after
  // this one are gone already and are not looked at.
  if (FNetBase) {
    // FNetBase is still set only if evt_DestructionBase has not come yet, so the file base is
    // still there to unsubscribe from. The delegate is rebuilt from the same method and the same
    // object as in AbonnerEvenementsNetBase, so that it matches the subscribed one.
    if (TGestionnaireInvocateursMultiples* g = FNetBase->GetGestionnaireInvocateurs())
      g->GetInvocateurMultipleType<TEvenementNetBase>()->Desabonner(
          TEvenementNetBase::De<&TScoCachesCalcul::TraiterEvenementNetBase>(this));
    FNetBase = nullptr;
  }
  // The table handlers receive this object as a bare context pointer, so they must be unsubscribed
  // before it goes.
  if (FAbonneTables) GererAbonnementsTables(false);
  DesabonnerFaceNotifieur();
  FFace->Detacher();
  // The ordinary constraint set and the violation manager were given this pointer. Both were
  // registered after the caches and are already gone, so nothing is left that could use it.
  FOptimPere.reset();
}

TScoCachesCalcul* TScoCachesCalcul::DeLaBase(const TBaseXiSco& ABase) {
  return static_cast<TScoCachesCalcul*>(ABase.GetObjetDeClasse(ClasseStatique()));
}

IPtr<INotifieurCSCache> TScoCachesCalcul::FaceNotifieur() const {
  return IPtr<INotifieurCSCache>(FFace.get());
}

void TScoCachesCalcul::DesabonnerFaceNotifieur() {
  // Both evt_AvantFermetureBase and the destructor come here. The flag makes the second call do
  // nothing.
  if (!FFaceAbonnee) return;
  FFaceAbonnee = false;
  if (TGestionnaireInvocateursMultiplesCS* g = FBase->GestionnaireInvocateurs())
    g->GetInvocateurMultipleType<INotifieurCSCache>()->Desabonner(
        IPtr<INotifieurCSCache>(FFace.get()));
}

void TScoCachesCalcul::AbonnerEvenementsNetBase(TNetBase* ANetBase) {
  // One file base at a time: while FNetBase is set, a further call is ignored, even for another
  // base, so the handler is not subscribed twice.
  if (!ANetBase || FNetBase) return;
  TGestionnaireInvocateursMultiples* g = ANetBase->GetGestionnaireInvocateurs();
  if (!g) return;
  g->GetInvocateurMultipleType<TEvenementNetBase>()->Abonner(
      TEvenementNetBase::De<&TScoCachesCalcul::TraiterEvenementNetBase>(this));
  // Set only after the subscription is made. A file base without a manager leaves it null, so a
  // later call can try again.
  FNetBase = ANetBase;
}

// --- Events of the file base.

void TScoCachesCalcul::TraiterEvenementNetBase(TNetBase* ANetBase,
                                               TypeEvenementNetBase AEvenement) {
  // A read sends three of these events: objects are freed before the data change, rebuilt once the
  // data are in, then adjusted and the caches invalidated at the end of the read.
  switch (AEvenement) {
    case evt_AvantLectureDonnees:
      LibererObjetsCalcul();
      break;
    case evt_FinLectureDonnees:
      // The flag has to be raised first, since CreerObjetsCalcul returns at once while it is
      // false.
      FCalculActif = true;
      CreerObjetsCalcul();
      break;
    case evt_FinLectureBase: {
      // The states form a bit set and each state is a bit position: state 3, for instance, is
      // tested with the mask 1 << 3 = 8. A null file base gives 0, that is, neither a creation nor
      // a stream read, so it is handled as an ordinary full read.
      const uint32_t LEtats = ANetBase ? ANetBase->GetEtats() : 0;
      const auto Etat = [LEtats](int32_t AEtat) { return (LEtats & (1u << AEtat)) != 0; };
      // The argument is true only for a stream read whose complete-base bit is off. With both bits
      // on, the base gets the full treatment of an ordinary read. A newly created base skips this
      // step but still has its caches invalidated below.
      if (!Etat(EtatsNetBase::Creation))
        ApresLectureBase(Etat(EtatsNetBase::LectureFlux) && !Etat(EtatsNetBase::FluxBaseComplete));
      InvaliderCaches();
      break;
    }
    // Dropping the face and the flag keeps a late ApresChamboulementBase from rebuilding objects
    // over a base being closed. The table subscriptions are kept until the destructor.
    case evt_AvantFermetureBase:
      LibererObjetsCalcul();
      DesabonnerFaceNotifieur();
      FCalculActif = false;
      break;
    case evt_DestructionBase:
      // Events may be passed in by hand for another file base; only the one subscribed to is
      // unsubscribed. Clearing FNetBase keeps the destructor from calling a file base that no
      // longer exists.
      if (ANetBase && ANetBase == FNetBase) {
        if (TGestionnaireInvocateursMultiples* g = ANetBase->GetGestionnaireInvocateurs())
          g->GetInvocateurMultipleType<TEvenementNetBase>()->Desabonner(
              TEvenementNetBase::De<&TScoCachesCalcul::TraiterEvenementNetBase>(this));
        FNetBase = nullptr;
      }
      break;
    default:
      break;
  }
}

void TScoCachesCalcul::ApresChamboulementBase() {
  // While inactive there is nothing to rebuild, and building would run over data not yet read. The
  // invalidation below runs either way, after the rebuild, so that it also covers what the new
  // objects were built with.
  if (FCalculActif) {
    LibererObjetsCalcul();
    CreerObjetsCalcul();
  }
  InvaliderCaches();
}

// --- The calculation objects.

void TScoCachesCalcul::CreerObjetsCalcul() {
  if (!FCalculActif) return;
  // Built already (a second end of read): the old objects go first.
  if (JeuDeContraintesDeLaBase(*FBase) || FOptimPere) LibererObjetsCalcul();
  // A maker that raises leaves the registry as the read found it.
  const bool LPoidsCree = TCachePoidsCours::DeLaBase(*FBase) == nullptr;
  // LibererObjetsCalcul leaves the weight cache and the week domains registered, so a rebuild
  // usually finds both. These two flags record which of them this very call created, so that a
  // failure removes those and spares the ones that were there before.
  const bool LDomainesCrees = TDomainesPourCalcul::DeLaBase(*FBase) == nullptr;
  try {
    // The constructor registers the object in the base, which is why the result is dropped here
    // and the next line finds it through DeLaBase.
    if (LPoidsCree) CreerNonCompte<TCachePoidsCours>(FBase);
    // Opened on every build, whether the cache is new or kept from an earlier one;
    // LibererObjetsCalcul closes it in return.
    TCachePoidsCours::DeLaBase(*FBase)->OuvrirCachePoidsCours();
    if (LDomainesCrees) CreerNonCompte<TDomainesPourCalcul>(FBase);
    // Made before the ordinary constraint set and the violation manager, because both receive its
    // raw pointer.
    FOptimPere = std::make_unique<TOptimisationsCoursPeres>(FBase);

    std::unique_ptr<TJeuDeContraintesCours> LSubstitut =
        FFabriques.JeuDeContraintes(FBase, nullptr, true);
    // The maker returns the base type, but the substitute slot holds the derived one. With a
    // replaced maker the cast can fail; LSubstitut still owns the object then, and the exception
    // frees it.
    auto* LJeuSubstitut = dynamic_cast<TJeuDeContraintesSubstitut*>(LSubstitut.get());
    if (!LJeuSubstitut) throw EInvalidOperation(u"Jeu de contraintes pour substitut attendu");
    // Ownership passes from the base-typed pointer to a derived-typed one. Nothing can raise
    // between this release and the new unique_ptr, so the object is not lost.
    LSubstitut.release();
    TPorteurJeuSubstitut::Enregistrer(FBase,
                                      std::unique_ptr<TJeuDeContraintesSubstitut>(LJeuSubstitut));
    TJeuDeContraintesCours* LJeu = TPorteurJeuCours::Enregistrer(
        FBase, FFabriques.JeuDeContraintes(FBase, FOptimPere.get(), false));
    // Registered before the relaxed place values, the manager's factory and the course calls, all
    // of which borrow this pointer.
    TJeuDAssouplissements* LAssouplissements =
        TPorteurAssouplissements::Enregistrer(FBase, FFabriques.Assouplissements(FBase));
    // The grid comes from the ordinary set's context, so the place values registered next and
    // those the manager's factory makes later are built on the same one.
    const TypeInfoGrilleCalcul LGrille = LJeu->Contexte()->InfoBase;
    TPorteurValeursAssouplies::Enregistrer(
        FBase, std::make_unique<TValeursPlacesAssouplies>(FBase, LGrille, LAssouplissements));
    // The manager registers itself, like the weight cache. It is not owned here:
    // RetirerGestionViolations takes it out again.
    auto* LGestion = CreerNonCompte<TGestionViolationsBase>(FBase, FOptimPere.get());
    // Copied to a local so that the factory captures the base and not this object. The factory
    // also keeps the raw relaxations pointer, so the manager must go before the relaxations do, as
    // LibererObjetsCalcul sees to.
    TBaseXiSco* LBase = FBase;
    LGestion->SetFabriqueValeursAssouplies([LBase, LGrille, LAssouplissements] {
      return CreerValeursAssoupliesGestion(LBase, LGrille, LAssouplissements);
    });
    // The engine's answers to the base's course services, over the
    // relaxations above.
    InstallerAppelsMoteurCours(FBase);
    // The installed course calls are reached through their interface. Only the engine's own
    // implementation takes the relaxations; with any other kind the cast gives null and nothing is
    // set.
    if (auto* a = dynamic_cast<TAppelsMoteurCoursMoteur*>(GetAppelsMoteurCours(FBase)))
      a->SetAssouplissements(LAssouplissements);
  } catch (...) {
    // Comes before the removals below, because it needs the weight cache still registered to close
    // it. It copes with a half-built state: a slot not yet filled is simply emptied again.
    LibererObjetsCalcul();
    if (LPoidsCree) FBase->AjouterObjetDeClasse(TCachePoidsCours::ClasseStatique(), nullptr);
    if (LDomainesCrees) FBase->AjouterObjetDeClasse(TDomainesPourCalcul::ClasseStatique(), nullptr);
    throw;
  }
}

// Frees in the reverse order of the build, users before what they use: the manager holds the
// relaxations and the father-course optimisation, the place values hold the relaxations, and the
// ordinary constraint set holds the optimisation.
void TScoCachesCalcul::LibererObjetsCalcul() {
  // The relaxations freed below are no longer the course calls' own.
  if (auto* a = dynamic_cast<TAppelsMoteurCoursMoteur*>(GetAppelsMoteurCours(FBase)))
    a->SetAssouplissements(nullptr);
  // First of the registered objects to go, since its factory and its constructor argument point at
  // objects freed further down.
  RetirerGestionViolations(FBase);
  TPorteurValeursAssouplies::Retirer(FBase);
  TPorteurAssouplissements::Retirer(FBase);
  TPorteurJeuCours::Retirer(FBase);
  TPorteurJeuSubstitut::Retirer(FBase);
  // Closing without removing keeps the cache reachable for InvaliderCaches and
  // SurRelationClasseMatiere, and the next CreerObjetsCalcul opens the same object again.
  if (TCachePoidsCours* c = TCachePoidsCours::DeLaBase(*FBase)) c->FermerCachePoidsCours();
  // Last, once the constraint set and the manager that borrowed it are gone.
  FOptimPere.reset();
}

// --- Invalidations.

void TScoCachesCalcul::InvaliderCacheOccupation() {
  // The base may have no such cache, here as for the other query caches; there is then nothing to
  // drop.
  if (TRequetesCacheOccupation* c = FBase->RequetesCacheOccupation()) c->Invalider();
}

void TScoCachesCalcul::InvaliderCaches() {
  // The per-place occupation cache is refilled over the calculator's domain
  // below, or by its next lookup.
  InvaliderCacheOccupation();
  if (TRequetesDomaines* d = FBase->RequetesDomaines()) d->InvaliderDomaineSemainesChomees();
  if (TRequetesCacheRessourceOccupation* r = FBase->RequetesCacheRessourceOccupation())
    r->InvaliderToutes(KToutesInfosROC);
  // Done even while the calculation is inactive, as the cache outlives the calculation objects.
  if (TCachePoidsCours* p = TCachePoidsCours::DeLaBase(*FBase)) p->InvaliderCache();
  // Past this point, something is built rather than dropped, so an inactive base stops here and
  // gets no calculator domain.
  if (!FCalculActif) return;
  TDomainesPourCalcul* LDomaines = TDomainesPourCalcul::DeLaBase(*FBase);
  // CreerObjetsCalcul normally has registered the domains already; this covers an active base that
  // has none. The update then runs last, when the caches above no longer hold old values.
  if (!LDomaines) LDomaines = CreerNonCompte<TDomainesPourCalcul>(FBase);
  LDomaines->MettreAJourDomaineCalculateur();
}

void TScoCachesCalcul::ApresLectureBase(bool ALectureFlux) {
  // A partial stream read gets only the week domain dropped: neither the year check nor the
  // violation manager's after-load step is run for it.
  if (ALectureFlux) {
    if (TRequetesDomaines* d = FBase->RequetesDomaines()) d->InvaliderDomaineSemainesChomees();
  } else if (TGestionViolationsBase::DeLaBase(*FBase)) {
    // The frequencies' update may make the base's violation manager anew:
    // it is looked up again after it.
    VerifierDomaineAnneeApresChargement(*FBase, true, false);
    if (TGestionViolationsBase* g = TGestionViolationsBase::DeLaBase(*FBase))
      g->ApresChargementBase();
  }
  if (TJeuDAssouplissements* a = AssouplissementsDeLaBase(*FBase)) {
    const TParametresCalculateur* p = FBase->ParametresCalculateur();
    // The relaxations are switched on only when settings exist and declare violations active;
    // missing settings turn them off. This applies to both kinds of read.
    a->JeuActif = p && p->GetViolationsActives();
  }
}

// --- Table notifications.

void TScoCachesCalcul::GererAbonnementsTables(bool AAbonner) {
  TPublisherBaseXi* LPublisher = FBase->Publisher();
  // Without a publisher FAbonneTables stays false, so the destructor does not try to unsubscribe.
  if (!LPublisher) return;
  // The one list serves both directions, so what is subscribed is exactly what gets unsubscribed.
  // Courses appear twice because two separate caches depend on them: SurCours handles the
  // occupation per resource, SurCoursClasses the occupation per place.
  const TAbonnementTable LAbonnements[] = {
      {FBase->XiCours(), &SurCours},
      {FBase->XiCours(), &SurCoursClasses},
      {FBase->XiRelationCoursRessource(), &SurRelationCoursRessource},
      {FBase->XiRelationClasseMatiere(), &SurRelationClasseMatiere},
      {FBase->XiRelationRessourceEleve(), &SurRelationRessourceEleve},
      {FBase->XiRelationPartiesDeClasse(), &SurRelationPartiesDeClasse},
  };
  // The course writer's local changes come on the table's own path.
  ::tessaron::GererAbonnementsTables(*LPublisher, LAbonnements, this, AAbonner);
  FAbonneTables = AAbonner;
}

// Decides from the kind of change how much of the occupation cache to drop for the course's
// resources: everything, the placed durations only, or nothing. AContexte is the caches object
// given at subscription.
void TScoCachesCalcul::SurCours(void* AContexte, TPublisher*, std::span<const UString> AMots,
                                void* AArgument) {
  auto* LCaches = static_cast<TScoCachesCalcul*>(AContexte);
  uint32_t n = 0;
  const TypeOperation LOperation = OperationNotifiee(AMots, n);
  if (n == 0) return;
  TBaseXiSco* B = LCaches->FBase;
  TRequetesCacheRessourceOccupation* LCache = B->RequetesCacheRessourceOccupation();
  // Before a modification the table still holds the old values and AArgument brings the new ones,
  // so both can be compared. A missing article ends the handler.
  const TypeCours* LAncien = B->XiCours()->TrouverArticle(n);
  if (!LCache || !LAncien) return;
  switch (LOperation) {
    // Creation is handled after the event and deletion before it, because those are the moments
    // when the course can be found in the table by its number.
    case cNotifApresCreation:
    case cNotifAvantSuppression:
      if (EstNormal(*LAncien)) LCache->InvaliderRessourcesDuCours(n, KToutesInfosROC);
      break;
    case cNotifAvantModification: {
      const auto* LNouveau = static_cast<const TypeCours*>(AArgument);
      if (!LNouveau) return;
      // One normal side is enough to go on. A course that becomes normal, or ceases to be, changes
      // the totals of its resources although only one of its two versions counts.
      if (!EstNormal(*LAncien) && !EstNormal(*LNouveau)) return;
      // The course's own weeks and its status count as much as the fields
      // of its potential: the placed durations are summed over them.
      if (!(LAncien->DomainePotentiel == LNouveau->DomainePotentiel) ||
          !(LAncien->DomaineCours == LNouveau->DomaineCours) || LAncien->Duree != LNouveau->Duree ||
          LAncien->Periode != LNouveau->Periode ||
          LAncien->NumeroPonderation != LNouveau->NumeroPonderation ||
          LAncien->NumeroAlternance != LNouveau->NumeroAlternance ||
          LAncien->StatutCours != LNouveau->StatutCours) {
        // When a field of the first group and the state change together, this branch wins; it
        // drops all the information, the placed durations included.
        LCache->InvaliderRessourcesDuCours(n, KToutesInfosROC);
      } else if (LAncien->Etat != LNouveau->Etat &&
                 EstPlace(LAncien->Etat) != EstPlace(LNouveau->Etat)) {
        // Reached when the state crosses the placed boundary and the other compared fields are
        // equal. Only the placed durations depend on that, so the rest of the resource's
        // information is kept.
        LCache->InvaliderRessourcesDuCours(n,
                                           TypeInfosRessourceOccupationCalcule{eIROC_DureePlacee});
      }
      break;
    }
    default:
      break;
  }
}

// Drops the whole per-place occupation cache when a normal course that involves a class or a class
// part is created, changed or deleted. Unlike SurCours it does not compare old and new values.
void TScoCachesCalcul::SurCoursClasses(void* AContexte, TPublisher*, std::span<const UString> AMots,
                                       void*) {
  auto* LCaches = static_cast<TScoCachesCalcul*>(AContexte);
  uint32_t n = 0;
  const TypeOperation LOperation = OperationNotifiee(AMots, n);
  if (n == 0) return;
  if (LOperation != cNotifApresCreation && LOperation != cNotifAvantModification &&
      LOperation != cNotifAvantSuppression)
    return;
  TBaseXiSco* B = LCaches->FBase;
  const TypeCours* c = B->XiCours()->TrouverArticle(n);
  // On a modification this reads the status still stored in the table, not the new one.
  if (!c || !EstNormal(*c)) return;
  TXiRelationCoursRessource* LRelations = B->XiRelationCoursRessource();
  // The key asks for the first relation of course n at or after the kind Classe, with resource
  // number 0 to start from the lowest.
  TypeRelationCoursRessource LCle;
  LCle.NumeroCours = n;
  LCle.GenreRessource = TypeGenreRessource::Classe;
  LCle.NumeroRessource = 0;
  bool LTrouve = false;
  // LTrouve is not consulted: what matters is the article standing at the returned position, even
  // when the exact key does not exist. The tests below decide whether it is of use.
  const int32_t p = LRelations->IndexCours()->ChercherPosition(&LCle, 2, LTrouve);
  const TypeRelationCoursRessource* r =
      LRelations->TrouverArticle(LRelations->IndexCours()->NumeroDeRang(p));
  // The position may lie past the last relation or on one of the next course: searching course 12
  // without a fitting relation can land on course 13. Either way course 12 leaves the cache alone.
  if (!r || r->NumeroCours != n) return;
  if (r->GenreRessource != TypeGenreRessource::Classe &&
      r->GenreRessource != TypeGenreRessource::PartieDivision)
    return;
  // Only dropped: a rebuild here would read the course before its change
  // is written.
  LCaches->InvaliderCacheOccupation();
}

// Keeps the occupation per resource in step with the links between courses and resources. Only the
// resources named by the link are invalidated, not all those of the course.
void TScoCachesCalcul::SurRelationCoursRessource(void* AContexte, TPublisher*,
                                                 std::span<const UString> AMots, void* AArgument) {
  auto* LCaches = static_cast<TScoCachesCalcul*>(AContexte);
  uint32_t n = 0;
  const TypeOperation LOperation = OperationNotifiee(AMots, n);
  if (n == 0) return;
  TBaseXiSco* B = LCaches->FBase;
  TRequetesCacheRessourceOccupation* LCache = B->RequetesCacheRessourceOccupation();
  const TypeRelationCoursRessource* LAncienne = B->XiRelationCoursRessource()->TrouverArticle(n);
  if (!LCache || !LAncienne) return;
  switch (LOperation) {
    case cNotifApresCreation:
    case cNotifAvantSuppression:
      LCache->InvaliderRessource(LAncienne->GenreRessource, LAncienne->NumeroRessource,
                                 KToutesInfosROC);
      break;
    case cNotifAvantModification: {
      const auto* LNouvelle = static_cast<const TypeRelationCoursRessource*>(AArgument);
      if (!LNouvelle) return;
      // A modification that leaves these six fields equal keeps the cached information; a
      // difference in any one of them drops it.
      if (LAncienne->NumeroCours == LNouvelle->NumeroCours &&
          LAncienne->NumeroRessource == LNouvelle->NumeroRessource &&
          LAncienne->GenreRessource == LNouvelle->GenreRessource &&
          LAncienne->DomaineRelation == LNouvelle->DomaineRelation &&
          LAncienne->NumeroAlternance == LNouvelle->NumeroAlternance &&
          LAncienne->NumeroMatiere == LNouvelle->NumeroMatiere)
        return;
      // The resource the link leaves loses its share: moving a link from resource 5 to resource 8
      // invalidates both. If the resource stays the same, the second call merely repeats the
      // first.
      LCache->InvaliderRessource(LAncienne->GenreRessource, LAncienne->NumeroRessource,
                                 KToutesInfosROC);
      // The resource the relation moves to counts it from now on.
      LCache->InvaliderRessource(LNouvelle->GenreRessource, LNouvelle->NumeroRessource,
                                 KToutesInfosROC);
      break;
    }
    default:
      break;
  }
}

// Course weights are cached per class, so only the class of the changed relation is invalidated
// and the others keep theirs.
void TScoCachesCalcul::SurRelationClasseMatiere(void* AContexte, TPublisher*,
                                                std::span<const UString> AMots, void* AArgument) {
  auto* LCaches = static_cast<TScoCachesCalcul*>(AContexte);
  uint32_t n = 0;
  const TypeOperation LOperation = OperationNotifiee(AMots, n);
  if (n == 0) return;
  if (LOperation != cNotifApresCreation && LOperation != cNotifAvantModification &&
      LOperation != cNotifAvantSuppression)
    return;
  TBaseXiSco* B = LCaches->FBase;
  TCachePoidsCours* LPoids = TCachePoidsCours::DeLaBase(*B);
  const TypeRelationClasseMatiere* r = B->XiRelationClasseMatiere()->TrouverArticle(n);
  if (!LPoids || !r) return;
  // Uses the relation as stored, which on a modification is the class before the change. For a
  // move from class 3 to class 7 this drops 3, and the step below drops 7.
  LPoids->InvaliderClasse(r->NumeroClasse);
  // A relation moved to another class changes that class's weights too.
  if (LOperation == cNotifAvantModification && AArgument) {
    const auto* LNouvelle = static_cast<const TypeRelationClasseMatiere*>(AArgument);
    if (LNouvelle->NumeroClasse != r->NumeroClasse)
      LPoids->InvaliderClasse(LNouvelle->NumeroClasse);
  }
}

// Listens before the creation, when the relation may have no number yet. Hence there is no early
// return on 0, unlike the course handlers; the new values come from AArgument instead.
void TScoCachesCalcul::SurRelationRessourceEleve(void* AContexte, TPublisher*,
                                                 std::span<const UString> AMots, void* AArgument) {
  auto* LCaches = static_cast<TScoCachesCalcul*>(AContexte);
  uint32_t n = 0;
  const TypeOperation LOperation = OperationNotifiee(AMots, n);
  if (LOperation != cNotifAvantCreation && LOperation != cNotifAvantModification &&
      LOperation != cNotifAvantSuppression)
    return;
  TBaseXiSco* B = LCaches->FBase;
  const auto* LNouvelle = static_cast<const TypeRelationRessourceEleve*>(AArgument);
  // Looked up only with a number. With neither an old nor a new relation at hand, the test below
  // finds no class part and the cache is kept.
  const TypeRelationRessourceEleve* LAncienne =
      n ? B->XiRelationRessourceEleve()->TrouverArticle(n) : nullptr;
  // A membership that leaves a class part counts as much as one that joins it.
  const bool LPartie =
      (LNouvelle && LNouvelle->GenreRessource == TypeGenreRessource::PartieDivision) ||
      (LAncienne && LAncienne->GenreRessource == TypeGenreRessource::PartieDivision);
  if (!LPartie) return;
  // The cache is emptied as a whole, not for the one pupil concerned.
  if (TRequetesEleve* e = B->RequetesEleve()) e->ViderCachePartiesLiees();
}

// Does not read the relation at all: any creation, modification or deletion in this table empties
// the linked-parts cache, so neither the number nor the argument is needed.
void TScoCachesCalcul::SurRelationPartiesDeClasse(void* AContexte, TPublisher*,
                                                  std::span<const UString> AMots, void*) {
  auto* LCaches = static_cast<TScoCachesCalcul*>(AContexte);
  uint32_t n = 0;
  const TypeOperation LOperation = OperationNotifiee(AMots, n);
  // All three operations are announced before the write. The cache is only emptied here, not
  // refilled, so the old relations are not read back into it by this handler.
  if (LOperation != cNotifAvantCreation && LOperation != cNotifAvantModification &&
      LOperation != cNotifAvantSuppression)
    return;
  if (TRequetesEleve* e = LCaches->FBase->RequetesEleve()) e->ViderCachePartiesLiees();
}

}  // namespace tessaron
