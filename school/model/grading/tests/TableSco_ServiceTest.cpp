// The grading services' tree: roots, sub-services seen from a part service,
// resources, co-teachers, attachments and the services of a teacher, over
// one small tree of a class and of a group split across two classes.
#include <gtest/gtest.h>

#include <vector>

#include "database/BaseXi.h"
#include "essais/CasTableEssai.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_SousMatiere.h"

namespace tessaron {

namespace table_sco_service_test {

class TBaseServicesEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseServicesEssai, TBaseXi)
  TBaseServicesEssai() : TBaseXi(0) {}
  void CreerTables() override {
    // The seven linked tables are null, so the tests can use numbers of subjects, classes, groups
    // and teachers that have no records. The settings table is linked to the services but not to
    // any periods, for the same reason.
    Services =
        CreerNonCompte<TXiService>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    Reglages = CreerNonCompte<TXiRelationPeriodeNotationService>(nullptr, Services);
    AjouterTable(Services);
    AjouterTable(Reglages);
  }
  TXiService* Services = nullptr;
  TXiRelationPeriodeNotationService* Reglages = nullptr;

 protected:
  ~TBaseServicesEssai() override = default;
};

// Copies a set into a vector, in the set's own order of iteration, so that it can be compared with
// a literal list.
std::vector<uint32_t> Elements(const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> r;
  for (uint32_t n : AEnsemble) r.push_back(n);
  return r;
}

// The kinds of numbers use distinct values, so a class, group, subject or teacher taken for
// another shows up in the results.
constexpr uint32_t C1 = 1, C2 = 2, G = 5, M = 10, SM1 = 20, SM2 = 21, P1 = 100, P2 = 101;

// R: the class's subject service, co-taught, with sub-service SR of P2.
// G0: the group's subject service with its parts GP1 and GP2, its
// sub-service GS and GS's part GSP1 for C1 only.
class ServiceTest : public ::testing::Test {
 protected:
  ServiceTest() : B(CreerNonCompte<TBaseServicesEssai>()), T(B->Services) {
    // Fathers are created before their children because Service asks for the father's ident. R
    // belongs to P1 and its sub-service to P2, which is what makes P2 a co-teacher.
    R = Service(GS_Matiere, M, C1, 0, P1, 0);
    TypeService r = T->Article(R);
    r.EstEnCoEnseignement = true;
    T->Modifier(R, r);
    SR = Service(GS_SousMatiere, SM1, C1, 0, P2, R);
    // Class 0 with a group means the whole group. A part carries both the group and one of its
    // classes, as GP1 and GP2 do.
    G0 = Service(GS_Matiere, M, 0, G, P1, 0);
    GP1 = Service(GS_Matiere, M, C1, G, P1, G0);
    GP2 = Service(GS_Matiere, M, C2, G, P1, G0);
    GS = Service(GS_SousMatiere, SM1, 0, G, P1, G0);
    GSP1 = Service(GS_SousMatiere, SM1, C1, G, P1, GS);
  }
  ~ServiceTest() override { B->Detruire(); }

  // APere 0: its own father.
  uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                   uint32_t AProfesseur, uint32_t APere) {
    TypeService s;
    T->InitialiserArticle(&s);
    s.GenreService = AGenre;
    s.NumeroMatiere = AMatiere;
    s.NumeroClasse = AClasse;
    s.NumeroGroupe = AGroupe;
    s.NumeroProfesseur = AProfesseur;
    const uint32_t n = T->CreerArticle(s);
    // The record is read back because its ident is needed once it exists: a root names its own
    // ident as its father. That is why the father is written in a second step, through Modifier.
    T->Lire(n, s);
    // The link holds an ident, not a record number, hence the conversion of APere.
    s.IdentServicePere = APere ? T->GetIdent(APere) : s.Ident;
    T->Modifier(n, s);
    return n;
  }

  TBaseServicesEssai* B;
  TXiService* T;
  uint32_t R, SR, G0, GP1, GP2, GS, GSP1;
};

