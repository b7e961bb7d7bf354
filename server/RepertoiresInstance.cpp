#include "server/RepertoiresInstance.h"

#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvPath.h"
#include "school/model/settings/GestionnaireRepertoires.h"

namespace tessaron {

namespace {

// Without a declared folder, backups and archives went to the base's folder
// joined with their set's sub-folder: when that sub-folder holds files, the
// base's folder stays the code's, so that they are still found there.
UString AncienDossierRI(const UString& ACode, const UString& ADossierInstance) {
  const UString LSousDossier = ACode == u"SAUVEGARDE"  ? u"Sauvegardes"
                               : ACode == u"ARCHIVAGE" ? u"Archives"
                                                       : u"";
  if (LSousDossier.empty()) return {};
  const UString LBases = TPath::Make(ADossierInstance, u"Bases");
  const UString LDossier = TPath::Make(LBases, LSousDossier);
  if (!TDirectory::Exists(LDossier) || TDirectory::GetFiles(LDossier, u"*.*", false).empty())
    return {};
  return LBases;
}

}  // namespace

const std::vector<TypeRepertoireInstance>& RepertoiresInstance() {
  static const std::vector<TypeRepertoireInstance> r = {
      {u"BASECOURANTE", u"CATBASECOURANTE", u"Bases"},
      {u"SAUVEGARDE", u"CATSAUVEGARDE", u"Sauvegardes"},
      {u"ARCHIVAGE", u"CATARCHIVAGE", u"Archives"},
      {u"ANCIENNESBASESDETRAVAIL", u"CATANCIENNESBASESDETRAVAIL", u"AnciennesBases"},
      {u"TELECHARGEMENT", u"CATTELECHARGEMENT", u"Telechargements"},
      {u"ARCHIVESPECIALE", u"CATARCHIVESPECIALE", u"ArchivesSpeciales"},
      {u"PREPARATIONANNEESUIVANTE", u"CATPREPARATIONANNEESUIVANTE", u"PreparationAnneeSuivante"},
      // The folder the previous years' bases fall back to without a code.
      {u"ANNEEPRECEDENTE", u"CATANNEEPRECEDENTE", u"AnneePrecedente"},
      // The root every export folder of the base's establishments lies in.
      {u"EXPORTATION", u"CATEXPORTATION", u"Exports"},
  };
  return r;
}

std::vector<UString> DeclarerRepertoiresInstance(IGestionnaireRepertoire& AGestionnaire,
                                                 const UString& ADossierInstance) {
  std::vector<const TypeRepertoireInstance*> LManquants;
  for (const TypeRepertoireInstance& d : RepertoiresInstance()) {
    UString LChemin;
    AGestionnaire.GetRepertoire(d.Code, LChemin);
    if (LChemin.empty()) LManquants.push_back(&d);
  }
  std::vector<UString> r;
  for (size_t i = 0; i < LManquants.size(); ++i) {
    const TypeRepertoireInstance& d = *LManquants[i];
    UString LDossier = AncienDossierRI(d.Code, ADossierInstance);
    if (LDossier.empty()) LDossier = TPath::Make(ADossierInstance, d.Dossier);
    TDirectory::CreateDirectory(LDossier);
    // One save for the whole declaration.
    AGestionnaire.DefinirRepertoire(d.Code, d.Categorie, LDossier, i + 1 < LManquants.size());
    r.push_back(d.Code);
  }
  return r;
}

}  // namespace tessaron
