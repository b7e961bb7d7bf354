// The links service of a base: links between class parts made, removed,
// made obligatory or optional and brought back to a part's default links
// (IServiceGestionParties, "Base.Modifier"), and the link tests, each in a
// simulation always rolled back, for the GAEV, group and pupil-resource
// services (IServiceIntegriteGestionParties, in process only). A link is
// two records, (P, Q) and (Q, P), written by the link-record service; the
// link check (ControleLienParties.h) decides whether it may exist. The
// array operations report their failures in a deletion array result over
// the class parts. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "school/interfaces/structure/ServiceSco_GestionParties.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TBaseXiSco;
struct TOptionsControleLien;

class TServiceGestionParties : public TServiceNebrix,
                               public virtual IServiceGestionParties,
                               public virtual IServiceIntegriteGestionParties {
 public:
  TS_CLASSE(TServiceGestionParties, TServiceNebrix)
  TS_INTERFACES(IServiceGestionParties, IServiceIntegriteGestionParties)
  TServiceGestionParties(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                         TBaseXiSco* ABase);

  void LierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire,
                      bool AForcerSuppressionSubstituts) override;
  IPtr<IResultat> LierLaPartieAuxParties(uint32_t ANumeroPartie,
                                         std::span<const uint32_t> ATableauPartiesDeClasse,
                                         bool AObligatoire, bool AForcerSuppressionSubstituts,
                                         const TypeOptionOperationTableau& AOption) override;
  void DelierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) override;
  void RendreObligatoireOuPasLeLienEntreLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                                   bool AObligatoire) override;
  // Raises EErreurLienDefautPartie when a link could not be made; the links
  // made or removed before stay.
  void RetablirLesLiensParDefautDeLaPartie(uint32_t ANumeroPartie,
                                           bool AForcerSuppressionSubstituts) override;
  IPtr<IResultat> RetablirLesLiensParDefautDesParties(
      std::span<const uint32_t> ATableauPartiesDeClasse, bool AForcerSuppressionSubstituts,
      const TypeOptionOperationTableau& AOption) override;

  uint16_t DiagnostiquerLien(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                             std::vector<uint32_t>& ACoursSimultanes,
                             std::vector<uint32_t>& ACoursCommuns,
                             std::vector<uint32_t>& AGroupes) override;
  uint16_t CausesRefusLien(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) override;
  bool LienPossibleAvant(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                         TDateTime ADate) override;
  uint16_t CausesRefusLienSurPeriode(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                     TDateTime ADateDebut, TDateTime ADateFin) override;
  uint16_t DiagnostiquerLienSurPeriode(
      uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, TDateTime ADateDebut, TDateTime ADateFin,
      std::vector<TypeIntervalDateTime>& AJoursSubstituts) override;
  void LierLesPartiesSurPeriode(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                TDateTime ADateDebut, TDateTime ADateFin,
                                bool AForcerSuppressionSubstituts) override;
  void PartiesNonLiablesSurPeriode(uint32_t ANumeroPartie, uint16_t ACausesTolerees,
                                   std::vector<uint32_t>& AParties, TDateTime ADateDebut,
                                   TDateTime ADateFin) override;
  bool TesterLiensParDefautDeLaPartie(
      uint32_t ANumeroPartie,
      std::vector<TypeInfosErreurRetablissementLiensDefaut>& AErreurs) override;
  bool TesterLiensParDefautDesParties(std::span<const uint32_t> ATableauParties,
                                      TDictionnaireErreursLiensDefaut*& AErreurs) override;

 protected:
  void DeclarerProxies() override;

 private:
  // The check in a simulation rolled back; the exception it raised, or
  // nothing. With ASansEffets, the make-room updates locked and the
  // violations off inside it.
  uint16_t Tester(uint32_t AP1, uint32_t AP2, const TOptionsControleLien& AOptions,
                  bool ASansEffets, std::vector<uint32_t>* ASimultanes = nullptr,
                  std::vector<uint32_t>* ACommuns = nullptr,
                  std::vector<uint32_t>* AGroupes = nullptr,
                  std::vector<uint32_t>* ASubstituts = nullptr);
  // The three faults of a link's records; false when it has none (only
  // when AAucunPermis).
  bool ControlerLienSain(uint32_t AP1, uint32_t AP2, bool AAucunPermis);
  void ControlerObligatoire(uint32_t AP1, uint32_t AP2, bool AObligatoire);
  bool DoitEtreLiee(uint32_t AP, uint32_t AQ);
  bool TesterPaireParDefaut(uint32_t AP, uint32_t AQ, bool AForcer,
                            TypeInfosErreurRetablissementLiensDefaut* AInfo);
  bool RetablirLiensParDefaut(uint32_t AP, bool ATest, bool AForcer,
                              std::vector<TypeInfosErreurRetablissementLiensDefaut>& AErreurs);

  TBaseXiSco* FBase;
};

}  // namespace tessaron
