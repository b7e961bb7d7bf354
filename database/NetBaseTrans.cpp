// The transactional stored base, its transactions and its notifier.
#include "database/NetBaseTrans.h"

#include <iterator>

#include "database/BaseXi.h"
#include "database/FichierNetBase.h"
#include "database/LectureEcritureCommandesModifications.h"
#include "database/ModeCommit.h"
#include "database/NetXiTrans.h"
#include "database/Ressources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {

namespace {

// Does nothing when no event log is available, so callers, including those in handlers and in
// BeforeDestruction, need not check first.
void JournalNetBaseTrans(int32_t ANiveau, const UString& ATitre, const UString& ATexte,
                         const UString& ADetail) {
  if (auto j = GetJournauxEvenements())
    j->AjouterEvenement(u"Base", ATitre, ANiveau, ATexte, ADetail);
}

// Runs its action when the scope ends.
template <class F>
class TFinNetBaseTrans {
 public:
  explicit TFinNetBaseTrans(F AAction) : FAction(std::move(AAction)) {}
  // Runs on normal exit and while an exception unwinds. A destructor is noexcept by default, so an
  // action that throws here would end the program.
  ~TFinNetBaseTrans() { FAction(); }
  // A copy would run the action a second time.
  TFinNetBaseTrans(const TFinNetBaseTrans&) = delete;
  TFinNetBaseTrans& operator=(const TFinNetBaseTrans&) = delete;

 private:
  F FAction;
};

[[noreturn]] void ArretServeurNetBaseTrans(const TChaineRessource& ATexte) {
  throw EExceptionArretServeurNecessaire(Nouveau<TErreur>(Charger(ATexte)));
}

}  // namespace

// ---------------------------------------------------------------------------
// Notifier.

void TNetNotifiantReseau::NotifierCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes) {
  std::vector<TypeCommandeSerialisee> LPourClients;
  for (const auto& c : ACommandes)
    if (c.Actions.Contient(ACS_DiffusionClient)) LPourClients.push_back(c);
  // When no command carries ACS_DiffusionClient, the emitter is not even looked up.
  if (LPourClients.empty()) return;
  if (auto e = GetExtensionTypee<IEmetteurCommandesReseau>())
    e->EmettreCommandes(LPourClients, FAutorisationsSpeciales);
}

// ---------------------------------------------------------------------------
// Transactions.

TTransactionBaseMemoire::TTransactionBaseMemoire(TNetBaseTrans* ABase, bool ASimulation)
    : TObjetInterfacable(true), FBase(ABase), FSimulation(ASimulation) {}

// Links the transaction into the base's chain. The parent is whatever is current at this moment,
// held by a counted reference so that it outlives its child; the outermost has level 0, its child
// level 1. Simulation is inherited: a child of a simulated transaction is simulated even if
// created with false.
void TTransactionBaseMemoire::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  TNetBaseTrans* LBase = FBase.get();
  TTransactionBaseMemoire* LParente = LBase->FTransactionCourante;
  if (LParente) {
    FParente = IPtr<ITransactionBase>(static_cast<ITransactionBase*>(LParente));
    FNiveau = LParente->FNiveau + 1;
    if (!FSimulation) FSimulation = LParente->FSimulation;
  }
  if (TBaseXi* LBaseXi = LBase->GetBaseXi())
    TSetupBaseXi::DebuterTransaction(LBaseXi, FTransactionTables);
  // Set only once the tables' transaction is open, so a failure there leaves the parent current.
  // The event that follows already sees this transaction as the current one.
  LBase->FTransactionCourante = this;
  Evenement(evtTransactionDebut);
}

void TTransactionBaseMemoire::Evenement(TypeEvenementTransaction AEvenement) {
  if (auto* g = FBase->GetGestionnaireEvenements())
    g->GetInvocateurMultipleType<TEvenementTransaction>()->GetInvocateur()(this, AEvenement);
}