TEST_F(ServiceTest, TheTree) {
  TypeEnsembleCardinal e;
  struct TCas {
    const char* Nom;
    // A root answers itself as its father, so the number alone doesn't show whether there is one;
    // AUnServicePere does. An unknown service answers 0.
    uint32_t Service, Racine, Pere;
    bool AUnPere;
    std::vector<uint32_t> Peres, Fils, Apparentes;
  };
  const TCas LCas[] = {
      {"own root", R, R, R, false, {}, {SR}, {SR}},
      {"a sub-service", SR, R, R, true, {R}, {}, {}},
      {"a whole-group service", G0, G0, G0, false, {}, {GP1, GP2, GS}, {GS}},
      {"a part sees the part of its class", GP1, G0, G0, true, {G0}, {}, {GSP1}},
      {"no part of the sub-service in C2", GP2, G0, G0, true, {G0}, {}, {}},
      {"two steps up", GSP1, G0, GS, true, {G0, GS}, {}, {}},
      {"missing", 999, 0, 0, false, {}, {}, {}},
  };
  // Apparentes depends on where one stands. G0 sees the sub-service GS itself, whereas its part
  // GP1, for C1, sees GSP1, the part of GS for C1. GP2, for C2, sees nothing, as GS has no part
  // there.
  for (const TCas& c : LCas) {
    EXPECT_EQ(T->GetNumeroServiceRacine(c.Service), c.Racine) << c.Nom;
    EXPECT_EQ(T->GetNumeroServicePere(c.Service), c.Pere) << c.Nom;
    EXPECT_EQ(T->AUnServicePere(c.Service), c.AUnPere) << c.Nom;
    T->EnsembleServicesPeres(c.Service, e);
    EXPECT_EQ(Elements(e), c.Peres) << c.Nom;
    T->EnsembleServicesFils(c.Service, e);
    EXPECT_EQ(Elements(e), c.Fils) << c.Nom << ": never itself";
    T->EnsembleServicesApparentes(c.Service, e);
    EXPECT_EQ(Elements(e), c.Apparentes) << c.Nom;
  }
  // SR is a child of R in the set above but isn't in this list, which holds the parts and leaves
  // out the sub-services; likewise G0 gives GP1 and GP2 without GS.
  EXPECT_EQ(T->ListerServicesFils(R), std::vector<uint32_t>{});
  EXPECT_EQ(T->ListerServicesFils(G0), (std::vector<uint32_t>{GP1, GP2}));
  // Sub-services come first, then the parts, which isn't the order of their numbers. Starting from
  // GP1, the next call climbs to the root G0 and gives the same list.
  EXPECT_EQ(T->ListerSousServicesEtFils(G0), (std::vector<uint32_t>{GS, GP1, GP2}));
  EXPECT_EQ(T->ListerSousServicesEtFilsDeLaRacine(GP1), (std::vector<uint32_t>{GS, GP1, GP2}));
  EXPECT_EQ(T->NombreSousServices(GP2), 0);

  TypeEnsembleCardinal LSelection, LReduite;
  // A service is dropped when one of its ancestors is selected, even a distant one: GSP1 goes
  // because of G0 although GS, between them, isn't selected. SR stays because R isn't selected.
  LSelection.Add({G0, GP1, GSP1, SR});
  T->ReduireEnsembleServices(LSelection, LReduite);
  EXPECT_EQ(Elements(LReduite), (std::vector<uint32_t>{SR, G0}));
  T->TousLesSousServicesDeGroupeDansClasse(e);
  // GS has no class, SR has no group and GP1 isn't a sub-service: GSP1 alone meets all three
  // conditions.
  EXPECT_EQ(Elements(e), std::vector<uint32_t>{GSP1});
}

TEST_F(ServiceTest, FathersInACycleDoNotHangTheWalk) {
  // Each of the two becomes the other's father, so the climb never reaches a root. It has to end
  // by itself, and GP1 then appears among its own ancestors, which doesn't happen in a sound tree.
  TypeService a = T->Article(GP1), b = T->Article(GP2);
  a.IdentServicePere = b.Ident;
  b.IdentServicePere = a.Ident;
  T->Modifier(GP1, a);
  T->Modifier(GP2, b);
  TypeEnsembleCardinal e;
  T->EnsembleServicesPeres(GP1, e);
  EXPECT_EQ(Elements(e), (std::vector<uint32_t>{GP1, GP2}));
}

