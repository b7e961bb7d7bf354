// The resource occupation cache of the school base over the base's own
// resource, course-of-resource and absence queries: on a small school, each
// resource's occupation, placed lengths and a teacher's half-days of
// absence from the cache equal those computed from the queries and tables
// directly, before and after a course gains a resource.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesRessource.h"

namespace tessaron {
namespace {

using G = TypeGenreRessource;

TypeDomaine SemainesOccupationSco(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine d;
  d.AjouterIntervalle(APremiere, ADerniere);
  return d;
}

// Five worked days of eight one-hour places, lunch on places 3 and 4, a
// year of 42 weeks from Monday 1 September 2025. Teachers T1 and T2; class
// C with parts A and B of one partition; group GA of part A; rooms S1 and
// S2 in the room group SG, and room S3 alone.
class OccupationBaseSco : public ::testing::Test {
 protected:
  OccupationBaseSco() {
    TypeParametresGrilleNouvelleBase g;
    g.InitSelonPays();
    g.JoursOuvres = {true, true, true, true, true, false, false};
    g.PremierJourSemaine = 2;
    g.PlacesParSequence = 1;
    g.SequencesParJour = 8;
    g.DureeSequence = TypeDuree(1.0 / 24);
    Base->InitialiserParametres(g);
    Base->ParametresGrille()->SetDebutDemiPension(3);
    Base->ParametresGrille()->SetFinDemiPension(5);
    Base->ParametresAnnee()->SetPremiereDate(EncoderDate(2025, 9, 1));
    Base->ParametresAnnee()->SetDerniereDate(EncoderDate(2025, 9, 1) + (7.0 * 42 - 1));
    // The rows of a valid course are the shared ones.
    const TypeCours LCours = Base.CoursValide();
    Refs.Utiliser(Base->XiAlternance(), LCours.NumeroAlternance);
    Refs.Utiliser(Base->XiMatiere(), LCours.NumeroMatiere);
    Refs.Utiliser(Base->XiModalite(), LCours.NumeroModalite);
    Refs.Utiliser(Base->XiPonderation(), LCours.NumeroPonderation);

    T1 = Professeur(u"T1");
    T2 = Professeur(u"T2");
    TypeClasse c;
    Base->XiClasse()->ValeursParDefaut(c);
    c.Nom = u"C";
    C = Refs.Creer(Base->XiClasse(), c);
    TypePartition n;
    Base->XiPartition()->ValeursParDefaut(n);
    n.NumeroClasse = C;
    n.Nom = u"PN";
    const uint32_t LPartition = Refs.Creer(Base->XiPartition(), n);
    A = Partie(LPartition, u"A");
    B = Partie(LPartition, u"B");
    TypeGroupe r;
    Base->XiGroupe()->ValeursParDefaut(r);
    r.NomKIV = u"GA";
    r.NomMALVERO = u"GA";
    GA = Refs.Creer(Base->XiGroupe(), r);
    TypeRelationGroupeComposante k;
    Base->XiRelationGroupeComposante()->ValeursParDefaut(k);
    k.NumeroGroupe = GA;
    k.GenreComposante = G::PartieDivision;
    k.NumeroComposante = A;
    Refs.Creer(Base->XiRelationGroupeComposante(), k);
    TypeSite s;
    Base->XiSite()->ValeursParDefaut(s);
    s.Nom = u"SITE";
    FSite = Refs.Creer(Base->XiSite(), s);
    S1 = Salle(u"S1");
    S2 = Salle(u"S2");
    S3 = Salle(u"S3");
    SG = Salle(u"SG");
    for (uint32_t x : {S1, S2}) {
      TypeRelationSalles m;
      Base->XiRelationSalles()->ValeursParDefaut(m);
      m.NumeroGroupe = SG;
      m.NumeroSalle = x;
      Refs.Creer(Base->XiRelationSalles(), m);
    }
  }

