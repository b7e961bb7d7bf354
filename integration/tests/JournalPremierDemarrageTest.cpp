// The journals of the built server program's first start on a fresh data
// root, and of the start that reopens its base: the initial articles that
// wait for a service not registered yet are summed up in one line, never one
// line per article nor twice; the absent orientations file is said once, as
// information; putting the new base in service journals no archive run (none
// is due yet).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoExamens.h"

namespace tessaron {
namespace {

std::vector<std::string> Lignes(const std::string& ATexte) {
  std::vector<std::string> r;
  std::istringstream f(ATexte);
  for (std::string l; std::getline(f, l);) r.push_back(l);
  return r;
}

size_t Compter(const std::vector<std::string>& ALignes, const std::string& AMotif) {
  return static_cast<size_t>(
      std::count_if(ALignes.begin(), ALignes.end(),
                    [&](const std::string& l) { return l.find(AMotif) != std::string::npos; }));
}

// The text of a journal line after its date (the first tab).
std::string SansDate(const std::string& ALigne) {
  const size_t t = ALigne.find('\t');
  return t == std::string::npos ? ALigne : ALigne.substr(t);
}

class JournalPremierDemarrage : public ::testing::Test {
 protected:
  // Starts the program, waits until it serves, stops it: status 0.
  void DemarrerEtArreter() {
    ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
    EXPECT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
  }
  std::vector<std::string> Administration() const {
    return Lignes(essai::TServeurLanceEssai::JournalAdmin(Serveur.Instance));
  }
  std::string Evenements() const {
    return essai::TServeurLanceEssai::JournalEvenements(Serveur.Instance);
  }

  essai::TServeurLanceEssai Serveur{essai::ProgrammeServeur()};
};

TEST_F(JournalPremierDemarrage, ArticlesInitiauxResumesOrientationsEtArchivageSansBruit) {
  ASSERT_NO_FATAL_FAILURE(DemarrerEtArreter());
  const std::vector<std::string> LPremier = Administration();
  const std::string LTexte = essai::TServeurLanceEssai::JournalAdmin(Serveur.Instance);
  ASSERT_NE(Compter(LPremier, "Création de la base"), 0u) << LTexte;

  // No article traced for a missing service; one summary for the creation,
  // whose base is made, written and read back.
  EXPECT_EQ(Compter(LPremier, "Service non recensé"), 0u) << LTexte;
  EXPECT_LE(Compter(LPremier, "faute de service recensé"), 1u) << LTexte;
  // Whatever else an initial article traces, it traces it once.
  std::set<std::string> LVus;
  for (const std::string& l : LPremier) {
    if (l.find("Article initial") != std::string::npos) {
      EXPECT_TRUE(LVus.insert(SansDate(l)).second) << "deux fois : " << l;
    }
  }

  // The orientations file is not delivered: said once, not as a failure.
  EXPECT_EQ(Compter(LPremier, "Import des orientations interrompu"), 0u) << LTexte;
  EXPECT_LE(Compter(LPremier, "Fichier des orientations absent"), 1u) << LTexte;

  // The new base's first archive is to come: no run, no "(Problème)" entry.
  const std::string LEvenements = Evenements();
  EXPECT_EQ(LEvenements.find("(Problème)"), std::string::npos) << LEvenements;
  EXPECT_EQ(LEvenements.find("TArchivageBase.Sauvegarder"), std::string::npos) << LEvenements;

  // The grading services made the base's exam series, mentions and homework
  // templates, each predefined one once.
  {
    const essai::TBaseServieRelue LBase(Serveur);
    ASSERT_EQ(LBase.Erreur, "");
    EXPECT_EQ(LBase->XiExamenScolaire()->NbArticles(), 4u);
    std::set<int> LMentions, LModeles;
    for (uint32_t n : LBase->XiMention()->GetNumerosArticles())
      LMentions.insert(int(LBase->XiMention()->Article(n).OrigineCreation));
    for (uint32_t n : LBase->XiModeleTravailAFaire()->GetNumerosArticles())
      LModeles.insert(int(LBase->XiModeleTravailAFaire()->Article(n).OrigineCreation));
    EXPECT_EQ(LMentions, (std::set<int>{OCMent_Expl_Felicitations, OCMent_Expl_Encouragements,
                                        OCMent_Expl_AvertissementDeTravail,
                                        OCMent_Expl_AvertissementDeConduite}));
    EXPECT_EQ(LModeles,
              (std::set<int>{OCMTAF_Pre_LeconDuJour, OCMTAF_Pre_Revision, OCMTAF_Pre_Chapitre,
                             OCMTAF_Pre_Exercices, OCMTAF_Pre_Redaction}));
    EXPECT_EQ(LBase->XiMention()->NbArticles(), 4u);
    EXPECT_EQ(LBase->XiModeleTravailAFaire()->NbArticles(), 5u);
  }

  // Reopening the base read from its file sums its initial articles up too.
  ASSERT_NO_FATAL_FAILURE(DemarrerEtArreter());
  const std::vector<std::string> LSecond = Administration();
  ASSERT_GT(LSecond.size(), LPremier.size());
  const std::vector<std::string> LAjout(LSecond.begin() + static_cast<long>(LPremier.size()),
                                        LSecond.end());
  std::string LTexteAjout;
  for (const std::string& l : LAjout) LTexteAjout += l + "\n";
  ASSERT_NE(Compter(LAjout, "Ouverture de la base"), 0u) << LTexteAjout;
  EXPECT_EQ(Compter(LAjout, "Service non recensé"), 0u) << LTexteAjout;
  EXPECT_LE(Compter(LAjout, "faute de service recensé"), 1u) << LTexteAjout;
  EXPECT_EQ(Evenements().find("(Problème)"), std::string::npos) << Evenements();
}

}  // namespace
}  // namespace tessaron
