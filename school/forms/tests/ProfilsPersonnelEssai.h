// The staff's rights profiles service as the stored forms' tests need it:
// a double that creates and rewrites a profile through the table, as the
// real service does, and notes each call, on a list of proxies given to the
// school base for the life of the object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/Chaine.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/people/ServiceSco_AutorisationPersonnel.h"
#include "school/model/people/TableSco_AutorisationPersonnel.h"

namespace tessaron::essai_formes {

class TServiceProfilsPersonnelEssai : public TObjetInterfacable,
                                      public TNonApplicable_IServiceAutorisationPersonnel {
 public:
  TS_CLASSE(TServiceProfilsPersonnelEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceAutorisationPersonnel)
  TServiceProfilsPersonnelEssai(TBaseXiSco* ABase, std::vector<std::string>* AAppels)
      : TObjetInterfacable(true), B(ABase), FAppels(AAppels) {}

  void CreerSurModele(TypeAutorisationPersonnel& AProfil, uint32_t& ANumeroCree) override {
    FAppels->push_back("CreerSurModele " + VersUtf8(AProfil.Libelle));
    TypeAutorisationPersonnel p = AProfil;
    ANumeroCree = B->XiAutorisationPersonnel()->CreerArticle(p);
  }
  void Modifier(uint32_t ANumero, TypeAutorisationPersonnel& AProfil) override {
    FAppels->push_back("Modifier " + VersUtf8(AProfil.Libelle));
    B->XiAutorisationPersonnel()->Modifier(ANumero, AProfil);
  }

 private:
  TBaseXiSco* B;
  std::vector<std::string>* FAppels;
};

class TProxyProfilsPersonnelEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyProfilsPersonnelEssai, TProxyServiceInvocable)
  TProxyProfilsPersonnelEssai()
      : TProxyServiceInvocable(IServiceAutorisationPersonnel::IID, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

class TProfilsPersonnelEssai {
 public:
  explicit TProfilsPersonnelEssai(TBaseXiSco* ABase) : FBase(ABase) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyProfilsPersonnelEssai>();
    p->SetService(IPtr<IInterface>(Nouveau<TServiceProfilsPersonnelEssai>(FBase, &Appels)));
    FProxies.AjouterProxy(p);
    TSetupBaseXi::SetListeProxies(FBase, &FProxies);
  }
  ~TProfilsPersonnelEssai() { TSetupBaseXi::SetListeProxies(FBase, nullptr); }
  TProfilsPersonnelEssai(const TProfilsPersonnelEssai&) = delete;
  TProfilsPersonnelEssai& operator=(const TProfilsPersonnelEssai&) = delete;

  std::vector<std::string> Appels;

 private:
  TBaseXiSco* FBase;
  TListeProxiesServicesInvocables FProxies;
};

}  // namespace tessaron::essai_formes
