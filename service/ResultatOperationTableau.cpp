#include "service/ResultatOperationTableau.h"

#include "database/NetXi.h"
#include "foundation/noyau/Ressources.h"
#include "service/ContexteSerialisationNetBase.h"

namespace tessaron {

namespace {

void EcrireIdentsResultatTableau(IFormatter* AFormatter, const TXiClientServeur_* ATable,
                                 const std::vector<uint32_t>& ANumeros) {
  AFormatter->EcrireInteger(static_cast<int32_t>(ANumeros.size()));
  for (uint32_t n : ANumeros) AFormatter->EcrireCardinal(ATable ? ATable->GetIdentExistant(n) : n);
}

std::vector<uint32_t> LireIdentsResultatTableau(IFormatter* AFormatter, const TXiClientServeur_* ATable) {
  int32_t LNombre = 0;
  AFormatter->LireInteger(LNombre);
  TStream* LFlux = AFormatter->GetFlux();
  if (LNombre < 0 || (LFlux && int64_t{LNombre} * 4 > LFlux->Restant()))
    throw EReadError(Charger(RS_ErreurLectureFlux));
  std::vector<uint32_t> r(static_cast<size_t>(LNombre));
  for (uint32_t& n : r) {
    uint32_t LIdent = 0;
    AFormatter->LireCardinal(LIdent);
    n = ATable ? ATable->GetNumeroParIdentExistant(LIdent) : LIdent;
  }
  return r;
}

}  // namespace

void TResultatOperationTableau::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  TResultat::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireInteger(FNombre);
  AFormatter->EcrireString(FTable ? FTable->GetNom() : UString());
  const TXiClientServeur_* LTable = FTable ? FTable->GetTable() : nullptr;
  EcrireIdentsResultatTableau(AFormatter, LTable, FArticlesTraites);
  EcrireIdentsResultatTableau(AFormatter, LTable, FArticlesRefuses);
}

void TResultatOperationTableau::Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  AFormatter->LireInteger(FNombre);
  UString LNom;
  AFormatter->LireString(LNom);
  FTable = LNom.empty() ? nullptr : NetXiDuContexte(AFormatter, LNom);
  const TXiClientServeur_* LTable = FTable ? FTable->GetTable() : nullptr;
  FArticlesTraites = LireIdentsResultatTableau(AFormatter, LTable);
  FArticlesRefuses = LireIdentsResultatTableau(AFormatter, LTable);
}

TS_DECLARER_CLASSE_SERIALISABLE(TResultatOperationTableau);

}  // namespace tessaron
