// The server pilot: replacing the base in service by another base file or
// by a base taken from a ".zip" archive, creating an empty base, and the
// deferred jobs that do it in separate idle passes (back up or archive
// first, stop the data server, change or create the base, put the data
// server back in service).
//
// The pilot checks the paths at once and queues the jobs. None of them loses
// unsaved work or the current base: the base in service is saved before it
// is closed (a failed save leaves it open and in service), an archive is
// extracted into a temporary folder beside and moved in only once complete,
// and a base that cannot be read or created gives way to the previous one.
//
// The pilot reaches the base in service and the data server through two
// small interfaces; the server gives the real ones (over the list of open
// bases, the displayed-base manager and the network server). Main thread
// only.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "network/ContextesActivation.h"
#include "school/base/I_PilotageServeur.h"
#include "service/application/TraitementDiffere.h"
#include "service/application/Type_InfosFichiersServeur.h"

namespace tessaron {

class TExtractionArchiveSure;

TS_RESOURCESTRING(RS_PilFichierDoitEtreLocal, u"Le fichier %s doit être local au serveur");
TS_RESOURCESTRING(RS_PilRepertoireDoitEtreLocal, u"Le répertoire %s doit être local au serveur");
TS_RESOURCESTRING(RS_PilFichierNExistePas, u"Le fichier %s n'existe pas sur le serveur");
TS_RESOURCESTRING(RS_PilRepertoireNExistePas, u"Le répertoire %s n'existe pas sur le serveur");
TS_RESOURCESTRING(RS_PilNonUtilisable, u"%s n'est pas utilisable sur le serveur");
TS_RESOURCESTRING(RS_PilChargementArchive, u"Chargement archive %s du %s en base %s");
TS_RESOURCESTRING(RS_PilChargementDe, u"Chargement de %s du %s");
TS_RESOURCESTRING(RS_PilEnBase, u" en base %s");
TS_RESOURCESTRING(RS_PilEchecEnregistrement,
                  u"Échec de l'enregistrement de la base %s : elle reste en service");
TS_RESOURCESTRING(RS_PilCreationBase, u"Création de la base %s");

// The data server's service control.
struct IControleServiceServeurDonnees : public virtual IInterface {
  TS_INTERFACE(IControleServiceServeurDonnees, "{7D0C4B8E-2F61-4E9A-A3C5-91B6E0D4F2A7}");
  virtual bool EstEnService() = 0;
  // Raise the activation and deactivation errors (EErreurActivationServeur,
  // EErreurDesactivationServeur and theirs) or any other.
  virtual void MettreEnService(TypeContexteActivation& AContexte) = 0;
  virtual void ArreterService(TypeContexteDesactivation& AContexte) = 0;
};

// The base in service (rank 0 of the list of open bases) as the jobs act on
// it.
struct IBaseEnServicePilotee : public virtual IInterface {
  TS_INTERFACE(IBaseEnServicePilotee, "{3B9E5A12-6C47-4F0D-8E21-D5A7C9B3E604}");
  // A base is there and loaded.
  virtual bool EstChargee() = 0;
  virtual UString NomFichierComplet() = 0;
  // Saves the base when it was read by another version of the program or
  // was modified since it was written. False when its file check or the
  // save failed (the base stays as it is).
  virtual bool EnregistrerSiNecessaire() = 0;
  // Closes the base at once, without saving.
  virtual void FermerElementaire() = 0;
  // Reads AFichier as the base in service, saved over ACible when given.
  // False or an exception on failure (no base in service then).
  virtual bool Lire(const UString& AFichier, const UString& ACible) = 0;
  // Creates the empty base AFichier with AGrille as the base in service.
  virtual bool Creer(const UString& AFichier, const TypeParametresGrilleNouvelleBase& AGrille) = 0;
  // Runs at once the base's backup (eAAFA_Sauvegarde) or archive task, when
  // it has that task.
  virtual void ExecuterTache(TypeActionAFaireAvant AAction) = 0;
};

// Checks APath on the server machine for AVerifier through the server files
// service published on interlocutor 1 (the same check done here while it is
// not published); true, or raises an Exception whose message names the
// first fault found (APath in place of "%s").
bool VerifierCheminServeur(const UString& AChemin, TypesExisteAVerifier AVerifier);

// Puts the data server in service (no protocol restriction, base location
// and backup settings checked); an activation error's handler may ask for
// another try. True on success; false when no new try is asked for (any
// other error is shown through the message handler first).
bool MettreEnServiceAvecReprise(IControleServiceServeurDonnees& AControle);
// The same for taking the data server out of service with AContexte.
bool ArreterServiceAvecReprise(IControleServiceServeurDonnees& AControle,
                               TypeContexteDesactivation AContexte);

// While it lives, the main thread's simple messages and questions are
// answered at once without being shown: 1 to the kinds 3 and 4, 6 (yes) to
// every other. Nothing when the caller is not the main thread or no handler
// stack is registered.
class TSuspensionMessages {
 public:
  TSuspensionMessages();
  ~TSuspensionMessages();
  TSuspensionMessages(const TSuspensionMessages&) = delete;
  TSuspensionMessages& operator=(const TSuspensionMessages&) = delete;
  bool Active() const { return FPile != nullptr; }

