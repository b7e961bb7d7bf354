// The subjects, modalities and services of the staging mirror: national
// subjects per establishment, their correspondence with the base's
// subjects, the durations per MEF, the services keyed on seven fields and
// checked by group kind, and the courses that carry them.
#include <gtest/gtest.h>

#include "school/model/structure/tests/BaseGEPEssai.h"

namespace tessaron {

namespace table_sco_service_gep_test {

using namespace base_gep_essai;

// Tests the staging subjects and services on a fresh base per test, through creations, ordered
// lists and lookups that answer 0 or an empty text when nothing matches. The first fixture holds
// the subjects and their links with the base's subjects. The second derives from it and creates
// the rows a service needs, so that a test changes only the fields it is about. Base must stay the
// first member, since the later initialisers read it and, in the derived fixture, also write rows
// to it.
class MatiereGEPTest : public ::testing::Test {
 protected:
  TBaseGEPEssaiPossedee Base;
  TXiMatiereGEP* MatieresGEP = Base->MatieresGEP;
  TXiRelationMatiereMatiereGEP* Liens = Base->RelationsMatiere;
  const uint32_t E1 = Base->EtablissementPrincipal;
  const uint32_t E2 = TBaseGEPEssaiPossedee::Ligne(Base->EtablissementsBase, u"ANNEXE");

