// What the course placement and editing services answer: the refusal codes
// of an operation on courses, the obstacles that block a placement, the
// result of one placement and the refusals of an operation over an array of
// items (each code with the indices of the items it refused); and the
// comparison of two per-kind lists of resources.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "valeurs/EnsemblesRessources.h"

namespace tessaron {

enum TypeCodeRefus : uint8_t {
  CODE_REFUS_OK,
  CODE_REFUS_COURS_INEXISTANT,
  CODE_REFUS_COURS_CLOTURE,
  CODE_REFUS_COURS_VERROUILLE,
  CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE,
  CODE_REFUS_COURS_FILS,
  CODE_REFUS_COURS_NON_PERE,
  CODE_REFUS_COURS_NON_PLACE,
  CODE_REFUS_COURS_PLACE,
  CODE_REFUS_REFERENCE_INVALIDE,
  CODE_REFUS_COURS_NON_SIMPLE,
  CODE_REFUS_CORRECTION_REFERENCEMENT,
  CODE_REFUS_SUPERPOSITION,
  CODE_REFUS_CONDITIONS_SPECIFIQUES,
  CODE_REFUS_PLACEMENT_INVALIDE,
  CODE_REFUS_COENSEIGNEMENT,
  CODE_REFUS_MULTIPLICITE,
  CODE_REFUS_DOMAINE_INVALIDE,
  CODE_REFUS_CALENDRIER_INCOMPATIBLE,
  CODE_REFUS_SUPERPOSITION_MEME_COURS,
  CODE_REFUS_GROUPE_INVALIDE,
  CODE_REFUS_TRANSACTION,
  CODE_REFUS_CORRECTION_FILS,
  CODE_REFUS_GROUPE_INDIVISIBLE,
  CODE_REFUS_PARTIEL,
  CODE_REFUS_OPERATION_COMPOSANTE,
  CODE_REFUS_STATUS_COURS,
  CODE_REFUS_FRACTIONNEMENT,
  CODE_REFUS_TROP_AGENCEMENTS,
  CODE_REFUS_FAIRE_PLACE_SUBSTITUT,
  CODE_REFUS_GAEV_INCOMPATIBLE,
  CODE_REFUS_DEJA_SALLE,
  CODE_REFUS_PROF_SANS_SALLE_PREF,
  CODE_REFUS_COURS_SANS_PROF,
  CODE_REFUS_COURS_SANS_CLASSE,
  CODE_REFUS_CLASSE_SANS_PROF_PRINC,
  CODE_REFUS_DATE_EFFET_AMBIGUE,
  CODE_REFUS_INDISPONIBLE,
  CODE_REFUS_ANORMAL,
  CODE_REFUS_EXCEPTION,
  CODE_REFUS_NON_IMPLEMENTE
};
TS_DECRIRE_ENUM(TypeCodeRefus, CODE_REFUS_OK, CODE_REFUS_COURS_INEXISTANT, CODE_REFUS_COURS_CLOTURE,
                CODE_REFUS_COURS_VERROUILLE, CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE,
                CODE_REFUS_COURS_FILS, CODE_REFUS_COURS_NON_PERE, CODE_REFUS_COURS_NON_PLACE,
                CODE_REFUS_COURS_PLACE, CODE_REFUS_REFERENCE_INVALIDE, CODE_REFUS_COURS_NON_SIMPLE,
                CODE_REFUS_CORRECTION_REFERENCEMENT, CODE_REFUS_SUPERPOSITION,
                CODE_REFUS_CONDITIONS_SPECIFIQUES, CODE_REFUS_PLACEMENT_INVALIDE,
                CODE_REFUS_COENSEIGNEMENT, CODE_REFUS_MULTIPLICITE, CODE_REFUS_DOMAINE_INVALIDE,
                CODE_REFUS_CALENDRIER_INCOMPATIBLE, CODE_REFUS_SUPERPOSITION_MEME_COURS,
                CODE_REFUS_GROUPE_INVALIDE, CODE_REFUS_TRANSACTION, CODE_REFUS_CORRECTION_FILS,
                CODE_REFUS_GROUPE_INDIVISIBLE, CODE_REFUS_PARTIEL, CODE_REFUS_OPERATION_COMPOSANTE,
                CODE_REFUS_STATUS_COURS, CODE_REFUS_FRACTIONNEMENT, CODE_REFUS_TROP_AGENCEMENTS,
                CODE_REFUS_FAIRE_PLACE_SUBSTITUT, CODE_REFUS_GAEV_INCOMPATIBLE,
                CODE_REFUS_DEJA_SALLE, CODE_REFUS_PROF_SANS_SALLE_PREF, CODE_REFUS_COURS_SANS_PROF,
                CODE_REFUS_COURS_SANS_CLASSE, CODE_REFUS_CLASSE_SANS_PROF_PRINC,
                CODE_REFUS_DATE_EFFET_AMBIGUE, CODE_REFUS_INDISPONIBLE, CODE_REFUS_ANORMAL,
                CODE_REFUS_EXCEPTION, CODE_REFUS_NON_IMPLEMENTE)
inline constexpr int32_t KNombreCodesRefus = 41;
using TypeRefus = TEnsemble<TypeCodeRefus, 0, 40>;

enum TypeObstacleSuperposition : uint8_t {
  rasGenantsVerrouillesRouges,
  rasGenantsClotures,
  rasGenantsCollectifs,
  rasGenantsSimples,
  rasGenantsFreres,
  rasGenantsSimplesDontNormaux,
  rasGenantsSimplesDontHistoriques,
  rasGenantsSimplesDontSubstituts,
  rasGenantsSimplesDontHistoriquesVerrouilles,
  rasGenantsSimplesDontHistoriquesNonVerrouilles,
  rasGenantsSimplesDontSubstitutsVerrouilles,
  rasGenantsSimplesDontSubstitutsNonVerrouilles,
  rasGenantsAvecResiduIllicite,
  rasHorsGrille,
  rasRessourceAbsente,
  rasJourFerie,
  rasDomaineCoursVide,
  rasRessourceDejaDansCours
};
TS_DECRIRE_ENUM(TypeObstacleSuperposition, rasGenantsVerrouillesRouges, rasGenantsClotures,
                rasGenantsCollectifs, rasGenantsSimples, rasGenantsFreres,
                rasGenantsSimplesDontNormaux, rasGenantsSimplesDontHistoriques,
                rasGenantsSimplesDontSubstituts, rasGenantsSimplesDontHistoriquesVerrouilles,
                rasGenantsSimplesDontHistoriquesNonVerrouilles,
                rasGenantsSimplesDontSubstitutsVerrouilles,
                rasGenantsSimplesDontSubstitutsNonVerrouilles, rasGenantsAvecResiduIllicite,
                rasHorsGrille, rasRessourceAbsente, rasJourFerie, rasDomaineCoursVide,
                rasRessourceDejaDansCours)
using TypeObstaclesSuperposition = TEnsemble<TypeObstacleSuperposition, 0, 17>;

struct TypeResultatPlacement {
  std::vector<uint32_t> CousinsGenants;  // the courses in the way
  TypeObstaclesSuperposition ConditionsBloquantes;
  uint32_t NumeroFractionne = 0;  // the course created by a split
  TypeRefus Refus;

