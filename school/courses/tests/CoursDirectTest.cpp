// The course service: the changes over weeks (split on whole periods first,
// a refused course left untouched), the changes of whole courses with their
// sons, the call register, the split and the compaction with its lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/courses/tests/BaseCoursDirectEssai.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/structure/RequetesAlternance.h"

namespace tessaron {
namespace essai_cours_direct {
namespace {

// Each helper writes through the fixture's own tables, and Journal.Appels keeps the calls in the
// order they were made, so a test can check both what was stored and which service was called, and
// when. gtest builds a new fixture object for each test, so courses, journal and counters held in
// members do not pass from one test to the next.
class CoursDirect : public ::testing::Test, public TBaseCoursDirectEssai {
 public:
  // Periods 1-10, 11-30 and 31-40 of the table (courses without calendar).
  void Periodes() {
    Periode(1, 10);
    Periode(11, 30);
    Periode(31, 40);
  }
  // AP and AD are the first and last week. The compaction tests give two courses the same
  // AIdentifiant to make them pieces of one course, for example 500 on weeks 1-10 and 500 again on
  // weeks 11-20.
  uint32_t Simple(int32_t AP, int32_t AD, TypeEtatCours AEtat = TypeEtatCours::APoser,
                  uint32_t AIdentifiant = 0) {
    TypeCours c =
        Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursSimple, AP, AD);
    c.Etat = AEtat;
    c.IdentifiantCours = AIdentifiant;
    return CreerAuto(c);
  }
  uint32_t Pere(int32_t AP, int32_t AD, TypeEtatCours AEtat = TypeEtatCours::APoser,
                uint32_t AIdentifiant = 0) {
    TypeCours c = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere, AP, AD);
    c.Etat = AEtat;
    c.IdentifiantCours = AIdentifiant;
    return CreerAuto(c);
  }
  // The father must already be stored, because its weeks and its state are read back and copied
  // into the son. APlace tells the sons of one father apart: when two fathers are merged, the son
  // at place 0 is expected to pair with the son at place 0.
  uint32_t Fils(uint32_t APere, uint32_t APlace = 0, uint32_t AIdentifiant = 0) {
    const TypeCours p = Lire(APere);
    TypeCours c = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils);
    c.DomaineCours = p.DomaineCours;
    c.DomainePotentiel = p.DomainePotentiel;
    c.NumeroCoursPere = APere;
    c.Etat = p.Etat;
    c.Place = APlace;
    c.IdentifiantCours = AIdentifiant;
    return CreerAuto(c);
  }
  // Created with its computed alternation, as pieces of one course are.
  uint32_t CreerAuto(TypeCours c) {
    // The alternation is computed from the record itself, so every other field must be set before
    // this call. The record is passed by value, which leaves the caller's copy without the
    // computed number.
    c.NumeroAlternance = Base->RequetesAlternance()->AlternanceDuCours(c);
    return Creer(c);
  }
  int32_t NbCours() { return Base->XiCours()->NbArticles(); }
  // Searching backwards from position 0 can match at the very start and nowhere else, so this
  // tests a prefix: "Fractionner" finds "Fractionner 12 [1..10]" whatever the course and the
  // weeks.
  bool Appele(const std::string& ADebut) {
    return std::any_of(Journal.Appels.begin(), Journal.Appels.end(),
                       [&](const std::string& a) { return a.rfind(ADebut, 0) == 0; });
  }
  // Keeps the order of the refusals, so comparing the result with a whole vector also fails on a
  // refusal that was not expected.
  static std::vector<TypeCodeRefus> Codes(const TypeRefusMultiple& r) {
    std::vector<TypeCodeRefus> v;
    for (const auto& e : r) v.push_back(e.CodeRefus);
    return v;
  }
  // AIndice is a position in the list handed to the service, not a course number: in {999, c},
  // course 999 has index 0 and c has index 1. The first entry that carries the code decides the
  // answer.
  static bool RefuseA(const TypeRefusMultiple& r, TypeCodeRefus ACode, int32_t AIndice) {
    for (const auto& e : r)
      if (e.CodeRefus == ACode)
        return std::find(e.IndicesRefuses.begin(), e.IndicesRefuses.end(), AIndice) !=
               e.IndicesRefuses.end();
    return false;
  }
};

