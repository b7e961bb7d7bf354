#include "school/archives/Hebergement.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/CvPatience.h"
#include "school/archives/EmplacementsArchive.h"

namespace tessaron {

TS_RESOURCESTRING(RS_HEBFichierPhotos, u"%s_Photos");
TS_RESOURCESTRING(RS_HEBFichierCourriers, u"%s_Courriers");
TS_RESOURCESTRING(RS_HEBFichierDocJoints, u"%s_Documents joints");
TS_RESOURCESTRING(RS_HEBFichierDocJointEtablissement, u"%s_Documents joints établissement");
TS_RESOURCESTRING(RS_HEBFichierDocJointEleve, u"%s_Documents joints élève");
TS_RESOURCESTRING(RS_HEBGenerationFichier, u"Génération du fichier %s");

// --- The builders

TConstructeurArchiveHQrv::TConstructeurArchiveHQrv(TBaseXiSco* ABaseXiSco, UString ANomBase,
                                                   const UString& ANumeroHebergement)
    : TConstructeurArchiveBaseNebrix(ABaseXiSco, std::move(ANomBase)) {
  AjouterEmplacements(ANumeroHebergement);
}

TConstructeurArchiveHQrv::TConstructeurArchiveHQrv(UString ANomBase, uint32_t AIdentificateurBase,
                                                   const UString& ANumeroHebergement)
    : TConstructeurArchiveBaseNebrix(std::move(ANomBase), AIdentificateurBase) {
  AjouterEmplacements(ANumeroHebergement);
}

void TConstructeurArchiveHQrv::AjouterEmplacements(const UString& ANumeroHebergement) {
  auto LBase = std::make_unique<TEmplacementAArchiver_Base>(NomBase(), IdentificateurBase());
  LBase->SetExtensionsIgnorees(GetExtensionsIgnorees());
  LBase->SetAvecFichiersUtilisateurs(true);
  AjouterEmplacement(std::move(LBase));
  AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Courriers>());
  AjouterEmplacement(CreerEmplacementInternetCategorie(IdentificateurBase(), false));
  AjouterEmplacement(CreerEmplacementQCM(IdentificateurBase(), false));
  Descriptif().SetAttribut(u"NumeroHebergement", ANumeroHebergement);
}

void TConstructeurArchiveHebergementAnnexe::MarquerIdentificateur() {
  Descriptif().SetAttribut(u"IdentificateurBase", Format(u"%d", {IdentificateurBase()}));
}

TConstructeurArchiveHPhotos::TConstructeurArchiveHPhotos(TBaseXiSco* ABaseXiSco, UString ANomBase)
    : TConstructeurArchiveHebergementAnnexe(ABaseXiSco, std::move(ANomBase)) {
  AjouterEmplacements();
}
TConstructeurArchiveHPhotos::TConstructeurArchiveHPhotos(UString ANomBase,
                                                         uint32_t AIdentificateurBase)
    : TConstructeurArchiveHebergementAnnexe(std::move(ANomBase), AIdentificateurBase) {
  AjouterEmplacements();
}
void TConstructeurArchiveHPhotos::AjouterEmplacements() {
  AjouterEmplacement(CreerEmplacementPhotos(IdentificateurBase(), false));
  MarquerIdentificateur();
}

TConstructeurArchiveHCourriers::TConstructeurArchiveHCourriers(TBaseXiSco* ABaseXiSco,
                                                               UString ANomBase)
    : TConstructeurArchiveHebergementAnnexe(ABaseXiSco, std::move(ANomBase)) {
  AjouterEmplacements();
}
TConstructeurArchiveHCourriers::TConstructeurArchiveHCourriers(UString ANomBase,
                                                               uint32_t AIdentificateurBase)
    : TConstructeurArchiveHebergementAnnexe(std::move(ANomBase), AIdentificateurBase) {
  AjouterEmplacements();
}
void TConstructeurArchiveHCourriers::AjouterEmplacements() {
  AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Archives>(IdentificateurBase(), false));
  MarquerIdentificateur();
}

