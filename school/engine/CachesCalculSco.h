// The calculation caches of a school base: the one object per base that
// builds the engine's expensive per-base objects when the base's data have
// been read, frees them before the data are read again or the base is
// closed, and invalidates the base's query caches after a read and on every
// change of a table they were computed from. It computes nothing itself.
//
// The objects it builds live in the base's object registry (the base frees
// them): the course-weight cache, the calculator week domains, the two
// course constraint sets (for substitutes, and the ordinary one with the
// father-course optimisation), the set of relaxations, the relaxed place
// values and the violation manager. The father-course optimisation is owned
// here. The query caches it invalidates belong to the base's queries.
//
// The server's base instanciators create it (a served base with table
// notifications, an auxiliary base without) and subscribe it to the file
// base's events. Thread of the base only; nothing locks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "database/NetBase.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/interfaces/core/NotifSco_Cache.h"

namespace tessaron {

class TBaseXiSco;
class TJeuDAssouplissements;
class TJeuDeContraintesCours;
class TJeuDeContraintesSubstitut;
class TOptimisationsCoursPeres;
class TPublisher;
class TValeursPlacesAssouplies;

// The base's constraint set (for substitutes with APourSubstitut), set of
// relaxations and relaxed place values; none while the calculation objects
// are not built.
TJeuDeContraintesCours* JeuDeContraintesDeLaBase(const TBaseXiSco& ABase,
                                                 bool APourSubstitut = false);
TJeuDAssouplissements* AssouplissementsDeLaBase(const TBaseXiSco& ABase);
TValeursPlacesAssouplies* ValeursPlacesAssoupliesDeLaBase(const TBaseXiSco& ABase);

// The makers of the calculation objects, replaceable by the tests; each
// object is owned by the caller.
struct TFabriquesObjetsCalcul {
  std::function<std::unique_ptr<TJeuDeContraintesCours>(TBaseXiSco*, TOptimisationsCoursPeres*,
                                                        bool)>
      JeuDeContraintes;
  std::function<std::unique_ptr<TJeuDAssouplissements>(TBaseXiSco*)> Assouplissements;
  // The real makers.
  static TFabriquesObjetsCalcul ParDefaut();
};

class TScoCachesCalcul : public TObjetInterfacable {
 public:
  TS_CLASSE(TScoCachesCalcul, TObjetInterfacable)
  // Registered in ABase's registry (the base frees it); its notifier face
  // is subscribed with the base's client/server multi-invokers and, with
  // AAvecNotificationsTables, it follows the changes of six tables. Created
  // inactive. Create it with CreerNonCompte.
  TScoCachesCalcul(TBaseXiSco* ABase, bool AAvecNotificationsTables);

  // The base's object, none when it has none.
  static TScoCachesCalcul* DeLaBase(const TBaseXiSco& ABase);

  // Subscribes TraiterEvenementNetBase to the file base's events, until
  // evt_DestructionBase or the destruction of this object.
  void AbonnerEvenementsNetBase(TNetBase* ANetBase);
  // The handler of the file base's events.
  void TraiterEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);

  // --- INotifieurCSCache (through FaceNotifieur()).
  // When active, frees then rebuilds the calculation objects; in every case
  // invalidates the caches.
  void ApresChamboulementBase();
  void ApresModificationPeriodes() {}

  // --- Steps, public for the base's other users and the tests.
  // Builds the calculation objects (nothing unless active). A maker that
  // raises leaves the registry as it was before the call, then the
  // exception goes on to the caller.
  void CreerObjetsCalcul();
  // Frees and unregisters the calculation objects; the course-weight cache
  // is closed and stays registered. Tolerates absent objects.
  void LibererObjetsCalcul();
  // Drops the query caches and the course weights; when active, updates the
  // calculator week domain.
  void InvaliderCaches();
  // After a read (not for a new base): ALectureFlux for a base read from a
  // stream without being a whole secondary base.
  void ApresLectureBase(bool ALectureFlux);

  bool CalculActif() const { return FCalculActif; }
  bool AvecNotificationsTables() const { return FAvecNotificationsTables; }
  TBaseXiSco* Base() const { return FBase; }
  // The face subscribed with the base's multi-invokers.
  IPtr<INotifieurCSCache> FaceNotifieur() const;
  void SetFabriques(TFabriquesObjetsCalcul AFabriques) { FFabriques = std::move(AFabriques); }

 protected:
  ~TScoCachesCalcul() override;

 private:
  class TFaceNotifieur;

  // --- Table notifications.
  static void SurCours(void* AContexte, TPublisher*, std::span<const UString> AMots,
                       void* AArgument);
  static void SurCoursClasses(void* AContexte, TPublisher*, std::span<const UString> AMots,
                              void* AArgument);
  static void SurRelationCoursRessource(void* AContexte, TPublisher*,
                                        std::span<const UString> AMots, void* AArgument);
  static void SurRelationClasseMatiere(void* AContexte, TPublisher*, std::span<const UString> AMots,
                                       void* AArgument);
  static void SurRelationRessourceEleve(void* AContexte, TPublisher*,
                                        std::span<const UString> AMots, void* AArgument);
  static void SurRelationPartiesDeClasse(void* AContexte, TPublisher*,
                                         std::span<const UString> AMots, void* AArgument);
  void GererAbonnementsTables(bool AAbonner);
  // The per-place occupation cache dropped; its next lookup refills it.
  void InvaliderCacheOccupation();
  void DesabonnerFaceNotifieur();

  TBaseXiSco* FBase;
  bool FAvecNotificationsTables;
  bool FCalculActif = false;
  bool FAbonneTables = false;
  IPtr<TFaceNotifieur> FFace;
  bool FFaceAbonnee = false;
  TNetBase* FNetBase = nullptr;  // uncounted: subscribed until its evt_DestructionBase
  std::unique_ptr<TOptimisationsCoursPeres> FOptimPere;
  TFabriquesObjetsCalcul FFabriques = TFabriquesObjetsCalcul::ParDefaut();
};

}  // namespace tessaron
