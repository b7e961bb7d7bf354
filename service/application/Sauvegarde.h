// The suspendable scheduled task: at each due run it calls, in turn, the
// work objects (ISauvegardable) registered with it, gathers their failures
// under one error, and tells subscribers when its state changes. Several
// holders may suspend it at once (the suspension is counted); a run that
// falls while it is suspended, inactive or otherwise unable to run waits on
// a retry timer of 10 s (own-timer mode) until it can. The backup, archive
// and compaction tasks of a base derive from it. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/serialisation/Resultat.h"
#include "foundation/services/InvocateurMultiple.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron {

// One unit of work run by a suspendable task.
struct ISauvegardable : public virtual IInterface {
  TS_INTERFACE(ISauvegardable, "{4387CE47-7CEF-4FB0-A376-91D92DF5A671}");
  // Told the message of an exception that escaped Sauvegarder, before the
  // exception goes on.
  virtual void SignalerErreur(const UString& AMessage) = 0;
  // Does the work: AErreur nil on success, else the failure.
  virtual void Sauvegarder(IPtr<IErreur>& AErreur) = 0;
};

struct ITachePlanifieeSauvegarde;
// The change event of a suspendable task.
using TEvenementChangementTacheSauvegarde = TPtrMethode<ITachePlanifieeSauvegarde*>;

struct ITachePlanifieeSauvegarde : public virtual ITachePlanifiee {
  TS_INTERFACE(ITachePlanifieeSauvegarde, "{8A85139F-A79C-44A6-822C-35EC495268D9}");
  virtual bool AvecSauvegardables() = 0;
  // The multi-invoker on which subscribers are told of changes.
  virtual void GetEvenementsChangement(
      IPtr<IInvocateurMultiple<TEvenementChangementTacheSauvegarde>>& AEvenements) = 0;
};

class TTacheSauvegarde : public TCustomTachePlanifiee, public virtual ITachePlanifieeSauvegarde {
 public:
  TS_CLASSE(TTacheSauvegarde, TCustomTachePlanifiee)
  TS_INTERFACES(ITachePlanifieeSauvegarde)
  static constexpr uint32_t KIntervalleReprise = 10000;

  explicit TTacheSauvegarde(bool AParBoucleServices);

  // Inherited; an inactive task (own timer) also stops waiting to retry.
  void SetActive(bool AActive) override;
  // The run: Sauvegarder.
  void Executer() override;
  // Told the gathered error of a run; nothing here.
  virtual void TraiterErreurSauvegarde(const IPtr<IErreur>& AErreur);
  // Tells every subscriber of the change event.
  virtual void NotifierChangement();
  // True when the task is not suspended; subclasses add conditions.
  virtual bool PeutExecuter();
  bool AvecSauvegardables() override { return !FSauvegardables.empty(); }
  void GetEvenementsChangement(
      IPtr<IInvocateurMultiple<TEvenementChangementTacheSauvegarde>>& AEvenements) override;
  // For a holder of a suspension: runs now the run that waits for its end.
  // With another holder the task stays suspended and the run waits again.
  virtual void ExecuterSauvegardeEnAttente();

  // True adds a suspension, false removes one (never below none); a change
  // between suspended and not is announced.
  void Suspendre(bool ASuspendre);
  bool EstSuspendue() const { return FCompteurSuspension != 0; }
  // True when added; an object already registered is left alone.
  bool AjouterSauvegardable(const IPtr<ISauvegardable>& ASauvegardable);
  // True when it was registered.
  bool EnleverSauvegardable(const IPtr<ISauvegardable>& ASauvegardable);
  void SetCompteurExecutions(int32_t ACompteur) { FCompteurExecutions = ACompteur; }
  int32_t GetCompteurExecutions() const { return FCompteurExecutions; }
  // Stops waiting to retry.
  void ArreterReprise() { FTimerReprise.Desactiver(); }
  // A run waits on the retry timer.
  bool RepriseEnAttente() const { return FTimerReprise.Actif(); }
  // The error's message and, when it has sub-results, an empty line,
  // "Détail :" and each sub-result's message on a line of its own.
  static UString TexteErreur(const IPtr<IErreur>& AErreur);

 protected:
  // The run: when the task cannot run, waits on the retry timer; otherwise
  // counts the run and calls each work object in registration order. An
  // exception of one (the platform's class) is told to it and goes on.
  void Sauvegarder();

  IPtr<TObjInvocateurMultiplePtrMethode<ITachePlanifieeSauvegarde*>> FEvenementsChangement;
  int32_t FCompteurSuspension = 0;
  std::vector<IPtr<ISauvegardable>> FSauvegardables;
  int32_t FCompteurExecutions = 0;
  TTimerTache FTimerReprise;

 private:
  void SurReprise();
};

}  // namespace tessaron
