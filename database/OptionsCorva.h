// The timetable code's options ("Options KIV"): debug displays, automatic
// placement and optimisation limits, room distribution, users in single-user
// mode. One process-wide record with build-time defaults (KOptionsCorvaParDefaut),
// read-only once start-up has applied "Options KIV_<program>_POD.xml". Of
// these the server consults GestionUtilisateurs.sans_en_monoposte alone.
#pragma once

#include <cstdint>

#include "database/OptionsWrapper.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// Holds the timetable options as nested plain records whose member initialisers are the defaults,
// and describes each record to the type information. The wrapper relies on that description to
// build paths such as affichage.numero_cours and to locate, type and copy the values. A new option
// therefore needs its field, its name in the description list and an entry in the table of
// descriptions. The live record and KOptionsCorvaParDefaut both come from the same initialisers,
// so changing one moves the starting value and the reference for "is default" together.
enum TypeParamAmeliorationOptim : uint8_t { TjsUtiliserGenantsIndirect };
TS_DECRIRE_ENUM(TypeParamAmeliorationOptim, TjsUtiliserGenantsIndirect)
using TypeParamsAmeliorationOptim = TEnsemble<TypeParamAmeliorationOptim, 0, 0>;

// The wrapper stores the ordinal as an Integer, so reordering or inserting values changes what
// existing options files mean: 1 stands for cImportExclusifAuBesoin. An ordinal outside the
// described range, such as 3, raises ERangeError at validation.
enum TypeModeImportExclusif : uint8_t {
  cImportExclusifAnticipe,
  cImportExclusifAuBesoin,
  cImportExclusifAucunPourDebug
};
// GetStrValeur indexes the enumeration's names by ordinal less the minimum, so this list has to
// keep the order of the enum.
TS_DECRIRE_ENUM(TypeModeImportExclusif, cImportExclusifAnticipe, cImportExclusifAuBesoin,
                cImportExclusifAucunPourDebug)

struct TypeOptionsCorvaTrace {
  bool actif = false;
};
TS_DECRIRE_RECORD(TypeOptionsCorvaTrace, (actif))

struct TypeOptionsCorvaAffichage {
  bool numero_cours = false;
  bool place_cours = false;
  bool valeur_place_cours = false;
  bool violations_cours = false;
  bool plusieurs_conseils = false;
  bool nouvelaffichage_CoursNonAssuresPourCours = false;
  bool NouvelleSelectionRessourceSubstitut = true;
  bool NouvelleSelectionRessourceAnnuel = false;
  bool NouvelleSelectionRessourceComplexe = true;
};
// The names listed here become the last part of the option paths, and these are compared exactly
// with the table: the mixed capitals have to match to the letter.
TS_DECRIRE_RECORD(TypeOptionsCorvaAffichage,
                  (numero_cours, place_cours, valeur_place_cours, violations_cours,
                   plusieurs_conseils, nouvelaffichage_CoursNonAssuresPourCours,
                   NouvelleSelectionRessourceSubstitut, NouvelleSelectionRessourceAnnuel,
                   NouvelleSelectionRessourceComplexe))

struct TypeOptionsCorvaPlacementAuto {
  // In milliseconds according to its description, so 30000 is 30 seconds.
  uint32_t timeout_placement = 30000;
  // Also in milliseconds: 300000 is 5 minutes.
  uint32_t timeout_resoluteur = 300000;
  uint32_t passes_resoluteur = 2;
  uint32_t delai_max_reevaluation = 50;
};
// Integer options have to be 4 bytes wide, signed or unsigned. A described field of another width
// makes ListerOptions raise EInvalidOperation.
TS_DECRIRE_RECORD(TypeOptionsCorvaPlacementAuto, (timeout_placement, timeout_resoluteur,
                                                  passes_resoluteur, delai_max_reevaluation))

struct TypeOptionsCorvaOptimisation {
  // The set holds its single possible member by default, ordinal 0, which is bit 0 of the stored
  // mask.
  TypeParamsAmeliorationOptim parametres_amelioration{TjsUtiliserGenantsIndirect};
  uint32_t duree_max = 0;
  // In seconds according to its description, hence one refresh a minute.
  uint32_t periode_actualisation = 60;
};
TS_DECRIRE_RECORD(TypeOptionsCorvaOptimisation,
                  (parametres_amelioration, duree_max, periode_actualisation))

struct TypeOptionsCorvaMultiCalcul {
  uint32_t limite_calculs = 500;
};
TS_DECRIRE_RECORD(TypeOptionsCorvaMultiCalcul, (limite_calculs))

struct TypeOptionsCorvaResoluteur {
  // Signed, so the wrapper binds it as an Integer where the unsigned limits above are Cardinal.
  // Its description makes a limit apply above 0, so the default forces none.
  int32_t limite_nb_passes = 0;
};
TS_DECRIRE_RECORD(TypeOptionsCorvaResoluteur, (limite_nb_passes))

