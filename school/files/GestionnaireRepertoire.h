// The directory manager of the server: named directories (a code such as
// "PHOTO" or "BASECOURANTE", a category, an absolute path) kept in the
// application settings (section "REPERTOIRES"), the substitution of codes
// ("|PHOTO|\x.jpg") and paths both ways, and the XML listing of the base
// files and archives found below the directories of given categories. One
// instance lives in the server process, registered in the service locator
// under IGestionnaireRepertoire. Used from the main thread.
//
// Stored paths keep the system's form, "\" separating the components after
// a directory; a directory's own path is a Linux path. Codes compare without
// regard to case, paths exactly.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

struct TInfosRepertoire {
  UString FCode;
  UString FCategorie;
  UString FPathAbsolu;  // without a trailing separator
};

class TGestionnaireRepertoire : public TObjetInterfacable, public virtual IGestionnaireRepertoire {
 public:
  TS_CLASSE(TGestionnaireRepertoire, TObjetInterfacable)
  TS_INTERFACES(IGestionnaireRepertoire)
  // AExtensionBase: the base files (".kiv"); AExtensionsArchives: the zip
  // archives that may hold one (".hqrv", ".zip"); AExtensionsFichiers: the
  // other files listed (".sauv", ".arch"). All compared in lower case.
  // Without settings the table is neither loaded nor saved.
  TGestionnaireRepertoire(const UString& AExtensionBase,
                          const std::vector<UString>& AExtensionsArchives,
                          const std::vector<UString>& AExtensionsFichiers,
                          IPtr<IPersistanceParametresApplicatif> AParametres);

  void DefinirRepertoire(const UString& ACode, const UString& ACategorie, const UString& AChemin,
                         bool ASansSauvegarde) override;
  // Removes the code (nothing when unknown), then saves.
  void SupprimerRepertoire(const UString& ACode) override;
  void GetRepertoire(const UString& ACode, UString& AChemin) override;
  // "|CODE|" of the lowest code whose category equals ACategorie without
  // regard to case; empty when none.
  void GetCodeCategorie(const UString& ACategorie, UString& ATexte) override;
  // The text between the first character and the next "|"; empty without one.
  void ExtraireCode(const UString& ATexte, UString& ACode) override;
  // Every "|CODE|\" (any case) of the first directory, in code order, that
  // changes the text becomes its path followed by "\".
  void RemplacerCodeParChemin(const UString& ATexte, UString& AResultat) override;
  // Every path followed by "\" or "/" (exact case) of the first directory, in
  // code order, that changes the text becomes "|CODE|\".
  void RemplacerCheminParCode(const UString& ATexte, UString& AResultat) override;
  // "ROOT" holding, per category that has directories, an element named by
  // the category with one "BASE" per file found below them (CHEMIN with its
  // code, DATECREATION, DATEMODIFICATION, TAILLE). Folders whose name begins
  // with "." and symbolic links are not entered; unreadable folders and
  // archives are left out. Raises EXMLDocError for a category that is not an
  // XML name.
  void ListerBases(const std::vector<UString>& ACategories, UString& AXml) override;
  // Adds the directories of the settings section (those of the defaults
  // alone are ignored) to the table, without saving.
  void ChargerRepertoires() override;

 private:
  void EnregistrerRepertoires();
  void DecrireDossier(int ADossier, const std::string& ANatif, const UString& AChemin,
                      TNoeudXML& AParent);
  void DecrireFichier(const std::string& ANatif, const UString& AChemin, const UString& AExtension,
                      TNoeudXML& AParent);

  std::map<UString, TInfosRepertoire> FRepertoires;  // by code, exact order
  IPtr<IPersistanceParametresApplicatif> FParametres;
  UString FExtensionBase;
  std::set<UString> FExtensionsFichiers;  // with the base-file extension
  std::set<UString> FExtensionsArchives;
};

}  // namespace tessaron