IPtr<ITransactionBase> TTransactionBaseMemoire::CreerTransaction() {
  // The base picks the parent, so the new transaction nests under the base's current one, which
  // need not be this one.
  return FBase->CreerTransaction(false);
}

void TTransactionBaseMemoire::AjouterInfosSupplementaires(
    std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> AInfos) {
  // Null entries are dropped here, which lets the loops over FInfos dereference without a check.
  for (auto& i : AInfos)
    if (i) FInfos.push_back(std::move(i));
}

// Returns the first entry of that name, or nullptr. The transaction keeps ownership, so the
// pointer must not be used once the transaction has ended.
TInfosTransactionSupplementaire* TTransactionBaseMemoire::GetInfosSupplementaire(
    const UString& ANom) {
  for (auto& i : FInfos)
    if (i->Nom() == ANom) return i.get();
  return nullptr;
}

// Returns only when this transaction is open and innermost. With levels 0, 1 and 2 open, ending
// level 0 rolls back 2, then 1, then 0, and raises. Each rollback makes the parent current, which
// is what moves the loop on.
void TTransactionBaseMemoire::VerifierOubliFin() {
  if (FTerminee) throw EExceptionOubliFinTransaction(Charger(RS_GestionOubliFinTransaction));
  if (FBase->FTransactionCourante == this) return;
  // Every transaction left open above this one goes, then this one.
  while (TTransactionBaseMemoire* c = FBase->FTransactionCourante) {
    if (c == this) break;
    // The base's pointer is uncounted, so this reference keeps the transaction alive until its
    // rollback has returned.
    IPtr<ITransactionBase> LGarde(static_cast<ITransactionBase*>(c));
    try {
      c->Rollback();
    } catch (const EExceptionOubliFinTransaction&) {
    }
  }
  RollbackPropre();
  throw EExceptionOubliFinTransaction(Charger(RS_GestionOubliFinTransaction));
}

void TTransactionBaseMemoire::Commit() {
  VerifierOubliFin();
  // Set before the work, so that a failure part way does not lead BeforeDestruction to roll back
  // as well.
  FTerminee = true;
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> LInfos;
  {
    // Whatever step below fails, the parent becomes current again. Terminer is virtual, so the
    // derived class's part runs too.
    TFinNetBaseTrans LFin([this] { Terminer(); });
    if (FTransactionTables.EstOuverte()) FTransactionTables.Commit();
    Evenement(evtTransactionCommit);
    for (auto& i : FInfos) i->Commit();
    // Taken out of the member so that ApresFin can run after the block, when this transaction is
    // no longer current. After an exception in the block ApresFin is not called.
    LInfos = std::move(FInfos);
    FInfos.clear();
    ApresCommit();
  }
  for (auto& i : LInfos) i->ApresFin();
}

void TTransactionBaseMemoire::Rollback() {
  VerifierOubliFin();
  RollbackPropre();
}

// The rollback without the innermost check, for callers that have already settled that question.
// It follows the same order as Commit: tables, event, supplementary data, ApresRollback, Terminer,
// then ApresFin.
void TTransactionBaseMemoire::RollbackPropre() {
  FTerminee = true;
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> LInfos;
  {
    TFinNetBaseTrans LFin([this] { Terminer(); });
    if (FTransactionTables.EstOuverte()) FTransactionTables.Rollback();
    Evenement(evtTransactionRollback);
    for (auto& i : FInfos) i->Rollback(FSimulation);
    LInfos = std::move(FInfos);
    FInfos.clear();
    ApresRollback();
  }
  for (auto& i : LInfos) i->ApresFin();
}

void TTransactionBaseMemoire::Terminer() {
  TNetBaseTrans* LBase = FBase.get();
  // Leaves the base alone when another transaction is current. For the outermost, FParente is
  // null, the cast gives nullptr and the base has no current transaction left.
  if (LBase->FTransactionCourante == this)
    LBase->FTransactionCourante = dynamic_cast<TTransactionBaseMemoire*>(FParente.get());
}

