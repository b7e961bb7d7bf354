#include "school/forms/core/FormeStockeeArticlesInitiaux.h"

#include "database/ArticlesInitiauxSansService.h"
#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "school/base/BaseXiSco.h"

namespace tessaron {

TS_RESOURCESTRING(RS_EchecArticleInitial, u"Article initial %d de %s : %s");

void TracerEchecArticleInitial(const TCustomXi* ATable, int64_t ACle, const UString& AMessage) {
  const UString LNomTable = ATable ? UString(ATable->Classe().Nom) : UString(u"?");
  // A service not registered yet is summed up by the base's read.
  if (RecueillirServiceNonRecense(LNomTable, ACle, AMessage)) return;
  const UString LTexte = Format(RS_EchecArticleInitial, {ACle, LNomTable, AMessage});
  if (auto j = GetAdminJournalEvenement()) {
    j->AjouterEvenement(u"TRACE", 2, LTexte);
    return;
  }
  SignalerAnomalie(LTexte);
}

TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix(TBaseXi* ABaseXi)
    : TGestionnaireArticlesInitiaux(true), FBaseXiSco(dynamic_cast<TBaseXiSco*>(ABaseXi)) {
  if (!FBaseXiSco) throw EInvalidCast(u"Invalid class typecast");
}

}  // namespace tessaron