 private:
  IPtr<IInterface> FPile;
};

// --- The jobs.

class TTraitementArchivageSauvegardeAvantMiseEnServiceDiffere : public TTraitementDiffere {
 public:
  TS_CLASSE(TTraitementArchivageSauvegardeAvantMiseEnServiceDiffere, TTraitementDiffere)
  TTraitementArchivageSauvegardeAvantMiseEnServiceDiffere(IPtr<IBaseEnServicePilotee> ABase,
                                                          TypeActionAFaireAvant AAction)
      : FBase(std::move(ABase)), FAction(AAction) {}
  bool Executer() override;
  TypeActionAFaireAvant Action() const { return FAction; }

 private:
  IPtr<IBaseEnServicePilotee> FBase;
  TypeActionAFaireAvant FAction;
};

class TTraitementArretServeurDiffere : public TTraitementDiffere {
 public:
  TS_CLASSE(TTraitementArretServeurDiffere, TTraitementDiffere)
  explicit TTraitementArretServeurDiffere(IPtr<IControleServiceServeurDonnees> AControle)
      : FControle(std::move(AControle)) {}
  // Stops with MDA_DeconnexionParAdministrateurAvantRedemarrage, without
  // the connected-clients check.
  bool Executer() override;

 private:
  IPtr<IControleServiceServeurDonnees> FControle;
};

// The common part of the change and create jobs: when the job comes to the
// head, the base in service is saved when needed and closed; a failed save
// leaves it open (and the job does nothing).
class TTraitementRemplacementBaseDiffere
    : public TTraitementDiffereApresSortieSaisieEtFermetureFiches {
 public:
  TS_CLASSE(TTraitementRemplacementBaseDiffere,
            TTraitementDiffereApresSortieSaisieEtFermetureFiches)
  bool PeutEtreExecute() override;
  const UString& Cible() const { return FCible; }
  const UString& Ancienne() const { return FAncienne; }
  // The base in service could not be saved: it was kept, nothing replaced.
  bool EchecEnregistrement() const { return FEchecEnregistrement; }

 protected:
  TTraitementRemplacementBaseDiffere(IPtr<IBaseEnServicePilotee> ABase, UString ACible,
                                     UString AAncienne)
      : FBase(std::move(ABase)), FCible(std::move(ACible)), FAncienne(std::move(AAncienne)) {}
  // Whether this job closes the base when it comes to the head.
  virtual bool RemplaceLaBase() { return true; }
  // Opens the former base again (errors ignored).
  void ReouvrirAncienne();

  IPtr<IBaseEnServicePilotee> FBase;
  UString FCible, FAncienne;
  bool FPrepare = false;
  bool FEchecEnregistrement = false;
};

class TTraitementChangerDeBaseDiffere : public TTraitementRemplacementBaseDiffere {
 public:
  TS_CLASSE(TTraitementChangerDeBaseDiffere, TTraitementRemplacementBaseDiffere)
  // AFichier: the base file or ".zip" archive to load; ACible: the file it
  // is saved as (empty: the current base's own file); AAncienne: the base
  // opened again on failure.
  TTraitementChangerDeBaseDiffere(IPtr<IBaseEnServicePilotee> ABase, UString AFichier,
                                  UString ACible, UString AAncienne)
      : TTraitementRemplacementBaseDiffere(std::move(ABase), std::move(ACible),
                                           std::move(AAncienne)),
        FFichier(std::move(AFichier)) {}
  bool Executer() override;
  const UString& Fichier() const { return FFichier; }

