// A teacher's deletion on the small school: the refusals before anything
// changes (unknown and reserved teachers, marks not forced, an owner not
// served), what goes with a fresh teacher (every login, the import one too,
// constraints, contact details), his internships' links and the follow-ups
// he wrote through their services, the records handed to their owners in the
// cascade's order (recording doubles in their place), a refusal half-way
// that leaves the base and both locks as they were, and the whole table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/people/ServiceSco_PoleDisciplinaire.h"
#include "school/interfaces/people/ServiceSco_RelationClassePP.h"
#include "school/interfaces/people/ServiceSco_RelationProfNiveau.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_RelationStageProfesseur.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TableSco_SuiviStage.h"
#include "school/model/people/TableSco_PoleDisciplinaire.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/people/TableSco_RelationProfNiveau.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/people/tests/ProfesseurEssai.h"
#include "school/structure/tests/DoublesSuppressionEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace essai_suppression_professeur {

using essai_professeur::Refus;
using essai_structure::TDouble;

// Recording doubles of the owners the cascade hands rows to: each call
// noted with its list's size and option, then done in the table.
class TDisponibilitesEssai : public TDouble, public TNonApplicable_IServiceDisponibilite {
 public:
  TS_CLASSE(TDisponibilitesEssai, TDouble)
  TS_INTERFACES(IServiceDisponibilite)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau& o) override {
    // The note comes before the deletion and holds the list's size, not its numbers: one row gives
    // "Disponibilite.SupprimerTableau 1 option " and the option's number.
    // LaCascadeSuitSonOrdreEtSesOptions compares this text letter for letter, so a change of
    // wording or spacing here must be made there too.
    J->Noter("Disponibilite.SupprimerTableau " + N(uint32_t(t.size())) + " option " + N(o));
    for (uint32_t n : t) B->XiDisponibilite()->Supprimer(n);
    // No result object comes back from the doubles; the tests read the journal and the tables
    // instead.
    return nullptr;
  }
};
class TNiveauxProfEssai : public TDouble, public TNonApplicable_IServiceRelationProfNiveau {
 public:
  TS_CLASSE(TNiveauxProfEssai, TDouble)
  TS_INTERFACES(IServiceRelationProfNiveau)
  using TDouble::TDouble;
  // Adds no row and notes nothing, so the row ProfesseurLie creates stays the teacher's single
  // one; the tests count on a list of size 1.
  void CreerDefautDuProfesseur(uint32_t) override {}
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau& o) override {
    J->Noter("RelationProfNiveau.SupprimerTableau " + N(uint32_t(t.size())) + " option " + N(o));
    for (uint32_t n : t) B->XiRelationProfNiveau()->Supprimer(n);
    return nullptr;
  }
};
class TPolesEssai : public TDouble, public TNonApplicable_IServicePoleDisciplinaire {
 public:
  TS_CLASSE(TPolesEssai, TDouble)
  TS_INTERFACES(IServicePoleDisciplinaire)
  using TDouble::TDouble;
  IPtr<IResultat> ModifierCoordinateurTableau(std::span<const uint32_t> t, uint32_t c,
                                              const TypeOptionOperationTableau&) override {
    // The text ends with the new coordinator's number, not with the option as in the deletions:
    // one pole handed to teacher c reads "... 1 c".
    J->Noter("PoleDisciplinaire.ModifierCoordinateurTableau " + N(uint32_t(t.size())) + " " + N(c));
    for (uint32_t n : t) {
      // The whole record is read, changed in one field and written back, so the pole keeps its
      // label and other fields.
      TypePoleDisciplinaire p = B->XiPoleDisciplinaire()->Article(n);
      p.NumeroCoordinateur = c;
      B->XiPoleDisciplinaire()->Modifier(n, p);
    }
    return nullptr;
  }
};
class TClassesPPEssai : public TDouble, public TNonApplicable_IServiceRelationClassePP {
 public:
  TS_CLASSE(TClassesPPEssai, TDouble)
  TS_INTERFACES(IServiceRelationClassePP)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau& o) override {
    // This text is also a key: UnRefusEnCoursLaisseLaBaseEtLesVerrous puts the same words in the
    // journal's Echecs to make this call refuse.
    J->Noter("RelationClassePP.SupprimerTableau " + N(uint32_t(t.size())) + " option " + N(o));
    for (uint32_t n : t) B->XiRelationClassePP()->Supprimer(n);
    return nullptr;
  }
};
// The make-room updates: each suspension and resumption noted.
class TSubstitutsEssai : public TDouble, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsEssai, TDouble)
  TS_INTERFACES(IServiceSubstitut)
  using TDouble::TDouble;
  // The pair leaves a trace in the journal and suspends nothing, so the tests judge it by the
  // order and the number of the two texts.
  void VerrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Verrouiller"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Deverrouiller"); }
};