TConstructeurArchiveHDocJoints::TConstructeurArchiveHDocJoints(TBaseXiSco* ABaseXiSco,
                                                               UString ANomBase)
    : TConstructeurArchiveHebergementAnnexe(ABaseXiSco, std::move(ANomBase)) {
  AjouterEmplacements();
}
TConstructeurArchiveHDocJoints::TConstructeurArchiveHDocJoints(UString ANomBase,
                                                               uint32_t AIdentificateurBase)
    : TConstructeurArchiveHebergementAnnexe(std::move(ANomBase), AIdentificateurBase) {
  AjouterEmplacements();
}
void TConstructeurArchiveHDocJoints::AjouterEmplacements() {
  AjouterEmplacement(CreerEmplacementDocJoints(IdentificateurBase(), false));
  AjouterEmplacement(CreerEmplacementCorrigeDevoir(IdentificateurBase(), false));
  MarquerIdentificateur();
}

TConstructeurArchiveHDocJointEtablissement::TConstructeurArchiveHDocJointEtablissement(
    TBaseXiSco* ABaseXiSco, UString ANomBase)
    : TConstructeurArchiveHebergementAnnexe(ABaseXiSco, std::move(ANomBase)) {
  AjouterEmplacements();
}
TConstructeurArchiveHDocJointEtablissement::TConstructeurArchiveHDocJointEtablissement(
    UString ANomBase, uint32_t AIdentificateurBase)
    : TConstructeurArchiveHebergementAnnexe(std::move(ANomBase), AIdentificateurBase) {
  AjouterEmplacements();
}
void TConstructeurArchiveHDocJointEtablissement::AjouterEmplacements() {
  AjouterEmplacement(CreerEmplacementDocJointEtablissement(IdentificateurBase(), false));
  MarquerIdentificateur();
}

TConstructeurArchiveHDocJointEleve::TConstructeurArchiveHDocJointEleve(TBaseXiSco* ABaseXiSco,
                                                                       UString ANomBase)
    : TConstructeurArchiveHebergementAnnexe(ABaseXiSco, std::move(ANomBase)) {
  AjouterEmplacements();
}
TConstructeurArchiveHDocJointEleve::TConstructeurArchiveHDocJointEleve(UString ANomBase,
                                                                       uint32_t AIdentificateurBase)
    : TConstructeurArchiveHebergementAnnexe(std::move(ANomBase), AIdentificateurBase) {
  AjouterEmplacements();
}
void TConstructeurArchiveHDocJointEleve::AjouterEmplacements() {
  AjouterEmplacement(
      std::make_unique<TEmplacementAArchiver_DocJointEleve>(IdentificateurBase(), false));
  MarquerIdentificateur();
}

// --- The generation

namespace {

constexpr const char16_t* KExtensionsHebergement[5] = {
    u".HPhotos", u".HCourriers", u".HDocJoints", u".HDocJointEtablissement", u".HDocJointEleve"};

}  // namespace

TTraitementGenerationFichiersHebergement::TTraitementGenerationFichiersHebergement(
    TBaseXiSco* ABaseXiSco, UString ANomFichierBase)
    : TObjetInterfacable(true),
      FBaseXiSco(ABaseXiSco),
      FNomFichierBase(std::move(ANomFichierBase)) {
  FNomBase = TPath::ChangeFileExt(TPath::ExtractFileName(FNomFichierBase), u"");
  const TChaineRessource* LNoms[5] = {&RS_HEBFichierPhotos, &RS_HEBFichierCourriers,
                                      &RS_HEBFichierDocJoints, &RS_HEBFichierDocJointEtablissement,
                                      &RS_HEBFichierDocJointEleve};
  for (size_t i = 0; i < 5; ++i)
    FNomsFichiers[i] = Format(*LNoms[i], {FNomBase}) + KExtensionsHebergement[i];
}

TTraitementGenerationFichiersHebergement::TTraitementGenerationFichiersHebergement(
    UString ANomFichierBase, uint32_t AIdentificateurBase)
    : TTraitementGenerationFichiersHebergement(nullptr, std::move(ANomFichierBase)) {
  FIdentificateurBase = AIdentificateurBase;
  FIdentificateurDonne = true;
}

