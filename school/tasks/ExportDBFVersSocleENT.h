// The export driver: one export of the open school base towards the
// school-life product or a digital-workspace partner. The base's tables are
// produced (with the courses' causes of non-exportation) and written
// encrypted into "KIV_<target>.xml" of the destination folder, with the
// description file "BaseKiV.ini" beside it; a manual export asks before
// overwriting an export that covered other establishments. The complete
// archive of the base goes to a zip file; either goes to the hosted upload
// service instead (HTTPS, the installation's credentials never traced). The
// generation changes nothing in the base. Questions and messages go through the
// current message handler (yes and the journals on the server). One object
// for one export; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/archives/TypesArchives.h"
#include "school/exchange/CleCryptageExport.h"
#include "school/exchange/FluxImportExport.h"
#include "school/exchange/TablesExportees.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;
class TExportDBF;

TS_RESOURCESTRING(RS_ExportationTitreENT, u"Export vers socle ENT");
TS_RESOURCESTRING(RS_ExportationTitreMalvero, u"Export vers MALVERO 2012");
TS_RESOURCESTRING(RS_ExportationTitreArchive, u"Enregistrer les données pour MALVERO 2013");
TS_RESOURCESTRING(RS_ExportationTitreEcrasement, u"Attention fichier d'export existant");
TS_RESOURCESTRING(RS_ExportationCleAbsente,
                  u"Aucune clé de chiffrement n'est installée pour le destinataire %s.");
TS_RESOURCESTRING(RS_ExportationNomInvalide,
                  u"Le nom du destinataire %s ne convient pas à un nom de fichier.");
TS_RESOURCESTRING(RS_ExportationAutreBase,
                  u"Le dernier export automatisé vers MALVERO concernait la base :\r\n%s\r\n"
                  u"Confirmez-vous l'export vers MALVERO de la base ouverte :\r\n%s ?\r\n"
                  u"En cas de non confirmation, l'export automatisé vers MALVERO sera désactivé "
                  u"pour la base ouverte.");
TS_RESOURCESTRING(RS_ExportationAttention, u"Attention");
TS_RESOURCESTRING(RS_ExportationErreur, u"Erreur");
TS_RESOURCESTRING(RS_ExportationHebergementAnnule,
                  u"L'export vers un serveur hébergé a été annulé");

enum class TypeModeImportExport : uint8_t { Aucun, ExportDBase, ExportMalvero };
enum class TypeDestinationExport : uint8_t { DE_Local, DE_Distant, DE_SocleENT };
enum class TypeSousModeExport : uint8_t { TSME_Aucun };

// True for a text that begins with "http://" or "https://", letter case
// ignored.
bool EstUneAdresseHttpDeServiceWebExport(UStringView AAdresse);

// The causes of non-exportation of a course from its record and relations:
// not placed (exported as a grading service with a teacher and pupils, not
// exported otherwise), without pupils, without teacher (partly: over some of
// its weeks only). Empty for an absent course.
TypeInfosComplementairesMalvero InfosComplementairesExportMalVero(TBaseXiSco* ABase,
                                                                  uint32_t ACours);

class TExportation {
 public:
  // The date of validity is today clamped into the school year; every
  // establishment; no partner.
  TExportation(TBaseXiSco* ABaseXiSco, TypeModeImportExport ATypeExport,
               TypeSousModeExport ASousTypeExport = TypeSousModeExport::TSME_Aucun);

  // -1 for every establishment; the filter is on only for a real
  // establishment of a base with several.
  void DefinirEtablissement(int64_t ANumero);
  void DefinirDateValidite(TDateTime ADate);
  TDateTime DateValidite() const { return FDateValiditeExportationMALVERO; }
  std::vector<uint32_t> GetEtablissementsBaseTraites();
  UString GetTitre() const;
  // False at once without a destination; else the export's result. Never
  // raises: a failure is said through the message handler.
  bool Exporter(bool AExportManuel, bool AAvecMessageServeurSucces);

  // The causes of the last generation.
  const TypeCausesNonExportationCours& Causes() const { return FCausesNonExportationCours; }

  TypeDestinationExport FDestinationExport = TypeDestinationExport::DE_Local;
  UString FFileOrPathToExport;
  UString FNumeroHebergement;
  UString FAdresseServiceWeb;
  TypeSocleEntPartenaire FSocleEntPartenaire = TSEP_Aucun;
  // The exported base's file, as the description file names it; the stored
  // form's file by default.
  UString FNomCompletBase;
  // Whether a network server is active (given by the server): an automatic
  // export asks about another base only when none is.
  bool FServeurReseauActif = true;
  // The annexed files of a complete archive.
  TypeFichiersAnnexesArchives FFichiersAnnexesPossibles;

 private:
  TBaseXiSco* FBaseXiSco;
  TypeModeImportExport FTypeExport;
  TypeSousModeExport FSousTypeExport;
  int64_t FNumeroEtablissement = -1;
  bool FAvecFiltreEtablissement = false;
  TDateTime FDateValiditeExportationMALVERO;
  TypeCausesNonExportationCours FCausesNonExportationCours;

  bool ExporterVersMvOuENT(bool AExportManuel);
  bool ExporterArchiveLocale(bool AExportManuel);
  bool ExporterVersHebergement(bool AExportManuel, bool AAvecMessageServeurSucces);
  bool EnvoyerVersHebergement(TExportDBF& ATransport, const UString& AIni, bool AExportManuel);
  UString NumeroHebergementExporte(bool AExportManuel);
  void EcrireDescription(const UString& AIni, const UString& ACible);
  bool GenererTables(IPtr<ICollectionFluxImportExport>& AFlux, TypeModeExportTables AMode,
                     bool AExportManuel, const UString& ACible, const UString& AIni);
  bool ConfirmerAutreBase(bool AExportManuel, const UString& ACible, const UString& AIni);
  void CalculerCauses();
  bool ConfirmerEcrasement(bool AExportManuel, const UString& AFichier, const UString& ACible,
                           const UString& AIni);
  std::vector<UString> LibellesEtablissements();
};

}  // namespace tessaron
