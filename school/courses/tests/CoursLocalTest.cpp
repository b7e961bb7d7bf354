// The low-level course writer: the invariants and derived fields it keeps,
// what it tells the resources' marks, the tags and the API channel, the
// order of the cascade of a deletion, the temporary (local) courses, the
// history entry points, and a seeded run of random writes in nested
// transactions whose rollbacks must restore the tables exactly.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/courses/tests/BaseCoursLocalEssai.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/model/timetable/TableSco_Violation.h"
#include "school/queries/structure/RequetesAlternance.h"

namespace tessaron {
namespace cours_local {
namespace {

// The helpers follow two routes on purpose. Rows that only serve as scenery go straight into the
// tables, while courses and resource relations go through the writer under test, so that its
// marks, derived fields and cascades come into play.
class CoursLocal : public ::testing::Test, public TBaseCoursLocalEssai {
 protected:
  // A row of the table's defaults, its required references completed.
  template <class TTable>
  uint32_t Ligne(TTable* ATable) {
    typename TTable::TypeEnregistrement r;
    ATable->ValeursParDefaut(r);
    return Refs.Creer(ATable, r);
  }
  // A modality of its own code.
  uint32_t Modalite() {
    TypeModalite m;
    Base->XiModalite()->ValeursParDefaut(m);
    // The counter gives M1, M2 and so on, so each call makes a modality different from the earlier
    // ones, and assigning it to a course is a real change of that field.
    m.Code = DepuisUtf8("M" + std::to_string(++FModalites));
    return Base->XiModalite()->CreerArticle(m);
  }
  uint32_t Salle(const char16_t* ANom) {
    // The site is created on the first call and shared by the later rooms; 0 means that it does
    // not exist yet.
    if (!FSite) {
      TypeSite s;
      Base->XiSite()->ValeursParDefaut(s);
      s.Nom = u"SITE";
      FSite = Base->XiSite()->CreerArticle(s);
    }
    TypeSalle r;
    Base->XiSalle()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.NumeroSite = FSite;
    return Base->XiSalle()->CreerArticle(r);
  }
  // Builds the record without writing it, so a test can still alter it. The course must already
  // exist, because the subject and the alternation are copied from it.
  TypeRelationCoursRessource Relation(uint32_t ACours, TypeGenreRessource AGenre,
                                      uint32_t ARessource, const TypeDomaine& ADomaine) {
    TypeRelationCoursRessource r;
    Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    r.NumeroMatiere = Lire(ACours).NumeroMatiere;
    r.NumeroAlternance = Lire(ACours).NumeroAlternance;
    return r;
  }
  // Goes through the writer and not the table, so it also marks the timetable and dates the
  // course.
  uint32_t CreerRelation(uint32_t ACours, uint32_t ASalle,
                         const TypeDomaine& ADomaine = SemainesDe(1, 40)) {
    TypeRelationCoursRessource r = Relation(ACours, TypeGenreRessource::Salle, ASalle, ADomaine);
    return Ecrivain->DoCreerRelationCoursRessource(r);
  }
  // All the rows made here hang on one violation, created on first use. APere is stored as the
  // root of ACours and, when an accomplice is given, as the accomplice's father too; without an
  // accomplice that second field stays 0.
  uint32_t Violation(uint32_t ACours, uint32_t APere, uint32_t ACompliceEsclave = 0) {
    if (!FViolation) {
      TypeViolation v;
      Base->XiViolation()->ValeursParDefaut(v);
      v.FIdentite.FGenreRessource = TypeGenreRessource::Salle;
      v.FIdentite.FNumeroRessource = Salle(u"VIOL");
      FViolation = Refs.Creer(Base->XiViolation(), v);
    }
    TypeRelationViolationCours r;
    Base->XiRelationViolationCours()->ValeursParDefaut(r);
    r.FNumeroCours = ACours;
    r.FNumeroViolation = FViolation;
    r.FNumeroCoursPere = APere;
    r.FContribution.FNumeroCompliceEsclave = ACompliceEsclave;
    r.FContribution.FNumeroPereDeCompliceEsclave = ACompliceEsclave ? APere : 0;
    return Refs.Creer(Base->XiRelationViolationCours(), r);
  }
  // A placed course at AP..AD, normal unless said.
  uint32_t CoursPlace(TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal, int32_t AP = 1,
                      int32_t AD = 40) {
    TypeCours c = Modele(AStatut, TypeParenteCours::CoursSimple, AP, AD);
    // Placed at 3, so that the tests which move the course to 7 or 9 make a real change of place.
    c.Etat = TypeEtatCours::Pose;
    c.Place = 3;
    return Creer(c);
  }
  // The marks noted since the journal was cleared.
  std::vector<std::string> MarquesNotees() {
    // The journal also holds the calls to other services; the filter keeps the marks, in their
    // original order.
    std::vector<std::string> r;
    for (const std::string& a : Journal.Appels)
      if (a.rfind("Marquer ", 0) == 0) r.push_back(a);
    return r;
  }
  // The API events "conseil" as "operation number".
  static void Noter(void* AContexte, TPublisher*, std::span<const UString> AMots, void*) {
    // A static function because the publisher calls back through a plain pointer. The context it
    // receives is the vector to fill, which must therefore live until the subscription is
    // withdrawn.
    std::string e;
    // A space is added before each word but the first: the words AvantModification and 12 give
    // "AvantModification 12".
    for (const UString& m : AMots) e += (e.empty() ? "" : " ") + VersUtf8(m);
    static_cast<std::vector<std::string>*>(AContexte)->push_back(e);
  }
  uint32_t FSite = 0, FViolation = 0, FModalites = 0;
  TReferencesRequisesEssai Refs;
};

// --- The reference cases

TEST_F(CoursLocal, CasDuRedacteur) {
  // These cases capture the fixture by reference, which needs std::function rather than a function
  // pointer.
  struct TCas {
    const char* Nom;
    std::function<void()> Verifier;
  };
  const TCas KCas[] = {
      {"un cours simple est sa propre racine",
       [&] {
         // A course without a father stores its own number as its father's number. Code that looks
         // for the root can then read that field without a special case.
         const uint32_t c = Creer(Modele());
         EXPECT_EQ(Lire(c).NumeroCoursPere, c);
         EXPECT_TRUE(Base->XiRelationCours()->ListerRelationsDuFils(c).empty());
       }},
      {"un fils créé avec son père a exactement un lien",
       [&] {
         const uint32_t p =
             Creer(Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere));
         TypeCours f = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils);
         f.NumeroCoursPere = p;
         // The caller only fills NumeroCoursPere; the row in the table of links is added by the
         // writer, and the next checks require exactly one.
         const uint32_t n = Creer(f);
         EXPECT_EQ(Base->XiRelationCours()->ListerRelationsDuFils(n).size(), 1u);
         EXPECT_EQ(Base->XiRelationCours()->PereDuCours(n), p);
         EXPECT_EQ(Lire(n).NumeroCoursPere, p);
       }},
      {"un fils rendu simple perd ses liens et devient sa racine dans les violations",
       [&] {
         const uint32_t p =
             Creer(Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere));
         TypeCours f = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils);
         f.NumeroCoursPere = p;
         const uint32_t n = Creer(f);
         // Two ways for the son to appear in a violation: in v1 it is the course itself, in v2 it
         // is the accomplice of its father p.
         const uint32_t v1 = Violation(n, p);
         const uint32_t v2 = Violation(p, p, n);
         TypeCours s = Lire(n);
         s.Parente = TypeParenteCours::CoursSimple;
         // Once n is simple, each place that named p as the father of n must name n instead: the
         // root in v1 and the accomplice's father in v2. The root of v2 is that of p, which has
         // not changed, so it must stay p.
         Ecrivain->DoModifierCours(n, s);
         EXPECT_TRUE(Base->XiRelationCours()->ListerRelationsDuFils(n).empty());
         EXPECT_EQ(Lire(n).NumeroCoursPere, n);
         EXPECT_EQ(Base->XiRelationViolationCours()->Article(v1).FNumeroCoursPere, n);
         EXPECT_EQ(Base->XiRelationViolationCours()
                       ->Article(v2)
                       .FContribution.FNumeroPereDeCompliceEsclave,
                   n);
         EXPECT_EQ(Base->XiRelationViolationCours()->Article(v2).FNumeroCoursPere, p);
       }},
      {"la modalité seule ne marque rien, la place marque sur l'union des semaines",
       [&] {
         const uint32_t c = CoursPlace(TypeStatutCours::EnseignementNormal, 1, 10);
         CreerRelation(c, Salle(u"S1"));
         TypeCours m = Lire(c);
         m.NumeroModalite = Modalite();
         // The creation of the course and of its relation may have noted marks; they are forgotten
         // so that the modality is judged alone.
         Journal.Appels.clear();
         Ecrivain->DoModifierCours(c, m);
         EXPECT_TRUE(MarquesNotees().empty());
         m = Lire(c);
         m.Place = 7;
         // The course leaves weeks 1-4 and gains weeks 11-20, and both kinds must be recomputed.
         // The mark therefore covers the union of 1-10 and 5-20, which is 1-20.
         m.DomaineCours = SemainesDe(5, 20);
         Ecrivain->DoModifierCours(c, m);
         EXPECT_EQ(MarquesNotees(),
                   std::vector<std::string>{"Marquer " + std::to_string(c) + " Kiv+KivActualise " +
                                            VersUtf8(SemainesDe(1, 20).ToString())});
       }},
      {"un remplacement placé déplacé ne marque que l'actualisé",
       [&] {
         const uint32_t c = CoursPlace(TypeStatutCours::EnseignementRemplacement, 4, 4);
         TypeCours m = Lire(c);
         // A placed replacement concerns the updated timetable alone, so the expected mark names
         // KivActualise and not Kiv. Its weeks are the single week 4.
         m.Place = 9;
         Journal.Appels.clear();
         Ecrivain->DoModifierCours(c, m);
         EXPECT_EQ(MarquesNotees(),
                   std::vector<std::string>{"Marquer " + std::to_string(c) + " KivActualise " +
                                            VersUtf8(SemainesDe(4, 4).ToString())});
         m = Lire(c);
         m.NumeroModalite = Modalite();
         Journal.Appels.clear();
         Ecrivain->DoModifierCours(c, m);
         EXPECT_TRUE(MarquesNotees().empty());
       }},
      {"réduire les semaines 1-10 à 1-5 supprime les étiquettes 6 à 10",
       [&] {
         const uint32_t c = Creer(Modele(TypeStatutCours::EnseignementRemplacement,
                                         TypeParenteCours::CoursSimple, 1, 10));
         TXiRelationCoursEtiquette* t = Base->XiRelationCoursEtiquette();
         TypeEtiquetteCours x;
         Base->XiEtiquetteCours()->ValeursParDefaut(x);
         x.Raison = u"Sortie";
         x.OrigineCreation = OCEC_Utilisateur;
         const uint32_t LEtiquette = Base->XiEtiquetteCours()->CreerArticle(x);
         // One tag with ten rows, one for each week, so the shortened course can lose a part of
         // them and keep the others.
         for (uint32_t s = 1; s <= 10; ++s) {
           TypeRelationCoursEtiquette r;
           t->ValeursParDefaut(r);
           r.NumeroCours = c;
           r.NumeroEtiquetteCours = LEtiquette;
           r.Semaine = s;
           t->CreerArticle(r);
         }
         TypeCours m = Lire(c);
         // The caller changes the weeks and nothing else; removing the rows of weeks 6 to 10 is up
         // to the writer, and the loop below checks both halves.
         m.DomaineCours = SemainesDe(1, 5);
         Ecrivain->DoModifierCours(c, m);
         for (int32_t s = 1; s <= 10; ++s)
           EXPECT_EQ(t->RelationDuCoursEnSemaine(c, s) != 0, s <= 5) << s;
       }},
      {"un conseil donne les événements 3 et 4, un cours normal aucun",
       [&] {
         std::vector<std::string> LEvenements;
         Base->Publisher()->Abonner({u"API", u"conseil"}, &Noter, &LEvenements);
         const uint32_t k = Creer(Modele(TypeStatutCours::ConseilDeClasse));
         const uint32_t c = Creer(Modele());
         // The subscription was already active during the two creations, so their events are
         // dropped before the comparison.
         LEvenements.clear();
         TypeCours m = Lire(c);
         m.Duree = 3;
         // The same change is made on the ordinary course first. Had it published anything, the
         // event would be seen before the council is touched.
         Ecrivain->DoModifierCours(c, m);
         EXPECT_TRUE(LEvenements.empty());
         m = Lire(k);
         m.Duree = 3;
         Ecrivain->DoModifierCours(k, m);
         EXPECT_EQ(LEvenements,
                   (std::vector<std::string>{"AvantModification " + std::to_string(k),
                                             "ApresModification " + std::to_string(k)}));
         // The vector is local to this case. Without this call the publisher would keep a pointer
         // to it after it is destroyed.
         Base->Publisher()->Desabonner({u"API", u"conseil"}, &Noter, &LEvenements);
       }},
  };
  for (const TCas& c : KCas) {
    SCOPED_TRACE(c.Nom);
    c.Verifier();
  }
}