TEST_F(ServiceTest, KeysResourcesAndLists) {
  TypeGenreRessource LGenre;
  uint32_t LRessource;
  EXPECT_TRUE(T->GetRessourceDuService(GP1, LGenre, LRessource));
  EXPECT_EQ(LGenre, TypeGenreRessource::Groupe) << "the group before the class";
  EXPECT_EQ(LRessource, G);
  EXPECT_TRUE(T->GetRessourceDuService(R, LGenre, LRessource));
  EXPECT_EQ(LGenre, TypeGenreRessource::Classe);
  EXPECT_EQ(LRessource, C1);
  // On failure both outputs are still written, with Classe and 0, so they never keep the values of
  // the previous call.
  EXPECT_FALSE(T->GetRessourceDuService(999, LGenre, LRessource));
  EXPECT_EQ(LGenre, TypeGenreRessource::Classe);
  EXPECT_EQ(LRessource, 0u);
  EXPECT_EQ(T->GetNumeroRessource(GP1, TypeGenreRessource::Classe), C1);
  // GP1 does have the teacher P1, but this method doesn't give teachers.
  EXPECT_EQ(T->GetNumeroRessource(GP1, TypeGenreRessource::Professeur), 0u);

  EXPECT_EQ(T->ChercherService(GS_Matiere, M, C2, G, P1), GP2);
  EXPECT_EQ(T->ChercherServicePartiePourClasse(G0, C2), GP2);
  // The answer is the whole-group service one step up, not the root G0.
  EXPECT_EQ(T->GetNumeroServiceEnGroupe(GSP1), GS);
  uint32_t LSous = 1;
  // Father 0 leaves the father out of the search; the other values are enough to find SR.
  EXPECT_TRUE(T->ChercherSousService(0, SM1, C1, 0, P2, LSous));
  EXPECT_EQ(LSous, SR);
  // LSous still holds SR from the call above, so the 0 checked next shows that a failed search
  // resets it.
  EXPECT_FALSE(T->ChercherSousService(R, SM2, C1, 0, P2, LSous));
  EXPECT_EQ(LSous, 0u);
  // The flag adds the parts: without it the whole-group services alone are listed, with it GP1,
  // GP2 and GSP1 join them. For a class, it brings in the group's parts that concern that class.
  EXPECT_EQ(T->ListerServicesDeGroupe(G, false), (std::vector<uint32_t>{G0, GS}));
  EXPECT_EQ(T->ListerServicesDeGroupe(G, true), (std::vector<uint32_t>{G0, GP1, GP2, GS, GSP1}));
  EXPECT_EQ(T->ListerServicesDeClasse(C1, true), (std::vector<uint32_t>{R, SR, GP1, GSP1}));
  EXPECT_EQ(T->ListerServicesMatiereDeClasse(C1, true), (std::vector<uint32_t>{R, GP1}));
  EXPECT_EQ(T->ListerServicesParMatiere(SM1, GS_SousMatiere),
            (std::vector<uint32_t>{SR, GS, GSP1}));
  // SR has the same sub-subject but belongs to P2, so it is left out.
  EXPECT_EQ(T->ListerServicesDuProfesseurDansMatiere(P1, SM1), (std::vector<uint32_t>{GS, GSP1}));

  // GP1 is attached to R: so is the group's service through its part.
  TypeService p = T->Article(GP1);
  p.IdentServiceRattachement = T->GetIdent(R);
  T->Modifier(GP1, p);
  TypeEnsembleCardinal e;
  // G0 has no attachment of its own and takes R from its part GP1. The reverse list, from R, names
  // GP1 and not G0.
  T->EnsembleServicesRattachement(G0, e);
  EXPECT_EQ(Elements(e), std::vector<uint32_t>{R});
  EXPECT_TRUE(T->AUnServiceRattachement(GP1));
  EXPECT_FALSE(T->AUnServiceRattachement(GP2));
  EXPECT_EQ(T->ListerServicesRattaches(R), std::vector<uint32_t>{GP1});
}

