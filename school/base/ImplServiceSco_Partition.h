// The partitions service of a base (IServicePartition): so far the two
// creations, which the pupil-group converter and the complex courses call
// in process. The other operations raise EOperationNonApplicable; no
// operation carries a right yet, so a remote caller is refused them all.
// No base creates it yet.
// Main thread only.
#pragma once

#include <cstdint>

#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TBaseXiSco;

class TServicePartition : public TServiceNebrix, public TNonApplicable_IServicePartition {
 public:
  TS_CLASSE(TServicePartition, TServiceNebrix)
  TS_INTERFACES(IServicePartition)
  TServicePartition(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase);

  // The record inserted as given: the table's checks only
  // (EExceptionReferencementInvalide for an absent class).
  void CreerSurModele(TypePartition& APartition, uint32_t& ANumeroCree) override;
  // The table's default record with these four fields, inserted.
  void Creer(const UString& ANom, uint32_t ANumeroClasse,
             const TypeGenreGenerationAutomatiquePartie& AGenerationAutomatique, bool AGAEV,
             uint32_t& ANumeroCree) override;

 protected:
  void DeclarerProxies() override;

 private:
  TBaseXiSco* FBaseXiSco;
};

}  // namespace tessaron