// Weeks 1-4 lie inside period 1-10, so the course 1-30 is cut into 1-10 and 11-30 rather than 1-4
// and 5-30. The course keeps its number and the new site on 1-10, and a second course takes 11-30
// with the former site.
TEST_F(CoursDirect, ModifierSiteFractionneDAbord) {
  Periodes();
  const uint32_t LSite = Site(u"NORD");
  const uint32_t c = Simple(1, 30);
  // Read before the change, since afterwards the untouched piece is the one that must still carry
  // it.
  const uint32_t LAncienSite = Lire(c).NumeroSite;
  const TypeRefusMultiple r = Service->ModifierSite(
      TypeDateEffet{0, 0, false, false, true}, std::vector<uint32_t>{c}, SemainesDe(1, 4), LSite);
  EXPECT_TRUE(r.empty());
  ASSERT_EQ(NbCours(), 2);
  EXPECT_EQ(Lire(c).DomainePotentiel, SemainesDe(1, 10));
  EXPECT_EQ(Lire(c).NumeroSite, LSite);
  // The split gives no number back here, so the other piece is found through the identifier that
  // both pieces share. The ASSERT that follows makes sure the last one listed is not c itself,
  // which would make the checks on the piece meaningless.
  const uint32_t LPiece =
      Base->XiCours()->ListerParIdentifiantEtCalendrier(Lire(c).IdentifiantCours, 0).back();
  ASSERT_NE(LPiece, c);
  EXPECT_EQ(Lire(LPiece).DomainePotentiel, SemainesDe(11, 30));
  EXPECT_EQ(Lire(LPiece).NumeroSite, LAncienSite);
  // Split on the whole period, historised on the weeks asked, in that order.
  const auto f = std::find(Journal.Appels.begin(), Journal.Appels.end(),
                           "Fractionner " + std::to_string(c) + " [1..10]");
  const auto h = std::find(Journal.Appels.begin(), Journal.Appels.end(),
                           "CoursHistorique.Historiser " + std::to_string(c) + " [1..4]");
  // Both entries must exist before their positions are compared: a missing one would be the end
  // iterator, and the order test could then pass or fail for the wrong reason.
  ASSERT_NE(f, Journal.Appels.end());
  ASSERT_NE(h, Journal.Appels.end());
  EXPECT_LT(f, h);
}

TEST_F(CoursDirect, CoursRefuseLaisseIntact) {
  Periodes();
  const uint32_t c = Simple(1, 30);
  // A copy taken before the call, used as the reference for both refusals in this test.
  const TypeCours LAvant = Lire(c);
  // Co-teaching asked of a course without two teachers: refused before the
  // split and the history.
  const TypeRefusMultiple r =
      Service->ModifierCoEnseignement(std::vector<uint32_t>{999, c}, SemainesDe(1, 4), true);
  // The list is processed past its first refusal: the missing course 999 is reported at index 0
  // and c at index 1, each with its own code.
  EXPECT_TRUE(RefuseA(r, CODE_REFUS_COURS_INEXISTANT, 0));
  EXPECT_TRUE(RefuseA(r, CODE_REFUS_CONDITIONS_SPECIFIQUES, 1));
  EXPECT_EQ(NbCours(), 1);
  EXPECT_FALSE(Lire(c).CoEnseignement);
  EXPECT_EQ(Lire(c).DomainePotentiel, LAvant.DomainePotentiel);
  // The journal was not cleared after the setup, so this covers the creation of the course as well
  // as the refused change.
  EXPECT_FALSE(Appele("Fractionner"));
  EXPECT_FALSE(Appele("CoursHistorique"));

  // A refused split: its refusal at the course's index, nothing changed.
  Moteur->Refuser = true;
  // Weeks 1-4 are a part of the course's 1-30, so this change needs a split first, and the engine
  // has just been told to refuse it. The flag must therefore stay unset, not be applied to the
  // whole course.
  const TypeRefusMultiple s = Service->ModifierAvecInterClasse(
      TypeDateEffet{0, 0, false, false, true}, std::vector<uint32_t>{c}, SemainesDe(1, 4), true);
  EXPECT_TRUE(RefuseA(s, CODE_REFUS_FRACTIONNEMENT, 0));
  EXPECT_EQ(NbCours(), 1);
  EXPECT_EQ(Lire(c).DomainePotentiel, LAvant.DomainePotentiel);
  EXPECT_FALSE(Lire(c).AvecInterClasse);
}

