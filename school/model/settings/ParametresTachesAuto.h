// The settings of a school base's scheduled tasks: the automatic export to
// the school-life product and the one for digital workspaces (each a copy
// for the client/server edition and one for the other), the automatic
// import of a timetable, the export of product identifiers for single
// sign-on, and five automatic iCalendar exports.
//
// A setter takes a whole record and records one change holding only the
// fields that differ, each under its short code; the replay starts from the
// stored record and overwrites the fields whose codes are present. Stored
// block "PTA" is written field by field by its block object (the set does
// not serialise itself); the rollback snapshot holds every field.
//
// Two behaviours kept from the stored form's history: a change of the
// timetable import is recorded whenever the set has a stored block, even
// while the base records nothing; and replaying the identifier export
// assigns the fields directly, with no snapshot, record or notification.
// The folder read by the import and the address the identifiers are sent
// to are only stored here: the services that change them require the
// administrator's right.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "database/ParametresBase.h"
#include "foundation/serialisation/InfoType.h"
#include "valeurs/Duree.h"

namespace tessaron {

enum class TypeModificationExportAutoMv : uint8_t { MEAMv_KIV, MEAMv_ABS, MEAMv_GAEV, MEAMv_RESS };
// A set of TypeModificationExportAutoMv (bit i = value i); one byte.
using TypeModificationsExportAutoMv = uint8_t;
inline constexpr TypeModificationsExportAutoMv CToutesModificationsExportAutoMv = 0x0F;

enum class TypeDestExportCasIdProduit : uint8_t { DEIP_Aucun, DEIP_Kosmos };
enum class TypeFrequenceDActivation : uint8_t { FA_Aucune, FA_Jour, FA_NHeure, FA_Permanente };
enum class TypeImportAutomatique : uint8_t { TI_KIV, TI_QT };

enum class TypeMessageAlerteImportAutoKiV : uint8_t {
  MessageIA_NbrProf,
  MessageIA_AnneePrecedente,
  MessageIA_PremierLundi,
  MessageIA_JoursOuvres,
  MessageIA_Correspondance,
  MessageIA_LibellesHeure,
  MessageIA_ParametresGrille,
  MessageIA_PasDeDBF,
  MessageIA_PbDevoir,
  MessageIA_PbCahierDeTextes,
  MessageIA_JoursFeries,
  MessageIA_PremierJourSemaine,
  MessageIA_ImportKIV2013Invalid
};
// A set of TypeMessageAlerteImportAutoKiV (bit i = value i); two bytes.
using TypeEnsembleMessagesDAlerte = uint16_t;
inline constexpr TypeEnsembleMessagesDAlerte CTousMessagesDAlerte = 0x1FFF;

// The wire descriptions of the automatic import's enumerations (the
// import's settings service and the console's channel).
TS_DECRIRE_ENUM(TypeFrequenceDActivation, FA_Aucune, FA_Jour, FA_NHeure, FA_Permanente)
TS_DECRIRE_ENUM(TypeImportAutomatique, TI_KIV, TI_QT)
TS_DECRIRE_ENUM(TypeMessageAlerteImportAutoKiV, MessageIA_NbrProf, MessageIA_AnneePrecedente,
                MessageIA_PremierLundi, MessageIA_JoursOuvres, MessageIA_Correspondance,
                MessageIA_LibellesHeure, MessageIA_ParametresGrille, MessageIA_PasDeDBF,
                MessageIA_PbDevoir, MessageIA_PbCahierDeTextes, MessageIA_JoursFeries,
                MessageIA_PremierJourSemaine, MessageIA_ImportKIV2013Invalid)

enum class TypeExportAutoICal : uint8_t {
  teiCal_Prof,
  teiCal_Classe,
  teiCal_Groupe,
  teiCal_Eleve,
  teiCal_Salle
};
inline constexpr int32_t CNombreExportsAutoICal = 5;

struct TypeExportAutoMalVero {
  bool Activer = false;
  TypeModificationsExportAutoMv TypeModif = 0;
  bool ExportOnSave = false;
  bool ExportPourTousEtabs = false;
  uint32_t HeureExport = 0;  // minutes after midnight
  bool HeureFixe = false;
  TypeDuree PeriodeExport;
  bool Export2012 = false;
};

struct TypeExportAutoSocleEnt {
  bool Activer = false;
  TypeModificationsExportAutoMv TypeModif = 0;
  bool ExportOnSave = false;
  bool ExportPourTousEtabs = false;
  uint32_t HeureExport = 0;
  bool HeureFixe = false;
  TypeDuree PeriodeExport;
};

inline constexpr int32_t CNombreDatesGenerationKiV = 9;
using TypeDatesGenerationKiV = std::array<double, CNombreDatesGenerationKiV>;  // TDateTime values

struct TypeParametresLectureAutoKiV {
  TypeFrequenceDActivation FrequenceDActivation = TypeFrequenceDActivation::FA_Aucune;
  double HeureImport = 0;  // TDateTime
  uint32_t IntervalleDImport = 0;
  UString RepertoireDeLecture;
  TypeDatesGenerationKiV DateGenerationKiV{};
  TypeEnsembleMessagesDAlerte MessagesDAlerte = 0;
  double DateTimeProchainImportAutoKiV = 0;  // TDateTime
  TypeImportAutomatique ImportAutomatiqueDe = TypeImportAutomatique::TI_KIV;
  bool IgnorerGAEV = false;
  bool ForcerAffectationRessources = false;
  bool MisEnPause = false;
};

struct TypeInfoExportCasIdProduit {
  bool RechercheParIdProduit = false;
  TypeDestExportCasIdProduit Destinataire = TypeDestExportCasIdProduit::DEIP_Aucun;
  UString CodeRapprochement;
  UString UrlExport;
  bool ExportAutoActif = false;

