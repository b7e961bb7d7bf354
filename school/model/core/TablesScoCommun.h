// What the school's grouped table headers (TablesSco*.h) share: the table
// over a record declared before it, the tables that keep predefined or
// default articles, the audiences of messages and reports, and the
// references of a person's or a company's row to its logins and address.
// A table that refers to other tables receives them in its constructor, in
// alphabetical order of their classes; a target that is none is not checked.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

class TParametresAnnee;
class TParametresGrille;

// The table TXi<Nom> over a record Type<Nom> declared before it, with no
// index, reference or argument.
#define TS_TABLE_SCO_CHAMPS(Nom)                          \
  class TXi##Nom : public ::tessaron::TXiSco<Type##Nom> { \
   public:                                                \
    TS_CLASSE(TXi##Nom, ::tessaron::TXiSco<Type##Nom>)    \
    TXi##Nom() = default;                                 \
                                                          \
   protected:                                             \
    ~TXi##Nom() override = default;                       \
  };

// A table whose initial step finds or creates predefined articles and keeps
// their numbers (each once, in the order found; the step starts the list
// afresh, so a base emptied and read again holds no stale number).
template <class T>
class TXiScoPredefinis : public TXiSco<T> {
 public:
  using TXiSco<T>::TXiSco;
  const std::vector<uint32_t>& Predefinis() const { return FPredefinis; }
  void ViderPredefinis() { FPredefinis.clear(); }
  void AjouterPredefini(uint32_t ANumero) {
    if (ANumero != 0 && std::find(FPredefinis.begin(), FPredefinis.end(), ANumero) == FPredefinis.end())
      FPredefinis.push_back(ANumero);
  }

 private:
  std::vector<uint32_t> FPredefinis;
};

// The products (1..4) whose users see a message or a report.
using TypeProduitsUtilisateurs = TEnsemble<TypeProduitCorvalis, PCV_NEBRIX, PCV_QT>;

// A table that keeps the articles its initial-record creator found or made
// as default articles (sorted, each once): they may be neither modified nor
// deleted.
template <class T>
class TXiScoDefauts : public TXiSco<T> {
 public:
  using TXiSco<T>::TXiSco;
  const std::vector<uint32_t>& Defauts() const { return FDefauts; }
  void ViderDefauts() { FDefauts.clear(); }
  // A number that is no article of the table is not added.
  void AjouterDefaut(uint32_t ANumero) {
    if (ANumero == 0 || !this->ArticleExiste(ANumero)) return;
    auto i = std::lower_bound(FDefauts.begin(), FDefauts.end(), ANumero);
    if (i == FDefauts.end() || *i != ANumero) FDefauts.insert(i, ANumero);
  }
  bool EstDefaut(uint32_t ANumero) const {
    return std::binary_search(FDefauts.begin(), FDefauts.end(), ANumero);
  }
  bool PeutModifier(uint32_t ANumero) override {
    return !EstDefaut(ANumero) && TXiSco<T>::PeutModifier(ANumero);
  }
  bool PeutSupprimer(uint32_t ANumero) override {
    return !EstDefaut(ANumero) && TXiSco<T>::PeutSupprimer(ANumero);
  }

 private:
  std::vector<uint32_t> FDefauts;
};

// The references of a person's row to its logins: the web-space and
// workspace ones (NumeroAuthentifiant, NumeroAuthentifiantENT) required, the
// CAS one optional and, with AImportENT, the imported workspace one optional.
// Nothing when AAuthentifiants is none.
void DeclarerReferencesAuthentifiants(TXiClientServeur_& ATable, TXiClientServeur_* AAuthentifiants,
                                      bool AImportENT);
// The optional reference of a row to its address (NumeroCoordonnees);
// nothing when ACoordonnees is none.
void DeclarerReferenceCoordonnees(TXiClientServeur_& ATable, TXiClientServeur_* ACoordonnees);

}  // namespace tessaron