// Removing a class part from a course shortens the cancellations that its
// class caused only when no other part of that class stays.
TEST_F(CoursLocal, PartieDeClasseRetireeRaccourcitLesAnnulationsDeSaClasse) {
  TypeClasse k;
  Base->XiClasse()->ValeursParDefaut(k);
  k.Nom = u"6A";
  const uint32_t LClasse = Refs.Creer(Base->XiClasse(), k);
  // Both parts belong to the same class, which is what makes the class still present in the course
  // when one of them leaves.
  auto Partie = [&](const char16_t* ANom) {
    TypePartieDeClasse p;
    Base->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = LClasse;
    return Refs.Creer(Base->XiPartieDeClasse(), p);
  };
  const uint32_t LGr1 = Partie(u"G1"), LGr2 = Partie(u"G2");
  const uint32_t LMotif = Ligne(Base->XiMotifAbsenceRessource());
  auto Absence = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeAbsenceRessource a;
    Base->XiAbsenceRessource()->ValeursParDefaut(a);
    a.NumeroMotif = LMotif;
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    return Refs.Creer(Base->XiAbsenceRessource(), a);
  };
  const uint32_t c = Creer(Modele());
  // Each cancellation covers weeks 1-10 and names an absence as its cause; the absence in turn
  // names either the whole class or one part.
  auto Annulation = [&](uint32_t AAbsence) {
    TypeAnnulationCours a;
    Base->XiAnnulationCours()->ValeursParDefaut(a);
    a.NumeroCours = c;
    a.GenreCauseAnnulation = cacAbsence;
    a.NumeroCauseAnnulation = AAbsence;
    a.DomaineAnnulation = SemainesDe(1, 10);
    return Refs.Creer(Base->XiAnnulationCours(), a);
  };
  // Two cancellations of the same weeks with different causes: one through the class, one through
  // part G1. Removing G1 must treat them differently.
  const uint32_t LParClasse = Annulation(Absence(TypeGenreRessource::Classe, LClasse));
  const uint32_t LParG1 = Annulation(Absence(TypeGenreRessource::PartieDivision, LGr1));
  TypeRelationCoursRessource r1 =
      Relation(c, TypeGenreRessource::PartieDivision, LGr1, SemainesDe(1, 40));
  TypeRelationCoursRessource r2 =
      Relation(c, TypeGenreRessource::PartieDivision, LGr2, SemainesDe(1, 40));
  const uint32_t n1 = Ecrivain->DoCreerRelationCoursRessource(r1);
  const uint32_t n2 = Ecrivain->DoCreerRelationCoursRessource(r2);
  const TypeDomaine LAnnulees = SemainesDe(1, 10);

  // G2 stays over every lost week: the class's cancellation stays whole.
  Ecrivain->DoSupprimerRelationCoursRessource(n1);
  // The cancellation caused by G1 loses all its weeks because G1 has left them all, but its row is
  // still there to be read.
  EXPECT_TRUE(Base->XiAnnulationCours()->Article(LParG1).DomaineAnnulation.EstVide());
  EXPECT_EQ(Base->XiAnnulationCours()->Article(LParClasse).DomaineAnnulation, LAnnulees);
  // G2 loses weeks 3 to 40, no part of the class stays there.
  r2 = Base->XiRelationCoursRessource()->Article(n2);
  // The class is now present in weeks 1-2 only, through G2. The cancellation of weeks 1-10 keeps
  // the weeks that are still covered, so 1-10 becomes 1-2.
  r2.DomaineRelation = SemainesDe(1, 2);
  Ecrivain->DoModifierRelationCoursRessource(n2, r2);
  EXPECT_EQ(Base->XiAnnulationCours()->Article(LParClasse).DomaineAnnulation, SemainesDe(1, 2));
}

