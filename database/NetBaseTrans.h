// The transactional stored base: transactions over the whole in-memory base
// (nested, committed or rolled back, simulated), and the recording of every
// committed change as a change command that is appended to the command
// journal of the base file and broadcast to the connected clients.
//
// Commands wait in the innermost open transaction, move up to the parent on
// each commit, and reach the journal and the clients when the outermost one
// commits; a rollback drops them. A transaction released without Commit or
// Rollback is rolled back. The base holds its current transaction without
// counting it; each transaction holds its parent and its base.
//
// Broadcasting reaches the network through the emitter registered in the
// service locator (IEmetteurCommandesReseau): the server's sends the
// commands to the interlocutor numbered 1.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "database/CommandeModification.h"
#include "database/I_TransactionBase.h"
#include "database/NetBase.h"
#include "database/ParametresBaseNet.h"
#include "database/TransactionBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_GestionOubliFinTransaction, u"GestionOubliFinTransaction");
TS_RESOURCESTRING(RS_TentativeReconnexionEchec, u"TentativeReconnexion en échec");
TS_RESOURCESTRING(RS_ExceptionInattendueCommitCommandes,
                  u"Exception inattendue sur CommitCommandes");
TS_RESOURCESTRING(RS_ExceptionEcritureCommande, u"EExceptionEcritureCommande");
TS_RESOURCESTRING(RS_ErreurEcritureArticleCS, u"Erreur écriture article mode client/serveur");
TS_RESOURCESTRING(RS_TransactionsSimulationClient,
                  u"Il faut toujours créer des transactions en simulation côté client");

// Raised when a transaction ends while it is not the innermost open one, or
// ends a second time.
TS_DECLARER_EXCEPTION(EExceptionOubliFinTransaction, Exception);

// Sends change commands to the connected clients. The server registers one
// in the service locator; without it nothing is broadcast.
struct IEmetteurCommandesReseau : public virtual IInterface {
  TS_INTERFACE(IEmetteurCommandesReseau, "{5B733DAC-B82A-4383-A901-16591D047995}");
  // The commands whose actions hold ACS_DiffusionClient, sent without waiting
  // with the special-authorisation mask.
  virtual void EmettreCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes,
                                int32_t AAutorisationsSpeciales) = 0;
};

class TNetNotifiantReseau {
 public:
  explicit TNetNotifiantReseau(int32_t AAutorisationsSpeciales)
      : FAutorisationsSpeciales(AAutorisationsSpeciales) {}
  // Hands the commands meant for the clients to the registered emitter.
  void NotifierCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes);
  int32_t GetAutorisationsSpeciales() const { return FAutorisationsSpeciales; }

 private:
  int32_t FAutorisationsSpeciales;
};

class TNetBaseTrans;

class TTransactionBaseMemoire : public TObjetInterfacable, public virtual ITransactionBase {
 public:
  TS_CLASSE(TTransactionBaseMemoire, TObjetInterfacable)
  TS_INTERFACES(ITransactionBase)
  // Opens the transaction on ABase as the child of its current one; see Ouvrir.
  TTransactionBaseMemoire(TNetBaseTrans* ABase, bool ASimulation);
  void AfterConstruction() override;

  int32_t Niveau() override { return FNiveau; }
  // Both raise EExceptionOubliFinTransaction, after rolling back every
  // transaction above this one and this one, when this one is not the
  // innermost; a transaction already ended raises and undoes nothing.
  void Rollback() override;
  void Commit() override;
  IPtr<ITransactionBase> CreerTransaction() override;
  void AjouterInfosSupplementaires(
      std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> AInfos) override;
  TInfosTransactionSupplementaire* GetInfosSupplementaire(const UString& ANom) override;
  IPtr<ITransactionBase> TransactionParente() override { return FParente; }
  bool EnSimulation() override { return FSimulation; }

  bool EstTerminee() const { return FTerminee; }

 protected:
  // Released without an end: rolled back.
  void BeforeDestruction() override;
  // After the tables' commit and the supplementary data's, before the end.
  virtual void ApresCommit() {}
  virtual void ApresRollback() {}
  // The current transaction becomes the parent again.
  virtual void Terminer();
  TNetBaseTrans* Base() const { return FBase.get(); }