 protected:
  bool RemplaceLaBase() override { return !FFichier.empty(); }

 private:
  // The base extracted from the archive into the target's folder; its file.
  UString ExtraireArchive(UString& ANomBase, TExtractionArchiveSure& AExtraction);

  UString FFichier;
};

class TTraitementCreerBaseDiffere : public TTraitementRemplacementBaseDiffere {
 public:
  TS_CLASSE(TTraitementCreerBaseDiffere, TTraitementRemplacementBaseDiffere)
  TTraitementCreerBaseDiffere(IPtr<IBaseEnServicePilotee> ABase, UString ACible,
                              const TypeParametresGrilleNouvelleBase& AGrille, UString AAncienne)
      : TTraitementRemplacementBaseDiffere(std::move(ABase), std::move(ACible),
                                           std::move(AAncienne)),
        FGrille(AGrille) {}
  bool Executer() override;

 private:
  TypeParametresGrilleNouvelleBase FGrille;
};

class TTraitementMiseEnServiceServeurDiffere : public TTraitementDiffere {
 public:
  TS_CLASSE(TTraitementMiseEnServiceServeurDiffere, TTraitementDiffere)
  // ARemplacement: the change or creation queued before, when there is one.
  TTraitementMiseEnServiceServeurDiffere(
      IPtr<IBaseEnServicePilotee> ABase, IPtr<IControleServiceServeurDonnees> AControle,
      IPtr<TTraitementRemplacementBaseDiffere> ARemplacement = nullptr)
      : FBase(std::move(ABase)),
        FControle(std::move(AControle)),
        FRemplacement(std::move(ARemplacement)) {}
  // With a loaded base: saves it when needed, then puts the data server in
  // service. False without base or when the save failed; but a base kept
  // because the replacement could not save it goes back in service as it
  // was before the stop.
  bool Executer() override;

 private:
  IPtr<IBaseEnServicePilotee> FBase;
  IPtr<IControleServiceServeurDonnees> FControle;
  IPtr<TTraitementRemplacementBaseDiffere> FRemplacement;
};

// --- The pilot.

class TPilotageServeur : public TObjetInterfacable, public virtual IPilotageServeur {
 public:
  TS_CLASSE(TPilotageServeur, TObjetInterfacable)
  TS_INTERFACES(IPilotageServeur)
  TPilotageServeur(IPtr<IBaseEnServicePilotee> ABase,
                   IPtr<IControleServiceServeurDonnees> AControle,
                   IPtr<IGestionTraitementDiffere> AGestionTraitementDiffere);

  bool ChangerDeBase(const UString& AFichierACharger, const UString& AFichierEnregistrerSous,
                     TypesActionAFaireAvant AFaireAvant) override;
  bool CreerBase(const UString& AFichierEnregistrerSous,
                 const TypeParametresGrilleNouvelleBase& AGrille) override;
  void ArchiverManuellement() override;

 private:
  // C itself when it holds a folder, else C in AAncienne's folder; its
  // folder checked (existing; local too under the service manager).
  UString CibleVerifiee(const UString& AFichierEnregistrerSous, const UString& AAncienne);

  IPtr<IBaseEnServicePilotee> FBase;
  IPtr<IControleServiceServeurDonnees> FControle;
  IPtr<IGestionTraitementDiffere> FGestionTraitementDiffere;
};

// The real base in service and service control of the server: the list of
// open bases and the displayed-base manager registered in the service
// locator; AServeur the network server (not owned, looked up at each call).
IPtr<IBaseEnServicePilotee> CreerBaseEnServicePiloteeServeur();
class TCvServeur;
IPtr<IControleServiceServeurDonnees> CreerControleServiceServeurDonnees(
    std::function<TCvServeur*()> AServeur);

}  // namespace tessaron
