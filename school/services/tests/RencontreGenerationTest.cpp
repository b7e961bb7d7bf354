// The generation of a session's meetings from the timetable: two invited
// classes, their teachers' courses (mathematics 4 h and physics 1 h with T
// for 3A, French with U for 3B), pupils with two legal parents; then the
// session's subject choice, doubled lengths, separated parents and their
// twins, absent teachers, hand-made meetings, detached classes, the choice
// of parents and the upkeep of existing meetings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/frame/tests/ConnexionEssai.h"
#include "school/interfaces/life/ServiceSco_DisponibiliteRencontre.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/services/GenerationRencontres.h"
#include "school/services/tests/RencontresEssai.h"

namespace tessaron {
namespace essai_rencontres {
namespace {

using essai::Refus;
using G = TypeGenreRessource;

constexpr double KDebutAnnee = 45901;   // Monday 1 September 2025
constexpr double KFinAnnee = 46206;     // 3 July 2026
constexpr double KJourSession = 45929;  // Monday 29 September 2025, the session's day

// The availabilities' service: deletes in its table, each call noted.
class TDisponibilitesGeneration : public TDouble,
                                  public TNonApplicable_IServiceDisponibiliteRencontre {
 public:
  TS_CLASSE(TDisponibilitesGeneration, TDouble)
  TS_INTERFACES(IServiceDisponibiliteRencontre)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> AElements,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : AElements) {
      J->Noter("Dispo.Supprimer " + N(n));
      B->XiDisponibiliteRencontre()->Supprimer(n);
    }
    return nullptr;
  }
};

class Generation : public TEcoleRencontres {
 protected:
  // Five days of eight one-hour places; a whole-year period; the session
  // on KJourSession (15-minute meetings) inviting 3A and 3B.
  Generation() {
    essai_structure::SubstituerDouble<IServiceDisponibiliteRencontre, TDisponibilitesGeneration>(
        &E.Proxies, B(), &E.Journal);
    TypeParametresGrilleNouvelleBase g;
    g.InitSelonPays();
    g.JoursOuvres = {true, true, true, true, true, false, false};
    g.PlacesParSequence = 1;
    g.SequencesParJour = 8;
    g.DureeSequence = TypeDuree(1.0 / 24);
    B()->InitialiserParametres(g);
    B()->ParametresAnnee()->SetPremiereDate(KDebutAnnee);
    B()->ParametresAnnee()->SetDerniereDate(KFinAnnee);
    const TypeCours c = E.Base.CoursValide();
    E.Refs.Utiliser(B()->XiAlternance(), c.NumeroAlternance);
    E.Refs.Utiliser(B()->XiMatiere(), c.NumeroMatiere);
    E.Refs.Utiliser(B()->XiModalite(), c.NumeroModalite);
    E.Refs.Utiliser(B()->XiPonderation(), c.NumeroPonderation);
    TypePeriodeCalendrier p;
    B()->XiPeriodeCalendrier()->ValeursParDefaut(p);
    p.Libelle = u"Année";
    p.OrigineCreation = OCPC_Pre_AnneeComplete;
    p.DomainePeriode.AjouterIntervalle(1, 44);
    Periode = E.Refs.Creer(B()->XiPeriodeCalendrier(), p);
    B()->XiPeriodeCalendrier()->SetNumeroAnneeComplete(Periode);
    Gen = Sess = Session(1020, 120, 15);
    ModifierSession([&](TypeSessionRencontre& s) {
      s.Jour = KJourSession;
      s.NumeroPeriodeCalendrier = Periode;
    });
    A3 = Classe(u"3A");
    B3 = Classe(u"3B");
    Inviter(A3);
    Inviter(B3);
    Maths = Matiere();
    Physique = Matiere();
    Francais = Matiere();
    T = Professeur();
    U = Professeur();
    Cours(A3, T, Maths, 4);
    Cours(A3, T, Physique, 1);
    Cours(B3, U, Francais, 2);
    TypeProfesseur LT = B()->XiProfesseur()->Article(T);
    LT.NumeroMatierePref = Physique;
    B()->XiProfesseur()->Modifier(T, LT);
    X = EleveDe(A3);
    Pere = Responsable();
    Mere = Responsable();
    Parents(X, Pere, Mere);
  }

