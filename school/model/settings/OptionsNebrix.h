// Engineering options of the school-data code: switches for tracing and
// diagnostics, alternative behaviours kept for support, import and export
// variants and a few tuning values. One process-wide record, read-only once
// start-up has put in it the build-time defaults and then what the options
// file gives. The record is described (field order and types); its options
// are listed by dotted name ("evaluateur.avec_cache_parties_liees"), each
// read and written by name with its kind checked, which is what the options
// file's reader walks.
#pragma once

#include <cstdint>
#include <span>
#include <variant>

#include "database/OptionsWrapper.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeActivationVerificateur : uint8_t {
  TAV_ActifSurTouteVerificationBase,
  TAV_ActifEnVerificationManuelle,
  TAV_Inactif
};
TS_DECRIRE_ENUM(TypeActivationVerificateur, TAV_ActifSurTouteVerificationBase,
                TAV_ActifEnVerificationManuelle, TAV_Inactif)

enum TypeModeVerrouSemaines : uint8_t { cVerrousSemainesPrioritaires, cVerrousSemainesSecondaires };
TS_DECRIRE_ENUM(TypeModeVerrouSemaines, cVerrousSemainesPrioritaires, cVerrousSemainesSecondaires)

enum TypeCachePartiesLiees : uint8_t { cCacheEnsemble, cCacheArbre };
TS_DECRIRE_ENUM(TypeCachePartiesLiees, cCacheEnsemble, cCacheArbre)
using TypeModeCachePartiesLiees = TEnsemble<TypeCachePartiesLiees, 0, 1>;

struct TypeOptionsNebrixSTSSconetCommun {
  bool ImportSiecle = false;
  bool ImportSTSNouvelleBase = false;
  bool ImportSTSBaseSupplementaire = false;
  bool ImportSTSCorrespondance = false;
  bool ImportSTSMaj = false;
  bool ExportSiecleCommun = false;
  bool ExportSTSCommun = false;
};
TS_DECRIRE_RECORD(TypeOptionsNebrixSTSSconetCommun,
                  (ImportSiecle, ImportSTSNouvelleBase, ImportSTSBaseSupplementaire,
                   ImportSTSCorrespondance, ImportSTSMaj, ExportSiecleCommun, ExportSTSCommun))

struct TypeOptionsNebrixExportXmlVersEnt {
  bool aveccommentairedomaine = false;
};
TS_DECRIRE_RECORD(TypeOptionsNebrixExportXmlVersEnt, (aveccommentairedomaine))

struct TypeOptionsNebrixImanuelsNathan {
  bool exporterfluxdansfichiers = false;
  UString dossierexport;
  bool utiliserurldetest = false;
  UString urltest;
  bool urlNathanDEV = false;
};
TS_DECRIRE_RECORD(TypeOptionsNebrixImanuelsNathan, (exporterfluxdansfichiers, dossierexport,
                                                    utiliserurldetest, urltest, urlNathanDEV))

struct TypeOptionsNebrixGestionSemaines {
  TypeModeVerrouSemaines ModeVerrou = cVerrousSemainesPrioritaires;
  bool EmpecherElevesEnCommunCoursFreres = false;
};
TS_DECRIRE_RECORD(TypeOptionsNebrixGestionSemaines, (ModeVerrou, EmpecherElevesEnCommunCoursFreres))

struct TypeOptionsNebrixEvaluateur {
  bool activer_surdiagnostics = false;
  bool tracer_lundi_neweval = false;
  bool forcer_mode_automatique = false;
  bool optimiser_cousins_peres_homogenes = false;
  // Option "max_agencements_pere_désancres".
  int32_t max_agencements_pere_desancres = 0;
  TypeModeCachePartiesLiees avec_cache_parties_liees;
};
TS_DECRIRE_RECORD(TypeOptionsNebrixEvaluateur,
                  (activer_surdiagnostics, tracer_lundi_neweval, forcer_mode_automatique,
                   optimiser_cousins_peres_homogenes, max_agencements_pere_desancres,
                   avec_cache_parties_liees))

struct TypeOptionsNebrixWexo {
  bool guiplus = false;
  bool trace = false;
  bool tmp = false;
};
TS_DECRIRE_RECORD(TypeOptionsNebrixWexo, (guiplus, trace, tmp))

struct TypeOptionsNebrixDateEffet {
  bool AvecOubli = false;
  bool AfficherBarreDateAction = false;
  bool AfficherBarreDateAff = false;
};
TS_DECRIRE_RECORD(TypeOptionsNebrixDateEffet,
                  (AvecOubli, AfficherBarreDateAction, AfficherBarreDateAff))

struct TypeOptionsNebrixCoursComplexes {
  bool SimulerGenererGroupesDesOuvertureFiche = false;
  int32_t LimiteNbPartiesCompletantPartition = 0;
  bool RestreindreModeStdPermutable = false;
  bool AdapterUtilisationMatieresGeneriques = false;
};
TS_DECRIRE_RECORD(TypeOptionsNebrixCoursComplexes,
                  (SimulerGenererGroupesDesOuvertureFiche, LimiteNbPartiesCompletantPartition,
                   RestreindreModeStdPermutable, AdapterUtilisationMatieresGeneriques))

