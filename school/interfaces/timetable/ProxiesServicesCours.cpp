/*
 * Picks one of two proxy classes from an interface identifier. A facade is recognised first and
 * gets the local proxy, so it needs no generated description. Any other identifier must have one:
 * the description is built from it, adjusted if need be, and handed to the generic proxy.
 */
#include "school/interfaces/timetable/ProxiesServicesCours.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "foundation/services/InterfaceInvocable.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ProxyServiceLocal.h"
#include "school/interfaces/life/ServiceSco_Rencontre.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCours.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_HabillageCours.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"

namespace tessaron {

bool ServiceCoursLocal(const TGUID& AGuid) {
  for (const TGUID& g :
       {IServiceCours::IID, IServiceSubstitut::IID, IServiceRencontre::IID,
        IServiceAnnulationCours::IID, IServiceCoursHistorique::IID, IServiceHabillageCours::IID})
    if (g == AGuid) return true;
  return false;
}

IPtr<TProxyServiceInvocable> CreerProxyServiceCours(const TGUID& AGuid) {
  if (ServiceCoursLocal(AGuid)) return Nouveau<TProxyServiceLocal>(AGuid);
  const TInterfaceInvocable* LInterface = InterfaceInvocable(AGuid);
  // Raised here, when the service declares its proxies, and not later at the first call.
  if (!LInterface) throw EInvalidOperation(u"Interface sans code généré : " + AGuid.VersTexte());
  IPtr<IInfoServiceInvocable> LInfo = Nouveau<TInfoServiceInvocableAuto>(LInterface->Type());
  // The authorisation is put on the description before the proxy receives it. A method name that
  // is not found is passed over without an error.
  if (AGuid == IServiceCoursDirect::IID)
    if (TInfoMethodeServiceInvocable* m = LInfo->GetInfoMethodeDeNom(u"VerrouillerCompactage"))
      m->FAutorisationsSpeciales = 4;
  return Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTypesDeClientServicesCours);
}

}  // namespace tessaron