// Every test starts from its own base, journal and proxies, all held by E. The real services
// answer unless the test first puts doubles in their place, which it must do before the calls it
// wants noted.
class SuppressionProfesseur : public ::testing::Test {
 protected:
  template <class I, class D>
  void Double() {
    IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(I::IID);
    p->SetService(IPtr<IInterface>(static_cast<I*>(Nouveau<D>(&*E.Base, &E.Journal).get())));
    E.Proxies.SetProxy(I::IID, p);
  }
  // Replaces five owners; the services of punishments, internships, lateness and sanctions stay
  // the real ones.
  void Doubles() {
    Double<IServiceDisponibilite, TDisponibilitesEssai>();
    Double<IServiceRelationProfNiveau, TNiveauxProfEssai>();
    Double<IServicePoleDisciplinaire, TPolesEssai>();
    Double<IServiceRelationClassePP, TClassesPPEssai>();
    Double<IServiceSubstitut, TSubstitutsEssai>();
  }
  // A teacher with one record in each doubled owner's table.
  uint32_t ProfesseurLie() {
    // The teacher is created through the service, so with the doubles already in place this step
    // may write to the journal; it is emptied at the end.
    const uint32_t p = E.Creer(u"Durand");
    TypeDisponibilite d;
    d.NumeroArticle = p;
    d.PlaceFin = 3;
    E.Refs.Creer(E.Base->XiDisponibilite(), d);
    TypeRelationProfNiveau n;
    n.NumeroProf = p;
    // Takes the first level the base holds; the small school must have at least one, since front()
    // on an empty list is undefined.
    n.NumeroNiveau = E.Base->XiNiveau()->GetNumerosArticles().front();
    E.Refs.Creer(E.Base->XiRelationProfNiveau(), n);
    TypePoleDisciplinaire LPole;
    LPole.Libelle = u"Sciences";
    LPole.NumeroCoordinateur = p;
    // The pole's number is kept in the fixture because the tests read its coordinator again after
    // the deletion.
    Pole = E.Refs.Creer(E.Base->XiPoleDisciplinaire(), LPole);
    TypeRelationClassePP c;
    c.NumeroProfesseur = p;
    c.NumeroClasse = Classe();
    E.Refs.Creer(E.Base->XiRelationClassePP(), c);
    // Drops what the preparation noted, so the journal starts with the deletion itself. Without it
    // the exact comparison of the cascade could meet extra texts at the front.
    E.Journal.Appels.clear();
    return p;
  }
  // A mark on an assessment of a grading service of the teacher.
  void Note(uint32_t p) {
    // The chain runs from service to test to mark: the mark names the test, the test names the
    // service and the service names the teacher. That last link is what makes the mark count
    // against his deletion.
    TypeService s;
    s.GenreService = GS_Matiere;
    s.NumeroProfesseur = p;
    s.NumeroClasse = Classe();
    // The last argument is an output: the new subject's number lands straight in the service
    // record, which must therefore be stored after this call.
    E.Service<IServiceMatiere>()->Creer(u"Maths", u"MA", 0, 0, false, false, s.NumeroMatiere);
    const uint32_t n = E.Refs.Creer(E.Base->XiService(), s);
    TypeDevoir d;
    E.Base->XiDevoir()->InitialiserArticle(&d);
    d.NumeroService = n;
    // Counted from the school year's own first date, so the test does not depend on a fixed
    // calendar.
    d.DateDevoir = E.Base->ParametresAnnee()->GetPremiereDate() + 3;
    const uint32_t LDevoir = E.Base->XiDevoir()->CreerArticle(d);
    TypeEleve e;
    E.Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = u"Martin";
    TypeNoteDEleve x;
    x.NumeroDevoir = LDevoir;
    x.NumeroEleve = E.Refs.Creer(E.Base->XiEleve(), e);
    E.Base->XiNoteDEleve()->CreerArticle(x);
  }
  // Creates a class at every call rather than finding one. No test here calls it twice, so the
  // fixed name is not repeated within a base.
  uint32_t Classe() {
    uint32_t k = 0;
    E.Service<IServiceClasse>()->Creer(u"4A", false, k);
    return k;
  }
  // Takes the common table type, so the same count serves teachers, logins, tests and marks.
  size_t Lignes(TXiClientServeur_* t) { return t->GetNumerosArticles().size(); }

