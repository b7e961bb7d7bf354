/*
 * Keeps named converters and runs them at two points of a converting read: after one table and
 * after the whole read. Every registration passes one duplicate check into the name map, and the
 * interfaces the object supports decide whether it also joins a run list. The post-read list holds
 * names, looked up again when they run, while the post-table lists hold the converters themselves,
 * keyed by the address of the table class. A converter must be registered before the run it is
 * meant for starts, since each run works on a copy of its list.
 */
#include "database/DictionnaireConvertisseurs.h"

#include "database/OptionsLibrairies.h"
#include "database/Ressources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

void TTranslateurCardinal::AjouterTranslation(uint32_t AAncienne, uint32_t ANouvelle) {
  // emplace leaves an existing entry alone, so after the exception the first translation still
  // holds.
  if (!FTranslations.emplace(AAncienne, ANouvelle).second)
    throw EListError(u"Duplicates not allowed");
}

uint32_t TTranslateurCardinal::Translater(uint32_t AAncienne) {
  if (AAncienne == 0) return 0;
  // find rather than operator[], which would insert a 0 entry and make a later AjouterTranslation
  // for that number fail as a duplicate.
  auto i = FTranslations.find(AAncienne);
  return i == FTranslations.end() ? 0 : i->second;
}

// ---------------------------------------------------------------------------

void TDictionnaireConvertisseurs::Stocker(const UString& ANom,
                                          const IPtr<IInterface>& AConvertisseur) {
  // A second converter under one name would make the first run twice.
  if (FDictionnaire.contains(ANom)) throw EListError(Format(RS_ConvertisseurEnDouble, {ANom}));
  FDictionnaire.emplace(ANom, AConvertisseur);
}

// The reference points into the map, so it is valid only until that entry is removed.
const IPtr<IInterface>& TDictionnaireConvertisseurs::Existant(const UString& ANom) const {
  auto i = FDictionnaire.find(ANom);
  if (i == FDictionnaire.end()) throw EListError(Format(RS_ConvertisseurInconnu, {ANom}));
  return i->second;
}

void TDictionnaireConvertisseurs::AjouterConvertisseur(const UString& ANom,
                                                       const IPtr<IInterface>& AConvertisseur) {
  // Stocker comes first: when it raises on a duplicate name, the run list has not been touched.
  Stocker(ANom, AConvertisseur);
  if (Supports<IConvertisseurPostLecture>(AConvertisseur))
    FListeConvertisseursPostLecture.push_back(ANom);
}

void TDictionnaireConvertisseurs::AjouterConvertisseurPostTable(
    const UString& ANom, const IPtr<IInterface>& AConvertisseur,
    std::initializer_list<const TClasse*> AClassesTables) {
  Stocker(ANom, AConvertisseur);
  // An object without the post-table interface stays registered by name but joins no class list.
  auto c = Supports<IConvertisseurPostTable>(AConvertisseur);
  if (!c) return;
  for (const TClasse* t : AClassesTables) FConvertisseursPostTable[t].push_back(c);
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const UString& ANom) {
  AjouterConvertisseur(ANom, Nouveau<TTranslateurCardinal>(true));
}

void TDictionnaireConvertisseurs::AjouterTranslation(const UString& ANom, uint32_t AAncienne,
                                                     uint32_t ANouvelle) {
  if (auto t = Supports<ITranslateurCardinal>(Existant(ANom)))
    t->AjouterTranslation(AAncienne, ANouvelle);
}

uint32_t TDictionnaireConvertisseurs::Translater(const UString& ANom, uint32_t AAncienne) {
  auto t = Supports<ITranslateurCardinal>(Existant(ANom));
  return t ? t->Translater(AAncienne) : 0;
}

IPtr<IInterface> TDictionnaireConvertisseurs::Get(const UString& ANom) const {
  auto i = FDictionnaire.find(ANom);
  return i == FDictionnaire.end() ? IPtr<IInterface>() : i->second;
}

void TDictionnaireConvertisseurs::Supprimer(const UString& ANom) {
  FDictionnaire.erase(ANom);
}

void TDictionnaireConvertisseurs::TraiterPostLecture(IPtr<IErreur>& AErreur) {
  static const UString LTitre =
      u"---------------------------------------\r\nCONVERTISSEURS TraiterPostLecture";
  AErreur = nullptr;
  // A copy: a converter may register or remove others.
  const std::vector<UString> LNoms = FListeConvertisseursPostLecture;
  for (const UString& n : LNoms) {
    auto i = FDictionnaire.find(n);
    // The list still holds the names of removed converters; they are skipped here.
    if (i == FDictionnaire.end()) continue;
    auto c = Supports<IConvertisseurPostLecture>(i->second);
    if (!c) continue;
    IPtr<IErreur> LErreur;
    try {
      // The iterator is not used after this call, because a converter that changes the dictionary
      // may invalidate it.
      c->Convertir(LErreur);
    } catch (const Exception& e) {
      // An exception replaces whatever the converter had put in LErreur, and the loop goes on with
      // the next converter.
      LErreur = Nouveau<TErreur>(e.Message());
    } catch (const std::exception& e) {
      LErreur = Nouveau<TErreur>(DepuisUtf8(e.what()));
    }
    CumulerDansErreur(LErreur, AErreur, LTitre);
  }
}

void TDictionnaireConvertisseurs::TraiterPostTable(const TClasse& AClasseTable,
                                                   IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  auto i = FConvertisseursPostTable.find(&AClasseTable);
  if (i == FConvertisseursPostTable.end()) return;
  // Copied so that a converter registering another for the same class cannot invalidate the loop;
  // the newcomer does not join this run.
  const auto LConvertisseurs = i->second;
  for (const auto& c : LConvertisseurs) {
    IPtr<IErreur> LErreur;
    try {
      c->Convertir(AClasseTable, LErreur);
    } catch (...) {
      // With debug set the exception leaves at once and the remaining converters do not run.
      // Otherwise an error stored before the throw is still gathered below.
      if (OptionsLibrairies().debug) throw;
    }
    CumulerDansErreur(LErreur, AErreur, u"Erreurs");
  }
}

}  // namespace tessaron
