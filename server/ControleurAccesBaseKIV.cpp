/*
 * Lets the reading of a served base succeed only if its users-base slot can log the user it runs
 * as. The slot is looked up in the base's dictionary, and a base without one is accepted as it is.
 */
#include "server/ControleurAccesBaseKIV.h"

#include "database/BaseXi.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {

TBaseUtilisateur* GetBaseUtilisateur(const TBaseXi* ABase) {
  return ABase ? dynamic_cast<TBaseUtilisateur*>(
                     ABase->GetObjetDeClasse(TBaseUtilisateur::ClasseStatique()))
               : nullptr;
}

void TControleurAccesBaseKIV::ControlerApresLecture(TNetBase* ABase, IPtr<IErreur>&) {
  TBaseUtilisateur* LUtilisateurs = GetBaseUtilisateur(ABase ? ABase->GetBaseXi() : nullptr);
  if (!LUtilisateurs) return;
  // Starts at false, so that a nil result, a user not logged and a caught exception all end in the
  // same refusal.
  bool LLogue = false;
  try {
    const TInfoUtilisateurLogue* LInfo = LUtilisateurs->LoguerPourBase();
    LLogue = LInfo && LInfo->EstLogue();
  } catch (const Exception&) {
    // A login that cannot be read opens nothing.
  }
  if (!LLogue) throw EExceptionControlePostLecture();
}

}  // namespace tessaron
