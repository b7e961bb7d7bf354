// The records that the server's administration services of the console
// exchange on the administration channel.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"
#include "network/ContextesActivation.h"
#include "school/archives/Hebergement.h"
#include "school/model/settings/ParametresTachesAuto.h"
#include "school/model/structure/Type_ExportationSocleEnt.h"

namespace tessaron {

TS_DECRIRE_RECORD(TypeDetailFichierGenereH, (NomFichier, NombreElements))
TS_DECRIRE_ENUM(TypeStatutRetourGeneration, SRG_OK, SRG_FichiersExistants)

// The publication parameters as the console sees them (not the users base's
// record of the same role, TypeParametresPublication).
struct TypeParametresPublicationServeur {
  bool ActiverUDP = false;
  std::vector<UString> ListeAdressesEcoutes;  // the machine's IPv4 addresses
  UString AdresseEcoute;
  UString PortUDP;
  UString PortTCP;
  friend bool operator==(const TypeParametresPublicationServeur&,
                         const TypeParametresPublicationServeur&) = default;
};
TS_DECRIRE_RECORD(TypeParametresPublicationServeur,
                  (ActiverUDP, ListeAdressesEcoutes, AdresseEcoute, PortUDP, PortTCP))

struct TypeInfosEtatServeur {
  bool Actif = false;
  bool ModeExclusif = false;
};
TS_DECRIRE_RECORD(TypeInfosEtatServeur, (Actif, ModeExclusif))

// The activation and deactivation contexts as they travel: the protocols as
// their set's byte (bit 0 UDP, bit 1 TCP), the reason as its byte (the
// reasons' enumeration has gaps).
struct TypeContexteActivationAS {
  uint8_t Protocoles = 0;
  bool VerifierEmplacementBase = false;
  bool VerifierArchiveSauvegarde = false;
};
TS_DECRIRE_RECORD(TypeContexteActivationAS,
                  (Protocoles, VerifierEmplacementBase, VerifierArchiveSauvegarde))

struct TypeContexteDesactivationAS {
  uint8_t Protocoles = 0;
  uint8_t Motif = 0;
  bool VerifierClients = false;
};
TS_DECRIRE_RECORD(TypeContexteDesactivationAS, (Protocoles, Motif, VerifierClients))

TypeContexteActivation ContexteActivationDepuisAS(const TypeContexteActivationAS& AContexte);
TypeContexteDesactivation ContexteDesactivationDepuisAS(
    const TypeContexteDesactivationAS& AContexte);

// --- The automatic-task settings.

// The wire descriptions of the task-settings records of the base (the others
// are the set's, school/model/settings/ParametresTachesAuto.h).
TS_DECRIRE_RECORD(TypeExportAutoMalVero, (Activer, TypeModif, ExportOnSave, ExportPourTousEtabs,
                                          HeureExport, HeureFixe, PeriodeExport, Export2012))
TS_DECRIRE_RECORD(TypeExportAutoSocleEnt, (Activer, TypeModif, ExportOnSave, ExportPourTousEtabs,
                                           HeureExport, HeureFixe, PeriodeExport))

struct TypeInfosBasePourExportAuto {
  bool AvecGestionSite = false;
  bool AvecGestionEleves = false;
  uint32_t NumeroEtablissementPrincipal = 0;
  UString RNEEtablissementPrincipal;
};
TS_DECRIRE_RECORD(TypeInfosBasePourExportAuto,
                  (AvecGestionSite, AvecGestionEleves, NumeroEtablissementPrincipal,
                   RNEEtablissementPrincipal))

struct TypeInfoEtablissementPourExportAuto {
  uint32_t Numero = 0;
  UString NomEtRNE;
  UString Hebergement;
  UString PathExport;
  TypeExportationSocleEnt SocleENT;
};
TS_DECRIRE_RECORD(TypeInfoEtablissementPourExportAuto,
                  (Numero, NomEtRNE, Hebergement, PathExport, SocleENT))

// TypeParametresLectureAutoKiV as it travels: the generation dates as an
// open array (nine).
struct TypeParametresLectureAutoKiVAS {
  TypeFrequenceDActivation FrequenceDActivation = TypeFrequenceDActivation::FA_Aucune;
  double HeureImport = 0;
  uint32_t IntervalleDImport = 0;
  UString RepertoireDeLecture;
  std::vector<double> DateGenerationKiV;
  uint16_t MessagesDAlerte = 0;
  double DateTimeProchainImportAutoKiV = 0;
  TypeImportAutomatique ImportAutomatiqueDe = TypeImportAutomatique::TI_KIV;
  bool IgnorerGAEV = false;
  bool ForcerAffectationRessources = false;
  bool MisEnPause = false;
};
TS_DECRIRE_RECORD(TypeParametresLectureAutoKiVAS,
                  (FrequenceDActivation, HeureImport, IntervalleDImport, RepertoireDeLecture,
                   DateGenerationKiV, MessagesDAlerte, DateTimeProchainImportAutoKiV,
                   ImportAutomatiqueDe, IgnorerGAEV, ForcerAffectationRessources, MisEnPause))

TypeParametresLectureAutoKiVAS LectureAutoKiVVersAS(
    const TypeParametresLectureAutoKiV& AParametres);
// Dates beyond the nine are dropped, missing ones are 0.
TypeParametresLectureAutoKiV LectureAutoKiVDepuisAS(
    const TypeParametresLectureAutoKiVAS& AParametres);

}  // namespace tessaron
