// The deletion checks shared by the services: the kinds of blocking data
// that a user chose to override (grades, appreciations, evaluations,
// histories...) turned into the set of blocking data kinds that the deletion
// of a class, group, subject or teacher must still respect; the error of a
// teacher who still has grades; and the base's pupils', teachers' and
// staff's services.
#pragma once

#include <cstdint>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/Resultat.h"
#include "school/model/core/Type_ForcagesSuppression.h"

namespace tessaron {

class TBaseXi;
struct IServiceEleve;
struct IServicePersonnel;
struct IServiceProfesseur;

// The blocking data kinds (a 32-bit set, bit n for kind n) that a deletion
// must respect once AForcages are overridden: all of kinds 0 to 8 (511) less
// those of each override. Only bits 0 to 8 can be set.
uint32_t CalculerDonneesBloquantes(TypesForcageDonneesBloquantesSR AForcages);

// Raised by the deletion of a teacher who, once the overrides are applied,
// still has grades, appreciations or evaluations. An empty message is
// replaced by the system's text.
class EErreurSuppressionProfesseurAvecNotes : public EExceptionSerialisable {
 public:
  TS_CLASSE_EXCEPTION(EErreurSuppressionProfesseurAvecNotes, EExceptionSerialisable)
  explicit EErreurSuppressionProfesseurAvecNotes(UString AMessage = {});
};

// The base's service of pupils, teachers or staff from its list of local
// service proxies; nil for no base or a base without list. Raise "Service non
// recensé %s" when the list lacks the service.
IPtr<IServiceEleve> GetServiceEleve(const TBaseXi* ABaseXi);
IPtr<IServiceProfesseur> GetServiceProfesseur(const TBaseXi* ABaseXi);
IPtr<IServicePersonnel> GetServicePersonnel(const TBaseXi* ABaseXi);

}  // namespace tessaron
