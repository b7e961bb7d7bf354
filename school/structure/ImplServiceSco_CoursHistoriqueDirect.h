// The historical courses of a base (IServiceCoursHistoriqueDirect): for the
// weeks outside an effect week set, copies of a normal course of status
// EnseignementHistorique held as substitutes of role cRolePourHistorique,
// the normal course cancelled for history (cause cacHistorique) on the
// weeks it no longer runs; a placed course made historical whole; and the
// historisations of some weeks removed. Called by the course-history
// facade (IServiceCoursHistorique) and, each call in a transaction of its
// own, by the clients (SupprimerLesHistorisations is an administrator's).
// Each operation but AnnulerPourHistorique runs in one transaction; the
// removal of every historisation also holds the week lock and the
// make-room lock for its whole run, given back on every exit. Writes go
// through the low-level course writer and the substitute, cancellation,
// memo and workbook services. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistoriqueDirect.h"

namespace tessaron {

class TServiceCoursHistoriqueDirect : public TServiceAccesCoursDirect,
                                      public TNonApplicable_IServiceCoursHistoriqueDirect {
 public:
  TS_CLASSE(TServiceCoursHistoriqueDirect, TServiceAccesCoursDirect)
  TS_INTERFACES(IServiceCoursHistoriqueDirect)
  TServiceCoursHistoriqueDirect(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                TBaseXiSco* ABase);

  // The copies made, in creation order; none for an unplaced model without
  // cHistoMemeSiNonPlace. Raises EReferenceInvalide for an unknown model,
  // EArgumentInvalide for a model that is not a normal course.
  std::vector<uint32_t> Historiser(uint32_t ANumeroCoursModele, const TypeDomaine& ADomaineEffet,
                                   const TypeOptionsHistorisation& AOptions) override;
  // The historical course no longer stands for its normal courses on
  // ASurDomaine; they get back their memos and workbook entries, and a
  // history cancellation (AConserverAnnulation) or a make-room one.
  void Supprimer(uint32_t ANumeroCoursHisto, const TypeDomaine& ASurDomaine,
                 uint32_t ANumeroDeposant, bool AConserverAnnulation) override;
  // The normal course's history cancellation extended by the weeks (made
  // when there is none and the weeks are not empty); its number, or 0.
  // No transaction of its own.
  uint32_t AnnulerPourHistorique(uint32_t ANumeroCoursNormal,
                                 const TypeDomaine& ADomaineAnnulation) override;
  // Raises EArgumentInvalide unless the course is normal and placed.
  void RendreHistorique(uint32_t ANumeroCoursNormal, const TypeDomaine& ADomaineValide) override;
  // Nothing for no weeks.
  void SupprimerLesHistorisations(const TypeDomaine& ASurDomaine) override;

 protected:
  void DeclarerProxies() override;

 private:
  // The historisations of the normal course on ASurDomaine removed.
  void OublierHistorisations(uint32_t ACoursNormal, const TypeDomaine& ASurDomaine);
  void HistoriserCours(uint32_t ACours, const TypeDomaine& ADomaineEffet, bool AModelePlace,
                       std::vector<uint32_t>& ACopies);
  // The weeks of ADomaine grouped by the set of the course's resources.
  std::vector<TypeDomaine> GroupesDeRessources(const TypeCours& ACours, uint32_t ANumero,
                                               const TypeDomaine& ADomaine) const;
  // The weeks of ADomaine the course loses to substitutes and cancellations.
  TypeDomaine SemainesSubstituees(uint32_t ACours, const TypeDomaine& ADomaine) const;
  uint32_t AnnulationHistorique(uint32_t ACours) const;
};

}  // namespace tessaron
