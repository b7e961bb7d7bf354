#include "server/ControleurAccesBaseKIV.h"

#include "database/BaseXi.h"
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
  const TInfoUtilisateurLogue* LLogue = LUtilisateurs->GetUtilisateurLogue();
  if (LLogue && LLogue->GenreUtilisateur != CGenreUtilisateurSansAccesBase &&
      !LUtilisateurs->DecoderLogin(LLogue->Login).empty())
    return;
  throw EExceptionControlePostLecture();
}

}  // namespace tessaron