TEST_F(CoursDirect, ArgumentsControlesAvantToutChangement) {
  Periodes();
  const uint32_t c = Simple(1, 40);
  // Forgets the calls made while the course was created, so the emptiness check below concerns the
  // two rejected changes alone.
  Journal.Appels.clear();
  // A wrong argument is thrown as an exception, whereas a refused course is returned in the list
  // of refusals. Here 0 is not accepted as "no value", unlike the site further down.
  EXPECT_THROW(Service->ModifierPonderation(std::vector<uint32_t>{c}, SemainesDe(1, 40), 0),
               EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierModalite(std::vector<uint32_t>{c}, SemainesDe(1, 40), 12345),
               EExceptionArticleInexistant);
  EXPECT_TRUE(Journal.Appels.empty());
  // A site may be cleared.
  TypeCours m = Lire(c);
  // The course first receives a real site, so that reading 0 at the end proves that the service
  // cleared it.
  m.NumeroSite = Site(u"SUD");
  Ecrivain->DoModifierCours(c, m);
  EXPECT_TRUE(Service
                  ->ModifierSite(TypeDateEffet{0, 0, false, false, true}, std::vector<uint32_t>{c},
                                 SemainesDe(1, 40), 0)
                  .empty());
  EXPECT_EQ(Lire(c).NumeroSite, 0u);
}

TEST_F(CoursDirect, CoursEntiers) {
  // The cases are lambdas without captures, which convert to plain function pointers; that is why
  // the fixture is handed to them as t.
  struct TCas {
    const char* Nom;
    void (*Cas)(CoursDirect&);
  };
  // All the cases run in one test on the same tables, so the courses of earlier cases are still
  // there. A new case should check its own courses, not the total count.
  const TCas KCas[] = {
      {"verrou: non placé refusé, fils d'un père verrouillés",
       [](CoursDirect& t) {
         const uint32_t n = t.Simple(1, 40);
         const uint32_t p = t.Pere(1, 40, TypeEtatCours::Pose);
         const uint32_t f1 = t.Fils(p, 0), f2 = t.Fils(p, 1);
         // The list names the father and not the sons, yet f1 and f2 must end locked too. The
         // unplaced course n, at index 0, does not stop the father at index 1 from being handled.
         const TypeRefusMultiple r =
             t.Service->ModifierVerrou(std::vector<uint32_t>{n, p}, VerrouilleMemePlace);
         EXPECT_EQ(Codes(r), std::vector<TypeCodeRefus>{CODE_REFUS_COURS_NON_PLACE});
         EXPECT_TRUE(RefuseA(r, CODE_REFUS_COURS_NON_PLACE, 0));
         for (uint32_t x : {p, f1, f2}) EXPECT_EQ(t.Lire(x).Etat, TypeEtatCours::Impose);
         EXPECT_EQ(t.Lire(n).Etat, TypeEtatCours::APoser);
       }},
      {"raison d'échec PasEnEchec: à poser; un placé refusé",
       [](CoursDirect& t) {
         const uint32_t e = t.Simple(1, 40, TypeEtatCours::EnEchec);
         const uint32_t p = t.Simple(1, 40, TypeEtatCours::Pose);
         // A failure reason is written first so that its removal can be seen: the course goes from
         // EnEchec with PasDePlace to APoser with Indetermine. The stored reason is Indetermine,
         // not the PasEnEchec that was asked for.
         TypeCours m = t.Lire(e);
         m.RaisonEchec = TypeRaisonEchec::PasDePlace;
         t.Ecrivain->DoModifierCours(e, m);
         const TypeRefusMultiple r = t.Service->ModifierRaisonEchec(std::vector<uint32_t>{e, p},
                                                                    TypeRaisonEchec::PasEnEchec);
         EXPECT_TRUE(RefuseA(r, CODE_REFUS_COURS_PLACE, 1));
         EXPECT_EQ(t.Lire(e).Etat, TypeEtatCours::APoser);
         EXPECT_EQ(t.Lire(e).RaisonEchec, TypeRaisonEchec::Indetermine);
       }},
      {"verrou jaune: verrouillé refusé",
       [](CoursDirect& t) {
         const uint32_t i = t.Simple(1, 40, TypeEtatCours::Impose);
         const uint32_t p = t.Simple(1, 40, TypeEtatCours::Pose);
         // The locked course at index 0 is refused and keeps its flag unset, while the placed one
         // at index 1 is still changed.
         const TypeRefusMultiple r = t.Service->SetVerrouJaune(std::vector<uint32_t>{i, p}, true);
         EXPECT_TRUE(RefuseA(r, CODE_REFUS_COURS_VERROUILLE, 0));
         EXPECT_TRUE(t.Lire(p).VerrouJaune);
         EXPECT_FALSE(t.Lire(i).VerrouJaune);
       }},
      {"fractionnabilité: un fils refusé, les fils égaux au père suivent",
       [](CoursDirect& t) {
         const uint32_t p = t.Pere(1, 40);
         const uint32_t f = t.Fils(p);
         // The value asked is the opposite of the father's current one, so the call is a real
         // change whatever the default is. The son is refused as an entry of the list, then
         // receives the value through its father.
         const TypeRefusMultiple r = t.Service->ModifierFractionnabilite(
             std::vector<uint32_t>{f, p}, !t.Lire(p).Fractionnable);
         EXPECT_TRUE(RefuseA(r, CODE_REFUS_COURS_FILS, 0));
         EXPECT_EQ(t.Lire(f).Fractionnable, t.Lire(p).Fractionnable);
       }},
      {"mode de répartition d'un non-père refusé",
       [](CoursDirect& t) {
         const uint32_t n = t.Simple(1, 40);
         const TypeRefusMultiple r = t.Service->ModifierModeRepartitionReel(
             std::vector<uint32_t>{n}, TypeModeRepartition::Personnalise);
         EXPECT_TRUE(RefuseA(r, CODE_REFUS_COURS_NON_PERE, 0));
       }},
  };
  for (const TCas& k : KCas) {
    // The cases share one loop, so the trace is what names the failing one in the report.
    SCOPED_TRACE(k.Nom);
    k.Cas(*this);
  }
}

