// The service of the precision entries of the course-resource relations
// (IServiceSaisiePrecision): plain creation, modification of the whole
// entry or of one reference, and deletion, with no cascade. No transaction
// of its own but for SupprimerTableau under OOT_AnnulerSiErreur: the writes
// belong to the caller's. An absent entry raises EExceptionArticleInexistant.
// The array modifications report only their failures (no success count).
// Main thread only.
#pragma once

#include <cstdint>
#include <span>

#include "school/interfaces/timetable/ServiceSco_SaisiePrecision.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TBaseXiSco;

class TServiceSaisiePrecision : public TServiceNebrix, public virtual IServiceSaisiePrecision {
 public:
  TS_CLASSE(TServiceSaisiePrecision, TServiceNebrix)
  TS_INTERFACES(IServiceSaisiePrecision)
  TServiceSaisiePrecision(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                          TBaseXiSco* ABase);

  void CreerSurModele(TypeSaisiePrecision& ASaisiePrecision, uint32_t& ANumeroCree) override;
  // The stored Ident is kept.
  void ModifierSurModele(uint32_t ANumeroSaisiePrecision,
                         TypeSaisiePrecision& ASaisiePrecision) override;
  void ModifierFormePrecision(uint32_t ANumeroSaisiePrecision,
                              const TypeFormePrecision& AFormePrecision) override;
  void ModifierPartition(uint32_t ANumeroSaisiePrecision,
                         uint32_t ANumeroPartitionImposee) override;
  IPtr<IResultat> ModifierPartitionTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                           uint32_t ANumeroPartitionImposee,
                                           const TypeOptionOperationTableau& AOption) override;
  void ModifierMatiere(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroMatiere) override;
  IPtr<IResultat> ModifierMatiereTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                         uint32_t ANumeroMatiere,
                                         const TypeOptionOperationTableau& AOption) override;
  void ModifierAlternance(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroAlternance) override;
  IPtr<IResultat> ModifierAlternanceTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                            uint32_t ANumeroAlternance,
                                            const TypeOptionOperationTableau& AOption) override;
  void ModifierPonderation(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroPonderation) override;
  IPtr<IResultat> ModifierPonderationTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                             uint32_t ANumeroPonderation,
                                             const TypeOptionOperationTableau& AOption) override;
  void Supprimer(uint32_t ANumeroSaisiePrecision) override;
  // Under OOT_AnnulerSiErreur in one transaction: a failure undoes the
  // deletions made before it.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                   const TypeOptionOperationTableau& AOption) override;
  IPtr<IResultat> SupprimerToutes(const TypeOptionOperationTableau& AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  template <class F>
  void Changer(uint32_t ANumero, F&& AChanger);
  template <class F>
  IPtr<IResultat> ModifierTableau(std::span<const uint32_t> ATableau,
                                  const TypeOptionOperationTableau& AOption, F&& AModifier);

  TBaseXiSco* FBaseXiSco;
};

}  // namespace tessaron
