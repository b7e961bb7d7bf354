// The teaching-team queries of the school base: the weeks a course counts
// for its teacher, lost weeks, a teacher reached twice for one course, the
// reserved teachers, head teachers and co-teachers of grading services.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "school/base/tests/EcoleNotationEssai.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/grading/RequetesEquipePedagogique.h"

namespace tessaron {
namespace requetes_equipe_pedagogique_test {
namespace {

using V = std::vector<uint32_t>;

// Both ends belong to the set: Semaines(3, 4) holds weeks 3 and 4, so cancelling it in a course of
// Semaines(1, 10) leaves 1 to 2 and 5 to 10.
TypeDomaine Semaines(int32_t ADe, int32_t AA) {
  TypeDomaine d;
  d.AjouterIntervalle(ADe, AA);
  return d;
}

// GoogleTest builds a new fixture object for each test, so what one test leaves in Durees cannot
// reach the next. Within a test Durees is shared by the calls to Equipe.
class EquipePedagogique : public TEcoleNotationEssai {
 protected:
  // Five days of eight one-hour places.
  EquipePedagogique() {
    TypeParametresGrilleNouvelleBase g;
    g.InitSelonPays();
    g.JoursOuvres = {true, true, true, true, true, false, false};
    g.PlacesParSequence = 1;
    g.SequencesParJour = 8;
    // A duration is a fraction of a day: 1/24 is one hour.
    g.DureeSequence = TypeDuree(1.0 / 24);
    Base->InitialiserParametres(g);
    // The tests place pupils from KDebut to KFin and ask this same object for the last day of a
    // week, so the year must have the same bounds as the pupils' dates.
    Base->ParametresAnnee()->SetPremiereDate(KDebut);
    Base->ParametresAnnee()->SetDerniereDate(KFin);
    // Cours copies this same valid course each time, so the four records it refers to are handed
    // to Refs once, before the first course is created.
    const TypeCours LCours = Base.CoursValide();
    Refs.Utiliser(Base->XiAlternance(), LCours.NumeroAlternance);
    Refs.Utiliser(Base->XiMatiere(), LCours.NumeroMatiere);
    Refs.Utiliser(Base->XiModalite(), LCours.NumeroModalite);
    Refs.Utiliser(Base->XiPonderation(), LCours.NumeroPonderation);
  }
  TRequetesEquipePedagogique* Q() { return Base->RequetesEquipePedagogique(); }
  // A normal course over the weeks with these resources.
  uint32_t Cours(const TypeDomaine& ASemaines,
                 std::initializer_list<TypeGenreRessourceEtNumero> ARessources) {
    TypeCours c = Base.CoursValide();
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    // Each course gets the same place and length, even when two of them share a teacher and weeks,
    // so no expected result here may depend on where a course lies in the grid.
    c.Duree = 2;
    c.Place = 0;
    c.DomaineCours = c.DomainePotentiel = ASemaines;
    c.Etat = TypeEtatCours::Pose;
    // The number of a course is known only after its creation, so making it its own father takes a
    // second write. The article is read back first, so that Modifier rewrites the stored values
    // and changes only that field.
    const uint32_t n = Refs.Creer(Base->XiCours(), c);
    c = Base->XiCours()->Article(n);
    c.NumeroCoursPere = n;
    Base->XiCours()->Modifier(n, c);
    // A class and a teacher meet only through relations that carry the same course number. Each
    // relation covers all the weeks of the course and repeats its alternance, subject and
    // weighting, so the two records agree.
    for (const TypeGenreRessourceEtNumero& r : ARessources) {
      TypeRelationCoursRessource x;
      Base->XiRelationCoursRessource()->ValeursParDefaut(x);
      x.NumeroCours = n;
      x.GenreRessource = r.Genre;
      x.NumeroRessource = r.Numero;
      x.DomaineRelation = ASemaines;
      x.NumeroAlternance = c.NumeroAlternance;
      x.NumeroMatiere = c.NumeroMatiere;
      x.NumeroPonderation = c.NumeroPonderation;
      Refs.Creer(Base->XiRelationCoursRessource(), x);
    }
    return n;
  }
  // The cancellation is a record of its own and leaves the weeks of the course and of its
  // relations as they were. Its cause must be in KCauses, the set that Equipe passes to the query.
  void Annuler(uint32_t ACours, const TypeDomaine& ASemaines) {
    Creer(Base->XiAnnulationCours(), [&](TypeAnnulationCours& a) {
      a.NumeroCours = ACours;
      a.GenreCauseAnnulation = cacManuelle;
      a.DomaineAnnulation = ASemaines;
    });
  }
  // Asks for weeks 1 to 52. The durations list goes in only together with its flag, otherwise the
  // query gets a null pointer. This helper does not empty Durees, so a test that compares
  // durations empties it between calls.
  TypeEnsembleCardinal Equipe(TypeGenreRessource AGenre, uint32_t ARessource, bool AAvecDurees,
                              bool AAvecParties, bool AAvecServices,
                              TListeCoursProfDomaine* ACompte = nullptr) {
    return Q()->EnsembleEquipePedagogique(
        AGenre, ARessource, KCauses, KStatuts, AAvecDurees ? &Durees : nullptr, AAvecDurees,
        AAvecParties, false, true, AAvecServices, Semaines(1, 52), ACompte);
  }
  static TypeGenreRessourceEtNumero R(TypeGenreRessource AGenre, uint32_t ANumero) {
    return {AGenre, ANumero};
  }

