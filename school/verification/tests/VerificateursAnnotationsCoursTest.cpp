// The verifiers of what hangs on courses: cancellations, substitutes'
// relations and labels by week, over a small timetable with a placed
// course cancelled on week 12.
#include <gtest/gtest.h>

#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_InfosDemandeRemplacement.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/tests/EmploiDuTempsVerifieEssai.h"

namespace tessaron {
namespace {

// Starts each test with a professor's course over weeks 1 to 20 and a manual cancellation on week
// 12. Tests add records around these two, run one verifier in correcting mode, and look at its
// text and at which records remain.
class AnnotationsCours : public ::testing::Test {
 public:
  AnnotationsCours() {
    Prof = E.Professeur();
    Normal = E.Cours(1, 1, SemainesDe(1, 20), {{TypeGenreRessource::Professeur, Prof}});
    Annulation = Annuler(Normal, SemainesDe(12, 12), cacManuelle);
  }
  // Writes the cancellation straight to the table without checking it, which lets a test store one
  // the verifier has to remove. The cause's number is left at its default;
  // AnnulationDAbsenceDeRessourceAbsenteDuCours has its own helper that fills it.
  uint32_t Annuler(uint32_t c, const TypeDomaine& d, TypeCauseAnnulationCours g) {
    TypeAnnulationCours a;
    E.B()->XiAnnulationCours()->ValeursParDefaut(a);
    a.NumeroCours = c;
    a.GenreCauseAnnulation = g;
    a.DomaineAnnulation = d;
    return E.B()->XiAnnulationCours()->CreerArticle(a);
  }
  // A correcting pass of the declared verifier AVerificateur over ATable.
  UString Passe(const char16_t* AVerificateur, TXiClientServeur_* ATable) {
    // AVerificateur has to be a declared name, since the declaration found is dereferenced at
    // once. ATable has to be the table that verifier works on.
    auto v = Nouveau<TVerificateurTableSco>(E.B(), ATable, *VerificateurDeclare(AVerificateur));
    // The specific checks run alone, without the reference checks, so the text returned holds what
    // the table's own rules report.
    return TexteCompletErreur(v->VerifierSpecifiques(
        CreerOptionsVerification(COptVerifCorriger | COptVerifExplicite | COptVerifManuelle),
        nullptr));
  }

  // Puts the label on a course for one week. The label itself is created on the first call and
  // kept in Etiquette, where zero means not yet created, so later calls in the same test reuse it.
  uint32_t Etiqueter(uint32_t ACours, uint32_t ASemaine) {
    if (Etiquette == 0) {
      TypeEtiquetteCours e;
      E.B()->XiEtiquetteCours()->ValeursParDefaut(e);
      e.Raison = u"Sortie";
      e.OrigineCreation = OCEC_Utilisateur;
      Etiquette = E.B()->XiEtiquetteCours()->CreerArticle(e);
    }
    TypeRelationCoursEtiquette x;
    x.NumeroCours = ACours;
    x.NumeroEtiquetteCours = Etiquette;
    x.Semaine = ASemaine;
    return E.B()->XiRelationCoursEtiquette()->CreerArticle(x);
  }

