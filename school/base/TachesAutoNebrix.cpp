// The automatic tasks of a school base: the mask of its backups and the
// data server's switch.
#include "school/base/TachesAutoNebrix.h"

#include "database/BaseXi.h"
#include "foundation/systeme/CvPath.h"
#include "school/base/BaseXiSco.h"
#include "service/application/Sauvegarde.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron {

UString MasqueFichiersSauvegarde(const UString& ARepertoire, const UString& ANomBase) {
  if (ARepertoire.empty()) return {};
  // Wildcards would widen the mask to other bases' backups; control
  // characters (a NUL) would cut it short in a system call. Removed first,
  // so that what is left cannot form a folder or a drive.
  UString LNom = ANomBase;
  std::erase_if(LNom, [](char16_t c) { return c == u'*' || c == u'?' || c < u' '; });
  // The file name: after the last folder or drive separator.
  if (const size_t p = LNom.find_last_of(u"/\\:"); p != UString::npos) LNom.erase(0, p + 1);
  if (LNom.empty() || LNom == u"." || LNom == u"..") return {};
  const UString LMasque = TPath::ChangeFileExt(LNom, u"*.sauv");
  // A name that is all extension (".kiv") would match every backup.
  if (LMasque.front() == u'*') return {};
  return TPath::Make(ARepertoire, LMasque);
}

TTachesAutoNebrix* TachesAutoDeLaBase(TBaseXi* ABase) {
  if (!ABase) return nullptr;
  return dynamic_cast<TTachesAutoNebrix*>(
      ABase->GetObjetDeClasse(TTachesAutoNebrix::ClasseStatique()));
}

bool ArchivageDu(TBaseXi* ABase) {
  auto* b = dynamic_cast<TBaseXiSco*>(ABase);
  TParametresArchivage* a = b ? b->ParametresArchivage() : nullptr;
  if (!a) return true;
  TypeParametresArchivage p;
  a->LireParametres(p);
  return p.ArchivageActif &&
         !(p.DateProchainArchivage.Valeur > MaintenantTachesPlanifiees().Valeur);
}

void ActiverTachesAutoNebrix(TBaseXi* ABase, bool AActif) {
  TTachesAutoNebrix* t = TachesAutoDeLaBase(ABase);
  if (!t) return;
  IPtr<ITachePlanifieeSauvegarde> LCompactage, LSauvegarde, LArchivage;
  t->GetTacheCompactage(LCompactage);
  t->GetTacheSauvegarde(LSauvegarde);
  t->GetTacheArchivage(LArchivage);
  for (const auto& LTache : {LCompactage, LSauvegarde, LArchivage})
    if (LTache) LTache->SetActive(AActif);
  // A run before its date would only journal that nothing is due.
  if (AActif && LArchivage && ArchivageDu(ABase)) LArchivage->Executer();
}

}  // namespace tessaron