// --- Derived fields

TEST_F(CoursLocal, ChampsDerives) {
  // IdentifiantCours 0 gets a fresh one, another is kept.
  const uint32_t a = Creer(Modele());
  const uint32_t b = Creer(Modele());
  EXPECT_NE(Lire(a).IdentifiantCours, 0u);
  EXPECT_NE(Lire(a).IdentifiantCours, Lire(b).IdentifiantCours);
  TypeCours m = Lire(a);
  // The rule holds for a change as well as for a creation: writing 0 over an existing identifier
  // must not leave the course without one.
  m.IdentifiantCours = 0;
  Ecrivain->DoModifierCours(a, m);
  EXPECT_NE(Lire(a).IdentifiantCours, 0u);

  // AlternanceAutomatique: exactly when the alternation is the computed
  // one, whatever the record said.
  TypeAlternance x;
  Base->XiAlternance()->ValeursParDefaut(x);
  x.Code = u"AUTRE";
  const uint32_t LAutre = Base->XiAlternance()->CreerArticle(x);
  // Four combinations are written: two alternations, each with the flag claimed false and then
  // true. The expected flag is computed again from the stored record, so what the caller claimed
  // cannot influence the check.
  for (uint32_t LAlternance : {LAutre, Lire(b).NumeroAlternance}) {
    for (bool LDit : {false, true}) {
      m = Lire(a);
      m.NumeroAlternance = LAlternance;
      m.AlternanceAutomatique = LDit;
      Ecrivain->DoModifierCours(a, m);
      m = Lire(a);
      EXPECT_EQ(m.AlternanceAutomatique,
                m.NumeroAlternance == Base->RequetesAlternance()->AlternanceDuCours(m));
    }
  }

  // A father's distribution becomes Personnalise when its length changes.
  const uint32_t p =
      Creer(Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere));
  m = Lire(p);
  // The first write sets the distribution while the length stays the same, and Aucun must survive
  // it. Without this step, Personnalise after the second write would not show that the length
  // caused it.
  m.ModeRepartitionReel = TypeModeRepartition::Aucun;
  m.NumeroModalite = Modalite();
  Ecrivain->DoModifierCours(p, m);
  EXPECT_EQ(Lire(p).ModeRepartitionReel, TypeModeRepartition::Aucun);
  m = Lire(p);
  m.Duree = 5;
  Ecrivain->DoModifierCours(p, m);
  EXPECT_EQ(Lire(p).ModeRepartitionReel, TypeModeRepartition::Personnalise);

  // Familles gains element 7 when a non-son changes place, not a son.
  TypeCours f = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils);
  f.NumeroCoursPere = p;
  const uint32_t s = Creer(f);
  // The same move to place 11 is applied to a simple course and to a son, so the parentage is the
  // difference that matters.
  for (uint32_t c : {b, s}) {
    m = Lire(c);
    m.Place = 11;
    Ecrivain->DoModifierCours(c, m);
  }
  EXPECT_TRUE(Lire(b).Familles.Contient(KFamilleCoursVire));
  EXPECT_FALSE(Lire(s).Familles.Contient(KFamilleCoursVire));
  // DerniereModif is the model's time of the write.
  TSourceHeureCouranteModele LHeure([] { return TDateTime(45800.5); });
  m = Lire(b);
  // The record is written back without any change and must still be dated: the date follows the
  // write, not the differences.
  Ecrivain->DoModifierCours(b, m);
  EXPECT_EQ(Lire(b).DerniereModif.Valeur, 45800.5);
}