TEST_F(CoursDirect, RemplacerCalendrierPasseParLesPeres) {
  TypeCalendrier k;
  Base->XiCalendrier()->ValeursParDefaut(k);
  k.Libelle = u"K";
  k.Rang = 3;
  const uint32_t K = Base->XiCalendrier()->CreerArticle(k);
  const uint32_t p = Pere(1, 40);
  const uint32_t f = Fils(p);
  const uint32_t s = Simple(1, 40);
  // The son f is refused when it is met as a course of its own, yet it ends on K because its
  // father takes it along. This is why the refusal list holds one code while all three courses
  // have changed calendar.
  const TypeRefusMultiple r =
      Service->RemplacerCalendrier(TServiceCoursDirect::KTousCalendriers, K);
  ASSERT_EQ(Codes(r), std::vector<TypeCodeRefus>{CODE_REFUS_COURS_FILS});
  for (uint32_t x : {p, f, s}) EXPECT_EQ(Lire(x).NumeroCalendrier, K);
  // From K only.
  const uint32_t t = Simple(1, 40);
  Service->RemplacerCalendrier(K, 0);
  EXPECT_EQ(Lire(s).NumeroCalendrier, 0u);
  EXPECT_EQ(Lire(t).NumeroCalendrier, 0u);
}

TEST_F(CoursDirect, DomaineAppel) {
  const uint32_t c = Simple(1, 40);
  // Adding or removing one week acts on both domains at once: the call register and the part of it
  // entered by the teacher.
  Service->ModifierSemaineDansDomaineAppel(c, 7, true);
  EXPECT_TRUE(Lire(c).DomaineAppel.Contient(7));
  EXPECT_TRUE(Lire(c).DomaineAppelSaisieProf.Contient(7));
  Service->ModifierSemaineDansDomaineAppel(c, 7, false);
  EXPECT_TRUE(Lire(c).DomaineAppel.EstVide());
  EXPECT_TRUE(Lire(c).DomaineAppelSaisieProf.EstVide());
  // The bounds are checked even for a removal: 0, -1 and 53 are rejected as arguments instead of
  // being treated as weeks that are simply not there.
  for (int32_t s : {0, 53, -1})
    EXPECT_THROW(Service->ModifierSemaineDansDomaineAppel(c, s, false), EArgumentInvalide);
  // Here the two domains are given separately and may differ: weeks 1-2 go to the register, and
  // week 2 alone to the teacher's part.
  Service->AjouterAppel(c, SemainesDe(1, 2), SemainesDe(2, 2));
  EXPECT_EQ(Lire(c).DomaineAppel, SemainesDe(1, 2));
  EXPECT_EQ(Lire(c).DomaineAppelSaisieProf, SemainesDe(2, 2));
}

