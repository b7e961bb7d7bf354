// Grading periods through the built server program. A fresh data root's
// base holds its six predefined and three exercise periods, made through
// the periods' service, and the first start journals none of them as
// waiting for a service. On the realistic school its writer wrote, with a
// council session added: an administrator creates a period, which the file
// holds bound to every class and to every service but the group parts in a
// class; the session is moved onto the new period, then the period is
// deleted: after a restart nothing of it is left and the session is back on
// the continuous year.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bench/EcritureBaseEcole.h"
#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/EcrivainEcoleEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/interfaces/grading/ServiceSco_PeriodeNotation.h"
#include "school/interfaces/grading/ServiceSco_SessionConseil.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/structure/TableSco_Classe.h"

namespace tessaron {
namespace periodes_notation_servies {
namespace {

namespace fs = std::filesystem;
using essai::Refus;
using S = essai::TServeurLanceEssai;

TEST(PeriodesNotationServies, UneBaseNeuveTientSesNeufPeriodes) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();

  const std::string LJournal = S::JournalAdmin(LServeur.Instance);
  // A waiting article names its service by its interface's GUID.
  EXPECT_EQ(LJournal.find(VersUtf8(IServicePeriodeNotation::IID.VersTexte())), std::string::npos)
      << LJournal;
  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  TXiPeriodeNotation* t = b->XiPeriodeNotation();
  std::set<int> LOrigines;
  for (uint32_t n : t->GetNumerosArticles()) LOrigines.insert(int(t->Article(n).OrigineCreation));
  EXPECT_EQ(LOrigines,
            (std::set<int>{OCPN_Pre_Trimestre1, OCPN_Pre_Trimestre2, OCPN_Pre_Trimestre3,
                           OCPN_Pre_Semestre1, OCPN_Pre_Semestre2, OCPN_Pre_Annuelle,
                           OCPN_Expl_BacBlanc, OCPN_Expl_BrevetBlanc, OCPN_Expl_HorsPeriode}));
  EXPECT_EQ(t->NbArticles(), 9);
  for (int32_t s = 0; s < 6; ++s) {
    SCOPED_TRACE(s);
    EXPECT_NE(t->GetNumeroStd(s), 0u);
    EXPECT_FALSE(t->PeutSupprimer(t->GetNumeroStd(s)));
  }
}

// The Ident of the council session the test adds on the continuous year.
void EcrireEcole(S& AServeur, uint32_t& ASession) {
  const fs::path LBase = essai::FichierBaseServie(AServeur);
  ASSERT_TRUE(essai::EcrireBaseServie(AServeur, {"--taille", "realiste"}));
  TBaseScoEssai b;
  banc::TEcritureBaseEcole LLecture;
  LLecture.Lier(&*b);
  ASSERT_FALSE(LLecture.Lire(LBase.string()));
  ASSERT_NE(b->XiPeriodeNotation()->GetNumeroStd(5), 0u);
  TReferencesRequisesEssai R;
  // The empty class a base made by the server holds: without it the server
  // makes one while reading the classes, whose period rows then lose their
  // Idents to the unread relations table's header.
  TypeClasse LVide;
  b->XiClasse()->ValeursParDefaut(LVide);
  LVide.Nom = u"";
  LVide.OrigineCreation = OCCL_Vide;
  ASSERT_NE(R.Creer(b->XiClasse(), LVide), 0u);
  TypeSessionConseil x;
  b->XiSessionConseil()->ValeursParDefaut(x);
  x.Libelle = u"Conseils du bilan";
  const uint32_t n = R.Creer(b->XiSessionConseil(), x);
  ASSERT_NE(n, 0u);
  ASSERT_EQ(b->XiSessionConseil()->Article(n).NumeroPeriodeNotation,
            b->XiPeriodeNotation()->GetNumeroStd(5));
  ASSERT_GT(b->XiClasse()->NbArticles(), 0);
  ASSERT_GT(b->XiService()->NbArticles(), 0);
  ASession = b->XiSessionConseil()->GetIdent(n);
  fs::remove(LBase);
  const IPtr<IErreur> e = LLecture.Creer(LBase.string());
  ASSERT_FALSE(e && e->EstErreur()) << banc::TexteErreur(e);
}

TEST(PeriodesNotationServies, UnePeriodeCreeeLieePuisSupprimeeAvecSaSession) {
  S LServeur{essai::ProgrammeServeur()};
  uint32_t LSession = 0;
  ASSERT_NO_FATAL_FAILURE(EcrireEcole(LServeur, LSession));

  // Created by an administrator: the periods are the school's own list.
  uint32_t P = 0;
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie LLea(LServeur);
    uint32_t x = 0;
    EXPECT_NE(Refus([&] {
                LLea.Service<IServicePeriodeNotation>()->Creer(
                    u"Refusée", u"R", TypeGenreNotation::Annuelle,
                    TypeNotationTrimestrielle::Trimestre1, TypeNotationSemestrielle::Semestre1,
                    true, x);
              }),
              "(rien)");
    essai::TClientBaseServie LPaul(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
    EXPECT_EQ(Refus([&] {
                LPaul.Service<IServicePeriodeNotation>()->Creer(
                    u"Bilan", u"BIL", TypeGenreNotation::Annuelle,
                    TypeNotationTrimestrielle::Trimestre1, TypeNotationSemestrielle::Semestre1,
                    true, P);
              }),
              "(rien)");
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  ASSERT_NE(P, 0u);
  {
    essai::TBaseServieRelue b(LServeur);
    ASSERT_EQ(b.Erreur, "");
    const uint32_t n = b->XiPeriodeNotation()->GetNumeroParIdent(P);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(b->XiPeriodeNotation()->Article(n).Libelle, u"Bilan");
    EXPECT_EQ(b->XiPeriodeNotation()->Article(n).DateDebut, 0);
    std::set<uint32_t> LAttendus, LLies;
    for (uint32_t s : b->XiService()->GetNumerosArticles()) {
      const TypeService& x = b->XiService()->Article(s);
      if (x.NumeroClasse == 0 || x.NumeroGroupe == 0) LAttendus.insert(s);
    }
    for (uint32_t r : b->XiRelationPeriodeNotationService()->ListerRelationsDeLaPeriode(n))
      LLies.insert(b->XiRelationPeriodeNotationService()->Article(r).NumeroService);
    EXPECT_EQ(LLies, LAttendus);
    EXPECT_EQ(b->XiRelationPeriodeNotationClasse()->ListerRelationsDeLaPeriode(n).size(),
              size_t(b->XiClasse()->NbArticles()));
  }

  // The session moves onto it, then an administrator deletes it.
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie LLea(LServeur);
    EXPECT_EQ(Refus([&] {
                LLea.Service<IServiceSessionConseil>()->ModifierPeriodeNotation(LSession, P);
              }),
              "(rien)");
    EXPECT_NE(Refus([&] { LLea.Service<IServicePeriodeNotation>()->Supprimer(P); }), "(rien)");
    essai::TClientBaseServie LPaul(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
    EXPECT_EQ(Refus([&] { LPaul.Service<IServicePeriodeNotation>()->Supprimer(P); }), "(rien)");
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  EXPECT_EQ(b->XiPeriodeNotation()->GetNumeroParIdent(P), 0u);
  for (uint32_t r : b->XiRelationPeriodeNotationService()->GetNumerosArticles())
    EXPECT_NE(b->XiPeriodeNotation()->GetIdent(
                  b->XiRelationPeriodeNotationService()->Article(r).NumeroPeriodeNotation),
              P);
  for (uint32_t r : b->XiRelationPeriodeNotationClasse()->GetNumerosArticles())
    EXPECT_NE(b->XiPeriodeNotation()->GetIdent(
                  b->XiRelationPeriodeNotationClasse()->Article(r).NumeroPeriodeNotation),
              P);
  const uint32_t LNumeroSession = b->XiSessionConseil()->GetNumeroParIdent(LSession);
  ASSERT_NE(LNumeroSession, 0u);
  EXPECT_EQ(b->XiSessionConseil()->Article(LNumeroSession).NumeroPeriodeNotation,
            b->XiPeriodeNotation()->GetNumeroStd(5));
}

}  // namespace
}  // namespace periodes_notation_servies
}  // namespace tessaron
