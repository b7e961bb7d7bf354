// The statistics parameters' service: plain setters.
#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/ServiceSco_ParametresStatistiques.h"
#include "school/model/settings/ParametresStatistiques.h"
#include "school/settings/ServicesParametres.h"

namespace tessaron {

namespace parametres_statistiques {
using I = IServiceParametresStatistiques;
using J = IParametresStatistiquesRW;
using R = TReglagesParametres<I, J>;

// The first call builds the table and later calls return the same object.
const TDeclarationServiceParametres& Declaration() {
  // The Prof and Classe entries are independent: each has its own setter, so a caller who wants
  // both changed makes two calls. Their names differ only in the last word, and a mismatched pair
  // would still compile if the argument types agree.
  static const TDeclarationServiceParametres d{
      u"TServiceParametresStatistiques",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresStatistiques>,
      {
          R::Reglage(u"ModifierCompterTrousAutourDPProf", &I::ModifierCompterTrousAutourDPProf,
                     &J::SetCompterTrousAutourDPProf),
          R::Reglage(u"ModifierCompterTrousAutourDPClasse", &I::ModifierCompterTrousAutourDPClasse,
                     &J::SetCompterTrousAutourDPClasse),
      }};
  return d;
}

}  // namespace parametres_statistiques

const TDeclarationServiceParametres& DeclarationServiceParametresStatistiques() {
  return parametres_statistiques::Declaration();
}

TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresStatistiques);

}  // namespace tessaron