  // Empty set: no blocking data is forced, so marks must refuse the deletion. A test that forces
  // passes its own set.
  const TypesForcageDonneesBloquantesSR Aucune{};
  const TypeEnsembleStatut Statuts{};
  essai_professeur::TProfesseursEssai E;
  // Zero until ProfesseurLie has run.
  uint32_t Pole = 0;
};

TEST_F(SuppressionProfesseur, LesNumerosRefusesNeChangentRien) {
  struct TCas {
    const char* Nom;
    uint32_t Numero;
  };
  // Two numbers that exist but are reserved, and one that no teacher has.
  const TCas LCas[] = {{"vide", E.Vide()}, {"non désigné", E.NonDesigne()}, {"inconnu", 999}};
  for (const TCas& c : LCas) {
    const size_t n = Lignes(E.Base->XiProfesseur());
    // Refus answers "(rien)" when the call went through, so any other text means a refusal. The
    // wording is checked further down for the unknown number alone.
    EXPECT_NE(Refus([&] { E.Profs()->Supprimer(c.Numero, Aucune, Statuts); }), "(rien)") << c.Nom;
    EXPECT_EQ(Lignes(E.Base->XiProfesseur()), n) << c.Nom;
  }
  EXPECT_EQ(Refus([&] { E.Profs()->Supprimer(999, Aucune, Statuts); }), "Article inexistant");
}

// Marks refuse the deletion, nothing changed; forced, the teacher goes with
// his grading service, its test and the mark.
TEST_F(SuppressionProfesseur, DesNotesRefusentSaufForcees) {
  const uint32_t p = E.Creer(u"Durand");
  Note(p);
  // Counted before the refused call, so a refusal that came after his logins were deleted would
  // show as a smaller count.
  const size_t LLogins = Lignes(E.Base->XiAuthentifiant());
  EXPECT_EQ(Refus([&] { E.Profs()->Supprimer(p, Aucune, Statuts); }),
            "Suppression d'un professeur avec des notes, appréciations ou évaluations");
  EXPECT_TRUE(E.Base->XiProfesseur()->ArticleExiste(p));
  EXPECT_EQ(Lignes(E.Base->XiAuthentifiant()), LLogins);
  // Shows that the service is found while the teacher exists; otherwise the empty list expected
  // after the forced deletion would prove nothing.
  ASSERT_EQ(E.Base->XiService()->ListerServicesDuProfesseur(p).size(), 1u);

  E.Profs()->Supprimer(p, TypesForcageDonneesBloquantesSR{FDBSR_Notes}, Statuts);
  EXPECT_FALSE(E.Base->XiProfesseur()->ArticleExiste(p));
  EXPECT_TRUE(E.Base->XiService()->ListerServicesDuProfesseur(p).empty());
  // Zero for the whole table is right because Note created the only test and the only mark in this
  // base.
  EXPECT_EQ(Lignes(E.Base->XiDevoir()), 0u);
  EXPECT_EQ(Lignes(E.Base->XiNoteDEleve()), 0u);
}

