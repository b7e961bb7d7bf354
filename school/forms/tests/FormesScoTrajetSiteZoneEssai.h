// Articles of the tables from the travel times to the zones for the tests
// and benchmarks that fill them by the thousand: each one passes its table's
// unique keys (two new sites per travel time, a new label for the types,
// towns and zones, a new identity for the violations, of one room, an entry
// of its own for each visa) and the references the form requires.
#pragma once

#include <cstdint>

#include "school/base/BaseXiSco.h"
#include "school/forms/tests/ArticlesRequisEssai.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/structure/TableSco_TrajetSite.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/model/structure/TableSco_Zone.h"
#include "school/model/timetable/TableSco_Violation.h"

namespace tessaron::essai {

// Article k (from 1, below 2^24) of the stored table ANom.
inline uint32_t CreerArticleTrajetSiteZone(TBaseXiSco* ABase, TArticlesRequisEssai& A,
                                           const UString& ANom, uint32_t k) {
  if (ANom == u"TRAJETSITE") {
    auto Site = [&] { return A.Creer(ABase->XiSite(), [&](TypeSite& s) { s.Nom = A.Texte(); }); };
    const uint32_t a = Site(), b = Site();
    return A.Creer(ABase->XiTrajetSite(), [&](TypeTrajetSite& r) {
      r.NumeroSiteA = a;
      r.NumeroSiteB = b;
    });
  }
  if (ANom == u"TYPEDESTAGE")
    return A.Creer(ABase->XiTypeDeStage(), [&](TypeTypeDeStage& r) { r.Libelle = A.Texte(); });
  if (ANom == u"VILLE")
    return A.Creer(ABase->XiVille(), [&](TypeVille& r) { r.Libelle = A.Texte(); });
  if (ANom == u"ZONE") return A.Creer(ABase->XiZone(), [&](TypeZone& r) { r.Libelle = A.Texte(); });
  if (ANom == u"VIOLATION")
    return A.Creer(ABase->XiViolation(), [&](TypeViolation& r) {
      r.FIdentite.FGenreRessource = TypeGenreRessource::Salle;
      r.FIdentite.FNumeroRessource = A.Partage(ABase->XiSalle());
      r.FIdentite.FPremierJour = static_cast<uint8_t>(k);
      r.FIdentite.FDernierJour = static_cast<uint8_t>(k >> 8);
      r.FIdentite.FPlage = static_cast<TypePlageViolation>((k >> 16) % 7);
      r.FIdentite.FDiagnostic = DiagOccupe;
    });
  // One visa per entry: the default author would repeat the unique key.
  if (ANom == u"VISACAHIERDETEXTE") {
    const uint32_t LCahier = A.Creer(ABase->XiCahierDeTexte());
    return A.Creer(ABase->XiVisaCahierDeTexte(),
                   [&](TypeVisaCahierDeTexte& r) { r.NumeroCahierDeTexte = LCahier; });
  }
  return A.Creer(ANom);
}

}  // namespace tessaron::essai
