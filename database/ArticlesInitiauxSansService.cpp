/*
 * Recognises initial-article failures by their message text and gathers them in a store private to
 * the thread. Constructing a lot raises the store's depth and destroying it lowers it; at depth
 * zero nothing is gathered and callers handle their failures and notices themselves. The
 * destructor that reaches zero empties the store before it formats and journals the result. A lot
 * must therefore end on the thread that opened it.
 */
#include "database/ArticlesInitiauxSansService.h"

#include <set>
#include <utility>

#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "invocation/Ressources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ArticlesInitiauxSansService,
                  u"Articles initiaux non créés faute de service recensé : %d article(s) de %d "
                  u"table(s), %d service(s) : %s");
TS_RESOURCESTRING(RS_ArticlesInitiauxAutresServices, u" et %d autre(s)");

namespace {

constexpr size_t KServicesNommesAIS = 3;

// Sets make repeats count once; Services is a vector because the summary names services in the
// order they were met.
struct TRecueilAIS {
  int32_t Profondeur = 0;
  std::set<std::pair<UString, int64_t>> Articles;
  std::set<UString> Tables;
  std::vector<UString> Services;
  std::set<UString> Notices;
};

TRecueilAIS& RecueilAIS() {
  thread_local TRecueilAIS r;
  return r;
}

UString SansBlancsAIS(UStringView s) {
  // Strips plain spaces only, not tabs or line ends. A text of nothing but spaces comes back
  // empty.
  const size_t d = s.find_first_not_of(u' ');
  if (d == UStringView::npos) return {};
  return UString(s.substr(d, s.find_last_not_of(u' ') - d + 1));
}

void JournaliserResume(const UString& AMessage) {
  if (auto j = GetAdminJournalEvenement()) {
    j->AjouterEvenement(u"TRACE", 2, AMessage);
    return;
  }
  SignalerAnomalie(AMessage);
}

}  // namespace

UString ResumeServicesNonRecenses(size_t AArticles, size_t ATables,
                                  const std::vector<UString>& AServices) {
  UString LNoms;
  // With five services the first three are named and the suffix counts the other 2, while the
  // total passed below stays 5.
  for (size_t i = 0; i < AServices.size() && i < KServicesNommesAIS; ++i)
    LNoms += (i ? u", " : u"") + AServices[i];
  if (AServices.size() > KServicesNommesAIS)
    LNoms += Format(RS_ArticlesInitiauxAutresServices,
                    {static_cast<int64_t>(AServices.size() - KServicesNommesAIS)});
  return Format(RS_ArticlesInitiauxSansService,
                {static_cast<int64_t>(AArticles), static_cast<int64_t>(ATables),
                 static_cast<int64_t>(AServices.size()), LNoms});
}

bool NoterUneFoisDansLeLot(const UString& ANotice) {
  TRecueilAIS& r = RecueilAIS();
  // Without a lot the test stops before the insertion, so no notice is left in a store that no
  // destructor would empty.
  return r.Profondeur <= 0 || r.Notices.insert(ANotice).second;
}

TLotArticlesInitiaux::TLotArticlesInitiaux() {
  ++RecueilAIS().Profondeur;
}

TLotArticlesInitiaux::~TLotArticlesInitiaux() {
  TRecueilAIS& r = RecueilAIS();
  if (--r.Profondeur > 0) return;
  // The store is reset before journalling, so anything the journal calls back into finds no open
  // lot and no old entries.
  TRecueilAIS LFini = std::exchange(r, TRecueilAIS{});
  if (LFini.Articles.empty()) return;
  try {
    JournaliserResume(
        ResumeServicesNonRecenses(LFini.Articles.size(), LFini.Tables.size(), LFini.Services));
  } catch (...) {
    // A summary that cannot be journalled is lost, never raised from here.
  }
}

bool RecueillirServiceNonRecense(UStringView ATable, int64_t AArticle, const UString& AMessage) {
  TRecueilAIS& r = RecueilAIS();
  if (r.Profondeur <= 0) return false;
  // The resource's text up to its argument: "Service non recensé".
  const UString LModele = Charger(RS_ServiceNonRecense);
  const UString LPrefixe = SansBlancsAIS(UStringView(LModele).substr(0, LModele.find(u'%')));
  // An empty prefix would be found in every message, so it counts as no match.
  const size_t p = LPrefixe.empty() ? UString::npos : AMessage.find(LPrefixe);
  if (p == UString::npos) return false;
  // All that follows the prefix is taken as the service's name; an empty rest is gathered under
  // "?".
  UString LService = SansBlancsAIS(UStringView(AMessage).substr(p + LPrefixe.size()));
  if (LService.empty()) LService = u"?";
  r.Articles.emplace(UString(ATable), AArticle);
  r.Tables.emplace(ATable);
  bool LConnu = false;
  for (const UString& s : r.Services) LConnu = LConnu || s == LService;
  if (!LConnu) r.Services.push_back(std::move(LService));
  return true;
}

}  // namespace tessaron