// A relation written on a father dates the father, its own root (it used
// to be looked up as course 0 and the write refused); on a son, the son
// and its father.
TEST_F(CoursLocal, RelationDePereOuDeFilsDateLaRacine) {
  const uint32_t p =
      Creer(Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere));
  TypeCours f = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils);
  f.NumeroCoursPere = p;
  const uint32_t s = Creer(f);
  {
    // The inner block ends this clock before the next one is installed, which gives the two writes
    // different dates.
    TSourceHeureCouranteModele LHeure([] { return TDateTime(45800.5); });
    EXPECT_NO_THROW(CreerRelation(p, Salle(u"S1")));
    EXPECT_EQ(Lire(p).DerniereModif.Valeur, 45800.5);
  }
  TSourceHeureCouranteModele LHeure([] { return TDateTime(45801.5); });
  EXPECT_NO_THROW(CreerRelation(s, Salle(u"S2")));
  // The father already carried 45800.5 from the first part, so finding 45801.5 on it shows that
  // the write on its son reached it.
  EXPECT_EQ(Lire(s).DerniereModif.Valeur, 45801.5);
  EXPECT_EQ(Lire(p).DerniereModif.Valeur, 45801.5);
}

// --- Deletion

TEST_F(CoursLocal, SuppressionAppelleLesServicesDansLOrdre) {
  // The long preparation that follows gives the course at least one row in each dependent table. A
  // service with nothing to receive may be skipped, as the next test shows, so a missing row here
  // would remove its name from the expected order.
  const uint32_t c =
      Creer(Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursSimple, 1, 10));
  const uint32_t LSalle = Salle(u"S1");
  const uint32_t LRelation = CreerRelation(c, LSalle);
  TypeSaisiePrecision sp;
  Base->XiSaisiePrecision()->ValeursParDefaut(sp);
  // This row hangs on the resource relation and not directly on the course, so the cascade has to
  // go through the relations to find it.
  sp.NumeroRelationCoursRessource = LRelation;
  sp.NumeroAlternancePrecisee = Lire(c).NumeroAlternance;
  sp.NumeroMatierePrecisee = Lire(c).NumeroMatiere;
  sp.NumeroPonderationPrecisee = Lire(c).NumeroPonderation;
  Refs.Creer(Base->XiSaisiePrecision(), sp);
  TypeRelationCoursEtiquette e;
  Base->XiRelationCoursEtiquette()->ValeursParDefaut(e);
  e.NumeroCours = c;
  e.Semaine = 2;
  Refs.Creer(Base->XiRelationCoursEtiquette(), e);
  TypeRelationCoursServiceGEP g;
  Base->XiRelationCoursServiceGEP()->ValeursParDefaut(g);
  g.NumeroCoursKiv = c;
  g.NumeroServiceGEP = Ligne(Base->XiServiceGEP());
  Refs.Creer(Base->XiRelationCoursServiceGEP(), g);
  TypeCoursGenantSession cg;
  Base->XiCoursGenantSession()->ValeursParDefaut(cg);
  cg.NumeroCours = c;
  Refs.Creer(Base->XiCoursGenantSession(), cg);
  TypeDisponibilite d;
  Base->XiDisponibilite()->ValeursParDefaut(d);
  d.GenreArticle = TypeGenreArticleDispo::GA_Cours;
  d.NumeroArticle = c;
  Refs.Creer(Base->XiDisponibilite(), d);
  TypeRelationFamille rf;
  Base->XiRelationFamille()->ValeursParDefaut(rf);
  rf.GenreFamilleElement = FAM_Cours;
  rf.NumeroElement = c;
  Refs.Creer(Base->XiRelationFamille(), rf);
  Violation(c, c);
  TypeAnnulationCours an;
  Base->XiAnnulationCours()->ValeursParDefaut(an);
  an.NumeroCours = c;
  an.GenreCauseAnnulation = cacManuelle;
  Refs.Creer(Base->XiAnnulationCours(), an);
  TypeCahierDeTexte cdt;
  Base->XiCahierDeTexte()->ValeursParDefaut(cdt);
  cdt.NumeroCours = c;
  Refs.Creer(Base->XiCahierDeTexte(), cdt);
  // A course of its own, tied to c by a substitution on week 3. The deletion must take the link
  // away and leave this course in place.
  const uint32_t LSubstitut = Creer(Modele(TypeStatutCours::EnseignementRemplacement));
  TypeRelationCoursSubstitut rs;
  Base->XiRelationCoursSubstitut()->ValeursParDefaut(rs);
  rs.NumeroCoursNormal = c;
  rs.NumeroCoursSubstitut = LSubstitut;
  rs.Domaine = SemainesDe(3, 3);
  const uint32_t LSubstitution = Refs.Creer(Base->XiRelationCoursSubstitut(), rs);
  TypePrecisionDroit pd;
  Base->XiPrecisionDroit()->ValeursParDefaut(pd);
  pd.Pour.Genre = GPDP_GroupeUtilisateur;
  pd.Pour.NumeroPour = Ligne(Base->XiCopieGroupeUtilisateur());
  pd.Sur.Genre = GPDS_Cours;
  pd.Sur.NumeroSur = c;
  Refs.Creer(Base->XiPrecisionDroit(), pd);
  TypeConseilDeClasse k;
  Base->XiConseilDeClasse()->ValeursParDefaut(k);
  // The council has its own course, and c is merely a course maintained during it, so deleting c
  // must deal with the link between the two.
  k.NumeroCours = Creer(Modele(TypeStatutCours::ConseilDeClasse));
  TypeRelationConseilCoursMaintenu cm;
  Base->XiRelationConseilCoursMaintenu()->ValeursParDefaut(cm);
  cm.NumeroConseil = Refs.Creer(Base->XiConseilDeClasse(), k);
  cm.NumeroCoursMaintenu = c;
  Refs.Creer(Base->XiRelationConseilCoursMaintenu(), cm);

  // The preparation itself went partly through the writer, and its calls must not be mixed with
  // those of the deletion.
  Journal.Appels.clear();
  Ecrivain->DoSupprimerCours(c);
  std::vector<std::string> LServices;
  // Keeps the first word of each entry, the service and its operation, and drops the arguments.
  // The marks are left out because their number and position are not what this test fixes.
  for (const std::string& a : Journal.Appels)
    if (a.rfind("Marquer", 0) != 0) LServices.push_back(a.substr(0, a.find(' ')));
  // The comparison is on the exact sequence, so moving a step of the cascade, adding one or losing
  // one makes the test fail.
  EXPECT_EQ(LServices,
            (std::vector<std::string>{
                "SaisiePrecision", "RelationCoursEtiquette", "RelationCoursServiceGEP",
                "CoursGenantSession", "Disponibilite", "RelationFamille", "Cours.ActiverViolations",
                "AnnulationCoursDirect", "CahierDeTexte", "RelationCoursSubstitut.Supprimer",
                "PrecisionDroit", "RelationConseilCoursMaintenu"}));
  // The names above were cut at the first space, so the argument is checked here on the full
  // entry: the violations are deactivated by the deletion.
  EXPECT_NE(std::find(Journal.Appels.begin(), Journal.Appels.end(),
                      "Cours.ActiverViolations " + std::to_string(int(cDesactiverViolations))),
            Journal.Appels.end());
  EXPECT_FALSE(Base->XiCours()->ArticleExiste(c));
  EXPECT_FALSE(Base->XiRelationCoursSubstitut()->ArticleExiste(LSubstitution));
  EXPECT_TRUE(Base->XiCours()->ArticleExiste(LSubstitut));
}

