// The catalogue operations of the base-file administration (one base file
// at a time, the folders, the list of bases) and the faults of the SOAP port
// type that forwards to it.
#include "school/files/CatalogueFichiersBase.h"

#include <cmath>

#include "database/CheminsAnnexesBase.h"
#include "database/FichierReseau.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/DossiersConnus.h"
#include "school/files/AuxSWGestionFichierBase.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "school/model/settings/GestionnaireRepertoires.h"

namespace tessaron {

namespace {

// Journal categories: HIST takes the entry for a rename or a deletion done, and for a rename
// refused or failed; TRACE takes the detail of an error. A failed deletion is written to TRACE
// only.
constexpr UStringView KCFBHIST = u"HIST";
constexpr UStringView KCFBTRACE = u"TRACE";
constexpr UStringView KCFBBaseCourante = u"BASECOURANTE";
constexpr UStringView KCFBExtensionServeur = u".kiv";
// These are folder codes, not folder names: EstRepertoireReserve asks the folder manager for the
// path behind each one, so a reserved folder may have any name on disk.
constexpr UStringView KCFBRepertoiresReserves[] = {u"BASECOURANTE", u"SAUVEGARDE", u"ARCHIVAGE",
                                                   u"ANCIENNESBASESDETRAVAIL", u"TELECHARGEMENT"};
// Backups and archives younger than this many whole days are kept.
constexpr int32_t KCFBJoursConservation = 15;

TS_RESOURCESTRING(RS_CFBEchec124, u"Échec (n°124) lors de la modification du nom de la base");
TS_RESOURCESTRING(RS_CFBModificationNom, u"Modification du nom de la base %0:s en %1:s");
TS_RESOURCESTRING(RS_CFBBaseInexistante, u"La base n'existe pas");
TS_RESOURCESTRING(RS_CFBNomExistant, u"Le fichier %s existe déjà");
TS_RESOURCESTRING(RS_CFBBaseUtilisee, u"La base %s est la base chargée");
TS_RESOURCESTRING(RS_CFBBaseOuverteAilleurs,
                  u"La base %s est ouverte par un autre programme : fermez-la dans ce "
                  u"programme, puis renommez-la ; rien n'a été modifié");
TS_RESOURCESTRING(RS_CFBBaseNonChargee, u"Base non chargée");
TS_RESOURCESTRING(RS_CFBRepertoireInexistant, u"Répertoire inexistant");
TS_RESOURCESTRING(RS_CFBRepertoireHorsRacine, u"Répertoire hors de la racine des données : %s");
TS_RESOURCESTRING(RS_CFBCodeRefuse, u"Code de répertoire refusé (%s)");
TS_RESOURCESTRING(RS_CFBSuppression, u"Suppression de la base %0:s");
TS_RESOURCESTRING(RS_CFBSuppressionImpossible, u"Suppression de la base %0:s impossible (%1:s)");
TS_RESOURCESTRING(RS_CFBSansRepertoire, u"Impossible de supprimer la base (répertoire inexistant)");
TS_RESOURCESTRING(RS_CFBSansFichier, u"Suppression impossible : la base n'existe pas");
// The 15 is written out in this text, so it has to be changed together with KCFBJoursConservation.
TS_RESOURCESTRING(RS_CFBRecente,
                  u"Les sauvegardes et archives des 15 derniers jours ne sont pas supprimables.");
TS_RESOURCESTRING(RS_CFBFichierNonSupprime, u"Impossible de supprimer le fichier %0:s de la base");
TS_RESOURCESTRING(RS_CFBBaseVide, u"Préparation année suivante sur base vide");
TS_RESOURCESTRING(RS_CFBFichierExistant, u"Fichier déjà existant");

// The folder, absolute, "/" separators, with one trailing "/".
UString RepertoireNormaliseCFB(const UString& ARepertoire) {
  // Trailing separators are all removed before one is put back, so "/data/a", "/data/a/" and
  // "/data/a//" all give "/data/a/" and can be compared as text.
  UString r = AvecObliques(TPath::Expand(ARepertoire));
  while (!r.empty() && r.back() == u'/') r.pop_back();
  return r + u"/";
}

// The same file: same absolute path.
bool MemeFichierCFB(const UString& a, const UString& b) {
  // An empty name matches nothing, not even another empty name; otherwise expanding it could yield
  // a real folder and a false match.
  return !a.empty() && !b.empty() &&
         AvecObliques(TPath::Expand(a)) == AvecObliques(TPath::Expand(b));
}

}  // namespace

// --- Opening and saving.

void TAuxSWGestionFichierBase::ChargerBase(const UString& ANomBase) {
  ChargerBaseAbsolu(FChemins.Absolu(ANomBase));
}

void TAuxSWGestionFichierBase::Enregistrer() {
  // With no current base this does nothing and raises nothing, unlike EcrireCopieBase.
  if (BaseCouranteExiste()) EnregistrerBase();
}

void TAuxSWGestionFichierBase::EnregistrerSous(const UString& ANomFichierChoisi) {
  // Tested before the name is resolved, so without a current base even a name that Absolu would
  // refuse passes silently.
  if (!BaseCouranteExiste()) return;
  EnregistrerBaseSous(FChemins.Absolu(ANomFichierChoisi));
}

// --- Renaming.

void TAuxSWGestionFichierBase::Renommer(const UString& AAncienNom, const UString& ANouveauNom) {
  // The folder code inside the old name decides the whole course: under BASECOURANTE the base is
  // closed, renamed and loaded again, while under another code only the files are renamed.
  const bool LCourante =
      EgalAsciiSansCasse(TCheminsFichiersBase::Code(AAncienNom), KCFBBaseCourante);
  // Refused outright while the server is active, before a name is resolved or a file touched; the
  // refusal is journalled as well as raised.
  if (FServeur && FServeur->EstActif()) {
    Journaliser(UString(KCFBHIST), 2, Charger(RS_CFBEchec124));
    throw Exception(Charger(RS_CFBEchec124));
  }
  // Both names are checked, and the new one must be free, before the base is closed.
  const UString LAncien = FChemins.Absolu(AAncienNom);
  // A base of the current-base folder with the server's own extension
  // (".kiv", the base the server creates) renames as a base and keeps that
  // extension when the new name has none.
  const bool LBaseServeur =
      LCourante && EgalAsciiSansCasse(TPath::ExtractFileExt(LAncien), KCFBExtensionServeur);
  // The new name is joined to the old file's folder, so the base stays in that folder. For an old
  // "x.kiv" of the current-base folder, "Lycee" becomes "Lycee.kiv", while a new name that has an
  // extension is taken as given.
  const UString LNouveau = TCheminsFichiersBase::JoindreNom(
      TPath::ExtractFilePath(LAncien), LBaseServeur && TPath::ExtractFileExt(ANouveauNom).empty()
                                           ? ANouveauNom + UString(KCFBExtensionServeur)
                                           : ANouveauNom);
  // A new name that resolves to the old file itself is let through, since the file found there is
  // the one being renamed.
  if (TPath::Exists(LNouveau) && !MemeFichierCFB(LAncien, LNouveau))
    throw Exception(Format(RS_CFBNomExistant, {ANouveauNom}));
  // The loaded base can also be reached through another folder code. That path neither closes nor
  // reloads it, so renaming here would move the files from under the open base.
  if (!LCourante && BaseCouranteChargee() && MemeFichierCFB(FichierBaseCourante(), LAncien))
    throw Exception(Format(RS_CFBBaseUtilisee, {AAncienNom}));
  // When the close does not go through, the rename is dropped without an exception or a journal
  // entry, and no file has been touched.
  if (LCourante && !FermerBaseCourante()) return;
  const UString LTexte =
      Format(RS_CFBModificationNom, {MarquerChemin(LAncien), MarquerChemin(LNouveau)});
  // The error is held as text instead of being raised at once, because the current base is closed
  // by now and must be loaded again first.
  UString LEchec;
  try {
    RenommerFichiersBase(LAncien, LNouveau, LBaseServeur);
    Journaliser(UString(KCFBHIST), 0, LTexte);
  } catch (const std::exception& e) {
    LEchec = MessageDe(e);
    Journaliser(UString(KCFBHIST), 2, LTexte);
    Journaliser(UString(KCFBTRACE), 2, LEchec);
  }
  // A failed rename reloads the base under its old name and reports the failure.
  if (LCourante) ChargerBaseAbsolu(LEchec.empty() ? LNouveau : LAncien);
  // Raised last, once the old base is loaded again. Only the message survives: the caller receives
  // a plain Exception whatever type the rename raised.
  if (!LEchec.empty()) throw Exception(LEchec);
}

// ABaseServeur exempts the server's own ".kiv" file from the test on the kind of file, which is
// made from the extension alone.
void TAuxSWGestionFichierBase::RenommerFichiersBase(const UString& AAncien, const UString& ANouveau,
                                                    bool ABaseServeur) {
  if (!TFile::Exists(AAncien)) throw Exception(Charger(RS_CFBBaseInexistante));
  if (!ABaseServeur && GenreFichier(TPath::ExtractFileExt(AAncien)) != KGenreBase) return;
  // Tested before the first file is moved, so this error leaves the base and its companion folder
  // under their old name.
  if (TFichierReseau::EstOuvertAilleurs(AAncien))
    throw Exception(Format(RS_CFBBaseOuverteAilleurs, {TPath::ExtractFileName(AAncien)}));
  RenommerBaseEtDossierAnnexe(AAncien, ANouveau);
}

// --- Copy, list, identity card.

std::vector<uint8_t> TAuxSWGestionFichierBase::EcrireCopieBase() {
  if (!BaseCouranteExiste()) throw Exception(Charger(RS_CFBBaseNonChargee));
  return CopieBaseCourante();
}

// Without a folder manager the list is an empty string, not an error.
UString TAuxSWGestionFichierBase::GetBases(const std::vector<UString>& ACategories) {
  UString r;
  if (FChemins.Gestionnaire()) FChemins.Gestionnaire()->ListerBases(ACategories, r);
  return r;
}

UString TAuxSWGestionFichierBase::GetCarteIdentiteBase(const UString& ANomFichierBase) {
  return LireCarteIdentite(FChemins.Absolu(ANomFichierBase), ANomFichierBase);
}

// --- Folders.

void TAuxSWGestionFichierBase::GererRepertoire(const UString& ACode, const UString& ACategorie,
                                               const UString& ACheminAbsolu) {
  // A code may not be empty or contain "|", "\" or "/": "A/B" is refused with ECheminRefuse,
  // before the path is looked at.
  if (ACode.empty() || ACode.find(u'|') != UString::npos || ACode.find(u'\\') != UString::npos ||
      ACode.find(u'/') != UString::npos)
    throw ECheminRefuse(Format(RS_CFBCodeRefuse, {ACode}));
  // Only a path starting with "/" is accepted; a relative one gets the same error as a folder that
  // does not exist.
  if (ACheminAbsolu.empty() || ACheminAbsolu[0] != u'/' || !TDirectory::Exists(ACheminAbsolu))
    throw Exception(Charger(RS_CFBRepertoireInexistant));
  // The server writes uploads there as its own user: a folder below the
  // data root only, its links resolved (a link may not lead out of it).
  std::string LReel, LRacine;
  if (!SystemeFichiers().CheminReel(VersUtf8(ACheminAbsolu), LReel))
    throw Exception(Charger(RS_CFBRepertoireInexistant));
  // The root is resolved too, otherwise a root that is itself a link would never match. The added
  // "/" stops a mere common prefix: with root "/data", "/data/x" and "/data" itself pass, while
  // "/data2" is refused.
  if (!SystemeFichiers().CheminReel(VersUtf8(RepertoireRacineDonnees()), LRacine) ||
      (LReel != LRacine && !LReel.starts_with(LRacine + "/")))
    throw ECheminRefuse(Format(RS_CFBRepertoireHorsRacine, {ACheminAbsolu}));
  // The resolved path is registered, not the one received, so a link redirected later does not
  // change where the code leads.
  if (FChemins.Gestionnaire())
    FChemins.Gestionnaire()->DefinirRepertoire(ACode, ACategorie, DepuisUtf8(LReel), false);
}

void TAuxSWGestionFichierBase::SupprimerRepertoire(const UString& ACode) {
  if (FChemins.Gestionnaire()) FChemins.Gestionnaire()->SupprimerRepertoire(ACode);
}

bool TAuxSWGestionFichierBase::EstRepertoireReserve(const UString& ARepertoire) {
  // Without a folder manager no folder counts as reserved.
  if (!FChemins.Gestionnaire()) return false;
  const UString LRepertoire = RepertoireNormaliseCFB(ARepertoire);
  for (UStringView LCode : KCFBRepertoiresReserves) {
    UString LChemin;
    FChemins.Gestionnaire()->GetRepertoire(UString(LCode), LChemin);
    // A code that yields no path is skipped: normalising an empty path would give a folder that
    // nobody configured.
    if (!LChemin.empty() && RepertoireNormaliseCFB(LChemin) == LRepertoire) return true;
  }
  return false;
}

// --- Deleting.

void TAuxSWGestionFichierBase::SupprimerBase(const UString& ACheminRelatifBase) {
  try {
    SupprimerFichiersBase(FChemins.Absolu(ACheminRelatifBase));
    Journaliser(UString(KCFBHIST), 0,
                Format(RS_CFBSuppression, {MarquerChemin(ACheminRelatifBase)}));
  } catch (const std::exception& e) {
    // Whatever fails, a refused path included, is journalled under the name received, then raised
    // again as a plain Exception whose text carries the name passed through
    // NomSansNumeroSauvegarde.
    const UString LMessage = MessageDe(e);
    Journaliser(UString(KCFBTRACE), 2,
                Format(RS_CFBSuppressionImpossible, {MarquerChemin(ACheminRelatifBase), LMessage}));
    throw Exception(Format(RS_CFBSuppressionImpossible,
                           {MarquerChemin(NomSansNumeroSauvegarde(ACheminRelatifBase)), LMessage}));
  }
}

void TAuxSWGestionFichierBase::SupprimerFichiersBase(const UString& AFichier) {
  const UString LRepertoire = TPath::ExtractFilePath(AFichier);
  if (!TDirectory::Exists(LRepertoire)) throw Exception(Charger(RS_CFBSansRepertoire));
  if (!TFile::Exists(AFichier)) throw Exception(Charger(RS_CFBSansFichier));
  const int32_t LGenre = GenreFichier(TPath::ExtractFileExt(AFichier));
  // The current base is refused whichever folder code led to it, since the comparison is made on
  // absolute paths.
  if (BaseCouranteExiste() && MemeFichierCFB(FichierBaseCourante(), AFichier))
    throw Exception(Format(RS_CFBBaseUtilisee, {TPath::ExtractFileName(AFichier)}));
  if (LGenre == KGenreSauvegarde || LGenre == KGenreArchive) {
    // Dates count in days, and the age is rounded down: 15.9 days gives 15 and the file is kept,
    // 16.0 gives 16 and it may go. A creation date in the future gives a negative age, so that
    // file is kept too.
    const double LJours = std::floor(Maintenant() - TFile::CreationTime(AFichier));
    if (LJours <= KCFBJoursConservation) throw Exception(Charger(RS_CFBRecente));
  }
  const UString LNom = TPath::ExtractFileName(AFichier);
  // Archives and hosting files are deleted as a single file; the other kinds go with their
  // companion folder.
  if (LGenre == KGenreArchive || LGenre == KGenreHebergement) {
    if (!TFichierReseau::SupprimerFichier(AFichier))
      throw Exception(Format(RS_CFBFichierNonSupprime, {LNom}));
  } else {
    // Every file of a base or backup must go: one that stays is reported.
    if (!SupprimerBaseEtDossierAnnexe(AFichier) || TPath::Exists(AFichier) ||
        TPath::Exists(DossierAnnexe(AFichier)))
      throw Exception(Format(RS_CFBFichierNonSupprime, {LNom}));
  }
  // Reached only once the file is gone. The reserved folders stay even when this was their last
  // file, because their codes still lead to them.
  if (!EstRepertoireReserve(LRepertoire)) TDirectory::Delete(LRepertoire, false);
}

// --- The faults of the port type.

TFauteSWGestionFichierBase FauteDeExceptionCourante() {
  TFauteSWGestionFichierBase f;
  try {
    // Rethrows the exception being handled in order to sort it by type, so this function must be
    // called from inside a catch block; with no exception in flight the program terminates. The
    // first matching handler wins, so the specific types have to stay above Exception, and
    // Exception above std::exception.
    throw;
  } catch (const TExceptionPreparationAnneeSuivanteSurBaseVide&) {
    f.Classe = u"REPreparationASSurBaseVide";
    f.Message = Charger(RS_CFBBaseVide);
    f.Code = u"1001";
  } catch (const TExceptionFichierExistant& e) {
    f.Classe = u"REFichierDejaExistantAvecDate";
    f.Message = Charger(RS_CFBFichierExistant);
    f.Code = u"1000";
    // Only this handler sets the date itself, and the flag tells the reader of the fault that
    // DateFichier is meaningful.
    f.AvecDateFichier = true;
    f.DateFichier = e.DateFichier();
  } catch (const TExceptionBasePublieeNonChargee& e) {
    f.Classe = e.NomClasse();
    f.Message = e.Message();
    f.Code = e.CodeErreur();
  } catch (const ESWGestionFichierBase& e) {
    // This exception already carries a complete fault, which is taken over whole.
    f = e.Faute();
  } catch (const Exception& e) {
    // Code keeps its initial value here, as it does for std::exception: these faults are told
    // apart by class and message.
    f.Classe = e.NomClasse();
    f.Message = e.Message();
  } catch (const std::exception& e) {
    f.Classe = u"Exception";
    f.Message = MessageDe(e);
  }
  return f;
}

}  // namespace tessaron
