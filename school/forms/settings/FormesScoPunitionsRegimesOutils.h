// What the units of the stored forms of professions, punishments, regimes,
// families of records, responsibles and the school-life association tables
// share: the record and form shapes of the association tables, the form of
// a reference whose table a stored kind gives, the reference of a stored
// field, the declaration of a relation and the usual since-versions.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/model/grading/TablesScoExamens.h"

namespace tessaron {

const TypeVersion KV20PR{20, 0, 0, 0};
const TypeVersion KV10PR{10, 0, 0, 0};

// Two references under their stored names.
#define TS_RECORD_RELATION_PR(ANom, AIdent1, AIdent2) \
  struct TypeNet##ANom {                              \
    uint32_t Ident = 0;                               \
    uint32_t AIdent1 = 0;                             \
    uint32_t AIdent2 = 0;                             \
  };                                                  \
  TS_DECRIRE_RECORD(TypeNet##ANom, (Ident, AIdent1, AIdent2))

// A form whose references are declared in the unit.
#define TS_FORME_PR(ANom)                                                    \
  class TNet##ANom : public TNetXiScoType<Type##ANom, TypeNet##ANom> {       \
   public:                                                                   \
    TS_CLASSE(TNet##ANom, TNetXiSco)                                         \
    using TFormeStockeeGenerique::TFormeStockeeGenerique;                    \
                                                                             \
   protected:                                                                \
    void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override; \
  };

// A reference whose table is given by a stored kind: the kind is copied
// first; a kind without table leaves the number empty and reports the
// form's error, except a kind that means no target (silent). An out-of-range
// stored kind keeps the memory record's kind.
template <class T, class TNet, auto AGenreStocke, auto AIdentStocke, auto AGenreMemoire,
          auto ANumeroMemoire>
class TNetReferenceParGenrePR : public TNetXiScoType<T, TNet> {
 public:
  using TFormeStockeeGenerique<T, TNet, TNetXiSco>::TFormeStockeeGenerique;
  void ConvertirDepuisNet(const TNet& s, T& m, IPtr<IErreur>& e, int32_t AMode) override {
    if (AMode == 2) return;
    const int64_t LGenre = static_cast<int64_t>(s.*AGenreStocke);
    TNet c = s;
    if (LGenre > DernierGenre()) c.*AGenreStocke = static_cast<uint8_t>(m.*AGenreMemoire);
    TNetXiScoType<T, TNet>::ConvertirDepuisNet(c, m, e, AMode);
    bool LSansCible = false;
    TXiClientServeur_* LTable =
        LGenre > DernierGenre() ? nullptr : TableDuGenre(LGenre, LSansCible);
    if (!LTable) {
      m.*ANumeroMemoire = 0;
      if (!LSansCible) this->ErreurConversionLecture(e, MessageGenreInexistant());
      return;
    }
    m.*ANumeroMemoire = TraduireIdentEnNumero(LTable, s.*AIdentStocke, true, this->GetTable(), e);
  }
  void ConvertirVersNet(const T& m, TNet& s, IPtr<IErreur>& e, uint32_t ANumero,
                        int32_t AMode) override {
    if (AMode == 2) return;
    TNetXiScoType<T, TNet>::ConvertirVersNet(m, s, e, ANumero, AMode);
    const int64_t LGenre = static_cast<int64_t>(m.*AGenreMemoire);
    bool LSansCible = false;
    TXiClientServeur_* LTable =
        LGenre > DernierGenre() ? nullptr : TableDuGenre(LGenre, LSansCible);
    if (!LTable) {
      s.*AIdentStocke = 0;
      if (!LSansCible) this->ErreurConversionEcriture(e, MessageGenreInexistant());
      return;
    }
    s.*AIdentStocke = TraduireNumeroEnIdent(LTable, m.*ANumeroMemoire, true, this->GetTable(), e);
  }

 protected:
  static int64_t DernierGenre() {
    return InfoType<std::remove_cvref_t<decltype(std::declval<T>().*AGenreMemoire)>>()->Max;
  }
  // The table of a kind in range; none with ASansCible set: no target, no error.
  virtual TXiClientServeur_* TableDuGenre(int64_t AGenre, bool& ASansCible) = 0;
  virtual UString MessageGenreInexistant() const = 0;
};

template <class TCible>
TReferenceStockee RefPR(const char16_t* AIdent, const char16_t* ANumero, bool AObligatoire = true) {
  return {.ChampIdent = AIdent,
          .ChampNumero = ANumero,
          .Cible = &TCible::ClasseStatique(),
          .Obligatoire = AObligatoire};
}

const TypeVersion KV20RR{20, 0, 0, 0};
const TypeVersion KV22PR{22, 0, 0, 0};

template <class TForme, class TTable>
TDeclarationTableStockee RelationPR(const char16_t* ANom, std::array<TypeVersion, 4> ADepuis) {
  return DeclarerTable(ANom, &TTable::ClasseStatique(), &ConstruireForme<TForme>,
                       std::move(ADepuis));
}

// The same since-version for every product.
inline std::array<TypeVersion, 4> PartoutPR(const TypeVersion& v) {
  return DepuisProduits(v, v, v, v);
}

#define TS_DECLARATION_PR(ANom, ANomStocke, ADepuis)            \
  const TDeclarationTableStockee& Declaration##ANom() {         \
    static const TDeclarationTableStockee d =                   \
        RelationPR<TNet##ANom, TXi##ANom>(ANomStocke, ADepuis); \
    return d;                                                   \
  }

}  // namespace tessaron
