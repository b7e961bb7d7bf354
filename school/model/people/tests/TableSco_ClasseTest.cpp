// The classes table and its three small tables: defaults, the approximate
// lookup by name, the unique name, colours, visible classes, the last
// grading period, the empty class and its protection across transaction
// levels, the constraints rows, head teachers and teachers outside the
// restricted team.
#include <gtest/gtest.h>

#include <functional>

#include "school/model/people/tests/BaseRessourcesEssai.h"

namespace tessaron {

namespace table_sco_classe_test {

using namespace base_ressources_essai;

class ClasseTest : public ::testing::Test {
 protected:
  TBaseRessourcesEssaiPossedee Base;
  TArticlesInitiauxRessourcesEssai I = CreerArticlesInitiauxRessourcesEssai(Base.get());
  TXiClasse* Classes = Base->Classes;

  uint32_t Classe(UStringView ANom) { return ClasseEssai(Base.get(), ANom); }
  // Works on a local copy of the row: the change reaches the table only through the final
  // Classes->Modifier, which is where a refused value throws. The tests rely on this to try bad
  // values without damaging the stored row.
  void Modifier(uint32_t ANumero, const std::function<void(TypeClasse&)>& AModifier) {
    TypeClasse r = Classes->Article(ANumero);
    AModifier(r);
    Classes->Modifier(ANumero, r);
  }
};

TEST_F(ClasseTest, UneNouvelleClassePrendSesValeursParDefaut) {
  // Rules out a default of Aucun, so that the comparison of GenreNotation below is made against a
  // real kind of grading.
  ASSERT_NE(Base->Notation->GetNotationParDefaut(), TypeGenreNotation::Aucun);
  TypeClasse r;
  Classes->InitialiserArticle(&r);
  EXPECT_EQ(r.OrigineCreation, OCCL_Utilisateur);
  EXPECT_TRUE(r.Visible);
  EXPECT_FALSE(r.EstExtrait);
  EXPECT_FALSE(r.EstExtraitPostBac);
  EXPECT_TRUE(r.PublierBrevet);
  EXPECT_TRUE(r.PublierCompetence);
  EXPECT_EQ(r.GenreNotation, Base->Notation->GetNotationParDefaut());
  EXPECT_EQ(r.NumeroEtablissementBase, Base->EtablissementPrincipal);
  EXPECT_EQ(r.NumeroMaquetteReleve, I.MaquetteStandard);
  EXPECT_EQ(r.Couleur, 0x99FFFF);
  EXPECT_EQ(r.NumeroContraintes, 0u);
  // Without its constraints row the class is refused; so it is without an
  // establishment or a layout.
  r.Nom = u"6A";
  EXPECT_THROW(Classes->CreerArticle(r), EExceptionReferencementInvalide);
  const uint32_t n = Classe(u"6A");
  // Each pass clears one reference through a pointer to member and leaves the other valid, so the
  // refusal can only come from the cleared one. Because the write is refused, the stored row keeps
  // both values, and the checks that follow still find n under its establishment and layout.
  for (uint32_t TypeClasse::*c :
       {&TypeClasse::NumeroEtablissementBase, &TypeClasse::NumeroMaquetteReleve})
    EXPECT_THROW(Modifier(n, [&](TypeClasse& x) { x.*c = 0; }), EExceptionReferencementInvalide);
  EXPECT_EQ(Classes->GetNumeroEtablissement(n), 41u);
  EXPECT_EQ(Classes->GetNumeroEtablissement(999), 0u);
  // The empty class refers to the standard layout too, so it is listed along with n.
  EXPECT_EQ(Classes->ListerClassesDeMaquetteReleve(I.MaquetteStandard),
            (std::vector<uint32_t>{I.ClasseVide, n}));
}

TEST_F(ClasseTest, SeuleUneMaquetteDUtilisateurSeModifieOuSeSupprime) {
  TXiMaquetteReleve* m = Base->MaquettesReleve;
  TypeMaquetteReleve r;
  r.Libelle = u"Brevet";
  const uint32_t n = m->CreerArticle(r);
  // The row is unchanged since its first creation, so its label is already taken.
  EXPECT_THROW(m->CreerArticle(r), EExceptionCreationImpossible);
  // The label is changed before the origin so that a repeated label cannot be the cause: this time
  // the refusal comes from OCMR_Pre_Standard, an origin the initial standard layout already has.
  r.Libelle = u"Autre";
  r.OrigineCreation = OCMR_Pre_Standard;
  EXPECT_THROW(m->CreerArticle(r), EExceptionCreationImpossible);
  EXPECT_TRUE(m->PeutModifier(n));
  EXPECT_TRUE(m->PeutSupprimer(n));
  EXPECT_FALSE(m->PeutModifier(I.MaquetteStandard));
  EXPECT_FALSE(m->PeutSupprimer(I.MaquetteStandard));
  EXPECT_FALSE(m->PeutSupprimer(999));
  EXPECT_EQ(m->GetNumeroStd(OCMR_Pre_Standard), I.MaquetteStandard);
  // Only a predefined origin leads to a single row. The user origin gives 0 even though n, created
  // without setting an origin, is present.
  EXPECT_EQ(m->GetNumeroStd(OCMR_Utilisateur), 0u);
  EXPECT_EQ(m->ChercherParLibelle(u"Brevet"), n);
}

TEST_F(ClasseTest, LesContraintesDUneNouvelleClasse) {
  TypeContraintesClasse r;
  Base->ContraintesClasse->InitialiserArticle(&r);
  EXPECT_EQ(r.MaxMatinsTravailles, 8u);
  EXPECT_EQ(r.MaxApresMidisTravailles, 8u);
  // The expected values are read from the grid instead of being written as numbers, so the test
  // still holds if the grid of the test base changes.
  EXPECT_EQ(r.NombreHeuresEcourteesAuPlusTot, Base->Grille->GetPlacesParSequence());
  EXPECT_EQ(r.NombreHeuresEcourteesAuPlusTard, Base->Grille->GetPlacesParSequence());
  EXPECT_EQ(r.JoursConcernesDemiPension, Base->Grille->JoursConcernesDemiPensionEnEnsemble());
  EXPECT_EQ(r.MaxHeuresParJour, 0u);
}

TEST_F(ClasseTest, LeNomEstUniqueSansEgardALaCasse) {
  const uint32_t n = Classe(u"6A");
  EXPECT_THROW(Classe(u"6a"), EExceptionCreationImpossible);
  // The initial rows already hold an empty class, and one more of origin OCCL_Vide is refused with
  // the same exception as a repeated name.
  EXPECT_THROW(ClasseEssai(Base.get(), u"VIDE", OCCL_Vide), EExceptionCreationImpossible);
  EXPECT_EQ(Classes->ChercherClasseParNom(u"6A"), n);
  EXPECT_EQ(Classes->ChercherClasse(u"6A", false), n);
  EXPECT_EQ(Classes->ChercherClasseParNom(u"6B"), 0u);
}

TEST_F(ClasseTest, LaRechercheApprocheeIgnoreAccentsEtCasse) {
  const uint32_t LElite = Classe(u"Élite 1");
  const uint32_t LSixieme = Classe(u"6A");
  // A neighbour that begins with 6A. It makes sure that "6a" finds the whole name 6A and that a
  // shared beginning is not enough for a match.
  Classe(u"6AB");
  struct TCas {
    const char16_t* Nom;
    uint32_t Attendu;
  };
  // The approximate search folds case and accents but still compares whole names. "ELITE 1" finds
  // "Élite 1", while "Elite" is too short and "Elite 12" one character too long, so both give 0.
  const TCas LCas[] = {
      {u"Élite 1", LElite}, {u"Elite 1", LElite}, {u"ELITE 1", LElite},
      {u"élite 1", LElite}, {u"6a", LSixieme},    {u"6", 0},
      {u"Elite", 0},        {u"Elite 12", 0},     {u"", I.ClasseVide},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(Classes->ChercherClasse(c.Nom, true), c.Attendu) << VersUtf8(c.Nom);
  // Exact, accents count.
  EXPECT_EQ(Classes->ChercherClasse(u"Elite 1", false), 0u);
}

TEST_F(ClasseTest, LaCouleurCommune) {
  const uint32_t a = Classe(u"A"), b = Classe(u"B"), c = Classe(u"C");
  Modifier(a, [](TypeClasse& r) { r.Couleur = 255; });
  Modifier(b, [](TypeClasse& r) { r.Couleur = 255; });
  Modifier(c, [](TypeClasse& r) { r.Couleur = 0xFF00; });
  struct TCas {
    const char* Nom;
    std::vector<uint32_t> Classes;
    TColor Attendu;
  };
  // A colour is returned only when the whole list agrees on it. a and b both have 255, which gives
  // 255; adding c with 0xFF00 breaks the agreement and gives the default, as do an empty list and
  // a list with an absent number.
  const TCas LCas[] = {
      {"aucune", {}, CCouleurClasseDefaut},
      {"une", {c}, 0xFF00},
      {"deux de même couleur", {a, b}, 255},
      {"deux couleurs", {a, b, c}, CCouleurClasseDefaut},
      {"une absente", {a, 999}, CCouleurClasseDefaut},
  };
  for (const TCas& x : LCas) EXPECT_EQ(Classes->CouleurCommune(x.Classes), x.Attendu) << x.Nom;
  EXPECT_EQ(Classes->GetCouleur(999), CCouleurClasseDefaut);
}

TEST_F(ClasseTest, LesClassesVisiblesDansLOrdreDesNoms) {
  // The classes are created as Z, A, M so that the order of creation differs from the order of
  // names. A list in row order would put Z before A and fail.
  const uint32_t LZ = Classe(u"Z");
  const uint32_t LA = Classe(u"A");
  const uint32_t LM = Classe(u"M");
  // Being an extract does not hide a class: Z stays in the list, while M, whose Visible is
  // cleared, drops out.
  Modifier(LZ, [](TypeClasse& r) { r.EstExtrait = true; });
  Modifier(LM, [](TypeClasse& r) { r.Visible = false; });
  // The empty class has Visible set, so its absence from the list shows that it is left out for
  // another reason than that flag.
  ASSERT_TRUE(Classes->Article(I.ClasseVide).Visible);
  EXPECT_EQ(Classes->ListerClassesVisibles(), (std::vector<uint32_t>{LA, LZ}));
}

TEST_F(ClasseTest, LeDebutDeLaDernierePeriodeDeNotation) {
  using enum TypePeriodeNotationOfficielle;
  const IParametresAnnee& a = *Base->Annee;
  const double LSecondTrimestre =
      a.GetDateFinPeriodeNotation(static_cast<int32_t>(SecondTrimestre)).Valeur;
  const double LPremierSemestre =
      a.GetDateFinPeriodeNotation(static_cast<int32_t>(PremierSemestre)).Valeur;
  // If both dates were equal, a mix-up between the trimester and semester cases would go
  // unnoticed.
  ASSERT_NE(LSecondTrimestre, LPremierSemestre);
  // A first date of 0 could not be told apart from the 0 returned when there is no last period.
  ASSERT_NE(a.GetPremiereDate().Valeur, 0.0);
  struct TCas {
    TypeGenreNotation Genre;
    double Attendu;
  };
  // The last period starts one after the end of the period before it: if the second trimester
  // ended at 100, the third would start at 101. A yearly grading has one period, which starts on
  // the first date of the year. Aucun and Multiple have no single last period and give 0.
  const TCas LCas[] = {
      {TypeGenreNotation::Trimestrielle, LSecondTrimestre + 1},
      {TypeGenreNotation::Semestrielle, LPremierSemestre + 1},
      {TypeGenreNotation::Annuelle, a.GetPremiereDate().Valeur},
      {TypeGenreNotation::Aucun, 0},
      {TypeGenreNotation::Multiple, 0},
  };
  for (const TCas& c : LCas) {
    // The method takes a row and not a number, so the class need not be stored and only its
    // GenreNotation is set.
    TypeClasse r;
    r.GenreNotation = c.Genre;
    EXPECT_EQ(Classes->DateDebutDernierePeriodeNotation(r).Valeur, c.Attendu)
        << static_cast<int>(c.Genre);
  }
}

TEST_F(ClasseTest, LaClasseVideEstProtegeeEtSuitLesTransactions) {
  const uint32_t n = Classe(u"6A");
  EXPECT_FALSE(Classes->PeutModifier(I.ClasseVide));
  EXPECT_FALSE(Classes->PeutSupprimer(I.ClasseVide));
  EXPECT_TRUE(Classes->PeutSupprimer(n));
  // The table holds two rows here, the empty class and n, and only n is counted as real.
  EXPECT_EQ(Classes->NombreClassesReelles(), 1);
  // Set in a level rolled back: the number of before comes back.
  Classes->DebutTransaction();
  Classes->SetNumeroClasseVide(n);
  EXPECT_EQ(Classes->NumeroClasseVide(), n);
  Classes->Rollback();
  EXPECT_EQ(Classes->NumeroClasseVide(), I.ClasseVide);

  // ModifierEstExtrait leaves the empty class, absent rows and unchanged
  // values alone.
  EXPECT_FALSE(Classes->ModifierEstExtrait(I.ClasseVide, true));
  EXPECT_FALSE(Classes->Article(I.ClasseVide).EstExtrait);
  EXPECT_FALSE(Classes->ModifierEstExtrait(999, true));
  EXPECT_FALSE(Classes->ModifierEstExtrait(n, false));
  EXPECT_TRUE(Classes->ModifierEstExtrait(n, true));
  EXPECT_TRUE(Classes->Article(n).EstExtrait);
}

TEST_F(ClasseTest, LesProfesseursPrincipaux) {
  TXiRelationClassePP* r = Base->RelationsClassePP;
  const uint32_t LClasse = Classe(u"6A");
  const uint32_t LAutre = Classe(u"6B");
  const uint32_t LProf = ProfesseurEssai(Base.get(), I, u"DUPONT", u"Jean");
  auto Relation = [&](uint32_t AClasse, uint32_t AProfesseur) {
    TypeRelationClassePP x;
    x.NumeroClasse = AClasse;
    x.NumeroProfesseur = AProfesseur;
    return r->CreerArticle(x);
  };
  struct TCas {
    const char* Nom;
    uint32_t Classe;
    uint32_t Professeur;
  };
  // Each case spoils one of the two references and keeps the other valid. The empty class and the
  // empty teacher are existing rows, yet they are refused with the same exception as 0.
  const TCas LRefusees[] = {
      {"classe vide", I.ClasseVide, LProf},
      {"professeur vide", LClasse, I.ProfesseurVide},
      {"sans classe", 0, LProf},
      {"sans professeur", LClasse, 0},
  };
  for (const TCas& c : LRefusees)
    EXPECT_THROW(Relation(c.Classe, c.Professeur), EExceptionReferencementInvalide) << c.Nom;
  const uint32_t a = Relation(LClasse, LProf);
  // Unlike the empty teacher, the teacher ProfesseurNonDesigne is accepted as head of a class,
  // next to a real one.
  const uint32_t b = Relation(LClasse, I.ProfesseurNonDesigne);
  const uint32_t c = Relation(LAutre, LProf);
  // The pair is what must be unique: LClasse already has two head teachers and LProf is head of
  // two classes.
  EXPECT_THROW(Relation(LClasse, LProf), EExceptionCreationImpossible);
  EXPECT_EQ(r->ChercherRelationClassePP(LClasse, LProf), a);
  EXPECT_TRUE(r->EstProfesseurPrincipal(LProf, LAutre));
  EXPECT_FALSE(r->EstProfesseurPrincipal(I.ProfesseurNonDesigne, LAutre));
  EXPECT_EQ(r->ListerRelationsDeClasse(LClasse).size(), 2u);
  // The teachers do not come in the order of their relations: a, created first, names LProf, yet
  // ProfesseurNonDesigne is listed before him.
  EXPECT_EQ(r->ListerProfesseursPrincipaux(LClasse),
            (std::vector<uint32_t>{I.ProfesseurNonDesigne, LProf}));
  EXPECT_EQ(r->ListerRelationsDeProfesseur(LProf), (std::vector<uint32_t>{a, c}));
  EXPECT_EQ(r->ListerClassesDeProfesseurPrincipal(LProf), (std::vector<uint32_t>{LClasse, LAutre}));
  EXPECT_EQ(r->ChercherRelationClassePP(LClasse, I.ProfesseurNonDesigne), b);
  // The class of a head teacher stays while the row names it.
  EXPECT_THROW(Classes->Supprimer(LAutre), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ClasseTest, LesProfesseursHorsEquipeRestreinte) {
  TXiHorsEquipePedagogiqueRestreinte* h = Base->HorsEquipe;
  const uint32_t LClasse = Classe(u"6A");
  const uint32_t p = ProfesseurEssai(Base.get(), I, u"DUPONT", u"Jean");
  const uint32_t q = ProfesseurEssai(Base.get(), I, u"MARTIN", u"Luc");
  auto HorsEquipe = [&](uint32_t AProfesseur, uint32_t AClasse) {
    TypeHorsEquipePedagogiqueRestreinte x;
    x.NumeroProfesseur = AProfesseur;
    x.NumeroClasse = AClasse;
    return h->CreerArticle(x);
  };
  // q gets his row before p although p was created first as a teacher. The lists below follow the
  // rows, hence {a, b} and {q, p}.
  const uint32_t a = HorsEquipe(q, LClasse);
  const uint32_t b = HorsEquipe(p, LClasse);
  EXPECT_THROW(HorsEquipe(p, LClasse), EExceptionCreationImpossible);
  EXPECT_THROW(HorsEquipe(p, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(h->ListerHorsEquipeDeClasse(LClasse), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(h->ListerProfesseursHorsEquipe(LClasse), (std::vector<uint32_t>{q, p}));
  EXPECT_EQ(h->ListerHorsEquipeDeProfesseur(p), std::vector<uint32_t>{b});
}

}  // namespace table_sco_classe_test

}  // namespace tessaron
