// Application-programming events.
#include "database/PublishSubscribeStd.h"

namespace tessaron {

// LMots is indexed by the enumeration's value, so its order must follow TypeOperation; a value
// past cNotifApresSuppression gets the generic word.
const char16_t* MotOperation(TypeOperation AOperation) {
  static const char16_t* const LMots[] = {
      u"NotifGenerique",    u"AvantCreation",    u"ApresCreation",   u"AvantModification",
      u"ApresModification", u"AvantSuppression", u"ApresSuppression"};
  return AOperation <= cNotifApresSuppression ? LMots[AOperation] : LMots[0];
}

// Counts on the same node as InhiberAffichage but without a counter of its own, so each call must
// be paired with DesinhiberEvenementsBase. With both inhibitions in force the node's count is 2,
// and events flow again only once both are released.
void TPublisherStd::InhiberEvenementsBase() {
  ActivationEvenement({UString(CMotApi)}, false);
}
void TPublisherStd::DesinhiberEvenementsBase() {
  ActivationEvenement({UString(CMotApi)}, true);
}

std::vector<UString> TPublisherStd::EvenementApi(UStringView AObjet, TypeOperation AOperation,
                                                 uint32_t ANumero) {
  std::vector<UString> r{CMotApi, UString(AObjet)};
  // A generic event with an article still gets its operation word, so the number keeps the fourth
  // place: {CMotApi, "Cours", "NotifGenerique", "12"}. Without a number the generic word is left
  // out.
  if (AOperation != cNotifGenerique || ANumero != 0) r.emplace_back(MotOperation(AOperation));
  if (ANumero != 0) r.push_back(U(std::to_string(ANumero)));
  return r;
}

std::vector<UString> TPublisherStd::EvenementApi(std::span<const UString> AMots) {
  std::vector<UString> r{CMotApi};
  r.insert(r.end(), AMots.begin(), AMots.end());
  return r;
}

void TPublisherStd::NotifierApi(UStringView AObjet, TypeOperation AOperation, void* AArgument,
                                uint32_t ANumero) {
  if (NotificationsSuspendues()) return;
  Notifier(EvenementApi(AObjet, AOperation, ANumero), AArgument);
}

TypeOperation TPublisherStd::QuelleOperation(UStringView AMot) {
  for (int k = cNotifAvantCreation; k <= cNotifApresSuppression; ++k)
    if (AMot == MotOperation(static_cast<TypeOperation>(k))) return static_cast<TypeOperation>(k);
  return cNotifGenerique;
}

uint32_t TPublisherStd::QuelArticle(UStringView AMot) {
  // Ten digits is the length of 4294967295, the largest uint32_t, and cannot overflow v;
  // "4294967296" passes this test and becomes 0 at the end. 0 means no article.
  if (AMot.empty() || AMot.size() > 10) return 0;
  uint64_t v = 0;
  for (char16_t c : AMot) {
    if (c < u'0' || c > u'9') return 0;
    v = v * 10 + static_cast<uint64_t>(c - u'0');
  }
  return v > UINT32_MAX ? 0 : static_cast<uint32_t>(v);
}

uint32_t TPublisherStd::Article(std::span<const UString> AMots) {
  return AMots.empty() ? 0 : QuelArticle(AMots[0]);
}

// Fits a subscriber to {CMotApi, object}, which receives {"ApresCreation", "12"}; NetXiOpEtArticle
// fits one a level higher, whose first word is the object's name.
TypeOperation TPublisherStd::OpEtArticle(std::span<const UString> AMots, uint32_t& ANumero) {
  ANumero = AMots.size() > 1 ? QuelArticle(AMots[1]) : 0;
  return AMots.empty() ? cNotifGenerique : QuelleOperation(AMots[0]);
}

TypeOperation TPublisherStd::NetXiOpEtArticle(std::span<const UString> AMots, uint32_t& ANumero,
                                              UString& ANom) {
  ANom = AMots.empty() ? UString() : AMots[0];
  ANumero = AMots.size() > 2 ? QuelArticle(AMots[2]) : 0;
  return AMots.size() > 1 ? QuelleOperation(AMots[1]) : cNotifGenerique;
}

TypeOperation TPublisherStd::OpEtParametre(std::span<const UString> AMots, UString& ANom) {
  ANom = AMots.size() > 1 ? AMots[1] : UString();
  return AMots.empty() ? cNotifGenerique : QuelleOperation(AMots[0]);
}

void TPublisherStd::InhiberAffichage() {
  if (FCompteurInhibationAffichage++ == 0) ActivationEvenement({UString(CMotApi)}, false);
}

void TPublisherStd::DesinhiberAffichage() {
  if (FCompteurInhibationAffichage == 0) return;
  if (--FCompteurInhibationAffichage == 0) ActivationEvenement({UString(CMotApi)}, true);
}

void TPublisherStd::BloquerApi() {
  if (NotificationsSuspendues()) return;
  // The counter moves before the message is sent, so a subscriber that blocks again takes it from
  // 1 to 2 without a second message.
  if (FCompteurBlocageApi++ == 0) Notifier({UString(CMotMono), UString(CMotOn)});
}

void TPublisherStd::DebloquerApi() {
  if (NotificationsSuspendues() || FCompteurBlocageApi < 1) return;
  if (--FCompteurBlocageApi == 0) Notifier({UString(CMotMono), UString(CMotOff)});
}

}  // namespace tessaron
