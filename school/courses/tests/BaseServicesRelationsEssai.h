// A school base for the tests of the association and marking services:
// nested transactions that roll its tables back (a level per transaction,
// counted), its year from Monday 1 September 2025 over 40 weeks, today
// fixed at 10 March 2025, and the services of the marks, the replacement
// requests and the course relations registered in its list of proxies.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <utility>

#include "database/TransactionBaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/courses/ImplServiceSco_ModificationRessource.h"
#include "school/courses/tests/RelationsCoursEnveloppesEssai.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

// Lets services run in transactions that really undo the changes made to the tables, and in a
// school year that does not depend on the day of the run. The base of transactions remembers the
// current one; a new request opens a level below it, and ending a level makes its parent current
// again, so levels must be ended from the innermost outwards. The fixture attaches the
// transactions and the proxies to the school base before it builds the services, and detaches them
// before its members are destroyed.
class TBaseTransScoEssai;

// One level of transaction. The methods that reach the base of transactions are defined after that
// class, since they need its full declaration.
class TTransactionScoEssai : public TObjetInterfacable, public virtual ITransactionBase {
 public:
  TS_CLASSE(TTransactionScoEssai, TObjetInterfacable)
  TS_INTERFACES(ITransactionBase)
  TTransactionScoEssai(TBaseTransScoEssai* ABase, IPtr<ITransactionBase> AParente, int32_t ANiveau);
  int32_t Niveau() override { return FNiveau; }
  void Rollback() override;
  void Commit() override;
  IPtr<ITransactionBase> CreerTransaction() override;
  void AjouterInfosSupplementaires(
      std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> AInfos) override {
    // The transaction takes ownership of each item; they are finished and destroyed when it is
    // committed or rolled back.
    for (auto& i : AInfos) FInfos.push_back(std::move(i));
  }
  TInfosTransactionSupplementaire* GetInfosSupplementaire(const UString& ANom) override {
    // Gives the first item of that name, or null. The pointer remains the property of the
    // transaction and must not be used after its end.
    for (auto& i : FInfos)
      if (i->Nom() == ANom) return i.get();
    return nullptr;
  }
  IPtr<ITransactionBase> TransactionParente() override { return FParente; }
  bool EnSimulation() override { return false; }

 private:
  TBaseTransScoEssai* FBase;
  // Null at level 1. A child holds its parent, which therefore lives at least as long as the
  // child.
  IPtr<ITransactionBase> FParente;
  int32_t FNiveau;
  TypeTransactionBaseXi FNiveauXi;
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> FInfos;
};

class TBaseTransScoEssai : public TObjetInterfacable, public virtual IBaseTrans {
 public:
  TS_CLASSE(TBaseTransScoEssai, TObjetInterfacable)
  TS_INTERFACES(IBaseTrans)
  explicit TBaseTransScoEssai(TBaseXi* ABase) : TObjetInterfacable(true), Base(ABase) {}
  IPtr<ITransactionBase> CreerTransaction(bool) override {
    // An open transaction creates its own child and makes it current itself: a first call gives
    // level 1, a second call before its end gives level 2.
    if (FCourante) return FCourante->CreerTransaction();
    FCourante = Nouveau<TTransactionScoEssai>(this, nullptr, 1);
    return FCourante;
  }
  IPtr<ITransactionBase> GetTransactionCourante() override { return FCourante; }
  bool SetTransactionCourante(const IPtr<ITransactionBase>& ATransaction) override {
    // Receives null when the outermost level ends, so the next request starts again at level 1.
    FCourante = ATransaction;
    return true;
  }
  bool ModificationsSimulees() override { return false; }
  TGestionnaireInvocateursMultiples* GetGestionnaireEvenements() override { return nullptr; }

  TBaseXi* Base;
  // Both counters count levels, not whole operations: an inner commit followed by an outer
  // rollback gives one of each, although nothing remains in the tables.
  int32_t Validations = 0;
  int32_t Annulations = 0;

 private:
  IPtr<ITransactionBase> FCourante;
};

inline TTransactionScoEssai::TTransactionScoEssai(TBaseTransScoEssai* ABase,
                                                  IPtr<ITransactionBase> AParente, int32_t ANiveau)
    : TObjetInterfacable(true), FBase(ABase), FParente(std::move(AParente)), FNiveau(ANiveau) {
  // The level of the tables opens with the object, so changes made from here on belong to it.
  TSetupBaseXi::DebuterTransaction(ABase->Base, FNiveauXi);
}

inline void TTransactionScoEssai::Rollback() {
  FNiveauXi.Rollback();
  // The items are undone in the reverse of the order they were added, after the tables have been
  // restored.
  for (auto i = FInfos.rbegin(); i != FInfos.rend(); ++i) (*i)->Rollback(false);
  auto LInfos = std::move(FInfos);
  FInfos.clear();
  ++FBase->Annulations;
  FBase->SetTransactionCourante(FParente);
  // Runs last, from a local list and with the parent already current, so a transaction opened by
  // an item here is not nested in the one that has just ended.
  for (auto& i : LInfos) i->ApresFin();
}

inline void TTransactionScoEssai::Commit() {
  FNiveauXi.Commit();
  // Unlike the rollback, the commit takes the items in the order they were added.
  for (auto& i : FInfos) i->Commit();
  auto LInfos = std::move(FInfos);
  FInfos.clear();
  ++FBase->Validations;
  FBase->SetTransactionCourante(FParente);
  for (auto& i : LInfos) i->ApresFin();
}