// A grading service three teachers share in co-teaching keeps the two
// others, the smaller number its teacher; the deleted one's sub-service goes.
TEST_F(SuppressionProfesseur, TroisCoEnseignants) {
  const uint32_t p1 = E.Creer(u"Aubert"), p2 = E.Creer(u"Bonnet"), p3 = E.Creer(u"Carré");
  // The heir is the smaller number, so the expectations below hold only if Bonnet's number comes
  // before Carré's; this checks it instead of trusting the order of creation.
  ASSERT_LT(p2, p3);
  TypeService r;
  E.Base->XiService()->ValeursParDefaut(r);
  r.NumeroProfesseur = p1;
  r.NumeroClasse = Classe();
  r.EstEnCoEnseignement = true;
  E.Service<IServiceMatiere>()->Creer(u"Sciences", u"SC", 0, 0, false, false, r.NumeroMatiere);
  // The main teacher p1 stands in the record itself and is not repeated in this list: 1 + 2 makes
  // the three who share the service.
  const std::vector<uint32_t> LCo = {p2, p3};
  uint32_t n = 0;
  IPtr<IServiceService> LServices = E.Service<IServiceService>();
  LServices->Creer(r, LCo, n);
  TXiService* t = E.Base->XiService();
  ASSERT_TRUE(t->Article(n).EstEnCoEnseignement);

  E.Profs()->Supprimer(p1, Aucune, Statuts);
  EXPECT_FALSE(E.Base->XiProfesseur()->ArticleExiste(p1));
  ASSERT_TRUE(t->ArticleExiste(n));
  // Three teachers less p1 leaves two: p2 takes the main place, and with p3 still beside him the
  // service remains in co-teaching.
  EXPECT_EQ(t->GetNumeroProfesseur(n), p2);
  EXPECT_TRUE(t->Article(n).EstEnCoEnseignement);
  TypeEnsembleCardinal LProfs;
  t->EnsembleProfesseursCoEnseignants(n, true, LProfs);
  // The set holds p2, now the service's own teacher, as well as p3; the list is compared in rising
  // order.
  EXPECT_EQ(LProfs.GetItems(), (std::vector<uint32_t>{p2, p3}));
  EXPECT_TRUE(t->ListerServicesDuProfesseur(p1).empty());
}

// Nothing that hung on the teacher stays: the import login neither.
TEST_F(SuppressionProfesseur, AucunLoginContraintesNiCoordonneesNeReste) {
  const uint32_t p = E.Creer(u"Durand");
  E.Profs()->ModifierEmail(p, u"durand@ecole.fr", true);
  TypeProfesseur r = E.Prof(p);
  TypeAuthentifiant LImport;
  E.Base->XiAuthentifiant()->ValeursParDefaut(LImport);
  LImport.Login = essai_professeur::Login(u"import.durand");
  // The import login is made by hand and tied to the teacher by the Modifier below; until then no
  // teacher's record names it.
  r.NumeroAuthentifiantImportENT = E.Base->XiAuthentifiant()->CreerArticle(LImport);
  E.Base->XiProfesseur()->Modifier(p, r);
  // Read again after the change and before the deletion: once the teacher is gone, this copy is
  // what still knows the numbers of his records.
  r = E.Prof(p);
  // A zero would mean he has no such record, and its absence after the deletion would then show
  // nothing.
  ASSERT_NE(r.NumeroCoordonnees, 0u);
  ASSERT_NE(r.NumeroAuthentifiant, 0u);

  E.Profs()->Supprimer(p, Aucune, Statuts);
  EXPECT_FALSE(E.Base->XiProfesseur()->ArticleExiste(p));
  EXPECT_FALSE(E.Base->XiContraintesProfesseur()->ArticleExiste(r.NumeroContraintes));
  EXPECT_FALSE(E.Base->XiCoordonnees()->ArticleExiste(r.NumeroCoordonnees));
  // Six login fields, of which several may be 0 for "none"; those are skipped, and a failure
  // prints the number that stayed.
  for (uint32_t n : {r.NumeroAuthentifiant, r.NumeroAuthentifiantENT, r.NumeroAuthentifiantCAS,
                     r.NumeroAuthentifiantTulvanex, r.NumeroAuthentifiantIManuel,
                     r.NumeroAuthentifiantImportENT})
    if (n != 0) {
      EXPECT_FALSE(E.Base->XiAuthentifiant()->ArticleExiste(n)) << n;
    }
}

