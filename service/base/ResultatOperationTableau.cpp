#include "service/base/ResultatOperationTableau.h"

#include <algorithm>
#include <optional>

#include "database/NetXi.h"
#include "foundation/noyau/Ressources.h"
#include "service/base/ContexteSerialisationNetBase.h"

namespace tessaron {

namespace {

UString NomStockeResultatTableau(TXiClientServeur_* ATable) {
  IPersistanceXi* p = ATable ? ATable->GetPersistance() : nullptr;
  return p ? p->GetNomPersistance() : UString();
}

void EcrireIdentsResultatTableau(IFormatter* AFormatter, const TXiClientServeur_* ATable,
                                 bool ATolerer,
                                 const std::vector<std::optional<uint32_t>>& ARetenus,
                                 const std::vector<uint32_t>& ANumeros) {
  AFormatter->EcrireInteger(static_cast<int32_t>(ANumeros.size()));
  for (size_t i = 0; i < ANumeros.size(); ++i) {
    const uint32_t n = ANumeros[i];
    uint32_t LIdent = n;
    if (i < ARetenus.size() && ARetenus[i])
      LIdent = *ARetenus[i];
    else if (ATable)
      LIdent = ATolerer ? (n ? ATable->GetIdent(n) : 0) : ATable->GetIdentExistant(n);
    AFormatter->EcrireCardinal(LIdent);
  }
}

std::vector<uint32_t> LireIdentsResultatTableau(IFormatter* AFormatter,
                                                const TXiClientServeur_* ATable) {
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

bool TResultatOperationTableau::EstAnnulation() {
  if (FNbSucces != 0 || FNumerosAnnules.empty()) return false;
  return std::all_of(FNumerosEnErreur.begin(), FNumerosEnErreur.end(), [&](uint32_t n) {
    return std::find(FNumerosAnnules.begin(), FNumerosAnnules.end(), n) != FNumerosAnnules.end();
  });
}

bool TResultatOperationTableau::AjouterException(const Exception& E, uint32_t ANumero,
                                                 bool AContinuer) {
  IPtr<IResultat> LResultat;
  if (const auto* a = dynamic_cast<const IExceptionAvecResultat*>(&E)) LResultat = a->GetResultat();
  if (!LResultat) LResultat = Nouveau<TErreur>(E.Message());
  AjouterResultatElement(LResultat, ANumero, AContinuer);
  return true;
}

bool TResultatOperationTableau::AjouterResultatElement(const IPtr<IResultat>& AResultat,
                                                       uint32_t ANumero, bool AContinuer) {
  if (!AResultat) {
    ++FNbSucces;
    return true;
  }
  // Compared as interface identities: this result never holds itself.
  if (AResultat.get() != static_cast<IResultat*>(this)) TResultat::AjouterResultat(AResultat);
  const bool LAnnulation = AResultat->EstAnnulation();
  const bool LErreur = AResultat->EstErreur();
  if (LAnnulation) AjouterNumeroAnnule(ANumero);
  if (LErreur) {
    AjouterNumeroEnErreur(ANumero);
    if (!AContinuer) CreerException()->Relancer();
  }
  if (LErreur || LAnnulation) return false;
  ++FNbSucces;
  return true;
}

void TResultatOperationTableau::AjouterNumeroEnErreur(uint32_t ANumero) {
  FNumerosEnErreur.push_back(ANumero);
  Retenir(FNumerosEnErreur, FIdentsEnErreur);
}

void TResultatOperationTableau::AjouterNumeroAnnule(uint32_t ANumero) {
  FNumerosAnnules.push_back(ANumero);
  Retenir(FNumerosAnnules, FIdentsAnnules);
}

void TResultatOperationTableau::SetTable(TXiClientServeur_* ATable) {
  if (ATable != FTable) {
    FIdentsEnErreur.clear();
    FIdentsAnnules.clear();
    FIdentsConnus.clear();
  }
  FTable = ATable;
  Retenir(FNumerosEnErreur, FIdentsEnErreur);
  Retenir(FNumerosAnnules, FIdentsAnnules);
}

void TResultatOperationTableau::RetenirIdents(std::span<const uint32_t> ANumeros) {
  if (!FTable) return;
  for (uint32_t n : ANumeros)
    if (n && FTable->ArticleExiste(n)) FIdentsConnus.emplace(n, FTable->GetIdent(n));
}

std::optional<uint32_t> TResultatOperationTableau::IdentRetenu(uint32_t ANumero) const {
  if (!FTable || !ANumero) return std::nullopt;
  if (FTable->ArticleExiste(ANumero)) return FTable->GetIdent(ANumero);
  const auto i = FIdentsConnus.find(ANumero);
  if (i != FIdentsConnus.end()) return i->second;
  return std::nullopt;
}

void TResultatOperationTableau::Retenir(const std::vector<uint32_t>& ANumeros,
                                        std::vector<std::optional<uint32_t>>& AIdents) const {
  // The lists are public: a list assigned whole has no Idents beside it yet.
  if (AIdents.size() > ANumeros.size()) AIdents.clear();
  AIdents.reserve(ANumeros.size());
  for (size_t i = AIdents.size(); i < ANumeros.size(); ++i)
    AIdents.push_back(IdentRetenu(ANumeros[i]));
}

bool TResultatOperationTableau::GetResultatSelonOption(IPtr<IResultat>& AResultat,
                                                       TypeOptionOperationTableau AOption) {
  if (AOption == OOT_ContinuerSiErreurRetourSucces || GetNombreResultats() > 0) {
    AResultat = IPtr<IResultat>(static_cast<IResultat*>(this));
    return true;
  }
  AResultat = nullptr;
  return false;
}

void TResultatOperationTableau::Serialiser(IFormatter* AFormatter,
                                           TCustomFormatSerialisation* AFormat) {
  TResultat::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireString(NomStockeResultatTableau(FTable));
  AFormatter->EcrireInteger(FNbSucces);
  EcrireIdentsResultatTableau(AFormatter, FTable, FTolererArticlesInexistants, FIdentsEnErreur,
                              FNumerosEnErreur);
  EcrireIdentsResultatTableau(AFormatter, FTable, FTolererArticlesInexistants, FIdentsAnnules,
                              FNumerosAnnules);
}

void TResultatOperationTableau::Deserialiser(IFormatter* AFormatter,
                                             TCustomFormatSerialisation* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  UString LNom;
  AFormatter->LireString(LNom);
  TNetXi* LNetXi = LNom.empty() ? nullptr : NetXiDuContexte(AFormatter, LNom);
  FTable = LNetXi ? LNetXi->GetTable() : nullptr;
  AFormatter->LireInteger(FNbSucces);
  FNumerosEnErreur = LireIdentsResultatTableau(AFormatter, FTable);
  FNumerosAnnules = LireIdentsResultatTableau(AFormatter, FTable);
  FIdentsEnErreur.clear();
  FIdentsAnnules.clear();
  Retenir(FNumerosEnErreur, FIdentsEnErreur);
  Retenir(FNumerosAnnules, FIdentsAnnules);
}

void NumerosEnErreurDeResultat(const IPtr<IResultat>& AResultat, std::vector<uint32_t>& ANumeros) {
  ANumeros.clear();
  if (auto r = Supports<IResultatOperationTableau>(AResultat)) r->GetNumerosEnErreur(ANumeros);
}

TS_DECLARER_CLASSE_SERIALISABLE(TResultatOperationTableau);

}  // namespace tessaron