inline IPtr<ITransactionBase> TTransactionScoEssai::CreerTransaction() {
  IPtr<ITransactionBase> t = Nouveau<TTransactionScoEssai>(
      FBase, IPtr<ITransactionBase>(static_cast<ITransactionBase*>(this)), FNiveau + 1);
  // The child becomes current at once; work done through the base then belongs to it until it
  // ends.
  FBase->SetTransactionCourante(t);
  return t;
}

// Weeks AP to AD.
inline TypeDomaine SemainesDe(int32_t AP, int32_t AD) {
  TypeDomaine d;
  d.AjouterIntervalle(AP, AD);
  return d;
}

// The label service, whose change of a course's label on some weeks and
// whose propagation fail on demand (after their own work).
class TEtiquettesEssai : public essai::TEtiquettesEnveloppeEssai {
 public:
  TS_CLASSE(TEtiquettesEssai, essai::TEtiquettesEnveloppeEssai)
  using essai::TEtiquettesEnveloppeEssai::TEtiquettesEnveloppeEssai;
  void ChangerEtiquetteDuCours(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) override {
    essai::TEtiquettesEnveloppeEssai::ChangerEtiquetteDuCours(ACours, AEtiquette, ASemaine);
    // Only this exact pair of course and week fails. The label is already changed when the
    // exception leaves, so it takes a rollback by the caller to remove the change.
    if (EchecsChanger.count({ACours, ASemaine})) throw Exception(u"échec");
  }
  void PropagerEtiquetteDuCoursSurDomaine(uint32_t ACours, uint32_t AEtiquette,
                                          const TypeDomaine& ADomaine) override {
    essai::TEtiquettesEnveloppeEssai::PropagerEtiquetteDuCoursSurDomaine(ACours, AEtiquette,
                                                                         ADomaine);
    if (EchecPropager) throw Exception(u"échec");
  }
  std::set<std::pair<uint32_t, uint32_t>> EchecsChanger;  // (course, week)
  bool EchecPropager = false;
};

class TBaseServicesRelationsEssai {
 public:
  static constexpr int32_t KAnnee = 2025;
  TBaseServicesRelationsEssai() {
    TParametresAnnee* a = Base->ParametresAnnee();
    a->SetPremiereDate(EncoderDate(2025, 9, 1));
    // The last day is included: 40 weeks are 280 days, so 279 are added to Monday 1 September
    // 2025, which gives Sunday 7 June 2026.
    a->SetDerniereDate(EncoderDate(2025, 9, 1) + (7.0 * 40 - 1));
    // Attached before the services are created, so that the base already has its transactions and
    // its proxies when they are built on it.
    TSetupBaseXi::SetBaseTrans(&*Base, Transactions.get());
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    Modifications = Nouveau<TServiceModificationRessource>(&Proxies, nullptr, &*Base);
    Demandes = Nouveau<TServiceInfosDemandeRemplacement>(&Proxies, nullptr, &*Base);
    Etiquettes = Nouveau<TEtiquettesEssai>(&Proxies, &*Base);
    Substituts = essai::CreerServiceDeclare<IServiceRelationCoursSubstitut>(
        &Proxies, &*Base, u"TServiceRelationCoursSubstitut");
    Maintenus = essai::CreerServiceDeclare<IServiceRelationConseilCoursMaintenu>(
        &Proxies, &*Base, u"TServiceRelationConseilCoursMaintenu");
  }
  // This body runs while the members still exist: the base lets go of the proxies and the
  // transactions first, then the list is emptied.
  ~TBaseServicesRelationsEssai() {
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
    Proxies.Vider();
  }
  // Not copyable, because the base keeps the addresses of the Transactions and Proxies of this
  // very object.
  TBaseServicesRelationsEssai(const TBaseServicesRelationsEssai&) = delete;
  TBaseServicesRelationsEssai& operator=(const TBaseServicesRelationsEssai&) = delete;

  // A course of that status over AP to AD, Monday first hour.
  uint32_t Cours(TypeStatutCours AStatut, int32_t AP = 1, int32_t AD = 40) {
    TypeCours c = Base.CoursValide();
    c.StatutCours = AStatut;
    c.DomaineCours = SemainesDe(AP, AD);
    return Base->XiCours()->CreerArticle(c);
  }
  // The course cancelled by hand over ADomaine.
  uint32_t Annuler(uint32_t ACours, const TypeDomaine& ADomaine) {
    TypeAnnulationCours a;
    Base->XiAnnulationCours()->ValeursParDefaut(a);
    a.NumeroCours = ACours;
    a.GenreCauseAnnulation = cacManuelle;
    // Only the cancellation row records these weeks; the DomaineCours of the course is not
    // reduced.
    a.DomaineAnnulation = ADomaine;
    return Base->XiAnnulationCours()->CreerArticle(a);
  }
  // A user label of that text.
  uint32_t Etiquette(const UString& ARaison) {
    TypeEtiquetteCours e;
    Base->XiEtiquetteCours()->ValeursParDefaut(e);
    e.Raison = ARaison;
    e.OrigineCreation = OCEC_Utilisateur;
    return Base->XiEtiquetteCours()->CreerArticle(e);
  }

  // Declared first, so the date is fixed before the base and the services are built, and released
  // last. It falls before 1 September 2025, so the whole school year lies ahead of today.
  TSourceAujourdhuiModele Aujourdhui{[] { return EncoderDate(2025, 3, 10); }};
  TBaseScoEssai Base;
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(&*Base);
  TListeProxiesServicesInvocables Proxies;
  IPtr<TServiceModificationRessource> Modifications;
  IPtr<TServiceInfosDemandeRemplacement> Demandes;
  IPtr<TEtiquettesEssai> Etiquettes;
  IPtr<IServiceRelationCoursSubstitut> Substituts;
  IPtr<IServiceRelationConseilCoursMaintenu> Maintenus;
};

}  // namespace tessaron
