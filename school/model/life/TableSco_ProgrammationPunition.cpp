// The scheduled executions of punishments.
#include "school/model/life/TableSco_ProgrammationPunition.h"

#include "database/InfosChamps.h"

namespace tessaron {

// Keeps the comment out of dumps, as for the observations of pupils.
TS_CHAMPS_MASQUES(TypeProgrammationPunition, u"Commentaire");

// --- TXiProgrammationPunition_Base

TXiProgrammationPunition_Base::TXiProgrammationPunition_Base(
    const TCiblesProgrammationPunition& ACibles)
    : FCibles(ACibles) {
  // ListerProgrammations searches on the punishment alone, and the other two fields put its
  // executions in order of date, then place. Positions 2 to 5 are used by number in the listings
  // below.
  FIndex[0] = CreerIndex(false, {u"NumeroPunition", u"DateExecution", u"PlaceExecution"});
  FIndex[1] = CreerIndex(false, {u"DateExecution", u"PlaceExecution"});
  FIndex[2] = CreerIndex(false, {u"NumeroLieuDossier"});
  FIndex[3] = CreerIndex(false, {u"NumeroPersonnelSurveillant"});
  FIndex[4] = CreerIndex(false, {u"NumeroProfesseurSurveillant"});
  FIndex[5] = CreerIndex(false, {u"NumeroReportPunition"});
}

void TXiProgrammationPunition_Base::DeclarerReferencements() {
  TXiSco<TypeProgrammationPunition>::DeclarerReferencements();
  // Only the punishment is required. The place, either supervisor and the postponement may each be
  // absent, since an execution can be created before they are known.
  const struct {
    const char16_t* Champ;
    TXiClientServeur_* Cible;
    bool NilAccepte;
  } LReferences[] = {{u"NumeroPunition", FCibles.Punitions, false},
                     {u"NumeroLieuDossier", FCibles.Lieux, true},
                     {u"NumeroPersonnelSurveillant", FCibles.Personnels, true},
                     {u"NumeroProfesseurSurveillant", FCibles.Professeurs, true},
                     {u"NumeroReportPunition", FCibles.Reports, true}};
  // A target table that was not supplied is skipped, so its field goes unchecked.
  for (const auto& r : LReferences)
    if (r.Cible) DeclarerReference({r.Champ}, r.Cible, r.NilAccepte);
}

std::vector<uint32_t> TXiProgrammationPunition_Base::ListerProgrammations(uint32_t APunition) {
  TypeProgrammationPunition LCle;
  LCle.NumeroPunition = APunition;
  return FIndex[0]->ChercherNumeros(&LCle, 1);
}

// --- TXiProgrammationPunition

namespace {

// AChamp must be the field that AIndex is built on; otherwise AValeur is ignored and the search
// runs on a default value.
std::vector<uint32_t> ListerProgrammationsParChamp(TIndexComparaison_* AIndex,
                                                   uint32_t TypeProgrammationPunition::*AChamp,
                                                   uint32_t AValeur) {
  TypeProgrammationPunition LCle;
  LCle.*AChamp = AValeur;
  return AIndex->ChercherNumeros(&LCle, 1);
}

}  // namespace

std::vector<uint32_t> TXiProgrammationPunition::ListerParLieu(uint32_t ALieu) {
  return ListerProgrammationsParChamp(FIndex[2], &TypeProgrammationPunition::NumeroLieuDossier,
                                      ALieu);
}
std::vector<uint32_t> TXiProgrammationPunition::ListerParPersonnelSurveillant(uint32_t APersonnel) {
  return ListerProgrammationsParChamp(
      FIndex[3], &TypeProgrammationPunition::NumeroPersonnelSurveillant, APersonnel);
}
std::vector<uint32_t> TXiProgrammationPunition::ListerParProfesseurSurveillant(
    uint32_t AProfesseur) {
  return ListerProgrammationsParChamp(
      FIndex[4], &TypeProgrammationPunition::NumeroProfesseurSurveillant, AProfesseur);
}
std::vector<uint32_t> TXiProgrammationPunition::ListerParReport(uint32_t AReport) {
  return ListerProgrammationsParChamp(FIndex[5], &TypeProgrammationPunition::NumeroReportPunition,
                                      AReport);
}

// Returns a single number where ListerParReport returns all. The index is not unique, so this
// suits callers for whom one execution is enough.
uint32_t TXiProgrammationPunition::TrouverParReport(uint32_t AReport) {
  TypeProgrammationPunition LCle;
  LCle.NumeroReportPunition = AReport;
  return FIndex[5]->Chercher(&LCle, 1);
}

uint32_t TXiProgrammationPunition::GetNumeroPunition(uint32_t ANumero) const {
  const TypeProgrammationPunition* r = TrouverArticle(ANumero);
  return r ? r->NumeroPunition : 0;
}

TDateTime TXiProgrammationPunition::GetDateExecution(uint32_t ANumero) const {
  const TypeProgrammationPunition* r = TrouverArticle(ANumero);
  return r ? r->DateExecution : TDateTime();
}

TypeDuree TXiProgrammationPunition::GetDureeExecution(uint32_t ANumero) const {
  const TypeProgrammationPunition* r = TrouverArticle(ANumero);
  return r ? r->DureeExecution : DureeNulle;
}

uint32_t TXiProgrammationPunition::GetNumeroLieuDossier(uint32_t ANumero) const {
  const TypeProgrammationPunition* r = TrouverArticle(ANumero);
  return r ? r->NumeroLieuDossier : 0;
}

// PlaceExecution is stored from 1, with 0 for no place, and returned from 0: stored 1 gives 0,
// stored 5 gives 4, and stored 0 or a missing execution gives -1. The conversion to int32_t comes
// before the subtraction to keep it signed.
int32_t TXiProgrammationPunition::GetPlaceExecution(uint32_t ANumero) const {
  const TypeProgrammationPunition* r = TrouverArticle(ANumero);
  return r && r->PlaceExecution != 0 ? int32_t(r->PlaceExecution) - 1 : -1;
}

// AReport is written in every case: 0 for a missing execution or one that is not postponed, and
// the result is then false.
bool TXiProgrammationPunition::GetNumeroReportPunition(uint32_t ANumero, uint32_t& AReport) const {
  const TypeProgrammationPunition* r = TrouverArticle(ANumero);
  AReport = r ? r->NumeroReportPunition : 0;
  return AReport != 0;
}

bool TXiProgrammationPunition::EstReportee(uint32_t ANumero) const {
  uint32_t LReport = 0;
  return GetNumeroReportPunition(ANumero, LReport);
}

bool TXiProgrammationPunition::EstDatee(uint32_t ANumero) const {
  const TypeProgrammationPunition* r = TrouverArticle(ANumero);
  return r && r->DateExecution.Valeur > 0;
}

// Only TE_Oui counts as done; any other state, like a missing execution, gives false.
bool TXiProgrammationPunition::EstRealisee(uint32_t ANumero) const {
  const TypeProgrammationPunition* r = TrouverArticle(ANumero);
  return r && r->Etat == TE_Oui;
}

// Stops at the first one done; an empty list gives false.
bool TXiProgrammationPunition::UneEstRealisee(const std::vector<uint32_t>& ANumeros) const {
  for (uint32_t n : ANumeros)
    if (EstRealisee(n)) return true;
  return false;
}

// One of the five fields is enough: a room without a date already counts. The duration, state,
// comment and postponement are not looked at, so a postponed execution with none of the five is
// still blank. PlaceExecution is tested as stored, where 0 means no place.
bool TXiProgrammationPunition::EstRenseignee(uint32_t ANumero) const {
  const TypeProgrammationPunition* r = TrouverArticle(ANumero);
  return r && (r->DateExecution.Valeur > 0 || r->PlaceExecution != 0 || r->NumeroLieuDossier != 0 ||
               r->NumeroPersonnelSurveillant != 0 || r->NumeroProfesseurSurveillant != 0);
}

// Follows the order of ListerProgrammations, by date then place, not by number: for {14, 9}, with
// a date on 14 and nothing on 9, it returns 9. The result is 0 when all are filled in or the
// punishment has no execution.
uint32_t TXiProgrammationPunition::PremiereProgrammationNonRenseignee(uint32_t APunition) {
  for (uint32_t n : ListerProgrammations(APunition))
    if (!EstRenseignee(n)) return n;
  return 0;
}

// Without a table of punishments nothing counts as planned, because the kind of punishment cannot
// be checked. A postponed execution counts even without a date of its own.
bool TXiProgrammationPunition::EstRetenuePlanifiee(uint32_t ANumero) const {
  const TypeProgrammationPunition* r = TrouverArticle(ANumero);
  return r && FCibles.Punitions && FCibles.Punitions->EstRetenueProgrammable(r->NumeroPunition) &&
         (r->NumeroReportPunition != 0 || r->DateExecution.Valeur > 0);
}

// A teacher takes precedence if both supervisors are set: teacher 12 and staff member 30 give {12,
// GIA_Professeur}. With neither, the result is {0, GIA_Personnel}, so callers must test the
// number, not the kind, to know whether there is a supervisor.
TypeIndividuEtGenre TXiProgrammationPunition::GetSurveillant(uint32_t ANumero) const {
  const TypeProgrammationPunition* r = TrouverArticle(ANumero);
  if (!r) return {};
  if (r->NumeroProfesseurSurveillant != 0) return {r->NumeroProfesseurSurveillant, GIA_Professeur};
  return {r->NumeroPersonnelSurveillant, GIA_Personnel};
}

}  // namespace tessaron
