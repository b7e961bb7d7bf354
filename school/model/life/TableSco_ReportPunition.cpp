// The postponements of punishment executions.
#include "school/model/life/TableSco_ReportPunition.h"

namespace tessaron {

// --- TXiReportPunition_Base

TXiReportPunition_Base::TXiReportPunition_Base(TXiClientServeur_* ALieux,
                                               TXiClientServeur_* APersonnels,
                                               TXiClientServeur_* AProfesseurs)
    : FLieux(ALieux), FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
  // The slots count from 0 where the indexes are numbered from 1. TXiReportPunition reads slots 1
  // to 3 directly, so their order must match its three searches.
  FIndex[0] = CreerIndex(false, {u"DateReport", u"PlaceReport"});
  FIndex[1] = CreerIndex(false, {u"NumeroLieuDossier"});
  FIndex[2] = CreerIndex(false, {u"NumeroPersonnelSurveillant"});
  FIndex[3] = CreerIndex(false, {u"NumeroProfesseurSurveillant"});
}

void TXiReportPunition_Base::DeclarerReferencements() {
  TXiSco<TypeReportPunition>::DeclarerReferencements();
  // The final true lets the reference be none, so a postponement can be stored without a place or
  // a supervisor.
  if (FLieux) DeclarerReference({u"NumeroLieuDossier"}, FLieux, true);
  if (FPersonnels) DeclarerReference({u"NumeroPersonnelSurveillant"}, FPersonnels, true);
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseurSurveillant"}, FProfesseurs, true);
}

// --- TXiReportPunition

std::vector<uint32_t> TXiReportPunition::ListerParLieu(uint32_t ALieu) {
  TypeReportPunition LCle;
  LCle.NumeroLieuDossier = ALieu;
  // Slot 1 holds NumeroLieuDossier alone, so level 1 compares its whole key.
  return FIndex[1]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiReportPunition::ListerParPersonnelSurveillant(uint32_t APersonnel) {
  TypeReportPunition LCle;
  LCle.NumeroPersonnelSurveillant = APersonnel;
  // The key field filled in must be the one slot 2 is built on; any other would leave the search
  // on the default 0.
  return FIndex[2]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiReportPunition::ListerParProfesseurSurveillant(uint32_t AProfesseur) {
  TypeReportPunition LCle;
  LCle.NumeroProfesseurSurveillant = AProfesseur;
  // Teachers who supervise have their own field and slot, apart from the staff, so a full list of
  // supervised postponements takes both searches.
  return FIndex[3]->ChercherNumeros(&LCle, 1);
}

int32_t TXiReportPunition::GetPlaceReport(uint32_t ANumero) const {
  const TypeReportPunition* r = TrouverArticle(ANumero);
  // The stored value is one above the place: 1 gives 0, 13 gives 12. Stored 0 and a missing record
  // both give -1, and the null test comes first so that a missing record is not read.
  return r && r->PlaceReport != 0 ? int32_t(r->PlaceReport) - 1 : -1;
}

}  // namespace tessaron
