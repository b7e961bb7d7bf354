/*
 * Builds the message of a refused substitute placement and carries the refusal's details through a
 * stream. Each Serialiser writes its parent's part first and then its own fields, and the matching
 * Deserialiser reads them back in that same order, so a field added to one must be added to the
 * other at the same place. Article numbers are valid only in their own base, which is why courses
 * are written as Idents and looked up again through the table named in the stream.
 */
#include "school/interfaces/timetable/ExceptionsSubstitut.h"

#include "database/NetXi.h"
#include "database/PersistanceXi.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Ressources.h"
#include "school/interfaces/core/Ressources.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

namespace {

// Shared by every failed or implausible read below; being noreturn, it lets the callers go on
// without an else branch.
[[noreturn]] void ErreurLecture() {
  throw EReadError(Charger(RS_ErreurLectureFlux));
}

// The courses table of the reading side: the table stored under ANom in the
// formatter's serialisation context.
TXiCours* TableCoursDuContexte(IFormatter* AFormatter, const UString& ANom) {
  const auto LContexte = Supports<IContexteSerialisation>(AFormatter->GetContexte());
  if (!LContexte) return nullptr;
  TObjetInterfacable* LObjet = nullptr;
  try {
    LObjet = LContexte->GetObjet(ANom);
  } catch (const EListError&) {
    // An unknown name gives null like the other mismatches, and Deserialiser decides whether that
    // matters.
    return nullptr;
  }
  auto* LStockage = dynamic_cast<TNetXi*>(LObjet);
  return LStockage ? dynamic_cast<TXiCours*>(LStockage->GetTable()) : nullptr;
}

}  // namespace

// The course numbers are copied but the table is only pointed to: it must still exist when
// Serialiser asks it for the Idents.
EErreurPoseSubstitutGeneral::EErreurPoseSubstitutGeneral(
    TXiCours* ATableCours, const TypeObstaclesSuperposition& AConditionsBloquantes,
    std::span<const uint32_t> ACoursGenants)
    : EErreurPoseSubstitut(MessageDesConditions(AConditionsBloquantes)),
      FTableCours(ATableCours),
      FConditionsBloquantes(AConditionsBloquantes),
      FCoursGenants(ACoursGenants.begin(), ACoursGenants.end()) {}

UString EErreurPoseSubstitutGeneral::MessageDesConditions(
    const TypeObstaclesSuperposition& AConditions) {
  UString r;
  // The test is equality, not membership: {rasRessourceAbsente} alone skips this sentence, while
  // {rasRessourceAbsente, rasJourFerie} gets all three, and an empty set gets this one only.
  if (!(AConditions == TypeObstaclesSuperposition{rasRessourceAbsente}))
    r = Charger(RS_GenantsNonDepositionnables);
  if (AConditions.Contient(rasRessourceAbsente)) r += Charger(RS_ProfsAbsents);
  if (AConditions.Contient(rasJourFerie)) r += Charger(RS_PresenceJourFerie);
  return r;
}

void EErreurPoseSubstitutGeneral::Serialiser(IFormatter* AFormatter,
                                             TCustomFormatSerialisation* AFormat) {
  EErreurPoseSubstitut::Serialiser(AFormatter, AFormat);
  IPersistanceXi* LStockage = FTableCours ? FTableCours->GetPersistance() : nullptr;
  AFormatter->EcrireString(LStockage ? LStockage->GetNomPersistance() : UString());
  AFormatter->Ecrire(FConditionsBloquantes);
  AFormatter->EcrireInteger(static_cast<int32_t>(FCoursGenants.size()));
  // Without a table a 0 is still written per course, so that the stream holds as many Idents as
  // the count announces.
  for (uint32_t n : FCoursGenants)
    AFormatter->EcrireCardinal(FTableCours ? FTableCours->GetIdent(n) : 0);
}

