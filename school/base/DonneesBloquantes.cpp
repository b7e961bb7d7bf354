// The deletion checks: blocking data kinds, the teacher deletion error and the
// accessors of the persons' services (DonneesBloquantes.h).
#include "school/base/DonneesBloquantes.h"

#include <array>
#include <utility>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"

namespace tessaron {

TS_RESOURCESTRING(RS_SuppressionProfesseurAvecNotes,
                  u"Suppression d'un professeur avec des notes, appréciations ou évaluations");

namespace {

// The blocking kinds (bits) that each override lifts, in the order of the
// enumeration.
constexpr std::array<uint32_t, 7> KDonneesLevees = {
    1u << 0,                            // FDBSR_Notes
    (1u << 2) | (1u << 3) | (1u << 4),  // FDBSR_Appreciations
    1u << 1,                            // FDBSR_Evaluations
    1u << 5,                            // FDBSR_Historiques
    1u << 6,                            // FDBSR_EvaluationsHistoriques
    1u << 7,                            // FDBSR_Exercices
    1u << 8,                            // FDBSR_PartitionSystem
};
constexpr uint32_t KToutesDonneesBloquantes = 511;

}  // namespace

uint32_t CalculerDonneesBloquantes(TypesForcageDonneesBloquantesSR AForcages) {
  uint32_t r = KToutesDonneesBloquantes;
  for (size_t i = 0; i < KDonneesLevees.size(); ++i)
    if (AForcages.Contient(static_cast<TypeForcageDonneeBloquanteSR>(i))) r &= ~KDonneesLevees[i];
  return r;
}

EErreurSuppressionProfesseurAvecNotes::EErreurSuppressionProfesseurAvecNotes(UString AMessage)
    : EExceptionSerialisable(AMessage.empty() ? Charger(RS_SuppressionProfesseurAvecNotes)
                                              : std::move(AMessage)) {}

TS_DECLARER_CLASSE_SERIALISABLE(EErreurSuppressionProfesseurAvecNotes);

IPtr<IServiceEleve> GetServiceEleve(const TBaseXi* ABaseXi) {
  return Service<IServiceEleve>(ABaseXi);
}
IPtr<IServiceProfesseur> GetServiceProfesseur(const TBaseXi* ABaseXi) {
  return Service<IServiceProfesseur>(ABaseXi);
}
IPtr<IServicePersonnel> GetServicePersonnel(const TBaseXi* ABaseXi) {
  return Service<IServicePersonnel>(ABaseXi);
}

}  // namespace tessaron