  uint32_t Professeur(const char16_t* ANom) {
    TypeProfesseur r;
    Base->XiProfesseur()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.NombreDOccurences = 1;
    return Refs.Creer(Base->XiProfesseur(), r);
  }
  uint32_t Partie(uint32_t APartition, const char16_t* ANom) {
    TypePartieDeClasse r;
    Base->XiPartieDeClasse()->ValeursParDefaut(r);
    r.NumeroClasse = C;
    r.NumeroPartition = APartition;
    r.Nom = ANom;
    return Refs.Creer(Base->XiPartieDeClasse(), r);
  }
  uint32_t Salle(const char16_t* ANom) {
    TypeSalle r;
    Base->XiSalle()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.NumeroSite = FSite;
    r.NombreDOccurences = 1;
    return Refs.Creer(Base->XiSalle(), r);
  }

  // A course at APlace of ADuree places over AWeeks; its own father unless
  // APere names one.
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                 TypeEtatCours AEtat = TypeEtatCours::Pose,
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
    TypeCours c = Base.CoursValide();
    c.Place = APlace;
    c.Duree = ADuree;
    c.DomaineCours = ASemaines;
    c.DomainePotentiel = ASemaines;
    c.Etat = AEtat;
    c.StatutCours = AStatut;
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    const uint32_t n = Refs.Creer(Base->XiCours(), c);
    if (AParente != TypeParenteCours::CoursFils) {
      c = Base->XiCours()->Article(n);
      c.NumeroCoursPere = n;
      Base->XiCours()->Modifier(n, c);
    }
    return n;
  }
  void Relier(uint32_t ACours, G AGenre, uint32_t ARessource, const TypeDomaine& ADomaine) {
    const TypeCours& c = Base->XiCours()->Article(ACours);
    TypeRelationCoursRessource r;
    Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    r.NumeroAlternance = c.NumeroAlternance;
    r.NumeroMatiere = c.NumeroMatiere;
    r.NumeroPonderation = c.NumeroPonderation;
    Refs.Creer(Base->XiRelationCoursRessource(), r);
  }
  void Absence(uint32_t AProfesseur, uint32_t ADebut, uint32_t AFin) {
    if (FMotif == 0) {
      TypeMotifAbsenceRessource m;
      Base->XiMotifAbsenceRessource()->ValeursParDefaut(m);
      m.Libelle = u"Maladie";
      FMotif = Refs.Creer(Base->XiMotifAbsenceRessource(), m);
    }
    TypeAbsenceRessource a;
    Base->XiAbsenceRessource()->ValeursParDefaut(a);
    a.GenreRessource = G::Professeur;
    a.NumeroRessource = AProfesseur;
    a.NumeroMotif = FMotif;
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    Refs.Creer(Base->XiAbsenceRessource(), a);
  }

