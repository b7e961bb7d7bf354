// The stored table of a transactional base: it turns every checked change of
// its in-memory table into an article command recorded by its base, applies
// the article commands received from a command stream, and announces each
// change as an API event. Also the conversions of the reference fields of
// stored records between stored numbers (Idents, 0 for none) and articles
// (record numbers of the referenced table, 0 for none).
#pragma once

#include <cstdint>

#include "database/NetXi.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

class TCommandeModification;
class TNetBaseTrans;

TS_RESOURCESTRING(RS_ErreurConversionDeserialisation, u"Erreur conversion déserialisation %s");
TS_RESOURCESTRING(RS_ErreurConversionSerialisation, u"Erreur conversion sérialisation %s");
TS_RESOURCESTRING(RS_TableObsoleteSupprimee, u"Table obsolète et supprimée");
TS_RESOURCESTRING(RS_ArticleInexistantConversion, u"Article inexistant %s");
TS_RESOURCESTRING(RS_TableInexistanteConversion, u"Table inexistante");
TS_RESOURCESTRING(RS_ConversionIdent, u"%s - IDENT = %d");
TS_RESOURCESTRING(RS_ConversionNumero, u"%s - Numero = %d");
TS_RESOURCESTRING(RS_CommandeSousTransactionClient,
                  u"un traitement sous transaction sur le client ne doit pas laisser passer les "
                  u"messages Windows");

class TNetXiTrans : public TNetXi {
 public:
  TS_CLASSE(TNetXiTrans, TNetXi)
  using TNetXi::TNetXi;

  // Applies an article command aimed at this table (kind, stored record,
  // Ident); any failure comes back in AErreur, never raised. Other commands
  // are ignored.
  virtual void AppliquerCommande(TCommandeModification* ACommande, IPtr<IErreur>& AErreur);
  // Around a change of kind 0 creation, 1 modification, 2 deletion: the API
  // event of the table and the article (AEnregistrement: the new record, or the
  // record of the article being deleted).
  virtual void AvantModificationArticle(int32_t AGenre, uint32_t ANumero, void* AEnregistrement);
  virtual void ApresModificationArticle(int32_t AGenre, uint32_t ANumero);
  // Builds the article command of the change and has the base record it.
  virtual void EnregistrerModificationArticle(int32_t AGenre, uint32_t ANumero);

  void AvantModificationTable(int32_t AGenre, uint32_t ANumero, void* AEnregistrement) override {
    AvantModificationArticle(AGenre, ANumero, AEnregistrement);
  }
  void ApresModificationTable(int32_t AGenre, uint32_t ANumero) override {
    ApresModificationArticle(AGenre, ANumero);
  }
  void EnregistrerModification(int32_t AGenre, uint32_t ANumero) override {
    EnregistrerModificationArticle(AGenre, ANumero);
  }
  void ExecuterCommande(TCommandeModification* ACommande, IPtr<IResultat>& AResultat) override;

  // The transactional base that owns the table; none for another owner.
  TNetBaseTrans* GetNetBaseTrans() const;

 private:
  void PublierApi(int32_t AOperation, uint32_t ANumero, void* AArgument);
};

// The article of ATable whose Ident is ANumero. 0 stands for none: accepted
// unless AObligatoire. A missing article gives AArticleDefaut with
// AParDefaut, else 0 and a child error under the record's error AErreur
// (ATableLue names the table being read; both tables may be none).
uint32_t ConvertirNumeroEnArticle(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire,
                                  const TCustomXi* ATableLue, IPtr<IErreur>& AErreur,
                                  bool AParDefaut = false, uint32_t AArticleDefaut = 0);
// The Ident of article AArticle of ATable, the other way round.
uint32_t ConvertirArticleEnNumero(TXiClientServeur_* ATable, uint32_t AArticle, bool AObligatoire,
                                  const TCustomXi* ATableEcrite, IPtr<IErreur>& AErreur,
                                  bool AParDefaut = false, uint32_t ANumeroDefaut = 0);

}  // namespace tessaron