TEST_F(CoursDirect, Fractionner) {
  Periodes();
  const uint32_t c = Simple(1, 40);
  // Starts at a value other than 0, so that the 0 read after a refusal shows that the service
  // resets the output.
  uint32_t n = 9;
  try {
    // Weeks 1-5 would cut period 1-10 in two. The service does not round the request up to the
    // period; it throws, and the engine is not called.
    Service->Fractionner(c, SemainesDe(1, 5), cModeManuel, n);
    ADD_FAILURE() << "accepté";
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(), u"Le domaine de fractionnement est incomplet.");
  }
  EXPECT_FALSE(Appele("Fractionner"));
  EXPECT_EQ(Service->Fractionner(999, SemainesDe(1, 10), cModeManuel, n),
            TypeRefus{CODE_REFUS_COURS_INEXISTANT});
  EXPECT_EQ(n, 0u);

  // Closed weeks 1-10: taken out, with the weeks after the year.
  Base->RequetesDomaines()->SetDomaineClotures(0, SemainesDe(1, 10));
  // Traced with numbers: 1-30 and 45-46 are asked, closing 1-10 leaves 11-30 and 45-46, and
  // dropping the weeks after the year leaves 11-30, which is a whole period. The course keeps
  // those weeks and n receives a number other than 0.
  EXPECT_TRUE(
      Service->Fractionner(c, SemainesDe(1, 30) + SemainesDe(45, 46), cModeManuel, n).EstVide());
  EXPECT_EQ(Journal.Appels.back(), "Fractionner " + std::to_string(c) + " [11..30]");
  EXPECT_NE(n, 0u);
  EXPECT_EQ(Lire(c).DomainePotentiel, SemainesDe(11, 30));

  // A refused split is undone.
  Moteur->Refuser = true;
  // Counted after the successful split, so the pieces it made are part of the reference.
  const int32_t LAvant = NbCours();
  EXPECT_EQ(Service->Fractionner(c, SemainesDe(11, 30), cModeManuel, n),
            TypeRefus{CODE_REFUS_FRACTIONNEMENT});
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(NbCours(), LAvant);
  EXPECT_EQ(Lire(c).DomainePotentiel, SemainesDe(11, 30));
  // The refusal must also close the transaction that the service opened; one left current would
  // enclose the writes that follow.
  EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
}

// --- Compaction

TEST_F(CoursDirect, VerrouDuCompactage) {
  // Two pieces with the same identifier and neighbouring weeks, ready to be merged: the lock is
  // the one thing that keeps them apart in the first steps.
  const uint32_t a = Simple(1, 10, TypeEtatCours::APoser, 500);
  const uint32_t b = Simple(11, 20, TypeEtatCours::APoser, 500);
  // The lock is a count, not a flag. Two +1 need two -1 before a compaction runs, so nested
  // operations can each take and release it.
  Service->VerrouillerCompactage(+1, {}, 0);
  Service->VerrouillerCompactage(+1, {}, 0);
  EXPECT_EQ(Compteur(), 2);
  // The count goes from 2 to 1 and is still above 0, so the list is not acted on and both courses
  // remain.
  Service->VerrouillerCompactage(-1, std::vector<uint32_t>{b}, 0);
  EXPECT_EQ(Compteur(), 1);
  EXPECT_EQ(NbCours(), 2);
  Service->VerrouillerCompactage(-1, std::vector<uint32_t>{b}, 0);
  EXPECT_EQ(Compteur(), 0);
  // b's root absorbed its piece.
  ASSERT_EQ(NbCours(), 1);
  // The course named in the list is the one that survives, although a was created first and holds
  // the earlier weeks.
  EXPECT_FALSE(Base->XiCours()->ArticleExiste(a));
  EXPECT_EQ(Lire(b).DomaineCours, SemainesDe(1, 20));
  EXPECT_TRUE(Appele("Cours.SupprimerCours " + std::to_string(a)));
  EXPECT_TRUE(Appele("Substitut.CompacterTous lies"));
  // Never below 0; a sense out of {-1, 0, 1} refused before any change.
  Service->VerrouillerCompactage(-1, {}, 0);
  EXPECT_EQ(Compteur(), 0);
  EXPECT_THROW(Service->VerrouillerCompactage(2, {}, 0), EArgumentInvalide);
  EXPECT_THROW(Service->VerrouillerCompactage(-2, {}, 0), EArgumentInvalide);
  EXPECT_EQ(Compteur(), 0);
}

