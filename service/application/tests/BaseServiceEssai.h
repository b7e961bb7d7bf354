// The tests' small base (classes and pupils, essais/NetBaseEssai.h) with a
// transactional stored form of its own: nested transactions that open a
// level on every table (TSetupBaseXi) and close it by commit or rollback.
#pragma once

#include <memory>
#include <vector>

#include "database/BaseXi.h"
#include "database/I_TransactionBase.h"
#include "database/TransactionBaseXi.h"
#include "essais/NetBaseEssai.h"

namespace tessaron::base_service_essai {

class TBaseTransServiceEssai;

// Commit or Rollback makes FParente current again whatever was current before, so nested
// transactions must end from the innermost outwards: level 2 ends and level 1 is current, then
// level 1 ends and none is.
class TTransactionServiceEssai : public TObjetInterfacable, public virtual ITransactionBase {
 public:
  TS_CLASSE(TTransactionServiceEssai, TObjetInterfacable)
  TS_INTERFACES(ITransactionBase)
  TTransactionServiceEssai(TBaseTransServiceEssai* ABase, IPtr<ITransactionBase> AParente,
                           int32_t ANiveau)
      : TObjetInterfacable(true), FBase(ABase), FParente(std::move(AParente)), FNiveau(ANiveau) {}
  int32_t Niveau() override { return FNiveau; }
  void Rollback() override;
  void Commit() override;
  IPtr<ITransactionBase> CreerTransaction() override;
  void AjouterInfosSupplementaires(
      std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> AInfos) override {
    // Ownership moves to FInfos in order of arrival, which matters: Commit walks the list
    // forwards, Rollback backwards.
    for (auto& i : AInfos) FInfos.push_back(std::move(i));
  }
  // Gives the first match, or null. The transaction keeps ownership and its list is emptied when
  // it ends, so the pointer must not be kept beyond that.
  TInfosTransactionSupplementaire* GetInfosSupplementaire(const UString& ANom) override {
    for (auto& i : FInfos)
      if (i->Nom() == ANom) return i.get();
    return nullptr;
  }
  IPtr<ITransactionBase> TransactionParente() override { return FParente; }
  bool EnSimulation() override { return false; }

  // Public because the base fills it through DebuterTransaction once the object exists; Commit or
  // Rollback then closes that same level.
  TypeTransactionBaseXi FNiveauTables;