UString TTraitementGenerationFichiersHebergement::NomFichierHQrv() const {
  return FNomBase + u".HQRV";
}

std::unique_ptr<TConstructeurArchive> TTraitementGenerationFichiersHebergement::CreerConstructeur(
    size_t ARang, const UString& ANumeroHebergement) const {
  if (FIdentificateurDonne) {
    switch (ARang) {
      case 0:
        return std::make_unique<TConstructeurArchiveHQrv>(FNomFichierBase, FIdentificateurBase,
                                                          ANumeroHebergement);
      case 1:
        return std::make_unique<TConstructeurArchiveHPhotos>(FNomFichierBase, FIdentificateurBase);
      case 2:
        return std::make_unique<TConstructeurArchiveHCourriers>(FNomFichierBase,
                                                                FIdentificateurBase);
      case 3:
        return std::make_unique<TConstructeurArchiveHDocJoints>(FNomFichierBase,
                                                                FIdentificateurBase);
      case 4:
        return std::make_unique<TConstructeurArchiveHDocJointEtablissement>(FNomFichierBase,
                                                                            FIdentificateurBase);
      default:
        return std::make_unique<TConstructeurArchiveHDocJointEleve>(FNomFichierBase,
                                                                    FIdentificateurBase);
    }
  }
  switch (ARang) {
    case 0:
      return std::make_unique<TConstructeurArchiveHQrv>(FBaseXiSco, FNomFichierBase,
                                                        ANumeroHebergement);
    case 1:
      return std::make_unique<TConstructeurArchiveHPhotos>(FBaseXiSco, FNomFichierBase);
    case 2:
      return std::make_unique<TConstructeurArchiveHCourriers>(FBaseXiSco, FNomFichierBase);
    case 3:
      return std::make_unique<TConstructeurArchiveHDocJoints>(FBaseXiSco, FNomFichierBase);
    case 4:
      return std::make_unique<TConstructeurArchiveHDocJointEtablissement>(FBaseXiSco,
                                                                          FNomFichierBase);
    default:
      return std::make_unique<TConstructeurArchiveHDocJointEleve>(FBaseXiSco, FNomFichierBase);
  }
}

TypeStatutRetourGeneration TTraitementGenerationFichiersHebergement::GenererFichiers(
    const UString& AChemin, const UString& ANumeroHebergement, bool AEcraseFichiersExistants,
    TArrayDetailFichierGenereH& ADetails, IProgression* AProgression) {
  std::array<UString, 6> LFichiers;
  LFichiers[0] = TPath::Make(AChemin, NomFichierHQrv());
  for (size_t i = 0; i < 5; ++i) LFichiers[i + 1] = TPath::Make(AChemin, FNomsFichiers[i]);
  if (!AEcraseFichiersExistants) {
    bool LTous = true;
    for (const UString& f : LFichiers) LTous = LTous && TFile::Exists(f);
    if (LTous) return SRG_FichiersExistants;
  }
  // -1: not built (yet); the files built without entries go.
  std::array<int32_t, 5> LNombres;
  LNombres.fill(-1);
  auto SupprimerVides = [&] {
    for (size_t i = 0; i < 5; ++i)
      if (LNombres[i] == 0) TFile::Delete(LFichiers[i + 1]);
  };
  try {
    for (size_t r = 0; r < 6; ++r) {
      if (AProgression)
        AProgression->SetTexteInfoProgression(
            Format(RS_HEBGenerationFichier, {TPath::ExtractFileName(LFichiers[r])}));
      std::unique_ptr<TConstructeurArchive> c = CreerConstructeur(r, ANumeroHebergement);
      c->LancerConstruction(LFichiers[r]);
      if (r > 0)
        LNombres[r - 1] = c->NombreFichiersArchives() - 1;  // the descriptor is not an element
    }
  } catch (...) {
    if (AProgression) AProgression->Masquer();
    SupprimerVides();
    throw;
  }
  for (size_t i = 0; i < 5; ++i) ADetails[i] = {FNomsFichiers[i], LNombres[i]};
  if (AProgression) AProgression->Masquer();
  SupprimerVides();
  return SRG_OK;
}

}  // namespace tessaron
