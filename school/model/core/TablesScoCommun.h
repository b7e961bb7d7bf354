// What the school's grouped table headers (TablesSco*.h) share: the table
// over a record declared before it, the names of the tables that keep
// predefined or default articles, the audiences of messages and reports, and
// the references of a person's or a company's row to its logins and address,
// and of a row to its author.
// A table that refers to other tables receives them in its constructor, in
// alphabetical order of their classes; a target that is none is not checked.
#pragma once

#include <algorithm>
#include <cmath>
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

// The whole day of a date (its time of day dropped).
inline double JourDeDate(TDateTime ADate) {
  return std::floor(ADate.Valeur);
}
// The same day AMois months later (earlier when negative), its time of day
// kept; a day beyond the month's end becomes its last day (29 February less
// a year is 28 February).
TDateTime DecalerDeMois(TDateTime ADate, int32_t AMois);

// The rows of the index from the first whose first ANiveau fields reach
// ACle's, in the index's order, while AContinuer (the row) holds.
template <class T, class F>
std::vector<uint32_t> ListerDepuisCle(const TXiClientServeur<T>& ATable, TIndexComparaison_* AIndex,
                                      const T& ACle, int ANiveau, F AContinuer) {
  std::vector<uint32_t> LResultat;
  bool LTrouve = false;
  for (int32_t p = AIndex->ChercherPosition(&ACle, ANiveau, LTrouve);; ++p) {
    const uint32_t n = AIndex->NumeroDeRang(p);
    const T* r = n ? ATable.TrouverArticle(n) : nullptr;
    if (!r || !AContinuer(*r)) break;
    LResultat.push_back(n);
  }
  return LResultat;
}
// Ascending without repeats.
inline std::vector<uint32_t> EnEnsemble(std::vector<uint32_t> ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  return ANumeros;
}

}  // namespace tessaron