// The work is done here because in this class's destructor virtual calls would no longer reach the
// ApresRollback and Terminer of TNetTransaction.
void TTransactionBaseMemoire::BeforeDestruction() {
  TObjetInterfacable::BeforeDestruction();
  if (FTerminee) return;
  // Released without an end: its changes and its commands are undone.
  try {
    // The innermost is rolled back quietly. Otherwise VerifierOubliFin also undoes those above it
    // and raises, and the handler below turns that into a log entry.
    if (FBase->FTransactionCourante == this)
      RollbackPropre();
    else
      VerifierOubliFin();
  } catch (const Exception& x) {
    JournalNetBaseTrans(1, Charger(RS_Anomalie), x.Message(),
                        Charger(RS_GestionOubliFinTransaction));
  }
  FTerminee = true;
}

void TNetTransaction::AfterConstruction() {
  TTransactionBaseMemoire::AfterConstruction();
  // Must follow the inherited call, which settles whether simulation is inherited. Each simulated
  // level counts once: two nested ones raise the depth by 2, and each Terminer takes 1 back.
  if (EnSimulation()) Base()->DebuterSimulation();
}

void TNetTransaction::AjouterCommandes(std::vector<TypeCommandeSerialisee> ACommandes) {
  if (FCommandes.empty()) {
    FCommandes = std::move(ACommandes);
    return;
  }
  // Appended at the end, so commands keep the order in which they were made.
  FCommandes.insert(FCommandes.end(), std::make_move_iterator(ACommandes.begin()),
                    std::make_move_iterator(ACommandes.end()));
}

void TNetTransaction::ApresCommit() {
  if (FCommandes.empty()) return;
  // The pending list is emptied before it is handed on, so a failure further down leaves nothing
  // here to be sent twice.
  std::vector<TypeCommandeSerialisee> LCommandes = std::move(FCommandes);
  FCommandes.clear();
  // If the parent holds 3 commands and this child 2, the parent ends with 5, the child's last, and
  // nothing is written yet. Only without such a parent do they go to the base.
  if (auto p = Supports<ITransactionNetBase>(TransactionParente()))
    p->AjouterCommandes(std::move(LCommandes));
  else
    Base()->CommitCommandes(std::move(LCommandes), true, false);
}

void TNetTransaction::Terminer() {
  TTransactionBaseMemoire::Terminer();
  if (EnSimulation()) Base()->TerminerSimulation();
}

// ---------------------------------------------------------------------------
// The base.

void TNetBaseTrans::AfterConstruction() {
  TNetBase::AfterConstruction();
  // The base was attached before this object was whole: link it now.
  if (GetBaseXi() && !AEtat(EtatsNetBase::CopieDeTravail))
    TSetupBaseXi::SetBaseTrans(GetBaseXi(), this);
}

void TNetBaseTrans::BeforeDestruction() {
  // Unlinks only if the in-memory base still points here, so a link since taken by another base is
  // kept.
  if (GetBaseXi() && !AEtat(EtatsNetBase::CopieDeTravail) && GetBaseXi()->BaseTrans() == this)
    TSetupBaseXi::SetBaseTrans(GetBaseXi(), nullptr);
  TNetBase::BeforeDestruction();
}

void TNetBaseTrans::SetBaseXi(TBaseXi* ABaseXi) {
  const bool LLien = !AEtat(EtatsNetBase::CopieDeTravail);
  // The old base has to be unlinked before the inherited call, after which GetBaseXi no longer
  // gives it.
  if (LLien && GetBaseXi() && GetBaseXi() != ABaseXi && GetBaseXi()->BaseTrans() == this)
    TSetupBaseXi::SetBaseTrans(GetBaseXi(), nullptr);
  TNetBase::SetBaseXi(ABaseXi);
  // During construction the object is not yet whole: AfterConstruction links it.
  if (LLien && ABaseXi && EstConstruit()) TSetupBaseXi::SetBaseTrans(ABaseXi, this);
}

