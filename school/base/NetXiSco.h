// The stored forms of the school tables: every stored school table is a
// TNetXiSco, which keeps the school base it belongs to, and derives its
// post-read actions on each article from TActionPostLectureArticleSco.
// TNetXiTrans is the stored table of a served base; it adds nothing to
// TNetXi yet.
#pragma once

#include "database/NetXi.h"

namespace tessaron {

class TBaseXiSco;

class TNetXiTrans : public TNetXi {
 public:
  TS_CLASSE(TNetXiTrans, TNetXi)
  using TNetXi::TNetXi;
};

class TNetXiSco : public TNetXiTrans {
 public:
  TS_CLASSE(TNetXiSco, TNetXiTrans)
  // As TNetXi; ABase, when given, must be a school base (EInvalidCast).
  TNetXiSco(TObjetInterfacable* AOwner, int32_t ALongueurVersion, const uint8_t* AVersion,
            IPtr<ISessionDeTravail> ASession, UString ANom, TXiClientServeur_* ATable, TBaseXi* ABase = nullptr);
  TBaseXiSco* BaseXiSco() const { return FBaseXiSco; }

 private:
  TBaseXiSco* FBaseXiSco;
};

class TActionPostLectureArticleSco : public TActionPostLectureArticle {
 public:
  // ABaseXi must be a school base (EInvalidCast); not owned.
  explicit TActionPostLectureArticleSco(TBaseXi* ABaseXi);

 protected:
  TBaseXiSco* FBaseXiSco;
};

}  // namespace tessaron
