// The history tables of the school base: exact and loose look-ups of former
// classes and teachers, former pupils of one name, the records of a class
// or a pupil by year, the father tree, and the names of former pupils.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "school/base/FabriqueRequetesSco.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/queries/grading/RequetesVisuHistoriques.h"

namespace tessaron {
namespace historiques_test {
namespace {

using V = std::vector<uint32_t>;

class Historiques : public ::testing::Test {
 protected:
  template <class T, class F>
  uint32_t Creer(TXiClientServeur<T>* ATable, F AAffecter) {
    T r;
    ATable->InitialiserArticle(&r);
    AAffecter(r);
    return Refs.Creer(ATable, r);
  }
  uint32_t ClasseHistorique(const char16_t* ANom) {
    return Creer(Base->XiClasseHistorique(), [&](TypeClasseHistorique& c) { c.Nom = ANom; });
  }
  uint32_t EleveHistorique(const char16_t* ANom, const char16_t* APrenom, double ANaissance = 0) {
    return Creer(Base->XiEleveHistorique(), [&](TypeEleveHistorique& e) {
      e.Nom = ANom;
      e.Prenom = APrenom;
      e.DateDeNaissance = ANaissance;
    });
  }
  uint32_t Matiere(const char16_t* ACode) {
    return Creer(Base->XiMatiere(), [&](TypeMatiere& m) { m.Code = m.Libelle = ACode; });
  }
  // A record of a former pupil in a former class; APere 0 makes it a
  // father record, its own father.
  uint32_t ProfesseurHistorique(const char16_t* ANom) {
    return Creer(Base->XiProfesseurHistorique(),
                 [&](TypeProfesseurHistorique& p) { p.Nom = ANom; });
  }
  // AProfesseur, a former teacher, tells apart records of one key.
  uint32_t Historique(uint32_t AClasse, uint32_t AEleve, uint32_t AAnnee, uint32_t APere,
                      uint32_t AMatiere = 0, uint32_t AProfesseur = 0) {
    TXiHistorique* t = Base->XiHistorique();
    const uint32_t n = Creer(t, [&](TypeHistorique& h) {
      h.GenreClasseHistorique = CH_ClasseHistorique;
      h.NumeroClasse = AClasse;
      h.GenreEleveHistorique = EH_EleveHistorique;
      h.NumeroEleve = AEleve;
      h.Annee = AAnnee;
      h.NumeroMatiere = AMatiere;
      h.GenreProfesseurHistorique = PH_ProfesseurHistorique;
      h.NumeroProfesseur = AProfesseur;
      h.Occurrence = Occurrence++;
    });
    TypeHistorique h = t->Article(n);
    h.EstPere = APere == 0;
    h.IdentHistoriquePere = APere == 0 ? h.Ident : t->Article(APere).Ident;
    t->Modifier(n, h);
    return n;
  }

  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  uint32_t Occurrence = 0;
};

// A loose look-up finds a name that differs by case and accents when it is
// the first entry not below the name brought to ASCII ("SIXIEME A" sorts
// just before "Sixième A"); "cœur" becomes "cour", past "Cœur", so the entry
// reached is "Coura" and the answer 0, as for "Cœur" itself. An exact
// look-up wants the same text.
TEST_F(Historiques, RechercheExacteEtApprocheeParNom) {
  const uint32_t LSixieme = ClasseHistorique(u"Sixième A");
  const uint32_t LCoeur = ClasseHistorique(u"Cœur");
  ClasseHistorique(u"Coura");
  TXiClasseHistorique* t = Base->XiClasseHistorique();
  struct Cas {
    const char16_t* Nom;
    uint32_t Exacte, Approchee;
  };
  const Cas LCas[] = {
      {u"Sixième A", LSixieme, LSixieme},
      {u"SIXIEME A", 0, LSixieme},
      {u"sixième a", 0, LSixieme},
      {u"Cœur", LCoeur, 0},  // even itself: "Cour" is past it
      {u"cœur", 0, 0},
      {u"Inconnue", 0, 0},
  };
  for (const Cas& c : LCas) {
    const UString LNom(c.Nom);
    EXPECT_EQ(t->ChercherClasseHistorique(LNom), c.Exacte) << VersUtf8(LNom);
    EXPECT_EQ(t->ChercherClasseHistorique(LNom, false), c.Exacte) << VersUtf8(LNom);
    EXPECT_EQ(t->ChercherClasseHistorique(LNom, true), c.Approchee) << VersUtf8(LNom);
  }
  // Teachers compare both names.
  TXiProfesseurHistorique* p = Base->XiProfesseurHistorique();
  const uint32_t LProf = Creer(p, [](TypeProfesseurHistorique& r) {
    r.Nom = u"Dupré";
    r.Prenom = u"Hélène";
  });
  EXPECT_EQ(p->ChercherProfesseurHistorique(u"DUPRE", u"HELENE", true), LProf);
  EXPECT_EQ(p->ChercherProfesseurHistorique(u"DUPRE", u"HELENE"), 0u);
  EXPECT_EQ(p->ChercherProfesseurHistorique(u"Dupré", u"Hélène"), LProf);
  EXPECT_EQ(p->ChercherProfesseurHistorique(u"DUPRE", u"ANNE", true), 0u);
  TXiPersonnelHistorique* s = Base->XiPersonnelHistorique();
  const uint32_t LPers = Creer(s, [](TypePersonnelHistorique& r) {
    r.Nom = u"Martin";
    r.Prenom = u"Luc";
  });
  EXPECT_EQ(s->ChercherPersonnelHistorique(u"Martin", u"Luc"), LPers);
  EXPECT_EQ(s->ChercherPersonnelHistorique(u"Martin", u"Lucie"), 0u);
}

TEST_F(Historiques, DeuxAnciensElevesDeMemeNom) {
  const uint32_t a = EleveHistorique(u"Durand", u"Paul", 38000);
  const uint32_t b = EleveHistorique(u"Durand", u"Paul", 38400);
  EXPECT_NE(a, b);
  TXiEleveHistorique* t = Base->XiEleveHistorique();
  EXPECT_EQ(t->ChercherEleveHistorique(u"Durand", u"Paul", 38000), a);
  EXPECT_EQ(t->ChercherEleveHistorique(u"Durand", u"Paul", 38400), b);
  EXPECT_EQ(t->ChercherEleveHistorique(u"Durand", u"Paul", 38001), 0u);
}

// A class's records over the years, earliest first (a pupil's latest
// first); fathers only unless attached records are asked; the walk ends at
// the next class's entries.
TEST_F(Historiques, HistoriquesDUneClasseEtDUnEleve) {
  const uint32_t c = ClasseHistorique(u"3A"), d = ClasseHistorique(u"3B");
  const uint32_t e = EleveHistorique(u"Durand", u"Paul"), f = EleveHistorique(u"Petit", u"Léa");
  const uint32_t p22 = Historique(c, e, 2022, 0), p21 = Historique(c, e, 2021, 0);
  const uint32_t a21 = Historique(c, e, 2021, p21, 0, ProfesseurHistorique(u"P"));
  const uint32_t p23 = Historique(c, f, 2023, 0);
  const uint32_t q20 = Historique(d, e, 2020, 0);
  TXiHistorique* t = Base->XiHistorique();
  struct Cas {
    int64_t Annee;
    bool AvecFils;
    V Attendu;
  };
  const Cas LCas[] = {
      {-1, false, {p21, p22, p23}},
      {-1, true, {p21, a21, p22, p23}},
      {2021, true, {p21, a21}},
      {2021, false, {p21}},
      {2019, true, {}},
  };
  for (const Cas& k : LCas)
    EXPECT_EQ(t->HistoriquesDeClasse(CH_ClasseHistorique, c, k.Annee, k.AvecFils), k.Attendu);
  EXPECT_EQ(t->HistoriquesDeClasse(CH_Classe, c, -1, true), V{});
  EXPECT_EQ(t->HistoriquesDEleve(EH_EleveHistorique, e, -1, false), (V{p22, p21, q20}));
  EXPECT_EQ(t->HistoriquesDEleve(EH_EleveHistorique, e, 2021, true), (V{p21, a21}));
  EXPECT_EQ(t->AnneesHistorique().GetItems(), (V{2020, 2021, 2022, 2023}));
  EXPECT_EQ(t->ChercherHistorique(2021, 0, EH_EleveHistorique, e, 0, 0, PH_ProfesseurHistorique, 0,
                                  CH_ClasseHistorique, c),
            p21);
  EXPECT_EQ(t->ChercherHistorique(2021, 0, EH_EleveHistorique, e, 0, 0, PH_Professeur, 0,
                                  CH_ClasseHistorique, c),
            0u);
}

// The children of a father are its attached records only; the fathers of
// a subject's records come once; a damaged chain (two records naming each
// other) answers without walking for ever.
TEST_F(Historiques, ArbreDesHistoriques) {
  const uint32_t c = ClasseHistorique(u"3A");
  const uint32_t e = EleveHistorique(u"Durand", u"Paul");
  const uint32_t m = Matiere(u"MATHS"), n = Matiere(u"FRANC");
  const uint32_t p1 = Historique(c, e, 2021, 0), p2 = Historique(c, e, 2022, 0);
  const uint32_t a = Historique(c, e, 2021, p1, m, ProfesseurHistorique(u"P"));
  const uint32_t b = Historique(c, e, 2021, p1, m, ProfesseurHistorique(u"Q"));
  const uint32_t z = Historique(c, e, 2022, p2, n);
  TXiHistorique* t = Base->XiHistorique();
  EXPECT_EQ(t->FilsDeHistorique(p1), (V{a, b}));
  EXPECT_EQ(t->FilsDeHistorique(p2), V{z});
  EXPECT_EQ(t->FilsDeHistorique(a), V{});
  EXPECT_EQ(t->FilsDeHistorique(z + 99), V{});
  EXPECT_EQ(t->PereDeHistorique(b), p1);
  EXPECT_EQ(t->PereDeHistorique(z + 99), 0u);
  EXPECT_TRUE(t->EstPereHistorique(p1));
  EXPECT_FALSE(t->EstPereHistorique(a));
  EXPECT_EQ(t->ListePeres(), (V{p1, p2}));
  EXPECT_EQ(t->PeresDeMatiere(m).GetItems(), V{p1});
  EXPECT_EQ(t->PeresDeMatiere(n).GetItems(), V{p2});

  const uint32_t x = Historique(c, e, 2023, 0, m),
                 y = Historique(c, e, 2023, x, m, ProfesseurHistorique(u"R"));
  TypeHistorique hx = t->Article(x);
  hx.EstPere = false;
  hx.IdentHistoriquePere = t->Article(y).Ident;
  t->Modifier(x, hx);
  EXPECT_EQ(t->PereDeHistorique(x), y);
  EXPECT_EQ(t->PeresDeMatiere(m).GetItems(), (V{p1, x, y}));
}

TEST_F(Historiques, NomDUnAncienEleve) {
  const uint32_t e = EleveHistorique(u"Durand", u"Paul Marie");
  const uint32_t b = EleveHistorique(u"Blanc", u" Jean Luc ");
  const uint32_t s = EleveHistorique(u"Petit", u"");
  TRequetesVisuEleveHistorique* v = Base->RequetesVisuEleveHistorique();
  struct Cas {
    uint32_t Eleve;
    TypeModeNomEtPrenom Mode;
    const char16_t* Attendu;
  };
  const Cas LCas[] = {
      {e, MNP_Nom, u"Durand"},
      {e, MNP_1er_Prenom, u"Paul"},
      {b, MNP_1er_PrenomFormatte, u"Jean"},
      {e, MNP_Nom_Prenoms, u"Durand Paul Marie"},
      {e, MNP_IPrenom_Nom, u"P. Durand"},
      {e, MNP_Civ_Nom, u""},
      {e, MNP_2eme_Prenom, u""},
      {s, MNP_INom_IPrenom, u"P."},
      {s, MNP_Nom_Prenom, u"Petit"},
      {s, MNP_Nom_IPrenom, u"Petit"},
      {s, MNP_IPrenom_Nom, u"Petit"},
      {s + 99, MNP_Nom, u""},
  };
  for (const Cas& c : LCas) {
    UString LTexte = u"?";
    v->NomEleveHistorique(c.Eleve, c.Mode, LTexte);
    EXPECT_EQ(LTexte, c.Attendu) << int(c.Mode);
  }
}

// The index on an element of the array of transfers: one record per
// teacher, generation and export moment; a teacher's records latest import
// first.
TEST_F(Historiques, BasesDesProfesseursIndexeesSurLesDates) {
  const uint32_t p = Creer(Base->XiProfesseur(), [](TypeProfesseur& r) { r.Nom = u"P"; });
  TXiBasesProfesseurs* t = Base->XiBasesProfesseurs();
  const auto Base_ = [&](uint32_t AGeneration, double AExport, double AImport) {
    TypeBasesProfesseurs r;
    t->InitialiserArticle(&r);
    r.NumeroProfesseur = p;
    r.NoGeneration = AGeneration;
    r.InfosRecuperees[ExportBaseProfesseur].Date = AExport;
    r.InfosRecuperees[ImportBaseProfesseur].Date = AImport;
    return t->CreerArticle(r);
  };
  const uint32_t a = Base_(1, 46000, 46010), b = Base_(1, 46001, 46030), c = Base_(2, 46000, 46020);
  EXPECT_ANY_THROW(Base_(1, 46000, 46040));  // same teacher, generation and export
  EXPECT_EQ(t->NbArticles(), 3);
  EXPECT_EQ(t->BasesDuProfesseur(p), (V{a, b, c}));
  EXPECT_EQ(t->BasesDuProfesseurParImport(p), (V{b, c, a}));
  EXPECT_EQ(t->BasesDuProfesseur(p + 99), V{});
}

}  // namespace
}  // namespace historiques_test
}  // namespace tessaron