  using TEcoleRencontres::Inviter;
  void ModifierSession(const std::function<void(TypeSessionRencontre&)>& AModifier) {
    TypeSessionRencontre s = B()->XiSessionRencontre()->Article(Gen);
    AModifier(s);
    B()->XiSessionRencontre()->Modifier(Gen, s);
  }
  uint32_t Classe(const char16_t* ANom) {
    TypeClasse c;
    B()->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    return E.Refs.Creer(B()->XiClasse(), c);
  }
  void Inviter(uint32_t AClasse) {
    TypeRelationClasseSessionRencontre r;
    r.NumeroClasse = AClasse;
    r.NumeroSession = Gen;
    B()->XiRelationClasseSessionRencontre()->CreerArticle(r);
  }
  void Retirer(uint32_t AClasse) {
    TXiRelationClasseSessionRencontre* t = B()->XiRelationClasseSessionRencontre();
    for (uint32_t n : t->ListerParSession(Gen))
      if (t->Article(n).NumeroClasse == AClasse) t->Supprimer(n);
  }
  // A pupil of the class all year.
  uint32_t EleveDe(uint32_t AClasse) {
    const uint32_t e = Eleve();
    TypeRelationRessourceEleve r;
    r.GenreRessource = G::Classe;
    r.NumeroRessource = AClasse;
    r.NumeroEleve = e;
    r.DateDebut = KDebutAnnee;
    r.DateFin = KFinAnnee;
    E.Refs.Creer(B()->XiRelationRessourceEleve(), r);
    return e;
  }
  void Parent(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    TypeRelationEleveResponsable r;
    B()->XiRelationEleveResponsable()->ValeursParDefaut(r);
    r.NumeroEleve = AEleve;
    r.NumeroResponsable = AResponsable;
    r.ResponsableLegal = ARang;
    E.Refs.Creer(B()->XiRelationEleveResponsable(), r);
  }
  void Parents(uint32_t AEleve, uint32_t APremier, uint32_t ASecond) {
    Parent(AEleve, APremier, 1);
    Parent(AEleve, ASecond, 2);
  }
  void Separer(uint32_t AEleve) {
    TypeEleve e = B()->XiEleve()->Article(AEleve);
    e.Attestations.RencontresSepareesDesResponsables = true;
    B()->XiEleve()->Modifier(AEleve, e);
  }
  // A weekly course of the class and teacher, AHeures one-hour places on
  // Monday, every week of the year.
  void Cours(uint32_t AClasse, uint32_t AProf, uint32_t AMatiere, uint32_t AHeures) {
    TypeCours c = E.Base.CoursValide();
    c.NumeroMatiere = AMatiere;
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    c.Duree = AHeures;
    c.Place = 0;
    c.DomaineCours.AjouterIntervalle(1, 44);
    c.DomainePotentiel = c.DomaineCours;
    c.Etat = TypeEtatCours::Pose;
    const uint32_t n = E.Refs.Creer(B()->XiCours(), c);
    c = B()->XiCours()->Article(n);
    c.NumeroCoursPere = n;
    B()->XiCours()->Modifier(n, c);
    for (const auto& [k, r] : {std::pair{G::Classe, AClasse}, std::pair{G::Professeur, AProf}}) {
      TypeRelationCoursRessource x;
      B()->XiRelationCoursRessource()->ValeursParDefaut(x);
      x.NumeroCours = n;
      x.GenreRessource = k;
      x.NumeroRessource = r;
      x.DomaineRelation = c.DomaineCours;
      x.NumeroAlternance = c.NumeroAlternance;
      x.NumeroMatiere = c.NumeroMatiere;
      x.NumeroPonderation = c.NumeroPonderation;
      E.Refs.Creer(B()->XiRelationCoursRessource(), x);
    }
  }
  // The teacher absent every place of the session's day.
  void AbsentLeJour(uint32_t AProf) {
    const int64_t d = B()->RequetesPlaces()->PremierePlaceAbsolueDeDate(KJourSession);
    TypeAbsenceRessource a;
    B()->XiAbsenceRessource()->ValeursParDefaut(a);
    a.GenreRessource = G::Professeur;
    a.NumeroRessource = AProf;
    a.PlaceDebut = uint32_t(d);
    a.PlaceFin = uint32_t(d + 7);
    E.Refs.Creer(B()->XiAbsenceRessource(), a);
  }

