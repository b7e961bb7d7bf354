// Options of a verification pass and its reports.
#include "database/OptionsVerification.h"

#include <algorithm>

#include "database/NetXi.h"
#include "database/XiCS.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/Ressources.h"
#include "foundation/services/Ressources.h"

namespace tessaron {

// Implements the report that lists article numbers and the options object that carries the reports
// of a pass. A report is stored with Idents rather than numbers: writing converts through the
// table, and reading finds the table by its stored name in the formatter's context, then converts
// back. The options index their reports by name once, at construction, and GetRapport searches
// that index.
void TRapportVerificationListeNumeros::Nettoyer() {
  // Without a table no number can be checked, so the whole list is emptied.
  std::erase_if(FNumeros, [this](uint32_t n) { return !FTable || !FTable->ArticleExiste(n); });
  // Sorting has to come first, since unique drops adjacent duplicates alone: 5, 2, 5 becomes 2, 5,
  // 5, then 2, 5.
  std::sort(FNumeros.begin(), FNumeros.end());
  FNumeros.erase(std::unique(FNumeros.begin(), FNumeros.end()), FNumeros.end());
}

void TRapportVerificationListeNumeros::Serialiser(IFormatter* AFormatter,
                                                  TCustomFormatSerialisation*) {
  IPersistanceXi* LStockage = FTable ? FTable->GetPersistance() : nullptr;
  AFormatter->EcrireString(LStockage ? LStockage->GetNomPersistance() : UString());
  AFormatter->EcrireInteger(static_cast<int32_t>(FNumeros.size()));
  // Without a table a 0 is still written for each number, so the values agree with the count.
  for (uint32_t n : FNumeros) AFormatter->EcrireCardinal(FTable ? FTable->GetIdent(n) : 0);
}

void TRapportVerificationListeNumeros::Deserialiser(IFormatter* AFormatter,
                                                    TCustomFormatSerialisation*) {
  UString LNom;
  AFormatter->LireString(LNom);
  // Cleared first, so that a failed lookup does not leave the previous table in place.
  FTable = nullptr;
  if (auto LContexte = Supports<IContexteSerialisation>(AFormatter->GetContexte()))
    if (auto* LStockage = dynamic_cast<TNetXi*>(LContexte->GetObjet(LNom)))
      FTable = LStockage->GetTable();
  int32_t LNombre = 0;
  FNumeros.clear();
  if (AFormatter->LireInteger(LNombre) < 0) return;
  // The count comes from outside: nothing is reserved, the reading stops at
  // the first value that cannot be read.
  for (int32_t k = 0; k < LNombre; ++k) {
    uint32_t LIdent = 0;
    if (AFormatter->LireCardinal(LIdent) < 0) break;
    // With no table found the values are still read, which moves the formatter past them.
    FNumeros.push_back(FTable ? FTable->GetNumeroParIdent(LIdent) : 0);
  }
}

TImplOptionsVerification::TImplOptionsVerification(uint8_t AOptions,
                                                   TRapportsVerification ARapports)
    : TObjetInterfacable(true), FOptions(AOptions), FRapports(std::move(ARapports)) {
  if (FRapports.empty()) return;
  // Options 1 given with a report become 17.
  FOptions |= COptVerifAvecRapports;
  for (const auto& r : FRapports)
    if (!FRapportsParNom.emplace(r->Nom(), r).second)
      throw EListError(Charger(RS_DoublonsNonAutorises));
}

IPtr<TRapportVerification> TImplOptionsVerification::GetRapport(const UString& ANom) {
  // Separates a pass without reports, which is normal, from a wrong name, which raises below.
  if (FRapports.empty()) return nullptr;
  auto it = FRapportsParNom.find(ANom);
  if (it == FRapportsParNom.end()) throw EListError(Format(RS_ElementIntrouvable, {ANom}));
  return it->second;
}

IPtr<IOptionsVerification> CreerOptionsVerification(uint8_t AOptions,
                                                    TRapportsVerification ARapports) {
  return Nouveau<TImplOptionsVerification>(AOptions, std::move(ARapports));
}

TS_DECLARER_CLASSE_SERIALISABLE(TRapportVerification);
TS_DECLARER_CLASSE_SERIALISABLE(TRapportVerificationListeNumeros);

}  // namespace tessaron
