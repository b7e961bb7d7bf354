// The synchronisation operations that every table of the users base offers:
// marking every article as not synchronised, deleting the articles left so,
// and merging the same table of another users base into this one by Ident.
// The record types carry a Boolean field Synchronise.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "database/Xi.h"

namespace tessaron {

// The article of another users base that a reference field names, translated
// into this base by its Ident (0 when this base has none with that Ident).
struct TContexteFusionUTI {
  TBaseXi* BaseCible = nullptr;
  // Non-zero references that found no article here.
  int32_t NbReferencesPerdues = 0;
};

// The reference translation of FusionnerDepuis (a TFonctionConversionReference).
uint32_t TraduireReferenceUTI(void* AContexte, TXiClientServeur_* ACible, uint32_t ANumero,
                              bool ANilAccepte, bool AParIdent);
// Writes in the administration journal that a merged article lost references.
void JournaliserReferencesPerduesUTI(const TXiClientServeur_* ATable, uint32_t AIdent,
                                     int32_t ANombre);
// Creates an article keeping the Ident of its record (references checked as
// for CreerArticle); the last Ident follows it.
uint32_t CreerArticleAvecIdentUTI(TXiClientServeur_* ATable, void* AEnregistrement,
                                  uint32_t AIdent);

// No class of its own: the tables derived from it carry theirs.
template <class T>
class TXiSynchroniseUTI : public TXiClientServeur<T> {
 public:
  void MarquerNonSynchronises() {
    for (uint32_t n : this->GetNumerosArticles()) {
      T r = this->Article(n);
      if (!r.Synchronise) continue;
      r.Synchronise = false;
      this->Modifier(n, r);
    }
  }
  void SupprimerNonSynchronises() {
    for (uint32_t n : this->GetNumerosArticles())
      if (!this->Article(n).Synchronise) this->Supprimer(n);
  }
  // Each article of AAutre (a table of the same class in another users base),
  // in number order, written over the article of the same Ident here, or
  // created with that Ident; its references are translated by Ident.
  void FusionnerDepuis(const TXiSynchroniseUTI& AAutre, TBaseXi* ABaseCible) {
    for (uint32_t n : AAutre.GetNumerosArticles()) {
      T r = AAutre.Article(n);
      TContexteFusionUTI c{ABaseCible, 0};
      for (const auto& ref : AAutre.Referencements())
        ref->ConvertirReference(&r, &TraduireReferenceUTI, &c);
      r.Synchronise = true;
      const uint32_t LIdent = r.Ident;
      if (const uint32_t LIci = this->GetNumeroParIdent(LIdent))
        this->Modifier(LIci, r);
      else
        CreerArticleAvecIdentUTI(this, &r, LIdent);
      if (c.NbReferencesPerdues)
        JournaliserReferencesPerduesUTI(this, LIdent, c.NbReferencesPerdues);
    }
  }

 protected:
  ~TXiSynchroniseUTI() override = default;
};

}  // namespace tessaron
