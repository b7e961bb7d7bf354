// Queries of the competence framework: the elements, items and sub-items of
// a pillar at a stage in rank order, the code proposed for a new sub-item,
// and whether pupils' results name sub-items.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/Chaine.h"
#include "school/model/grading/TablesScoCompetences.h"

namespace tessaron {

class TRequetesSousItem : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesSousItem, TRequetesXi)
  TRequetesSousItem(TXiPalier* APaliers, TXiPilierDeCompetence* APiliers, TXiSousItem* ASousItems,
                    TXiElementPilierDeCompetence* AElements, TXiCompetence* ACompetences)
      : FPaliers(APaliers),
        FPiliers(APiliers),
        FSousItems(ASousItems),
        FElements(AElements),
        FCompetences(ACompetences) {}

  // "<code of the pillar>.<last Ident of the sub-items + 1>"; raises
  // EExceptionArticleInexistant when APilier is no pillar.
  UString ProposerCodeSousItem(uint32_t APilier) const;

  // Each list in rank order (ties by number).
  std::vector<uint32_t> ListerElementsDuPilierEtPalier(uint32_t APilier, uint32_t APalier) const;
  std::vector<uint32_t> ListerCompetencesDeLElement(uint32_t AElement) const;
  std::vector<uint32_t> ListerSousItemsDeLaCompetence(uint32_t ACompetence) const;
  // The items of each element of the pillar and stage, appended.
  std::vector<uint32_t> ListerCompetencesDuPilierEtPalier(uint32_t APilier, uint32_t APalier) const;
  // The sub-items of each of those items, appended.
  std::vector<uint32_t> ListerSousItemsDuPilierEtPalier(uint32_t APilier, uint32_t APalier) const;

  TXiPalier* Paliers() const { return FPaliers; }
  TXiPilierDeCompetence* Piliers() const { return FPiliers; }
  TXiSousItem* SousItems() const { return FSousItems; }
  TXiElementPilierDeCompetence* Elements() const { return FElements; }
  TXiCompetence* Competences() const { return FCompetences; }

 protected:
  ~TRequetesSousItem() override = default;

 private:
  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
  TXiSousItem* FSousItems;
  TXiElementPilierDeCompetence* FElements;
  TXiCompetence* FCompetences;
};

class TRequetesSousItemEleve : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesSousItemEleve, TRequetesXi)
  TRequetesSousItemEleve(TXiRelationEleveSousItem* AResultats, TXiSousItem* ASousItems,
                         TXiCompetence* ACompetences, TXiElementPilierDeCompetence* AElements)
      : FResultats(AResultats),
        FSousItems(ASousItems),
        FCompetences(ACompetences),
        FElements(AElements) {}

  // Whether a pupil's result names one of ASousItems.
  bool EstUnSousItemUtilise(std::span<const uint32_t> ASousItems) const;

 protected:
  ~TRequetesSousItemEleve() override = default;

 private:
  TXiRelationEleveSousItem* FResultats;
  [[maybe_unused]] TXiSousItem* FSousItems;
  [[maybe_unused]] TXiCompetence* FCompetences;
  [[maybe_unused]] TXiElementPilierDeCompetence* FElements;
};

}  // namespace tessaron
