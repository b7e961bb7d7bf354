// The directory manager as the school model sees it: the interface that the
// server's manager implements (folders registered under codes such as
// "ARCHIVAGE" and "SAUVEGARDE") and its lookup in the service locator. The
// model only reads folders from it; a process without manager answers
// empty folders.
#pragma once

#include <vector>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IGestionnaireRepertoire : public virtual IInterface {
  TS_INTERFACE(IGestionnaireRepertoire, "{4CB5C01A-2CE1-4A6D-A918-1B2FACA6E636}");
  // Stores the folder (less one trailing "\") under the code, creating the
  // entry when missing; saves the table unless ASansSauvegarde.
  virtual void DefinirRepertoire(const UString& ACode, const UString& ACategorie,
                                 const UString& AChemin, bool ASansSauvegarde) = 0;
  virtual void SupprimerRepertoire(const UString& ACode) = 0;
  // The folder of the code, empty when unknown.
  virtual void GetRepertoire(const UString& ACode, UString& AChemin) = 0;
  virtual void GetCodeCategorie(const UString& ACategorie, UString& ATexte) = 0;
  virtual void ExtraireCode(const UString& ATexte, UString& ACode) = 0;
  virtual void RemplacerCodeParChemin(const UString& ATexte, UString& AResultat) = 0;
  virtual void RemplacerCheminParCode(const UString& ATexte, UString& AResultat) = 0;
  virtual void ListerBases(const std::vector<UString>& ACategories, UString& AXml) = 0;
  virtual void ChargerRepertoires() = 0;
};

// The manager registered in the service locator; false and nil when there is
// none (or off the main thread).
bool ObtenirGestionnaireRepertoire(IPtr<IGestionnaireRepertoire>& AGestionnaire);

// The folder registered for ACle, empty without manager.
UString RepertoireDuGestionnaire(const UString& ACle);

}  // namespace tessaron
