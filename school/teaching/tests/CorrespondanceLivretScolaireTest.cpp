// The report book's correspondences on a small school: CreerSupprimer
// rebuilding a pupil's correspondences, and the harness of the services
// this folder declares.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "school/frame/tests/HarnaisServicesDeclares.h"
#include "school/interfaces/grading/ServiceSco_CorrespondanceLivretScolaire.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_Media.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/relations/tests/LignesDevoirsEssai.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/teaching/tests/ConseilDeClasseEssai.h"
#include "school/teaching/tests/LivretEssai.h"
#include "school/teaching/tests/QCMEssai.h"

namespace tessaron {
namespace essai_correspondances {

using T4 = std::tuple<uint32_t, int, uint32_t, uint32_t>;

// A course of study teaching M in EnsCommun and EnsLV, a class with two
// pupils of it, a service of M with a grading period.
class Correspondances : public ::testing::Test {
 protected:
  // Builds the school shared by the tests: both pupils follow course F in class C, and S1 teaches
  // M to that class. L works on E's base and references, so E has to be constructed before it,
  // which the order of the members ensures.
  Correspondances() : L(&*E.Base, E.Refs), S(E.Service<IServiceCorrespondanceLivretScolaire>()) {
    F = L.Filiere(u"1G");
    M = L.MetaMatiere(u"MATHS");
    C = L.Classe(u"1A");
    E1 = L.Eleve(u"UN", F, C);
    E2 = L.Eleve(u"DEUX", F, C);
    S1 = L.Service(L.Matiere(u"Maths", M), C);
    // EnsLV is made before EnsCommun, with the same last argument. The class test expects
    // EnsCommun, so it cannot pass just because that teaching was created first.
    L.Enseignement(F, M, EnsLV, 1);
    L.Enseignement(F, M, EnsCommun, 1);
  }
  // Lets go of the service in the destructor's body, while the school and its base still exist.
  ~Correspondances() override { S = nullptr; }
  // (meta-subject, kind, service, pupil) of every row.
  std::set<T4> Lignes() {
    // A set, so the tests compare contents without depending on the order in which rows were
    // created or numbered.
    std::set<T4> r;
    auto* t = E.Base->XiCorrespondanceLivretScolaire();
    for (uint32_t n : t->GetNumerosArticles()) {
      const TypeCorrespondanceLivretScolaire& c = t->Article(n);
      r.insert({c.NumeroMetaMatiere, int(c.GenreEnseignement), c.NumeroService, c.NumeroEleve});
    }
    return r;
  }
  // Returns the new row's number, or 0 when the service creates nothing: n starts at 0, and the
  // tests read 0 as "not created". An exception from the service passes through to the caller.
  uint32_t Creer(uint32_t AMeta, TypeGenreEnseignement AGenre, uint32_t AService, uint32_t AEleve) {
    uint32_t n = 0;
    S->Creer(AMeta, AGenre, AService, AEleve, n);
    return n;
  }