struct TypeOptionsCorvaDev {
  bool FicheCoursSurListeAbsence = true;
  bool AvecChoixLogin = true;
};
TS_DECRIRE_RECORD(TypeOptionsCorvaDev, (FicheCoursSurListeAbsence, AvecChoixLogin))

struct TypeOptionsCorvaGroupe {
  bool AffectationAutoElevesSurGenerationManuelle = true;
};
TS_DECRIRE_RECORD(TypeOptionsCorvaGroupe, (AffectationAutoElevesSurGenerationManuelle))

struct TypeOptionsCorvaImpression {
  bool tracecadre = false;
  bool infos_fiche = false;
};
TS_DECRIRE_RECORD(TypeOptionsCorvaImpression, (tracecadre, infos_fiche))

struct TypeOptionsCorvaRepartitionSalles {
  bool avec_messagebox_confirmation = false;
  bool avec_arrangement_final_salles = true;
  bool ventiler_salles = false;
  bool attirer_salles_domaine_voisin = true;
  bool priorite_lot_duree_globale = false;
};
TS_DECRIRE_RECORD(TypeOptionsCorvaRepartitionSalles,
                  (avec_messagebox_confirmation, avec_arrangement_final_salles, ventiler_salles,
                   attirer_salles_domaine_voisin, priorite_lot_duree_globale))

struct TypeOptionsCorvaGestionUtilisateurs {
  bool sans_en_monoposte = true;
};
TS_DECRIRE_RECORD(TypeOptionsCorvaGestionUtilisateurs, (sans_en_monoposte))

struct TypeOptionsCorvaPilotageServeur {
  bool actif = false;
};
TS_DECRIRE_RECORD(TypeOptionsCorvaPilotageServeur, (actif))

struct TypeOptionsCorvaImportEmploi {
  // The default is ordinal 0, the first value of the enum.
  TypeModeImportExclusif ModeExclusif = cImportExclusifAnticipe;
};
TS_DECRIRE_RECORD(TypeOptionsCorvaImportEmploi, (ModeExclusif))

struct TypeOptionsCorvaEleves {
  bool VoirElevesClassesKIVSemaine = true;
  bool ModifierElevesRessourcesNonGAEVKIVSemaine = true;
};
TS_DECRIRE_RECORD(TypeOptionsCorvaEleves,
                  (VoirElevesClassesKIVSemaine, ModifierElevesRessourcesNonGAEVKIVSemaine))

struct TypeOptionsCorva {
  // Fields placed directly in this record have a path without a group, here plain "debug".
  bool debug = false;
  bool menu_debug_calcul = false;
  bool creation_bloc_locale = true;
  // The name of a group member becomes the prefix of its options, so renaming it changes paths in
  // the table and in the options files. The prefix also keeps trace.actif apart from
  // PilotageServeur.actif.
  TypeOptionsCorvaTrace trace;
  TypeOptionsCorvaAffichage affichage;
  TypeOptionsCorvaPlacementAuto placementauto;
  TypeOptionsCorvaOptimisation optimisation;
  TypeOptionsCorvaMultiCalcul multicalcul;
  TypeOptionsCorvaResoluteur resoluteur;
  TypeOptionsCorvaDev dev;
  TypeOptionsCorvaGroupe groupe;
  TypeOptionsCorvaImpression impression;
  TypeOptionsCorvaRepartitionSalles repartitionsalles;
  TypeOptionsCorvaGestionUtilisateurs GestionUtilisateurs;
  TypeOptionsCorvaPilotageServeur PilotageServeur;
  TypeOptionsCorvaImportEmploi ImportEmploi;
  TypeOptionsCorvaEleves Eleves;
};
// ListerChampsOptions walks the described fields in order and descends into each group where it
// stands, which sets the order of the list given to the wrapper.
TS_DECRIRE_RECORD(TypeOptionsCorva,
                  (debug, menu_debug_calcul, creation_bloc_locale, trace, affichage, placementauto,
                   optimisation, multicalcul, resoluteur, dev, groupe, impression,
                   repartitionsalles, GestionUtilisateurs, PilotageServeur, ImportEmploi, Eleves))

inline constexpr TypeOptionsCorva KOptionsCorvaParDefaut{};
// Forms the start of the options file name, so another value would make the wrapper look for a
// different file and ignore the existing one.
inline constexpr const char16_t* NomOptionsCorva = u"Options KIV";

// The process-wide record (main thread; tests may change it).
TypeOptionsCorva& OptionsCorva();
std::span<const TypeDescriptionOption> DescriptionsOptionsCorva();

class TOptionsWrapperKIV : public TOptionsWrapperRTTI<TypeOptionsCorva> {
 public:
  TOptionsWrapperKIV();
  // This text is put in the question asked before reading a file and in the journal entry written
  // when saving fails.
  UString NomClasse() const override { return u"TOptionsWrapperKIV"; }
};

}  // namespace tessaron