  uint32_t Lien(uint32_t AMatiere, uint32_t AMatiereGEP) {
    TypeRelationMatiereMatiereGEP r;
    r.NumeroMatiere = AMatiere;
    r.NumeroMatiereGEP = AMatiereGEP;
    return Liens->CreerArticle(r);
  }
};

TEST_F(MatiereGEPTest, LesMatieresNationalesParEtablissement) {
  TypeMatiereGEP r;
  MatieresGEP->InitialiserArticle(&r);
  EXPECT_EQ(r.NumeroEtablissementBase, E1);
  const uint32_t a = MatiereGEPEssai(MatieresGEP, E1, u"MATHS", u"", u"061300");
  const uint32_t b = MatiereGEPEssai(MatieresGEP, E1, u"FRANC", u"FRANCAIS", u"020100");
  const uint32_t c = MatiereGEPEssai(MatieresGEP, E2, u"MATHS", u"MATHEMATIQUES", u"061300");
  // Code and matricule are each unique within an establishment: here only the code repeats, in the
  // next case only the matricule. c shares both with a, but in E2.
  EXPECT_THROW(MatiereGEPEssai(MatieresGEP, E1, u"MATHS", u"", u"999999"),
               EExceptionCreationImpossible);
  EXPECT_THROW(MatiereGEPEssai(MatieresGEP, E1, u"AUTRE", u"", u"061300"),
               EExceptionCreationImpossible);
  EXPECT_THROW(MatiereGEPEssai(MatieresGEP, 0, u"AUTRE", u""), EExceptionReferencementInvalide);
  EXPECT_EQ(MatieresGEP->GetNumeroParCode(E2, u"MATHS"), c);
  EXPECT_EQ(MatieresGEP->GetNumeroParMatricule(E1, u"061300"), a);
  // FRANC comes before MATHS, and 020100 before 061300, though a was created first.
  EXPECT_EQ(MatieresGEP->ListerParEtablissementBase(E1), (TCardinalDynArray{b, a}));
  EXPECT_EQ(MatieresGEP->GetCode(c), u"MATHS");
  // An unknown row gives an empty text, not an error.
  EXPECT_EQ(MatieresGEP->GetCode(999), u"");

  // The long label stands in for an empty label only when asked.
  TypeMatiereGEP m = MatieresGEP->Article(a);
  m.LibelleLong = u"MATHEMATIQUES";
  ASSERT_TRUE(MatieresGEP->Modifier(a, m));
  m = MatieresGEP->Article(b);
  // b already has a short label, so the long one must lose even when it is allowed as a
  // substitute.
  m.LibelleLong = u"FRANCAIS LANGUE";
  ASSERT_TRUE(MatieresGEP->Modifier(b, m));
  EXPECT_EQ(MatieresGEP->GetLibelle(a, false), u"");
  EXPECT_EQ(MatieresGEP->GetLibelle(a, true), u"MATHEMATIQUES");
  EXPECT_EQ(MatieresGEP->GetLibelle(b, true), u"FRANCAIS");
  EXPECT_EQ(MatieresGEP->GetLibelle(999, true), u"");

  TypeModaliteGEP x;
  x.Code = u"S";
  const uint32_t s = Base->ModalitesGEP->CreerArticle(x);
  EXPECT_THROW(Base->ModalitesGEP->CreerArticle(x), EExceptionCreationImpossible);
  EXPECT_EQ(Base->ModalitesGEP->GetNumeroParCode(u"S"), s);
}

TEST_F(MatiereGEPTest, LaMatiereNationaleDansUnEtablissement) {
  const uint32_t LMaths = MatiereBaseEssai(Base->Matieres, u"MATHS", u"MATHEMATIQUES");
  const uint32_t g2 = MatiereGEPEssai(MatieresGEP, E2, u"MATHS", u"", u"1");
  const uint32_t g2b = MatiereGEPEssai(MatieresGEP, E2, u"MATH2", u"", u"2");
  const uint32_t g1 = MatiereGEPEssai(MatieresGEP, E1, u"MATHS", u"", u"3");
  // g2b is linked first but has the higher number, so the answer expected below tells number order
  // from link order.
  const uint32_t l2b = Lien(LMaths, g2b);
  Lien(LMaths, g2);
  EXPECT_THROW(Lien(LMaths, g2), EExceptionCreationImpossible);
  EXPECT_THROW(Lien(0, g2), EExceptionReferencementInvalide);
  // The first national subject of E2 in index order, the lower number.
  EXPECT_EQ(Liens->GetMatiereGEPDansEtablissement(LMaths, E2), g2);
  // g1 exists in E1, but until it is linked the subject has no counterpart there.
  EXPECT_EQ(Liens->GetMatiereGEPDansEtablissement(LMaths, E1), 0u);
  EXPECT_EQ(Liens->GetRelationDansEtablissement(LMaths, E1), 0u);
  const uint32_t l1 = Lien(LMaths, g1);
  EXPECT_EQ(Liens->GetMatiereGEPDansEtablissement(LMaths, E1), g1);
  EXPECT_EQ(Liens->GetRelationDansEtablissement(LMaths, E1), l1);
  // Ordered by national subject number, not by link: g2b was linked before g2.
  EXPECT_EQ(Liens->ListerMatieresGEP(LMaths), (TCardinalDynArray{g2, g2b, g1}));
  EXPECT_EQ(Liens->ListerParMatiereGEP(g2b), TCardinalDynArray{l2b});
  // A national subject with links cannot go.
  EXPECT_THROW(MatieresGEP->Supprimer(g1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(MatiereGEPTest, LaMatiereQuiCorrespondLeMieux) {
  TXiMatiere* m = Base->Matieres;
  // Subjects of the base, in increasing article numbers.
  const uint32_t LAutreCode = MatiereBaseEssai(m, u"MATH", u"MATHEMATIQUES");
  const uint32_t LAutreLibelle1 = MatiereBaseEssai(m, u"MATHS", u"MATHS 1");
  // Equal to the national subject once the surrounding spaces and the tab are dropped, on both
  // code and label.
  const uint32_t LExacte = MatiereBaseEssai(m, u" MATHS\t", u"MATHEMATIQUES ");
  const uint32_t LAutreLibelle2 = MatiereBaseEssai(m, u"MATHS", u"MATHS 2");
  // Differs from a full match by the case of its code only. Were case ignored, it would win for
  // LSansExacte, where LExacte is not linked.
  const uint32_t LCasse = MatiereBaseEssai(m, u"maths", u"MATHEMATIQUES");

  // Spaces on this side too: a full match needs both sides trimmed.
  const uint32_t LToutes = MatiereGEPEssai(MatieresGEP, E1, u"MATHS ", u" MATHEMATIQUES", u"1");
  for (uint32_t s : {LAutreCode, LAutreLibelle1, LExacte, LAutreLibelle2, LCasse}) Lien(s, LToutes);
  const uint32_t LSansExacte = MatiereGEPEssai(MatieresGEP, E2, u"MATHS", u"MATHEMATIQUES", u"1");
  for (uint32_t s : {LAutreCode, LAutreLibelle1, LAutreLibelle2, LCasse}) Lien(s, LSansExacte);
  const uint32_t LSansCode = MatiereGEPEssai(MatieresGEP, E1, u"PHYS", u"PHYSIQUE", u"2");
  // LAutreLibelle2 is linked first, yet LAutreCode is expected: the first linked means the lowest
  // subject number, not the oldest link.
  for (uint32_t s : {LAutreLibelle2, LAutreCode, LCasse}) Lien(s, LSansCode);
  const uint32_t LSansLien = MatiereGEPEssai(MatieresGEP, E1, u"CHIM", u"CHIMIE", u"3");

  // In the first case LAutreLibelle2 follows LExacte and has an equal code, but the full match
  // holds against it. Only when there is no full match does the last equal code win.
  const struct {
    uint32_t MatiereGEP;
    uint32_t Attendue;
    const char* Cas;
  } LCas[] = {
      {LToutes, LExacte, "code and label equal, after others of equal code"},
      {LSansExacte, LAutreLibelle2, "the last of equal code"},
      {LSansCode, LAutreCode, "no equal code: the first linked"},
      {LSansLien, 0, "no link"},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(Liens->GetMatiereDeMatiereGEP(c.MatiereGEP), c.Attendue) << c.Cas;
}

class ServiceGEPTest : public MatiereGEPTest {
 protected:
  TXiServiceGEP* Services = Base->ServicesGEP;
  const uint32_t Maths = MatiereGEPEssai(MatieresGEP, E1, u"MATHS", u"MATHEMATIQUES");
  const uint32_t Modalite = ModaliteGEP(u"S");
  const uint32_t Prof = ProfesseurGEPEssai(Base->ProfesseursGEP, E1, u"1");
  // Division and Groupe come from two separate tables yet get the same number, on which some tests
  // below rely. Creating another division or group before them would break that.
  const uint32_t Division = DivisionGEPEssai(Base->DivisionsGEP, E1, u"3A");
  const uint32_t Groupe = GroupeGEPEssai(Base->GroupesGEP, E1, u"LATIN");

  // Called from the initialiser of Modalite, while the fixture is still being built, so it may
  // read only what the parent fixture has already set up, here Base.
  uint32_t ModaliteGEP(UStringView ACode) {
    TypeModaliteGEP r;
    r.Code = UString(ACode);
    return Base->ModalitesGEP->CreerArticle(r);
  }
  // Builds a service that passes the reference checks, without storing it, so a test can alter a
  // field first. The group number means something only together with its kind, hence the two
  // parameters. The discipline is left as initialised, since a service can go without one.
  TypeServiceGEP Service(TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe,
                         TypeModaliteDElection AElection = TypeModaliteDElection::Obligatoire) {
    TypeServiceGEP r;
    Services->InitialiserArticle(&r);
    r.NumeroEtablissement = E1;
    r.NumeroProfesseur = Prof;
    r.SetGenreGroupe(AGenre);
    r.NumeroGroupe = AGroupe;
    r.NumeroMatiere = Maths;
    r.NumeroModalite = Modalite;
    r.ModaliteDElection = AElection;
    return r;
  }
  uint32_t CreerService(TypeServiceGEP r) { return Services->CreerArticle(r); }
};

TEST_F(ServiceGEPTest, LaCleDesServices) {
  const uint32_t a = CreerService(Service(EstUneDivisionGEP, Division));
  // Only the election mode differs from a, and that is enough for another key.
  const uint32_t b =
      CreerService(Service(EstUneDivisionGEP, Division, TypeModaliteDElection::Facultative));
  EXPECT_NE(a, b);
  EXPECT_THROW(CreerService(Service(EstUneDivisionGEP, Division)), EExceptionCreationImpossible);
  EXPECT_EQ(Services->GetNumeroParCle(E1, Prof, EstUneDivisionGEP, Division, Maths, Modalite,
                                      TypeModaliteDElection::Facultative),
            b);
  // Same fields with the other kind of group: the kind is part of the key, so b is not found.
  EXPECT_EQ(Services->GetNumeroParCle(E1, Prof, EstUnGroupeGEP, Division, Maths, Modalite,
                                      TypeModaliteDElection::Facultative),
            0u);
  // Without person, the same key is another service.
  TypeServiceGEP r = Service(EstUneDivisionGEP, Division);
  r.NumeroProfesseur = 0;
  const uint32_t c = CreerService(r);
  // c has no person, so it is absent here.
  EXPECT_EQ(Services->ListerParProfesseurGEP(Prof), (TCardinalDynArray{a, b}));
  // By subject, modality, group and election mode.
  EXPECT_EQ(Services->ListerParMatiere(Maths), (TCardinalDynArray{a, c, b}));
  EXPECT_EQ(Services->ListerParModalite(Modalite).size(), 3u);
  EXPECT_EQ(Services->ListerParEtablissementBase(E1).size(), 3u);
  EXPECT_FALSE(Services->Article(a).EstGroupeGEP());
}

TEST_F(ServiceGEPTest, LesReferencesDesServices) {
  const uint32_t LDeuxiemeDivision = DivisionGEPEssai(Base->DivisionsGEP, E1, u"3B");
  // Division has the same number as Groupe, so with it the wrong-kind check further down would
  // find a group and not throw.
  ASSERT_GT(LDeuxiemeDivision, Groupe);  // a division number that is no group
  // Each case spoils one field of a valid service, so the throw can come from that field alone. A
  // person of 0 is accepted, as LaCleDesServices shows, but 999 is refused because no such row
  // exists.
  const struct {
    const char* Cas;
    void (*Changer)(TypeServiceGEP&);
  } LCas[] = {
      {"no subject", [](TypeServiceGEP& r) { r.NumeroMatiere = 0; }},
      {"no modality", [](TypeServiceGEP& r) { r.NumeroModalite = 0; }},
      {"no establishment", [](TypeServiceGEP& r) { r.NumeroEtablissement = 0; }},
      {"no group", [](TypeServiceGEP& r) { r.NumeroGroupe = 0; }},
      {"a missing discipline", [](TypeServiceGEP& r) { r.NumeroDiscipline = 999; }},
      {"a missing person", [](TypeServiceGEP& r) { r.NumeroProfesseur = 999; }},
  };
  for (const auto& c : LCas) {
    // Rebuilt on each turn, so that one case does not carry into the next.
    TypeServiceGEP r = Service(EstUneDivisionGEP, Division);
    c.Changer(r);
    EXPECT_THROW(CreerService(r), EExceptionReferencementInvalide) << c.Cas;
  }
  // The group is read in the table of its kind.
  EXPECT_THROW(CreerService(Service(EstUnGroupeGEP, LDeuxiemeDivision)),
               EExceptionReferencementInvalide);
  const uint32_t g = CreerService(Service(EstUnGroupeGEP, Groupe));
  EXPECT_TRUE(Services->Article(g).EstGroupeGEP());
  // The number just refused as a group is accepted as a division.
  const uint32_t LDeDivision = CreerService(Service(EstUneDivisionGEP, LDeuxiemeDivision));
  EXPECT_THROW(Base->GroupesGEP->Supprimer(Groupe), EExceptionReferencementArticleSurSuppression);

  TypeDisciplineGEP d;
  d.Nom = u"L1300";
  const uint32_t LDiscipline = Base->DisciplinesGEP->CreerArticle(d);
  // Neither of the two services has a discipline yet.
  EXPECT_EQ(Services->GetDisciplineDeMatiere(Maths), 0u);
  // The subject's first service by kind and group: the division's.
  TypeServiceGEP r = Services->Article(g);
  r.NumeroDiscipline = LDiscipline;
  ASSERT_TRUE(Services->Modifier(g, r));
  EXPECT_EQ(Services->ListerParDiscipline(LDiscipline), TCardinalDynArray{g});
  // g has the discipline, but the division's service comes first and has none: the search stops at
  // that first service and does not go on to g.
  EXPECT_EQ(Services->GetDisciplineDeMatiere(Maths), 0u);
  r = Services->Article(LDeDivision);
  r.NumeroDiscipline = LDiscipline;
  ASSERT_TRUE(Services->Modifier(LDeDivision, r));
  EXPECT_EQ(Services->GetDisciplineDeMatiere(Maths), LDiscipline);
}

TEST_F(ServiceGEPTest, LesServicesDUnGroupeDansLOrdreDeCreation) {
  const uint32_t a =
      CreerService(Service(EstUnGroupeGEP, Groupe, TypeModaliteDElection::Obligatoire));
  // A service of the other kind, created in between, must stay out of the group's list although
  // the two numbers are equal.
  const uint32_t LDivision = CreerService(Service(EstUneDivisionGEP, Division));
  // The group, person, subject and modality repeat, so the election mode has to change for the key
  // to be new.
  const uint32_t b =
      CreerService(Service(EstUnGroupeGEP, Groupe, TypeModaliteDElection::Facultative));
  const uint32_t c = CreerService(Service(EstUnGroupeGEP, Groupe, TypeModaliteDElection::Normale));
  EXPECT_EQ(Services->ListerParGroupeGEP(Groupe), (TCardinalDynArray{a, b, c}));
  EXPECT_EQ(Services->ListerParDivisionGEP(Division), TCardinalDynArray{LDivision});
  // A division whose number is the group's lists only the division's.
  ASSERT_EQ(Division, Groupe);
  // The new service takes a's number back, and comes last.
  ASSERT_TRUE(Services->Supprimer(a));
  const uint32_t d = CreerService(Service(EstUnGroupeGEP, Groupe, TypeModaliteDElection::Extra));
  // The next check has a point only if the number is really reused, so the test stops here if it
  // is not.
  ASSERT_EQ(d, a);
  // d has the lowest number yet comes last; sorting by row number would give d, b, c.
  EXPECT_EQ(Services->ListerParGroupeGEP(Groupe), (TCardinalDynArray{b, c, d}));
  EXPECT_EQ(Services->ListerParGroupeGEP(999), TCardinalDynArray{});
}

TEST_F(ServiceGEPTest, LesCoursDesServices) {
  const uint32_t s1 = CreerService(Service(EstUneDivisionGEP, Division));
  const uint32_t s2 = CreerService(Service(EstUnGroupeGEP, Groupe));
  const uint32_t LCours = TBaseGEPEssaiPossedee::Ligne(Base->Cours, u"C1");
  TXiRelationCoursServiceGEP* t = Base->RelationsCoursService;
  auto LLien = [&](uint32_t ACours, uint32_t AService) {
    TypeRelationCoursServiceGEP r;
    r.NumeroCoursKiv = ACours;
    r.NumeroServiceGEP = AService;
    return t->CreerArticle(r);
  };
  // The link to s2 is made first, yet the course lists l1 before l2: the order follows the
  // service, not the link.
  const uint32_t l2 = LLien(LCours, s2);
  const uint32_t l1 = LLien(LCours, s1);
  EXPECT_THROW(LLien(LCours, s1), EExceptionCreationImpossible);
  EXPECT_THROW(LLien(0, s1), EExceptionReferencementInvalide);
  EXPECT_THROW(LLien(LCours, 999), EExceptionReferencementInvalide);
  EXPECT_EQ(t->ListerParCours(LCours), (TCardinalDynArray{l1, l2}));
  EXPECT_EQ(t->ListerParServiceGEP(s1), TCardinalDynArray{l1});
  EXPECT_EQ(t->ListerParServiceGEP(s2), TCardinalDynArray{l2});
  // l1 still refers to s1, which blocks the deletion.
  EXPECT_THROW(Services->Supprimer(s1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ServiceGEPTest, LesDureesDUneMatiereDansUnMEF) {
  TypeMEFGEP m;
  m.Code = u"10310019110";
  const uint32_t LMEF = Base->MEFGEP->CreerArticle(m);
  TXiRelationMatiereMEFGEP* t = Base->RelationsMatiereMEF;
  // The duration is the same on each row, so the election mode alone sets a and b apart.
  auto LDuree = [&](uint32_t AMatiere, uint32_t AMEF, TypeModaliteDElection AElection) {
    TypeRelationMatiereMEFGEP r;
    r.NumeroMatiereGEP = AMatiere;
    r.NumeroMEFGEP = AMEF;
    r.ModaliteDElection = AElection;
    r.DureeService = 4;
    return t->CreerArticle(r);
  };
  const uint32_t a = LDuree(Maths, LMEF, TypeModaliteDElection::Obligatoire);
  const uint32_t b = LDuree(Maths, LMEF, TypeModaliteDElection::Facultative);
  EXPECT_THROW(LDuree(Maths, LMEF, TypeModaliteDElection::Obligatoire),
               EExceptionCreationImpossible);
  EXPECT_THROW(LDuree(Maths, 0, TypeModaliteDElection::Normale), EExceptionReferencementInvalide);
  EXPECT_EQ(t->GetNumeroRelation(Maths, LMEF, TypeModaliteDElection::Facultative), b);
  // The subject and the MEF are linked, but not with this mode: the lookup does not fall back on
  // the row of another mode.
  EXPECT_EQ(t->GetNumeroRelation(Maths, LMEF, TypeModaliteDElection::Extra), 0u);
  // With one subject and one MEF in play, this list and the next two hold the same rows.
  EXPECT_EQ(t->ListerParMatiereEtMEF(Maths, LMEF), (TCardinalDynArray{a, b}));
  EXPECT_EQ(t->ListerParMEFGEP(LMEF), (TCardinalDynArray{a, b}));
  EXPECT_EQ(t->ListerParMatiereGEP(Maths), (TCardinalDynArray{a, b}));
}

}  // namespace table_sco_service_gep_test

}  // namespace tessaron