IPtr<ITransactionBase> TNetBaseTrans::CreerTransaction(bool ASimulation) {
  bool LSimulation = ASimulation;
  if (!LSimulation && GetBaseXi() && GetBaseXi()->ListeProxies() != GetListeProxies()) {
    // Driven from a client: never for real.
    LSimulation = true;
    JournalNetBaseTrans(2, Charger(RS_Anomalie), Charger(RS_TransactionsSimulationClient),
                        UString());
  }
  // The new object makes itself current in its AfterConstruction, so nothing is set here.
  return IPtr<ITransactionBase>(
      static_cast<ITransactionBase*>(Nouveau<TNetTransaction>(this, LSimulation).get()));
}

IPtr<ITransactionBase> TNetBaseTrans::GetTransactionCourante() {
  return FTransactionCourante
             ? IPtr<ITransactionBase>(static_cast<ITransactionBase*>(FTransactionCourante))
             : IPtr<ITransactionBase>();
}

// Nil clears the current transaction; an object of a foreign class is refused and changes nothing.
// A TTransactionBaseMemoire without ITransactionNetBase is installed, yet the answer is false. The
// pointer is uncounted: the caller must keep the transaction alive.
bool TNetBaseTrans::SetTransactionCourante(const IPtr<ITransactionBase>& ATransaction) {
  auto* t = dynamic_cast<TTransactionBaseMemoire*>(ATransaction.get());
  if (ATransaction && !t) return false;
  FTransactionCourante = t;
  return !ATransaction || static_cast<bool>(Supports<ITransactionNetBase>(ATransaction));
}

bool TNetBaseTrans::ModificationsSimulees() {
  return GetRangBase() != 0 || (FTransactionCourante && FTransactionCourante->EnSimulation());
}

void TNetBaseTrans::DebuterSimulation() {
  SetProfondeurTransaction(GetProfondeurTransaction() + 1);
}

void TNetBaseTrans::TerminerSimulation() {
  if (GetProfondeurTransaction() > 0) SetProfondeurTransaction(GetProfondeurTransaction() - 1);
}

bool TNetBaseTrans::CommandesActives() {
  if (ModificationsSimulees()) return false;
  // Without a registered IModeCommit the mode counts as local.
  if (auto m = GetExtensionTypee<IModeCommit>();
      m && m->GetModeCommit() != TypeModeCommit::cCommitLocal)
    return false;
  return AEtat(EtatsNetBase::Chargee) && !AEtat(EtatsNetBase::Lecture) &&
         !AEtat(EtatsNetBase::Ecriture);
}

void TNetBaseTrans::CreerNotifiantReseau(int32_t AAutorisationsSpeciales) {
  FNotifiantReseau = std::make_unique<TNetNotifiantReseau>(AAutorisationsSpeciales);
}

// The command is serialised at once and not kept. AForcer matters only on the direct path, outside
// a transaction.
void TNetBaseTrans::EnregistrerCommande(TCommandeModification* ACommande, bool AForcer) {
  TLectureEcritureCommandesModifications* LSerialiseur = GetLectureEcritureCommandes();
  if (!ACommande || !LSerialiseur) return;
  std::vector<TypeCommandeSerialisee> LCommandes(1);
  LSerialiseur->SerialiserCommande(ACommande, LCommandes.front());
  if (auto t = Supports<ITransactionNetBase>(GetTransactionCourante()))
    t->AjouterCommandes(std::move(LCommandes));
  else
    CommitCommandes(std::move(LCommandes), true, AForcer);
}