// A punishment the teacher asked for stays, with no requester at all; the
// pole he coordinated goes to the empty teacher (the real services).
TEST_F(SuppressionProfesseur, LaPunitionEtLePoleRestentSansLui) {
  const uint32_t p = E.Creer(u"Durand");
  TypePunition x;
  E.Base->XiPunition()->ValeursParDefaut(x);
  x.NumeroProfesseurDemandeur = p;
  const uint32_t LPunition = E.Refs.Creer(E.Base->XiPunition(), x);
  TypePoleDisciplinaire LPole;
  LPole.Libelle = u"Lettres";
  LPole.NumeroCoordinateur = p;
  const uint32_t LNumeroPole = E.Refs.Creer(E.Base->XiPoleDisciplinaire(), LPole);
  E.Profs()->Supprimer(p, Aucune, Statuts);
  // Stops the test here if the punishment went, since the next lines read its record.
  ASSERT_TRUE(E.Base->XiPunition()->ArticleExiste(LPunition));
  EXPECT_EQ(E.Base->XiPunition()->Article(LPunition).NumeroProfesseurDemandeur, 0u);
  EXPECT_EQ(E.Base->XiPunition()->Article(LPunition).NumeroPersonnelDemandeur, 0u);
  // The two references end differently: the punishment's requester becomes 0, while the pole names
  // the reserved empty teacher, whose record exists.
  EXPECT_EQ(E.Base->XiPoleDisciplinaire()->Article(LNumeroPole).NumeroCoordinateur, E.Vide());
}

// The internships he follows lose him (the real link service); the
// follow-ups he wrote stay, a teacher's without a name; another teacher's
// link and follow-up are left alone.
TEST_F(SuppressionProfesseur, SesStagesLePerdentSesSuivisRestentSansAuteur) {
  const uint32_t p = E.Creer(u"Durand"), LAutre = E.Creer(u"Martin");
  TypeStage x;
  E.Base->XiStage()->ValeursParDefaut(x);
  const uint32_t LStage = E.Refs.Creer(E.Base->XiStage(), x);
  // Both links are on the same internship and differ by teacher alone, so a deletion made by
  // internship would wrongly take Martin's too and fail the test.
  const auto Lien = [&](uint32_t AProfesseur) {
    TypeRelationStageProfesseur r;
    r.NumeroStage = LStage;
    r.NumeroProfesseur = AProfesseur;
    return E.Refs.Creer(E.Base->XiRelationStageProfesseur(), r);
  };
  const auto Suivi = [&](uint32_t AProfesseur) {
    TypeSuiviStage r;
    E.Base->XiSuiviStage()->ValeursParDefaut(r);
    r.NumeroStage = LStage;
    // The author is a pair, kind and number; the number means a teacher because of this kind.
    r.GenreIndividu = GIA_Professeur;
    r.NumeroIndividu = AProfesseur;
    return E.Refs.Creer(E.Base->XiSuiviStage(), r);
  };
  const uint32_t LSien = Lien(p), LSienAutre = Lien(LAutre);
  const uint32_t LEcrit = Suivi(p), LEcritAutre = Suivi(LAutre);

  E.Profs()->Supprimer(p, Aucune, Statuts);
  EXPECT_FALSE(E.Base->XiProfesseur()->ArticleExiste(p));
  EXPECT_FALSE(E.Base->XiRelationStageProfesseur()->ArticleExiste(LSien));
  EXPECT_TRUE(E.Base->XiRelationStageProfesseur()->ArticleExiste(LSienAutre));
  ASSERT_TRUE(E.Base->XiSuiviStage()->ArticleExiste(LEcrit));
  // The kind stays and the number alone falls to 0, unlike a sanction, whose kind changes as well.
  EXPECT_EQ(E.Base->XiSuiviStage()->Article(LEcrit).GenreIndividu, GIA_Professeur);
  EXPECT_EQ(E.Base->XiSuiviStage()->Article(LEcrit).NumeroIndividu, 0u);
  EXPECT_EQ(E.Base->XiSuiviStage()->Article(LEcritAutre).NumeroIndividu, LAutre);
  EXPECT_TRUE(E.Base->XiStage()->ArticleExiste(LStage));
}