 private:
  TBaseTransServiceEssai* FBase;
  IPtr<ITransactionBase> FParente;
  int32_t FNiveau;
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> FInfos;
};

class TBaseTransServiceEssai : public TObjetInterfacable, public virtual IBaseTrans {
 public:
  TS_CLASSE(TBaseTransServiceEssai, TObjetInterfacable)
  TS_INTERFACES(IBaseTrans)
  explicit TBaseTransServiceEssai(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  // The level is 1 when nothing is current, else one more than the current one's: a call made at
  // level 1 gives 2. ASimulation changes nothing but the number noted in Genres.
  IPtr<ITransactionBase> CreerTransaction(bool ASimulation) override {
    const int32_t AGenre = ASimulation ? 1 : 0;
    auto t =
        Nouveau<TTransactionServiceEssai>(this, FCourante, FCourante ? FCourante->Niveau() + 1 : 1);
    TSetupBaseXi::DebuterTransaction(FBase, t->FNiveauTables);
    // Done after the tables have opened their level, so an exception there leaves the former
    // transaction current. This reference keeps the new one alive once t is gone.
    FCourante = IPtr<ITransactionBase>(t.get());
    Genres.push_back(AGenre);
    return FCourante;
  }
  IPtr<ITransactionBase> GetTransactionCourante() override { return FCourante; }
  bool SetTransactionCourante(const IPtr<ITransactionBase>& ATransaction) override {
    FCourante = ATransaction;
    return true;
  }
  bool ModificationsSimulees() override { return false; }
  TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override { return nullptr; }

  std::vector<int32_t> Genres;  // of every transaction opened
  int32_t Validations = 0;
  int32_t Annulations = 0;

 private:
  TBaseXi* FBase;
  IPtr<ITransactionBase> FCourante;
};

// Undoes the supplementary items last to first, then the tables. The list moves to a local one so
// that ApresFin runs with the tables closed and the parent current again.
inline void TTransactionServiceEssai::Rollback() {
  for (auto i = FInfos.rbegin(); i != FInfos.rend(); ++i) (*i)->Rollback(false);
  auto LInfos = std::move(FInfos);
  FInfos.clear();
  FNiveauTables.Rollback();
  ++FBase->Annulations;
  // The base drops its reference to this transaction here; the loop below therefore works on the
  // local list and touches no member.
  FBase->SetTransactionCourante(FParente);
  for (auto& i : LInfos) i->ApresFin();
}

inline void TTransactionServiceEssai::Commit() {
  for (auto& i : FInfos) i->Commit();
  auto LInfos = std::move(FInfos);
  FInfos.clear();
  FNiveauTables.Commit();
  ++FBase->Validations;
  FBase->SetTransactionCourante(FParente);
  for (auto& i : LInfos) i->ApresFin();
}

// The new transaction's parent is the one the base holds as current, which is this one as long as
// no deeper one is open.
inline IPtr<ITransactionBase> TTransactionServiceEssai::CreerTransaction() {
  return FBase->CreerTransaction(false);
}

// A base of the tests ready for changes, with its stored form and its
// transactional form attached.
struct TBaseServiceEssai {
  // Net is built on Xi and ends its reading before Trans is attached, so none of that preparation
  // goes through Trans or shows in its counters.
  TBaseServiceEssai() {
    Xi = CreerNonCompte<essai::TBaseNBXi>();
    Net = Nouveau<essai::TNetBaseNB>(
        0u, Xi, 0u, IPtr<IPersonnalisationNetBase>(Nouveau<essai::TPersonnalisationNB>()),
        &Notifications);
    IPtr<IErreur> e;
    Net->TerminerLecture(nullptr, true, e);
    Trans = Nouveau<TBaseTransServiceEssai>(Xi);
    TSetupBaseXi::SetBaseTrans(Xi, Trans.get());
  }
  // A copy would share Xi, and both destructors would destroy it.
  TBaseServiceEssai(const TBaseServiceEssai&) = delete;
  TBaseServiceEssai& operator=(const TBaseServiceEssai&) = delete;
  // Undoes the constructor in reverse: Xi was given a bare pointer to Trans, so it is detached
  // first, and both objects that were given Xi are released before it is destroyed.
  ~TBaseServiceEssai() {
    TSetupBaseXi::SetBaseTrans(Xi, nullptr);
    Trans = nullptr;
    Net = nullptr;
    Xi->Detruire();
  }

  // A class created here: its number (its Ident goes to AIdent).
  uint32_t CreerClasse(const char16_t* ANom, uint32_t* AIdent = nullptr) {
    essai::TypeClasseNB c;
    c.Nom = ANom;
    const uint32_t n = Xi->Classes->CreerArticle(c);
    if (AIdent) *AIdent = c.Ident;
    return n;
  }
  // A class received from another base, keeping its Ident: its number here.
  uint32_t RecevoirClasse(const char16_t* ANom, uint32_t AIdent) {
    essai::TypeClasseNB c;
    c.Ident = AIdent;
    c.Nom = ANom;
    IPtr<IErreur> e;
    // Goes through the Net table, not Xi->Classes, as a change from elsewhere would. The error
    // object is not looked at; the number is found again from the Ident.
    NetTable(u"CLASSES")->AppliquerModification(&c, 0, e, AIdent);
    return Xi->Classes->GetNumeroParIdent(AIdent);
  }
  uint32_t RecevoirEleve(const char16_t* ANom, uint32_t AIdent, uint32_t AIdentClasse) {
    essai::TypeEleveNB x;
    x.Ident = AIdent;
    x.Nom = ANom;
    // The field takes the class's Ident here, not its number in this base.
    x.NumeroClasse = AIdentClasse;
    IPtr<IErreur> e;
    NetTable(u"ELEVES")->AppliquerModification(&x, 0, e, AIdent);
    return Xi->Eleves->GetNumeroParIdent(AIdent);
  }
  UString NomClasse(uint32_t ANumero) const {
    essai::TypeClasseNB c;
    Xi->Classes->Lire(ANumero, c);
    return c.Nom;
  }
  TNetXi* NetTable(const UString& ANom) const { return Net->GetNetTableParNom(ANom); }

  TGestionnaireInvocateursMultiples Notifications;
  essai::TBaseNBXi* Xi;
  IPtr<essai::TNetBaseNB> Net;
  IPtr<TBaseTransServiceEssai> Trans;
};

}  // namespace tessaron::base_service_essai