  const TypeCausesAnnulationCours KCauses{cacManuelle};
  // The status that Cours gives to its courses; a test adding a course of another status must
  // widen this set to ask for it.
  const TypeStatutsCours KStatuts{TypeStatutCours::EnseignementNormal};
  TListeMatiereDureeParRessource Durees;
};

using G = TypeGenreRessource;

// With durations, weeks 3 and 4 cancelled leave weeks 1, 2 and 5 to 10 to
// the teacher; every week cancelled keeps him out; without durations he is
// in whatever his lost weeks.
TEST_F(EquipePedagogique, SemainesCompteesEtAnnulees) {
  const uint32_t a = Classe(u"3A"), b = Classe(u"3B");
  const uint32_t t = Professeur(u"T"), u = Professeur(u"U");
  const uint32_t c = Cours(Semaines(1, 10), {R(G::Classe, a), R(G::Professeur, t)});
  Annuler(c, Semaines(3, 4));
  const uint32_t d = Cours(Semaines(1, 10), {R(G::Classe, b), R(G::Professeur, u)});
  Annuler(d, Semaines(1, 10));
  // Filled by the query with the weeks counted for each pair of course and teacher, which shows
  // more than the team itself: T would be in the team even if his cancelled weeks were wrongly
  // counted.
  TListeCoursProfDomaine LCompte;
  EXPECT_EQ(Liste(Equipe(G::Classe, a, true, false, false, &LCompte)), V{t});
  TypeDomaine LAttendu = Semaines(1, 2);
  LAttendu.AjouterIntervalle(5, 10);
  EXPECT_EQ(LCompte.DomainePourLeProfesseurEtLeCours(c, t), LAttendu);
  // Read before the calls for 3B, because the next one hands over the same Durees.
  EXPECT_EQ(Durees.NumerosRessource(), V{t});
  EXPECT_EQ(Liste(Equipe(G::Classe, b, true, false, false)), V{});
  // Same class and same cancelled course as the line above; only the durations flag differs, and
  // it alone brings U back.
  EXPECT_EQ(Liste(Equipe(G::Classe, b, false, false, false)), V{u});
}

// A course of the class and of one of its parts: through the class then
// the part, the teacher's weeks count once, and so does his time.
TEST_F(EquipePedagogique, UnProfesseurAtteintDeuxFoisCompteUneFois) {
  const uint32_t a = Classe(u"3A");
  const uint32_t p = Creer(Base->XiPartieDeClasse(), [&](TypePartieDeClasse& r) {
    r.Nom = u"A1";
    r.NumeroClasse = a;
  });
  const uint32_t t = Professeur(u"T");
  const uint32_t c =
      Cours(Semaines(1, 10), {R(G::Classe, a), R(G::PartieDivision, p), R(G::Professeur, t)});
  TListeCoursProfDomaine LCompte;
  EXPECT_EQ(Liste(Equipe(G::Classe, a, true, true, false, &LCompte)), V{t});
  EXPECT_EQ(LCompte.DomainePourLeProfesseurEtLeCours(c, t), Semaines(1, 10));
  // The first call has already put time in the list, so it is emptied before each measure. The
  // first measure reaches T through the class and the part, the second through the class alone. If
  // time were added once per path, the first would be twice the second.
  Durees.Vider();
  Equipe(G::Classe, a, true, true, false);
  const TypeDuree LDeuxPassages = Durees.DureePourLaRessource(t);
  Durees.Vider();
  Equipe(G::Classe, a, true, false, false);
  EXPECT_EQ(TComparerDuree::ComparerDurees(Durees.DureePourLaRessource(t), LDeuxPassages), 0);
}

// The reserved teachers never join; head teachers and the co-teachers of a
// service do, the latter without any course.
TEST_F(EquipePedagogique, ReservesPrincipauxEtCoEnseignants) {
  const uint32_t a = Classe(u"3A");
  const uint32_t LVide = Professeur(u"VIDE"), LPP = Professeur(u"PP");
  const uint32_t LResp = Professeur(u"R"), LCo = Professeur(u"C");
  // From here VIDE is a reserved teacher. He is then given an ordinary course with 3A, so his
  // absence from the teams below comes from that reservation and not from a lack of courses.
  Base->XiProfesseur()->SetNumeroProfesseurVide(LVide);
  Cours(Semaines(1, 10), {R(G::Classe, a), R(G::Professeur, LVide)});
  Creer(Base->XiRelationClassePP(), [&](TypeRelationClassePP& r) {
    r.NumeroClasse = a;
    r.NumeroProfesseur = LPP;
  });
  const uint32_t s = ServiceMatiere(u"Français", a, 0, LResp);
  // Article gives the record to change, and Modifier stores it again. The flag goes on the parent
  // service, while C is the teacher of its sub-service, which is his only link to the class.
  TypeService LService = Base->XiService()->Article(s);
  LService.EstEnCoEnseignement = true;
  Base->XiService()->Modifier(s, LService);
  SousService(s, u"Oral", LCo);
  // PP has no course either: being head teacher is enough. R and C appear only once services are
  // asked.
  EXPECT_EQ(Liste(Equipe(G::Classe, a, false, false, false)), V{LPP});
  EXPECT_EQ(Liste(Equipe(G::Classe, a, false, false, true)), (V{LPP, LResp, LCo}));
  // This query returns the service teachers without PP, unlike the general one above.
  EXPECT_EQ(Liste(Q()->EnsembleEquipePedagogiqueDeLaClasse(a, KStatuts, false, false, true)),
            (V{LResp, LCo}));
  // The colleagues of R leave out R himself but keep his co-teacher and the head teacher.
  EXPECT_EQ(Liste(Q()->EnsembleCollegues({a}, KStatuts, LResp, false, true, true, Semaines(1, 52))),
            (V{LPP, LCo}));
}

// A pupil's team: his class's, group's and class parts' over the weeks he
// is in each among those asked. X is in 3A to week 4, then in 3B; group G
// draws on both, part A1 is of 3A.
TEST_F(EquipePedagogique, EquipeDUnEleve) {
  const uint32_t a = Classe(u"3A"), b = Classe(u"3B");
  const uint32_t g = Groupe(u"G", {a, b});
  const uint32_t p = Creer(Base->XiPartieDeClasse(), [&](TypePartieDeClasse& r) {
    r.Nom = u"A1";
    r.NumeroClasse = a;
  });
  const uint32_t t = Professeur(u"T"), u = Professeur(u"U"), w = Professeur(u"W");
  const uint32_t v = Professeur(u"V"), LDeA1 = Professeur(u"A1");
  Cours(Semaines(1, 3), {R(G::Classe, a), R(G::Professeur, t)});
  Cours(Semaines(6, 10), {R(G::Classe, a), R(G::Professeur, v)});
  Cours(Semaines(1, 10), {R(G::Groupe, g), R(G::Professeur, u)});
  Cours(Semaines(1, 10), {R(G::Classe, b), R(G::Professeur, w)});
  Cours(Semaines(1, 10), {R(G::PartieDivision, p), R(G::Professeur, LDeA1)});
  const uint32_t x = Eleve(u"X");
  // The stay in 3A ends on this day and the stay in 3B starts on the next, so X is never in both
  // classes nor out of both.
  const double LFinSemaine4 = Base->ParametresAnnee()->DateFinSemaine(4);
  Dans(x, a, KDebut, LFinSemaine4);
  Dans(x, b, LFinSemaine4 + 1, KFin);
  Creer(Base->XiRelationRessourceEleve(), [&](TypeRelationRessourceEleve& r) {
    r.GenreRessource = TypeGenreRessource::PartieDivision;
    r.NumeroRessource = p;
    r.NumeroEleve = x;
    r.DateDebut = KDebut;
    r.DateFin = LFinSemaine4;
  });
  // The gap matters: V teaches 3A in weeks 9 and 10, which are asked, but X left after week 4. T
  // counts through weeks 1 and 2, W through weeks 9 and 10. A teacher joins only if one same week
  // is asked, taught and spent by X in the resource.
  TypeDomaine LTrous = Semaines(1, 2);
  LTrous.AjouterIntervalle(9, 10);
  struct Cas {
    TypeDomaine Semaines;
    // Zero means no class filter. Otherwise the filter keeps the resources tied to that class: for
    // 3A in weeks 6 to 10, U still counts although X is then in 3B, because G draws on 3A too.
    uint32_t Classe;
    V Attendu;
  };
  const Cas LCas[] = {
      {Semaines(1, 52), 0, V{t, u, w, LDeA1}},
      {Semaines(1, 52), a, V{t, u, LDeA1}},
      {Semaines(1, 52), b, V{u, w}},
      {Semaines(6, 10), 0, V{u, w}},  // out of 3A and A1 by then
      {LTrous, 0, V{t, u, w, LDeA1}},
      {Semaines(6, 10), a, V{u}},
  };
  for (const Cas& c : LCas) {
    const TypeEnsembleCardinal r =
        Q()->EnsembleEquipePedagogiqueDeLEleve(x, c.Semaines, c.Classe, KCauses, KStatuts, nullptr,
                                               TypeModeGAEV::mgTous, false, false, false);
    // The expected numbers are sorted so that a case can list its teachers in whatever order reads
    // best.
    std::vector<uint32_t> LAttendu = c.Attendu;
    std::sort(LAttendu.begin(), LAttendu.end());
    EXPECT_EQ(Liste(r), LAttendu) << c.Classe;
  }
  // Only the weeks asked count: V's weeks 6 to 10 lie between them.
  Dans(x, a, LFinSemaine4 + 1, KFin);
  // X is now in 3A all year, so V can be missing only because his weeks are not asked. Reducing
  // the two intervals to their span, 4 to 12, would let him in, as the next check shows.
  TypeDomaine LSansMilieu = Semaines(4, 5);
  LSansMilieu.AjouterIntervalle(11, 12);
  EXPECT_FALSE(Q()->EnsembleEquipePedagogiqueDeLEleve(x, LSansMilieu, a, KCauses, KStatuts, nullptr,
                                                      TypeModeGAEV::mgTous, false, false, false)
                   .Contains(v));
  EXPECT_TRUE(Q()->EnsembleEquipePedagogiqueDeLEleve(x, Semaines(4, 12), a, KCauses, KStatuts,
                                                     nullptr, TypeModeGAEV::mgTous, false, false,
                                                     false)
                  .Contains(v));
  // An empty set of weeks means no week, not the whole year.
  EXPECT_EQ(
      Liste(Q()->EnsembleEquipePedagogiqueDeLEleve(x, TypeDomaine(), 0, KCauses, KStatuts, nullptr,
                                                   TypeModeGAEV::mgTous, false, false, false)),
      V{});
}

// Whether a resource belongs to a class, by kind.
TEST_F(EquipePedagogique, RessourceDeLaClasse) {
  const uint32_t a = Classe(u"3A"), b = Classe(u"3B");
  const uint32_t g = Groupe(u"G", {a});
  const uint32_t p = Creer(Base->XiPartieDeClasse(), [&](TypePartieDeClasse& r) {
    r.Nom = u"A1";
    r.NumeroClasse = a;
  });
  struct Cas {
    uint32_t Ressource;
    G Genre;
    uint32_t Classe;
    bool Attendu;
  };
  // The number p + 99 names no class part, and asking it against class 0 must still be false: a
  // failed lookup may not pass for a match. The last two rows reuse the number of 3A under another
  // kind, so equal numbers alone are not enough.
  const Cas LCas[] = {
      {g, G::Groupe, a, true},
      {g, G::Groupe, b, false},
      {a, G::Classe, a, true},
      {b, G::Classe, a, false},
      {p, G::PartieDivision, a, true},
      {p, G::PartieDivision, b, false},
      {p + 99, G::PartieDivision, 0, false},
      {a, G::Salle, a, false},
      {a, G::Professeur, a, false},
  };
  for (const Cas& c : LCas)
    EXPECT_EQ(Q()->RessourceAppartientALaClasse(c.Ressource, c.Genre, c.Classe), c.Attendu)
        << c.Ressource << " " << int(c.Genre);
}

// A teacher's classes and groups, source by source: his grading services
// (a part service's class only when parts are asked), the classes he is
// head teacher of (and their groups), his courses in the states asked.
TEST_F(EquipePedagogique, ClassesEtGroupesDUnProfesseur) {
  // Each class is reached by one source only, so an expected list shows which sources answered: A
  // by a service, B by a part service, C by the head teacher link, D by a placed course, E by an
  // unplaced one, F by a course of its part.
  const uint32_t a = Classe(u"A"), b = Classe(u"B"), c = Classe(u"C"), d = Classe(u"D");
  const uint32_t e = Classe(u"E"), f = Classe(u"F");
  const uint32_t g = Groupe(u"G", {b}), h = Groupe(u"H", {c}), k = Groupe(u"K", {e});
  const uint32_t t = Professeur(u"T");
  ServiceMatiere(u"Français", a, 0, t);
  ServicePartie(ServiceMatiere(u"Latin", 0, g, t), b);
  Creer(Base->XiRelationClassePP(), [&](TypeRelationClassePP& r) {
    r.NumeroClasse = c;
    r.NumeroProfesseur = t;
  });
  const uint32_t p = Creer(Base->XiPartieDeClasse(), [&](TypePartieDeClasse& r) {
    r.Nom = u"F1";
    r.NumeroClasse = f;
  });
  // Cours creates its courses as placed; this rewrites the stored state afterwards.
  const auto Etat = [&](uint32_t ACours, TypeEtatCours AEtat) {
    TypeCours r = Base->XiCours()->Article(ACours);
    r.Etat = AEtat;
    Base->XiCours()->Modifier(ACours, r);
  };
  Cours(Semaines(1, 10), {R(G::Classe, d), R(G::Professeur, t)});
  Etat(Cours(Semaines(1, 10), {R(G::Classe, e), R(G::Groupe, k), R(G::Professeur, t)}),
       TypeEtatCours::APoser);
  Cours(Semaines(1, 10), {R(G::PartieDivision, p), R(G::Professeur, t)});
  const TypeEtatsCours LPose{TypeEtatCours::Pose};
  const TypeEtatsCours LTous{TypeEtatCours::Pose, TypeEtatCours::APoser};
  struct Cas {
    bool PP;
    TypeEtatsCours Etats;
    bool Parties, Cours, Services;
    V Classes, Groupes;
  };
  // With only placed courses asked, D remains: E's course is still to be placed and F needs the
  // parts flag. With no state at all, the course source gives nothing even though it is asked. The
  // last row is the union of the sources.
  const Cas LCas[] = {
      {false, LTous, false, false, true, V{a}, V{g}},
      {false, LTous, true, false, true, V{a, b}, V{g}},
      {true, LTous, false, false, false, V{c}, V{h}},
      {false, LPose, false, true, false, V{d}, V{}},
      {false, LTous, false, true, false, V{d, e}, V{k}},
      {false, LTous, true, true, false, V{d, e, f}, V{k}},
      {false, TypeEtatsCours{}, true, true, false, V{}, V{}},
      {true, LTous, true, true, true, V{a, b, c, d, e, f}, V{g, h, k}},
  };
  for (const Cas& x : LCas) {
    EXPECT_EQ(Liste(Q()->EnsembleClassesDuProfesseurEquipe(t, x.PP, x.Etats, KStatuts, x.Parties,
                                                           x.Cours, x.Services)),
              x.Classes)
        << x.PP << x.Parties << x.Cours << x.Services;
    // The groups query has no parts argument, which is why the first two rows expect different
    // classes but the same group G.
    EXPECT_EQ(Liste(Q()->EnsembleGroupesDuProfesseurEquipe(t, x.PP, x.Etats, KStatuts, x.Cours,
                                                           x.Services)),
              x.Groupes)
        << x.PP << x.Cours << x.Services;
  }
  // A number that belongs to no teacher gives an empty set with all sources switched on.
  EXPECT_EQ(Liste(Q()->EnsembleClassesDuProfesseurEquipe(t + 99, true, LTous, KStatuts, true, true,
                                                         true)),
            V{});
}

}  // namespace
}  // namespace requetes_equipe_pedagogique_test
}  // namespace tessaron
