// The forecast services (defaults, durations, father chains, alignments,
// filters), the alignments and the links of sons to fathers, with looping
// data.
#include <gtest/gtest.h>

#include "school/model/timetable/tests/BasePrevisionnelEssai.h"

namespace tessaron {

namespace table_sco_service_previsionnel_test {

using namespace base_previsionnel_essai;

// Checks the forecast services, their alignments and the links between fathers and sons, including
// chains that loop. The father of a service is held twice: in the service row, which the search
// for the root climbs, and in a link row, which the sets of sons follow. The helpers can write
// either side alone or both, so a test chooses which of them loops. Sets are copied to a vector in
// the order they are walked, so a comparison checks their order as well as their content.
std::vector<uint32_t> ValeursEnsemblePrevEssai(const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> r;
  for (uint32_t n : AEnsemble) r.push_back(n);
  return r;
}

class ServicePrevisionnelTest : public ::testing::Test {
 protected:
  TBasePrevisionnelEssaiPossedee Base;
  TArticlesInitiauxPrevEssai I = CreerArticlesInitiauxPrevEssai(Base.get());
  // Services and Liens are plain pointers taken from Base, which must therefore be declared before
  // them.
  TXiServicePrevisionnel* Services = Base->Services;
  TXiRelationServicesPrevisionnels* Liens = Base->RelationsServices;
  uint32_t C1 = ClassePrevEssai(Base->ClassesPrev, u"6A");
  uint32_t C2 = ClassePrevEssai(Base->ClassesPrev, u"6B");
  uint32_t S = MatiereEssaiDN(Base->Matieres, u"MATHS");
  uint32_t T = MatiereEssaiDN(Base->Matieres, u"FRANC");