TEST_F(ServiceTest, TeachersAndCoTeaching) {
  TypeEnsembleCardinal e;
  // The co-teachers come from the sub-services: P2 through SR. P1, the service's own teacher,
  // isn't among them.
  T->EnsembleProfesseursCoEnseignants(R, false, e);
  EXPECT_EQ(Elements(e), std::vector<uint32_t>{P2});
  T->EnsembleProfesseursDuService(SR, e);
  // SR's record names P2 alone; P1 comes from its co-taught father.
  EXPECT_EQ(Elements(e), (std::vector<uint32_t>{P1, P2}));
  EXPECT_TRUE(T->EstCoEnseignementDuProfesseur(R, P1));
  EXPECT_FALSE(T->EstCoEnseignementDuProfesseur(R, P2));
  EXPECT_TRUE(T->EstEnCoEnseignement(SR)) << "from its father";
  // A co-taught service whose sub-services all have its own teacher.
  TypeService g = T->Article(G0);
  g.EstEnCoEnseignement = true;
  T->Modifier(G0, g);
  // The flag isn't enough: the sub-service GS belongs to P1 as well, so no other teacher is found.
  T->EnsembleProfesseursCoEnseignants(G0, false, e);
  EXPECT_EQ(Elements(e), std::vector<uint32_t>{});

  T->EnsembleServicesDuProfesseurEtCoEnseignement(P2, e);
  // P2 is the teacher of SR and reaches R through co-teaching. The next call keeps the subject
  // services, so SR drops out and R stays.
  EXPECT_EQ(Elements(e), (std::vector<uint32_t>{R, SR}));
  T->EnsembleServicesMatiereDuProfesseur(P2, e);
  EXPECT_EQ(Elements(e), std::vector<uint32_t>{R});
  // With true, the classes reached through a part of a group are left out: C1 remains thanks to R.
  // With false, C2 joins through GP2.
  T->EnsembleClassesDuProfesseur(P1, true, e);
  EXPECT_EQ(Elements(e), std::vector<uint32_t>{C1});
  T->EnsembleClassesDuProfesseur(P1, false, e);
  EXPECT_EQ(Elements(e), (std::vector<uint32_t>{C1, C2}));
  T->EnsembleGroupesDuProfesseur(P1, e);
  EXPECT_EQ(Elements(e), std::vector<uint32_t>{G});
}

TEST_F(ServiceTest, NewServicesAndTheirKey) {
  TypeService s;
  T->InitialiserArticle(&s);
  EXPECT_EQ(s.GenreService, GS_Matiere);
  // The largest 32-bit unsigned value, so a service whose order was never set compares after any
  // lower one.
  EXPECT_EQ(s.OrdreDansReleve, 4294967295u);
  EXPECT_TRUE(s.Visible && s.VisibleDansReleve && s.AfficherProfResponsable);
  EXPECT_FALSE(s.AfficherSurMatiere || s.EstPersonnalise);
  // A second root, in another subject, to serve as the other father in the first case below and as
  // a service without sub-services at the end.
  const uint32_t LAutre = Service(GS_Matiere, M + 1, C1, 0, P2, 0);
  const auto SousService = [&](uint32_t APere) {
    // Returned and called later, so the father's number is captured by copy: a reference to APere
    // would dangle once SousService has returned.
    return [=, this](TypeService& x) {
      x.GenreService = GS_SousMatiere;
      x.NumeroMatiere = SM1;
      x.NumeroClasse = C1;
      x.NumeroProfesseur = P2;
      x.IdentServicePere = T->GetIdent(APere);
    };
  };
  // The father isn't part of the key: the same genre, sub-subject, class and teacher are refused
  // under LAutre as well as under R. Subject 77 has no record but isn't checked, as no subject
  // table is linked, so that refusal comes from the father. G0 can't be deleted while its children
  // refer to it.
  const essai::TCasTable<TypeService> LCas[] = {
      {"SR again under another father",
       essai::OpCreer,
       SousService(LAutre),
       {},
       essai::IssueDoublon},
      {"SR again under its father", essai::OpCreer, SousService(R), {}, essai::IssueDoublon},
      {"a missing father",
       essai::OpCreer,
       [](TypeService& x) {
         x.NumeroMatiere = 77;
         x.IdentServicePere = 9999;
       },
       {},
       essai::IssueReferenceManquante},
      {"a father of children",
       essai::OpSupprimer,
       {},
       [this] { return G0; },
       essai::IssueReferencee},
  };
  EXPECT_EQ(essai::VerifierCasTable(*T, LCas), "");
  // Neither service had its averaging settings changed; the difference is that LAutre has no
  // sub-service.
  EXPECT_TRUE(T->EstParametrageMoyenneIncoherent(LAutre));
  EXPECT_FALSE(T->EstParametrageMoyenneIncoherent(R)) << "it has a sub-service";
}

