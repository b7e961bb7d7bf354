/*
 * Looks in the letters, then in the SMS, for records naming the individual as target or addressee,
 * and passes him to the matching service when there are some.
 */
#include "school/frame/EnvoisIndividu.h"

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/life/ServiceSco_LettreEnvoyee.h"
#include "school/interfaces/life/ServiceSco_SMSEnvoye.h"
#include "school/model/life/TableSco_LettreEnvoyee.h"
#include "school/model/life/TableSco_SMSEnvoye.h"

namespace tessaron {

void OterIndividuDesEnvois(TBaseXiSco* B, TypeGenreIndividu AGenre, uint32_t ANumero) {
  TXiLettreEnvoyee* l = B->XiLettreEnvoyee();
  // One call covers both roles, so finding him as target is enough and the addressee search is
  // skipped.
  if (!l->ListerLettresDeLaCible(ANumero, AGenre).empty() ||
      !l->ListerLettresDuDestinataire(ANumero, AGenre).empty())
    ServiceRequis<IServiceLettreEnvoyee>(B)->GererSuppressionCibleOuDestinataire(AGenre, ANumero);
  TXiSMSEnvoye* s = B->XiSMSEnvoye();
  if (!s->ListerSMSDeLaCible(ANumero, AGenre).empty() ||
      !s->ListerSMSDuDestinataire(ANumero, AGenre).empty())
    ServiceRequis<IServiceSMSEnvoye>(B)->GererSuppressionCibleOuDestinataire(AGenre, ANumero);
}

}  // namespace tessaron
