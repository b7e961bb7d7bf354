// A progression folder of the served base, called over loopback by the
// built server program's client on a base of a teacher, a course and a
// progression whose folder "Chapitre" holds the folder "Fractions" with two
// contents and a homework holding a document: a modifying user moves the
// homework to the head of the folder, the others renumbered, and copies
// the folder's elements into the course's week 9. After SIGTERM and a
// restart the ranks hold, and the week's new entry holds the copies, titled
// with their folders, linked back to their elements, the homework dated
// and holding its document.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/EcritureBaseEcole.h"
#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/interfaces/grading/ServiceSco_RelationDossierProgressionElement.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/grading/RequetesCahierDeTexte.h"

namespace tessaron {

using essai::Refus;
namespace essai_progressions_servies {
namespace {

namespace fs = std::filesystem;
using TNumeros = std::vector<uint32_t>;

// The Idents of the fixture; Elements: the folder's, ranked 1, 2, 3 (two
// contents, then the homework).
struct TFixture {
  uint32_t Professeur = 0, Cours = 0;
  TNumeros Elements;
};

TFixture EcrireFixture(const fs::path& AFichier) {
  TBaseScoEssai b;
  banc::TEcritureBaseEcole LEcriture;
  LEcriture.Lier(&*b);
  TReferencesRequisesEssai R;
  TypeProfesseur x;
  b->XiProfesseur()->ValeursParDefaut(x);
  x.Nom = u"DURAND";
  const uint32_t p = R.Creer(b->XiProfesseur(), x);
  TypeCours k;
  b->XiCours()->ValeursParDefaut(k);
  const uint32_t c = R.Creer(b->XiCours(), k);
  TypeProgression g;
  b->XiProgression()->ValeursParDefaut(g);
  g.Titre = u"Maths 6e";
  const uint32_t LProgression = R.Creer(b->XiProgression(), g);
  auto LDossier = [&](const char16_t* ATitre, int32_t AOrdre) {
    TypeDossierProgression d;
    b->XiDossierProgression()->ValeursParDefaut(d);
    d.NumeroProgression = LProgression;
    d.Titre = ATitre;
    d.Ordre = AOrdre;
    return R.Creer(b->XiDossierProgression(), d);
  };
  const uint32_t LChapitre = LDossier(u"Chapitre", 1), LFractions = LDossier(u"Fractions", 0);
  R.Creer(b->XiRelationDossierProgression(),
          TypeRelationDossierProgression{0, LChapitre, LFractions, 1});
  auto LPlacer = [&](TypeGenreElementCDT AGenre, uint32_t AElement, int32_t AOrdre) {
    TypeRelationDossierProgressionElement e;
    e.GenreElementCDT = AGenre;
    e.NumeroElementCDT = AElement;
    e.NumeroDossierProgression = LFractions;
    e.Ordre = AOrdre;
    e.NumeroProfesseur = p;
    return R.Creer(b->XiRelationDossierProgressionElement(), e);
  };
  TNumeros LElements;
  for (const char16_t* t : {u"Addition", u"Produit"}) {
    TypeContenuDeCours x;
    x.Titre = t;
    x.Libelle = u"texte";
    LElements.push_back(LPlacer(tGECDT_ContenuDeCours, R.Creer(b->XiContenuDeCours(), x),
                                int32_t(LElements.size() + 1)));
  }
  TypeTravailAFaire t;
  t.Libelle = u"exercice 3";
  const uint32_t LTravail = R.Creer(b->XiTravailAFaire(), t);
  LElements.push_back(LPlacer(tGECDT_TravailAFaire, LTravail, 3));
  TypeDocumentJoint d;
  b->XiDocumentJoint()->ValeursParDefaut(d);
  d.NumeroProfesseur = p;
  d.LienExterne.NatureDocument = DJ_URL;
  d.LienExterne.LibellePublie = u"fiche";
  const uint32_t LDocument = R.Creer(b->XiDocumentJoint(), d);
  R.Creer(b->XiRelationDocumentJointTAF(),
          TypeRelationDocumentJointTAF{0, tGECDT_TravailAFaire, LTravail, LDocument});

  const IPtr<IErreur> e = LEcriture.Creer(AFichier.string());
  if (e && e->EstErreur()) throw std::runtime_error(banc::TexteErreur(e));
  TFixture f{b->XiProfesseur()->GetIdent(p), b->XiCours()->GetIdent(c), {}};
  for (uint32_t n : LElements)
    f.Elements.push_back(b->XiRelationDossierProgressionElement()->GetIdent(n));
  return f;
}

TEST(ProgressionsServies, RangsEtCopiesDansLaSemaineTiennentApresLeRedemarrage) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  const fs::path LFichier = LServeur.Instance / "Bases/Tessaron.kiv";
  fs::create_directories(LFichier.parent_path());
  const TFixture f = EcrireFixture(LFichier);
  ASSERT_EQ(f.Elements.size(), 3u);

  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie c(LServeur);
    auto s = c.Service<IServiceRelationDossierProgressionElement>();
    EXPECT_EQ(Refus([&] { s->ModifierOrdre(f.Elements[2], 1, true); }), "(rien)");
    EXPECT_EQ(Refus([&] {
                s->AffecterAuCoursEtSemaine(f.Professeur, f.Cours, 9, TDateTime(45000.0),
                                            tOTC_DossierSousDossierTitre, f.Elements);
              }),
              "(rien)");
    // A week outside the year changes nothing.
    EXPECT_NE(Refus([&] {
                s->AffecterAuCoursEtSemaine(f.Professeur, f.Cours, 60, TDateTime(0), 0, f.Elements);
              }),
              "(rien)");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  TXiRelationDossierProgressionElement* t = b->XiRelationDossierProgressionElement();
  TNumeros LElements;
  std::vector<int32_t> LRangs;
  for (uint32_t x : f.Elements) {
    LElements.push_back(t->GetNumeroParIdent(x));
    ASSERT_NE(LElements.back(), 0u);
    LRangs.push_back(t->Article(LElements.back()).Ordre);
  }
  EXPECT_EQ(LRangs, (std::vector<int32_t>{2, 3, 1}));