  // The occupation from the queries: over the resources linked to the
  // resource (rooms of its room group for a room), the normal courses that
  // are not fathers with a relation meeting ADomaine, each once, in
  // increasing number.
  TypeDuree OccupationDirecte(G AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) const {
    TypeListeGenreRessourceEtNumero LLiees;
    Base->RequetesRessource()->RessourcesLiees(TypeDateEffet{}, AGenre, ANumero, false, false,
                                               false, AGenre == G::Salle, LLiees);
    const TypeDomaine LToutes = TypeDomaine::DepuisValeur(TypeDomaine::Masque);
    TXiRelationCoursRessource& t = *Base->XiRelationCoursRessource();
    TypeDuree r;
    for (const TypeGenreRessourceEtNumero& l : LLiees) {
      std::vector<uint32_t> LCours;
      for (uint32_t n : t) {
        const TypeRelationCoursRessource& x = t.Article(n);
        if (x.GenreRessource != l.Genre || x.NumeroRessource != l.Numero) continue;
        if ((x.DomaineRelation * ADomaine).EstVide()) continue;
        const TypeCours& c = Base->XiCours()->Article(x.NumeroCours);
        if (c.StatutCours == TypeStatutCours::EnseignementNormal &&
            c.Parente != TypeParenteCours::CoursPere)
          LCours.push_back(x.NumeroCours);
      }
      std::sort(LCours.begin(), LCours.end());
      LCours.erase(std::unique(LCours.begin(), LCours.end()), LCours.end());
      for (uint32_t c : LCours)
        r = r + Base->RequetesCoursDeRessource()->DureeOccupationCours(
                    TypeDateEffet{}, c, l.Genre, l.Numero,
                    Base->ParametresGrille()->DureeDePlaces(Base->XiCours()->GetDuree(c)), ADomaine,
                    LToutes, -1);
    }
    return r;
  }
  // The places of the resource's own placed normal courses (not fathers)
  // in the week.
  uint32_t DureePlaceeDirecte(G AGenre, uint32_t ANumero, int32_t ASemaine) const {
    TXiRelationCoursRessource& t = *Base->XiRelationCoursRessource();
    std::vector<uint32_t> LCours;
    for (uint32_t n : t) {
      const TypeRelationCoursRessource& x = t.Article(n);
      if (x.GenreRessource == AGenre && x.NumeroRessource == ANumero)
        LCours.push_back(x.NumeroCours);
    }
    std::sort(LCours.begin(), LCours.end());
    LCours.erase(std::unique(LCours.begin(), LCours.end()), LCours.end());
    uint32_t r = 0;
    for (uint32_t n : LCours) {
      const TypeCours& c = Base->XiCours()->Article(n);
      if (c.StatutCours == TypeStatutCours::EnseignementNormal &&
          c.Parente != TypeParenteCours::CoursPere &&
          (c.Etat == TypeEtatCours::Pose || c.Etat == TypeEtatCours::Impose) &&
          c.DomaineCours.Contient(ASemaine))
        r += c.Duree;
    }
    return r;
  }
  int32_t DemiJourneesDirectes(uint32_t AProfesseur) const {
    TypeEnsembleCardinal m, a;
    Base->RequetesAbsenceRessource()->DemiJourneesDAbsenceDeProfesseur(AProfesseur, m, a);
    return m.Count() + a.Count();
  }

  struct TRessourceOccupation {
    G Genre;
    uint32_t Numero;
    const char* Nom;
  };
  std::vector<TRessourceOccupation> Ressources() const {
    return {{G::Professeur, T1, "T1"},   {G::Professeur, T2, "T2"},   {G::Classe, C, "C"},
            {G::PartieDivision, A, "A"}, {G::PartieDivision, B, "B"}, {G::Groupe, GA, "GA"},
            {G::Salle, S1, "S1"},        {G::Salle, S2, "S2"},        {G::Salle, S3, "S3"},
            {G::Salle, SG, "SG"}};
  }

  // Every resource's figures from the cache against the direct ones, the
  // occupation over AD.
  void VerifierCache(const char* AEtape, const TypeDomaine& AD) {
    TRequetesCacheRessourceOccupation& q = *Base->RequetesCacheRessourceOccupation();
    for (const TRessourceOccupation& r : Ressources()) {
      TypeDuree d;
      q.OccupationRessource(r.Genre, r.Numero, d, AD);
      EXPECT_EQ(static_cast<double>(d),
                static_cast<double>(OccupationDirecte(r.Genre, r.Numero, AD)))
          << AEtape << " " << r.Nom << " over " << AD.NombreSemaines() << " weeks";
    }
    for (const TRessourceOccupation& r : Ressources())
      for (int32_t w : {1, 15, 21, 40, 41})
        EXPECT_EQ(q.DureePlaceeRessource(r.Genre, r.Numero, w),
                  DureePlaceeDirecte(r.Genre, r.Numero, w))
            << AEtape << " " << r.Nom << " week " << w;
    for (uint32_t p : {T1, T2})
      EXPECT_EQ(q.NbDemiJourneesAbsenceProfesseur(p), DemiJourneesDirectes(p))
          << AEtape << " teacher " << p;
  }

  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  uint32_t T1 = 0, T2 = 0, C = 0, A = 0, B = 0, GA = 0, S1 = 0, S2 = 0, S3 = 0, SG = 0;

