// Queries of the competence framework.
#include "school/queries/grading/RequetesSousItem.h"

#include "database/XiObj.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

UString TRequetesSousItem::ProposerCodeSousItem(uint32_t APilier) const {
  TypePilierDeCompetence LPilier;
  if (!FPiliers || !FPiliers->Lire(APilier, LPilier))
    throw EExceptionArticleInexistant(FPiliers, APilier);
  const int64_t LSuivant = static_cast<int64_t>(FSousItems ? FSousItems->DernierIdent() : 0) + 1;
  return Format(u"%s.%d", {LPilier.Code, LSuivant});
}

// The framework's lists are the tables' own, in rank order.
std::vector<uint32_t> TRequetesSousItem::ListerElementsDuPilierEtPalier(uint32_t APilier,
                                                                        uint32_t APalier) const {
  return FElements ? FElements->ListerElementsDuPilierEtPalier(APilier, APalier)
                   : std::vector<uint32_t>();
}

std::vector<uint32_t> TRequetesSousItem::ListerCompetencesDeLElement(uint32_t AElement) const {
  return FCompetences ? FCompetences->ListerCompetencesDeLElement(AElement)
                      : std::vector<uint32_t>();
}

std::vector<uint32_t> TRequetesSousItem::ListerSousItemsDeLaCompetence(uint32_t ACompetence) const {
  if (ACompetence == 0 || !FSousItems) return {};
  return FSousItems->ListerSousItemsDeLaCompetence(ACompetence);
}

std::vector<uint32_t> TRequetesSousItem::ListerCompetencesDuPilierEtPalier(uint32_t APilier,
                                                                           uint32_t APalier) const {
  return FCompetences ? FCompetences->ListerCompetencesDuPilierEtPalier(APilier, APalier)
                      : std::vector<uint32_t>();
}

std::vector<uint32_t> TRequetesSousItem::ListerSousItemsDuPilierEtPalier(uint32_t APilier,
                                                                         uint32_t APalier) const {
  return FSousItems ? FSousItems->ListerSousItemsDuPilierEtPalier(APilier, APalier)
                    : std::vector<uint32_t>();
}

bool TRequetesSousItemEleve::EstUnSousItemUtilise(std::span<const uint32_t> ASousItems) const {
  if (!FResultats) return false;
  for (uint32_t s : ASousItems)
    if (s != 0 && !FResultats->ListerRelationsDuSousItem(s).empty()) return true;
  return false;
}

}  // namespace tessaron
