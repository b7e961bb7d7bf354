// The sub-records of a pupil's schooling: the current and the previous year,
// the parents' situation, the weekly meals, the social security number and
// the three-state answers of the certificates.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/InfoType.h"
#include "school/model/settings/ParametresConfiguration.h"

namespace tessaron {

enum Type3Etats : uint8_t { TE_Inconnu, TE_Oui, TE_Non };
TS_DECRIRE_ENUM(Type3Etats, TE_Inconnu, TE_Oui, TE_Non)

// The road-safety certificates obtained, as one setter sets both.
enum TypeNiveauASSR : uint8_t { ASSR_Aucun, ASSR_Niveau1, ASSR_Niveau2, ASSR_Tous };
TS_DECRIRE_ENUM(TypeNiveauASSR, ASSR_Aucun, ASSR_Niveau1, ASSR_Niveau2, ASSR_Tous)

// The meals of one day.
using TypeRepasEleve = TEnsemble<TypeGenreRepasEleve, RepasMidi, RepasSoir>;
static_assert(sizeof(TypeRepasEleve) == 1);
// The meals of each day, Monday first.
using TypeRegimeHebdomadaire = std::array<TypeRepasEleve, 7>;

struct TypeInfoParents {
  bool Orphelin = false;
  bool Pupille = false;
};
TS_DECRIRE_RECORD(TypeInfoParents, (Orphelin, Pupille))

struct TypeScolariteActive {
  uint32_t NumeroMEF = 0;
  bool Redoublant = false;
  uint32_t NumeroRegimeEleve = 0;
  uint32_t NumeroRegimeSortie = 0;
  uint32_t NumeroStatutEleve = 0;
  TDateTime DateDebutScolarite = 0;
  TDateTime DateFinScolarite = 0;
};
TS_DECRIRE_RECORD(TypeScolariteActive,
                  (NumeroMEF, Redoublant, NumeroRegimeEleve, NumeroRegimeSortie, NumeroStatutEleve,
                   DateDebutScolarite, DateFinScolarite))

struct TypeScolaritePrecedente {
  uint32_t NumeroMEF = 0;
  uint32_t NumeroStatutEleve = 0;
  TDateTime DateDebutScolarite = 0;
  TDateTime DateFinScolarite = 0;
  uint32_t NumeroEtablissement = 0;
  UString NomClasse;
};
TS_DECRIRE_RECORD(TypeScolaritePrecedente, (NumeroMEF, NumeroStatutEleve, DateDebutScolarite,
                                            DateFinScolarite, NumeroEtablissement, NomClasse))

// The separate meetings and the certificates, each known, obtained or not,
// with its date.
struct TypeAttestationsEleve {
  bool RencontresSepareesDesResponsables = false;
  Type3Etats APER = TE_Inconnu;
  TDateTime DateAPER = 0;
  Type3Etats ASSR1 = TE_Inconnu;
  TDateTime DateASSR1 = 0;
  Type3Etats ASSR2 = TE_Inconnu;
  TDateTime DateASSR2 = 0;
  Type3Etats APS = TE_Inconnu;
  TDateTime DateAPS = 0;
  Type3Etats PSC1 = TE_Inconnu;
  TDateTime DatePSC1 = 0;
};
TS_DECRIRE_RECORD(TypeAttestationsEleve,
                  (RencontresSepareesDesResponsables, APER, DateAPER, ASSR1, DateASSR1, ASSR2,
                   DateASSR2, APS, DateAPS, PSC1, DatePSC1))

// Personal data: masked in the dumps of every record that holds it.
struct TypeNumeroSecuriteSociale {
  UString Numero;
  UString Cle;
};
TS_DECRIRE_RECORD(TypeNumeroSecuriteSociale, (Numero, Cle))

}  // namespace tessaron
