// The course display queries: the tag a course earns from its status,
// cancellations, absences and substitutes, the text shown for it, and the
// nature of a father course.
#include <gtest/gtest.h>

#include <functional>

#include "school/queries/timetable/tests/BaseEtiquetteCoursEssai.h"

namespace tessaron {
namespace requetes_visu_etiquette_cours_test {

using base_etiquette_cours_essai::TEssaiEtiquetteCours;
using base_requetes_essai::SemainesEssai;
using G = TypeGenreRessource;
using S = TypeStatutCours;

// Builds small courses through the inherited helpers, then checks the tag and the text the display
// queries give them. A test fills a table of cases, each holding a function that creates its
// course and the expected results, and a loop runs them one after another on the same fixture
// base. The helpers below return the number of the course to query, and the tag queries look only
// at the weeks in D, so a cancellation must meet weeks 1 to 10 to count. The replacement tags are
// also tested without a base, straight from comparison bits.
class VisuEtiquetteCours : public TEssaiEtiquetteCours {
 protected:
  // The weeks asked about.
  const TypeDomaine D = SemainesEssai(1, 10);

  // One row of the table: how to make the course and what both queries must answer. Texte and
  // TexteDetail differ only where the detailed form names the replaced teachers.
  struct Cas {
    const char* Nom;
    // A function rather than a number, so the course is created when the row is checked and not
    // while the table is being built.
    std::function<uint32_t()> Cours;
    TypeOrigineCreationEtiquetteCours Origine;
    // Expected value of the flag the tag query writes through its last argument. It is true only
    // in the row where the teachers' absences have different motives.
    bool AbsencesProfesseur;
    UString Texte;  // without detail
    UString TexteDetail;
  };

  // Runs both queries on one course, without and then with detail. The tag and the flag must be
  // the same at both levels; only the text may change.
  void Verifier(const Cas& c) {
    SCOPED_TRACE(c.Nom);
    // Called once, before the loop, so both detail levels read the same course. A call inside the
    // loop would create a second one.
    const uint32_t n = c.Cours();
    for (bool LDetail : {false, true}) {
      // Starts at the opposite of the expected value, so the check on F passes only if the query
      // really writes the flag, whether true or false.
      bool F = !c.AbsencesProfesseur;
      EXPECT_EQ(Visu().EtiquetteAutomatiqueDeCours(n, D, LDetail, F), c.Origine) << LDetail;
      EXPECT_EQ(F, c.AbsencesProfesseur) << LDetail;
      // A text that no row expects: a query that left its output untouched would fail even where
      // the expected text is empty.
      UString t = u"avant";
      Visu().LibelleEtiquetteDeCoursDefaut(n, D, LDetail, t);
      EXPECT_EQ(t, LDetail ? c.TexteDetail : c.Texte);
    }
  }

  // A normal course cancelled by the absences of teachers of those
  // motives.
  uint32_t AnnuleParProfesseurs(std::initializer_list<uint32_t> AMotifs) {
    // Professeur() is called once per motive, so two motives mean two absent teachers on one
    // course. The number returned is that of the cancelled course.
    const uint32_t c = Cours();
    for (uint32_t m : AMotifs) AnnulerParAbsence(c, G::Professeur, Professeur(), m);
    return c;
  }

