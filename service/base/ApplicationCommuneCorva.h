// What every real application of the system shares above the application
// frame: the database application, which receives the faults found by the
// background verification of the object database, and the common
// application (base of the server's and the console's), which registers the
// manager of the interlocutors, the emitter of change commands and the
// default commit mode. Also the manager and the mode as extensions of the
// service locator, with their accessors.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>

#include "database/ModeCommit.h"
#include "foundation/serialisation/Resultat.h"
#include "invocation/Interlocuteur.h"
#include "service/application/ApplicationCorva.h"

namespace tessaron {

// Locally: the default of an application.
class TModeCommitApplication : public TObjetInterfacable, public virtual IModeCommit {
 public:
  TS_CLASSE(TModeCommitApplication, TObjetInterfacable)
  TS_INTERFACES(IModeCommit)
  TModeCommitApplication() : TObjetInterfacable(true) {}
  TypeModeCommit GetModeCommit() override { return TypeModeCommit::cCommitLocal; }
};

// The registered mode; nil when none.
IPtr<IModeCommit> GetExtensionModeCommit();

// The interlocutors of the application by number (the server registers its
// connections under 1, 2, 4 and 8).
struct IGestionnaireInterlocuteurs : public virtual IInterface {
  TS_INTERFACE(IGestionnaireInterlocuteurs, "{6AAF7AC2-78F7-4884-A0F7-A18F86661A73}");
  // Registers AInterlocuteur under each number; EListError for a number
  // already registered, before any is added.
  virtual void AjouterInterlocuteur(std::span<const uint32_t> ANumeros,
                                    const IPtr<IInterlocuteur>& AInterlocuteur) = 0;
  // False and nil when absent.
  virtual bool ChercherInterlocuteur(uint32_t ANumero, IPtr<IInterlocuteur>& AInterlocuteur) = 0;
  virtual void ViderInterlocuteurs() = 0;
};

class TGestionnaireInterlocuteurs : public TObjetInterfacable,
                                    public virtual IGestionnaireInterlocuteurs {
 public:
  TS_CLASSE(TGestionnaireInterlocuteurs, TObjetInterfacable)
  TS_INTERFACES(IGestionnaireInterlocuteurs)
  TGestionnaireInterlocuteurs() : TObjetInterfacable(true) {}
  void AjouterInterlocuteur(std::span<const uint32_t> ANumeros,
                            const IPtr<IInterlocuteur>& AInterlocuteur) override;
  bool ChercherInterlocuteur(uint32_t ANumero, IPtr<IInterlocuteur>& AInterlocuteur) override;
  void ViderInterlocuteurs() override { FInterlocuteurs.clear(); }

 private:
  std::unordered_map<uint32_t, IPtr<IInterlocuteur>> FInterlocuteurs;
};

// The registered manager; nil when none.
IPtr<IGestionnaireInterlocuteurs> GetGestionnaireInterlocuteurs();
// The proxies of the interlocutor registered under ANumero; nil when there
// is no manager or no such interlocutor.
TListeProxiesServicesInvocables* GetListeProxiesInterlocuteur(uint32_t ANumero);

class TApplicationDBCorva : public TApplicationCorva {
 public:
  TS_CLASSE(TApplicationDBCorva, TApplicationCorva)
  // Subscribes to the faults of the background verification.
  explicit TApplicationDBCorva(bool ALibererSurDerniereReference);
  // A fault found by the background verification; empty in the base.
  virtual void SurErreurService(const IPtr<IErreur>& AErreur);

 protected:
  ~TApplicationDBCorva() override;

 private:
  void RelaisErreurService(IErreur* AErreur) { SurErreurService(IPtr<IErreur>(AErreur)); }
};

class TApplicationCommuneCorva : public TApplicationDBCorva {
 public:
  TS_CLASSE(TApplicationCommuneCorva, TApplicationDBCorva)
  explicit TApplicationCommuneCorva(bool ALibererSurDerniereReference)
      : TApplicationDBCorva(ALibererSurDerniereReference) {}
  // Registers a new manager of the interlocutors and the emitter of change
  // commands (EmetteurCommandesReseau.h).
  void Initialiser() override;
  // Registers TModeCommitApplication unless a mode is registered already.
  void Demarrer() override;
  // Removes them all.
  void Finaliser() override;

 protected:
  ~TApplicationCommuneCorva() override = default;
};

}  // namespace tessaron