  void Clear();
  // Blocked with no course in the way, or Refus other than {CODE_REFUS_OK}:
  // a cleared result is a refusal until the service sets Refus.
  bool EstUnRefus() const;
};
TS_DECRIRE_RECORD(TypeResultatPlacement,
                  (CousinsGenants, ConditionsBloquantes, NumeroFractionne, Refus))

struct TypeRefusUnCode {
  TypeCodeRefus CodeRefus = CODE_REFUS_OK;
  std::vector<int32_t> IndicesRefuses;
};
TS_DECRIRE_RECORD(TypeRefusUnCode, (CodeRefus, IndicesRefuses))
// At most one entry per code.
using TypeRefusMultiple = std::vector<TypeRefusUnCode>;

// "[ " then "n, " for each code in increasing order, then "]".
UString RefusEnTexte(const TypeRefus& ARefus);
TypeRefus RefusDeRefusMultiple(const TypeRefusMultiple& AMultiple);
// Appends AIndice to ACode's entry, a new entry at the end when it has none.
void AjouterRefusMultiple(TypeRefusMultiple& AMultiple, TypeCodeRefus ACode, int32_t AIndice);
// AjouterRefusMultiple for each code of ARefus in increasing order; whether
// ARefus was not empty.
bool AjouterRefus(TypeRefusMultiple& AMultiple, const TypeRefus& ARefus, int32_t AIndice);
// Each source entry joins the destination's of its code (the union of the
// indices, each once, in increasing order) or is appended when it has none.
void FusionnerRefusMultiples(TypeRefusMultiple& ADestination, const TypeRefusMultiple& ASource);

// Every kind has, in A and B, lists of the same numbers with the same
// repetitions, whatever their order; the lists are left as they are.
bool ListesRessourcesEgales(const TypeListesRessources& A, const TypeListesRessources& B);

}  // namespace tessaron
