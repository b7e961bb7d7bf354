// The stored forms of the school tables: every stored school table is a
// TNetXiSco, which keeps the school base it belongs to, and derives its
// post-read actions on each article from TActionPostLectureArticleSco.
#pragma once

#include "database/NetXiTrans.h"

namespace tessaron {

class TBaseXiSco;

class TNetXiSco : public TNetXiTrans {
 public:
  TS_CLASSE(TNetXiSco, TNetXiTrans)
  // As TNetXi; ABase, when given, must be a school base (EInvalidCast).
  TNetXiSco(TObjetInterfacable* AOwner, int32_t ALongueurVersion, const uint8_t* AVersion,
            IPtr<ISessionDeTravail> ASession, UString ANom, TXiClientServeur_* ATable,
            TBaseXi* ABase = nullptr);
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