struct TypeOptionsNebrixZodOravoro {
  UString URL;
  UString CheminSupp;
  UString CheminExport;
  UString CheminImport;
  UString CheminTache;
};
TS_DECRIRE_RECORD(TypeOptionsNebrixZodOravoro,
                  (URL, CheminSupp, CheminExport, CheminImport, CheminTache))

// Cleared as declared: every Boolean false, every number 0, every text empty.
struct TypeOptionsNebrix {
  bool debug = false;
  bool EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = false;
  TypeOptionsNebrixSTSSconetCommun STSSconetCommun;
  bool PasDAbsencesSurSemainesFeriees = false;
  TypeActivationVerificateur VerificateurSuperpositionCours = TAV_ActifSurTouteVerificationBase;
  TypeOptionsNebrixExportXmlVersEnt exportxmlversent;
  TypeOptionsNebrixImanuelsNathan imanuelsnathan;
  TypeOptionsNebrixGestionSemaines GestionSemaines;
  TypeOptionsNebrixEvaluateur evaluateur;
  bool LiensPossiblesDansCoursEtGroupe = false;
  bool AvecServiceConversionBase = false;
  TypeOptionsNebrixWexo wexo;
  TypeOptionsNebrixDateEffet date_effet;
  bool remplacement_service_prev = false;
  TypeOptionsNebrixCoursComplexes CoursComplexes;
  bool NotifDebugImportAffichee = false;
  bool EnregistreTempsImports = false;
  bool ConversionGrilleBaseSource = false;
  TypeOptionsNebrixZodOravoro ZodOravoro;
  bool InhiberChiffrementQCM = false;
  bool TraceRattachementsCDTsAuto = false;
  bool ForcerImportAUTOKIV = false;
  bool UtiliseTFileLogger = false;
  int32_t LatenceImportAutomatique = 0;
  bool UtiliseFonctionArdovalDomaineLien = false;
  bool NouvelleSuppressionRessource = false;
};
TS_DECRIRE_RECORD(TypeOptionsNebrix,
                  (debug, EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences, STSSconetCommun,
                   PasDAbsencesSurSemainesFeriees, VerificateurSuperpositionCours, exportxmlversent,
                   imanuelsnathan, GestionSemaines, evaluateur, LiensPossiblesDansCoursEtGroupe,
                   AvecServiceConversionBase, wexo, date_effet, remplacement_service_prev,
                   CoursComplexes, NotifDebugImportAffichee, EnregistreTempsImports,
                   ConversionGrilleBaseSource, ZodOravoro, InhiberChiffrementQCM,
                   TraceRattachementsCDTsAuto, ForcerImportAUTOKIV, UtiliseTFileLogger,
                   LatenceImportAutomatique, UtiliseFonctionArdovalDomaineLien,
                   NouvelleSuppressionRessource))

// The name of the options record.
inline constexpr const char16_t* NomOptionsNebrix = u"Options NEBRIX";

// The build-time defaults.
TypeOptionsNebrix OptionsNebrixParDefaut();

// The options of the process: the defaults until start-up replaces them.
const TypeOptionsNebrix& OptionsNebrix();
// Start-up only, before other threads read the options.
void RemplacerOptionsNebrix(const TypeOptionsNebrix& AOptions);

// Puts AOptions in place for its lifetime, then the previous ones back
// (tests).
class TOptionsNebrixTemporaires {
 public:
  explicit TOptionsNebrixTemporaires(const TypeOptionsNebrix& AOptions);
  ~TOptionsNebrixTemporaires();
  TOptionsNebrixTemporaires(const TOptionsNebrixTemporaires&) = delete;
  TOptionsNebrixTemporaires& operator=(const TOptionsNebrixTemporaires&) = delete;

 private:
  TypeOptionsNebrix FAnciennes;
};

// Kinds of options: an enumeration is its ordinal, a set the Cardinal of its
// members' bits.
enum class TypeGenreOptionNebrix : uint8_t { Booleen, Integer, Enumere, Ensemble, Texte };
// Booleen bool, Integer and Enumere int32_t, Ensemble uint32_t, Texte UString.
using TypeValeurOptionNebrix = std::variant<bool, int32_t, uint32_t, UString>;

struct TypeDeclOptionNebrix {
  UString Nom;  // dotted: record field, ".", own field
  const char16_t* Description;
  TypeGenreOptionNebrix Genre;
  const TInfoType* Type;
  size_t Offset;  // in TypeOptionsNebrix
};

// Every option in declaration order.
std::span<const TypeDeclOptionNebrix> DeclOptionsNebrix();
// The option named ANom (exact), or nil.
const TypeDeclOptionNebrix* TrouverOptionNebrix(UStringView ANom);

// EListError for an unknown name.
TypeValeurOptionNebrix LireOptionNebrix(const TypeOptionsNebrix& AOptions, UStringView ANom);
// EListError for an unknown name, EConvertError for a value of another kind,
// ERangeError for an ordinal or a member outside the type; AOptions is then
// unchanged.
void EcrireOptionNebrix(TypeOptionsNebrix& AOptions, UStringView ANom,
                        const TypeValeurOptionNebrix& AValeur);

// The wrapper of the options file "Options NEBRIX_<program>_POD.xml" over the
// process-wide record; start-up only.
class TOptionsWrapperNebrix : public TOptionsWrapperRTTI<TypeOptionsNebrix> {
 public:
  TOptionsWrapperNebrix();
  UString NomClasse() const override { return u"TOptionsWrapperNebrix"; }
};

}  // namespace tessaron
