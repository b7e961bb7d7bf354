/*
 * Fills in a short-lived dialog object, runs it, and copies the choice back to the caller's
 * variables once it is accepted. The open and save choosers share ChoisirFichierAvec, so name,
 * folder, filter and options are set in one place; EnregistrerLeFichierSous wraps it with name
 * cleaning and the creation and removal of folders. The state kept between calls is the URL
 * opener, which InstallerOuvreurUrl swaps and OuvertureExplorateur calls.
 */
#include "console/controls/saisies/CvDialogueFichiers.h"

#include <sys/stat.h>

#include <QCheckBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QUrl>
#include <cerrno>

#include "console/controls/dessin/ConversionQt.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

namespace {

// Built on the first call and handed out by reference, so that InstallerOuvreurUrl can replace the
// very function OuvertureExplorateur will call.
TCvDialogueFichiers::TOuvreurUrl& OuvreurUrl() {
  static TCvDialogueFichiers::TOuvreurUrl LOuvreur = [](const UString& AUrl) {
    return QDesktopServices::openUrl(QUrl(VersQString(AUrl)));
  };
  return LOuvreur;
}

std::string NatifDialogueFichiers(UStringView AChemin) {
  return TPath::VersNatif(AChemin);
}

// The size test spares the last character: "/" stays "/" while "/a/b//" becomes "/a/b".
// EnregistrerLeFichierSous can then add its own "/" and compare folders as text.
UString SansSeparateurFinalDialogue(UString AChemin) {
  while (AChemin.size() > 1 && (AChemin.back() == u'/' || AChemin.back() == u'\\'))
    AChemin.pop_back();
  return AChemin;
}

bool EstDossierDialogueFichiers(const UString& AChemin) {
  struct stat LEtat {};
  return !AChemin.empty() &&
         SystemeFichiers().EtatChemin(NatifDialogueFichiers(AChemin), &LEtat) == 0 &&
         S_ISDIR(LEtat.st_mode);
}

// Creates AChemin and the missing folders above it; ACrees receives those
// made here, the highest first. False when it is not a folder afterwards.
bool CreerDossiersDialogue(const UString& AChemin, std::vector<std::string>& ACrees) {
  const std::string LNatif = NatifDialogueFichiers(AChemin);
  // The search starts at 1 to step over a leading "/": "/a/b" gives "/a", then, with no further
  // "/", the whole path. A creation that fails, as for a folder already there, is left out of
  // ACrees and the walk goes on; the check after the loop decides.
  for (size_t LFin = LNatif.find('/', 1);; LFin = LNatif.find('/', LFin + 1)) {
    const std::string LPartie = LNatif.substr(0, LFin);
    if (!LPartie.empty() && SystemeFichiers().CreerDossier(LPartie, 0777) == 0)
      ACrees.push_back(LPartie);
    if (LFin == std::string::npos) break;
  }
  return EstDossierDialogueFichiers(AChemin);
}

// ANomFile's folder, else AInitialRep; its name part; the options, title
// and default extension; then the dialog.
bool ChoisirFichierAvec(TOpenDialog& ADialogue, UString& ANomFile, const UString& AFilter,
                        const UString& AExtension, const UString& AInitialRep,
                        const UString& ATitre, TOpenOptions AOptions) {
  ADialogue.DefaultExt = AExtension;
  ADialogue.Filter = AFilter;
  const UString LDossier = TPath::ExtractFilePath(ANomFile);
  ADialogue.InitialDir = LDossier.empty() ? AInitialRep : LDossier;
  ADialogue.FileName = TPath::ExtractFileName(ANomFile);
  if (!ATitre.empty()) ADialogue.Title = ATitre;
  ADialogue.Options = AOptions;
  if (!ADialogue.Execute()) return false;
  // Written on acceptance alone, so a cancelled dialog leaves the caller's name as it was.
  ANomFile = ADialogue.FileName;
  return true;
}

// One leading dot is removed: ".zip" gives "zip", while "zip" and an empty text come back
// unchanged.
UString ExtensionSansPoint(const UString& AExtension) {
  return !AExtension.empty() && AExtension.front() == u'.' ? AExtension.substr(1) : AExtension;
}

}  // namespace

bool TCvDialogueFichiers::ChoisirRepertoire(UString& ANomPath, const UString& ATitre,
                                            const UString& ALabelButton, QWidget* AOwner,
                                            bool AActualiseCurrentDir) {
  TChoixRepertoireDialog LDialogue(AOwner);
  LDialogue.ActualiseCurrentDir = AActualiseCurrentDir;
  LDialogue.InitialDir = ANomPath;
  LDialogue.LabelToButtonAction = ALabelButton;
  if (!ATitre.empty()) LDialogue.Title = ATitre;
  if (!LDialogue.Execute()) return false;
  ANomPath = LDialogue.FullPath;
  return true;
}