 private:
  void VerifierOubliFin();
  void RollbackPropre();
  void Evenement(TypeEvenementTransaction AEvenement);

  int32_t FNiveau = 0;
  IPtr<TNetBaseTrans> FBase;
  IPtr<ITransactionBase> FParente;
  TypeTransactionBaseXi FTransactionTables;
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> FInfos;
  bool FSimulation;
  bool FTerminee = false;
};

class TNetTransaction : public TTransactionBaseMemoire, public virtual ITransactionNetBase {
 public:
  TS_CLASSE(TNetTransaction, TTransactionBaseMemoire)
  TS_INTERFACES(ITransactionNetBase)
  using TTransactionBaseMemoire::TTransactionBaseMemoire;
  void AfterConstruction() override;

  void AjouterCommandes(std::vector<TypeCommandeSerialisee> ACommandes) override;
  const std::vector<TypeCommandeSerialisee>& CommandesEnAttente() const { return FCommandes; }

 protected:
  // Pending commands go up to the parent, or to the base's journal and clients.
  void ApresCommit() override;
  void ApresRollback() override { FCommandes.clear(); }
  void Terminer() override;

 private:
  std::vector<TypeCommandeSerialisee> FCommandes;
};

class TNetBaseTrans : public TNetBase,
                      public virtual INetBaseTrans,
                      public virtual IGestionNetModifParametreBase {
 public:
  TS_CLASSE(TNetBaseTrans, TNetBase)
  TS_INTERFACES(INetBaseTrans, IGestionNetModifParametreBase)
  using TNetBase::TNetBase;
  void AfterConstruction() override;

  // --- IBaseTrans.
  IPtr<ITransactionBase> CreerTransaction(bool ASimulation) override;
  IPtr<ITransactionBase> GetTransactionCourante() override;
  bool SetTransactionCourante(const IPtr<ITransactionBase>& ATransaction) override;
  bool ModificationsSimulees() override;
  TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override {
    return GetGestionnaireInvocateurs();
  }

  // --- INetBaseTrans.
  void DebuterSimulation() override;
  void TerminerSimulation() override;
  // Journals (when broadcasting is on or forced) and broadcasts (when on)
  // the commands. A journal failure raises EExceptionArretServeurNecessaire,
  // except a file failure that one reopen and retry (AReessayer) cures.
  void CommitCommandes(std::vector<TypeCommandeSerialisee> ACommandes, bool AReessayer,
                       bool AForcer) override;
  void EnregistrerBase() override;

  // --- IGestionNetModifParametreBase.
  void EnregistrerModificationParametres(const UString& ANomBloc, int32_t ANumero,
                                         const TypeTableauParametres& AParametres,
                                         bool AForcer) override;

  // Every open transaction is rolled back, innermost first, then the file is flushed.
  void Flush() override;
  // Links the in-memory base to this one as its IBaseTrans (unless a working copy).
  void SetBaseXi(TBaseXi* ABaseXi) override;

  // Serialises the command and hands it to the current transaction, or
  // commits it at once outside transactions.
  void EnregistrerCommande(TCommandeModification* ACommande, bool AForcer);
  // Changes become commands: not simulated, commit mode local, and the base
  // loaded while being neither read nor written.
  bool CommandesActives();
  // The notifier of broadcasts, with the special-authorisation mask.
  void CreerNotifiantReseau(int32_t AAutorisationsSpeciales);
  TNetNotifiantReseau* GetNotifiantReseau() const { return FNotifiantReseau.get(); }
  // A command arrived while a local transaction is open.
  void SignalerCommandeSousTransaction();

 protected:
  void BeforeDestruction() override;

 private:
  friend class TTransactionBaseMemoire;
  friend class TNetTransaction;
  void CommitCommandesUneFois(const std::vector<TypeCommandeSerialisee>& ACommandes,
                              bool AReessayer, bool AForcer);
  void JournaliserAnomalie(const UString& ATexte);

  std::unique_ptr<TNetNotifiantReseau> FNotifiantReseau;
  TTransactionBaseMemoire* FTransactionCourante = nullptr;  // uncounted: see the header
};

}  // namespace tessaron
