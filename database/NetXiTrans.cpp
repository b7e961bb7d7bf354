// The stored table of a transactional base and the reference conversions.
#include "database/NetXiTrans.h"

#include "database/BaseXi.h"
#include "database/CommandesModificationBase.h"
#include "database/NetBaseTrans.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

TNetBaseTrans* TNetXiTrans::GetNetBaseTrans() const {
  return dynamic_cast<TNetBaseTrans*>(GetOwner());
}

void TNetXiTrans::EnregistrerModificationArticle(int32_t AGenre, uint32_t ANumero) {
  TNetBaseTrans* LBase = GetNetBaseTrans();
  if (!LBase || !GetTable()) return;
  if (!LBase->GetSuiviModifications() || !LBase->CommandesActives()) return;
  if (!LBase->GetDiffusionModifications()) return;
  auto LCommande =
      Nouveau<TCommandeModificationArticle>(this, static_cast<uint8_t>(AGenre), ANumero);
  LBase->EnregistrerCommande(LCommande.get(), false);
}

void TNetXiTrans::PublierApi(int32_t AOperation, uint32_t ANumero, void* AArgument) {
  TNetBaseTrans* LBase = GetNetBaseTrans();
  TXiClientServeur_* LTable = GetTable();
  TBaseXi* LBaseXi = LBase ? LBase->GetBaseXi() : nullptr;
  if (!LTable || !LBaseXi || !LBaseXi->Publisher() || LBase->ModificationsSimulees()) return;
  TPublisherBaseXi* LPublisher = LBaseXi->Publisher();
  if (LPublisher->NbAbonnementsTable(LTable) == 0 && LPublisher->NbAbonnementsTable(nullptr) == 0)
    return;
  LPublisher->NotifierApi(LTable->ClassName(), static_cast<TypeOperation>(AOperation), AArgument,
                          ANumero);
}

void TNetXiTrans::AvantModificationArticle(int32_t AGenre, uint32_t ANumero,
                                           void* AEnregistrement) {
  static constexpr TypeOperation KAvant[] = {cNotifAvantCreation, cNotifAvantModification,
                                             cNotifAvantSuppression};
  if (AGenre < 0 || AGenre > 2) return;
  PublierApi(KAvant[AGenre], ANumero, AEnregistrement);
}

void TNetXiTrans::ApresModificationArticle(int32_t AGenre, uint32_t ANumero) {
  static constexpr TypeOperation KApres[] = {cNotifApresCreation, cNotifApresModification,
                                             cNotifApresSuppression};
  if (AGenre < 0 || AGenre > 2) return;
  // A deleted article is gone: its event names none.
  PublierApi(KApres[AGenre], AGenre == 2 ? 0 : ANumero, nullptr);
}

void TNetXiTrans::AppliquerCommande(TCommandeModification* ACommande, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  auto* LCommande = dynamic_cast<TCommandeModificationArticle*>(ACommande);
  if (!LCommande) return;
  if (TNetBaseTrans* LBase = GetNetBaseTrans(); LBase && LBase->GetTransactionCourante())
    LBase->SignalerCommandeSousTransaction();
  try {
    const void* LEnregistrement = LCommande->Enregistrement();
    AppliquerModification(LEnregistrement, LCommande->Genre(), AErreur, LCommande->Ident());
  } catch (const Exception& x) {
    AErreur = Nouveau<TErreur>(x.Message());
  } catch (const std::exception& x) {
    AErreur = Nouveau<TErreur>(DepuisUtf8(x.what()));
  }
}

void TNetXiTrans::ExecuterCommande(TCommandeModification* ACommande, IPtr<IResultat>& AResultat) {
  IPtr<IErreur> LErreur;
  AppliquerCommande(ACommande, LErreur);
  AResultat = LErreur;
}

// ---------------------------------------------------------------------------
// Reference conversions.

namespace {

UString NomTableConversion(const TCustomXi* ATable) {
  return ATable ? UString(ATable->ClassName()) : UString();
}

void ErreurReferenceNetXiTrans(IPtr<IErreur>& AErreur, const UString& ATitre,
                               const TChaineRessource& AFormatEnfant, TXiClientServeur_* ATable,
                               uint32_t ANumero) {
  const UString LPremier =
      ATable ? Format(RS_ArticleInexistantConversion, {NomTableConversion(ATable)})
             : Charger(RS_TableInexistanteConversion);
  AjouterErreur(Format(AFormatEnfant, {LPremier, static_cast<int64_t>(ANumero)}), AErreur, ATitre);
}

}  // namespace

uint32_t ConvertirNumeroEnArticle(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire,
                                  const TCustomXi* ATableLue, IPtr<IErreur>& AErreur,
                                  bool AParDefaut, uint32_t AArticleDefaut) {
  if (ANumero == 0 && !AObligatoire) return 0;
  if (ANumero != 0 && ATable) {
    if (const uint32_t LArticle = ATable->GetNumeroParIdent(ANumero)) return LArticle;
  }
  if (AParDefaut) return AArticleDefaut;
  const UString LTitre =
      ATableLue ? Format(RS_ErreurConversionDeserialisation, {NomTableConversion(ATableLue)})
                : Charger(RS_TableObsoleteSupprimee);
  ErreurReferenceNetXiTrans(AErreur, LTitre, RS_ConversionIdent, ATable, ANumero);
  return 0;
}

uint32_t ConvertirArticleEnNumero(TXiClientServeur_* ATable, uint32_t AArticle, bool AObligatoire,
                                  const TCustomXi* ATableEcrite, IPtr<IErreur>& AErreur,
                                  bool AParDefaut, uint32_t ANumeroDefaut) {
  if (AArticle == 0 && !AObligatoire) return 0;
  if (AArticle != 0 && ATable) {
    if (const uint32_t LIdent = ATable->GetIdent(AArticle)) return LIdent;
  }
  if (AParDefaut) return ANumeroDefaut;
  const UString LTitre =
      Format(RS_ErreurConversionSerialisation, {NomTableConversion(ATableEcrite)});
  // The article is named by its number in the referenced table.
  ErreurReferenceNetXiTrans(AErreur, LTitre, RS_ConversionNumero, ATable, AArticle);
  return 0;
}

}  // namespace tessaron
