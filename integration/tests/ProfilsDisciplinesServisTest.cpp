// The rights profiles and the disciplines of the served base, called over
// loopback by the built server program's clients: the modifying user makes a
// discipline, a forecast line requiring it and a teacher preferring a
// subject, and is refused every profile write and the discipline's deletion;
// the administrator makes a staff profile whose pillar access opens the
// competences and deletes the discipline. After SIGTERM and a restart the
// profile keeps its rights, the discipline is gone and the forecast line no
// longer requires it, and the teacher teaches his preferred subject.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/forecast/ServiceSco_ProfesseurPrevisionnel.h"
#include "school/interfaces/people/ServiceSco_AutorisationPersonnel.h"
#include "school/interfaces/people/ServiceSco_AutorisationProfesseur.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/structure/ServiceSco_Discipline.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/people/TableSco_AutorisationPersonnel.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationProfMatiere.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron {

using essai::Refus;
namespace essai_profils_disciplines_servis {
namespace {

using S = essai::TServeurLanceEssai;

TEST(ProfilsDisciplinesServis, ProfilsAuxAdministrateursDisciplineDetacheeApresRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t d = 0, l = 0, p = 0, m = 0, LProfil = 0;
  {
    essai::TClientBaseServie c(LServeur);
    ASSERT_EQ(Refus([&] { c.Service<IServiceDiscipline>()->Creer(u"ARTS", u"Arts", d); }),
              "(rien)");
    TypeProfesseurPrevisionnel r;
    r.NumeroDiscipline = d;
    r.ProfDeLaDiscipline = true;
    ASSERT_EQ(Refus([&] { c.Service<IServiceProfesseurPrevisionnel>()->CreerSurModele(r, l); }),
              "(rien)");
    ASSERT_EQ(Refus([&] { c.Service<IServiceProfesseur>()->Creer(u"Morel", u"Inès", p); }),
              "(rien)");
    ASSERT_EQ(Refus([&] {
                c.Service<IServiceMatiere>()->Creer(u"Arts plastiques", u"AP", 0, 0, false, false,
                                                    m);
              }),
              "(rien)");
    EXPECT_EQ(Refus([&] { c.Service<IServiceProfesseur>()->ModifierMatierePref(p, m); }), "(rien)");
    // Every profile write is an administrator's.
    uint32_t x = 0;
    auto LPersonnel = c.Service<IServiceAutorisationPersonnel>();
    EXPECT_NE(Refus([&] { LPersonnel->Creer(u"Vie scolaire", x); }), "(rien)");
    TypeAutorisationProfesseur a;
    a.Libelle = u"Profil large";
    EXPECT_NE(Refus([&] { c.Service<IServiceAutorisationProfesseur>()->CreerSurModele(a, x); }),
              "(rien)");
    EXPECT_NE(Refus([&] { c.Service<IServiceAutorisationProfesseur>()->ReInitialiserTout(); }),
              "(rien)");
    EXPECT_NE(Refus([&] { c.Service<IServiceDiscipline>()->Supprimer(d); }), "(rien)");
  }
  {
    essai::TClientBaseServie c(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
    auto LPersonnel = c.Service<IServiceAutorisationPersonnel>();
    ASSERT_EQ(Refus([&] { LPersonnel->Creer(u"Vie scolaire", LProfil); }), "(rien)");
    EXPECT_EQ(
        Refus([&] { LPersonnel->ModifierAutCompetence_AccesPilier3(LProfil, MCP_Net, true); }),
        "(rien)");
    EXPECT_EQ(Refus([&] { c.Service<IServiceDiscipline>()->Supprimer(d); }), "(rien)");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue LBase(LServeur);
  ASSERT_EQ(LBase.Erreur, "");
  const uint32_t np = LBase->XiAutorisationPersonnel()->GetNumeroParIdent(LProfil);
  ASSERT_NE(np, 0u);
  const TypeAutorisationPersonnel& LLu = LBase->XiAutorisationPersonnel()->Article(np);
  EXPECT_TRUE(LLu.Autorisations[MCP_Net].AutCompetence.AccesPilier3);
  EXPECT_TRUE(LLu.Autorisations[MCP_Net].AutCompetence.AccesCompetences);
  EXPECT_FALSE(LLu.Autorisations[MCP_Malvero].AutCompetence.AccesPilier3);
  EXPECT_NE(LBase->XiAutorisationPersonnel()->ProfilPredefini(), 0u) << "\"Profil 1\"";
  EXPECT_EQ(LBase->XiDiscipline()->GetNumeroParIdent(d), 0u);
  const uint32_t nl = LBase->XiProfesseurPrevisionnel()->GetNumeroParIdent(l);
  ASSERT_NE(nl, 0u);
  EXPECT_EQ(LBase->XiProfesseurPrevisionnel()->Article(nl).NumeroDiscipline, 0u);
  const uint32_t n = LBase->XiProfesseur()->GetNumeroParIdent(p);
  const uint32_t nm = LBase->XiMatiere()->GetNumeroParIdent(m);
  ASSERT_NE(n * nm, 0u);
  EXPECT_EQ(LBase->XiProfesseur()->Article(n).NumeroMatierePref, nm);
  const uint32_t LRelation = LBase->XiRelationProfMatiere()->ChercherRelation(n, nm);
  ASSERT_NE(LRelation, 0u);
  EXPECT_TRUE(LBase->XiRelationProfMatiere()->Article(LRelation).MatierePrincipale);
}

}  // namespace
}  // namespace essai_profils_disciplines_servis
}  // namespace tessaron