  const uint32_t e =
      b->XiCahierDeTexte()->ChercherCahierDeTexte(b->XiCours()->GetNumeroParIdent(f.Cours), 9);
  ASSERT_NE(e, 0u);
  TXiRelationCahierDeTexteElement* r = b->XiRelationCahierDeTexteElement();
  // Each element's copy: its title, or its date and documents.
  std::map<uint32_t, std::string> LCopies;
  for (uint32_t n : r->ListerRelationsDuCahierDeTexte(e)) {
    const TypeRelationCahierDeTexteElement& x = r->Article(n);
    std::string& LCopie = LCopies[x.NumeroRelationDossierProgressionElement];
    if (x.GenreElementCDT == tGECDT_ContenuDeCours) {
      LCopie = VersUtf8(b->XiContenuDeCours()->Article(x.NumeroElementCDT).Titre);
    } else {
      LCopie =
          std::to_string(b->XiTravailAFaire()->Article(x.NumeroElementCDT).Date.Valeur) + " " +
          std::to_string(b->XiRelationDocumentJointTAF()
                             ->ListerRelationsDeLElement(x.NumeroElementCDT, tGECDT_TravailAFaire)
                             .size());
    }
  }
  EXPECT_EQ(LCopies,
            (std::map<uint32_t, std::string>{{LElements[0], "Chapitre - Fractions : Addition"},
                                             {LElements[1], "Chapitre - Fractions : Produit"},
                                             {LElements[2], std::to_string(45000.0) + " 1"}}));
}

}  // namespace
}  // namespace essai_progressions_servies
}  // namespace tessaron