  // Numbers of different tables may be equal: each named in its own.
  std::string NomProf(uint32_t n) const { return n == T ? "T" : n == U ? "U" : Autre(n); }
  std::string NomMatiere(uint32_t n) const {
    return n == Maths      ? "Maths"
           : n == Physique ? "Physique"
           : n == Francais ? "Francais"
                           : Autre(n);
  }
  std::string NomParent(uint32_t n) const {
    return n == Pere ? "Pere" : n == Mere ? "Mere" : Autre(n);
  }
  static std::string Autre(uint32_t n) { return "#" + std::to_string(n); }
  // One line per meeting of the pupil in the session, sorted:
  // "teacher subjects/parents/length".
  std::vector<std::string> Rencontres(uint32_t AEleve) {
    std::vector<std::string> r;
    for (uint32_t q : B()->XiRencontre()->ListerParEleveEtSession(AEleve, Gen)) {
      const TypeRencontre& m = Lue(q);
      std::string l = NomProf(m.NumeroProfesseur);
      std::vector<std::string> LMatieres, LParents;
      for (uint32_t s : B()->XiRelationRencontreMatiere()->ListerMatieresDeRencontre(q, false))
        LMatieres.push_back(NomMatiere(s));
      for (uint32_t p : B()->XiRelationRencontreResponsable()->ListerResponsablesDeRencontre(q))
        LParents.push_back(NomParent(p));
      std::sort(LMatieres.begin(), LMatieres.end());
      std::sort(LParents.begin(), LParents.end());
      for (const std::string& s : LMatieres) l += " " + s;
      l += "/";
      for (size_t i = 0; i < LParents.size(); ++i) l += (i ? "+" : "") + LParents[i];
      l += "/" + std::to_string(m.Duree);
      r.push_back(l);
    }
    std::sort(r.begin(), r.end());
    return r;
  }
  using L = std::vector<std::string>;

