// Options of a verification pass and its reports.
#include "database/OptionsVerification.h"

#include <algorithm>

#include "database/XiCS.h"
#include "foundation/Format.h"
#include "foundation/Ressources.h"

namespace tessaron {

void TRapportVerificationListeNumeros::Nettoyer() {
  std::erase_if(FNumeros, [this](uint32_t n) { return !FTable || !FTable->ArticleExiste(n); });
  std::sort(FNumeros.begin(), FNumeros.end());
  FNumeros.erase(std::unique(FNumeros.begin(), FNumeros.end()), FNumeros.end());
}

TImplOptionsVerification::TImplOptionsVerification(uint8_t AOptions, TRapportsVerification ARapports)
    : TObjetInterfacable(true), FOptions(AOptions), FRapports(std::move(ARapports)) {
  if (FRapports.empty()) return;
  FOptions |= COptVerifAvecRapports;
  for (const auto& r : FRapports)
    if (!FRapportsParNom.emplace(r->Nom(), r).second) throw EListError(Charger(RS_DoublonsNonAutorises));
}

IPtr<TRapportVerification> TImplOptionsVerification::GetRapport(const UString& ANom) {
  if (FRapports.empty()) return nullptr;
  auto it = FRapportsParNom.find(ANom);
  if (it == FRapportsParNom.end()) throw EListError(Format(RS_ElementIntrouvable, {ANom}));
  return it->second;
}

IPtr<IOptionsVerification> CreerOptionsVerification(uint8_t AOptions, TRapportsVerification ARapports) {
  return IPtr<IOptionsVerification>(Creer<TImplOptionsVerification>(AOptions, std::move(ARapports)));
}

}  // namespace tessaron
