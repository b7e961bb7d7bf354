// The teaching-team queries of the school base: the weeks a course counts
// for its teacher, lost weeks, a teacher reached twice for one course, the
// reserved teachers, head teachers and co-teachers of grading services.
#include <gtest/gtest.h>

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

TypeDomaine Semaines(int32_t ADe, int32_t AA) {
  TypeDomaine d;
  d.AjouterIntervalle(ADe, AA);
  return d;
}

class EquipePedagogique : public TEcoleNotationEssai {
 protected:
  // Five days of eight one-hour places.
  EquipePedagogique() {
    TypeParametresGrilleNouvelleBase g;
    g.InitSelonPays();
    g.JoursOuvres = {true, true, true, true, true, false, false};
    g.PlacesParSequence = 1;
    g.SequencesParJour = 8;
    g.DureeSequence = TypeDuree(1.0 / 24);
    Base->InitialiserParametres(g);
    Base->ParametresAnnee()->SetPremiereDate(KDebut);
    Base->ParametresAnnee()->SetDerniereDate(KFin);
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
    c.Duree = 2;
    c.Place = 0;
    c.DomaineCours = c.DomainePotentiel = ASemaines;
    c.Etat = TypeEtatCours::Pose;
    const uint32_t n = Refs.Creer(Base->XiCours(), c);
    c = Base->XiCours()->Article(n);
    c.NumeroCoursPere = n;
    Base->XiCours()->Modifier(n, c);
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
  void Annuler(uint32_t ACours, const TypeDomaine& ASemaines) {
    Creer(Base->XiAnnulationCours(), [&](TypeAnnulationCours& a) {
      a.NumeroCours = ACours;
      a.GenreCauseAnnulation = cacManuelle;
      a.DomaineAnnulation = ASemaines;
    });
  }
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
  TListeCoursProfDomaine LCompte;
  EXPECT_EQ(Liste(Equipe(G::Classe, a, true, false, false, &LCompte)), V{t});
  TypeDomaine LAttendu = Semaines(1, 2);
  LAttendu.AjouterIntervalle(5, 10);
  EXPECT_EQ(LCompte.DomainePourLeProfesseurEtLeCours(c, t), LAttendu);
  EXPECT_EQ(Durees.NumerosRessource(), V{t});
  EXPECT_EQ(Liste(Equipe(G::Classe, b, true, false, false)), V{});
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
  Base->XiProfesseur()->SetNumeroProfesseurVide(LVide);
  Cours(Semaines(1, 10), {R(G::Classe, a), R(G::Professeur, LVide)});
  Creer(Base->XiRelationClassePP(), [&](TypeRelationClassePP& r) {
    r.NumeroClasse = a;
    r.NumeroProfesseur = LPP;
  });
  const uint32_t s = ServiceMatiere(u"Français", a, 0, LResp);
  TypeService LService = Base->XiService()->Article(s);
  LService.EstEnCoEnseignement = true;
  Base->XiService()->Modifier(s, LService);
  SousService(s, u"Oral", LCo);
  EXPECT_EQ(Liste(Equipe(G::Classe, a, false, false, false)), V{LPP});
  EXPECT_EQ(Liste(Equipe(G::Classe, a, false, false, true)), (V{LPP, LResp, LCo}));
  EXPECT_EQ(Liste(Q()->EnsembleEquipePedagogiqueDeLaClasse(a, KStatuts, false, false, true)),
            (V{LResp, LCo}));
  EXPECT_EQ(Liste(Q()->EnsembleCollegues({a}, KStatuts, LResp, false, true, true, Semaines(1, 52))),
            (V{LPP, LCo}));
}

}  // namespace
}  // namespace requetes_equipe_pedagogique_test
}  // namespace tessaron
