#include "school/patchers/RapportPatcheur.h"

#include "database/XiCS.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {

void TRapportPatcheur::Add(const UString& AMessagePublic, const UString& AMessageDebug,
                           const std::vector<uint32_t>& ANumeros, const TXiClientServeur_* AXi) {
  TEntreeLog LCle{AMessagePublic, AMessageDebug};
  if (FEntrees.contains(LCle)) throw EListError(u"Duplicates not allowed");
  TInfoLog LInfo;
  LInfo.ClasseXi = AXi ? &AXi->Classe() : nullptr;
  if (AXi)
    for (uint32_t n : ANumeros)
      if (AXi->ArticleExiste(n)) LInfo.Idents.push_back(AXi->GetIdent(n));
  FEntrees.emplace(std::move(LCle), std::move(LInfo));
}

}  // namespace tessaron
