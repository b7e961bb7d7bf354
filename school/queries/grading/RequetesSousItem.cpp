// Queries of the competence framework.
#include "school/queries/grading/RequetesSousItem.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "database/XiObj.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

namespace requetes_sous_item {

// The numbers of the rows that AGarder keeps, by (Ordre, number).
template <class TTable, class FGarder>
std::vector<uint32_t> ListerParOrdre(TTable* ATable, FGarder AGarder) {
  std::vector<std::pair<int32_t, uint32_t>> LTrouves;
  if (!ATable) return {};
  for (int32_t i = 1; i <= ATable->NbArticles(); ++i) {
    const uint32_t n = ATable->NumeroDeRang(i);
    const auto& r = ATable->Article(n);
    if (AGarder(r)) LTrouves.emplace_back(r.Ordre, n);
  }
  std::sort(LTrouves.begin(), LTrouves.end());
  std::vector<uint32_t> LNumeros;
  LNumeros.reserve(LTrouves.size());
  for (const auto& t : LTrouves) LNumeros.push_back(t.second);
  return LNumeros;
}

// The rows of ATable under each of AParents in turn, each group by (Ordre,
// number): one pass over the table.
template <class TTable, class FParent>
std::vector<uint32_t> ListerSousParents(TTable* ATable, const std::vector<uint32_t>& AParents,
                                        FParent AParent) {
  if (!ATable || AParents.empty()) return {};
  std::unordered_map<uint32_t, size_t> LRangs;
  for (size_t i = 0; i < AParents.size(); ++i) LRangs.emplace(AParents[i], i);
  std::vector<std::tuple<size_t, int32_t, uint32_t>> LTrouves;
  for (int32_t i = 1; i <= ATable->NbArticles(); ++i) {
    const uint32_t n = ATable->NumeroDeRang(i);
    const auto& r = ATable->Article(n);
    const uint32_t p = AParent(r);
    if (p == 0) continue;
    if (auto j = LRangs.find(p); j != LRangs.end()) LTrouves.emplace_back(j->second, r.Ordre, n);
  }
  std::sort(LTrouves.begin(), LTrouves.end());
  std::vector<uint32_t> LNumeros;
  LNumeros.reserve(LTrouves.size());
  for (const auto& t : LTrouves) LNumeros.push_back(std::get<2>(t));
  return LNumeros;
}

}  // namespace requetes_sous_item

UString TRequetesSousItem::ProposerCodeSousItem(uint32_t APilier) const {
  TypePilierDeCompetence LPilier;
  if (!FPiliers || !FPiliers->Lire(APilier, LPilier))
    throw EExceptionArticleInexistant(FPiliers, APilier);
  const int64_t LSuivant = static_cast<int64_t>(FSousItems ? FSousItems->DernierIdent() : 0) + 1;
  return Format(u"%s.%d", {LPilier.Code, LSuivant});
}

std::vector<uint32_t> TRequetesSousItem::ListerElementsDuPilierEtPalier(uint32_t APilier,
                                                                        uint32_t APalier) const {
  return requetes_sous_item::ListerParOrdre(FElements, [&](const TypeElementPilierDeCompetence& e) {
    return e.NumeroPilierDeCompetence == APilier && e.NumeroPalier == APalier;
  });
}

std::vector<uint32_t> TRequetesSousItem::ListerCompetencesDeLElement(uint32_t AElement) const {
  return requetes_sous_item::ListerParOrdre(FCompetences, [&](const TypeCompetence& c) {
    return c.NumeroElementPilierDeCompetence == AElement;
  });
}

std::vector<uint32_t> TRequetesSousItem::ListerSousItemsDeLaCompetence(uint32_t ACompetence) const {
  if (ACompetence == 0) return {};
  return requetes_sous_item::ListerParOrdre(
      FSousItems, [&](const TypeSousItem& s) { return s.NumeroCompetence == ACompetence; });
}

std::vector<uint32_t> TRequetesSousItem::ListerCompetencesDuPilierEtPalier(uint32_t APilier,
                                                                           uint32_t APalier) const {
  return requetes_sous_item::ListerSousParents(
      FCompetences, ListerElementsDuPilierEtPalier(APilier, APalier),
      [](const TypeCompetence& c) { return c.NumeroElementPilierDeCompetence; });
}

std::vector<uint32_t> TRequetesSousItem::ListerSousItemsDuPilierEtPalier(uint32_t APilier,
                                                                         uint32_t APalier) const {
  return requetes_sous_item::ListerSousParents(
      FSousItems, ListerCompetencesDuPilierEtPalier(APilier, APalier),
      [](const TypeSousItem& s) { return s.NumeroCompetence; });
}

bool TRequetesSousItemEleve::EstUnSousItemUtilise(std::span<const uint32_t> ASousItems) const {
  if (!FResultats || ASousItems.empty()) return false;
  const std::unordered_set<uint32_t> LCherches(ASousItems.begin(), ASousItems.end());
  for (int32_t i = 1; i <= FResultats->NbArticles(); ++i)
    if (LCherches.contains(FResultats->Article(FResultats->NumeroDeRang(i)).NumeroSousItem))
      return true;
  return false;
}

}  // namespace tessaron
