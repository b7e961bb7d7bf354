// The deleted articles that the server sends to the teacher grading client:
// table by table, articles in the stored form of their table.
//
// Stream form of TNetArticlesSupprimes: the number of tables (signed 32-bit),
// then for each table its stored name (string), the number of its articles
// (signed 32-bit) and each article as its table writes a stored record. A
// reader finds each table by its stored name in the stored base it was given,
// else in the formatter's serialisation context (a TContexteSerialisationNetBase).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/serialisation/Serialisation.h"

namespace tessaron {

class TNetBase;
class TNetXi;

// One article in the stored form of its table, which writes and reads it.
class TArticleNetXiSerialise : public TObjetSerialisable {
 public:
  TS_CLASSE(TArticleNetXiSerialise, TObjetSerialisable)
  // A new stored record of ANetXi's type; ANetXi must outlive the article.
  explicit TArticleNetXiSerialise(TNetXi* ANetXi);
  ~TArticleNetXiSerialise() override;

  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  TNetXi* NetXi() const { return FNetXi; }
  // The stored record (the type of the table's stored records).
  void* Enregistrement() const { return FEnregistrement; }

 private:
  TNetXi* FNetXi;
  void* FEnregistrement;
};

// The articles of one table to delete; owns them.
class TListeArticlesASupprimer {
 public:
  void Ajouter(IPtr<TArticleNetXiSerialise> AArticle) { FArticles.push_back(std::move(AArticle)); }
  int32_t Nombre() const { return static_cast<int32_t>(FArticles.size()); }
  TArticleNetXiSerialise* Article(int32_t AIndice) const {
    return FArticles.at(static_cast<size_t>(AIndice)).get();
  }

 private:
  std::vector<IPtr<TArticleNetXiSerialise>> FArticles;
};

class TNetArticlesSupprimes : public TObjetSerialisable {
 public:
  TS_CLASSE(TNetArticlesSupprimes, TObjetSerialisable)
  // The virtual constructor: tables are found in the formatter's context.
  explicit TNetArticlesSupprimes(bool ALibererSurDerniereReference);
  // Tables are found in ANetBase (not owned).
  explicit TNetArticlesSupprimes(TNetBase* ANetBase);
  ~TNetArticlesSupprimes() override;

  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // Empties the dictionary, then reads it. Raises EReadError for a negative
  // count, one that the remaining bytes cannot hold, or an unknown table
  // ("Table stockée inconnue : %s").
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  // The list of a table's stored name (created empty when absent).
  TListeArticlesASupprimer& Liste(const UString& ANomTable);
  // Replaces the list of a table's stored name.
  void SetListe(const UString& ANomTable, std::unique_ptr<TListeArticlesASupprimer> AListe);
  const std::map<UString, std::unique_ptr<TListeArticlesASupprimer>>& Listes() const {
    return FListes;
  }

 private:
  TNetXi* TrouverNetXi(IFormatter* AFormatter, const UString& ANom) const;

  TNetBase* FNetBase = nullptr;
  std::map<UString, std::unique_ptr<TListeArticlesASupprimer>> FListes;
};

}  // namespace tessaron