  // A nominal course (class, the teachers, a room) and a replacement at its
  // place and weeks with the same class, teacher ASubstitut and, with
  // AMemeSalle, the same room.
  uint32_t Remplacement(std::initializer_list<uint32_t> ANominaux, uint32_t ASubstitut,
                        bool AMemeSalle, bool ACoEnseignement = false) {
    // The class and the room are created here and shared by both courses, so the caller's
    // arguments alone decide what differs: the teacher, the room or both. Passing the nominal
    // teacher as ASubstitut with AMemeSalle false leaves the room as the only difference.
    const uint32_t LClasse = Classe();
    const uint32_t LSalle = Salle();
    const uint32_t n = Cours();
    // Co-teaching does not change the tag, which stays OCEC_Pre_Remplacement, but the text without
    // detail becomes the OCEC_Pre_Maintenu label.
    if (ACoEnseignement) CoEnseignement(n);
    Relier(n, G::Classe, LClasse);
    for (uint32_t p : ANominaux) Relier(n, G::Professeur, p);
    Relier(n, G::Salle, LSalle);
    const uint32_t s = Cours(S::EnseignementRemplacement);
    Relier(s, G::Classe, LClasse);
    Relier(s, G::Professeur, ASubstitut);
    Relier(s, G::Salle, AMemeSalle ? LSalle : Salle());
    Substituer(n, s);
    // The replacement is returned, not the nominal course, because it is the one that carries the
    // tag under test.
    return s;
  }
};

TEST_F(VisuEtiquetteCours, EtiquettesDesCours) {
  const UString LAbsences = u"Absences de professeur";
  // The functions capture by reference and call the fixture's helpers, so the table must be used
  // inside this test. Labels come from LibelleProf, which keeps the expected texts tied to the tag
  // and not to a wording copied here.
  const Cas LCas[] = {
      {"no cancellation", [&] { return Cours(); }, OCEC_Utilisateur, false, u"", u""},
      {"absent course", [] { return 999u; }, OCEC_Utilisateur, false, u"", u""},
      {"manual cancellation",
       [&] {
         const uint32_t c = Cours();
         Annuler(c, cacManuelle, SemainesEssai(3, 3));
         return c;
       },
       OCEC_Pre_Annule, false, LibelleProf(OCEC_Pre_Annule), LibelleProf(OCEC_Pre_Annule)},
      {"historical course cancelled by hand",
       [&] {
         const uint32_t c = Cours(S::EnseignementHistorique);
         Annuler(c, cacManuelle, SemainesEssai(3, 3));
         return c;
       },
       OCEC_Pre_Annule, false, LibelleProf(OCEC_Pre_Annule), LibelleProf(OCEC_Pre_Annule)},
      {"cancellations outside the weeks",
       [&] {
         // Both kinds of cancellation fall in weeks 20 and 21, outside weeks 1 to 10, so the
         // course is treated as if it had none.
         const uint32_t c = Cours();
         Annuler(c, cacManuelle, SemainesEssai(20, 21));
         AnnulerParAbsence(c, G::Professeur, Professeur(), Motif(Personnel), SemainesEssai(20, 21));
         return c;
       },
       OCEC_Utilisateur, false, u"", u""},
      {"teacher absences of different motives",
       [&] {
         // Two motives leave no single tag to choose: the tag stays OCEC_Utilisateur, the flag
         // becomes true and the text is the general one about teacher absences.
         return AnnuleParProfesseurs({Motif(Administratif), Motif(Personnel)});
       },
       OCEC_Utilisateur, true, LAbsences, LAbsences},
      {"teacher absences of one personal motive",
       [&] {
         // The motive is created once and passed twice, so two teachers are absent for the same
         // motive number and its own tag applies, as with a single absence.
         const uint32_t m = Motif(Personnel);
         return AnnuleParProfesseurs({m, m});
       },
       OCEC_Pre_AbsProfMotifPerso, false, LibelleProf(OCEC_Pre_AbsProfMotifPerso),
       LibelleProf(OCEC_Pre_AbsProfMotifPerso)},
      {"administrative motive", [&] { return AnnuleParProfesseurs({Motif(Administratif)}); },
       OCEC_Pre_AbsProfMotifAdmn, false, LibelleProf(OCEC_Pre_AbsProfMotifAdmn),
       LibelleProf(OCEC_Pre_AbsProfMotifAdmn)},
      {"accompanying motive", [&] { return AnnuleParProfesseurs({Motif(Accompagnateur)}); },
       OCEC_Pre_AbsProfMotifAcc, false, LibelleProf(OCEC_Pre_AbsProfMotifAcc),
       LibelleProf(OCEC_Pre_AbsProfMotifAcc)},
      {"pupils' motive", [&] { return AnnuleParProfesseurs({Motif(AbsEleve)}); },
       OCEC_Pre_AbsenceClasse, false, LibelleProf(OCEC_Pre_AbsenceClasse),
       LibelleProf(OCEC_Pre_AbsenceClasse)},
      {"motive without status", [&] { return AnnuleParProfesseurs({Motif(SMAucun)}); },
       OCEC_Pre_ATraiter, false, LibelleProf(OCEC_Pre_ATraiter), LibelleProf(OCEC_Pre_ATraiter)},
      {"teacher and class absences",
       [&] {
         // Both absences have a personal motive, yet mixing a teacher with a class gives the plain
         // cancelled tag instead of the motive's tag.
         const uint32_t c = AnnuleParProfesseurs({Motif(Personnel)});
         AnnulerParAbsence(c, G::Classe, Classe(), Motif(Personnel));
         return c;
       },
       OCEC_Pre_Annule, false, LibelleProf(OCEC_Pre_Annule), LibelleProf(OCEC_Pre_Annule)},
      {"class part absence",
       [&] {
         // An absent part of a class counts as a class absence. The personal motive does not
         // matter here, although it would select the tag for a teacher.
         const uint32_t c = Cours();
         AnnulerParAbsence(c, G::PartieDivision, Partie(Classe()), Motif(Personnel));
         return c;
       },
       OCEC_Pre_AbsenceClasse, false, LibelleProf(OCEC_Pre_AbsenceClasse),
       LibelleProf(OCEC_Pre_AbsenceClasse)},
      {"other cause",
       [&] {
         const uint32_t c = Cours();
         Annuler(c, cacPourFairePlace, SemainesEssai(5, 5));
         return c;
       },
       OCEC_Pre_Annule, false, LibelleProf(OCEC_Pre_Annule), LibelleProf(OCEC_Pre_Annule)},
      {"cancelled status", [&] { return Cours(S::EnseignementAnnule); }, OCEC_Pre_Annule, false,
       LibelleProf(OCEC_Pre_Annule), LibelleProf(OCEC_Pre_Annule)},
      {"supervised study", [&] { return Cours(S::EnseignementPermanence); }, OCEC_Pre_Permanence,
       false, LibelleProf(OCEC_Pre_Permanence), LibelleProf(OCEC_Pre_Permanence)},
      {"class council", [&] { return Cours(S::ConseilDeClasse); }, OCEC_Utilisateur, false, u"",
       u""},
      {"replacement of a teacher",
       [&] { return Remplacement({Professeur(u"DUPONT", u"jean")}, Professeur(), true); },
       OCEC_Pre_Remplacement, false, LibelleProf(OCEC_Pre_Remplacement),
       u"Remplacement de DUPONT J."},
      {"replacement of two teachers",
       [&] {
         // The detailed text joins the replaced teachers with a comma and cuts first names to a
         // capital initial, accent kept: "élodie" gives "É.".
         return Remplacement({Professeur(u"BERNARD", u"luc"), Professeur(u"MARTIN", u"élodie")},
                             Professeur(), true);
       },
       OCEC_Pre_Remplacement, false, LibelleProf(OCEC_Pre_Remplacement),
       u"Remplacement de BERNARD L., MARTIN É."},
      {"replacement in a co-taught course",
       [&] { return Remplacement({Professeur(u"PETIT", u"paul")}, Professeur(), true, true); },
       OCEC_Pre_Remplacement, false, LibelleProf(OCEC_Pre_Maintenu), u"Remplacement de PETIT P."},
      {"change of room",
       [&] {
         // The same teacher is nominal and substitute while the room is new, so the tag is a
         // change of room and the detailed text names nobody.
         const uint32_t p = Professeur();
         return Remplacement({p}, p, false);
       },
       OCEC_Pre_ChangementSalle, false, LibelleProf(OCEC_Pre_ChangementSalle),
       LibelleProf(OCEC_Pre_ChangementSalle)},
      {"replacement without nominal course", [&] { return Cours(S::EnseignementRemplacement); },
       OCEC_Pre_Exceptionnel, false, LibelleProf(OCEC_Pre_Exceptionnel),
       LibelleProf(OCEC_Pre_Exceptionnel)},
  };
  for (const Cas& c : LCas) Verifier(c);
}

TEST_F(VisuEtiquetteCours, LibelleParGenre) {
  const uint32_t c = Cours();
  Annuler(c, cacManuelle, SemainesEssai(3, 3));
  UString t;
  // The fourth argument asks for the label of the given kind. When it is false, as in the last
  // call on this course, the kind is ignored and the teacher's label is returned even for a class.
  Visu().LibelleEtiquetteDeCours(c, D, false, true, G::Classe, t);
  EXPECT_EQ(t, LibelleClasse(OCEC_Pre_Annule));
  Visu().LibelleEtiquetteDeCours(c, D, false, true, G::Groupe, t);  // a kind without label
  EXPECT_EQ(t, u"");
  Visu().LibelleEtiquetteDeCours(c, D, false, false, G::Classe, t);
  EXPECT_EQ(t, LibelleProf(OCEC_Pre_Annule));

  // The maintained course's label follows the kind too.
  const uint32_t p = Professeur(u"DUPONT", u"jean");
  // A co-taught replacement read without detail, the case whose text is the maintained label.
  const uint32_t s = Remplacement({p}, Professeur(), true, true);
  Visu().LibelleEtiquetteDeCours(s, D, false, true, G::Classe, t);
  EXPECT_EQ(t, LibelleClasse(OCEC_Pre_Maintenu));
}

// The tag of a replacement by the bits of its comparison with its nominal
// course (bit n: 1 << n) and the detail flag.
TEST(VisuEtiquetteCoursRemplacement, OrigineDeRemplacement) {
  // On its own this set gives OCEC_Pre_Maintenu; adding CSub_MemesBornes turns it into
  // OCEC_Pre_ATraiter.
  constexpr TypeComparaisonSubstitut LRemplacement =
      CSub_DansCreneau | CSub_DomaineInclus | CSub_MemesRessources | CSub_MemeMatiere;
  // A replacement that stays within the nominal course, with teachers, classes and rooms all among
  // the nominal's. It gives OCEC_Pre_Maintenu although no "same resources" bit is set.
  constexpr TypeComparaisonSubstitut LRestriction =
      CSub_MemesBornes | CSub_DansCreneau | CSub_MemeDuree | CSub_DomaineInclus |
      CSub_ProfesseursParmi | CSub_ClassesParmi | CSub_SallesParmi;
  // Classed 4: same bounds, classes among the nominal's.
  constexpr TypeComparaisonSubstitut L4 = CSub_MemesBornes | CSub_ClassesParmi;
  // L4 without the same bounds. The difference shows with CSub_MemesClasses and
  // CSub_MemesProfesseurs added: without detail L4 gives a change of room, L5 a modified course.
  constexpr TypeComparaisonSubstitut L5 = CSub_ClassesParmi;
  struct Cas {
    TypeComparaisonSubstitut Comparaison;
    TypeOrigineCreationEtiquetteCours Origine, OrigineDetail;
  };
  // Neighbouring rows often differ by one bit, to show what that bit decides. For L4 with the same
  // classes and teachers, detail turns a change of room into a replacement; adding
  // CSub_ProfesseursParmi keeps the change of room at both levels, and adding CSub_MemesSalles as
  // well gives a replacement at both.
  const Cas LCas[] = {
      {CSub_SansNominal, OCEC_Pre_Exceptionnel, OCEC_Pre_Exceptionnel},
      {LRemplacement | CSub_MemesBornes, OCEC_Pre_ATraiter, OCEC_Pre_ATraiter},
      {LRemplacement, OCEC_Pre_Maintenu, OCEC_Pre_Maintenu},
      {CSub_MemesRessources | CSub_MemeMatiere | CSub_MemeDuree, OCEC_Pre_Deplace,
       OCEC_Pre_Deplace},
      {CSub_MemesRessources | CSub_MemeMatiere, OCEC_Pre_Modifie, OCEC_Pre_Modifie},
      {L4 | CSub_MemesClasses | CSub_ProfesseursParmi | CSub_MemesProfesseurs,
       OCEC_Pre_ChangementSalle, OCEC_Pre_ChangementSalle},
      {L4 | CSub_MemesClasses | CSub_MemesProfesseurs, OCEC_Pre_ChangementSalle,
       OCEC_Pre_Remplacement},
      {L4 | CSub_MemesClasses | CSub_ProfesseursParmi | CSub_MemesProfesseurs | CSub_MemesSalles,
       OCEC_Pre_Remplacement, OCEC_Pre_Remplacement},
      {L4 | CSub_MemesClasses | CSub_ProfesseursParmi | CSub_SallesParmi, OCEC_Pre_Remplacement,
       OCEC_Pre_Remplacement},
      {L4 | CSub_MemesClasses | CSub_ProfesseursParmi, OCEC_Pre_Modifie, OCEC_Pre_Modifie},
      {L4 | CSub_MemesClasses, OCEC_Pre_Modifie, OCEC_Pre_Remplacement},
      {L4 | CSub_MemesProfesseurs, OCEC_Pre_Modifie, OCEC_Pre_Modifie},
      {L5, OCEC_Pre_Modifie, OCEC_Pre_Modifie},
      {L5 | CSub_MemesSalles, OCEC_Pre_Remplacement, OCEC_Pre_Remplacement},
      {L5 | CSub_MemesClasses | CSub_MemesProfesseurs, OCEC_Pre_Modifie, OCEC_Pre_Remplacement},
      {LRestriction, OCEC_Pre_Maintenu, OCEC_Pre_Maintenu},
      {0, OCEC_Pre_Modifie, OCEC_Pre_Modifie},
  };
  for (const Cas& c : LCas) {
    // Rows have no name, so a failure is identified by the numeric value of its bits.
    SCOPED_TRACE(c.Comparaison);
    EXPECT_EQ(TRequetesVisuEtiquetteCours::OrigineDeRemplacement(c.Comparaison, false), c.Origine);
    EXPECT_EQ(TRequetesVisuEtiquetteCours::OrigineDeRemplacement(c.Comparaison, true),
              c.OrigineDetail);
  }
}

TEST_F(VisuEtiquetteCours, NatureCoursPere) {
  // Creates a father course with one new teacher per entry, the entry being the teacher's group
  // name and u"" meaning no group. It links no class, so a case adds its own public afterwards.
  const auto Pere = [&](std::initializer_list<const char16_t*> AGroupesProfesseurs) {
    const uint32_t c = Cours(S::EnseignementNormal, TypeParenteCours::CoursPere);
    for (const char16_t* g : AGroupesProfesseurs) Relier(c, G::Professeur, Professeur(), g);
    return c;
  };
  // A father with a class, one ungrouped teacher and a son with a part of
  // that class generated so.
  const auto PereEtFils = [&](TypeGenreGenerationAutomatiquePartie AGeneration) {
    // The father holds the whole class and the son a part of that same class. Only the way the
    // part was generated varies: GAPAucun gives 1, the two split kinds give 2.
    const uint32_t LClasse = Classe();
    const uint32_t c = Pere({u""});
    Relier(c, G::Classe, LClasse);
    const uint32_t f = Cours(S::EnseignementNormal, TypeParenteCours::CoursFils, c);
    Relier(f, G::PartieDivision, Partie(LClasse, AGeneration));
    return c;
  };
  struct CasNature {
    const char* Nom;
    std::function<uint32_t()> Cours;
    int32_t Nature;
  };
  // Expected natures: 0 for a course that is absent or not a father, 3 when every teacher is in a
  // group, and 1 or 2 otherwise, according to the public and the sons.
  const CasNature LCas[] = {
      {"simple course", [&] { return Cours(); }, 0},
      {"absent course", [] { return 999u; }, 0},
      {"son",
       [&] { return Cours(S::EnseignementNormal, TypeParenteCours::CoursFils, Pere({u""})); }, 0},
      {"every teacher in a group",
       [&] {
         return Pere({u"G1", u"G2"});
       },
       3},
      {"no public",
       [&] {
         // One ungrouped teacher is enough to leave nature 3, and with no class, part or group
         // linked the result is 1.
         return Pere({u"G1", u""});
       },
       1},
      {"class parts only",
       [&] {
         const uint32_t c = Pere({u""});
         Relier(c, G::PartieDivision, Partie(Classe()));
         return c;
       },
       2},
      {"son with a hand-made part", [&] { return PereEtFils(GAPAucun); }, 1},
      {"son with a split", [&] { return PereEtFils(GAPDedoublement); }, 2},
      {"son with a thirds split", [&] { return PereEtFils(GAPUnTiersDeuxTiers); }, 2},
      {"group without sons",
       [&] {
         // A group linked to the father gives 2 by itself; no son is needed.
         const uint32_t c = Pere({u""});
         Relier(c, G::Groupe, Groupe());
         return c;
       },
       2},
  };
  for (const CasNature& c : LCas)
    EXPECT_EQ(Base->VisuCours->NatureCoursPere(c.Cours()), c.Nature) << c.Nom;
}

}  // namespace requetes_visu_etiquette_cours_test
}  // namespace tessaron
