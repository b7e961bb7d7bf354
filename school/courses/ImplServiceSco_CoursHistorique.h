// The server-internal facades of course history and of group naming, one
// of each per base: TAPICoursHistorique (IServiceCoursHistorique) puts
// courses into history and takes them out again, TAPIHabillageCours
// (IServiceHabillageCours) names the group of a list of courses or tries
// to; both forward to the base's direct services (IServiceCoursHistoriqueDirect,
// IServiceHabillageCoursDirect), found at each call, with the API events of
// the base blocked around the call. Their proxies are local-only: no client
// reaches them. Main thread only.
#pragma once

#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_HabillageCours.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TBaseXiSco;

class TAPICoursHistorique : public TServiceNebrix, public virtual IServiceCoursHistorique {
 public:
  TS_CLASSE(TAPICoursHistorique, TServiceNebrix)
  TS_INTERFACES(IServiceCoursHistorique)
  TAPICoursHistorique(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                      TBaseXiSco* ABase);

  // Nothing, an empty list, for an unplaced model without options and for
  // weeks covering the whole school year without cHistoAvecOubli.
  std::vector<uint32_t> Historiser(uint32_t ACoursModele, const TypeDomaine& ADomaineEffet,
                                   const TypeOptionsHistorisation& AOptions) override;
  void Supprimer(uint32_t ACoursHisto, const TypeDomaine& ASurDomaine, uint32_t ADeposePar,
                 bool AConserverAnnulation) override;
  uint32_t AnnulerPourHistorique(uint32_t ANumeroCours,
                                 const TypeDomaine& ADomaineAnnulation) override;
  void SupprimerLesHistorisations(const TypeDomaine& ASurDomaine) override;

 protected:
  void DeclarerProxies() override;

 private:
  TBaseXiSco* FBase;
};

class TAPIHabillageCours : public TServiceNebrix, public virtual IServiceHabillageCours {
 public:
  TS_CLASSE(TAPIHabillageCours, TServiceNebrix)
  TS_INTERFACES(IServiceHabillageCours)
  TAPIHabillageCours(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                     TBaseXiSco* ABase);

  TypeRefusNommageGroupeCours NommerGroupe(std::span<const uint32_t> AListeCours,
                                           const UString& ANom, const TypeDomaine& ADomaine,
                                           bool APourKIV, uint32_t& ANumeroGroupe) override;
  // The naming tried in a transaction (kind 1) that is always abandoned:
  // the base is left as it was.
  TypeRefusNommageGroupeCours TesterNommerGroupe(std::span<const uint32_t> AListeCours,
                                                 const TypeDomaine& ADomaine) override;

 protected:
  void DeclarerProxies() override;

 private:
  TBaseXiSco* FBase;
};

}  // namespace tessaron