TEST_F(CoursDirect, SentinellesDuCompactage) {
  // Three situations side by side: the pair 500 can be merged, the pair 600 cannot because the
  // sites differ, and 700 has no partner.
  const uint32_t a1 = Simple(1, 10, TypeEtatCours::APoser, 500);
  const uint32_t a2 = Simple(11, 20, TypeEtatCours::APoser, 500);
  const uint32_t c1 = Simple(1, 10, TypeEtatCours::APoser, 600);
  TypeCours m = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursSimple, 11, 20);
  m.IdentifiantCours = 600;
  m.NumeroSite = Site(u"AILLEURS");
  const uint32_t c2 = CreerAuto(m);
  const uint32_t seul = Simple(21, 30, TypeEtatCours::APoser, 700);

  // The list {0} names no course; it asks for every group of pieces to be compacted. The sense 0
  // goes with it, so no lock is taken or released.
  Service->VerrouillerCompactage(0, std::vector<uint32_t>{0}, 0);
  // Comparing the two booleans with "not equal" is an exclusive or: exactly one of the pieces must
  // remain, without fixing which one becomes the root.
  EXPECT_NE(Base->XiCours()->ArticleExiste(a1), Base->XiCours()->ArticleExiste(a2));
  for (uint32_t x : {c1, c2, seul}) EXPECT_TRUE(Base->XiCours()->ArticleExiste(x));
  EXPECT_TRUE(Appele("Substitut.CompacterTous lies"));

  Journal.Appels.clear();
  // Two zeros are another request than one: the substitutes are then compacted with "tous" instead
  // of "lies", and that is the whole journal.
  Service->VerrouillerCompactage(0, std::vector<uint32_t>{0, 0}, 0);
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{"Substitut.CompacterTous tous"});

  // A given list: a substitute is handed to the substitute service.
  TypeCours s =
      Modele(TypeStatutCours::EnseignementRemplacement, TypeParenteCours::CoursSimple, 5, 5);
  const uint32_t LSubstitut = Creer(s);
  Journal.Appels.clear();
  // Number 4242 has no row and is passed over without an exception; the journal holds the call for
  // the substitute and nothing else.
  Service->VerrouillerCompactage(0, std::vector<uint32_t>{LSubstitut, 4242}, 0);
  EXPECT_EQ(Journal.Appels,
            std::vector<std::string>{"Substitut.Compacter " + std::to_string(LSubstitut)});
}

// The connection of the request, whatever the caller names.
class TCompteurNoteEssai : public TGestionCompteurVerrouillage {
 public:
  // Records the pair so that a test can read which connection reached the counter.
  void EnregistrerOrigine(int32_t ADelta, uint32_t AIdConnexion) override {
    Origines.emplace_back(ADelta, AIdConnexion);
  }
  std::vector<std::pair<int32_t, uint32_t>> Origines;
};
class TUtilisateurEssai : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TUtilisateurEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  TUtilisateurEssai() : TObjetInterfacable(true) {}
  // Deliberately different from the 99 passed by the test below, so the recorded number shows
  // which of the two was used.
  int32_t GetIdentConnexion() override { return 7; }
};

TEST_F(CoursDirect, ConnexionDuContexte) {
  auto LCompteur = std::make_unique<TCompteurNoteEssai>();
  // The plain pointer is taken before the move, because the unique_ptr is empty afterwards. The
  // counter then belongs to the component that receives it, and the test merely looks at it.
  TCompteurNoteEssai* c = LCompteur.get();
  CreerNonCompte<TCompteursVerrouillagesNebrix>(&*Base, std::move(LCompteur),
                                                std::make_unique<TGestionCompteurVerrouillage>());
  TInscriptionExtensions LInscription;
  LInscription.Ajouter(IGestionUtilisateurConnecte::IID, Nouveau<TUtilisateurEssai>());
  Service->VerrouillerCompactage(+1, {}, 99);
  ASSERT_EQ(c->Origines.size(), 1u);
  EXPECT_EQ(c->Origines[0], std::make_pair(1, 7u));
}

TEST_F(CoursDirect, DesactiverRecompactage) {
  // The identifier 800 belongs to this course alone, so there is nothing it could be recompacted
  // with and the identifier is left as it is.
  const uint32_t seul = Simple(1, 10, TypeEtatCours::APoser, 800);
  Service->DesactiverRecompactageCoursNumero(seul);
  EXPECT_EQ(Lire(seul).IdentifiantCours, 800u);
  const uint32_t p = Pere(1, 10, TypeEtatCours::APoser, 900);
  const uint32_t f = Fils(p, 0, 901);
  // Needed for the case: it shares identifier 900 with p, which makes p a piece of a larger
  // course. The call is made with the number of the son, and both the son and its father must
  // leave their identifiers.
  Pere(11, 20, TypeEtatCours::APoser, 900);
  Service->DesactiverRecompactageCoursNumero(f);
  EXPECT_NE(Lire(p).IdentifiantCours, 900u);
  EXPECT_NE(Lire(f).IdentifiantCours, 901u);
  // The comparison with 900 would also accept 0, so this adds that the father received a real
  // identifier.
  EXPECT_NE(Lire(p).IdentifiantCours, 0u);
}

