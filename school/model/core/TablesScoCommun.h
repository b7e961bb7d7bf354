// What the school's grouped table headers (TablesSco*.h) share: the table
// over a record declared before it, the names of the tables that keep
// predefined or default articles, the audiences of messages and reports, and
// the references of a person's or a company's row to its logins and address,
// and of a row to its author.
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

// The names under which the tables of predefined articles and of default
// articles use the protected set of TXiSco (TableSco.h): kept in the level
// state, emptied by Vider, refused by PeutModifier and PeutSupprimer.
template <class T>
class TXiScoPredefinis : public TXiSco<T> {
 public:
  using TXiSco<T>::TXiSco;
  // Each once, in the order found.
  const std::vector<uint32_t>& Predefinis() const { return this->ArticlesProteges(); }
  void ViderPredefinis() { this->ViderArticlesProteges(); }
  void AjouterPredefini(uint32_t ANumero) { this->ProtegerArticle(ANumero); }
};

// A table that keeps the articles its initial-record creator found or made
// as default articles (each once, in the order found).
template <class T>
class TXiScoDefauts : public TXiSco<T> {
 public:
  using TXiSco<T>::TXiSco;
  const std::vector<uint32_t>& Defauts() const { return this->ArticlesProteges(); }
  void ViderDefauts() { this->ViderArticlesProteges(); }
  void AjouterDefaut(uint32_t ANumero) { this->ProtegerArticle(ANumero); }
  bool EstDefaut(uint32_t ANumero) const { return this->EstProtege(ANumero); }
};

// A label made one file name: without the blanks and control characters at
// its ends, each "/", "\", ":" and control character inside replaced by
// "_", "." and ".." made "_"; spaces, apostrophes and accents kept.
UString NomFichierDeLibelle(UStringView ALibelle);

// The private identifier (IdPrv) of a pupil or a responsible who has none.
inline constexpr uint32_t CIdPrvAucun = 0xFFFFFFFF;

// The products (1..4) whose users see a message or a report.
using TypeProduitsUtilisateurs = TEnsemble<TypeProduitCorvalis, PCV_NEBRIX, PCV_QT>;

// The references of a person's row to its logins: the web-space and
// workspace ones (NumeroAuthentifiant, NumeroAuthentifiantENT) required, the
// CAS one optional and, with AImportENT, the imported workspace one optional.
// Nothing when AAuthentifiants is none.
void DeclarerReferencesAuthentifiants(TXiClientServeur_& ATable, TXiClientServeur_* AAuthentifiants,
                                      bool AImportENT);
// The optional reference of a row to its address (NumeroCoordonnees);
// nothing when ACoordonnees is none.
void DeclarerReferenceCoordonnees(TXiClientServeur_& ATable, TXiClientServeur_* ACoordonnees);
// The reference of a row to its author: the number field designates, by
// article number, a row of the table that the base maps to the kind field's
// value (TypeGenreIndividuAuteur; GIA_Administratif designates none); 0
// allowed.
void DeclarerReferenceIndividuAuteur(TXiClientServeur_& ATable, UStringView AChampNumero,
                                     UStringView AChampGenre);

}  // namespace tessaron
