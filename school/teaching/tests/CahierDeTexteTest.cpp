// The workbook service on a small school: one entry per course and first
// week; a deleted entry takes its elements only when no other entry shows
// them; detachment into one snapshot per course (a father's sons too), the
// detachment gone with its last entry; merges; the detachments that follow
// a deleted teacher; the year's shift; the automatic re-attachment. The
// homework and visa services of later subsystems are doubles that write
// their tables and note their calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_ContenuDeCours.h"
#include "school/interfaces/grading/ServiceSco_RelationCahierDeTexteElement.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/interfaces/grading/ServiceSco_VisaCahierDeTexte.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/grading/RequetesCahierDeTexte.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/teaching/tests/CahierDeTexteEssai.h"

namespace tessaron {

// Declared in tessaron itself, outside the unnamed namespace below, so that it names the function
// defined elsewhere; the network test hands it to its remote caller.
const TDeclarationService& DeclarationServiceCahierDeTexte();

namespace essai_cahier_de_texte {
namespace {

using essai::Refus;

constexpr const char* KExisteDeja = "Cet article existe déjà";

// Uses the kit's default constructor, so homework, visas and courses are served by the doubles in
// all these tests.
class CahiersDeTexte : public TEcoleCahiers {};

// What must be unique is the pair of course and first week, not each week covered. With an entry
// at week 5, weeks 5 to 7 are refused, while weeks 4 to 5 are accepted although both entries then
// cover week 5.
TEST_F(CahiersDeTexte, UneSeuleEntreeParCoursEtPremiereSemaine) {
  const uint32_t K = Cours();
  Entree(K, 5);
  struct {
    const char* Cas;
    TypeDomaine Domaine;
    bool Refusee;
  } const KCas[] = {
      {"la même semaine", Semaines(5, 5), true},
      {"plusieurs semaines dont la première est prise", Semaines(5, 7), true},
      {"plusieurs semaines, la première libre", Semaines(4, 5), false},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    TypeCahierDeTexte r;
    B()->XiCahierDeTexte()->ValeursParDefaut(r);
    r.NumeroCours = K;
    r.Domaine = c.Domaine;
    uint32_t n = 0;
    if (c.Refusee) {
      // Both ways of creating, from a model and from a course with weeks, must refuse with the
      // same message.
      EXPECT_EQ(Refus([&] { S->CreerSurModele(r, n); }), KExisteDeja);
      EXPECT_EQ(Refus([&] { S->Creer(K, c.Domaine, n); }), KExisteDeja);
    } else {
      EXPECT_NO_THROW(S->Creer(K, c.Domaine, n));
      EXPECT_NE(n, 0u);
    }
  }
  // Week 9 is free, so the missing course 0 is the only ground for this refusal.
  uint32_t n = 0;
  EXPECT_EQ(Refus([&] { S->Creer(0, Semaines(9, 9), n); }), "Article inexistant");
}

// A homework shown by two entries survives the deletion of one of them and
// goes with the last; a content shown only by the deleted entry goes with it.
TEST_F(CahiersDeTexte, SupprimerGardeLesElementsQuUneAutreEntreeMontre) {
  const uint32_t K = Cours();
  const uint32_t E1 = Entree(K, 5), E2 = Entree(K, 6);
  const uint32_t T = Travail(E1, u"exercice 3");
  // The same homework record now hangs on both entries, while the content and the visa made below
  // belong to E1 alone.
  Placer(E2, tGECDT_TravailAFaire, T);
  const uint32_t LContenu = Contenu(E1, u"cours");
  Viser(E1, GIA_Inspecteur, Individu(GIA_Inspecteur));
  S->Supprimer(E1, true);
  EXPECT_FALSE(B()->XiCahierDeTexte()->ArticleExiste(E1));
  EXPECT_TRUE(B()->XiTravailAFaire()->ArticleExiste(T)) << "another entry still shows it";
  EXPECT_EQ(ElementsDe(E2, tGECDT_TravailAFaire), std::vector<uint32_t>{T});
  EXPECT_FALSE(B()->XiContenuDeCours()->ArticleExiste(LContenu));
  EXPECT_TRUE(B()->XiVisaCahierDeTexte()->ListerVisasDuCahierDeTexte(E1).empty());
  // The homework survives, so its service must not even be called. An empty journal here also
  // means that the single line expected further down comes from the second deletion.
  EXPECT_TRUE(E.Journal.De("TravailAFaire.SupprimerTableau").empty());
  S->Supprimer(E2, false);
  EXPECT_FALSE(B()->XiTravailAFaire()->ArticleExiste(T));
  // The false given to Supprimer reaches the homework service as its file flag, hence "sans
  // fichiers".
  EXPECT_EQ(E.Journal.De("TravailAFaire.SupprimerTableau"),
            std::vector<std::string>{"TravailAFaire.SupprimerTableau " + std::to_string(T) +
                                     " sans fichiers"});
}

// Detaching the father must reach the son's entries too, each course getting a detachment of its
// own, while entries outside the requested weeks stay attached.
TEST_F(CahiersDeTexte, UnPereDetacheSesFilsUnDetachementParCours) {
  const uint32_t P = Prof();
  const uint32_t LPere = Cours([](TypeCours& k) { k.Parente = TypeParenteCours::CoursPere; });
  // The father's number is set here because the kit fills it in only for courses that are not
  // sons. Place 2 instead of 8 lets the check on the detachment's place tell the son's from the
  // father's.
  const uint32_t LFils = Cours([&](TypeCours& k) {
    k.Parente = TypeParenteCours::CoursFils;
    k.NumeroCoursPere = LPere;
    k.Place = 2;
  });
  Relier(LPere, TypeGenreRessource::Professeur, P);
  Relier(LFils, TypeGenreRessource::Professeur, P);
  // E1 and E2 share week 5 but not the course, so both are allowed. LHors, at week 20, lies
  // outside the detached weeks 1 to 10.
  const uint32_t E1 = Entree(LPere, 5), E2 = Entree(LFils, 5), LHors = Entree(LFils, 20);
  std::vector<uint32_t> LDetaches;
  S->DetacherCDTsDuCours(LPere, Semaines(1, 10), LDetaches);
  // The order counts: the father's entry comes first, then the son's.
  EXPECT_EQ(LDetaches, (std::vector<uint32_t>{E1, E2}));
  const uint32_t D1 = Cahier(E1).NumeroDetachementCDT, D2 = Cahier(E2).NumeroDetachementCDT;
  EXPECT_NE(D1, 0u);
  EXPECT_NE(D2, 0u);
  EXPECT_NE(D1, D2);
  EXPECT_EQ(Cahier(E1).NumeroCours, 0u);
  EXPECT_EQ(Cahier(LHors).NumeroCours, LFils) << "outside the weeks";
  const TypeDetachementCDT& d = B()->XiDetachementCDT()->Article(D2);
  EXPECT_EQ(d.Place, B()->XiCours()->PlaceReelleDuCours(LFils));
  // The detachment keeps the weeks that were requested, not just week 5 of its entry.
  EXPECT_EQ(d.DomaineDetachement, Semaines(1, 10));
  // The teacher was linked to the son course itself; the detachment has to carry him as its own
  // resource, since its entries no longer name a course.
  EXPECT_EQ(
      B()->XiRelationDetachementCDTRessource()
          ->RessourcesDuDetachementEtDuGenre(D2, TypeGenreRessource::Professeur, Semaines(1, 10))
          .GetItems(),
      std::vector<uint32_t>{P});
}

// The last entry that leaves a detachment takes it with its resources; one
// of two leaves it; week 0 and an attached entry change nothing.
TEST_F(CahiersDeTexte, LeDernierRattachementSupprimeLeDetachement) {
  const uint32_t P = Prof();
  const uint32_t K = Cours();
  Relier(K, TypeGenreRessource::Professeur, P);
  const uint32_t E1 = Entree(K, 5), E2 = Entree(K, 6);
  std::vector<uint32_t> l;
  S->DetacherCDTsDuCours(K, Semaines(1, 10), l);
  const uint32_t D = Cahier(E1).NumeroDetachementCDT;
  const uint32_t Q = CoursEnseigne();
  // Checks the premise: if Q could not receive an entry at week 5, the attachments below would
  // prove nothing.
  ASSERT_TRUE(B()->RequetesCahierDeTexte()->PeutRecevoirCahierDeTexte(Q, 5, true));
  S->RattacherAuCoursEtSemaine(E1, Q, 0, false);
  EXPECT_EQ(Cahier(E1).NumeroDetachementCDT, D) << "week 0";
  // Without a week, the entry keeps its own: E1 goes to Q at week 5. E2 still holds the
  // detachment, which therefore stays.
  S->RattacherAuCours(E1, Q, false);
  EXPECT_EQ(Cahier(E1).NumeroCours, Q);
  EXPECT_EQ(Cahier(E1).NumeroDetachementCDT, 0u);
  EXPECT_TRUE(B()->XiDetachementCDT()->ArticleExiste(D)) << "E2 still in it";
  // E1 now belongs to Q, so asking for K is ignored without an error; only detached entries can be
  // attached.
  S->RattacherAuCours(E1, K, false);
  EXPECT_EQ(Cahier(E1).NumeroCours, Q) << "an attached entry stays";
  // The given week replaces the entry's own: E2 moves from week 6 to week 7, which is free in Q,
  // so nothing is merged. It was the last entry of D, so D goes with its resource relations.
  S->RattacherAuCoursEtSemaine(E2, Q, 7, false);
  EXPECT_EQ(Cahier(E2).NumeroCours, Q);
  EXPECT_EQ(Cahier(E2).Domaine, Semaines(7, 7));
  EXPECT_FALSE(B()->XiDetachementCDT()->ArticleExiste(D));
  EXPECT_TRUE(B()->XiRelationDetachementCDTRessource()->ListerRelationsDuDetachement(D).empty());
}

// Attached to a week where the course has its entry, the detached entry is
// merged into it: its content follows, it is gone.
TEST_F(CahiersDeTexte, RattacherSurUneSemainePriseFusionne) {
  const uint32_t K = Cours();
  const uint32_t LSource = Entree(K, 5);
  const uint32_t LContenu = Contenu(LSource, u"détaché");
  std::vector<uint32_t> l;
  // Detaching frees the source from K, which RattacherAuCours requires: it leaves an attached
  // entry where it is.
  S->DetacherCDTsDuCours(K, Semaines(5, 5), l);
  const uint32_t Q = CoursEnseigne();
  const uint32_t LDest = Entree(Q, 5);
  Contenu(LDest, u"déjà là");
  S->RattacherAuCours(LSource, Q, false);
  EXPECT_FALSE(B()->XiCahierDeTexte()->ArticleExiste(LSource));
  // The content follows as a new record: the old number is gone, yet its title appears in the
  // destination, after the content already there.
  EXPECT_FALSE(B()->XiContenuDeCours()->ArticleExiste(LContenu));
  EXPECT_EQ(Titres(LDest), (std::vector<UString>{u"déjà là", u"détaché"}));
}

// The destination keeps what it has and gains what it lacks: contents are added after its own,
// publication carries over, its private comment stays, and the visas are joined without doubles.
TEST_F(CahiersDeTexte, FusionnerAjouteApresEtNeDoublePasLesVisas) {
  const uint32_t K = Cours();
  const uint32_t LSource = Entree(K, 5), LDest = Entree(K, 6);
  Contenu(LSource, u"source");
  Contenu(LDest, u"destination");
  S->ModifierPublication(LSource, true);
  S->ModifierCommentairePrive(LSource, u"de la source");
  S->ModifierCommentairePrive(LDest, u"à garder");
  const uint32_t P1 = Individu(GIA_Professeur), I2 = Individu(GIA_Inspecteur),
                 I3 = Individu(GIA_Inspecteur);
  // The source has P1, I2 and I3; the destination has a staff member and I3. P1 is dropped because
  // a visa not from an inspector is already there, I2 is added and I3 is not doubled: 2 + 1 = 3
  // visas.
  Viser(LSource, GIA_Professeur, P1);
  Viser(LSource, GIA_Inspecteur, I2);
  Viser(LSource, GIA_Inspecteur, I3);
  Viser(LDest, GIA_Personnel, Individu(GIA_Personnel));
  Viser(LDest, GIA_Inspecteur, I3);
  // The refusal must come before any change, since LDest is the destination of the real merge just
  // below.
  EXPECT_EQ(Refus([&] { S->Fusionner(LDest, LDest, true, false, false); }),
            "Un cahier de textes ne peut être fusionné avec lui-même");
  S->Fusionner(LSource, LDest, true, false, false);
  EXPECT_FALSE(B()->XiCahierDeTexte()->ArticleExiste(LSource));
  EXPECT_EQ(Titres(LDest), (std::vector<UString>{u"destination", u"source"}));
  EXPECT_TRUE(Cahier(LDest).Publie);
  // Both entries had a private comment; the destination's wins.
  EXPECT_EQ(Cahier(LDest).CommentairePrive, u"à garder");
  TXiVisaCahierDeTexte* tv = B()->XiVisaCahierDeTexte();
  EXPECT_EQ(tv->ChercherVisa(LDest, GIA_Professeur, P1), 0u)
      << "a second visa not from an inspector";
  EXPECT_NE(tv->ChercherVisa(LDest, GIA_Inspecteur, I2), 0u);
  EXPECT_EQ(tv->ListerVisasDuCahierDeTexte(LDest).size(), 3u);
}

// The last teacher of a detachment gone, its entries go; one of two gone,
// only the entries of weeks the other does not cover.
TEST_F(CahiersDeTexte, SuppressionDUnProfesseurDuDetachement) {
  // K has P1 alone; L has P2 all year and P3 in weeks 1 to 5 only. Once P2 is gone, P3 still
  // covers EL5 at week 5 but not EL8 at week 8.
  const uint32_t P1 = Prof(), P2 = Prof(), P3 = Prof();
  const uint32_t K = Cours(), L = Cours();
  Relier(K, TypeGenreRessource::Professeur, P1);
  Relier(L, TypeGenreRessource::Professeur, P2);
  Relier(L, TypeGenreRessource::Professeur, P3, Semaines(1, 5));
  const uint32_t EK = Entree(K, 5);
  const uint32_t EL5 = Entree(L, 5), EL8 = Entree(L, 8);
  std::vector<uint32_t> l;
  // Both courses are detached before any teacher goes, because the method works on the teachers
  // recorded in the detachments.
  S->DetacherCDTsDuCours(K, Semaines(1, 10), l);
  S->DetacherCDTsDuCours(L, Semaines(1, 10), l);
  S->MAJDetachementSurSuppressionRessource(TypeGenreRessource::Professeur, P1);
  EXPECT_FALSE(B()->XiCahierDeTexte()->ArticleExiste(EK));
  S->MAJDetachementSurSuppressionRessource(TypeGenreRessource::Professeur, P2);
  EXPECT_TRUE(B()->XiCahierDeTexte()->ArticleExiste(EL5)) << "P3 covers week 5";
  EXPECT_FALSE(B()->XiCahierDeTexte()->ArticleExiste(EL8));
}

// The shifted week must lie both in the year, weeks 1 to 42, and in the course, weeks 1 to 40;
// otherwise the entry is deleted. 5 + 2 = 7 is kept; 2 - 3 = -1 and 38 + 6 = 44 leave the year; 38
// + 3 = 41 is in the year but past the course.
TEST_F(CahiersDeTexte, DecalageDuPremierLundi) {
  const uint32_t K = Cours();
  struct {
    const char* Cas;
    int32_t Semaine, Decalage;
    bool Garde;
    int32_t Attendue;
  } const KCas[] = {
      {"dans l'année et le cours", 5, 2, true, 7},
      {"avant la première semaine", 2, -3, false, 0},
      {"après la dernière", 38, 6, false, 0},
      {"hors des semaines du cours", 38, 3, false, 0},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    // Week 38 serves twice: the second creation succeeds only because the shift before it deleted
    // the first entry.
    const uint32_t e = Entree(K, c.Semaine);
    S->ModifierDomaineSurModificationPremierLundi(e, c.Decalage, Semaines(1, 42));
    EXPECT_EQ(B()->XiCahierDeTexte()->ArticleExiste(e), c.Garde);
    if (c.Garde) {
      EXPECT_EQ(Cahier(e).Domaine, Semaines(c.Attendue, c.Attendue));
      S->Supprimer(e, false);
    }
  }
}

// A subject replaced: the detachments and their teachers' subjects follow;
// a subject gone (0): their entries go, with the detachments and their
// resources.
TEST_F(CahiersDeTexte, ChangementDeMatiereDesDetachements) {
  TypeMatiere m;
  B()->XiMatiere()->ValeursParDefaut(m);
  m.Code = u"HIST";
  const uint32_t M2 = E.Refs.Creer(B()->XiMatiere(), m);
  const uint32_t P = Prof();
  const uint32_t K = Cours(), L = Cours();
  Relier(K, TypeGenreRessource::Professeur, P);
  Relier(L, TypeGenreRessource::Professeur, P);
  TXiRelationCoursRessource* trc = B()->XiRelationCoursRessource();
  // Gives L's teacher relation a subject of its own, while K's is left alone. It has to happen
  // before the detachment, which copies the relation as it then stands.
  for (uint32_t r : trc->ListerRelationsDuCours(L)) {
    TypeRelationCoursRessource x = trc->Article(r);
    x.NumeroMatiere = Matiere;
    trc->Modifier(r, x);
  }
  const uint32_t EK = Entree(K, 5), EL = Entree(L, 5);
  std::vector<uint32_t> l;
  S->DetacherCDTsDuCours(K, Semaines(1, 10), l);
  S->DetacherCDTsDuCours(L, Semaines(1, 10), l);
  const uint32_t DK = Cahier(EK).NumeroDetachementCDT, DL = Cahier(EL).NumeroDetachementCDT;
  TXiRelationDetachementCDTRessource* tr = B()->XiRelationDetachementCDTRessource();
  // L has a single resource, its teacher, so the first relation of its detachment is his.
  const uint32_t RL = tr->ListerRelationsDuDetachement(DL).front();
  EXPECT_EQ(tr->Article(RL).NumeroMatiere, Matiere);

  // The relation is changed in place: RL, read before the call, must still be valid and name M2.
  S->MAJDetachementSurChangementMatiere(Matiere, M2);
  EXPECT_EQ(B()->XiDetachementCDT()->Article(DK).NumeroMatiere, M2);
  EXPECT_EQ(tr->Article(RL).NumeroMatiere, M2);

  // Both detachments now carry M2, so one call with 0 removes both entries.
  S->MAJDetachementSurChangementMatiere(M2, 0);
  EXPECT_FALSE(B()->XiCahierDeTexte()->ArticleExiste(EK));
  EXPECT_FALSE(B()->XiCahierDeTexte()->ArticleExiste(EL));
  EXPECT_TRUE(B()->XiDetachementCDT()->ListerDetachementsDeLaMatiere(M2).empty());
  EXPECT_TRUE(tr->ListerRelationsDeLaMatiere(M2).empty());
  // 0 is accepted as the new subject, meaning none, but refused as the one to replace.
  EXPECT_EQ(Refus([&] { S->MAJDetachementSurChangementMatiere(0, M2); }), "Article inexistant");
}

// Within the weeks: the entry loses its course; with weeks outside: nothing
// changes and nothing is answered.
TEST_F(CahiersDeTexte, DetacherTemporairement) {
  const uint32_t K = Cours();
  const uint32_t e = Entree(K, 5);
  // Starts at 99 so that the 0 checked below must have been written by the call.
  uint32_t d = 99;
  // The entry's week 5 is not in 6 to 9, so it keeps its course and d comes back as 0. With weeks
  // 1 to 9 it is detached and d is its own number.
  S->DetacherCoursTemporairement(e, Semaines(6, 9), d);
  EXPECT_EQ(d, 0u);
  EXPECT_EQ(Cahier(e).NumeroCours, K);
  S->DetacherCoursTemporairement(e, Semaines(1, 9), d);
  EXPECT_EQ(d, e);
  EXPECT_EQ(Cahier(e).NumeroCours, 0u);
}

// The detachment's roll calls go back to the course from the week on, not
// before, only in weeks the course runs.
TEST_F(CahiersDeTexte, ReporterLesAppelsDuDetachement) {
  // Calls exist for weeks 3 to 8, the teacher's for 3 and 4. From week 4 on, in a course running
  // weeks 1 to 6, that leaves 4, 5 and 6: week 3 is too early, 7 and 8 are outside the course, and
  // only 4 carries the teacher's mark.
  const uint32_t K = Cours([](TypeCours& k) {
    k.DomaineAppel = Semaines(3, 8);
    k.DomaineAppelSaisieProf = Semaines(3, 4);
  });
  Entree(K, 5);
  std::vector<uint32_t> l;
  S->DetacherCDTsDuCours(K, Semaines(1, 10), l);
  const uint32_t D = Cahier(l.front()).NumeroDetachementCDT;
  const uint32_t Q = Cours([](TypeCours& k) { k.DomaineCours = Semaines(1, 6); });
  S->ReporterSemaineAppelDansDomaineAppelCours(D, 4, Q, true);
  // Read from the journal because the course double notes the calls without touching Q's record.
  EXPECT_EQ(E.Journal.De("Cours.ModifierSemaineDansDomaineAppel"),
            (std::vector<std::string>{"Cours.ModifierSemaineDansDomaineAppel 4 prof",
                                      "Cours.ModifierSemaineDansDomaineAppel 5",
                                      "Cours.ModifierSemaineDansDomaineAppel 6"}));
}

// Over the network: the year's shift needs an administrator, a plain
// change a connection that may modify; numbers cross as Idents.
TEST_F(CahiersDeTexte, LeDecalageDAnneeDemandeUnAdministrateur) {
  const uint32_t K = Cours();
  const uint32_t e = Entree(K, 5);
  // Remote calls name the entry by this Ident; the direct reads below keep using the table number
  // e.
  const uint32_t LIdent = B()->XiCahierDeTexte()->GetIdent(e);
  {
    essai_structure::TAppelantDistant<IServiceCahierDeTexte> c(
        E, DeclarationServiceCahierDeTexte(), essai_structure::TConnexion::Modification);
    const std::string m =
        Refus([&] { c->ModifierDomaineSurModificationPremierLundi(LIdent, 1, Semaines(1, 42)); });
    EXPECT_NE(m.find("refusé"), std::string::npos) << m;
    EXPECT_EQ(Cahier(e).Domaine, Semaines(5, 5));
    // The same connection may publish the entry, so the refusal above concerns the shift alone,
    // not the connection.
    c->ModifierPublication(LIdent, true);
    EXPECT_TRUE(Cahier(e).Publie);
  }
  essai_structure::TAppelantDistant<IServiceCahierDeTexte> c(
      E, DeclarationServiceCahierDeTexte(), essai_structure::TConnexion::Administrateur);
  // The same call as the refused one, now from an administrator: week 5 + 1 = 6, inside both the
  // year and the course.
  c->ModifierDomaineSurModificationPremierLundi(LIdent, 1, Semaines(1, 42));
  EXPECT_EQ(Cahier(e).Domaine, Semaines(6, 6));
}

}  // namespace
}  // namespace essai_cahier_de_texte
}  // namespace tessaron