void EErreurPoseSubstitutGeneral::Deserialiser(IFormatter* AFormatter,
                                               TCustomFormatSerialisation* AFormat) {
  EErreurPoseSubstitut::Deserialiser(AFormatter, AFormat);
  UString LNom;
  if (AFormatter->LireString(LNom) < 0) ErreurLecture();
  // Resolved before the courses are read, since their Idents mean nothing without it. A null table
  // is accepted as long as no course follows.
  FTableCours = TableCoursDuContexte(AFormatter, LNom);
  if (AFormatter->Lire(FConditionsBloquantes) < 0) ErreurLecture();
  int32_t LNombre = 0;
  if (AFormatter->LireInteger(LNombre) < 0 || LNombre < 0) ErreurLecture();
  // The count comes from outside: 4 bytes a course must still be there
  // before anything is reserved for it.
  if (TStream* LFlux = AFormatter->GetFlux(); LFlux && LNombre > LFlux->Restant() / 4)
    ErreurLecture();
  FCoursGenants.clear();
  // Keeps the loop from calling through a null table.
  if (LNombre > 0 && !FTableCours) ErreurLecture();
  // The count is bounded by now: if the formatter gives its stream, 10 bytes left allow 10 / 4 = 2
  // courses, and 3 would have been refused.
  FCoursGenants.reserve(static_cast<size_t>(LNombre));
  for (int32_t k = 0; k < LNombre; ++k) {
    uint32_t LIdent = 0;
    if (AFormatter->LireCardinal(LIdent) < 0) ErreurLecture();
    FCoursGenants.push_back(FTableCours->GetNumeroParIdentExistant(LIdent));
  }
}

EErreurPoseSubstitutFairePlace::EErreurPoseSubstitutFairePlace(
    TXiCours* ATableCours, const TypeObstaclesSuperposition& AConditionsBloquantes,
    const TypePlaceEtDuree& AEmplacement, std::span<const uint32_t> ACoursGenants)
    : EErreurPoseSubstitutGeneral(ATableCours, AConditionsBloquantes, ACoursGenants),
      FEmplacement(AEmplacement) {}

void EErreurPoseSubstitutFairePlace::Serialiser(IFormatter* AFormatter,
                                                TCustomFormatSerialisation* AFormat) {
  EErreurPoseSubstitutGeneral::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireCardinal(FEmplacement.Place);
  AFormatter->EcrireCardinal(FEmplacement.Duree);
  AFormatter->EcrireInteger(static_cast<int32_t>(FEmplacement.Periode));
  AFormatter->Ecrire(static_cast<TypeDomaineHebdomadaire>(FEmplacement.Domaine));
}

void EErreurPoseSubstitutFairePlace::Deserialiser(IFormatter* AFormatter,
                                                  TCustomFormatSerialisation* AFormat) {
  EErreurPoseSubstitutGeneral::Deserialiser(AFormatter, AFormat);
  int32_t LPeriode = 0;
  TypeDomaineHebdomadaire LSemaines;
  if (AFormatter->LireCardinal(FEmplacement.Place) < 0 ||
      AFormatter->LireCardinal(FEmplacement.Duree) < 0 || AFormatter->LireInteger(LPeriode) < 0 ||
      AFormatter->Lire(LSemaines) < 0)
    ErreurLecture();
  // Checked before the cast, so that a stray integer such as -1 never becomes a TypeGenrePeriode.
  // Place and Duree are already filled in at this point; Periode and Domaine are set only once the
  // check has passed.
  if (LPeriode < 0 || LPeriode > static_cast<int32_t>(TypeGenrePeriode::SemaineQ)) ErreurLecture();
  FEmplacement.Periode = static_cast<TypeGenrePeriode>(LPeriode);
  FEmplacement.Domaine = LSemaines;
}

// Derived classes are listed as well as their bases, each under its own name.
TS_DECLARER_CLASSE_SERIALISABLE(EErreurPoseSubstitut);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurPoseSubstitutHorsDomaineCours);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurPoseSubstitutSansRessource);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurPoseSubstitutGeneral);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurPoseSubstitutFairePlace);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurDeplacerSolidairementPoseSubstituts);

}  // namespace tessaron