// A service the cascade needs but that is not registered: "Service non
// recensé", and the caller's transaction takes everything back.
TEST_F(CoursLocal, ServiceAbsentRefuseSansRienEcrire) {
  const uint32_t c = Creer(Modele());
  // One family row is enough to make the cascade need the family service, which is then withdrawn.
  TypeRelationFamille rf;
  Base->XiRelationFamille()->ValeursParDefaut(rf);
  rf.GenreFamilleElement = FAM_Cours;
  rf.NumeroElement = c;
  Refs.Creer(Base->XiRelationFamille(), rf);
  Proxies.SetProxy(IServiceRelationFamille::IID, nullptr);
  const int32_t LAvant = Base->XiCours()->NbArticles();
  // The transaction belongs to the caller. The writer throws in the middle of its cascade, and it
  // is the rollback in the handler that brings back what had already been removed.
  IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
  try {
    Ecrivain->DoSupprimerCours(c);
    ADD_FAILURE();
  } catch (const Exception& e) {
    // The check looks for a fragment, so the rest of the message may vary.
    EXPECT_NE(e.Message().find(u"Service non recensé"), UString::npos);
    t->Rollback();
  }
  EXPECT_EQ(Base->XiCours()->NbArticles(), LAvant);
  // Nothing to hand it: the call is skipped.
  const uint32_t d = Creer(Modele());
  // The service is still missing, but d has no family row, so the deletion goes through.
  Ecrivain->DoSupprimerCours(d);
  EXPECT_FALSE(Base->XiCours()->ArticleExiste(d));
}

TEST_F(CoursLocal, CoursLocaux) {
  TypeCours m = Modele(TypeStatutCours::EnseignementRemplacement);
  // Temporary courses are numbered downwards from the largest 32-bit value: 0xFFFFFFFF, then
  // 0xFFFFFFFE. They thus stay at the far end from small ordinary numbers.
  const uint32_t l1 = Ecrivain->DoCreerCoursLocal(m);
  const uint32_t l2 = Ecrivain->DoCreerCoursLocal(m);
  EXPECT_EQ(l1, 0xFFFFFFFFu);
  EXPECT_EQ(l2, 0xFFFFFFFEu);
  EXPECT_EQ(Lire(l1).NumeroCoursPere, l1);
  const uint32_t LSalle = Salle(u"S1");
  TypeRelationCoursRessource r = Relation(l1, TypeGenreRessource::Salle, LSalle, SemainesDe(1, 4));
  // Written directly as a local row, so that the relation is temporary like the course that holds
  // it.
  const uint32_t LRelation = Base->XiRelationCoursRessource()->CreerArticleLocal(&r);
  EXPECT_TRUE(EstNumeroLocal(LRelation));

  // Operation 5 of each relation, then of the course, each while it exists.
  struct TEvenement {
    std::string Texte;
    // Whether the row was still in its table at the moment of the event. It has to be read inside
    // the callback, since after the deletion both rows are gone and the order could no longer be
    // proved.
    bool Existe;
  };
  struct TContexte {
    // The callback has no captures, so the base it must query travels in the context with the list
    // of events.
    TBaseXiSco* B;
    std::vector<TEvenement> Evenements;
  } LContexte{&*Base, {}};
  auto LNoter = [](void* AContexte, TPublisher*, std::span<const UString> AMots, void*) {
    auto* x = static_cast<TContexte*>(AContexte);
    // The first word names the table, the second the operation, and the last one gives the article
    // number, which is looked up in the table that the first word designates.
    const uint32_t n = AMots.empty() ? 0 : TPublisherStd::QuelArticle(AMots.back());
    const bool LCours = !AMots.empty() && AMots[0] == u"TXiCours";
    x->Evenements.push_back({VersUtf8(AMots[0]) + " " + VersUtf8(AMots.size() > 1 ? AMots[1] : u""),
                             LCours ? x->B->XiCours()->ArticleExiste(n)
                                    : x->B->XiRelationCoursRessource()->ArticleExiste(n)});
  };
  Base->Publisher()->AbonnerTable(nullptr, cNotifGenerique, 0, LNoter, &LContexte);

  // Referenced by something else than its relations: refused, its text.
  TypeRelationCoursSubstitut rs;
  Base->XiRelationCoursSubstitut()->ValeursParDefaut(rs);
  rs.NumeroCoursNormal = Creer(Modele());
  // The link makes l2 referenced by a row that is not one of its resource relations, the situation
  // in which the deletion must be refused.
  rs.NumeroCoursSubstitut = l2;
  const uint32_t LLien = Base->XiRelationCoursSubstitut()->CreerArticle(rs);
  try {
    Ecrivain->DoSupprimerCoursLocal(l2);
    ADD_FAILURE();
  } catch (const EOperationNonApplicable& e) {
    EXPECT_EQ(
        e.Message(),
        u"Anormal : Un cours local tmp est référencé par autre chose que ses relations ressources");
  }
  Base->XiRelationCoursSubstitut()->Supprimer(LLien);

  LContexte.Evenements.clear();
  // Read just before the deletion, so that the one mark expected below stands for the relation and
  // the course together.
  const int32_t LMarques = Marques->Nombre[0];
  Ecrivain->DoSupprimerCoursLocal(l1);
  // An ASSERT, because the two entries are read by index just after. The relation is announced
  // first while it still exists, then the course while it still exists.
  ASSERT_EQ(LContexte.Evenements.size(), 2u);
  EXPECT_EQ(LContexte.Evenements[0].Texte, "TXiRelationCoursRessource AvantSuppression");
  EXPECT_TRUE(LContexte.Evenements[0].Existe);
  EXPECT_EQ(LContexte.Evenements[1].Texte, "TXiCours AvantSuppression");
  EXPECT_TRUE(LContexte.Evenements[1].Existe);
  EXPECT_FALSE(Base->XiCours()->ArticleExiste(l1));
  EXPECT_FALSE(Base->XiRelationCoursRessource()->ArticleExiste(LRelation));
  EXPECT_EQ(Marques->Nombre[0], LMarques + 1);
  // The number is free again.
  EXPECT_EQ(Ecrivain->DoCreerCoursLocal(m), l1);
  // The same five arguments as for the subscription. The context is a local variable, so the
  // publisher must let go of it before the test ends.
  Base->Publisher()->DesabonnerTable(nullptr, cNotifGenerique, 0, LNoter, &LContexte);
}

