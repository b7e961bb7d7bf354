// The translation table and the reader of "CHAINES" texts.
#include "foundation/systeme/TableTraductions.h"

#include "foundation/noyau/EntiteSgml.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FluxTexte.h"

namespace tessaron {

// Only A to Z are lowered, so "TITRE_É" becomes "titre_É" and accented capitals stay distinct.
// Insertion and lookup by key both pass through here; a key stored in another form would never be
// found.
UString TTableTraductions::CleMinuscule(UStringView ACle) {
  UString r(ACle);
  for (char16_t& c : r)
    if (c >= u'A' && c <= u'Z') c = char16_t(c + 32);
  return r;
}

bool TTableTraductions::CreerTraduction(const UString& ACle, int32_t AIdRessource,
                                        const UString& AValeur, uintptr_t AModule) {
  // For a new key, try_emplace first places an empty pointer, filled just below. For a known key
  // nothing changes, and the call ends before the identifier index is touched.
  auto [LPlace, LNouvelle] = FDictParCle.try_emplace(CleMinuscule(ACle));
  if (!LNouvelle) return false;
  LPlace->second = std::make_unique<TTraduction>(ACle, AIdRessource, AModule, AValeur);
  // The pair {0, 0} is never indexed. When another pair is already indexed, the newest translation
  // takes the entry over and the older one is found by key only.
  if (AIdRessource != 0 || AModule != 0)
    FDictParIdRessource[{AIdRessource, AModule}] = LPlace->second.get();
  return true;
}

void TTableTraductions::ModifierTraduction(const TTraduction& AArticleTraduction,
                                           int32_t AIdRessource, uintptr_t AModule) {
  auto LPlace = FDictParCle.find(CleMinuscule(AArticleTraduction.FCle));
  // The addresses are compared because another table may hold a translation with the same key;
  // such an article is ignored.
  if (LPlace == FDictParCle.end() || LPlace->second.get() != &AArticleTraduction) return;
  TTraduction& t = *LPlace->second;
  auto LAncienne = FDictParIdRessource.find({t.FIdRessource, t.FModule});
  // The old entry goes only if it still points to this translation, since another may have taken
  // the pair over. This must precede the assignments below, which overwrite the old pair.
  if (LAncienne != FDictParIdRessource.end() && LAncienne->second == &t)
    FDictParIdRessource.erase(LAncienne);
  t.FIdRessource = AIdRessource;
  t.FModule = AModule;
  if (AIdRessource != 0 || AModule != 0) FDictParIdRessource[{AIdRessource, AModule}] = &t;
}

const TTraduction* TTableTraductions::ChercherTraduction(UStringView ACle) const {
  auto LPlace = FDictParCle.find(CleMinuscule(ACle));
  return LPlace == FDictParCle.end() ? nullptr : LPlace->second.get();
}

const TTraduction* TTableTraductions::ChercherTraduction(int32_t AIdRessource,
                                                         uintptr_t AModule) const {
  auto LPlace = FDictParIdRessource.find({AIdRessource, AModule});
  return LPlace == FDictParIdRessource.end() ? nullptr : LPlace->second;
}

void TTableTraductions::PersonnaliserTraductions(IPersonnalisationTraductions& APersonnalisation) {
  for (auto& [LCle, t] : FDictParCle) APersonnalisation.PersonnaliserTraduction(t->FValeur);
}

bool ChargerChaines(std::string_view AChaines, TTableTraductions& ATable) {
  static constexpr std::string_view KDebutCle = "cle=\"";
  static constexpr std::string_view KFinValeur = "</chaine>";
  static const TEntitesXml LEntites;
  size_t p = 0;
  try {
    while ((p = AChaines.find(KDebutCle, p)) != std::string_view::npos) {
      const size_t LDebutCle = p + KDebutCle.size();
      const size_t LFinCle = AChaines.find('"', LDebutCle);
      if (LFinCle == std::string_view::npos) return false;
      const UString LCle = RemplacerEntitesParCaracteres(
          DepuisUtf8(AChaines.substr(LDebutCle, LFinCle - LDebutCle)), LEntites, false);
      if (LFinCle + 1 < AChaines.size() && AChaines[LFinCle + 1] == '/') {
        ATable.CreerTraduction(LCle, 0, UString(), 0);
        p = LFinCle + 2;
        continue;
      }
      // For cle="A">Oui</chaine> scanned from 0, the key starts at 5, its closing quote is at 6,
      // the value runs from 8 to 11 and the next search starts at 20.
      const size_t LDebutValeur = LFinCle + 2;  // past the closing '>'
      const size_t LFinValeur = LDebutValeur > AChaines.size()
                                    ? std::string_view::npos
                                    : AChaines.find(KFinValeur, LDebutValeur);
      if (LFinValeur == std::string_view::npos) return false;
      const UString LValeur = NormaliserFinsDeLigne(RemplacerEntitesParCaracteres(
          DepuisUtf8(AChaines.substr(LDebutValeur, LFinValeur - LDebutValeur)), LEntites, false));
      // Entries are loaded without identifier or module, so they are found by key alone until
      // ModifierTraduction gives them a pair.
      ATable.CreerTraduction(LCle, 0, LValeur, 0);
      p = LFinValeur + KFinValeur.size();
    }
  } catch (const EConvertError&) {
    return false;
  }
  return true;
}

}  // namespace tessaron
