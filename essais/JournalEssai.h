// An administration journal that keeps its events as "category/status/text".
#pragma once

#include <string>
#include <vector>

#include "foundation/objets/AdminJournal.h"

namespace tessaron::essai {

// Each text event is appended to a public vector in call order, where a test can read it back,
// while object events are dropped and both journal getters return empty text.
class TJournalEssai : public TObjetInterfacable, public virtual IAdminJournalEvenement {
 public:
  TS_CLASSE(TJournalEssai, TObjetInterfacable)
  TS_INTERFACES(IAdminJournalEvenement)
  TJournalEssai() : TObjetInterfacable(true) {}
  std::vector<UString> Evenements;
  void AjouterEvenement(const UString& ACategorie, int32_t AStatut,
                        const UString& AMessage) override {
    // Category "Base", status -2 and message "ouvert" give "Base/-2/ouvert"; slashes inside a part
    // are kept as they are.
    Evenements.push_back(ACategorie + u"/" + DepuisUtf8(std::to_string(AStatut)) + u"/" + AMessage);
  }
  void AjouterEvenementObjet(const UString&, int32_t, const IPtr<IInterface>&) override {}
  UString GetJournalXML(const std::vector<UString>&, int32_t) override { return {}; }
  UString GetJournal(const std::vector<UString>&, int32_t) override { return {}; }
  // Text comes back unmarked, so expected strings need no markers.
  UString MarquerTexte(const UString& ATexte) override { return ATexte; }
};

}  // namespace tessaron::essai