// --- History

TEST_F(CoursLocal, HistoriserStd) {
  const uint32_t c = CoursPlace(TypeStatutCours::EnseignementNormal, 1, 40);
  // Used below as a place outside the grid: with places counted from 0, the number of places per
  // week is one more than the last place.
  const uint32_t LPlaces = Base->ParametresGrille()->GetPlacesParSemaine();
  TypeDateEffet LAffichage;
  LAffichage.InitAvant(EncoderDate(2025, 10, 1));
  // Everything that follows relies on this date being for display only, so the test stops here if
  // it is not.
  ASSERT_FALSE(LAffichage.PermetAction);
  try {
    // Outside a transaction a display date is refused with an exception. The last case of the
    // table passes the very same date inside a transaction and expects it to be accepted.
    Ecrivain->HistoriserStd(c, LAffichage, SemainesDe(1, 40));
    ADD_FAILURE();
  } catch (const EOperationNonApplicable& e) {
    EXPECT_EQ(e.Message(), u"Date effet affichage utilisée en action");
  }
  TypeDateEffet LAction;
  LAction.InitApres(EncoderDate(2025, 10, 1), false);
  TypeDateEffet LOubli;
  // The second argument is the one difference from LAction, and it must come out as "AvecOubli" in
  // the recorded call.
  LOubli.InitApres(EncoderDate(2025, 10, 1), true);
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    // What the recorded call must contain. A place inside the grid, such as 2, asks for the
    // history even if the course is not placed; the call without a place and the one with a place
    // outside the grid do not.
    bool MemeSiNonPlace, AvecOubli;
  };
  const TCas KCas[] = {
      {"sans place", [&] { Ecrivain->HistoriserStd(c, LAction, SemainesDe(1, 40)); }, false, false},
      {"avec oubli", [&] { Ecrivain->HistoriserStd(c, LOubli, SemainesDe(1, 40)); }, false, true},
      {"place réelle", [&] { Ecrivain->HistoriserStd(c, 2, LAction, SemainesDe(1, 40)); }, true,
       false},
      {"hors grille", [&] { Ecrivain->HistoriserStd(c, LPlaces, LAction, SemainesDe(1, 40)); },
       false, false},
      // In a transaction a display-only date is accepted.
      {"affichage en transaction",
       [&] {
         // The transaction is there to change the context of the call, and it is rolled back so
         // that nothing from this case remains.
         IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
         Ecrivain->HistoriserStd(c, LAffichage, SemainesDe(1, 40));
         t->Rollback();
       },
       false, false},
  };
  for (const TCas& x : KCas) {
    SCOPED_TRACE(x.Nom);
    Journal.Appels.clear();
    x.Appel();
    // One entry exactly, checked with ASSERT because the next line reads it by index.
    ASSERT_EQ(Journal.Appels.size(), 1u);
    const std::string& a = Journal.Appels[0];
    EXPECT_EQ(a.rfind("CoursHistorique.Historiser " + std::to_string(c) + " ", 0), 0u) << a;
    EXPECT_EQ(a.find("MemeSiNonPlace") != std::string::npos, x.MemeSiNonPlace) << a;
    EXPECT_EQ(a.find("AvecOubli") != std::string::npos, x.AvecOubli) << a;
  }
}

// --- Marks and remote-less helpers

TEST_F(CoursLocal, MarqueLEmploiDuTempsApresChaqueEcriture) {
  // The counter is compared with its starting value, so marks made while the fixture was set up do
  // not matter.
  const int32_t LAvant = Marques->Nombre[0];
  const uint32_t c = Creer(Modele());
  TypeCours m = Lire(c);
  Ecrivain->DoModifierCours(c, m);
  const uint32_t r = CreerRelation(c, Salle(u"S1"));
  Ecrivain->DoSupprimerRelationCoursRessource(r);
  Ecrivain->DoSupprimerCours(c);
  // Five writes through the writer give five marks: the creation, the change, the relation
  // created, the relation removed and the deletion. The change counts although the record was
  // identical, and the room does not count because it was put directly into its table.
  EXPECT_EQ(Marques->Nombre[0], LAvant + 5);
  EXPECT_EQ(Marques->Nombre[1], 0);

  // Simulated changes mark nothing.
  class TSimuleeEssai : public TBaseTransScoEssai {
   public:
    using TBaseTransScoEssai::TBaseTransScoEssai;
    bool ModificationsSimulees() override { return true; }
  };
  IPtr<TSimuleeEssai> LSimulee = Nouveau<TSimuleeEssai>(&*Base);
  // The base now answers that changes are simulated. The course created next is really written
  // through the same writer, but the counter must stay where it was.
  TSetupBaseXi::SetBaseTrans(&*Base, LSimulee.get());
  Creer(Modele());
  // The fixture's own transactions are put back before LSimulee goes out of scope, so the base
  // does not keep using an object that was meant for this step.
  TSetupBaseXi::SetBaseTrans(&*Base, Transactions.get());
  EXPECT_EQ(Marques->Nombre[0], LAvant + 5);
}

