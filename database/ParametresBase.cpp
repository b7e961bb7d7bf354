#include "database/ParametresBase.h"

#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {

void TParametresBase::Serialiser(IFormatter*, TCustomFormatSerialisation*) {}
void TParametresBase::Deserialiser(IFormatter*, TCustomFormatSerialisation*) {}

void TParametresBase::DeserialiserDepuisBase(IFormatter* AFormatter,
                                             TCustomFormatSerialisation* AFormat) {
  Deserialiser(AFormatter, AFormat);
}

void TParametresBase::SerialiserPourRollback(IFormatter* AFormatter,
                                             TCustomFormatSerialisation* AFormat) {
  Serialiser(AFormatter, AFormat);
}

void TParametresBase::DeserialiserPourRollback(IFormatter* AFormatter,
                                               TCustomFormatSerialisation* AFormat) {
  Deserialiser(AFormatter, AFormat);
}

UString TParametresBase::NomInfoRollback() const {
  return u"InfoRollback_" + UString(ClassName());
}

void TParametresBase::MemoriserPourRollback() {
  if (!FBaseTrans) return;
  const UString LNom = NomInfoRollback();
  for (IPtr<ITransactionBase> t = FBaseTrans->GetTransactionCourante(); t;
       t = t->TransactionParente()) {
    if (t->GetInfosSupplementaire(LNom)) return;
    auto LInfos = std::make_unique<TInfosRollbackParametresBase>(LNom, this);
    LInfos->SerialiserParametres();
    std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> LListe;
    LListe.push_back(std::move(LInfos));
    t->AjouterInfosSupplementaires(std::move(LListe));
  }
}

bool TParametresBase::EnChargement() {
  return !FPersistance || !FPersistance->BaseChargee();
}

bool TParametresBase::EnregistrementInhibe() {
  return !FPersistance || FPersistance->ModificationNonDiffusee();
}

void TParametresBase::EnregistrerModification(int32_t ANumero,
                                              const TypeTableauParametres& AParametres,
                                              bool AForcer) {
  if (FPersistance) FPersistance->EnregistrerModification(ANumero, AParametres, AForcer);
}

void TParametresBase::AjouterParametreAuTableau(TypeTableauParametres& ATableau,
                                                const IPtr<ICustomParametre>& AParametre,
                                                int32_t& ANombre) {
  if (ANombre >= static_cast<int32_t>(ATableau.size())) ATableau.resize(ATableau.size() + 10);
  ATableau[static_cast<size_t>(ANombre)] = AParametre;
  ++ANombre;
}

void TParametresBase::NotifierModification(const TypeValeurParametre& AValeur,
                                           UStringView ANomParametre) {
  TypeValeurParametre LValeur = AValeur;  // the publisher hands on a mutable address
  NotifierModification(&LValeur, ANomParametre);
}

void TParametresBase::NotifierModification(void* AValeur, UStringView ANomParametre) {
  if (FPublisher)
    FPublisher->NotifierParametreBase(this, cNotifApresModification, AValeur, ANomParametre);
}

// ---------------------------------------------------------------------------

TInfosRollbackParametresBase::TInfosRollbackParametresBase(const UString& ANom,
                                                           TParametresBase* AParametres)
    : TInfosTransactionSupplementaire(ANom),
      FParametres(AParametres),
      FFlux(std::make_unique<TMemoryStream>()),
      FFormateur(Nouveau<TBinaryFormatter>(ENC_UTF8, false, FFlux.get())) {}

TInfosRollbackParametresBase::~TInfosRollbackParametresBase() = default;

void TInfosRollbackParametresBase::SerialiserParametres() {
  TFSRollbackTransaction::Instance()->Serialiser(static_cast<IFSTout*>(FParametres),
                                                 FFormateur.get());
}

void TInfosRollbackParametresBase::Rollback(bool) {
  FFlux->SetPosition(0);
  TFSRollbackTransaction::Instance()->Deserialiser(static_cast<IFSTout*>(FParametres),
                                                   FFormateur.get());
  ++FParametres->FCompteurModifications;
}

// ---------------------------------------------------------------------------

void TFSRollbackTransaction::Serialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto o = Supports<IFSRollbackTransaction>(AObjet)) {
    o->SerialiserPourRollback(AFormatter, this);
    return;
  }
  TFSElements::Serialiser(AObjet, AFormatter);
}

void TFSRollbackTransaction::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto o = Supports<IFSRollbackTransaction>(AObjet)) {
    o->DeserialiserPourRollback(AFormatter, this);
    return;
  }
  TFSElements::Deserialiser(AObjet, AFormatter);
}

TFSRollbackTransaction* TFSRollbackTransaction::Instance() {
  static TFSRollbackTransaction* LInstance = CreerNonCompte<TFSRollbackTransaction>(false);
  return LInstance;
}

void TFSPersistanceParametresBase::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) {
  if (auto o = Supports<IFSPersistanceParametresBase>(AObjet)) {
    o->DeserialiserDepuisBase(AFormatter, this);
    return;
  }
  TFSElements::Deserialiser(AObjet, AFormatter);
}

TFSPersistanceParametresBase* TFSPersistanceParametresBase::Instance() {
  static TFSPersistanceParametresBase* LInstance =
      CreerNonCompte<TFSPersistanceParametresBase>(false);
  return LInstance;
}

void RemplirDictionnaireParametres(const TypeTableauParametres& AParametres,
                                   TDictionnaireParametres& ADictionnaire) {
  for (const auto& p : AParametres)
    if (p) ADictionnaire.Ajouter(p->GetNom(), p);
}

}  // namespace tessaron
