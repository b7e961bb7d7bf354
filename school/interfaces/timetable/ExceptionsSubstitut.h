// The exceptions of a refused substitute placement. The general one carries
// the obstacles and the in-the-way courses that the overlap analysis found
// back to the client: its courses cross the boundary as their Idents and are
// turned back into the receiving base's article numbers.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/serialisation/Resultat.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/timetable/ResultatPlacement.h"

namespace tessaron {

class TXiCours;

// A substitute placement refused; the message is the raiser's.
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurPoseSubstitut, EExceptionSerialisable);
// Refused: the weeks lie outside the course's.
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurPoseSubstitutHorsDomaineCours, EErreurPoseSubstitut);
// Refused: the substitute would keep no resource.
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurPoseSubstitutSansRessource, EErreurPoseSubstitut);

// Refused by obstacles at the place: the conditions that blocked it and the
// courses in the way. The message is built from the conditions: "Certains
// cours gênants ne sont pas dépositionnables\r\n" unless they are exactly
// {rasRessourceAbsente}, then "Certains profs sont absents" with
// rasRessourceAbsente and "Présence de jour férié" with rasJourFerie.
class EErreurPoseSubstitutGeneral : public EErreurPoseSubstitut {
 public:
  TS_CLASSE_EXCEPTION(EErreurPoseSubstitutGeneral, EErreurPoseSubstitut)
  explicit EErreurPoseSubstitutGeneral(UString AMessage = {})
      : EErreurPoseSubstitut(std::move(AMessage)) {}
  // ATableCours: the base's courses table (not owned); ACoursGenants: article
  // numbers in it, copied.
  EErreurPoseSubstitutGeneral(TXiCours* ATableCours,
                              const TypeObstaclesSuperposition& AConditionsBloquantes,
                              std::span<const uint32_t> ACoursGenants);

  static UString MessageDesConditions(const TypeObstaclesSuperposition& AConditions);

  TXiCours* TableCours() const { return FTableCours; }
  const TypeObstaclesSuperposition& ConditionsBloquantes() const { return FConditionsBloquantes; }
  const std::vector<uint32_t>& CoursGenants() const { return FCoursGenants; }

  // After the message: the courses table's stored name (String), the
  // conditions (3 bytes), the count of courses (Integer) and each one's Ident
  // (Cardinal). Reading finds the table under that name in the formatter's
  // serialisation context. A negative count, or one that the bytes left
  // cannot hold, is a read error and nothing is allocated for it; an Ident
  // the receiving table lacks raises EExceptionArticleInexistant.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 protected:
  TXiCours* FTableCours = nullptr;
  TypeObstaclesSuperposition FConditionsBloquantes;
  std::vector<uint32_t> FCoursGenants;
};

// Refused while making room at an emplacement, which it carries.
class EErreurPoseSubstitutFairePlace : public EErreurPoseSubstitutGeneral {
 public:
  TS_CLASSE_EXCEPTION(EErreurPoseSubstitutFairePlace, EErreurPoseSubstitutGeneral)
  explicit EErreurPoseSubstitutFairePlace(UString AMessage = {})
      : EErreurPoseSubstitutGeneral(std::move(AMessage)) {}
  EErreurPoseSubstitutFairePlace(TXiCours* ATableCours,
                                 const TypeObstaclesSuperposition& AConditionsBloquantes,
                                 const TypePlaceEtDuree& AEmplacement,
                                 std::span<const uint32_t> ACoursGenants);
  const TypePlaceEtDuree& Emplacement() const { return FEmplacement; }

  // Then Place and Duree (Cardinal), Periode (Integer) and the weeks (7 bytes).
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 private:
  TypePlaceEtDuree FEmplacement;
};

// Refused while moving courses together.
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurDeplacerSolidairementPoseSubstituts,
                                   EErreurPoseSubstitutGeneral);

}  // namespace tessaron