void TNetBaseTrans::EnregistrerModificationParametres(const UString& ANomBloc, int32_t ANumero,
                                                      const TypeTableauParametres& AParametres,
                                                      bool AForcer) {
  if (!GetSuiviModifications() || !CommandesActives()) return;
  // AForcer overrides the broadcasting setting only, not change tracking or CommandesActives.
  if (!GetDiffusionModifications() && !AForcer) return;
  auto* LDonnee =
      dynamic_cast<TNetDonneeParametresBase*>(GetNetDonneeParNom(TNetDonneeParametresBase::KNom));
  if (!LDonnee) return;
  auto LCommande =
      Nouveau<TCommandeModificationParametreBase>(LDonnee, ANomBloc, ANumero, AParametres);
  EnregistrerCommande(LCommande.get(), AForcer);
}

void TNetBaseTrans::JournaliserAnomalie(const UString& ATexte) {
  const UString LDetail = Charger(RS_ErreurEcritureArticleCS);
  JournalNetBaseTrans(1, Charger(RS_Anomalie), ATexte.empty() ? LDetail : ATexte, LDetail);
}

void TNetBaseTrans::CommitCommandes(std::vector<TypeCommandeSerialisee> ACommandes, bool AReessayer,
                                    bool AForcer) {
  if (ACommandes.empty()) return;
  // The journal comes first: if it raises, nothing is broadcast. With broadcasting off, forced
  // commands are journalled but not sent.
  CommitCommandesUneFois(ACommandes, AReessayer, AForcer);
  if (GetDiffusionModifications() && FNotifiantReseau)
    FNotifiantReseau->NotifierCommandes(ACommandes);
}

void TNetBaseTrans::CommitCommandesUneFois(const std::vector<TypeCommandeSerialisee>& ACommandes,
                                           bool AReessayer, bool AForcer) {
  if (!GetDiffusionModifications() && !AForcer) return;
  IFichierNetBase* LFichier = GetFichierNetBase();
  if (!LFichier) return;
  try {
    IPtr<IErreur> LErreur;
    LFichier->EcrireCommandes(ACommandes, LErreur);
    // An error returned by the file is raised here, so the handlers below sort it like a thrown
    // one.
    if (LErreur) LErreur->CreerException()->Relancer();
  } catch (const EExceptionArretServeurNecessaire&) {
    // Comes first so that a stop request keeps its own message instead of falling into the general
    // handler.
    throw;
  } catch (const EExceptionEcritureCommande&) {
    ArretServeurNetBaseTrans(RS_ExceptionEcritureCommande);
  } catch (const EExceptionEcritureFichier& x) {
    JournaliserAnomalie(x.Message());
    if (!AReessayer) throw;
    try {
      LFichier->Reouvrir(true);
      // AReessayer is false on this second attempt, so a further file failure is logged and
      // rethrown to the handler just below, which asks for the server stop. There are never more
      // than two attempts.
      CommitCommandesUneFois(ACommandes, false, false);
    } catch (const Exception&) {
      ArretServeurNetBaseTrans(RS_TentativeReconnexionEchec);
    }
  } catch (const Exception&) {
    ArretServeurNetBaseTrans(RS_ExceptionInattendueCommitCommandes);
  }
}

void TNetBaseTrans::EnregistrerBase() {
  IPtr<IErreur> LErreur;
  Ecrire(nullptr, nullptr, LErreur);
  if (LErreur) LErreur->CreerException()->Relancer();
}

void TNetBaseTrans::Flush() {
  // Ends because each rollback makes the parent current, down to none; the current one is by
  // definition innermost, so the order check does not raise.
  while (TTransactionBaseMemoire* t = FTransactionCourante) {
    IPtr<ITransactionBase> LGarde(static_cast<ITransactionBase*>(t));
    t->Rollback();
  }
  TNetBase::Flush();
}

void TNetBaseTrans::SignalerCommandeSousTransaction() {
  JournalNetBaseTrans(2, Charger(RS_Anomalie), Charger(RS_CommandeSousTransactionClient),
                      UString());
}

}  // namespace tessaron