TEST_F(ServiceTest, APartServiceTakesTheSettingsOfItsGroup) {
  TXiRelationPeriodeNotationService* t = B->Reglages;
  constexpr uint32_t KPeriode = 7;
  TypeRelationPeriodeNotationService r;
  t->InitialiserArticle(&r);
  EXPECT_TRUE(r.PeriodeActive);
  EXPECT_FALSE(r.AvecBonus);
  EXPECT_EQ(r.CoefficientService, 256);
  EXPECT_EQ(r.CoefficientNoteHaute, 256);
  EXPECT_EQ(r.CoefficientNoteBasse, 256);
  EXPECT_EQ(note::ArrondiDOctet(r.Arrondi), note::PasDArrondi);
  EXPECT_EQ(r.SeuilAcquisitionECTS, 2560);
  // The setting is given to the whole-group service alone; its parts have none of their own.
  r.NumeroService = G0;
  r.NumeroPeriodeNotation = KPeriode;
  const uint32_t LReglage = t->CreerArticle(r);
  // Falls back on the group's service when the part has no setting: GP1 gets G0's.
  // ChercherRelation looks for the exact pair and answers 0. R has neither a setting nor a group,
  // so both ways lead nowhere.
  EXPECT_EQ(t->ChercherRelationDuService(KPeriode, GP1), LReglage);
  EXPECT_EQ(t->ChercherRelation(KPeriode, GP1), 0u);
  EXPECT_EQ(t->ChercherRelationDuService(KPeriode, R), 0u);
  EXPECT_EQ(t->ListerPeriodesDuService(G0), std::vector<uint32_t>{KPeriode});
  EXPECT_EQ(t->ListerRelationsDeLaPeriode(KPeriode), std::vector<uint32_t>{LReglage});
  const essai::TCasTable<TypeRelationPeriodeNotationService> LCas[] = {
      {"a second setting of the service in the period",
       essai::OpCreer,
       [this](TypeRelationPeriodeNotationService& x) {
         x.NumeroService = G0;
         x.NumeroPeriodeNotation = KPeriode;
       },
       {},
       essai::IssueDoublon},
      {"no service",
       essai::OpCreer,
       [](TypeRelationPeriodeNotationService& x) { x.NumeroPeriodeNotation = 8; },
       {},
       essai::IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*t, LCas), "");
}