  // Empty when the settings are valid, else what is wrong.
  UString Verifier(const UString& ACodeEtablissement) const;
};

struct TypeParametresExportAutoICal {
  bool Activer = false;
  bool ExportOnSave = false;
  bool HeureFixe = false;
  uint32_t HeureExport = 0;
  TypeDuree PeriodeExport;
};

// The wire descriptions of the records the task-settings services take.
TS_DECRIRE_ENUM(TypeDestExportCasIdProduit, DEIP_Aucun, DEIP_Kosmos)
TS_DECRIRE_ENUM(TypeExportAutoICal, teiCal_Prof, teiCal_Classe, teiCal_Groupe, teiCal_Eleve,
                teiCal_Salle)
TS_DECRIRE_RECORD(TypeInfoExportCasIdProduit, (RechercheParIdProduit, Destinataire,
                                               CodeRapprochement, UrlExport, ExportAutoActif))
TS_DECRIRE_RECORD(TypeParametresExportAutoICal,
                  (Activer, ExportOnSave, HeureFixe, HeureExport, PeriodeExport))

class TParametresTachesAuto : public TParametresBase {
 public:
  TS_CLASSE(TParametresTachesAuto, TParametresBase)
  using TParametresBase::TParametresBase;

  // Parameter numbers, as recorded (1 to 6 are retired).
  enum : int32_t {
    NoExportAutoMalVero = 0,
    NoExportAutoSocleEnt = 7,
    NoLectureAutoKiV = 8,
    NoInfoExportCasIdProduit = 9,
    NoExportAutoICal = 10
  };

  const TypeExportAutoMalVero& GetParametresExportAutoMalVero(bool AClientServeur) const {
    return FExportAutoMalVero[AClientServeur];
  }
  const TypeExportAutoSocleEnt& GetParametresExportAutoSocleEnt(bool AClientServeur) const {
    return FExportAutoSocleEnt[AClientServeur];
  }
  const TypeParametresLectureAutoKiV& GetParametresLectureAutoKiV() const {
    return FLectureAutoKiV;
  }
  const TypeInfoExportCasIdProduit& GetInfoExportCasIdProduit() const {
    return FInfoExportCasIdProduit;
  }
  // ERangeError for a type out of range.
  const TypeParametresExportAutoICal& GetParametresExportAutoICal(
      TypeExportAutoICal ATypeExportICAL) const;

  // Each setter records the fields that differ from the stored record, or
  // does nothing when none does. ERangeError, the set unchanged, for an
  // enumeration or set out of range or a real that is not a number.
  void SetParametresExportAutoMalVero(bool AClientServeur,
                                      const TypeExportAutoMalVero& AParametres);
  void SetParametresExportAutoSocleEnt(bool AClientServeur,
                                       const TypeExportAutoSocleEnt& AParametres);
  void SetParametresLectureAutoKiV(const TypeParametresLectureAutoKiV& AParametres);
  void SetInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AParametres);
  void SetParametresExportAutoICal(TypeExportAutoICal ATypeExportICAL,
                                   const TypeParametresExportAutoICal& AParametresExportAutoIcal);

  void InitialiserValeursParDefaut() override;
  // Numbers 0 and 7 need "CS"; a present code of the wrong kind or out of
  // range raises, the set unchanged; numbers the set does not have do
  // nothing.
  void RestaurerParametre(int32_t ANumero, const TDictionnaireParametres& AParametres) override;

  // Every field of every record in order: Booleans one byte, enumerations,
  // sets and Cardinals 32 bits, durations and dates 8 bytes, strings.
  void SerialiserPourRollback(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void DeserialiserPourRollback(IFormatter* AFormatter,
                                TCustomFormatSerialisation* AFormat) override;

  // Every code a recorded change of ANumero may hold ("AC0" to "PE4" for 10).
  static std::span<const UString> Codes(int32_t ANumero);

 private:
  std::array<TypeExportAutoMalVero, 2> FExportAutoMalVero{};
  std::array<TypeExportAutoSocleEnt, 2> FExportAutoSocleEnt{};
  TypeParametresLectureAutoKiV FLectureAutoKiV;
  TypeInfoExportCasIdProduit FInfoExportCasIdProduit;
  std::array<TypeParametresExportAutoICal, CNombreExportsAutoICal> FExportAutoICal{};
};

}  // namespace tessaron
