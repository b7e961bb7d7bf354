// Doubles of the services above this folder that the competence links call:
// the evaluations' deletions and the certificate records' creation, link
// and deletion, each written straight in its table.
// Registered on a test's list of services while it has none of them.
#pragma once

#include <span>

#include "foundation/objets/ObjetInterfacable.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_Evaluation.h"
#include "school/interfaces/grading/ServiceSco_EvaluationHistorique.h"
#include "school/interfaces/grading/ServiceSco_InfosBrevetEleve.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"

namespace tessaron {
namespace essai_competences {

class TProxyDouble : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyDouble, TProxyServiceInvocable)
  explicit TProxyDouble(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  // Does nothing and leaves the output untouched: a double answers through the service pointer set
  // on its proxy, not through a serialised call.
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

template <class I, class S>
void InscrireDouble(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase) {
  // Makes repeated registration harmless: a second call for the same interface returns before
  // building another service.
  if (AListe->ProxyRecense(I::IID)) return;
  IPtr<IProxyServiceInvocable> p = Nouveau<TProxyDouble>(I::IID);
  // Set before the proxy joins the list, so a lookup finds it with its service in place.
  p->SetService(IPtr<IInterface>(Nouveau<S>(ABase)));
  AListe->AjouterProxy(p);
}

class TEvaluationsEssai : public TObjetInterfacable, public TNonApplicable_IServiceEvaluation {
 public:
  TS_CLASSE(TEvaluationsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceEvaluation)
  explicit TEvaluationsEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    // Deletes one row at a time, ignoring the options and opening no transaction here, so undoing
    // a partial run is up to the caller.
    for (uint32_t n : l) B->XiEvaluation()->Supprimer(n);
    return nullptr;
  }

 private:
  TBaseXiSco* B;
};

class TEvaluationsHistoriquesEssai : public TObjetInterfacable,
                                     public TNonApplicable_IServiceEvaluationHistorique {
 public:
  TS_CLASSE(TEvaluationsHistoriquesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceEvaluationHistorique)
  explicit TEvaluationsHistoriquesEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : l) B->XiEvaluationHistorique()->Supprimer(n);
    return nullptr;
  }

 private:
  TBaseXiSco* B;
};

class TInfosBrevetEssai : public TObjetInterfacable,
                          public TNonApplicable_IServiceInfosBrevetEleve {
 public:
  TS_CLASSE(TInfosBrevetEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceInfosBrevetEleve)
  explicit TInfosBrevetEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  void Creer(uint32_t AEleve, uint32_t APalier, uint32_t ARelation,
             uint32_t& ANumeroCree) override {
    // Fields not assigned below keep the record type's initial values. ARelation may be 0, which
    // the tests read as a certificate record without a link.
    TypeInfosBrevetEleve i;
    i.NumeroEleve = AEleve;
    i.NumeroPalier = APalier;
    i.NumeroRelationElevePilier = ARelation;
    ANumeroCree = B->XiInfosBrevetEleve()->CreerArticle(i);
  }
  void ModifierRelationElevePilier(uint32_t AInfos, uint32_t ARelation) override {
    // Starts from the stored row so that its pupil and level survive the change of link.
    TypeInfosBrevetEleve i = B->XiInfosBrevetEleve()->Article(AInfos);
    i.NumeroRelationElevePilier = ARelation;
    B->XiInfosBrevetEleve()->Modifier(AInfos, i);
  }
  void Supprimer(uint32_t AInfos) override { B->XiInfosBrevetEleve()->Supprimer(AInfos); }

 private:
  TBaseXiSco* B;
};

inline void InscrireDoubles(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase) {
  InscrireDouble<IServiceEvaluation, TEvaluationsEssai>(AListe, ABase);
  InscrireDouble<IServiceEvaluationHistorique, TEvaluationsHistoriquesEssai>(AListe, ABase);
  InscrireDouble<IServiceInfosBrevetEleve, TInfosBrevetEssai>(AListe, ABase);
}

}  // namespace essai_competences
}  // namespace tessaron