  // Declaration order matters here: L is built from E's base and references and S comes from E, so
  // E stays first and is destroyed last.
  essai_structure::TEcoleEssai E;
  essai_livret::TLivretEssai L;
  IPtr<IServiceCorrespondanceLivretScolaire> S;
  // Numbers of the records made by the constructor: course of study, meta-subject, class, the two
  // pupils, and the service of M in that class.
  uint32_t F = 0, M = 0, C = 0, E1 = 0, E2 = 0, S1 = 0;
};

// Separates two kinds of refusal. A combination that does not fit together is passed over quietly,
// with number 0 and no new row, whereas a service number that exists nowhere raises an exception.
TEST_F(Correspondances, CreationNeedsTheTeachingTheMembershipAndAPeriod) {
  const uint32_t LSansFiliere = L.Eleve(u"TROIS", 0, C);
  // Follows the same course of study but sits in class 1B, so only the membership of S1's class is
  // lacking.
  const uint32_t LAilleurs = L.Eleve(u"QUATRE", F, L.Classe(u"1B"));
  // The false makes this service without a grading period. Subject and class are otherwise
  // suitable, so the period alone explains the refusal.
  const uint32_t LSansPeriode = L.Service(L.Matiere(u"Algebre", M), C, false);
  struct {
    const char* Nom;
    TypeGenreEnseignement Genre;
    uint32_t Service, Eleve;
    bool Cree;
  } const LCas[] = {
      {"the course teaches it in that kind", EnsCommun, S1, E1, true},
      {"a kind the course does not teach it in", EnsSpecialite, S1, E1, false},
      {"a pupil without a course of study", EnsCommun, S1, LSansFiliere, false},
      {"a pupil who does not follow the service", EnsCommun, S1, LAilleurs, false},
      {"a service without a grading period", EnsCommun, LSansPeriode, E2, false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Counted afresh for each case, because the row made by the first case stays: the table goes
    // from 0 to 1 there and must remain at 1 through the other four.
    const int32_t LAvant = E.Base->XiCorrespondanceLivretScolaire()->NbArticles();
    const uint32_t n = Creer(M, c.Genre, c.Service, c.Eleve);
    EXPECT_EQ(n != 0, c.Cree);
    EXPECT_EQ(E.Base->XiCorrespondanceLivretScolaire()->NbArticles(), LAvant + (c.Cree ? 1 : 0));
  }
  // A number of another table that is no article is refused.
  EXPECT_THROW(Creer(M, EnsCommun, 9999, E1), Exception);
}

// CreerSupprimer takes the services to remove first and the services to create fourth. Giving the
// same list for both rebuilds the row, and only for the given kind and pupils.
TEST_F(Correspondances, OneServiceForBothRebuildsTheRows) {
  const uint32_t LAncienne = Creer(M, EnsCommun, S1, E1);
  ASSERT_NE(LAncienne, 0u);
  // The four values of the rebuilt row equal those of the old one, so comparing rows cannot show
  // that anything happened. The Ident taken beforehand can.
  const uint32_t LIdent = E.Base->XiCorrespondanceLivretScolaire()->GetIdent(LAncienne);
  Creer(M, EnsLV, S1, E1);      // another kind: kept
  Creer(M, EnsCommun, S1, E2);  // another pupil: kept
  const std::vector<uint32_t> LServices{S1}, LEleves{E1};
  S->CreerSupprimer(LServices, M, EnsCommun, LServices, LEleves);
  // Deleted and made again: no row keeps the old one's Ident.
  auto* t = E.Base->XiCorrespondanceLivretScolaire();
  // Looks at every row and not just at the old number, so the check does not depend on which
  // number the rebuilt row receives.
  for (uint32_t n : t->GetNumerosArticles()) EXPECT_NE(t->GetIdent(n), LIdent);
  const std::set<T4> LAttendues{
      {M, int(EnsCommun), S1, E1}, {M, int(EnsLV), S1, E1}, {M, int(EnsCommun), S1, E2}};
  EXPECT_EQ(Lignes(), LAttendues);
  // A service the pupil already has is not made twice.
  const std::vector<uint32_t> LDeux{E1, E2};
  // With nothing to remove, this is a pure creation for both pupils. Each already has S1 for M in
  // EnsCommun, so the expected rows are the same three.
  S->CreerSupprimer({}, M, EnsCommun, LServices, LDeux);
  EXPECT_EQ(Lignes(), LAttendues);
}

// The class-wide creation gives each pupil one row per meta-subject that the course teaches, even
// where it is taught in several kinds: M exists in EnsLV and EnsCommun, and only EnsCommun is
// expected.
TEST_F(Correspondances, AClassGetsTheFirstKindOfEachMetaSubject) {
  const uint32_t LAutre = L.MetaMatiere(u"HISTOIRE");  // not taught by the course
  // HISTOIRE has a service in the class, so the absence of a row for it comes from the course not
  // teaching it and not from a lack of a service.
  L.Service(L.Matiere(u"Histoire", LAutre), C);
  const std::vector<uint32_t> LMetas{M, LAutre};
  S->CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere(F, C, LMetas);
  const std::set<T4> LAttendues{{M, int(EnsCommun), S1, E1}, {M, int(EnsCommun), S1, E2}};
  EXPECT_EQ(Lignes(), LAttendues);
  // Once only.
  S->CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere(F, C, LMetas);
  EXPECT_EQ(Lignes(), LAttendues);
}

// A change to the kind already held, or on a missing number, must leave the table untouched. The
// array form then makes a real change, so the test also shows that the kind can be altered.
TEST_F(Correspondances, AChangeOfKindWritesOnlyAnotherKind) {
  const uint32_t n = Creer(M, EnsCommun, S1, E1);
  auto* t = E.Base->XiCorrespondanceLivretScolaire();
  // The table's last Ident is the witness for "nothing written": the stored kind alone would look
  // the same after a needless write of the same value.
  const int32_t LVersion = t->DernierIdent();
  S->ModifierGenreEnseignement(n, EnsCommun);
  S->ModifierGenreEnseignement(9999, EnsLV);  // missing: nothing, no error
  EXPECT_EQ(t->GetGenreEnseignement(n), EnsCommun);
  EXPECT_EQ(t->DernierIdent(), LVersion);
  const std::vector<uint32_t> LTableau{n};
  // The result is null when no element failed, even under the policy that continues past errors.
  EXPECT_EQ(S->ModifierGenreEnseignementTableau(LTableau, EnsLV, OOT_ContinuerSiErreur), nullptr);
  EXPECT_EQ(t->GetGenreEnseignement(n), EnsLV);
}

}  // namespace essai_correspondances

namespace harnais_services_declares {

// The base's default header, which new layouts name, made once.
uint32_t EnteteParDefaut(TBaseXiSco* ABase, TReferencesRequisesEssai& ARefs) {
  // A number of 0 means the base has no default header yet. The first call on a base makes one and
  // registers it; later calls find it and return the same number, so bulletins and grade-sheet
  // layouts made on that base share it.
  TXiEntete* t = ABase->XiEntete();
  if (t->NumeroEnteteParDefaut() == 0) {
    TypeEntete e;
    t->ValeursParDefaut(e);
    t->SetNumeroEnteteParDefaut(ARefs.Creer(t, e));
  }
  return t->NumeroEnteteParDefaut();
}

// A textbook of a teacher made for it.
void ManuelDUnProfesseur(TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
  // The harness hands over an untyped record, and this cast checks nothing: the filler must be
  // listed under a service whose record really is this type. The same holds for every filler
  // below.
  auto& m = *static_cast<TypeIManuel*>(ARecord);
  TypeProfesseur p;
  b->XiProfesseur()->InitialiserArticle(&p);
  p.Nom = AVariante ? u"MANUEL B" : u"MANUEL A";
  // A teacher already named in the record is kept, and only a record without one gets a new
  // teacher. The title is set in either case, so the variant still shows.
  if (m.NumeroProfesseur == 0) m.NumeroProfesseur = r.Creer(b->XiProfesseur(), p);
  m.Titre = p.Nom;
}

// A counter shared by the fillers that call it and never reset during the run, so a code built
// from it is not repeated, whichever service or base asks. The first call gives "1".
UString Rang() {
  static int LRang = 0;
  return U(std::to_string(++LRang));
}
// An element of a pillar and a stage of its own.
void ElementDUnPilier(TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int) {
  // Starts at 1000 so that the orders given here, from 1001 on, stay clear of those the
  // TServicePilierDeCompetence and TServicePalier fillers count up from 1.
  static int LOrdre = 1000;
  TypePilierDeCompetence p;
  b->XiPilierDeCompetence()->InitialiserArticle(&p);
  // Each call to Rang moves the counter, so on a fresh run the pillar is EP1 and the stage below
  // EA2. The differing prefixes also keep them apart from the PIL and PAL codes.
  p.Code = u"EP" + Rang();
  p.Libelle = p.Code;
  p.Ordre = ++LOrdre;
  TypePalier a;
  b->XiPalier()->InitialiserArticle(&a);
  a.Code = u"EA" + Rang();
  a.Libelle = a.Code;
  // Takes the value just given to the pillar without advancing it: pillars and stages are separate
  // tables, and one step per call keeps the order new in both.
  a.Ordre = LOrdre;
  auto& e = *static_cast<TypeElementPilierDeCompetence*>(ARecord);
  e.NumeroPilierDeCompetence = r.Creer(b->XiPilierDeCompetence(), p);
  e.NumeroPalier = r.Creer(b->XiPalier(), a);
  // Can be fixed at 1, since the element is the only one of a pillar and stage made for it.
  e.Ordre = 1;
}
// One scratch record for the whole run, used by the fillers that need a parent teaching. They fill
// it through CasEnseignement and create the article straight away; its contents last only until
// the next such call.
TypeEnseignementLivretScolaire& LeEnseignement() {
  static TypeEnseignementLivretScolaire e;
  return e;
}
// A teaching of a course of study and meta-subject of its own.
void CasEnseignement(TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
  // The helper works on the base and references it is given, so what it creates remains there
  // after this local object is gone.
  essai_livret::TLivretEssai l(b, r);
  auto& e = *static_cast<TypeEnseignementLivretScolaire*>(ARecord);
  // Drawn once and used for both names, so course and meta-subject form a recognisable pair such
  // as ENS7 and ENS7, and no two calls share a teaching.
  const UString x = Rang();
  e.NumeroFiliere = l.Filiere(u"ENS" + x);
  e.NumeroMetaMatiere = l.MetaMatiere(u"ENS" + x);
  e.GenreEnseignement = AVariante ? EnsLV : EnsCommun;
  e.RangAffichage = AVariante + 1;
}

// A quiz of a teacher of its own, its file in memory.
void QCMDUnProfesseur(TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
  // Static because its address is handed to the file doubles, which may be used after this
  // function has returned.
  static essai_structure::TJournal LJournal;
  essai_qcm::InscrireFichiers(b, &LJournal);
  TypeProfesseur p;
  b->XiProfesseur()->InitialiserArticle(&p);
  p.Nom = u"QCM" + Rang();
  auto& q = *static_cast<TypeQCM*>(ARecord);
  q.GenreAuteur = q.GenreProprietaire = GPQ_Professeur;
  // The teacher is both author and owner, matching the kind set for both on the line above. The
  // number and its kind have to change together.
  q.NumeroAuteur = q.NumeroProprietaire = r.Creer(b->XiProfesseur(), p);
  q.Libelle = AVariante ? u"QCM B" : u"QCM A";
  q.StatutPrive = AVariante != 0;
  q.NombreQuestionsSoumises = AVariante ? 5 : 0;
  // A file of its own: a deletion takes it.
  TypeFichierExterne f;
  b->XiFichierExterne()->InitialiserArticle(&f);
  f.Genre = 12;
  // A path of its own for every quiz, so that deleting one quiz with its file leaves the others'
  // files alone.
  f.CheminRelatif = u"QCM" + Rang() + u".xml";
  q.NumeroFichierExterne = b->XiFichierExterne()->CreerArticle(f);
}

// Maps a service's name to the function that fills a record its creation will accept. AVariante
// selects one of two sets of values, so that a change can be told from the original. Fillers that
// ignore it draw fresh codes on each call instead. The references a record needs are created in
// the base first, and their numbers copied in.
const std::map<UString, TRemplir>& CasServicesDeclares() {
  static const std::map<UString, TRemplir> LCas = {
      {u"TServiceCorrespondanceLivretScolaire",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         // A report book of its own each time: the creation checks the
         // pupil's course of study, membership and the service's period.
         static int LRang = 0;
         const UString x = U(std::to_string(++LRang));
         essai_livret::TLivretEssai l(b, r);
         const uint32_t f = l.Filiere(u"F" + x), m = l.MetaMatiere(u"M" + x),
                        k = l.Classe(u"C" + x);
         // The same kind goes into the teaching made below and into the record. If they differed,
         // the service would create nothing, as the case of a kind the course does not teach
         // shows.
         const TypeGenreEnseignement g = AVariante ? EnsSpecialite : EnsCommun;
         l.Enseignement(f, m, g, 1);
         auto& c = *static_cast<TypeCorrespondanceLivretScolaire*>(ARecord);
         c.NumeroMetaMatiere = m;
         c.GenreEnseignement = g;
         // The service is given to class k, and the pupil on the next line is put in the same
         // class and in course f, which meets the conditions of membership and course of study.
         c.NumeroService = l.Service(l.Matiere(u"S" + x, m), k);
         c.NumeroEleve = l.Eleve(u"E" + x, f, k);
       }},
      {u"TServiceEnseignementLivretScolaire", &CasEnseignement},
      {u"TServiceLivretScolaire", &CasEnseignement},
      {u"TServiceItemLivretScolaire",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& i = *static_cast<TypeItemLivretScolaire*>(ARecord);
         CasEnseignement(b, r, &LeEnseignement(), 0);
         // The parent teaching has to exist before the item can name it, so it is created here
         // from the scratch record filled just above.
         i.NumeroEnseignementLivretScolaire =
             b->XiEnseignementLivretScolaire()->CreerArticle(LeEnseignement());
         i.RangAffichage = AVariante + 1;
         i.Libelle = AVariante ? u"Lire" : u"Écrire";
       }},
      {u"TServiceEvaluationLivretScolaire",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& v = *static_cast<TypeEvaluationLivretScolaire*>(ARecord);
         CasEnseignement(b, r, &LeEnseignement(), 0);
         const uint32_t t = b->XiEnseignementLivretScolaire()->CreerArticle(LeEnseignement());
         // Builds the chain from the top: a teaching, an item in it, then the evaluation that
         // names the item.
         v.NumeroItemLivretScolaire = essai_livret::TLivretEssai(b, r).Item(t, 1, u"Item");
         // The zeros leave this pupil without a course of study or a class, which this record does
         // not need.
         v.NumeroEleve = essai_livret::TLivretEssai(b, r).Eleve(u"EVAL" + Rang(), 0, 0);
         v.Evaluation = AVariante ? 2 : 1;
       }},
      {u"TServiceInfosLivretScolaireEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& i = *static_cast<TypeInfosLivretScolaireEleve*>(ARecord);
         i.NumeroEleve = essai_livret::TLivretEssai(b, r).Eleve(u"INFOS" + Rang(), 0, 0);
         i.Commentaire = AVariante ? u"Bien" : u"Assez bien";
         r.Completer(b->XiInfosLivretScolaireEleve(), &i);
       }},
      {u"TServiceJeuCoefficient",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& j = *static_cast<TypeJeuCoefficient*>(ARecord);
         const UString x = Rang();
         j.Libelle = AVariante ? u"Jeu B" : u"Jeu A";
         j.NumeroClasse = essai_livret::TLivretEssai(b, r).Classe(u"JEU" + x);
         TypePeriodeNotation p;
         b->XiPeriodeNotation()->InitialiserArticle(&p);
         p.Libelle = u"JEU" + x;
         // Both the class and the period are new for each record, under the same rank, so two sets
         // of coefficients never meet on the same pair.
         j.NumeroPeriodeNotation = r.Creer(b->XiPeriodeNotation(), p);
       }},
      {u"TServiceECTSEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         static int LRang = 0;
         essai_livret::TLivretEssai l(b, r);
         auto& c = *static_cast<TypeECTSEleve*>(ARecord);
         c.NumeroEleve = l.Eleve(u"ECTS" + U(std::to_string(++LRang)), 0, 0);
         // Variant 0 gives 6 credits and variant 1 gives 3.
         c.NbECTS = AVariante ? 3 : 6;
         r.Completer(b->XiECTSEleve(), &c);
       }},
      {u"TServiceBulletin",
       [](TBaseXiSco* ABase, TReferencesRequisesEssai& ARefs, void* ARecord, int AVariante) {
         auto& b = *static_cast<TypeBulletin*>(ARecord);
         b.Nom = AVariante ? u"Bulletin B" : u"Bulletin A";
         // A header already chosen in the record is kept; only a missing one is replaced by the
         // base's default.
         if (b.NumeroEntete == 0) b.NumeroEntete = EnteteParDefaut(ABase, ARefs);
       }},
      {u"TServiceMaquetteReleve",
       [](TBaseXiSco* ABase, TReferencesRequisesEssai& ARefs, void* ARecord, int AVariante) {
         auto& m = *static_cast<TypeMaquetteReleve*>(ARecord);
         m.Libelle = AVariante ? u"Relevé B" : u"Relevé A";
         if (m.NumeroEntete == 0) m.NumeroEntete = EnteteParDefaut(ABase, ARefs);
       }},
      {u"TServiceInfosBrevetEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& i = *static_cast<TypeInfosBrevetEleve*>(ARecord);
         // A pupil of its own each time: the creation checks that it exists.
         static int LRang = 0;
         TypeEleve e;
         b->XiEleve()->InitialiserArticle(&e);
         e.Nom = u"BREVET" + U(std::to_string(++LRang));
         i.NumeroEleve = r.Creer(b->XiEleve(), e);
         // The stage is required.
         if (b->XiPalier()->NbArticles() == 0) {
           TypePalier p;
           p.Code = u"P3";
           r.Creer(b->XiPalier(), p);
         }
         // front() needs a list that is not empty, which the block above guarantees by creating a
         // stage when the table has none. Later records on the same base reuse the first stage.
         i.NumeroPalier = b->XiPalier()->GetNumerosArticles().front();
         (void)AVariante;
       }},
      {u"TServiceDevoir",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         r.Completer(b->XiDevoir(), ARecord);
         auto& d = *static_cast<TypeDevoir*>(ARecord);
         // Set after Completer, so the values that tell the variants apart stand whatever it has
         // filled in.
         d.Coefficient = AVariante ? 0x0200 : 0x0100;
         d.Bareme = 0x1400;
         d.DateDevoir = AVariante ? 45910.0 : 45920.0;
       }},
      {u"TServiceDevoirServeur",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         r.Completer(b->XiDevoir(), ARecord);
         static_cast<TypeDevoir*>(ARecord)->Coefficient = AVariante ? 0x0200 : 0x0100;
       }},
      {u"TServiceNoteDEleve",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& n = *static_cast<TypeNoteDEleve*>(ARecord);
         // The mark needs both an assignment and a pupil that exist; the helpers supply them on
         // the same base before the mark itself is set.
         n.NumeroDevoir = lignes_devoirs_essai::Devoir(b, r);
         n.NumeroEleve = lignes_devoirs_essai::Eleve(b, r);
         n.Note = AVariante ? 0x0C00 : 0x0A00;
       }},
      {u"TServiceMasqueNote",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& m = *static_cast<TypeMasqueNote*>(ARecord);
         m.NumeroNoteDEleve = lignes_devoirs_essai::Note(b, r);
         m.Masque = AVariante ? 2 : 1;
       }},
      {u"TServiceCoefficientGeneral",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         // A subject of its own: the record is unique by its five numbers.
         TypeMatiere m;
         b->XiMatiere()->ValeursParDefaut(m);
         m.Code = u"CG" + Rang();
         m.Libelle = m.Code;
         auto& c = *static_cast<TypeCoefficientGeneral*>(ARecord);
         // The subject is set before Completer runs, so the record already has its own subject
         // when the remaining references are filled in.
         c.NumeroMatiere = r.Creer(b->XiMatiere(), m);
         r.Completer(b->XiCoefficientGeneral(), ARecord);
         c.Coefficient = AVariante ? 0x0200 : 0x0100;
       }},
      {u"TServiceExamenScolaire",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& e = *static_cast<TypeExamenScolaire*>(ARecord);
         e.Abreviation = AVariante ? u"EX2" : u"EX1";
         e.LibelleLong = AVariante ? u"Examen 2" : u"Examen 1";
       }},
      {u"TServiceNoteExamen",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         r.Completer(b->XiNoteExamen(), ARecord);
         static_cast<TypeNoteExamen*>(ARecord)->Note = AVariante ? 0x0C00 : 0x0A00;
       }},
      {u"TServiceMention",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeMention*>(ARecord)->Libelle = AVariante ? u"Mention B" : u"Mention A";
       }},
      {u"TServiceMedia",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& m = *static_cast<TypeMedia*>(ARecord);
         m.Code = AVariante ? u"MB" : u"MA";
         m.Libelle = AVariante ? u"Média B" : u"Média A";
       }},
      {u"TServiceModeleTravailAFaire",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeModeleTravailAFaire*>(ARecord)->Libelle =
             AVariante ? u"Modèle B" : u"Modèle A";
       }},
      {u"TServiceConvocationConseil",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& c = *static_cast<TypeConvocationConseil*>(ARecord);
         static int LRang = 0;
         // A council of a course of its own each time: a course carries one.
         TypeCours k;
         b->XiCours()->ValeursParDefaut(k);
         k.StatutCours = TypeStatutCours::ConseilDeClasse;
         TypeConseilDeClasse x;
         b->XiConseilDeClasse()->ValeursParDefaut(x);
         // The course is created first, with the council status, because the council refers to it
         // by number.
         x.NumeroCours = r.Creer(b->XiCours(), k);
         c.NumeroConseil = r.Creer(b->XiConseilDeClasse(), x);
         // The kind says which table NumeroConvoque points into, so each branch below creates the
         // person in the matching one: a parent for variant 1, a pupil for variant 0.
         c.GenreConvoque = AVariante ? GCC_Responsable : GCC_Eleve;
         if (AVariante) {
           TypeResponsable p;
           b->XiResponsable()->ValeursParDefaut(p);
           p.Nom = u"CONVOQUÉ" + U(std::to_string(++LRang));
           c.NumeroConvoque = r.Creer(b->XiResponsable(), p);
         } else {
           TypeEleve e;
           b->XiEleve()->ValeursParDefaut(e);
           e.Nom = u"CONVOQUÉ" + U(std::to_string(++LRang));
           c.NumeroConvoque = r.Creer(b->XiEleve(), e);
         }
       }},
      {u"TServiceConseilDeClasse",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         // A creation makes the council's calendar event: the doubles serve it.
         static essai_structure::TJournal LJournal;
         // Registered on each call, because the base may be a new one. The journal is static, as
         // the doubles receive its address and outlive this call.
         essai_conseils::InscrireDoublesConseils(b->ListeProxies(), b, &LJournal);
         auto& k = *static_cast<TypeConseilDeClasse*>(ARecord);
         TypeSessionConseil s;
         b->XiSessionConseil()->ValeursParDefaut(s);
         static int LRang = 0;
         s.Libelle = u"Session " + U(std::to_string(++LRang));
         k.NumeroSession = r.Creer(b->XiSessionConseil(), s);
         TypeCours c;
         b->XiCours()->ValeursParDefaut(c);
         // The council's course carries the council status, as in the convocation filler, and is
         // new for each record.
         c.StatutCours = TypeStatutCours::ConseilDeClasse;
         k.NumeroCours = r.Creer(b->XiCours(), c);
         k.CouleurConseil = AVariante ? 0x112233 : 0x445566;
         k.ClotureNotes = AVariante ? 45001.5 : 45000.25;
       }},
      {u"TServiceAppreciation",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& a = *static_cast<TypeAppreciation*>(ARecord);
         a.Rang = AVariante ? 2 : 1;
         a.Intitule = u"Bien";
         // Runs last, once the rank and the title have been chosen.
         r.Completer(b->XiAppreciation(), ARecord);
       }},
      {u"TServiceAppreciationAnnuelle",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& a = *static_cast<TypeAppreciationAnnuelle*>(ARecord);
         // A pupil of its own each time: the creation checks that it exists.
         static int LRang = 0;
         TypeEleve e;
         b->XiEleve()->InitialiserArticle(&e);
         e.Nom = u"ANNUELLE" + U(std::to_string(++LRang));
         a.NumeroEleve = r.Creer(b->XiEleve(), e);
         a.Libelle = AVariante ? u"B" : u"A";
         r.Completer(b->XiAppreciationAnnuelle(), ARecord);
       }},
      {u"TServiceAppreciationGenerique",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         static_cast<TypeAppreciationGenerique*>(ARecord)->Libelle = AVariante ? u"B" : u"A";
         r.Completer(b->XiAppreciationGenerique(), ARecord);
       }},
      {u"TServiceAvisChefDEtablissement",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeAvisChefDEtablissement*>(ARecord)->Libelle = AVariante ? u"B" : u"A";
       }},
      {u"TServiceAvisOrientation",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeAvisOrientation*>(ARecord)->Libelle = AVariante ? u"B" : u"A";
       }},
      {u"TServicePonderation",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& p = *static_cast<TypePonderation*>(ARecord);
         // Gives 1/2 for variant 0 and 3/4 for variant 1, so both terms differ between the two.
         p.Numerateur = AVariante ? 3 : 1;
         p.Denominateur = AVariante ? 4 : 2;
       }},
      {u"TServicePeriodeNotation",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         auto& p = *static_cast<TypePeriodeNotation*>(ARecord);
         p.Libelle = AVariante ? u"Période B" : u"Période A";
         p.DateDebut = AVariante ? 45001 : 45000;
       }},
      {u"TServiceCommentaireOrientation",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeCommentaireOrientation*>(ARecord)->Libelle = AVariante ? u"B" : u"A";
       }},
      {u"TServicePilierDeCompetence",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int) {
         auto& p = *static_cast<TypePilierDeCompetence*>(ARecord);
         // Counts 1, 2, 3 and so on, giving each pillar a new order. The variant is left unnamed
         // because two calls already differ in code, label and order.
         static int LOrdre = 0;
         p.Code = u"PIL" + Rang();
         p.Libelle = p.Code;
         p.Ordre = ++LOrdre;
       }},
      {u"TServicePalier",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int) {
         auto& p = *static_cast<TypePalier*>(ARecord);
         // Separate from the pillars' counter although it has the same name: each filler's static
         // belongs to that filler alone.
         static int LOrdre = 0;
         p.Code = u"PAL" + Rang();
         p.Libelle = p.Code;
         p.Ordre = ++LOrdre;
       }},
      {u"TServiceElementPilierDeCompetence", &ElementDUnPilier},
      {u"TServiceCompetence",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         TypeElementPilierDeCompetence e;
         b->XiElementPilierDeCompetence()->InitialiserArticle(&e);
         // Reuses the element filler on a local record, so the competence gets an element with its
         // own pillar and stage. The element is then created and its number kept.
         ElementDUnPilier(b, r, &e, 0);
         auto& c = *static_cast<TypeCompetence*>(ARecord);
         c.NumeroElementPilierDeCompetence = b->XiElementPilierDeCompetence()->CreerArticle(e);
         c.IdCompetence = u"IT" + Rang();
         c.Ordre = AVariante + 1;
       }},
      {u"TServiceNiveauDAcquisition",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int) {
         auto& n = *static_cast<TypeNiveauDAcquisition*>(ARecord);
         static int LOrdre = 0;
         n.Libelle = u"NIV" + Rang();
         n.Ordre = ++LOrdre;
       }},
      {u"TServiceEvaluation",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& e = *static_cast<TypeEvaluation*>(ARecord);
         e.Libelle = AVariante ? u"Évaluation B" : u"Évaluation A";
         // A new identifier for each record, so that two evaluations never share one even when
         // their labels are the same.
         e.IdentifiantGUID = NouveauGUID();
         r.Completer(b->XiEvaluation(), ARecord);
       }},
      {u"TServiceEvaluationHistorique",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         auto& e = *static_cast<TypeEvaluationHistorique*>(ARecord);
         e.Libelle = AVariante ? u"Historique B" : u"Historique A";
         e.IdentifiantGUID = NouveauGUID();
         r.Completer(b->XiEvaluationHistorique(), ARecord);
       }},
      {u"TServiceHistorique",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         // A former pupil of its own each time; the year sets the two apart.
         TypeEleveHistorique e;
         b->XiEleveHistorique()->InitialiserArticle(&e);
         e.Nom = u"H" + Rang();
         auto& h = *static_cast<TypeHistorique*>(ARecord);
         // States that NumeroEleve refers to the table of former pupils, where the next line
         // creates the pupil. Kind and number have to agree.
         h.GenreEleveHistorique = EH_EleveHistorique;
         h.NumeroEleve = r.Creer(b->XiEleveHistorique(), e);
         // Gives 2020 for variant 0 and 2021 for variant 1.
         h.Annee = 2020 + static_cast<uint32_t>(AVariante);
       }},
      {u"TServiceIManuel", &ManuelDUnProfesseur},
      {u"TServiceIManuelSSO", &ManuelDUnProfesseur},
      {u"TServiceCahierDeTexte",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         // A course of its own each time: one entry per course and week.
         TypeCours k;
         b->XiCours()->ValeursParDefaut(k);
         auto& c = *static_cast<TypeCahierDeTexte*>(ARecord);
         c.NumeroCours = r.Creer(b->XiCours(), k);
         // Emptied first so that the entry covers exactly one week, 5 or 6, whatever the record
         // held before.
         c.Domaine.Vider();
         c.Domaine.AjouterSemaine(AVariante ? 6 : 5);
       }},
      {u"TServiceCategorieCahierDeTexte",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static int LRang = 0;
         // The counter is added to the label, so even two records of the same variant differ:
         // "Catégorie A1", then "Catégorie A2".
         static_cast<TypeCategorieCahierDeTexte*>(ARecord)->Libelle =
             (AVariante ? u"Catégorie B" : u"Catégorie A") + U(std::to_string(++LRang));
       }},
      {u"TServiceProgression",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         // A subject of its own each time.
         static int LRang = 0;
         const UString x = U(std::to_string(++LRang));
         TypeMatiere m;
         b->XiMatiere()->ValeursParDefaut(m);
         m.Code = u"PRG" + x;
         m.Libelle = u"Matière " + x;
         auto& p = *static_cast<TypeProgression*>(ARecord);
         p.Titre = AVariante ? u"Progression B" : u"Progression A";
         // The subject is created and set before Completer, which runs last here.
         p.NumeroMatiere = r.Creer(b->XiMatiere(), m);
         p.ReferenceBO = AVariante ? u"BO 2" : u"BO 1";
         p.EstPublic = AVariante != 0;
         r.Completer(b->XiProgression(), ARecord);
       }},
      {u"TServiceDossierProgression",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         static int LRang = 0;
         TypeMatiere m;
         b->XiMatiere()->ValeursParDefaut(m);
         m.Code = u"DOS" + U(std::to_string(++LRang));
         m.Libelle = m.Code;
         TypeProgression p;
         b->XiProgression()->ValeursParDefaut(p);
         p.Titre = u"Progression";
         p.NumeroMatiere = r.Creer(b->XiMatiere(), m);
         auto& d = *static_cast<TypeDossierProgression*>(ARecord);
         // A folder needs a progression, which in turn needs a subject, so the three are made in
         // that order and each takes the number of the one before.
         d.NumeroProgression = r.Creer(b->XiProgression(), p);
         d.Titre = AVariante ? u"Dossier B" : u"Dossier A";
         d.Ordre = AVariante + 1;
       }},
      {u"TServiceQCM", &QCMDUnProfesseur},
      {u"TServiceQCMServeur", &QCMDUnProfesseur},
      {u"TServiceQCMEditeur",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeQCMEditeur*>(ARecord)->NomEditeur =
             AVariante ? u"Éditeur B" : u"Éditeur A";
       }},
      {u"TServiceExecutionQCM",
       [](TBaseXiSco* b, TReferencesRequisesEssai& r, void* ARecord, int AVariante) {
         TypeQCM q;
         b->XiQCM()->InitialiserArticle(&q);
         // Fills a local quiz, with its teacher, its file and the registration of the file
         // doubles, before the quiz is created and its number given to the run.
         QCMDUnProfesseur(b, r, &q, 0);
         auto& e = *static_cast<TypeExecutionQCM*>(ARecord);
         e.NumeroQCM = b->XiQCM()->CreerArticle(q);
         e.ModeQuestionnaire = MQZ_NoteDevoir;
         // Goes with the mode on the line above: a run that gives an assignment's mark has to name
         // an existing assignment.
         e.NumeroDevoir = lignes_devoirs_essai::Devoir(b, r);
         e.RessentiRepondant = AVariante != 0;
         e.PublierCorrige = AVariante != 0;
       }},
      {u"TServiceContenuDeCours",
       [](TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
         static_cast<TypeContenuDeCours*>(ARecord)->Titre = AVariante ? u"Contenu B" : u"Contenu A";
       }},
  };
  return LCas;
}

// Runs the harness over the services declared under this folder, with the fillers above supplying
// their records.
TS_HARNAIS_SERVICES_DECLARES("school/teaching/");

}  // namespace harnais_services_declares
}  // namespace tessaron