TEST_F(CoursDirect, ForcerCompactage) {
  const uint32_t a = Simple(1, 10, TypeEtatCours::APoser, 1);
  TypeCours m = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursSimple, 11, 20);
  // The place is what separates b from a, so the merge is refused with false rather than an
  // exception. The missing course 9999 gives the same answer.
  m.Place = 3;
  const uint32_t b = CreerAuto(m);
  const int32_t LValidations = Transactions->Validations;
  EXPECT_FALSE(Service->ForcerCompactageCours(a, b));
  EXPECT_FALSE(Service->ForcerCompactageCours(a, 9999));
  EXPECT_EQ(NbCours(), 2);
  const uint32_t c = Simple(21, 30, TypeEtatCours::APoser, 2);
  // Both courses use the same room, the second taken from the relation just created on the first,
  // so that their relations can be joined as well.
  Salle(a, SemainesDe(1, 10), NouvelleSalle());
  Salle(c, SemainesDe(21, 30),
        Base->XiRelationCoursRessource()
            ->Article(Base->XiRelationCoursRessource()->ListerRelationsDuCours(a)[0])
            .NumeroRessource);
  EXPECT_TRUE(Service->ForcerCompactageCours(a, c));
  EXPECT_FALSE(Base->XiCours()->ArticleExiste(c));
  // The weeks do not need to touch: 1-10 and 21-30 are joined and 11-20 stay out. The identifiers
  // 1 and 2 differ too, which a forced merge accepts.
  EXPECT_EQ(Lire(a).DomaineCours, SemainesDe(1, 10) + SemainesDe(21, 30));
  const std::vector<uint32_t> r = Base->XiRelationCoursRessource()->ListerRelationsDuCours(a);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(Base->XiRelationCoursRessource()->Article(r[0]).DomaineRelation,
            SemainesDe(1, 10) + SemainesDe(21, 30));
  // The count was read before the first attempt, so the two calls that returned false each
  // validated a transaction as well.
  EXPECT_EQ(Transactions->Validations, LValidations + 3);
}

TEST_F(CoursDirect, PiecesCompatibles) {
  const uint32_t LSite = Site(u"EST");
  const uint32_t a = Simple(1, 10, TypeEtatCours::EnEchec, 1);
  const uint32_t b = Simple(11, 20, TypeEtatCours::APoser, 1);
  const uint32_t LAutre = Pere(21, 30);
  TCompactageCours k(&*Base, Service.get(), Ecrivain.get());
  // Each case changes copies held in memory and nothing is written back, so the cases are
  // independent and their order does not matter.
  struct {
    const char* Condition;
    // The site number is a parameter because a lambda that captured LSite could not become a
    // function pointer.
    void (*Changer)(TypeCours& A, TypeCours& B, uint32_t ASite);
  } const KCas[] = {
      {"aucune (EnEchec contre APoser)", [](TypeCours&, TypeCours&, uint32_t) {}},
      {"parenté",
       [](TypeCours&, TypeCours& B, uint32_t) { B.Parente = TypeParenteCours::CoursPere; }},
      {"site", [](TypeCours&, TypeCours& B, uint32_t s) { B.NumeroSite = s; }},
      {"co-enseignement", [](TypeCours&, TypeCours& B, uint32_t) { B.CoEnseignement = true; }},
      {"infos", [](TypeCours&, TypeCours& B, uint32_t) { B.InfosCours.Inclure(3); }},
      {"état", [](TypeCours&, TypeCours& B, uint32_t) { B.Etat = TypeEtatCours::Pose; }},
      {"place", [](TypeCours&, TypeCours& B, uint32_t) { B.Place = 7; }},
      {"durée", [](TypeCours&, TypeCours& B, uint32_t) { B.Duree = 1; }},
      {"semaines communes",
       [](TypeCours& A, TypeCours& B, uint32_t) { B.DomaineCours = A.DomaineCours; }},
      {"semaines potentielles communes",
       [](TypeCours& A, TypeCours& B, uint32_t) {
         B.DomainePotentiel = B.DomainePotentiel + A.DomainePotentiel;
       }},
      {"alternance manuelle",
       [](TypeCours&, TypeCours& B, uint32_t) { B.AlternanceAutomatique = false; }},
      {"libellé", [](TypeCours&, TypeCours& B, uint32_t) { B.NumeroLibelle = 99; }},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Condition);
    TypeCours A = Lire(a), B = Lire(b);
    c.Changer(A, B, LSite);
    // The expected answer comes from the name of the case: a name starting with "aucune" means
    // compatible, any other name means not. Renaming the first case would reverse what is expected
    // of it.
    EXPECT_EQ(k.PiecesCompatibles(A, a, B, b), std::string(c.Condition).rfind("aucune", 0) == 0);
  }
  EXPECT_FALSE(k.PiecesCompatibles(a, LAutre));
  // Resources: a co-taught course needs the same ones; relations with a
  // group name must match.
  const uint32_t s = NouvelleSalle();
  // The room is on a alone. An ordinary pair tolerates that difference, and the same pair marked
  // as co-taught in the copies below does not.
  Salle(a, SemainesDe(1, 10), s);
  EXPECT_TRUE(k.PiecesCompatibles(a, b));
  {
    TypeCours A = Lire(a), B = Lire(b);
    A.CoEnseignement = B.CoEnseignement = true;
    EXPECT_FALSE(k.PiecesCompatibles(A, a, B, b));
  }
  const uint32_t rb = Salle(b, SemainesDe(11, 20), s);
  // Both relations now have the same room, so the group name is the difference that makes the pair
  // incompatible.
  TypeRelationCoursRessource x = Base->XiRelationCoursRessource()->Article(rb);
  x.NomGroupe = u"G1";
  Ecrivain->DoModifierRelationCoursRessource(rb, x);
  EXPECT_FALSE(k.PiecesCompatibles(a, b));
}