  // Zero stands for "not given" and becomes C1 or S, so a test names only the fields it cares
  // about. In return, this helper cannot make a service whose class or subject is zero.
  uint32_t Service(TServiceEssai AService) {
    if (AService.ClassePrev == 0) AService.ClassePrev = C1;
    if (AService.Matiere == 0) AService.Matiere = S;
    return ServiceEssai(Services, AService);
  }
  // A son of APere in the service table and in the links.
  uint32_t Fils(uint32_t APere, TServiceEssai AService) {
    // The father goes in the service row before creation, and the link comes afterwards because it
    // needs the number of the new son.
    AService.Pere = APere;
    const uint32_t f = Service(AService);
    Lien(APere, f);
    return f;
  }
  uint32_t Lien(uint32_t APere, uint32_t AFils) {
    TypeRelationServicesPrevisionnels r;
    r.NumeroServicePere = APere;
    r.NumeroServiceFils = AFils;
    return Liens->CreerArticle(r);
  }
  // Changes the service row only and leaves the links as they are. A loop of fathers needs this
  // second step, since a father's number is known only once its row exists.
  void ChangerPere(uint32_t AService, uint32_t APere) {
    TypeServicePrevisionnel r = Services->Article(AService);
    r.NumeroServicePere = APere;
    Services->Modifier(AService, r);
  }
  uint32_t Alignement(uint32_t AMatiere) {
    TypeAlignementPrevisionnel r;
    r.NumeroMatiere = AMatiere;
    r.Couleur = TXiAlignementPrevisionnel::CouleurAucune();
    return Base->Alignements->CreerArticle(r);
  }
  // Services refer to this row, not to the alignment itself, so the alignment of a service is
  // found in two steps.
  uint32_t AlignementMatiere(uint32_t AAlignement, uint32_t AMatiere) {
    TypeAlignementMatierePrevisionnel r;
    r.NumeroAlignementPrev = AAlignement;
    r.NumeroMatiere = AMatiere;
    return Base->AlignementsMatiere->CreerArticle(r);
  }
};

TEST_F(ServicePrevisionnelTest, NewServiceIsAFatherWithTheDefaultWeighting) {
  TypeServicePrevisionnel r;
  // These fields are first given other values, so the checks below prove that InitialiserArticle
  // resets them and does not merely leave defaults in place.
  r.NumeroDiscipline = 5;
  r.CreationManuelle = true;
  r.ModaliteDElection = TypeModaliteDElection::Extra;
  Services->InitialiserArticle(&r);
  EXPECT_TRUE(r.EstPere);
  EXPECT_FALSE(r.CreationManuelle);
  EXPECT_EQ(r.NumeroPonderation, I.PonderationDefaut);
  EXPECT_EQ(r.NumeroDiscipline, 0u);
  EXPECT_EQ(r.ModaliteDElection, TypeModaliteDElection::SansModalite);
  EXPECT_EQ(TXiAlignementPrevisionnel::CouleurAucune(), 0x1FFFFFFF);
}

TEST_F(ServicePrevisionnelTest, DurationsByKindAndActivity) {
  // The three kinds add up to 1 + 0.5 + 0.25 = 1.75.
  const uint32_t p = Service({.Classe = 1, .Dedoublee = 0.5, .Reduite = 0.25});
  EXPECT_EQ(Services->Duree(gdpClasse, p), TypeDuree(1));
  EXPECT_EQ(Services->Duree(gdpDedoublee, p), TypeDuree(0.5));
  EXPECT_EQ(Services->Duree(gdpReduite, p), TypeDuree(0.25));
  // A kind other than the three above gives the null duration instead of failing, as an absent
  // service does.
  EXPECT_EQ(Services->Duree(static_cast<TypeGenreDureePrev>(3), p), DureeNulle);
  EXPECT_EQ(Services->Duree(gdpClasse, 999), DureeNulle);
  EXPECT_EQ(Services->DureeTotale(p), TypeDuree(1.75));
  EXPECT_EQ(Services->DureeTotale(999), DureeNulle);
  EXPECT_FALSE(Services->EstPereActifAvecDuree(999));

  struct TCas {
    const char* Nom;
    bool EstPere, Regroupement, Desactive;
    double Duree;
    bool AUneDuree, Actif, PereActif;
  };
  // The three answers do not follow from one another. A father never counts as having a duration
  // by itself, a deactivated son keeps its duration but is not active, and a regroupement with one
  // hour gets false three times.
  const TCas LCas[] = {
      {"son", false, false, false, 1, true, true, false},
      {"son without duration", false, false, false, 0, false, false, false},
      {"deactivated son", false, false, true, 1, true, false, false},
      {"father", true, false, false, 1, false, false, true},
      {"father without duration", true, false, false, 0, false, false, false},
      {"regroupement", true, true, false, 1, false, false, false},
      {"deactivated father", true, false, true, 1, false, false, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TypeServicePrevisionnel r;
    Services->InitialiserArticle(&r);
    r.EstPere = c.EstPere;
    r.EstRegroupement = c.Regroupement;
    r.Desactive = c.Desactive;
    // Only the reduced hours are filled, so one kind that is not null is enough to make a
    // duration.
    r.DureeReduite = TypeDuree(c.Duree);
    EXPECT_EQ(TXiServicePrevisionnel::AUneDuree(r), c.AUneDuree);
    EXPECT_EQ(TXiServicePrevisionnel::EstActifAvecDuree(r), c.Actif);
    EXPECT_EQ(TXiServicePrevisionnel::EstPereActifAvecDureeEnreg(r), c.PereActif);
  }
}

TEST_F(ServicePrevisionnelTest, RootOfFatherChains) {
  const uint32_t p = Service({});
  const uint32_t f = Service({.Pere = p});
  const uint32_t g = Service({.Pere = f});
  const uint32_t o = Service({});
  // A service made without a father is its own root, as p shows. Setting the father to zero
  // afterwards gives a chain that ends on nothing, so neither o nor its son x has a root.
  ChangerPere(o, 0);
  const uint32_t x = Service({.Pere = o});
  struct TCas {
    uint32_t Service, Racine;
  };
  for (const TCas& c :
       {TCas{p, p}, TCas{f, p}, TCas{g, p}, TCas{o, 0}, TCas{x, 0}, TCas{999, 0}, TCas{0, 0}}) {
    SCOPED_TRACE(testing::Message() << "service " << c.Service);
    EXPECT_EQ(Services->Racine(c.Service), c.Racine);
    // The test on zero is needed for the last case: service 0 has root 0, and equality alone would
    // make it a root.
    EXPECT_EQ(Services->EstRacine(c.Service), c.Service != 0 && c.Service == c.Racine);
  }

  // Two services each other's father, and a longer loop below a row: no
  // root, and the climb ends.
  ChangerPere(p, f);
  EXPECT_EQ(Services->Racine(p), 0u);
  EXPECT_EQ(Services->Racine(f), 0u);
  EXPECT_EQ(Services->Racine(g), 0u);
  EXPECT_FALSE(Services->EstRacine(p));
  // This replaces f as the father of p, and the loop becomes g -> f -> p -> g, three rows long.
  ChangerPere(p, g);
  EXPECT_EQ(Services->Racine(g), 0u);
}

TEST_F(ServicePrevisionnelTest, ClassServicesFilteredToFathers) {
  // Created first but listed last, because its subject T comes after S.
  const uint32_t p = Service({.Matiere = T});
  const uint32_t f = Service({.Pere = p});
  const uint32_t q = Service({});
  const uint32_t e = Service({});
  TypeServicePrevisionnel r = Services->Article(e);
  r.NumeroServicePere = q;  // a father that is not its own father
  Services->Modifier(e, r);
  // A service of another class, which must appear in neither list below.
  Service({.ClassePrev = C2});
  // By subject, then by number.
  EXPECT_EQ(Services->ListerParClassePrevFiltre(C1, false), (std::vector<uint32_t>{f, q, e, p}));
  // Two rows drop out for different reasons: f is a son, and e, though still a father, has q above
  // it.
  EXPECT_EQ(Services->ListerParClassePrevFiltre(C1, true), (std::vector<uint32_t>{q, p}));
  EXPECT_TRUE(Services->ListerParClassePrevFiltre(I.ClassePrevInitiale, true).empty());
}

TEST_F(ServicePrevisionnelTest, AlignedServices) {
  const uint32_t a = Alignement(S);
  const uint32_t b = Alignement(T);
  const uint32_t aS = AlignementMatiere(a, S), aT = AlignementMatiere(a, T),
                 bT = AlignementMatiere(b, T);
  EXPECT_THROW(AlignementMatiere(a, S), EExceptionCreationImpossible);
  EXPECT_THROW(AlignementMatiere(a, I.MatiereVide), EExceptionReferencementInvalide);
  // The subject comes first and the alignment second here, the reverse of the helper.
  EXPECT_EQ(Base->AlignementsMatiere->Chercher(T, a), aT);
  EXPECT_EQ(Base->AlignementsMatiere->Chercher(S, b), 0u);

  // The services of alignment a are spread over two classes and two subjects, so grouping by
  // either would not give the expected lists.
  const uint32_t s1 = Service({.AlignementMatiere = aS});
  const uint32_t s2 = Service({.ClassePrev = C2, .Matiere = T, .AlignementMatiere = aT});
  const uint32_t s3 = Service({.ClassePrev = C2, .AlignementMatiere = aS});
  const uint32_t s4 = Service({.Matiere = T, .AlignementMatiere = bT});
  const uint32_t seul = Service({});

  EXPECT_EQ(Services->ListerParAlignement(a), (std::vector<uint32_t>{s1, s2, s3}));
  EXPECT_EQ(Services->NombreParAlignement(a), 3);
  // Counts one subject of the alignment only, s1 and s3; s2 hangs on aT.
  EXPECT_EQ(Services->NombreParAlignementMatiere(aS), 2);
  EXPECT_EQ(Services->NombreParAlignement(999), 0);
  EXPECT_EQ(Services->GetNumeroAlignement(s2), a);
  EXPECT_EQ(Services->GetNumeroAlignement(seul), 0u);
  EXPECT_EQ(ValeursEnsemblePrevEssai(Services->EnsembleAlignes(s3)),
            (std::vector<uint32_t>{s1, s2, s3}));
  // The subject T also appears in alignment a through aT, but s4 belongs to b and stays alone.
  EXPECT_EQ(ValeursEnsemblePrevEssai(Services->EnsembleAlignes(s4)), (std::vector<uint32_t>{s4}));
  // A service without alignment is aligned with itself only, not with the others that have none;
  // an absent service gives an empty set.
  EXPECT_EQ(ValeursEnsemblePrevEssai(Services->EnsembleAlignes(seul)),
            (std::vector<uint32_t>{seul}));
  EXPECT_EQ(Services->EnsembleAlignes(999).Count(), 0);
}

TEST_F(ServicePrevisionnelTest, SonsOfAFather) {
  const uint32_t p = Service({});
  const uint32_t f1 = Fils(p, {.Classe = 1, .Reduite = 0.5, .Manuel = true});
  const uint32_t f2 = Fils(p, {.Classe = 2});
  const uint32_t g = Fils(f2, {.Classe = 4});
  const uint32_t sf = Fils(p, {.Classe = 8});  // a son that is a father: not summed
  TypeServicePrevisionnel r = Services->Article(sf);
  r.EstPere = true;
  Services->Modifier(sf, r);

  // A son has one father at most in the links: f1 already hangs on p.
  EXPECT_THROW(Lien(f2, f1), EExceptionCreationImpossible);
  EXPECT_EQ(Liens->GetPere(g), f2);
  EXPECT_EQ(Liens->GetPere(p), 0u);
  EXPECT_EQ(ValeursEnsemblePrevEssai(Liens->EnsembleFils(p, false)),
            (std::vector<uint32_t>{f1, f2, sf}));
  // With true the descent goes on below the sons and adds g, the son of f2. Without it only the
  // direct sons come, sf included although it is a father.
  EXPECT_EQ(ValeursEnsemblePrevEssai(Liens->EnsembleFils(p, true)),
            (std::vector<uint32_t>{f1, f2, g, sf}));
  EXPECT_EQ(Liens->EnsembleFils(g, true).Count(), 0);

  // 1 + 2 = 3: the 4 hours of g are one level too deep and the 8 of sf belong to a father. As each
  // son has a different power of two, a wrong choice of rows would change the sum.
  EXPECT_EQ(Liens->SommeDureesFils(p, gdpClasse), TypeDuree(3));
  EXPECT_EQ(Liens->SommeDureesFils(p, gdpReduite), TypeDuree(0.5));
  EXPECT_EQ(Liens->SommeDureesFils(f2, gdpClasse), DureeNulle);  // not a father
  uint32_t LFils = 77;
  EXPECT_TRUE(Liens->PremierFilsAvecDuree(p, gdpClasse, LFils));
  EXPECT_EQ(LFils, f2);  // f1 was created by hand
  // Only f1 has reduced hours and it does not count. LFils still holds f2 from the previous call,
  // so the zero below shows that a failed search resets it.
  EXPECT_FALSE(Liens->PremierFilsAvecDuree(p, gdpReduite, LFils));
  EXPECT_EQ(LFils, 0u);
  EXPECT_FALSE(Liens->AucunFilsManuel(p));
  // False does not mean that a manual son exists: g is not manual, but f2 is not a father.
  EXPECT_FALSE(Liens->AucunFilsManuel(f2));

  const uint32_t q = Service({});
  // A father without sons has no manual son, so the answer is true.
  EXPECT_TRUE(Liens->AucunFilsManuel(q));
  Fils(q, {.Classe = 1});
  EXPECT_TRUE(Liens->AucunFilsManuel(q));

  // A regroupement sums nothing and has no first son.
  const uint32_t rg = Service({.Regroupement = true});
  Fils(rg, {.Classe = 1});
  EXPECT_EQ(Liens->SommeDureesFils(rg, gdpClasse), DureeNulle);
  EXPECT_FALSE(Liens->PremierFilsAvecDuree(rg, gdpClasse, LFils));
  EXPECT_FALSE(Liens->AucunFilsManuel(rg));
}

TEST_F(ServicePrevisionnelTest, LoopingLinksEnd) {
  const uint32_t a = Service({});
  const uint32_t b = Fils(a, {});
  const uint32_t c = Fils(b, {});
  // Accepted because a had no father in the links yet. The descent from a meets a again, includes
  // it once and stops.
  Lien(c, a);  // a -> b -> c -> a
  EXPECT_EQ(ValeursEnsemblePrevEssai(Liens->EnsembleFils(a, true)),
            (std::vector<uint32_t>{a, b, c}));
  EXPECT_EQ(ValeursEnsemblePrevEssai(Liens->EnsembleFils(b, false)), (std::vector<uint32_t>{c}));

  // Two services each other's father.
  const uint32_t x = Service({});
  const uint32_t y = Fils(x, {});
  // Both sides must loop here: the set of sons follows the links, while the root climbs the
  // fathers in the service rows that the next line changes.
  Lien(y, x);
  ChangerPere(x, y);
  EXPECT_EQ(ValeursEnsemblePrevEssai(Liens->EnsembleFils(x, true)), (std::vector<uint32_t>{x, y}));
  EXPECT_EQ(Services->Racine(x), 0u);
}

}  // namespace table_sco_service_previsionnel_test

}  // namespace tessaron