TEST_F(CoursLocal, TransfererAnnexesCours) {
  const uint32_t a = Creer(Modele()), b = Creer(Modele());
  Journal.Appels.clear();
  Ecrivain->TransfererAnnexesCours(a, b, true, SemainesDe(2, 3));
  // The same two weeks appear on both sides of the memo transfer, so their text is built once.
  const std::string d = VersUtf8(SemainesDe(2, 3).ToString());
  // The order is part of the check: the entries are detached from the source first, then attached
  // to the target one by one, with a call for each number.
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{"MemoCours.Transferer " + std::to_string(a) + " " + d + " " +
                                          std::to_string(b) + " " + d,
                                      "CahierDeTexte.Detacher " + std::to_string(a) + " " + d,
                                      "CahierDeTexte.Rattacher 70 " + std::to_string(b),
                                      "CahierDeTexte.Rattacher 71 " + std::to_string(b)}));
}

TEST_F(CoursLocal, ReferencesControleesAvantToutEcriture) {
  TypeCours m = Modele();
  m.NumeroMatiere = 999;
  // The count before the failed creation. An exception alone would not prove that no row had been
  // added before the reference was checked.
  const int32_t LAvant = Base->XiCours()->NbArticles();
  EXPECT_THROW(Creer(m), EExceptionArticleInexistant);
  EXPECT_EQ(Base->XiCours()->NbArticles(), LAvant);
  const uint32_t c = Creer(Modele());
  TypeRelationCoursRessource r = Relation(c, TypeGenreRessource::Salle, 999, SemainesDe(1, 2));
  EXPECT_THROW(Ecrivain->DoCreerRelationCoursRessource(r), EExceptionArticleInexistant);
  EXPECT_TRUE(Base->XiRelationCoursRessource()->ListerRelationsDuCours(c).empty());
  TypeCours x;
  // Two ways to read a missing course: this one throws, while TrouverCours reports it by returning
  // false. Callers choose according to whether absence is an error for them.
  EXPECT_THROW(Ecrivain->LireCours(999, x), EReferenceInvalide);
  EXPECT_FALSE(Ecrivain->TrouverCours(999, x));
  try {
    TServiceAccesCoursDirect::ControlerReference(Base->XiCours(), 999, true);
    ADD_FAILURE();
  } catch (const EReferenceInvalide& e) {
    EXPECT_NE(e.Message().find(u"passage en argument"), UString::npos);
  }
  // With the same arguments as above except for the number, 0 passes where 999 throws: it stands
  // for no reference at all and is not looked up.
  EXPECT_NO_THROW(TServiceAccesCoursDirect::ControlerReference(Base->XiCours(), 0, true));
}

// --- A seeded random run

// The invariants of every course, against the tables.
void VerifierInvariants(TBaseXiSco& B) {
  // Reads the tables again after each step instead of trusting what was written, so it also
  // catches a course damaged by a write made on another one.
  TXiCours* t = B.XiCours();
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypeCours& c = t->Article(n);
    SCOPED_TRACE(n);
    EXPECT_NE(c.IdentifiantCours, 0u);
    // The flag is recomputed here from the stored record, in the same way as in the test of the
    // derived fields.
    EXPECT_EQ(c.AlternanceAutomatique,
              c.NumeroAlternance == B.RequetesAlternance()->AlternanceDuCours(c));
    const std::vector<uint32_t> LLiens = B.XiRelationCours()->ListerRelationsDuFils(n);
    if (c.Parente == TypeParenteCours::CoursFils) {
      // An ASSERT, since the link is read by index on the next line. It leaves this helper and not
      // the test, which is why the caller looks at HasFailure afterwards.
      ASSERT_EQ(LLiens.size(), 1u);
      EXPECT_EQ(B.XiRelationCours()->Article(LLiens[0]).NumeroCoursPere, c.NumeroCoursPere);
    } else {
      // Fathers and simple courses are their own root and have no link as a son. A son made simple
      // whose old link had stayed would be found here.
      EXPECT_EQ(c.NumeroCoursPere, n);
      EXPECT_TRUE(LLiens.empty());
    }
  }
}

// The rows of the courses, course links and relations.
struct TCliche {
  // Whole records are kept for the courses, whose fields are compared one by one; for the links
  // and relations, the fields that identify them and their weeks are enough.
  std::map<uint32_t, TypeCours> Cours;
  std::map<uint32_t, std::pair<uint32_t, uint32_t>> Liens;
  std::map<uint32_t, std::tuple<uint32_t, uint32_t, TypeGenreRessource, uint64_t>> Relations;
  friend bool operator==(const TCliche& A, const TCliche& B) {
    // Comparing the maps also compares the row numbers, so a rollback that restored a row under
    // another number would not pass. For the courses, equal sizes plus finding each number on the
    // other side give the same guarantee.
    if (A.Liens != B.Liens || A.Relations != B.Relations || A.Cours.size() != B.Cours.size())
      return false;
    for (const auto& [n, c] : A.Cours) {
      auto i = B.Cours.find(n);
      if (i == B.Cours.end()) return false;
      TypeChampsCours LChamps;
      // The table reports which fields differ, and the set must be empty. The first octet of
      // Familles is compared in addition to that result.
      TXiCours::ChampsDifferents(c, i->second, LChamps);
      if (!LChamps.EstVide() || c.Familles.Octets()[0] != i->second.Familles.Octets()[0])
        return false;
    }
    return true;
  }
};

