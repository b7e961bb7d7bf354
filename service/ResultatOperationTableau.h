// The result of an operation on an array of records of one table: the count
// of articles handled and two lists of article numbers of that table (the
// articles done and those refused). It crosses processes with the stored
// name of the table and the records' Idents, so that the receiving process
// reads its own article numbers (the partial-array results of the service
// bases derive from it).
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/serialisation/Resultat.h"

namespace tessaron {

class TNetXi;

class TResultatOperationTableau : public TResultat {
 public:
  TS_CLASSE(TResultatOperationTableau, TResultat)
  explicit TResultatOperationTableau(bool = true) : TResultat(true) {}

  // The content of TResultat, the count, the name of the stored table (empty
  // without table), then each list: its length and the Idents of its articles.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // Reads the same; the table is found by name in the formatter's context
  // (ContexteSerialisationNetBase.h). A length larger than what the stream
  // holds raises the read error before anything is allocated; an unknown
  // Ident raises EExceptionArticleInexistant.
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  int32_t FNombre = 0;
  TNetXi* FTable = nullptr;  // not owned
  std::vector<uint32_t> FArticlesTraites;
  std::vector<uint32_t> FArticlesRefuses;
};

}  // namespace tessaron
