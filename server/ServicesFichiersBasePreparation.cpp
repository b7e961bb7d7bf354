// The next-year preparation archive of a base and the manager that places
// and writes the preparation file of a year.
#include <cerrno>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CheminsPrive.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "school/archives/EmplacementPhotos.h"
#include "school/base/BaseXiSco.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "school/model/settings/ParametresAnnee.h"
#include "server/ServicesFichiersBase.h"

namespace tessaron {

namespace {

// This key is only looked up in the folder manager; the two names below it are the ones that
// appear on disk.
constexpr char16_t KPasCleRepertoire[] = u"PREPARATIONANNEESUIVANTE";
constexpr char16_t KPasNomFichier[] = u"PreparationAS.zip";
constexpr char16_t KPasDossierSauvegarde[] = u"SauvegardeAS";

TDateTime PasMaintenant() {
  return chemins::VersDateTimeLocal(InstantMural());
}

// The error code is an argument so that callers read errno right after the failed call, before
// formatting the message can change it.
[[noreturn]] void PasErreurSauvegarde(int AErreur) {
  throw Exception(
      Format(u"Erreur gestion fichier de sauvegarde : %s", {TexteErreurSysteme(AErreur)}));
}

}  // namespace

TConstructeurArchivePreparationAnneeSuivante::TConstructeurArchivePreparationAnneeSuivante(
    TBaseXiSco* ABaseXiSco, UString ANomBase)
    : TConstructeurArchiveBaseNebrix(ABaseXiSco, std::move(ANomBase)), FBaseXiSco(ABaseXiSco) {
  // One identifier goes to the base, web categories, quizzes, documents and photos, so that all
  // these parts are taken from the same base.
  const uint32_t LIdent = IdentificateurBase();
  auto LBase = std::make_unique<TEmplacementAArchiver_Base>(NomBase(), LIdent);
  // Options are set before the move: once AjouterEmplacement has taken the pointer, LBase is null.
  // The documents and photos below follow the same order.
  LBase->SetExtensionsIgnorees(GetExtensionsIgnorees());
  LBase->SetAvecFichiersUtilisateurs(true);
  AjouterEmplacement(std::move(LBase));
  AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Courriers>());
  AjouterEmplacement(CreerEmplacementInternetCategorie(LIdent, false));
  AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Profils>());
  AjouterEmplacement(CreerEmplacementQCM(LIdent, false));
  TypeGenresEvenementVS LGenres;
  LGenres.Inclure(GEVS_DossierVS);
  LGenres.Inclure(GEVS_Stage);
  LGenres.Inclure(GEVS_SuiviStage);
  auto LDocuments =
      TEmplacementAArchiver_DocJointEleve::CreateForArchivageAvecFiltre(LIdent, LGenres);
  LDocuments->SetBaseXiSco(ABaseXiSco);
  AjouterEmplacement(std::move(LDocuments));
  auto LPhotos = TEmplacementAArchiver_Photos::Create(LIdent);
  LPhotos->SetNommees(true);
  LPhotos->SetBaseXiSco(ABaseXiSco);
  AjouterEmplacement(std::move(LPhotos));
  // A null base gives an empty attribute here instead of a dereference; the attribute is present
  // in both cases.
  Descriptif().SetAttribut(
      u"PAS_AnneeScolaire",
      ABaseXiSco ? ABaseXiSco->ParametresAnnee()->GetAnneeScolaire() : UString());
}

// An empty clock is replaced at once, so FHorloge can be called later without a test.
TGestionBasePreparationAnneeSuivante::TGestionBasePreparationAnneeSuivante(
    IPtr<IGestionnaireRepertoire> AGestionnaire, THorloge AHorloge)
    : TObjetInterfacable(true),
      FGestionnaire(std::move(AGestionnaire)),
      FHorloge(AHorloge ? std::move(AHorloge) : THorloge(PasMaintenant)) {}

// For 2024 the result ends in "2024-2025/PreparationAS.zip". Only the configured folder is
// checked; the year folder may not exist yet.
UString TGestionBasePreparationAnneeSuivante::GetNomFichierPreparation(int32_t AAnnee) {
  UString LDossier;
  // Without a manager LDossier stays empty and ends in the same exception as a missing setting.
  if (FGestionnaire) FGestionnaire->GetRepertoire(KPasCleRepertoire, LDossier);
  if (LDossier.empty() || !TDirectory::Exists(LDossier)) throw Exception(u"Configuration erronée");
  return TPath::Make(TPath::Make(LDossier, Format(u"%d-%d", {AAnnee, AAnnee + 1})), KPasNomFichier);
}

void TGestionBasePreparationAnneeSuivante::FabriquerPreparation(
    TConstructeurArchivePreparationAnneeSuivante* AConstructeur, int32_t AAnnee, bool AEcraser) {
  const UString LFichier = GetNomFichierPreparation(AAnnee);
  const UString LDossierAnnee = TPath::ExtractFilePath(LFichier);
  // The year folder is made before the existence test because both the backup folder and the new
  // file go inside it.
  if (!TDirectory::CreateDirectory(LDossierAnnee))
    throw Exception(Format(u"Erreur gestion fichier de sauvegarde : %s", {LDossierAnnee}));
  if (TFile::Exists(LFichier)) {
    // The refusal comes before any move, so without AEcraser the existing file stays where it is.
    if (!AEcraser) throw TExceptionFichierExistant({}, TFile::LastWriteTime(LFichier));
    // The old file moves whole (one rename within the year folder), so it
    // is either in place or kept, never lost.
    const UString LSauvegarde = TPath::Make(LDossierAnnee, KPasDossierSauvegarde);
    if (!TDirectory::CreateDirectory(LSauvegarde)) PasErreurSauvegarde(errno);
    // A file replaced on 5 March 2024 at 14:07 becomes "2024_03_05_14_07.zip"; "nn" is the
    // minutes.
    const UString LCible =
        TPath::Make(LSauvegarde, FormaterDate(u"yyyy_mm_dd_hh_nn", FHorloge().Valeur) + u".zip");
    ISystemeFichiers& s = SystemeFichiers();
    if (s.Renommer(TPath::VersNatif(LFichier), TPath::VersNatif(LCible)) != 0)
      PasErreurSauvegarde(errno);
    // The rename changed two folders, so both are synchronised, the one that received the file
    // first.
    s.SynchroniserDossier(TPath::VersNatif(LSauvegarde));
    s.SynchroniserDossier(TPath::VersNatif(LDossierAnnee));
  }
  // The target name is free by now. If the build raises, the former file is still in the backup
  // folder and is not moved back.
  if (AConstructeur) AConstructeur->LancerConstruction(LFichier);
}

}  // namespace tessaron