// The owners in the cascade's order, with their options; the make-room
// updates suspended around the timetable only; the pole left to the empty
// teacher.
TEST_F(SuppressionProfesseur, LaCascadeSuitSonOrdreEtSesOptions) {
  Doubles();
  const uint32_t p = ProfesseurLie();
  E.Profs()->Supprimer(p, Aucune, Statuts);
  // The doubles write the option as a number, so the expected texts are built from the same
  // constant.
  const std::string A = std::to_string(OOT_AnnulerSiErreur);
  // Equality of the whole list checks order, sizes and options at once, and also that no further
  // call was noted. Each size is 1 because ProfesseurLie made one row per owner.
  EXPECT_EQ(E.Journal.Appels,
            (std::vector<std::string>{
                "Substitut.Verrouiller", "Substitut.Deverrouiller",
                "Disponibilite.SupprimerTableau 1 option " + A,
                "RelationProfNiveau.SupprimerTableau 1 option " + A,
                "PoleDisciplinaire.ModifierCoordinateurTableau 1 " + std::to_string(E.Vide()),
                "RelationClassePP.SupprimerTableau 1 option " + A}));
  EXPECT_EQ(E.Base->XiPoleDisciplinaire()->Article(Pole).NumeroCoordinateur, E.Vide());
  EXPECT_FALSE(E.Base->XiProfesseur()->ArticleExiste(p));
}

// A lateness he noted and a sanction he asked for stay without him (the
// real services).
TEST_F(SuppressionProfesseur, LesRetardsEtSanctionsRestentSansLui) {
  const uint32_t p = E.Creer(u"Durand");
  TypeRetard t;
  E.Base->XiRetard()->ValeursParDefaut(t);
  t.NumeroProfesseur = p;
  const uint32_t LRetard = E.Refs.Creer(E.Base->XiRetard(), t);
  TypeSanction x;
  E.Base->XiSanction()->ValeursParDefaut(x);
  x.GenreIndividu = GIA_Professeur;
  x.NumeroIndividu = p;
  const uint32_t LSanction = E.Refs.Creer(E.Base->XiSanction(), x);
  E.Profs()->Supprimer(p, Aucune, Statuts);
  EXPECT_FALSE(E.Base->XiProfesseur()->ArticleExiste(p));
  EXPECT_EQ(E.Base->XiRetard()->Article(LRetard).NumeroProfesseur, 0u);
  // The requester's kind passes from teacher to GIA_Administratif, with number 0; the lateness has
  // a single field, which is simply emptied.
  EXPECT_EQ(E.Base->XiSanction()->Article(LSanction).GenreIndividu, GIA_Administratif);
  EXPECT_EQ(E.Base->XiSanction()->Article(LSanction).NumeroIndividu, 0u);
}

