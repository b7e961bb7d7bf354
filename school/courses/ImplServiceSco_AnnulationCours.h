// The course cancellations. TServiceAnnulationCoursDirect writes the
// cancellations table for the clients: creation, change of weeks and
// deletion, with the marks of the course's resources, the replacement
// requests of the weeks given back and the labels of weeks no longer
// cancelled; each remote call runs in a transaction of its own.
// TServiceAnnulationCours, found inside the server only, works by course and
// cause on top of it (at most one cancellation per course, cause and cause
// number), and keeps the preventive (cacTemporaire) cancellations of a move.
// Neither checks rights: the dispatch does. Main thread only.
#pragma once

#include <cstdint>
#include <span>

#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCours.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"

namespace tessaron {

class TServiceAnnulationCoursDirect : public TServiceAccesCoursDirect,
                                      public virtual IServiceAnnulationCoursDirect {
 public:
  TS_CLASSE(TServiceAnnulationCoursDirect, TServiceAccesCoursDirect)
  TS_INTERFACES(IServiceAnnulationCoursDirect)
  TServiceAnnulationCoursDirect(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                TBaseXiSco* ABase);

  // No transaction of its own. EReferenceInvalide for an absent course; an
  // absence cause must name an absence; EArgumentInvalide for a cause number
  // with any other cause, or for an empty domain.
  void Creer(uint32_t ANumeroCours, const TypeCauseAnnulationCours& AGenreCauseAnnulation,
             uint32_t ANumeroCauseAnnulation, const TypeDomaine& ADomaineAnnulation,
             uint32_t& ANumeroCree) override;
  // The weeks become (old - ADomaineEnleve) + ADomaineAjoute; none left
  // deletes the cancellation.
  void ModifierDomaine(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaineEnleve,
                       const TypeDomaine& ADomaineAjoute) override;
  // A cacHistorique cancellation may not lose weeks here
  // (EOperationNonApplicable, handed to the result).
  IPtr<IResultat> ModifierDomaineTableau(std::span<const uint32_t> ATableauAnnulations,
                                         const TypeDomaine& ADomaineEnleve,
                                         const TypeDomaine& ADomaineAjoute,
                                         const TypeOptionOperationTableau& AOption) override;
  void Supprimer(uint32_t ANumeroAnnulationCours) override;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAnnulations,
                                   const TypeOptionOperationTableau& AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  // The replacement requests of the cancellation on ASemaines deleted.
  void SupprimerDemandesRemplacement(uint32_t AAnnulation, const TypeDomaine& ASemaines);
  // The course's labels on ASemaines where it is no longer cancelled.
  void SupprimerEtiquettesNonAnnulees(uint32_t ACours, const TypeDomaine& ASemaines);
};

class TServiceAnnulationCours : public TServiceNebrix, public virtual IServiceAnnulationCours {
 public:
  TS_CLASSE(TServiceAnnulationCours, TServiceNebrix)
  TS_INTERFACES(IServiceAnnulationCours)
  TServiceAnnulationCours(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                          TBaseXiSco* ABase);

  // Adds to the course's cancellation of that cause and number, or creates
  // it; nothing for an empty domain.
  void AjouterPourLeCours(uint32_t ANumeroCours,
                          const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                          uint32_t ANumeroCauseAnnulation,
                          const TypeDomaine& ADomaineAnnulation) override;
  // EArgumentInvalide for cacHistorique; nothing when there is no such
  // cancellation.
  void EnleverPourLeCours(uint32_t ANumeroCours,
                          const TypeCauseAnnulationCours& AGenreCauseAnnulation,
                          uint32_t ANumeroCauseAnnulation,
                          const TypeDomaine& ADomaineAnnulation) override;
  // Every cancellation but cacHistorique loses the weeks of ADomaine.
  void SupprimerToutesSurDomaine(const TypeDomaine& ADomaine) override;
  void DeclarerPreventive(uint32_t ANumeroCours, const TypeDomaine& ADomaineAnnulation) override;
  void SupprimerPreventives() override;
  void TransformerEnManuelLesDuesAuxAbsences() override;

 protected:
  void DeclarerProxies() override;

 private:
  IPtr<IServiceAnnulationCoursDirect> Direct() const;
  TBaseXiSco* FBase;
};

}  // namespace tessaron
