// The initial-record creators of the school tables and the shared look-up of
// an initial record: by its origin, then (when the table allows it) a user
// article of the same label, which takes the origin; created only when
// missing and the caller may create. A creation or claim that fails is traced
// (table, key, message) and the creator goes on with its next record.
#pragma once

#include <cstdint>
#include <functional>

#include "database/Xi.h"
#include "database/XiCS.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {

class TBaseXi;
class TBaseXiSco;

// Traces a failure that a creator or converter swallows: table, key, message
// (no field of the record).
void TracerEchecArticleInitial(const TCustomXi* ATable, int64_t ACle, const UString& AMessage);

class TGestionnaireArticlesInitiauxNebrix : public TGestionnaireArticlesInitiaux {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxNebrix, TGestionnaireArticlesInitiaux)
  // ABaseXi must be a school base (EInvalidCast); not owned.
  explicit TGestionnaireArticlesInitiauxNebrix(TBaseXi* ABaseXi);
  TBaseXiSco* BaseXiSco() const { return FBaseXiSco; }
  // Called by creators after an initial record's look-up with the article
  // found or created (0: neither). Nothing by default.
  virtual void ApresRechercheArticleInitial(bool /*ARechercheSeule*/, uint32_t /*ANumero*/) {}

 protected:
  TBaseXiSco* FBaseXiSco;
};

// How an initial record of table T is found and made. Origine and Libelle
// read a record's origin and label; Reprendre gives a user article the
// origin (none: user articles are never claimed); Creer makes the record
// from one filled with the table's initial values and returns its number.
template <class T>
struct TArticleInitial {
  int64_t Cle = 0;
  std::function<int64_t(const T&)> Origine;
  std::function<const UString&(const T&)> Libelle;
  UString LibelleAttendu;
  std::function<void(uint32_t ANumero, T& ARecord)> Reprendre;
  std::function<uint32_t(T& ARecord)> Creer;
};

// The article of the initial record, or 0. Origin 0 marks a user article.
template <class T>
uint32_t TrouverOuCreerArticleInitial(TXiClientServeur<T>* ATable,
                                      const TArticleInitial<T>& AArticle, bool ARechercheSeule) {
  if (!ATable) return 0;
  uint32_t LParLibelle = 0;
  T r;
  for (int32_t i = 1; i <= ATable->NbArticles(); ++i) {
    const uint32_t n = ATable->NumeroDeRang(i);
    if (!ATable->Lire(n, r)) continue;
    const int64_t o = AArticle.Origine(r);
    if (o == AArticle.Cle) return n;
    if (o == 0 && LParLibelle == 0 && AArticle.Reprendre && AArticle.Libelle &&
        AArticle.Libelle(r) == AArticle.LibelleAttendu)
      LParLibelle = n;
  }
  // A look-up only changes nothing: an unclaimed user article is not found.
  if (ARechercheSeule) return 0;
  try {
    if (LParLibelle != 0) {
      ATable->Lire(LParLibelle, r);
      AArticle.Reprendre(LParLibelle, r);
      return LParLibelle;
    }
    if (!AArticle.Creer) return 0;
    ATable->ValeursParDefaut(r);
    return AArticle.Creer(r);
  } catch (...) {
    TracerEchecArticleInitial(ATable, AArticle.Cle, MessageDe(std::current_exception(), u"?"));
  }
  return 0;
}

}  // namespace tessaron
