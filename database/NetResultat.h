// Results of base operations: how a refused creation, modification or
// deletion of an article travels back to the caller, locally or over the
// network as a serialisable exception.
#pragma once

#include "foundation/serialisation/Resultat.h"

namespace tessaron {

class TNetXi;

struct IBaseArticleInexistant : public virtual IInterface {
  TS_INTERFACE(IBaseArticleInexistant, "{9FB55C4A-5A37-429F-B84B-40BDEACD8CC8}");
};

// Common ancestor of the results of a base (an error).
class TResultatBase : public TErreur_ {
 public:
  TS_CLASSE(TResultatBase, TErreur_)
  explicit TResultatBase(bool = true) : TErreur_(true) {}
};

// A result naming the stored table that refused the operation (not counted).
class TResultatBaseOperationTable : public TResultatBase {
 public:
  TS_CLASSE(TResultatBaseOperationTable, TResultatBase)
  explicit TResultatBaseOperationTable(bool = true) : TResultatBase(true) {}
  TNetXi* GetTable() const { return FTable; }
  void SetTable(TNetXi* ATable) { FTable = ATable; }

 private:
  TNetXi* FTable = nullptr;
};

// A result with the name of what refused the operation in the table (the
// class name of the refusing hook or index).
class TResultatBaseInfosIndex : public TResultatBaseOperationTable {
 public:
  TS_CLASSE(TResultatBaseInfosIndex, TResultatBaseOperationTable)
  explicit TResultatBaseInfosIndex(bool = true) : TResultatBaseOperationTable(true) {}
  const UString& GetInfosIndex() const { return FInfosIndex; }
  void SetInfosIndex(UString AInfos) { FInfosIndex = std::move(AInfos); }
  bool HasInfosIndex() const { return !FInfosIndex.empty(); }

  // The content of the base result, then the index information.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 protected:
  // AMessage, followed with debug on by ": infos (table)" when there is
  // index information.
  UString MessageAvecInfos(const UString& AMessage) const;

 private:
  UString FInfosIndex;
};

class TResultatBaseArticleInexistant : public TResultatBaseOperationTable,
                                       public virtual IBaseArticleInexistant {
 public:
  TS_CLASSE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)
  TS_INTERFACES(IBaseArticleInexistant)
  explicit TResultatBaseArticleInexistant(bool = true) : TResultatBaseOperationTable(true) {}
  UString GetMessage() override;
};

class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex {
 public:
  TS_CLASSE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)
  explicit TResultatBaseCreationImpossible(bool = true) : TResultatBaseInfosIndex(true) {}
  UString GetMessage() override;
  bool EstAnnulation() override { return HasInfosIndex(); }
};

class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex {
 public:
  TS_CLASSE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)
  explicit TResultatBaseModificationImpossible(bool = true) : TResultatBaseInfosIndex(true) {}
  UString GetMessage() override;
  bool EstAnnulation() override { return HasInfosIndex(); }
};

class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable {
 public:
  TS_CLASSE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)
  explicit TResultatBaseSuppressionImpossible(bool = true) : TResultatBaseOperationTable(true) {}
  UString GetMessage() override;
};

class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable {
 public:
  TS_CLASSE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)
  explicit TResultatBaseArticleParDefaut(bool = true) : TResultatBaseOperationTable(true) {}
  UString GetMessage() override;
};

}  // namespace tessaron