bool TCvDialogueFichiers::ChoisirFichier(UString& ANomFile, const UString& AFilter,
                                         const UString& AExtension, const UString& AInitialRep,
                                         const UString& ATitre, const UString& ALabelButton,
                                         TOpenOptions AOptions, QWidget* AOwner) {
  // Without a label no handler is passed, so OnShow stays unset and the button keeps the toolkit's
  // text.
  TCustomizeOpenDialog LDialogue(
      AOwner, ALabelButton,
      ALabelButton.empty() ? nullptr : &TCustomizeOpenDialog::EcrireTexteBoutonOK);
  return ChoisirFichierAvec(LDialogue, ANomFile, AFilter, AExtension, AInitialRep, ATitre,
                            AOptions);
}

bool TCvDialogueFichiers::ChoisirFichierPourSauvegarde(UString& ANomFile, const UString& AFilter,
                                                       const UString& AExtension,
                                                       const UString& AInitialRep,
                                                       const UString& ATitre,
                                                       const UString& ALabelButton,
                                                       TOpenOptions AOptions, QWidget* AOwner) {
  TCustomizeSaveDialog LDialogue(
      AOwner, ALabelButton,
      ALabelButton.empty() ? nullptr : &TCustomizeOpenDialog::EcrireTexteBoutonOK);
  return ChoisirFichierAvec(LDialogue, ANomFile, AFilter, ExtensionSansPoint(AExtension),
                            AInitialRep, ATitre, AOptions);
}

bool TCvDialogueFichiers::ChoisirFichierPourSauvegardeAvecBoitesACocher(
    UString& ANomFile, const UString& AFilter, const UString& AExtension, const UString& AGBTitre,
    const std::vector<UString>& ATitres, std::vector<bool>& AChecked, const UString& AInitialRep,
    const UString& ATitre, TOpenOptions AOptions, QWidget* AOwner) {
  // The compaction dialog is reused for its check boxes: its row for the base is left out and its
  // four preset boxes give way to those of ATitres.
  TParametreZipSaveDialog LDialogue(AOwner);
  LDialogue.PanelHautVisible = false;
  LDialogue.SetNombreDeParametre(static_cast<int32_t>(std::min<size_t>(ATitres.size(), 10)));
  LDialogue.PanelMilieuVisible = LDialogue.NombreDeParametre() > 0;
  // LCases cannot exceed ATitres.size(), so ATitres[n - 1] stays in range; boxes count from 1,
  // vectors from 0.
  const int32_t LCases = std::min(LDialogue.NombreDeParametre(), 6);
  // Execute calls OnShow after Montrer, so this title replaces the one Montrer has just written.
  // The captures by reference hold because LDialogue lives no longer than this call. An AChecked
  // shorter than ATitres leaves the remaining boxes unchecked.
  LDialogue.OnShow = [&](TOpenDialog&) {
    LDialogue.GroupBoxParametres()->setTitle(VersQString(AGBTitre));
    for (int32_t n = 1; n <= LCases; ++n) {
      LDialogue.Parametre(n)->setText(VersQString(ATitres[n - 1]));
      LDialogue.Parametre(n)->setChecked(static_cast<size_t>(n - 1) < AChecked.size() &&
                                         AChecked[n - 1]);
    }
  };
  if (!ChoisirFichierAvec(LDialogue, ANomFile, AFilter, ExtensionSansPoint(AExtension), AInitialRep,
                          ATitre, AOptions))
    return false;
  // AChecked grows but never shrinks: with three titles and one state given it ends with three
  // entries, while entries past LCases keep their values.
  if (AChecked.size() < static_cast<size_t>(LCases)) AChecked.resize(LCases, false);
  for (int32_t n = 1; n <= LCases; ++n) AChecked[n - 1] = LDialogue.Parametre(n)->isChecked();
  return true;
}

UString TCvDialogueFichiers::NettoyerNomFichier(UStringView ANomFichier) {
  static constexpr std::u16string_view KRetires = u"?*,\"~/\\<>:|";
  UString r;
  // Replacement comes before the removal test: a non-ASCII character becomes "?", which KRetires
  // then drops. "été 2024" thus gives "t_2024", and a name made of such characters alone gives an
  // empty text.
  for (char16_t c : ANomFichier) {
    if (c > 0x7F) c = u'?';
    if (c == u' ') c = u'_';
    if (KRetires.find(c) == std::u16string_view::npos) r += c;
  }
  return r;
}

