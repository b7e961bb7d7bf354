// The publisher of application-programming events ("API", object, operation,
// article number), with a display inhibition that silences the "API" family
// and a batch signal ("MONO", "ON" / "OFF") around a series of changes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "database/PublishSubscribe.h"
#include "database/Type_PublishSubscribeStd.h"

namespace tessaron {

class TPublisherStd : public TPublisher {
 public:
  // Notifications are held at the moment (NotifierApi, BloquerApi and
  // DebloquerApi do nothing meanwhile).
  virtual bool NotificationsSuspendues() = 0;
  // Silence / restore the base's event families, without counting.
  virtual void InhiberEvenementsBase();
  virtual void DesinhiberEvenementsBase();

  // "API", the object, the operation's word (unless generic with no number),
  // then the number (unless 0).
  static std::vector<UString> EvenementApi(UStringView AObjet, TypeOperation AOperation,
                                           uint32_t ANumero);
  // "API" followed by the words.
  static std::vector<UString> EvenementApi(std::span<const UString> AMots);
  void NotifierApi(UStringView AObjet, TypeOperation AOperation, void* AArgument, uint32_t ANumero);

  // The operation of a word (generic for any other word).
  static TypeOperation QuelleOperation(UStringView AMot);
  // The number in a word, 0 when it is not one.
  static uint32_t QuelArticle(UStringView AMot);
  // Readers of the words a callback receives; a missing word gives the
  // generic operation, 0 or an empty name.
  static uint32_t Article(std::span<const UString> AMots);
  static TypeOperation OpEtArticle(std::span<const UString> AMots, uint32_t& ANumero);
  static TypeOperation NetXiOpEtArticle(std::span<const UString> AMots, uint32_t& ANumero,
                                        UString& ANom);
  static TypeOperation OpEtParametre(std::span<const UString> AMots, UString& ANom);

  // The first inhibition deactivates "API"; the last release activates it.
  void InhiberAffichage();
  void DesinhiberAffichage();
  // The first block notifies "MONO", "ON"; the last release "MONO", "OFF".
  void BloquerApi();
  void DebloquerApi();
  bool GetBlocageApi() const { return FCompteurBlocageApi > 0; }

 private:
  int32_t FCompteurInhibationAffichage = 0;
  int32_t FCompteurBlocageApi = 0;
};

// The publisher's API events blocked for a scope, whatever happens in it;
// nothing without a publisher. ABase: any base with Publisher().
class TBlocageApi {
 public:
  explicit TBlocageApi(TPublisherStd* APublisher) : FPublisher(APublisher) {
    if (FPublisher) FPublisher->BloquerApi();
  }
  template <class B>
  requires requires(B* b) { b->Publisher(); }
  explicit TBlocageApi(B* ABase) : TBlocageApi(ABase ? ABase->Publisher() : nullptr) {}
  ~TBlocageApi() {
    if (FPublisher) FPublisher->DebloquerApi();
  }
  TBlocageApi(const TBlocageApi&) = delete;
  TBlocageApi& operator=(const TBlocageApi&) = delete;

 private:
  TPublisherStd* FPublisher;
};

}  // namespace tessaron