  essai::TEmploiDuTempsVerifieEssai E;
  uint32_t Prof = 0, Normal = 0, Annulation = 0, Etiquette = 0;
};

TEST_F(AnnotationsCours, AnnulationsInvalidesSupprimees) {
  // Week 13 lies within the course's weeks 1 to 20, so the temporary cause is what condemns this
  // cancellation and not its domain.
  const uint32_t LTemporaire = Annuler(Normal, SemainesDe(13, 13), cacTemporaire);
  const uint32_t LAutre =
      E.Cours(2, 1, SemainesDe(1, 20), {{TypeGenreRessource::Professeur, Prof}});
  // The other way round: the cause is as valid as the fixture's, but weeks 25 and 26 lie after the
  // course's last week, 20.
  const uint32_t LHorsDomaine = Annuler(LAutre, SemainesDe(25, 26), cacManuelle);
  TXiAnnulationCours* t = E.B()->XiAnnulationCours();
  const UString r = Passe(u"TVerificateurAnnulationCours", t);
  // Both faults are looked for in the text of a single pass, so the verifier must go on after its
  // first deletion.
  EXPECT_NE(r.find(u"Annulation temporaire restée dans la base"), UString::npos) << VersUtf8(r);
  EXPECT_NE(r.find(u"Cours non annulable :  domaine incompatible"), UString::npos) << VersUtf8(r);
  EXPECT_FALSE(t->ArticleExiste(LTemporaire));
  EXPECT_FALSE(t->ArticleExiste(LHorsDomaine));
  // A cancellation of the placed course inside its weeks stands.
  EXPECT_TRUE(t->ArticleExiste(Annulation));
}

TEST_F(AnnotationsCours, RelationsDeSubstitutDeStatutsIncorrects) {
  struct TCas {
    TypeStatutCours Normal, Substitut;
    const char16_t* Texte;
  } LCas[] = {
      {TypeStatutCours::EnseignementHistorique, TypeStatutCours::EnseignementHistorique,
       u"NumeroCoursNormal et NumeroCoursSubstitut tous deux historiques"},
      {TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementNormal,
       u"NumeroCoursSubstitut de statut incorrect"},
  };
  TXiRelationCoursSubstitut* t = E.B()->XiRelationCoursSubstitut();
  for (const TCas& k : LCas) {
    SCOPED_TRACE(VersUtf8(k.Texte));
    // New courses are created for each case, as the statuses are fixed at creation. Week 12 of the
    // substitute and of the relation lies within the first course's weeks, which leaves the
    // statuses as the thing to report.
    const uint32_t n =
        E.Cours(3, 1, SemainesDe(1, 20), {{TypeGenreRessource::Professeur, Prof}}, k.Normal);
    const uint32_t s =
        E.Cours(4, 1, SemainesDe(12, 12), {{TypeGenreRessource::Professeur, Prof}}, k.Substitut);
    TypeRelationCoursSubstitut x;
    x.NumeroCoursNormal = n;
    x.NumeroCoursSubstitut = s;
    x.Domaine = SemainesDe(12, 12);
    const uint32_t LRelation = t->CreerArticle(x);
    const UString r = Passe(u"TVerificateurRelationCoursSubstitut", t);
    EXPECT_NE(r.find(k.Texte), UString::npos) << VersUtf8(r);
    // The relation is deleted; the two courses stay in the timetable and the next case adds its
    // own beside them.
    EXPECT_FALSE(t->ArticleExiste(LRelation));
  }
}

// A label on week 12, where the course is cancelled, stands; on week 13 it
// goes.
TEST_F(AnnotationsCours, EtiquetteSurSemaineNonAnnulee) {
  TypeEtiquetteCours e;
  E.B()->XiEtiquetteCours()->ValeursParDefaut(e);
  e.Raison = u"Sortie";
  e.OrigineCreation = OCEC_Utilisateur;
  const uint32_t LEtiquette = E.B()->XiEtiquetteCours()->CreerArticle(e);
  TXiRelationCoursEtiquette* t = E.B()->XiRelationCoursEtiquette();
  uint32_t LSurAnnulee = 0, LSurNonAnnulee = 0;
  // The two relations differ by their week alone. The conditional on the left of the assignment
  // below chooses the variable that receives the number: 12 goes to LSurAnnulee and 13 to
  // LSurNonAnnulee.
  for (uint32_t s : {12u, 13u}) {
    TypeRelationCoursEtiquette x;
    x.NumeroCours = Normal;
    x.NumeroEtiquetteCours = LEtiquette;
    x.Semaine = s;
    (s == 12 ? LSurAnnulee : LSurNonAnnulee) = t->CreerArticle(x);
  }
  const UString r = Passe(u"TVerificateurRelationCoursEtiquette", t);
  // The text carries the relation's number, which ties the report to the label on week 13.
  EXPECT_NE(r.find(u"Etiquette sur cours normal non annulé pour RelationCoursEtiquette numéro " +
                   U(std::to_string(LSurNonAnnulee))),
            UString::npos)
      << VersUtf8(r);
  EXPECT_TRUE(t->ArticleExiste(LSurAnnulee));
  EXPECT_FALSE(t->ArticleExiste(LSurNonAnnulee));
}

// A replacement request for a week the cancellation does not hold goes.
TEST_F(AnnotationsCours, DemandeDeRemplacementHorsAnnulation) {
  TXiInfosDemandeRemplacement* t = E.B()->XiInfosDemandeRemplacement();
  uint32_t LDans = 0, LHors = 0;
  // The cancellation holds week 12. Week 14 is still a week of the course, so the request is
  // judged against the cancellation's domain and not the course's.
  for (uint32_t s : {12u, 14u}) {
    TypeInfosDemandeRemplacement d;
    t->ValeursParDefaut(d);
    d.NumeroAnnulation = Annulation;
    d.SemaineRemplacement = s;
    d.NumeroProfesseur = Prof;
    (s == 12 ? LDans : LHors) = t->CreerArticle(d);
  }
  const UString r = Passe(u"TVerificateurInfosDemandeRemplacement", t);
  EXPECT_NE(r.find(u"Semaine de demande de remplacement hors domaine d'annulation du cours !"),
            UString::npos)
      << VersUtf8(r);
  EXPECT_TRUE(t->ArticleExiste(LDans));
  EXPECT_FALSE(t->ArticleExiste(LHors));
}

// A cancellation an absence caused goes once the absent resource is no
// longer in the course; run alone through the patchers' registry.
TEST_F(AnnotationsCours, AnnulationDAbsenceDeRessourceAbsenteDuCours) {
  // Creates the absence of a professor and returns its number, for use as the cause of a
  // cancellation.
  const auto Absence = [&](uint32_t AProf) {
    TypeAbsenceRessource a;
    E.B()->XiAbsenceRessource()->ValeursParDefaut(a);
    a.GenreRessource = TypeGenreRessource::Professeur;
    a.NumeroRessource = AProf;
    return E.Refs.Creer(E.B()->XiAbsenceRessource(), a);
  };
  // The cause is given by its kind and its number together: cacAbsence says that the number is
  // that of a resource's absence.
  const auto AnnulerPour = [&](uint32_t AAbsence, uint32_t ASemaine) {
    TypeAnnulationCours a;
    E.B()->XiAnnulationCours()->ValeursParDefaut(a);
    a.NumeroCours = Normal;
    a.GenreCauseAnnulation = cacAbsence;
    a.NumeroCauseAnnulation = AAbsence;
    a.DomaineAnnulation = SemainesDe(ASemaine, ASemaine);
    return E.B()->XiAnnulationCours()->CreerArticle(a);
  };
  // The absent professor is the one giving the course, so the cancellation is justified.
  const uint32_t LValable = AnnulerPour(Absence(Prof), 13);
  // A professor created on the spot takes no part in the course, so his absence cannot justify its
  // cancellation. Weeks 13 and 14 both lie within the course, which leaves the professor as the
  // difference between the two.
  const uint32_t LInvalide = AnnulerPour(Absence(E.Professeur()), 14);
  IPtr<IErreur> LMere;
  ExecuterRegleVerification(E.B(), u"TVerificateurAnnulationCours",
                            u"VerifierSiAnnulationsInvalides", LMere);
  // The rule must have reported something; a null error would end the test here, before its text
  // is read.
  ASSERT_TRUE(LMere);
  const UString r = TexteCompletErreur(LMere);
  EXPECT_EQ(r.find(u"non disponible"), UString::npos) << VersUtf8(r);
  EXPECT_NE(
      r.find(u"NumeroAnnulation a probleme de validite numéro " + U(std::to_string(LInvalide))),
      UString::npos)
      << VersUtf8(r);
  TXiAnnulationCours* t = E.B()->XiAnnulationCours();
  EXPECT_TRUE(t->ArticleExiste(LValable));
  EXPECT_FALSE(t->ArticleExiste(LInvalide));
  // The fixture's manual cancellation does not depend on an absence and must come through the rule
  // untouched.
  EXPECT_TRUE(t->ArticleExiste(Annulation));
}

// A substitute's label stands on its own weeks, or on any week when it
// replaces nothing.
TEST_F(AnnotationsCours, EtiquetteSurSubstitut) {
  // Creates a course of replacement status on week 12. With ARemplace it is also linked to the
  // normal course; without it, nothing in the timetable says what it replaces.
  const auto Substitut = [&](bool ARemplace) {
    const uint32_t s = E.Cours(3, 1, SemainesDe(12, 12), {{TypeGenreRessource::Professeur, Prof}},
                               TypeStatutCours::EnseignementRemplacement);
    if (ARemplace) {
      TypeRelationCoursSubstitut x;
      x.NumeroCoursNormal = Normal;
      x.NumeroCoursSubstitut = s;
      x.Domaine = SemainesDe(12, 12);
      E.B()->XiRelationCoursSubstitut()->CreerArticle(x);
    }
    return s;
  };
  const uint32_t LRemplacant = Substitut(true), LExceptionnel = Substitut(false);
  // Both labels are on the linked substitute, which takes place on week 12: the first falls on its
  // week, the second three weeks later.
  const uint32_t LSurSemaine = Etiqueter(LRemplacant, 12), LHors = Etiqueter(LRemplacant, 15);
  // The same week 15 as the label that goes, on a course with the same weeks. The absence of a
  // relation is what lets this one stand.
  const uint32_t LExceptionnelle = Etiqueter(LExceptionnel, 15);
  TXiRelationCoursEtiquette* t = E.B()->XiRelationCoursEtiquette();
  const UString r = Passe(u"TVerificateurRelationCoursEtiquette", t);
  EXPECT_NE(r.find(u"Etiquette sur cours de substitution: soit hors domaine soit sur cours non "
                   u"exceptionnel, RelationCoursEtiquette = numéro " +
                   U(std::to_string(LHors))),
            UString::npos)
      << VersUtf8(r);
  EXPECT_TRUE(t->ArticleExiste(LSurSemaine));
  EXPECT_FALSE(t->ArticleExiste(LHors));
  EXPECT_TRUE(t->ArticleExiste(LExceptionnelle));
}

// Memos: weeks given and within the course, not on a father or a council
// course, a label once per course (compared without surrounding blanks).
struct TCasMemo {
  // Used as the end of the test's name by the instantiation below, so it has to be unique and made
  // of letters, digits or underscores.
  const char* Nom;
  const char16_t* Libelle;
  TypeDomaine Domaine;
  // Written to the fixture's course before the memos are created, unless it is CoursSimple, in
  // which case the course is left alone.
  TypeParenteCours Parente;
  const char16_t* Texte;  // Null: no fault.
  // Of the two memos of the course, how many stand.
  int Restants;
};

// Joins the fixture to the table of cases: every case gets its own timetable, so a course changed
// into a father course does not carry over to the next.
class CasMemo : public AnnotationsCours, public ::testing::WithParamInterface<TCasMemo> {};

TEST_P(CasMemo, MemoVerifie) {
  const TCasMemo& k = GetParam();
  if (k.Parente != TypeParenteCours::CoursSimple) {
    TypeCours c = E.B()->XiCours()->Article(Normal);
    c.Parente = k.Parente;
    ASSERT_TRUE(E.B()->XiCours()->DoModifier(Normal, &c));
  }
  TXiMemoCours* t = E.B()->XiMemoCours();
  const auto Memo = [&](const char16_t* ALibelle, const TypeDomaine& ADomaine) {
    TypeMemoCours m;
    m.Libelle = ALibelle;
    m.NumeroCours = Normal;
    m.Domaine = ADomaine;
    return t->CreerArticle(m);
  };
  // A sound memo present in every case. It shows that a fault in the other memo does not take its
  // neighbour along, and it provides the label that "LibelleEnDouble" repeats.
  const uint32_t LAutre = Memo(u"Salle changée", SemainesDe(3, 3));
  const uint32_t n = Memo(k.Libelle, k.Domaine);
  const UString r = Passe(u"TVerificateurMemoCours", t);
  if (!k.Texte)
    EXPECT_EQ(r, u"");
  else
    EXPECT_NE(r.find(k.Texte), UString::npos) << VersUtf8(r);
  // Of two memos alike, the first tested goes and the other stands.
  EXPECT_EQ(int(t->ArticleExiste(n)) + int(t->ArticleExiste(LAutre)), k.Restants) << VersUtf8(r);
}

// The neighbour is counted in Restants: 2 when nothing is wrong, 1 when one memo goes, 0 on a
// father course, where the neighbour is at fault as well. Weeks 19 to 22 are refused although 19
// and 20 belong to the course, so the whole domain must fit. "  Salle changée " equals the
// neighbour's label once trimmed.
INSTANTIATE_TEST_SUITE_P(
    Regles, CasMemo,
    ::testing::Values(
        TCasMemo{"Sain", u"Devoir", SemainesDe(2, 4), TypeParenteCours::CoursSimple, nullptr, 2},
        TCasMemo{"DomaineVide", u"Devoir", TypeDomaine(), TypeParenteCours::CoursSimple, u" vide ",
                 1},
        TCasMemo{"HorsDuCours", u"Devoir", SemainesDe(19, 22), TypeParenteCours::CoursSimple,
                 u" incompatible avec le cours ", 1},
        TCasMemo{"SurCoursPere", u"Devoir", SemainesDe(2, 4), TypeParenteCours::CoursPere,
                 u"Mémo sur cours père ", 0},
        TCasMemo{"LibelleBlanc", u"   ", SemainesDe(2, 4), TypeParenteCours::CoursSimple,
                 u" a un libellé vide", 1},
        TCasMemo{"LibelleEnDouble", u"  Salle changée ", SemainesDe(2, 4),
                 TypeParenteCours::CoursSimple, u" avec le libellés : Salle changée", 1}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace tessaron