// The services with their subject tables: a sub-service's subject is its
// sub-subject's mother.
class TBaseServicesMatieresEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseServicesMatieresEssai, TBaseXi)
  TBaseServicesMatieresEssai() : TBaseXi(0) {}
  void CreerTables() override {
    // Created in the order of their dependencies: the sub-subjects take the subjects, and the
    // services take both.
    Matieres = CreerNonCompte<TXiMatiere>(nullptr, nullptr, nullptr);
    SousMatieres = CreerNonCompte<TXiSousMatiere>(Matieres);
    Services = CreerNonCompte<TXiService>(nullptr, nullptr, nullptr, Matieres, nullptr,
                                          SousMatieres, nullptr);
    AjouterTable(Matieres);
    AjouterTable(SousMatieres);
    AjouterTable(Services);
  }
  void DeclarerGenres() override {
    // NumeroMatiere points to one table or the other depending on the service's genre. These
    // declarations give the table for each genre, so a reference is checked in the right one.
    GenresAssoc()->Declarer(InfoType<TypeGenreService>(), GS_Matiere, Matieres);
    GenresAssoc()->Declarer(InfoType<TypeGenreService>(), GS_SousMatiere, SousMatieres);
  }
  TXiMatiere* Matieres = nullptr;
  TXiSousMatiere* SousMatieres = nullptr;
  TXiService* Services = nullptr;

 protected:
  ~TBaseServicesMatieresEssai() override = default;
};

TEST(ServiceMatieres, TheSubjectOfASubServiceIsItsMother) {
  TBaseServicesMatieresEssai* b = CreerNonCompte<TBaseServicesMatieresEssai>();
  TypeMatiere m;
  b->Matieres->InitialiserArticle(&m);
  m.Libelle = u"ANGLAIS";
  m.EstLVE = true;
  m.NumeroMetaMatiere = 7;
  const uint32_t M = b->Matieres->CreerArticle(m);
  // The record is reused, so each field that must differ from the first subject is set again; the
  // language flag and the meta-subject would otherwise carry over.
  m.Libelle = u"HISTOIRE";
  m.EstLVE = false;
  m.NumeroMetaMatiere = 0;
  const uint32_t H = b->Matieres->CreerArticle(m);
  TypeSousMatiere sm;
  b->SousMatieres->InitialiserArticle(&sm);
  sm.Libelle = u"ORAL";
  sm.NumeroMatiereMere = M;
  const uint32_t SM = b->SousMatieres->CreerArticle(sm);
  TXiService* t = b->Services;
  const auto Service = [t](TypeGenreService AGenre, uint32_t AMatiere) {
    TypeService s;
    t->InitialiserArticle(&s);
    s.GenreService = AGenre;
    s.NumeroMatiere = AMatiere;
    s.NumeroProfesseur = P1;
    return t->CreerArticle(s);
  };
  const uint32_t S = Service(GS_Matiere, M), SS = Service(GS_SousMatiere, SM),
                 SH = Service(GS_Matiere, H);
  struct TCas {
    uint32_t Service, Matiere, MetaMatiere;
    bool Langue;
  };
  // SS stores SM as its subject, but the answers go through SM's mother: subject M, meta-subject
  // 7, a language. An unknown service gives zeros and false.
  const TCas LCas[] = {{S, M, 7, true}, {SS, M, 7, true}, {SH, H, 0, false}, {999, 0, 0, false}};
  for (const TCas& c : LCas) {
    EXPECT_EQ(t->GetNumeroMatiereDuService(c.Service), c.Matiere) << c.Service;
    EXPECT_EQ(t->GetNumeroMetaMatiere(c.Service), c.MetaMatiere) << c.Service;
    EXPECT_EQ(t->EstServiceDeLangueVivante(c.Service), c.Langue) << c.Service;
  }
  // The first case fails in the table of sub-subjects. The second keeps the default genre, so its
  // number is looked up among the subjects.
  const essai::TCasTable<TypeService> LRefus[] = {
      {"a sub-subject that is not there",
       essai::OpCreer,
       [](TypeService& x) {
         x.GenreService = GS_SousMatiere;
         x.NumeroMatiere = 999;
       },
       {},
       essai::IssueReferenceManquante},
      {"a subject that is a sub-subject's number only",
       essai::OpCreer,
       [=](TypeService& x) { x.NumeroMatiere = SM + 10; },
       {},
       essai::IssueReferenceManquante},
  };
  EXPECT_EQ(essai::VerifierCasTable(*t, LRefus), "");
  // There is no fixture here, so the test ends the base itself, after the last use of t.
  b->Detruire();
}

}  // namespace table_sco_service_test

}  // namespace tessaron