bool TCvDialogueFichiers::EnregistrerLeFichierSous(UString& ANomRepertoire, UString& ANomFichier,
                                                   bool AConfirmationEcrasement,
                                                   const UString& ATypeFichier,
                                                   const UString& AExtension) {
  // Declared outside the try so that folders made before an exception can still be removed after
  // it.
  std::vector<std::string> LCrees;
  UString LDossier;
  bool LResultat = false;
  UString LChoisi;
  try {
    ANomFichier = NettoyerNomFichier(ANomFichier);
    LDossier = SansSeparateurFinalDialogue(ANomRepertoire);
    if (!EstDossierDialogueFichiers(LDossier) &&
        (LDossier.empty() || !CreerDossiersDialogue(LDossier, LCrees))) {
      // The application's folder for that kind of file.
      const IPtr<IInformationApplication> LInfo = GetInformationApplication();
      LDossier = LInfo ? SansSeparateurFinalDialogue(LInfo->GetRepertoire(1, 0, ATypeFichier, 0))
                       : UString();
      // LDossier left empty here means that no dialog is shown and the result is false.
      if (LDossier.empty() || !CreerDossiersDialogue(LDossier, LCrees)) LDossier.clear();
    }
    if (!LDossier.empty()) {
      const UString LTitre =
          UString(u"Enregistrer les fichiers") + u" *" + AExtension + u" " + u"sous" + u" :";
      const UString LFiltre = UString(u"Fichiers") + u" " + ATypeFichier + u"|*" + AExtension;
      TOpenOptions LOptions = ofHideReadOnly | ofEnableSizing;
      if (AConfirmationEcrasement) LOptions |= ofOverwritePrompt;
      UString LNom = ANomFichier;
      if (ChoisirFichierPourSauvegarde(LNom, LFiltre, ATypeFichier, LDossier + u"/", LTitre, {},
                                       LOptions, nullptr)) {
        LChoisi = SansSeparateurFinalDialogue(TPath::ExtractFilePath(LNom));
        UString LBase = TPath::ExtractFileName(LNom);
        const UString LFin = u"." + AExtension;
        // The comparison is case-sensitive and takes off one ending: with AExtension "csv",
        // "lot.csv" gives "lot" and "lot.CSV" stays whole.
        if (LBase.size() >= LFin.size() &&
            LBase.compare(LBase.size() - LFin.size(), LFin.size(), LFin) == 0)
          LBase.resize(LBase.size() - LFin.size());
        ANomFichier = LBase;
        LResultat = true;
      }
    }
  } catch (const std::exception&) {
    // An exception counts as a cancelled choice, and the removal of folders below still runs.
    LResultat = false;
    LChoisi.clear();
  }
  // Folders made here go again, when still empty, unless the choice is in them.
  const bool LDedans = LResultat && (LChoisi == LDossier || LChoisi.starts_with(LDossier + u"/"));
  // The deepest folder goes first, "/a/b/c" before "/a/b", since a parent still holding it could
  // not be removed. The "/" added in the prefix test keeps "/a/bc" from passing as inside "/a/b".
  if (!LDedans)
    for (auto LCree = LCrees.rbegin(); LCree != LCrees.rend(); ++LCree)
      SystemeFichiers().SupprimerDossier(*LCree);
  ANomRepertoire = LResultat ? LChoisi : UString();
  return LResultat;
}

bool TCvDialogueFichiers::SupprimerFichierExistant(const UString& ANomFichier) {
  if (ANomFichier.empty()) return false;
  const std::string LChemin = NatifDialogueFichiers(ANomFichier);
  struct stat LEtat {};
  // The entry itself: a link goes, whatever it points to; a folder is no file.
  if (SystemeFichiers().EtatLien(LChemin, &LEtat) != 0 || S_ISDIR(LEtat.st_mode)) return false;
  return SystemeFichiers().Supprimer(LChemin) == 0;
}

void TCvDialogueFichiers::OuvertureExplorateur(const UString& ARepertoire) {
  OuvreurUrl()(DepuisQString(QUrl::fromLocalFile(VersQString(ARepertoire)).toString()));
}

UString TCvDialogueFichiers::ConstruireChaineFiltre(
    const std::vector<TypeDefinitionFiltre>& ATableauFiltre) {
  UString r;
  for (const TypeDefinitionFiltre& f : ATableauFiltre) {
    // A separator goes before each entry but the first. {"Texte", ".txt"} and {"Image", ".png"}
    // give "Texte (*.txt)|*.txt|Image (*.png)|*.png", the pairs that FiltresBoiteFichiers splits
    // again.
    if (!r.empty()) r += u'|';
    r += f.Titre + u" (*" + f.Extension + u")|*" + f.Extension;
  }
  return r;
}

TCvDialogueFichiers::TOuvreurUrl TCvDialogueFichiers::InstallerOuvreurUrl(TOuvreurUrl AOuvreur) {
  // The value returned lets the caller put the previous function back. AOuvreur must hold a
  // function, as OuvertureExplorateur calls it without a test.
  return std::exchange(OuvreurUrl(), std::move(AOuvreur));
}

}  // namespace tessaron