 private:
  uint32_t FSite = 0;
  uint32_t FMotif = 0;
};

TEST_F(OccupationBaseSco, LeCacheDeLaBaseRepondCommeLesRequetesDeLaBase) {
  const TypeDomaine LAnnee = SemainesOccupationSco(1, 40);
  const TypeDomaine LMoitie = SemainesOccupationSco(1, 20);
  // T1 and class C, two places in room S1 all year.
  const uint32_t LCoursC = Cours(0, 2, LAnnee);
  Relier(LCoursC, G::Professeur, T1, LAnnee);
  Relier(LCoursC, G::Classe, C, LAnnee);
  Relier(LCoursC, G::Salle, S1, LAnnee);
  // T1 and part A, one place in the room group, its relations over half the
  // year; not placed.
  const uint32_t LCoursA = Cours(9, 1, LAnnee, TypeEtatCours::APoser);
  Relier(LCoursA, G::Professeur, T1, LMoitie);
  Relier(LCoursA, G::PartieDivision, A, LMoitie);
  Relier(LCoursA, G::Salle, SG, LMoitie);
  // T2 and group GA over weeks 21 to 40 in room S2.
  const uint32_t LCoursGA = Cours(17, 1, SemainesOccupationSco(21, 40));
  Relier(LCoursGA, G::Professeur, T2, SemainesOccupationSco(21, 40));
  Relier(LCoursGA, G::Groupe, GA, SemainesOccupationSco(21, 40));
  Relier(LCoursGA, G::Salle, S2, SemainesOccupationSco(21, 40));
  // A father of part B with one son; a cancelled course of T2 in S3.
  const uint32_t LPere = Cours(25, 2, LAnnee, TypeEtatCours::Pose,
                               TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
  Relier(LPere, G::PartieDivision, B, LAnnee);
  const uint32_t LFils =
      Cours(25, 1, LAnnee, TypeEtatCours::Pose, TypeStatutCours::EnseignementNormal,
            TypeParenteCours::CoursFils, LPere);
  Relier(LFils, G::PartieDivision, B, LAnnee);
  Relier(LFils, G::Salle, S3, LAnnee);
  const uint32_t LAnnule =
      Cours(33, 2, LAnnee, TypeEtatCours::Pose, TypeStatutCours::EnseignementAnnule);
  Relier(LAnnule, G::Professeur, T2, LAnnee);
  Relier(LAnnule, G::Salle, S3, LAnnee);
  // T1 absent all of Monday of week 1 and on Tuesday's first two places;
  // T2 on a Saturday, not worked.
  Absence(T1, 0, 7);
  Absence(T1, 8, 9);
  Absence(T2, 40, 47);

  // Figures known beforehand, so that agreement is not agreement on zero.
  TRequetesCacheRessourceOccupation& q = *Base->RequetesCacheRessourceOccupation();
  TypeDuree d;
  q.OccupationRessource(G::Classe, C, d, LAnnee);
  EXPECT_DOUBLE_EQ(static_cast<double>(d), 2.0 / 24) << "two places every week";
  q.OccupationRessource(G::PartieDivision, B, d, LAnnee);
  EXPECT_DOUBLE_EQ(static_cast<double>(d), 1.0 / 24) << "the son counts, not the father";
  EXPECT_EQ(q.DureePlaceeRessource(G::Professeur, T1, 3), 2u)
      << "the unplaced course does not count";
  EXPECT_EQ(q.DureePlaceeRessource(G::Salle, S3, 3), 1u) << "the cancelled course does not count";
  EXPECT_EQ(q.NbDemiJourneesAbsenceProfesseur(T1), 3);
  EXPECT_EQ(q.NbDemiJourneesAbsenceProfesseur(T2), 0);

  VerifierCache("first", LMoitie);
  VerifierCache("first", LAnnee);
  // The cache keeps its figures until told: S3 and part B join the course
  // of class C, whose resources are then invalidated.
  Relier(LCoursC, G::Salle, S3, LAnnee);
  Relier(LCoursC, G::PartieDivision, B, LMoitie);
  q.InvaliderRessourcesDuCours(LCoursC, KToutesInfosROC);
  VerifierCache("after the change", LAnnee);
  q.OccupationRessource(G::Salle, S3, d, LAnnee);
  EXPECT_DOUBLE_EQ(static_cast<double>(d), 3.0 / 24);
}

}  // namespace
}  // namespace tessaron