  uint32_t Periode = 0, Gen = 0, A3 = 0, B3 = 0, Maths = 0, Physique = 0, Francais = 0;
  uint32_t T = 0, U = 0, X = 0, Pere = 0, Mere = 0;
};

// The session's subject choice and length, the family's separation: what
// the generation of an empty session gives the pupil of 3A.
TEST_F(Generation, RencontresSelonLaSessionEtLaFamille) {
  struct Cas {
    const char* Nom;
    TypeGenreChoixMatiereRencontre Choix;
    bool Doubler;
    bool Separes;
    L Attendu;
  };
  const Cas LCas[] = {
      {"la plus enseignée", GCMR_LaPlusEnseignee, false, false, L{"T Maths/Mere+Pere/15"}},
      {"doublée: deux matières", GCMR_LaPlusEnseignee, true, false, L{"T Maths/Mere+Pere/30"}},
      {"toutes", GCMR_Toutes, false, false, L{"T Maths Physique/Mere+Pere/15"}},
      {"une par matière, jamais doublée", GCMR_NMatieresNRencontres, true, false,
       L{"T Maths/Mere+Pere/15", "T Physique/Mere+Pere/15"}},
      {"préférée", GCMR_PreferentielleProf, false, false, L{"T Physique/Mere+Pere/15"}},
      {"séparés", GCMR_LaPlusEnseignee, false, true, L{"T Maths/Mere/15", "T Maths/Pere/15"}},
      {"séparés, une par matière", GCMR_NMatieresNRencontres, false, true,
       L{"T Maths/Mere/15", "T Maths/Pere/15", "T Physique/Mere/15", "T Physique/Pere/15"}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    for (uint32_t q : B()->XiRencontre()->ListerParSession(Gen)) R->Supprimer(q);
    ModifierSession([&](TypeSessionRencontre& s) {
      s.ChoixMatiereRencontre = c.Choix;
      s.DoublerDureeRencontreParDefaut = c.Doubler;
    });
    TypeEleve e = B()->XiEleve()->Article(X);
    e.Attestations.RencontresSepareesDesResponsables = c.Separes;
    B()->XiEleve()->Modifier(X, e);
    R->ActualiserDeSession(Gen);
    EXPECT_EQ(Rencontres(X), c.Attendu);
    // Run again, nothing changes.
    R->ActualiserDeSession(Gen);
    EXPECT_EQ(Rencontres(X), c.Attendu);
  }
}

// Separated parents' meetings come as twins: a meeting created for one
// parent and its copy for the other, both unplaced, the copy keeping the
// subjects.
TEST_F(Generation, JumellesDesParentsSepares) {
  Separer(X);
  ModifierSession(
      [](TypeSessionRencontre& s) { s.ChoixMatiereRencontre = GCMR_NMatieresNRencontres; });
  R->MAJDElevePourSession(X, Gen, 3);
  ASSERT_EQ(Rencontres(X).size(), 4u);
  // The father's meetings lost: generated again for him only.
  TXiRelationRencontreResponsable* t = B()->XiRelationRencontreResponsable();
  for (uint32_t q : t->ListerRencontresDeResponsablePourEleve(Pere, X, Gen)) R->Supprimer(q);
  EXPECT_EQ(Rencontres(X), (L{"T Maths/Mere/15", "T Physique/Mere/15"}));
  R->MAJDElevePourSession(X, Gen, 3);
  EXPECT_EQ(Rencontres(X),
            (L{"T Maths/Mere/15", "T Maths/Pere/15", "T Physique/Mere/15", "T Physique/Pere/15"}));
}

// The pupils of 3B and the pupil of 3A with no parent: the first get U,
// the second nothing; a pupil's meetings come with his own class's team.
TEST_F(Generation, ChaqueClasseSonEquipe) {
  const uint32_t y = EleveDe(B3), z = EleveDe(A3);
  Parent(y, Mere, 1);
  R->ActualiserDeSession(Gen);
  EXPECT_EQ(Rencontres(y), L{"U Francais/Mere/15"});
  EXPECT_EQ(Rencontres(z), L{});
  EXPECT_EQ(Rencontres(X), L{"T Maths/Mere+Pere/15"});
}

// A teacher absent on the session's day when the session leaves absent
// teachers out: his meetings, new or existing, carry the teacher's wish
// PasRencontre, are not indispensable and are unplaced.
TEST_F(Generation, ProfesseurAbsentPasDeRencontre) {
  R->ActualiserDeSession(Gen);
  const uint32_t q = B()->XiRencontre()->ListerParEleveEtSession(X, Gen).front();
  ASSERT_TRUE(R->Placer(q, EC::Pose, 1030, 0, {}));
  AbsentLeJour(T);
  const uint32_t y = EleveDe(A3);
  Parents(y, Mere, Pere);
  // Not left out yet: the absence changes nothing.
  R->ActualiserDeSession(Gen);
  EXPECT_EQ(Lue(q).VoeuProfesseur, V::Souhaite);
  ModifierSession([](TypeSessionRencontre& s) { s.SansProfesseurAbsent = true; });
  R->ActualiserDeSession(Gen);
  for (uint32_t e : {X, y}) {
    const std::vector<uint32_t> l = B()->XiRencontre()->ListerParEleveEtSession(e, Gen);
    ASSERT_EQ(l.size(), 1u);
    const TypeRencontre& m = Lue(l[0]);
    EXPECT_EQ(m.VoeuProfesseur, V::PasRencontre) << e;
    EXPECT_FALSE(m.EstIndispensable) << e;
    EXPECT_EQ(Etat(l[0]), Etat(1440, 15, EC::APoser)) << e;
  }
}

// ActualiserDeSession drops the automatic meetings of a teacher who left
// the pupil's team and keeps those made by hand (which, the pupil's
// parents not being separated, the second parent joins).
TEST_F(Generation, RencontreManuelleSurvitALEquipe) {
  const uint32_t LAuto = Rencontre(U, X), LMain = Rencontre(U, X);
  Inviter(LAuto, Pere);
  Inviter(LMain, Pere);
  R->ModifierCreationManuelle(LMain, true);
  R->ActualiserDeSession(Gen);
  EXPECT_EQ(Rencontres(X), (L{"T Maths/Mere+Pere/15", "U/Mere+Pere/15"}));
  EXPECT_TRUE(Lue(LMain).CreationManuelle);
  EXPECT_EQ(Lue(LMain).NumeroProfesseur, U);
}

// A class no longer invited: every pupil it had leaves the session, and a
// parent's availability goes unless he still meets teachers about another
// child.
TEST_F(Generation, ClasseDetacheeRetireSesEleves) {
  const uint32_t y = EleveDe(B3), LAutre = Responsable();
  Parents(y, Mere, LAutre);
  R->ActualiserDeSession(Gen);
  ASSERT_FALSE(Rencontres(X).empty());
  ASSERT_FALSE(Rencontres(y).empty());
  TXiDisponibiliteRencontre* d = B()->XiDisponibiliteRencontre();
  const auto Dispo = [&](uint32_t p) {
    TypeDisponibiliteRencontre r;
    r.NumeroSessionRencontre = Gen;
    r.GenreElement = GR_Responsable;
    r.NumeroElement = p;
    return d->CreerArticle(r);
  };
  const uint32_t LDuPere = Dispo(Pere), LDeLaMere = Dispo(Mere);
  Retirer(A3);
  R->ActualiserDeClassePourSession(A3, Gen);
  EXPECT_EQ(Rencontres(X), L{});
  EXPECT_FALSE(d->ArticleExiste(LDuPere));
  EXPECT_TRUE(d->ArticleExiste(LDeLaMere));  // still met about y
  EXPECT_EQ(Rencontres(y), L{"U Francais/" + NomParent(LAutre) + "+Mere/15"});
}

// The choice of parents: 0 creates nothing but still moves the meetings to
// the current legal parents; 1 and 2 invite one; above 3 refused, nothing
// written.
TEST_F(Generation, ChoixDesResponsables) {
  struct Cas {
    uint32_t Choix;
    L Attendu;
  };
  const Cas LCas[] = {{0, L{}},
                      {1, L{"T Maths/Pere/15"}},
                      {2, L{"T Maths/Mere/15"}},
                      {3, L{"T Maths/Mere+Pere/15"}}};
  for (const Cas& c : LCas) {
    for (uint32_t q : B()->XiRencontre()->ListerParSession(Gen)) R->Supprimer(q);
    R->MAJDElevePourSession(X, Gen, c.Choix);
    EXPECT_EQ(Rencontres(X), c.Attendu) << c.Choix;
  }
  EXPECT_NE(Refus([&] { R->MAJDElevePourSession(X, Gen, 4); }), "(rien)");
  EXPECT_NE(Refus([&] { R->MAJDElevePourSession(X, 9999, 3); }), "(rien)");
  EXPECT_NE(Refus([&] { R->MAJDElevePourSession(9999, Gen, 3); }), "(rien)");
  EXPECT_EQ(Rencontres(X), L{"T Maths/Mere+Pere/15"});

  // The mother replaced by a new second parent: with choice 0 the meeting
  // moves to him, nothing is created.
  const uint32_t LNouveau = Responsable();
  TXiRelationEleveResponsable* t = B()->XiRelationEleveResponsable();
  const uint32_t LRelation = t->TrouverRelation(X, Mere);
  TypeRelationEleveResponsable r = t->Article(LRelation);
  r.ResponsableLegal = 0;
  t->Modifier(LRelation, r);
  Parent(X, LNouveau, 2);
  R->MAJDElevePourSession(X, Gen, 0);
  EXPECT_EQ(Rencontres(X), L{"T Maths/#" + std::to_string(LNouveau) + "+Pere/15"});
}

// More meetings with the teacher than wanted: the surplus goes (a hand-made
// one counted off and kept), and still the user's subjects are put back and
// an absent teacher's meetings marked.
TEST_F(Generation, SurplusGardeMatieresUtilisateurEtAbsence) {
  R->ActualiserDeSession(Gen);
  const uint32_t LPremiere = B()->XiRencontre()->ListerParEleveEtSession(X, Gen).front();
  // The user adds physics: a relation of no subject of its own, which the
  // assignment drops before putting the user's choice back.
  const uint32_t LChoix[] = {Maths, Physique};
  R->ModifierMatieresUtilisateur(LPremiere, LChoix, {});
  const uint32_t LEnTrop = Rencontre(T, X), LManuelle = Rencontre(T, X);
  for (uint32_t q : {LEnTrop, LManuelle}) {
    Inviter(q, Pere);
    Inviter(q, Mere);
  }
  R->ModifierCreationManuelle(LManuelle, true);
  AbsentLeJour(T);
  ModifierSession([](TypeSessionRencontre& s) { s.SansProfesseurAbsent = true; });
  R->ActualiserDeSession(Gen);
  EXPECT_TRUE(B()->XiRencontre()->ArticleExiste(LPremiere));
  EXPECT_FALSE(B()->XiRencontre()->ArticleExiste(LEnTrop));
  EXPECT_TRUE(B()->XiRencontre()->ArticleExiste(LManuelle));
  // The user's subjects survive on the meeting kept.
  std::vector<uint32_t> LAffichees =
      B()->XiRelationRencontreMatiere()->ListerMatieresDeRencontre(LPremiere, false);
  std::sort(LAffichees.begin(), LAffichees.end());
  EXPECT_EQ(LAffichees, (std::vector<uint32_t>{Maths, Physique}));
  for (uint32_t q : {LPremiere, LManuelle}) {
    EXPECT_EQ(Lue(q).VoeuProfesseur, V::PasRencontre) << q;
    EXPECT_FALSE(Lue(q).EstIndispensable) << q;
  }
}

// The unknown class or session is refused; the rights the declaration
// gives: a whole session's refresh is an administrator's.
TEST_F(Generation, RefusEtDroits) {
  EXPECT_NE(Refus([&] { R->ActualiserDeSession(9999); }), "(rien)");
  EXPECT_NE(Refus([&] { R->ActualiserDeClassePourSession(9999, Gen); }), "(rien)");
  EXPECT_NE(Refus([&] { R->ActualiserDeClassePourSession(A3, 9999); }), "(rien)");
  EXPECT_EQ(B()->XiRencontre()->NbArticles(), 0);
}

// Who asks a wish or a validation: a teacher for his own meetings only, an
// administrator (a teacher with the right too) or a staff member for any;
// the generation a teacher starts still marks another, absent teacher's
// meetings. A refusal writes nothing.
TEST_F(Generation, DemandeurDesVoeuxEtValidations) {
  using essai_connexion::TGenreConnexion;
  using essai_connexion::TSousConnexion;
  const uint32_t q = Rencontre(T, X);
  const uint32_t LIdentT = B()->XiProfesseur()->GetIdent(T);
  const uint32_t LIdentU = B()->XiProfesseur()->GetIdent(U);
  const std::vector<uint32_t> LTableau{q};
  const std::string LMessage = "Un professeur ne modifie les voeux que de ses propres rencontres";
  const std::string LMessageTableau = "Erreur(s) lors de la modification d'un tableau d'articles";
  struct Operation {
    const char* Nom;
    std::function<void()> Faire;
    std::string Refus;
  };
  const Operation LOperations[] = {
      {"voeu famille", [&] { R->ModifierVoeuEleve(q, V::Indispensable); }, LMessage},
      {"voeu prof", [&] { R->ModifierVoeuProfesseur(q, V::Facultatif); }, LMessage},
      {"voeu et validation", [&] { R->ModifierVoeuProfesseurEtValidation(q, V::Facultatif); },
       LMessage},
      {"validation", [&] { R->ModifierValidationVoeuProf(q, true); }, LMessage},
      {"voeux et validations",
       [&] {
         R->ModifierVoeuProfesseurEtValidationTableau(LTableau, V::Indispensable, Gen,
                                                      OOT_AnnulerSiErreur);
       },
       LMessageTableau},
      {"validations",
       [&] { R->ModifierValidationVoeuEleveTableau(LTableau, true, OOT_AnnulerSiErreur); },
       LMessageTableau},
  };
  struct Cas {
    const char* Nom;
    TGenreConnexion Genre;
    uint32_t Ident;
    bool Administrateur;
    bool Accepte;
  };
  const Cas LCas[] = {
      {"son professeur", TGenreConnexion::Professeur, LIdentT, false, true},
      {"un autre professeur", TGenreConnexion::Professeur, LIdentU, false, false},
      {"un professeur administrateur", TGenreConnexion::Professeur, LIdentU, true, true},
      {"un administrateur", TGenreConnexion::Utilisateur, 0, false, true},
      {"un membre du personnel", TGenreConnexion::Personnel, 0, false, true},
  };
  for (const Cas& c : LCas)
    for (const Operation& o : LOperations) {
      SCOPED_TRACE(std::string(c.Nom) + ", " + o.Nom);
      const TypeRencontre LAvant = Lue(q);
      TSousConnexion LConnexion(c.Genre, c.Ident, c.Administrateur);
      const std::string LRefus = Refus(o.Faire);
      if (c.Accepte) {
        EXPECT_EQ(LRefus, "(rien)");
      } else {
        EXPECT_EQ(LRefus, o.Refus);
        const TypeRencontre& LApres = Lue(q);
        EXPECT_EQ(LApres.VoeuEleve, LAvant.VoeuEleve);
        EXPECT_EQ(LApres.VoeuProfesseur, LAvant.VoeuProfesseur);
        EXPECT_EQ(LApres.ValidationVoeuEleve, LAvant.ValidationVoeuEleve);
        EXPECT_EQ(LApres.ValidationVoeuProf, LAvant.ValidationVoeuProf);
      }
    }
  R->Supprimer(q);
  R->MAJDElevePourSession(X, Gen, 3);
  AbsentLeJour(T);
  ModifierSession([](TypeSessionRencontre& s) { s.SansProfesseurAbsent = true; });
  {
    TSousConnexion LConnexion(TGenreConnexion::Professeur, LIdentU, false);
    R->MAJDElevePourSession(X, Gen, 3);
  }
  const std::vector<uint32_t> l = B()->XiRencontre()->ListerParEleveEtSession(X, Gen);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(Lue(l[0]).VoeuProfesseur, V::PasRencontre);
}

TEST(StatutsEtAnnulations, SelonLesCoursExceptionnels) {
  TypeStatutsCours s;
  TypeCausesAnnulationCours a;
  TInternesServiceRencontre::DeterminerStatutsCoursEtAnnulationsPrisEnCompte(false, s, a);
  EXPECT_EQ(s, TypeStatutsCours{TypeStatutCours::EnseignementNormal});
  EXPECT_EQ(a, TypeCausesAnnulationCours{});
  TInternesServiceRencontre::DeterminerStatutsCoursEtAnnulationsPrisEnCompte(true, s, a);
  EXPECT_EQ(s, (TypeStatutsCours{
                   TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement,
                   TypeStatutCours::EnseignementAnnule, TypeStatutCours::EnseignementHistorique}));
  EXPECT_FALSE(a.Contient(cacJourFerie));
  EXPECT_TRUE(a.Contient(cacAbsence));
  EXPECT_TRUE(a.Contient(cacMalveroSuperposition));
}

}  // namespace
}  // namespace essai_rencontres
}  // namespace tessaron
