// Country defaults: FRANCE first, then each country's differences.
#include "school/model/settings/ParametresSelonPays.h"

namespace tessaron {

// The values set before the switch serve every country, and a case lists only what differs:
// BELGIQUE changes the dialling prefix and keeps 2 places per sequence, ALLEMAGNE goes to 4 places
// and 8 sequences. Changing a value in the common part therefore changes it for each country that
// does not override it.
void ValeursParDefautSelonPays(TypeParametresSelonPays& AValeurs, TypePaysDistribution APays) {
  // The reset matters when a record is reused: below, only the free half-days are set to true, so
  // old ones would otherwise remain.
  AValeurs = TypeParametresSelonPays{};
  auto& v = AValeurs;
  v.PlacesParSequenceDef = 2;
  v.SequencesParJourDef = 10;
  v.RegrouperAutourDemiPensionDef = false;
  v.CompterTrousAutourDPProfDef = true;
  v.CompterTrousAutourDPClasseDef = true;
  v.EtalerCoursSurSemaineDef = false;
  v.OptionsCalculDef = {10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30};
  v.TailleNumeroNationalEleve = 13;
  v.QuotiteProfesseurParDefautDef = TypeDuree(0.75);
  v.NombreSemainesParDefaut = 36;
  // Ranks count from 0, so 2 and 5 are the third and sixth working days.
  v.JoursLibresDef[RangDemiJournee(TypeDemiJournee::ApresMidi)][2] = true;
  v.JoursLibresDef[RangDemiJournee(TypeDemiJournee::ApresMidi)][5] = true;
  v.VerrouillageActifDef = false;
  v.NbSemainesT1 = 12;
  v.NbSemainesT2 = 12;
  v.NbSemainesS1 = 18;
  v.IndicatifTelephoniqueDef = u"+33";
  v.OptionsSecondairesEtalementCours = {-10, -50, true};
  switch (APays) {
    case TypePaysDistribution::ITALIE:
      v.PlacesParSequenceDef = 1;
      v.CompterTrousAutourDPProfDef = false;
      v.CompterTrousAutourDPClasseDef = false;
      v.EtalerCoursSurSemaineDef = true;
      v.OptionsCalculDef = {10, -10, -100, -100, -100, -50, 15, 30, -20, -70, -30};
      v.TailleNumeroNationalEleve = 16;
      v.QuotiteProfesseurParDefautDef = TypeDuree(0);
      v.NombreSemainesParDefaut = 33;
      // The common part has already freed this afternoon, so it must be cleared explicitly; the
      // one of rank 5 stays free.
      v.JoursLibresDef[RangDemiJournee(TypeDemiJournee::ApresMidi)][2] = false;
      v.VerrouillageActifDef = true;
      v.NbSemainesT1 = 14;
      v.NbSemainesT2 = 14;
      v.NbSemainesS1 = 20;
      v.IndicatifTelephoniqueDef = u"+39";
      v.OptionsSecondairesEtalementCours = {30, 0, false};
      break;
    case TypePaysDistribution::BELGIQUE:
      v.IndicatifTelephoniqueDef = u"+32";
      break;
    case TypePaysDistribution::SUISSE:
      v.IndicatifTelephoniqueDef = u"+41";
      break;
    case TypePaysDistribution::PAYSBAS:
      v.IndicatifTelephoniqueDef = u"+31";
      break;
    case TypePaysDistribution::ALLEMAGNE:
      v.PlacesParSequenceDef = 4;
      v.SequencesParJourDef = 8;
      v.IndicatifTelephoniqueDef = u"+49";
      break;
    case TypePaysDistribution::ANGLETERRE:
      v.IndicatifTelephoniqueDef = u"+44";
      break;
    case TypePaysDistribution::MAROC:
      v.IndicatifTelephoniqueDef = u"+212";
      break;
    // Nothing to change. With no default label, a value outside the list also ends with these
    // common values.
    case TypePaysDistribution::FRANCE:
      break;
  }
}

}  // namespace tessaron
