// The one place through which the console asks for a folder or a file
// (TCvDialogueFichiers, class operations over the dialogs of CvDialogues.h),
// with the filter strings, the choice of a name to save a set of files
// under, the removal of a file and the opening of a folder in the desktop's
// file manager. Chosen folders end with "/". Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "console/controls/saisies/CvDialogues.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

class QWidget;

namespace tessaron {

struct TypeDefinitionFiltre {
  UString Titre;
  UString Extension;  // with its dot
  void Init(const UString& ATitre, const UString& AExtension) {
    Titre = ATitre;
    Extension = AExtension;
  }
};

class TCvDialogueFichiers : public TClasseNonInstanciable {
 public:
  // A folder; true with ANomPath the chosen folder (ending with "/"); with
  // AActualiseCurrentDir it becomes the process's current folder.
  static bool ChoisirRepertoire(UString& ANomPath, const UString& ATitre,
                                const UString& ALabelButton, QWidget* AOwner,
                                bool AActualiseCurrentDir);
  // A file to open (to save): the dialog starts in ANomFile's folder, else
  // in AInitialRep, on ANomFile's name; true with ANomFile the choice.
  static bool ChoisirFichier(UString& ANomFile, const UString& AFilter, const UString& AExtension,
                             const UString& AInitialRep, const UString& ATitre,
                             const UString& ALabelButton, TOpenOptions AOptions, QWidget* AOwner);
  static bool ChoisirFichierPourSauvegarde(UString& ANomFile, const UString& AFilter,
                                           const UString& AExtension, const UString& AInitialRep,
                                           const UString& ATitre, const UString& ALabelButton,
                                           TOpenOptions AOptions, QWidget* AOwner);
  // A file to save with up to six option check boxes titled ATitres (their
  // states in AChecked, written back on OK).
  static bool ChoisirFichierPourSauvegardeAvecBoitesACocher(
      UString& ANomFile, const UString& AFilter, const UString& AExtension, const UString& AGBTitre,
      const std::vector<UString>& ATitres, std::vector<bool>& AChecked, const UString& AInitialRep,
      const UString& ATitre, TOpenOptions AOptions, QWidget* AOwner);
  // The folder and base name to save a set of files under (AExtension
  // without dot). ANomFichier is cleaned first; ANomRepertoire is created
  // when missing (else the application's folder for ATypeFichier), and a
  // folder created here is removed again when the choice is cancelled or
  // lies elsewhere. True with ANomRepertoire (no trailing "/") and
  // ANomFichier (without ".<AExtension>"); false with ANomRepertoire empty.
  static bool EnregistrerLeFichierSous(UString& ANomRepertoire, UString& ANomFichier,
                                       bool AConfirmationEcrasement, const UString& ATypeFichier,
                                       const UString& AExtension);
  // ANomFichier cleaned as EnregistrerLeFichierSous does: characters
  // outside ASCII become "?", spaces "_", and ? * , " ~ / \ < > : | go.
  static UString NettoyerNomFichier(UStringView ANomFichier);
  // Deletes the file ANomFichier; a symbolic link of that name is removed,
  // never what it points to. False when there was none or it stays.
  static bool SupprimerFichierExistant(const UString& ANomFichier);
  // Opens the folder in the desktop's file manager.
  static void OuvertureExplorateur(const UString& ARepertoire);
  // "<Titre> (*<Extension>)|*<Extension>" per entry, joined by "|".
  static UString ConstruireChaineFiltre(const std::vector<TypeDefinitionFiltre>& ATableauFiltre);

  // What opens a folder (a URL "file://..."); the desktop's by default,
  // replaced by tests. Returns the previous one.
  using TOuvreurUrl = std::function<bool(const UString& AUrl)>;
  static TOuvreurUrl InstallerOuvreurUrl(TOuvreurUrl AOuvreur);
};

}  // namespace tessaron
