// The folders an instance of the server declares to its directory manager
// (IGestionnaireRepertoire) so that the base-file administration, the
// backups, the archives, the uploads, the years' bases and the exports find
// their place: each code missing from the manager's table is declared under
// the instance's data folder (the base's folder is "Bases", where the server
// creates its default base), its folder created; codes already declared are
// never changed. Used by the start-up step that creates the manager.
#pragma once

#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

struct IGestionnaireRepertoire;

struct TypeRepertoireInstance {
  UString Code;
  UString Categorie;
  // Relative to the instance's data folder.
  UString Dossier;
};

// The codes, categories and folders of an instance, in declaration order.
const std::vector<TypeRepertoireInstance>& RepertoiresInstance();

// Declares in AGestionnaire every code of RepertoiresInstance() it lacks,
// under ADossierInstance (absolute), and creates those folders; the table
// is saved once, when something was declared. Where an earlier default left
// backups or archives beside the base ("Bases/Sauvegardes", "Bases/Archives"
// holding files: the base's folder joined with the set's sub-folder), the
// base's folder is declared for that code in place of the instance's own,
// so that they stay where the sets find and list them. Answers the codes
// declared.
// A folder that cannot be created is still declared (the operations that
// need it say so). Main thread.
std::vector<UString> DeclarerRepertoiresInstance(IGestionnaireRepertoire& AGestionnaire,
                                                 const UString& ADossierInstance);

}  // namespace tessaron
