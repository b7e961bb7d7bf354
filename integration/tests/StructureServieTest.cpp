// The structure services of the served base, called by a logged client of
// the built server program over loopback: a calendar period given an
// alternation in a calendar of the client's, and a class the client creates
// and renames, are in the base the server keeps, across a restart.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "bench/EcritureBaseEcole.h"
#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "school/interfaces/structure/ServiceSco_Calendrier.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_PeriodeCalendrier.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "server/ServiceBasePubliee.h"

namespace tessaron {

using essai::Refus;
namespace essai_structure_servie {
namespace {

namespace fs = std::filesystem;
using S = essai::TServeurLanceEssai;

template <class T>
uint32_t NumeroDIdent(T* ATable, uint32_t AIdent) {
  return ATable->GetNumeroParIdent(AIdent);
}

TEST(StructureServie, UnePeriodeEtSonAlternanceRestentApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LCalendrier = 0, LPeriode = 0, LAlternance = 0;
  {
    essai::TClientBaseServie c(LServeur);
    ASSERT_EQ(Refus([&] {
                c.Service<IServiceCalendrier>()->Creer(
                    u"Calendrier d'essai", TypeModeleCalendrier::Trimestriel, 0, LCalendrier);
              }),
              "(rien)");
    ASSERT_EQ(Refus([&] {
                c.Service<IServiceAlternance>()->Creer(OCA_Utilisateur, u"QZ", 1, CChoixFrequenceH,
                                                       TypeDomaine(), LAlternance);
              }),
              "(rien)");
    TypeDomaine LSemaines;
    LSemaines.AjouterIntervalle(3, 9);
    auto p = c.Service<IServicePeriodeCalendrier>();
    ASSERT_EQ(Refus([&] {
                p->Creer(OCPC_Utilisateur, u"Stage d'hiver", LSemaines, LCalendrier, LPeriode);
              }),
              "(rien)");
    EXPECT_EQ(Refus([&] { p->ModifierAlternance(LPeriode, LAlternance); }), "(rien)");
    // An alternation no record has: refused while decoding.
    EXPECT_EQ(Refus([&] { p->ModifierAlternance(LPeriode, LAlternance + 999); }),
              "Article inexistant");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  // The new base holds its principal header and, naming it, its main
  // establishment.
  const uint32_t LEntete = b->XiEntete()->NumeroEnteteParDefaut();
  ASSERT_NE(LEntete, 0u);
  EXPECT_EQ(b->XiEntete()->Article(LEntete).OrigineCreation, OCE_Pre_Principal);
  const uint32_t LPrincipal = b->XiEtablissementBase()->GetNumeroEtablissementPrincipal();
  ASSERT_NE(LPrincipal, 0u);
  EXPECT_EQ(b->XiEtablissementBase()->Article(LPrincipal).NumeroEnteteParDefaut, LEntete);
  const uint32_t p = NumeroDIdent(b->XiPeriodeCalendrier(), LPeriode);
  ASSERT_NE(p, 0u);
  EXPECT_EQ(b->XiPeriodeCalendrier()->Article(p).Libelle, u"Stage d'hiver");
  const uint32_t a = NumeroDIdent(b->XiAlternance(), LAlternance);
  ASSERT_NE(a, 0u);
  EXPECT_EQ(b->XiAlternance()->Article(a).Code, u"QZ");
  // In the calendar the period keeps its row of the empty alternation and
  // gained one of its own alternation.
  const uint32_t k = NumeroDIdent(b->XiCalendrier(), LCalendrier);
  const uint32_t LVide = b->XiAlternance()->GetNumeroStd(OCA_Vide);
  TXiRelationAlternancePeriodeCalendrierCalendrier* r =
      b->XiRelationAlternancePeriodeCalendrierCalendrier();
  std::multiset<uint32_t> LAlternances;
  for (uint32_t n : r->GetNumerosArticles()) {
    const TypeRelationAlternancePeriodeCalendrierCalendrier& l = r->Article(n);
    if (l.NumeroPeriodeCalendrier == p && l.NumeroCalendrier == k)
      LAlternances.insert(l.NumeroAlternance);
  }
  EXPECT_EQ(LAlternances, (std::multiset<uint32_t>{LVide, a}));
}

// A class made by the client: its name, its size, and one grading-period
// row without period then one per period, each holding the standard
// report-card layout; a name no class has is refused.
TEST(StructureServie, UneClasseCreeeEtRenommeeParLeClientResteApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LClasse = 0;
  {
    essai::TClientBaseServie c(LServeur);
    auto s = c.Service<IServiceClasse>();
    ASSERT_EQ(Refus([&] { s->Creer(u"3A", false, LClasse); }), "(rien)");
    ASSERT_NE(LClasse, 0u);
    EXPECT_EQ(Refus([&] { s->ModifierNom(LClasse, u"3B"); }), "(rien)");
    EXPECT_EQ(Refus([&] { s->ModifierEffectif(LClasse, 28); }), "(rien)");
    EXPECT_EQ(Refus([&] { s->ModifierNom(LClasse + 999, u"3C"); }), "Article inexistant");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  const uint32_t k = NumeroDIdent(b->XiClasse(), LClasse);
  ASSERT_NE(k, 0u);
  EXPECT_EQ(b->XiClasse()->Article(k).Nom, u"3B");
  EXPECT_EQ(b->XiClasse()->Article(k).Effectif, 28u);
  const uint32_t LStandard = b->XiBulletin()->NumeroBulletinStandard();
  ASSERT_NE(LStandard, 0u);
  std::multiset<uint32_t> LPeriodes;
  TXiRelationPeriodeNotationClasse* r = b->XiRelationPeriodeNotationClasse();
  for (uint32_t n : r->GetNumerosArticles()) {
    const TypeRelationPeriodeNotationClasse& l = r->Article(n);
    if (l.NumeroClasse != k) continue;
    LPeriodes.insert(l.NumeroPeriodeNotation);
    EXPECT_EQ(l.NumeroBulletin, LStandard) << l.NumeroPeriodeNotation;
  }
  std::multiset<uint32_t> LAttendues{0};
  for (uint32_t p : b->XiPeriodeNotation()->GetNumerosArticles()) LAttendues.insert(p);
  EXPECT_EQ(LPeriodes, LAttendues);
}

}  // namespace
}  // namespace essai_structure_servie
}  // namespace tessaron