TEST_F(CoursDirect, FusionDePeresAppariantLeursFils) {
  // The identifiers of the two fathers and of their sons all differ, so the pairing cannot come
  // from them; it goes by place, p2a joining p1a at place 0 and p2b joining p1b at place 1.
  const uint32_t p1 = Pere(1, 10, TypeEtatCours::APoser, 40);
  const uint32_t p1a = Fils(p1, 0, 41), p1b = Fils(p1, 1, 42);
  const uint32_t p2 = Pere(11, 20, TypeEtatCours::APoser, 50);
  // Created in the other order: the pairing must look for each partner.
  const uint32_t p2b = Fils(p2, 1, 52), p2a = Fils(p2, 0, 51);
  EXPECT_TRUE(Service->ForcerCompactageCours(p1, p2));
  for (uint32_t x : {p2, p2a, p2b}) EXPECT_FALSE(Base->XiCours()->ArticleExiste(x));
  EXPECT_EQ(Lire(p1).DomaineCours, SemainesDe(1, 20));
  EXPECT_EQ(Lire(p1a).DomaineCours, SemainesDe(1, 20));
  EXPECT_EQ(Lire(p1b).DomaineCours, SemainesDe(1, 20));
  EXPECT_EQ(Lire(p1a).Place, 0u);
  EXPECT_EQ(Lire(p1b).Place, 1u);
  EXPECT_EQ(Base->XiCours()->ListerCoursFils(p1).size(), 2u);
  // A father whose sons do not pair: nothing.
  const uint32_t p3 = Pere(21, 30, TypeEtatCours::APoser, 40);
  Fils(p3, 5);
  Fils(p3, 6);
  EXPECT_FALSE(Service->ForcerCompactageCours(p1, p3));
  EXPECT_TRUE(Base->XiCours()->ArticleExiste(p3));
}

TEST_F(CoursDirect, CorrectionUneTransactionParAppel) {
  TypeCours m = Modele();
  // Validations and cancellations are counted separately, so that each correction call can be seen
  // to end its own transaction in one way or the other.
  const int32_t LValidations = Transactions->Validations, LAnnulations = Transactions->Annulations;
  const uint32_t c = Service->DoCreerCours_Corr(m);
  EXPECT_TRUE(Base->XiCours()->ArticleExiste(c));
  EXPECT_EQ(Transactions->Validations, LValidations + 1);
  TypeCours x = Lire(c);
  // A subject without a row makes the write fail inside the transaction, which must then be
  // cancelled once and not stay current.
  x.NumeroMatiere = 424242;
  EXPECT_THROW(Service->DoModifierCours_Corr(c, x), Exception);
  EXPECT_EQ(Transactions->Annulations, LAnnulations + 1);
  EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
  Service->DoSupprimerCours_Corr(c);
  EXPECT_FALSE(Base->XiCours()->ArticleExiste(c));
}

}  // namespace
}  // namespace essai_cours_direct
}  // namespace tessaron