TCliche Cliche(TBaseXiSco& B) {
  TCliche r;
  // The rows are copied, so later writes in the tables do not alter a snapshot taken earlier.
  for (uint32_t n : B.XiCours()->GetNumerosArticles()) r.Cours[n] = B.XiCours()->Article(n);
  for (uint32_t n : B.XiRelationCours()->GetNumerosArticles()) {
    const TypeRelationCours& x = B.XiRelationCours()->Article(n);
    r.Liens[n] = {x.NumeroCoursPere, x.NumeroCoursFils};
  }
  for (uint32_t n : B.XiRelationCoursRessource()->GetNumerosArticles()) {
    const TypeRelationCoursRessource& x = B.XiRelationCoursRessource()->Article(n);
    r.Relations[n] = {x.NumeroCours, x.NumeroRessource, x.GenreRessource,
                      x.DomaineRelation.Valeur()};
  }
  return r;
}

TEST_F(CoursLocal, AleatoireEnTransactionsImbriquees) {
  // A fixed seed lets the same build replay the same steps, so the step number shown by a failure
  // can be reached again.
  std::mt19937 LAlea(20261217);
  auto Tirer = [&](int32_t ANombre) { return int32_t(LAlea() % uint32_t(ANombre)); };
  const uint32_t LSalles[] = {Salle(u"A"), Salle(u"B"), Salle(u"C")};
  // A stack of open transactions, each with the state of the tables when it began. The last entry
  // is the innermost one, which must be ended first.
  std::vector<std::pair<IPtr<ITransactionBase>, TCliche>> LPile;
  for (int32_t LEtape = 0; LEtape < 400; ++LEtape) {
    SCOPED_TRACE(LEtape);
    // Listed once per step. A step makes at most one write, and the number is chosen before it, so
    // the list cannot name a course deleted in the same step.
    const std::vector<uint32_t> LCours = Base->XiCours()->GetNumerosArticles();
    auto UnCours = [&] {
      return LCours.empty() ? 0u : LCours[size_t(Tirer(int32_t(LCours.size())))];
    };
    // Gives the first father found, or 0 when there is none yet; the creation of a son below
    // depends on that 0.
    auto UnPere = [&]() -> uint32_t {
      for (uint32_t c : LCours)
        if (Base->XiCours()->Article(c).Parente == TypeParenteCours::CoursPere) return c;
      return 0;
    };
    try {
      // Nine equally likely draws. Changing a course has two of them, so it happens about twice as
      // often as each of the other actions.
      switch (Tirer(9)) {
        case 0:
          // The order in which the two arguments are evaluated does not matter: opening a
          // transaction writes no row, so the snapshot is the same either way. At most four
          // transactions are nested.
          if (LPile.size() < 4) LPile.emplace_back(Base->DebuterTransaction(0), Cliche(*Base));
          break;
        case 1:
          if (!LPile.empty()) {
            // The snapshot is dropped with the transaction. The snapshots of the outer ones remain
            // valid, because rolling one of them back must also undo what was committed inside it.
            LPile.back().first->Commit();
            LPile.pop_back();
          }
          break;
        case 2:
          if (!LPile.empty()) {
            LPile.back().first->Rollback();
            // Compared before the entry is removed, against the state at the opening of this very
            // transaction.
            EXPECT_TRUE(Cliche(*Base) == LPile.back().second);
            LPile.pop_back();
          }
          break;
        case 3: {
          // The first week is drawn from 1 to 5 and the last from 10 to 39, so the range is never
          // empty or reversed.
          TypeCours m =
              Modele(TypeStatutCours::EnseignementNormal, static_cast<TypeParenteCours>(Tirer(3)),
                     1 + Tirer(5), 10 + Tirer(30));
          if (m.Parente == TypeParenteCours::CoursFils) {
            m.NumeroCoursPere = UnPere();
            // A son needs a father that exists, so it is turned into a simple course as long as no
            // father has been created.
            if (!m.NumeroCoursPere) m.Parente = TypeParenteCours::CoursSimple;
          }
          // Half of the courses ask for a fresh identifier with 0. The others bring their own,
          // 1000 plus the step, which differs from step to step: step 25 gives 1025.
          m.IdentifiantCours = Tirer(2) ? 0 : 1000 + uint32_t(LEtape);
          Creer(m);
          break;
        }
        case 4:
        case 5:
          if (uint32_t c = UnCours()) {
            TypeCours m = Lire(c);
            m.Place = uint32_t(Tirer(20));
            m.Duree = 1 + uint32_t(Tirer(3));
            m.Etat = Tirer(2) ? TypeEtatCours::Pose : TypeEtatCours::APoser;
            // About one change in three writes 0 over the identifier, which the writer has to
            // replace; the invariant check would see a 0 left behind.
            m.IdentifiantCours = Tirer(3) ? m.IdentifiantCours : 0;
            // The second condition is evaluated for sons only, and about one son in three becomes
            // simple. This exercises the removal of its link, and its return when a rollback
            // follows.
            if (m.Parente == TypeParenteCours::CoursFils && Tirer(3) == 0)
              m.Parente = TypeParenteCours::CoursSimple;
            Ecrivain->DoModifierCours(c, m);
          }
          break;
        case 6:
          if (uint32_t c = UnCours()) {
            // A father that still has links to sons is left alone, so the run does not delete a
            // course on which others depend.
            const bool LPereAvecFils = !Base->XiRelationCours()->ListerRelationsDuPere(c).empty();
            if (!LPereAvecFils) Ecrivain->DoSupprimerCours(c);
          }
          break;
        case 7:
          // The weeks run from 1 to a last week drawn between 1 and 40, without regard to the
          // weeks of the course itself.
          if (uint32_t c = UnCours())
            CreerRelation(c, LSalles[Tirer(3)], SemainesDe(1, 1 + Tirer(40)));
          break;
        case 8: {
          const std::vector<uint32_t> r = Base->XiRelationCoursRessource()->GetNumerosArticles();
          if (!r.empty())
            Ecrivain->DoSupprimerRelationCoursRessource(r[size_t(Tirer(int32_t(r.size())))]);
          break;
        }
      }
    } catch (const Exception& e) {
      ADD_FAILURE() << VersUtf8(e.Message());
    }
    // Done after every step, rollbacks included, so a broken rule is reported at the step that
    // broke it.
    VerifierInvariants(*Base);
    // The tables are wrong from this point on, and further steps would bury the first failure
    // under others that follow from it.
    if (HasFailure()) break;
  }
  // The transactions still open are undone from the innermost outwards, each compared with its own
  // snapshot, so even the state of the outermost one is checked at the end.
  while (!LPile.empty()) {
    LPile.back().first->Rollback();
    EXPECT_TRUE(Cliche(*Base) == LPile.back().second);
    LPile.pop_back();
  }
}

}  // namespace
}  // namespace cours_local
}  // namespace tessaron
