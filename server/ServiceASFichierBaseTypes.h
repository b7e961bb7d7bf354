// The records of the base-file administration services that the console
// calls on the administration channel: the state of the base in service, the
// last opened bases, the history of the base, its annexed files in an
// archive and the counts of its main tables.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/TypeVersion.h"
#include "school/archives/TypesArchives.h"

namespace tessaron {

struct TypeInfosBaseChargee {
  bool BaseChargee = false;
  UString NomFichier;            // full path of the base file
  bool SessionModifiee = false;  // changes not yet saved
  TypeVersion Version;           // of the base file, as its container holds it
  friend bool operator==(const TypeInfosBaseChargee&, const TypeInfosBaseChargee&) = default;
};
TS_DECRIRE_RECORD(TypeInfosBaseChargee, (BaseChargee, NomFichier, SessionModifiee, Version))

struct TypeInfosDernieresBasesOuvertesAS {
  int32_t MaxBasesOuvertesMemorisees = 0;
  int32_t MaxBasesOuvertesVisibles = 0;
  std::vector<UString> DernieresBasesOuvertes;  // most recent first
  friend bool operator==(const TypeInfosDernieresBasesOuvertesAS&,
                         const TypeInfosDernieresBasesOuvertesAS&) = default;
};
TS_DECRIRE_RECORD(TypeInfosDernieresBasesOuvertesAS,
                  (MaxBasesOuvertesMemorisees, MaxBasesOuvertesVisibles, DernieresBasesOuvertes))

// TypeFichierAnnexeArchive and TypeFichiersAnnexesArchives: school/archives/TypesArchives.h.

// One recorded operation on the base, as the console shows it.
struct TEventBase {
  bool OperationAutomatique = false;
  UString StrApplicationInfo;
  UString StrDate;
  UString StrLibelle;
  friend bool operator==(const TEventBase&, const TEventBase&) = default;
};
TS_DECRIRE_RECORD(TEventBase, (OperationAutomatique, StrApplicationInfo, StrDate, StrLibelle))
using TEventsBase = std::vector<TEventBase>;
// The same under a name the interface declarations take as a value type.
using TypeEventsBase = TEventsBase;

enum TypeDonneesQuantitativesBaseSco : uint8_t {
  DQ_Professeurs,
  DQ_Classes,
  DQ_Eleves,
  DQ_Matieres,
  DQ_Groupes,
  DQ_ElevesArchives,
  DQ_Devoirs,
  DQ_Appreciations,
  DQ_Absences,
  DQ_Suivis,
  DQ_Notes,
  DQ_Orientations,
  DQ_Retards
};
TS_DECRIRE_ENUM(TypeDonneesQuantitativesBaseSco, DQ_Professeurs, DQ_Classes, DQ_Eleves, DQ_Matieres,
                DQ_Groupes, DQ_ElevesArchives, DQ_Devoirs, DQ_Appreciations, DQ_Absences, DQ_Suivis,
                DQ_Notes, DQ_Orientations, DQ_Retards)
using TypeTableauDonneesQuantitativesBaseSco =
    TTableauEnum<TypeDonneesQuantitativesBaseSco, int32_t>;

}  // namespace tessaron