// An owner that refuses late: every change undone, the teacher and his
// records there, the week lock and the make-room updates given back.
TEST_F(SuppressionProfesseur, UnRefusEnCoursLaisseLaBaseEtLesVerrous) {
  Doubles();
  TypeDomaine LVerrous;
  // A lock on weeks 3 to 5, not an empty one, so a lock lifted for the deletion and never put back
  // would be seen.
  LVerrous.AjouterIntervalle(3, 5);
  E.Base->ParametresConfiguration()->SetDomaineVerrouSemaines(LVerrous);
  const uint32_t p = ProfesseurLie();
  const TypeProfesseur r = E.Prof(p);
  // The key must equal the text the double notes, size and option included, or nothing refuses.
  // This call is the last of the cascade's noted ones, so availabilities, levels and the pole have
  // already been changed when it fails.
  E.Journal.Echecs.insert("RelationClassePP.SupprimerTableau 1 option " +
                          std::to_string(OOT_AnnulerSiErreur));
  EXPECT_EQ(Refus([&] { E.Profs()->Supprimer(p, Aucune, Statuts); }), "refusé par le double");
  EXPECT_TRUE(E.Base->XiProfesseur()->ArticleExiste(p));
  EXPECT_TRUE(E.Base->XiAuthentifiant()->ArticleExiste(r.NumeroAuthentifiant));
  EXPECT_EQ(E.Base->XiRelationProfNiveau()->ListerParProf(p).size(), 1u);
  // The double had already written the empty teacher here before the refusal; finding p again
  // shows the change was undone.
  EXPECT_EQ(E.Base->XiPoleDisciplinaire()->Article(Pole).NumeroCoordinateur, p);
  EXPECT_EQ(E.Base->XiDisponibilite()
                ->ListerDisponibilitesDArticle(p, TypeGenreArticleDispo::GA_Professeur)
                .size(),
            1u);
  EXPECT_EQ(E.Base->ParametresConfiguration()->GetDomaineVerrouSemaines(), LVerrous);
  // Compares counts, so the pair may run any number of times as long as each suspension has its
  // resumption.
  EXPECT_EQ(E.Journal.De("Substitut.Verrouiller").size(),
            E.Journal.De("Substitut.Deverrouiller").size());
}

// The array keeps the make-room updates suspended for the whole loop; the
// whole table counts the two reserved teachers as its failures.
TEST_F(SuppressionProfesseur, LeTableauEtToutLaTable) {
  // One double is enough here: the other owners are real and write nothing to the journal, which
  // then holds the two make-room texts alone.
  Double<IServiceSubstitut, TSubstitutsEssai>();
  const uint32_t a = E.Creer(u"Durand");
  const uint32_t b = E.Creer(u"Martin");
  const uint32_t LListe[] = {a, b};
  E.Journal.Appels.clear();
  E.Profs()->SupprimerTableau(LListe, Aucune, Statuts, OOT_AnnulerSiErreur);
  EXPECT_FALSE(E.Base->XiProfesseur()->ArticleExiste(a));
  EXPECT_FALSE(E.Base->XiProfesseur()->ArticleExiste(b));
  // front() and back() need at least one entry.
  ASSERT_FALSE(E.Journal.Appels.empty());
  // Only the two ends are checked; pairs noted in between for the single deletions would not
  // matter.
  EXPECT_EQ(E.Journal.Appels.front(), "Substitut.Verrouiller");
  EXPECT_EQ(E.Journal.Appels.back(), "Substitut.Deverrouiller");

  E.Creer(u"Petit");
  E.Creer(u"Grand");
  // Four teachers are tried, two reserved and two new. With OOT_ContinuerSiErreur the refusals do
  // not stop the loop or undo the rest: two go, two stay, and the result carries two failures.
  IPtr<IResultat> r = E.Profs()->SupprimerTous(Aucune, Statuts, OOT_ContinuerSiErreur);
  EXPECT_EQ(Lignes(E.Base->XiProfesseur()), 2u);
  EXPECT_TRUE(E.Base->XiProfesseur()->ArticleExiste(E.Vide()));
  EXPECT_TRUE(E.Base->XiProfesseur()->ArticleExiste(E.NonDesigne()));
  std::vector<uint32_t> LEchecs;
  NumerosEnErreurDeResultat(r, LEchecs);
  EXPECT_EQ(LEchecs.size(), 2u);
}

}  // namespace essai_suppression_professeur
}  // namespace tessaron
