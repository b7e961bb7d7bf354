/*
 * Finds the coefficient record of a service by first choosing the service that carries it, then
 * looking under the simulation, the set or the class, and comparing the class parts when the
 * carrier has no class.
 */
#include "school/queries/grading/RequetesCoefficient.h"

#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"

namespace tessaron {

uint32_t TRequetesCoefficient::CoefficientGeneralDuService(uint32_t AService, uint32_t ASimulation,
                                                           bool& ACoherent, uint32_t APeriode,
                                                           uint32_t AJeu) {
  ACoherent = true;
  // APeriode is passed by value, so the caller's period is untouched.
  FPeriodes->GetPeriodeDeReference(APeriode);
  TypeService LService;
  FServices->LireExistant(AService, LService);
  // S stays on the service itself when it has no attachment or the attachment's identifier finds
  // no service.
  uint32_t S = AService;
  if (LService.IdentServiceRattachement != 0)
    if (const uint32_t r = FServices->ServiceDIdent(LService.IdentServiceRattachement)) S = r;
  TypeService LPorteur;
  FServices->LireExistant(S, LPorteur);
  // A simulation comes first: neither the class, the set nor the period takes part in its look-up.
  if (ASimulation != 0)
    return FCoefficients->ChercherCoefficientDeSimulation(
        FServices->GetNumeroMatiereDuServiceEnreg(LPorteur), ASimulation);
  const uint32_t LMatiere = FServices->GetNumeroMatiereDuServiceEnreg(LService);
  if (AJeu != 0) {
    // Coefficient sets are looked up by class, so a carrier without one has none.
    if (LPorteur.NumeroClasse == 0) return 0;
    return FCoefficients->ChercherCoefficient(LMatiere, LPorteur.NumeroClasse, AJeu, 0, APeriode);
  }
  if (LPorteur.NumeroClasse != 0)
    return FCoefficients->ChercherCoefficient(LMatiere, LPorteur.NumeroClasse, 0, 0, APeriode);
  return CoefficientDesParties(S, APeriode, ACoherent);
}

// Values are compared, not record numbers, since each part has its own record. Parts at 2 and 2
// give the first part's record; 2 and 3 give 0 with ACoherent false. A service without parts gives
// 0.
uint32_t TRequetesCoefficient::CoefficientDesParties(uint32_t AService, uint32_t APeriode,
                                                     bool& ACoherent) {
  uint32_t LCommun = 0;
  for (const uint32_t LPartie : FServices->ListerServicesFils(AService)) {
    const TypeService& c = FServices->Article(LPartie);
    const uint32_t r = FCoefficients->ChercherCoefficient(
        FServices->GetNumeroMatiereDuServiceEnreg(c), c.NumeroClasse, 0, 0, APeriode);
    if (r == 0) return 0;
    if (LCommun == 0) {
      LCommun = r;
    } else if (FCoefficients->Article(r).Coefficient !=
               FCoefficients->Article(LCommun).Coefficient) {
      ACoherent = false;
      return 0;
    }
  }
  return LCommun;
}

}  // namespace tessaron
