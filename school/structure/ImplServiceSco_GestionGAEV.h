// The GAEV service of a base: a course turned GAEV or back with every
// partition that changes with it (IServiceGestionGAEV, "Base.Modifier"), and
// the same analyses without change for the course services
// (IServiceIntegriteGAEV, in process only). Making partitions GAEV links
// each of their parts obligatorily with every part of the other partitions
// of the class and unlinks it from its sisters; making them non-GAEV makes
// optional the links with the parts of non-GAEV partitions. The links are
// made, removed and flagged by the links service (IServiceGestionParties),
// whose refusal ends the change. Main thread only.
#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/interfaces/structure/ServiceSco_GestionGAEV.h"

namespace tessaron {

class TServiceGestionGAEV : public TServiceAccesCoursDirect,
                            public virtual IServiceGestionGAEV,
                            public virtual IServiceIntegriteGAEV {
 public:
  TS_CLASSE(TServiceGestionGAEV, TServiceAccesCoursDirect)
  TS_INTERFACES(IServiceGestionGAEV, IServiceIntegriteGAEV)
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

  void ModifierGAEVDuCours(uint32_t ANumeroCours, const TypeDateEffet& ADateEffet, bool AGAEV,
                           bool AAutoriserSuppressionSubstituts, bool APropagerPartitions,
                           std::span<const uint32_t> ATableauPartitions) override;

  uint16_t TesterCoursGAEV(const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
                           std::vector<uint32_t>& ACoursLies) override;
  void TesterCoursGAEVTableau(const TypeDateEffet& ADateEffet,
                              std::span<const uint32_t> ATableauCours,
                              std::vector<uint32_t>& ACoursAcceptes,
                              std::vector<uint32_t>& ACoursAcceptesAvecSubstituts,
                              std::vector<uint32_t>& ACoursLies) override;
  uint8_t TesterCoursNonGAEV(uint32_t ANumeroCours, std::vector<uint32_t>& ACoursLies) override;
  void TesterCoursNonGAEVTableau(std::span<const uint32_t> ATableauCours,
                                 std::vector<uint32_t>& ACoursAcceptes,
                                 std::vector<uint32_t>& ACoursAcceptesAvecSubstituts,
                                 std::vector<uint32_t>& ACoursLies) override;
  bool ComposanteCompatibleGAEV(uint32_t ANumeroGroupe, const TypeGenreRessource& AGenre,
                                uint32_t ANumeroComposante) override;
  bool RessourceCompatibleGAEVDuCours(const TypeGenreRessource& AGenre, uint32_t ANumeroRessource,
                                      uint32_t ANumeroCours, uint32_t ANumeroRessourceRemplacee,
                                      const TypeDomaine& ADomaine) override;

 protected:
  void DeclarerProxies() override;

 private:
  void ControlerPartitions(const std::vector<uint32_t>& ATrouvees, bool APropager,
                           std::span<const uint32_t> ADonnees) const;
  void RendrePartitionsGAEV(const std::vector<uint32_t>& APartitions,
                            bool AAutoriserSuppressionSubstituts,
                            const std::set<uint32_t>& ASubstituts);
  void RendrePartitionsNonGAEV(const std::vector<uint32_t>& APartitions);
  void TesterTableau(std::span<const uint32_t> ATableauCours, bool AGAEV,
                     const TypeDateEffet& ADateEffet, std::vector<uint32_t>& ACoursAcceptes,
                     std::vector<uint32_t>& ACoursAcceptesAvecSubstituts,
                     std::vector<uint32_t>& ACoursLies);
};

}  // namespace tessaron
