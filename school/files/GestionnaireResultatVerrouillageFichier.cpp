/*
 * Turns the failure to open a base's file into an exception that says why, or lets the next
 * opening mode be tried. The server and auxiliary handlers share LeverResultat for the wording and
 * always raise, while the users-file handler returns as long as a mode remains and words its own
 * message. The reason is worked out after the failure: a missing file means no right to write it,
 * an existing one is tested for read-only, and "in use" is what remains. The raising helpers do
 * not return, so the code after a call to them runs only when their condition was false.
 */
#include "school/files/GestionnaireResultatVerrouillageFichier.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "database/FichierNetBase.h"
#include "database/NetBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_BaseEnLectureSeule, u"la base %s est en lecture seule.");
TS_RESOURCESTRING(RS_BaseEnCoursDUtilisation, u"la base %s est en cours d'utilisation.");
TS_RESOURCESTRING(RS_PasDeDroitsEcritureFichier,
                  u"Vous ne possédez pas les droits permettant d'écrire le fichier %s");
TS_RESOURCESTRING(RS_FichierEnLectureSeule, u"Le fichier %s est en lecture seule.");
TS_RESOURCESTRING(RS_FichierEnCoursDUtilisation, u"Le fichier %s est en cours d'utilisation.");

// The effective group is tested apart because getgroups need not include it in its list.
bool GroupeDuProcessusVerrouillage(gid_t AGroupe) {
  if (AGroupe == ::getegid()) return true;
  // Called with 0, getgroups returns the count without filling anything, which gives the size for
  // the second call. Should that one fail, m is -1 and the loop does not run.
  const int n = ::getgroups(0, nullptr);
  if (n <= 0) return false;
  std::vector<gid_t> LGroupes(static_cast<size_t>(n));
  const int m = ::getgroups(n, LGroupes.data());
  for (int i = 0; i < m; ++i)
    if (LGroupes[static_cast<size_t>(i)] == AGroupe) return true;
  return false;
}

[[noreturn]] void LeverResultatVerrouillageFichier(const UString& AMessage) {
  throw EExceptionVerrouillageFichier(IPtr<IResultat>(Nouveau<TErreur>(AMessage)));
}

}  // namespace

bool FichierVerrouillageEnLectureSeule(const UString& AChemin) {
  struct stat e {};
  // A file that cannot be examined is not reported as read-only, so the callers then word it as in
  // use.
  if (SystemeFichiers().EtatChemin(TPath::VersNatif(AChemin), &e) != 0) return false;
  // The superuser writes anything: for him only a file without any write
  // permission is read-only.
  if (::geteuid() == 0) return (e.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  // Just one class of permissions applies, the first that matches, as in the system's own check.
  // With mode 0464 the owner gets true even though the group may write.
  if (e.st_uid == ::geteuid()) return (e.st_mode & S_IWUSR) == 0;
  if (GroupeDuProcessusVerrouillage(e.st_gid)) return (e.st_mode & S_IWGRP) == 0;
  return (e.st_mode & S_IWOTH) == 0;
}

void TCustomGestionnaireResultatVerrouillageFichier::LeverResultat(TNetBase*,
                                                                   IFichierNetBase* AFichier,
                                                                   bool AAfficher) {
  const UString P = AFichier ? AFichier->GetNomFichier() : UString();
  UString LMessage;
  if (TFile::Exists(P))
    LMessage = Format(
        FichierVerrouillageEnLectureSeule(P) ? RS_BaseEnLectureSeule : RS_BaseEnCoursDUtilisation,
        {P});
  else
    LMessage = Format(RS_PasDeDroitsEcritureFichier, {P});
  if (AAfficher && !FSilencieux) MessageSimpleSansTitre(LMessage);
  LeverResultatVerrouillageFichier(LMessage);
}

void TGestionnaireResultatVerrouillageFichierServeur::EchecOuverture(
    TNetBase* ABase, TypeModeOuvertureFichier AMode, IFichierNetBase* AFichier,
    TypeModeOuvertureFichier AModeSuivant) {
  // LCible also serves as AAfficher below: the target of a save-as may have its message shown, a
  // base in the Creation state raises the same message unshown.
  const bool LCible = ABase && ABase->AEtat(EtatsNetBase::CibleEnregistrerSous);
  if (LCible || (ABase && ABase->AEtat(EtatsNetBase::Creation)))
    LeverResultat(ABase, AFichier, LCible);
  if (AMode == GOF_LectureEcritureExclusive && AModeSuivant == GOF_Aucun)
    LeverResultat(ABase, AFichier, false);
  throw EExceptionVerrouillageFichier();
}

void TGestionnaireResultatVerrouillageFichierAuxiliaire::EchecOuverture(TNetBase* ABase,
                                                                        TypeModeOuvertureFichier,
                                                                        IFichierNetBase* AFichier,
                                                                        TypeModeOuvertureFichier) {
  LeverResultat(ABase, AFichier, false);
}

void TGestionnaireResultatVerrouillageFichierUTI::EchecOuverture(
    TNetBase*, TypeModeOuvertureFichier, IFichierNetBase* AFichier,
    TypeModeOuvertureFichier AModeSuivant) {
  // Returning without raising is what lets the base go on to its next mode.
  if (AModeSuivant != GOF_Aucun) return;
  const UString LChemin = AFichier ? AFichier->GetNomFichier() : UString();
  // The bare name is for the message alone; the tests below need the full path.
  const UString P = TPath::ExtractFileName(LChemin);
  if (!TFile::Exists(LChemin))
    LeverResultatVerrouillageFichier(Format(RS_PasDeDroitsEcritureFichier, {P}));
  LeverResultatVerrouillageFichier(Format(FichierVerrouillageEnLectureSeule(LChemin)
                                              ? RS_FichierEnLectureSeule
                                              : RS_FichierEnCoursDUtilisation,
                                          {P}));
}

}  // namespace tessaron
