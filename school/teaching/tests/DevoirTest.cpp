// The assessments' service with the grades', the masks', the attachments'
// and the teachers' aggregates' services, over the structure services' test
// kit: a teacher teaching a subject of a subject group to a class and to a
// group of one level, pupils in the class, two periods.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Exceptions.h"
#include "school/interfaces/grading/ServiceSco_CoefficientGeneral.h"
#include "school/interfaces/grading/ServiceSco_Devoir.h"
#include "school/interfaces/grading/ServiceSco_MasqueNote.h"
#include "school/interfaces/grading/ServiceSco_NoteDEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationDevoirService.h"
#include "school/interfaces/grading/ServiceSco_RelationProfMetaMatiere.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/CumulsProfesseur.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/teaching/StatistiquesDevoir.h"

namespace tessaron {

// Declared by hand because AppelsDistants must give TAppelantDistant the service's declaration in
// order to call it through the dispatch.
const TDeclarationService& DeclarationServiceDevoir();
const TDeclarationService& DeclarationServiceDevoirServeur();

namespace essai_devoirs {

using namespace essai_structure;
using note::ComposerNote;
using note::KNoteAbsent;
using note::KNoteDispense;
using note::KNoteSansValeur;

// Dates are day counts whose fraction is the time of day, so KDebut + 10.75 is 18:00 on 11
// September.
constexpr double KDebut = 45901;  // 1 September 2025
constexpr double KFin = 46206;    // 3 July 2026
// Passed as a mask, this word means that the grade has none: no mask row is made, and an existing
// one is removed.
constexpr uint16_t KSansMasque = KNoteSansValeur;

// Puts a value in the fixed-point grade encoding: N(12, 50) is 12.50. Coefficients, scales and the
// sums of the aggregates use the same encoding, so they go through it too.
uint16_t N(uint32_t AEntier, uint32_t ACentiemes = 0) {
  return ComposerNote(AEntier, ACentiemes);
}

// The external files of the model answers, kept in memory.
class TFichiersEssai : public TDouble, public TNonApplicable_IServiceFichierExterne {
 public:
  TS_CLASSE(TFichiersEssai, TDouble)
  TS_INTERFACES(IServiceFichierExterne)
  using TDouble::TDouble;
  // Records the call, keeps the bytes and creates a true row in the external files' table, so the
  // number that the assessment stores refers to an existing record.
  void CreerFichier(const UString& ANom, uint32_t AGenre, const TFluxSerialisable*& AStream,
                    uint32_t& ANumeroCree) override {
    // Within this class N is an inherited member that gives text, as the concatenation requires;
    // it hides the grade encoder declared above.
    J->Noter("Fichier.Creer " + VersUtf8(ANom) + " " + N(AGenre));
    // There is a single buffer: a new file overwrites the bytes of the previous one, whatever
    // their numbers.
    Contenu.Octets() = AStream->Octets();
    TypeFichierExterne f;
    B->XiFichierExterne()->InitialiserArticle(&f);
    f.Genre = AGenre;
    // The rank keeps the relative paths distinct when the same name is created twice, since a
    // corrected answer keeps the name drawn from its assessment.
    f.CheminRelatif = ANom + U(std::to_string(++FRang));
    ANumeroCree = B->XiFichierExterne()->CreerArticle(f);
  }
  // The suffix in the journal shows whether the caller tolerates a missing file, which the test
  // checks along with the number. The row goes, but the buffer keeps its bytes.
  void SupprimerFichier(uint32_t n, bool AAbsentAccepte) override {
    J->Noter("Fichier.Supprimer " + N(n) + (AAbsentAccepte ? " absent accepté" : ""));
    B->XiFichierExterne()->Supprimer(n);
  }
  void GetStreamFichier(uint32_t n, TFluxSerialisable*& AStream) override {
    J->Noter("Fichier.Lire " + N(n));
    // Gives out the address of the shared buffer whatever the number, so the caller must not free
    // it, and a null pointer seen by a test cannot come from here.
    AStream = &Contenu;
  }
  // Static, so it outlives the double and keeps its bytes from one test to the next: a test must
  // create a file before it compares what it reads.
  inline static TFluxSerialisable Contenu;

 private:
  int FRang = 0;
};

// GoogleTest builds a new fixture for each test, so every one starts from the same rows and an
// empty set of assessments, grades and aggregates.
class Devoirs : public ::testing::Test {
 protected:
  Devoirs() {
    // The double is registered before the first service is requested, so none of the services used
    // here is obtained without it.
    InscrireDouble<IServiceFichierExterne, TFichiersEssai>(&E.Proxies, &*E.Base, &E.Journal);
    // The year, the two periods and the pupils' class attachments share these bounds, so the
    // assessment days used below, from KDebut to KDebut + 20, fall inside all three.
    E.Base->ParametresAnnee()->SetPremiereDate(KDebut);
    E.Base->ParametresAnnee()->SetDerniereDate(KFin);
    S = E.Service<IServiceDevoir>();
    Notes = E.Service<IServiceNoteDEleve>();
    T1 = Periode(u"T1");
    T2 = Periode(u"T2");
    Niveau = E.Niveau(OCN_Pre_6EME);
    Prof = Creer(E.Base->XiProfesseur(), [](TypeProfesseur& p) { p.Nom = u"Prof"; });
    Autre = Creer(E.Base->XiProfesseur(), [](TypeProfesseur& p) { p.Nom = u"Autre"; });
    // With the teacher and the level, this number forms the key of an aggregate row, which Agregat
    // looks up.
    Meta = Creer(E.Base->XiMetaMatiere(), [](TypeMetaMatiere& m) { m.Libelle = u"Sciences"; });
    Matiere = Creer(E.Base->XiMatiere(), [&](TypeMatiere& m) {
      m.Libelle = u"Physique";
      m.NumeroMetaMatiere = Meta;
    });
    Classe = Creer(E.Base->XiClasse(), [&](TypeClasse& c) {
      c.Nom = u"6A";
      c.NumeroNiveau = Niveau;
    });
    AutreClasse = Creer(E.Base->XiClasse(), [&](TypeClasse& c) {
      c.Nom = u"6B";
      c.NumeroNiveau = Niveau;
    });
    Groupe = Creer(E.Base->XiGroupe(), [&](TypeGroupe& g) {
      g.NomKIV = u"G";
      g.NumeroNiveau = Niveau;
    });
    // A service has either a class or a group, with 0 for the other. ServiceClasse and
    // ServiceAutre differ by their teacher alone, so moving an assessment between them changes the
    // aggregate row concerned but neither the pupils nor the subject.
    ServiceClasse = Service(Prof, Classe, 0);
    ServiceGroupe = Service(Prof, 0, Groupe);
    ServiceAutre = Service(Autre, Classe, 0);
    for (int i = 0; i < 3; ++i) Eleves.push_back(Eleve(Classe));
    // A pupil of the same level but outside the taught class, to show which operations depend on
    // membership of the class.
    EleveAutreClasse = Eleve(AutreClasse);
  }
  ~Devoirs() override {
    S = nullptr;
    Notes = nullptr;
  }

  // Starts from the table's initial record, lets the caller set the fields that matter to the
  // test, then inserts through E.Refs and returns the new number.
  template <class T, class F>
  uint32_t Creer(TXiClientServeur<T>* ATable, F AAffecter) {
    T r;
    ATable->InitialiserArticle(&r);
    AAffecter(r);
    return E.Refs.Creer(ATable, r);
  }
  uint32_t Periode(const char16_t* ALibelle) {
    return Creer(E.Base->XiPeriodeNotation(), [&](TypePeriodeNotation& p) {
      p.Libelle = ALibelle;
      p.DateDebut = KDebut;
      p.DateFin = KFin;
    });
  }
  // The numbers are assigned after Completer, so the ones given here are those stored, including
  // the 0 that stands for no class or no group.
  uint32_t Service(uint32_t AProf, uint32_t AClasse, uint32_t AGroupe) {
    TypeService s;
    E.Base->XiService()->ValeursParDefaut(s);
    s.GenreService = GS_Matiere;
    E.Refs.Completer(E.Base->XiService(), &s);
    s.NumeroMatiere = Matiere;
    s.NumeroProfesseur = AProf;
    s.NumeroClasse = AClasse;
    s.NumeroGroupe = AGroupe;
    return E.Base->XiService()->CreerArticle(s);
  }
  // Creates the pupil and then a dated relation to the class. Membership lives in that relation,
  // not in the pupil's row, and it covers the whole year.
  uint32_t Eleve(uint32_t AClasse) {
    const uint32_t e = Creer(E.Base->XiEleve(),
                             [&](TypeEleve& x) { x.Nom = u"E" + U(std::to_string(++FRangEleve)); });
    Creer(E.Base->XiRelationRessourceEleve(), [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = TypeGenreRessource::Classe;
      r.NumeroRessource = AClasse;
      r.NumeroEleve = e;
      r.DateDebut = KDebut;
      r.DateFin = KFin;
    });
    return e;
  }

  // An assessment of the service, attached to it in T1.
  uint32_t Devoir(uint32_t AService, uint16_t ACoefficient = N(1), double ADate = KDebut + 10) {
    // Parallel lists: the service at a rank takes the main period of p1 and the secondary period
    // of p2 at the same rank. A secondary period of 0 means none, and the count passed to Creer
    // must agree with the lists.
    const std::vector<uint32_t> s{AService}, p1{T1}, p2{0};
    uint32_t n = 0;
    S->Creer(AService, ADate, ACoefficient, false, false, false, u"", N(20), false, ADate, false, 1,
             s, p1, p2, n);
    return n;
  }
  // Goes through the service rather than the table, so the mask and the teacher's aggregate follow
  // the grade.
  uint32_t Noter(uint32_t ADevoir, uint32_t AEleve, uint16_t ANote,
                 uint16_t AMasque = KSansMasque) {
    uint32_t n = 0;
    Notes->Creer(ANote, AMasque, AEleve, ADevoir, true, n);
    return n;
  }
  const TypeDevoir& Lire(uint32_t n) { return E.Base->XiDevoir()->Article(n); }
  // The four sums of the teacher's row ("none" when it has none).
  std::string Agregat(uint32_t AProf) {
    const uint32_t n =
        note::ChercherAgregat(E.Base->XiRelationProfMetaMatiere(), {AProf, Meta, Niveau});
    if (!n) return "none";
    const TypeRelationProfMetaMatiere& r = E.Base->XiRelationProfMetaMatiere()->Article(n);
    return std::to_string(r.Moyennes) + " " + std::to_string(r.EcartsSup) + " " +
           std::to_string(r.EcartsInf) + " " + std::to_string(r.Coefficients);
  }
  // Must keep the order and the spacing of Agregat, since the tests compare the two texts.
  static std::string Sommes(uint32_t M, uint32_t Sup, uint32_t Inf, uint32_t K) {
    return std::to_string(M) + " " + std::to_string(Sup) + " " + std::to_string(Inf) + " " +
           std::to_string(K);
  }

  // Declared before the service pointers and therefore destroyed after them; keep this order so
  // that they are released while the school still exists.
  TEcoleEssai E;
  IPtr<IServiceDevoir> S;
  IPtr<IServiceNoteDEleve> Notes;
  uint32_t T1 = 0, T2 = 0, Niveau = 0, Prof = 0, Autre = 0, Meta = 0, Matiere = 0;
  uint32_t Classe = 0, AutreClasse = 0, Groupe = 0;
  uint32_t ServiceClasse = 0, ServiceGroupe = 0, ServiceAutre = 0;
  std::vector<uint32_t> Eleves;
  uint32_t EleveAutreClasse = 0;

 private:
  int FRangEleve = 0;
};

TEST_F(Devoirs, CreationSansServiceEtDates) {
  uint32_t n = 0;
  // The service is named but the attachment lists are empty and their count is 0, so the
  // assessment is created without any link to a service.
  S->Creer(ServiceClasse, KDebut + 10.75, N(1), false, false, false, u"", N(20), false, KDebut + 12,
           false, 0, {}, {}, {}, n);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Lire(n).Moyenne, KNoteSansValeur);
  EXPECT_TRUE(E.Base->XiRelationDevoirService()->RelationsDuDevoir(n).empty());
  // The time of day is dropped from the assessment's day: KDebut + 10.75 is stored as KDebut + 10.
  EXPECT_EQ(Lire(n).DateDevoir.Valeur, KDebut + 10);
  // Copied by value, so the later comparisons do not depend on the record that Lire refers to.
  const TDateTime LCreation = Lire(n).DateCreation;
  EXPECT_GT(LCreation.Valeur, 0);

  // Modifier keeps the creation moment; a second creation has another one.
  TypeDevoir d = Lire(n);
  // A false creation moment is put in the record on purpose; Modifier must ignore it while it
  // accepts the new comment.
  d.DateCreation = 1;
  d.Commentaire = u"c";
  S->Modifier(n, d);
  EXPECT_EQ(Lire(n).DateCreation.Valeur, LCreation.Valeur);
  EXPECT_EQ(Lire(n).Commentaire, u"c");
  uint32_t m = 0;
  S->CreerSimple(ServiceClasse, KDebut + 10, N(1), false, false, false, u"", N(20), false, 0, false,
                 m);
  // The two creations follow each other almost at once, so the moments have to differ even when
  // the clock has barely advanced.
  EXPECT_NE(Lire(m).DateCreation.Valeur, LCreation.Valeur);
}

// Each row: the operation applied to an assessment of day D (publication
// D+2), then the day, the origin and the publication it leaves.
TEST_F(Devoirs, AntidatageEtPublication) {
  const double D = KDebut + 10;
  // An origin of 0 means that the assessment is not antedated. Publication moves only when the new
  // date passes it: D + 4.5 exceeds D + 2, so publication becomes D + 4.5 while the day itself
  // loses its fraction and becomes D + 4.
  struct TCas {
    const char* Nom;
    std::function<void(IServiceDevoir*, uint32_t)> Operation;
    double Date, Origine, Publication;
  } Cas[] = {
      {"antidaté", [&](IServiceDevoir* s, uint32_t n) { s->Antidate(n, D - 5); }, D - 5, D, D + 2},
      {"antidaté deux fois",
       [&](IServiceDevoir* s, uint32_t n) {
         s->Antidate(n, D - 5);
         // The origin remains the first day, D, and does not become D - 5, the day left by the
         // previous antedating.
         s->Antidate(n, D - 7);
       },
       D - 7, D, D + 2},
      {"antidaté puis daté",
       [&](IServiceDevoir* s, uint32_t n) {
         s->Antidate(n, D - 5);
         // An ordinary dating ends the antedating, hence the origin of 0, even though D - 1 is
         // still before the original day.
         s->ModifierDate(n, D - 1);
       },
       D - 1, 0, D + 2},
      {"daté après la publication",
       [&](IServiceDevoir* s, uint32_t n) { s->ModifierDate(n, D + 4.5); }, D + 4, 0, D + 4.5},
      {"antidaté puis modifié au même jour",
       [&](IServiceDevoir* s, uint32_t n) {
         s->Antidate(n, D - 5);
         TypeDevoir d = E.Base->XiDevoir()->Article(n);
         // The day in the record is unchanged, so saving it must not be taken for a new dating:
         // the origin D stays.
         s->Modifier(n, d);
       },
       D - 5, D, D + 2},
      {"antidaté puis modifié à un autre jour",
       [&](IServiceDevoir* s, uint32_t n) {
         s->Antidate(n, D - 5);
         TypeDevoir d = E.Base->XiDevoir()->Article(n);
         // Here the day does change, from D - 5 to D - 3, and Modifier then clears the origin as
         // ModifierDate does.
         d.DateDevoir = D - 3;
         s->Modifier(n, d);
       },
       D - 3, 0, D + 2},
  };
  for (const TCas& c : Cas) {
    SCOPED_TRACE(c.Nom);
    uint32_t n = 0;
    // A new assessment for each row, so no case inherits the dates left by the one before.
    S->CreerSimple(ServiceClasse, D, N(1), false, false, false, u"", N(20), false, D + 2, false, n);
    c.Operation(&*S, n);
    EXPECT_EQ(Lire(n).DateDevoir.Valeur, c.Date);
    EXPECT_EQ(Lire(n).DateOrigine.Valeur, c.Origine);
    EXPECT_EQ(Lire(n).DatePublication.Valeur, c.Publication);
  }
}

// The setting of every parameter at once, the periods of its attachments
// included; the exam flag holds on no service that is not the exam's
// physical education.
TEST_F(Devoirs, Parametrage) {
  const uint32_t n = Devoir(ServiceClasse);
  // Devoir attached the assessment with T1 as main period and no secondary one. The call makes T2
  // the main period and T1 the secondary in one step, so the old main period must not cause the
  // new secondary to be discarded.
  const std::vector<uint32_t> s{ServiceClasse}, p1{T2}, p2{T1};
  S->ModifierParametrage(n, KDebut + 20, N(3), false, true, true, u"Bilan", N(40), true,
                         KDebut + 25, true, s, p1, p2);
  const TypeDevoir& d = Lire(n);
  EXPECT_EQ(d.Coefficient, N(3));
  EXPECT_TRUE(d.Facultatif && d.Bonus);
  EXPECT_EQ(d.Commentaire, u"Bilan");
  EXPECT_EQ(d.DateDevoir.Valeur, KDebut + 20);
  EXPECT_EQ(d.DatePublication.Valeur, KDebut + 25);
  EXPECT_EQ(d.Bareme, N(40));
  // The flag holds because the scale is 40; on a scale of 20 it is cleared, as the next test
  // shows.
  EXPECT_TRUE(d.RamenerSur20);
  EXPECT_FALSE(d.APSABrevet);
  const TypeRelationDevoirService& r = E.Base->XiRelationDevoirService()->Article(
      E.Base->XiRelationDevoirService()->ChercherRelation(n, ServiceClasse));
  EXPECT_EQ(r.NumeroPeriodeNotationPrincipale, T2);
  EXPECT_EQ(r.NumeroPeriodeNotationSecondaire, T1);
}

TEST_F(Devoirs, BaremeRameneLesNotesAuDessus) {
  const uint32_t n = Devoir(ServiceClasse);
  // One grade under the future scale of 10, one above it with a mask, and one code that is not a
  // number.
  const uint32_t a = Noter(n, Eleves[0], N(8)), b = Noter(n, Eleves[1], N(12), 7),
                 c = Noter(n, Eleves[2], KNoteAbsent);
  TypeDevoir d = Lire(n);
  // Set directly in the table while the scale is 20, so that the two changes of scale can show
  // when the flag is kept and when it is cleared.
  d.RamenerSur20 = true;
  E.Base->XiDevoir()->Modifier(n, d);
  S->ModifierBareme(n, N(10));
  // Grades are capped, not converted in proportion: 8 out of 20 stays 8, not 4, and 12 becomes 10.
  EXPECT_EQ(E.Base->XiNoteDEleve()->Article(a).Note, N(8));
  EXPECT_EQ(E.Base->XiNoteDEleve()->Article(b).Note, N(10));
  EXPECT_EQ(E.Base->XiMasqueNote()->MasqueNote(b), 7);  // the mask travels with it
  // A code is not compared with the scale, so the absence is not turned into a 10.
  EXPECT_EQ(E.Base->XiNoteDEleve()->Article(c).Note, KNoteAbsent);
  EXPECT_EQ(Lire(n).Bareme, N(10));
  EXPECT_TRUE(Lire(n).RamenerSur20);
  S->ModifierBareme(n, N(20));
  // On a scale of 20 there is nothing left to bring back to 20, so the flag falls.
  EXPECT_FALSE(Lire(n).RamenerSur20);
}

// The share of an assessment in its teacher's aggregate: added, weighted
// anew, moved and taken off on every path.
TEST_F(Devoirs, PartDansLAgregat) {
  // 13, 13 and 10: average 12, deviations 1 above and 2 below.
  const uint32_t n = Devoir(ServiceClasse, N(2));
  Noter(n, Eleves[0], N(13), KSansMasque);
  Noter(n, Eleves[1], N(13));
  Noter(n, Eleves[2], N(10));
  // Each figure is multiplied by the coefficient 2: 12 gives 24, 1 gives 2, 2 gives 4, and the
  // coefficients add up to 2.
  EXPECT_EQ(Agregat(Prof), Sommes(N(24), N(2), N(4), N(2)));

  // Coefficient 2 to 3, its only contributor.
  S->ModifierCoefficient(n, N(3));
  EXPECT_EQ(Agregat(Prof), Sommes(N(36), N(3), N(6), N(3)));
  // A second contributor, then the first weighted anew around it.
  const uint32_t m = Devoir(ServiceClasse, N(1));
  Noter(m, Eleves[0], N(10));
  // A lone grade of 10 has no deviation, so the second assessment adds 10 to the averages and 1 to
  // the coefficients: 36 + 10 = 46 and 3 + 1 = 4.
  EXPECT_EQ(Agregat(Prof), Sommes(N(46), N(3), N(6), N(4)));
  S->ModifierCoefficient(n, N(1));
  // Going from 3 to 1 takes off two shares of the first assessment: 46 - 24 = 22, 3 - 2 = 1, 6 - 4
  // = 2 and 4 - 2 = 2. The share of the second stays.
  EXPECT_EQ(Agregat(Prof), Sommes(N(22), N(1), N(2), N(2)));

  // Locked: nothing changes.
  S->ModifierVerrouillage(n, true);
  // On a locked assessment the call returns without an exception and without effect, so a caller
  // cannot tell from it that nothing was written.
  S->ModifierCoefficient(n, N(4));
  EXPECT_EQ(Lire(n).Coefficient, N(1));
  S->ModifierVerrouillage(n, false);

  // Moved with its attachments to another teacher's service.
  S->ModifierService(n, ServiceAutre, true);
  EXPECT_EQ(Agregat(Prof), Sommes(N(10), 0, 0, N(1)));
  EXPECT_EQ(Agregat(Autre), Sommes(N(12), N(1), N(2), N(1)));
  EXPECT_EQ(E.Base->XiRelationDevoirService()->PremierServiceDuDevoir(n), ServiceAutre);

  // Deleted: its share goes with it.
  S->Supprimer(n);
  // The row remains with zero sums; it is not deleted with its last contributor.
  EXPECT_EQ(Agregat(Autre), Sommes(0, 0, 0, 0));
  EXPECT_EQ(Agregat(Prof), Sommes(N(10), 0, 0, N(1)));
}

TEST_F(Devoirs, SuppressionDUnDevoirDeGroupeRendSonAgregat) {
  // The service has no class, so the level in the aggregate's key has to come from the group.
  const uint32_t n = Devoir(ServiceGroupe, N(2));
  for (uint32_t e : Eleves) Noter(n, e, N(12));
  // Three equal grades have no deviation, which leaves 12 x 2 = 24 and the coefficient 2.
  EXPECT_EQ(Agregat(Prof), Sommes(N(24), 0, 0, N(2)));
  S->Supprimer(n);
  EXPECT_FALSE(E.Base->XiDevoir()->ArticleExiste(n));
  EXPECT_TRUE(E.Base->XiNoteDEleve()->NotesDuDevoir(n).empty());
  EXPECT_TRUE(E.Base->XiRelationDevoirService()->RelationsDuDevoir(n).empty());
  EXPECT_EQ(Agregat(Prof), Sommes(0, 0, 0, 0));
}

TEST_F(Devoirs, SuppressionEnTableau) {
  const uint32_t n = Devoir(ServiceClasse);
  const uint32_t g = Noter(n, Eleves[0], N(9), 3);
  // The missing number comes first in the list, so the existing assessment is deleted only if the
  // operation really goes on after an error.
  const uint32_t LAbsent = n + 100;
  IPtr<IResultat> r = S->SupprimerTableau(std::vector<uint32_t>{LAbsent, n}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(E.Base->XiDevoir()->ArticleExiste(n));
  EXPECT_FALSE(E.Base->XiNoteDEleve()->ArticleExiste(g));
  // MasqueDeLaNote gives the number of the mask's row, 0 when there is none, whereas MasqueNote
  // gives the mask's value.
  EXPECT_EQ(E.Base->XiMasqueNote()->MasqueDeLaNote(g), 0u);
  auto LTableau = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(LTableau);
  std::vector<uint32_t> LEnErreur;
  LTableau->GetNumerosEnErreur(LEnErreur);
  EXPECT_EQ(LEnErreur, std::vector<uint32_t>{LAbsent});
}

// A failing attachment undoes the whole creation.
TEST_F(Devoirs, CreationAnnuleeParUnServiceManquant) {
  const uint32_t LAvant = E.Base->XiDevoir()->GetNumerosArticles().size();
  // The first service exists and the second does not, so the failure comes after a valid entry and
  // that entry must not survive either.
  const std::vector<uint32_t> s{ServiceClasse, ServiceGroupe + 100}, p1{T1, T1}, p2{0, 0};
  // A value other than 0, so that the reset of the output number on failure can be seen.
  uint32_t n = 7;
  EXPECT_THROW(S->Creer(ServiceClasse, KDebut, N(1), false, false, false, u"", N(20), false, KDebut,
                        false, 2, s, p1, p2, n),
               Exception);
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(E.Base->XiDevoir()->GetNumerosArticles().size(), LAvant);
  EXPECT_TRUE(E.Base->XiRelationDevoirService()->GetNumerosArticles().empty());
  EXPECT_THROW(S->ModifierCommentaire(12345, u"x"), Exception);
  // The count says 3 while the lists hold 2 entries; the mismatch is refused as an invalid
  // argument.
  EXPECT_THROW(S->Creer(ServiceClasse, KDebut, N(1), false, false, false, u"", N(20), false, KDebut,
                        false, 3, s, p1, p2, n),
               EArgumentInvalide);
}

TEST_F(Devoirs, CorrigeNommeParLeGUID) {
  const uint32_t n = Devoir(ServiceClasse);
  TFluxSerialisable f;
  f.Octets() = {1, 2, 3};
  const TFluxSerialisable* p = &f;
  S->AffecterCorrige(n, u"Corrigé", p);
  const std::string LNom = VersUtf8(NomDuCorrige(Lire(n)));
  // A GUID's text has 36 characters, or 38 with its braces.
  ASSERT_EQ(LNom.size(), 38u);
  EXPECT_EQ(LNom, VersUtf8(MinusculesAscii(Lire(n).IdentifiantGUID.VersTexte())));
  EXPECT_EQ(LNom.find_first_of("ABCDEF"), std::string::npos);
  EXPECT_EQ(E.Journal.De("Fichier.Creer"),
            std::vector<std::string>{"Fichier.Creer " + LNom + " 14"});
  EXPECT_EQ(Lire(n).LibelleCorrige, u"Corrigé");
  // Kept before the second answer replaces it, as the journal must show that this very file was
  // deleted.
  const uint32_t LFichier = Lire(n).NumeroFichierExterneCorrige;
  ASSERT_NE(LFichier, 0u);

  TFluxSerialisable* LLu = nullptr;
  E.Service<IServiceDevoirServeur>()->RecupererCorrige(n, LLu);
  ASSERT_NE(LLu, nullptr);
  EXPECT_EQ(LLu->Octets(), f.Octets());

  // A second answer replaces the first; a missing assessment is left alone.
  S->AffecterCorrige(n, u"Autre", p);
  EXPECT_EQ(E.Journal.De("Fichier.Supprimer"),
            std::vector<std::string>{"Fichier.Supprimer " + std::to_string(LFichier) +
                                     " absent accepté"});
  // No exception here, unlike ModifierCommentaire, which throws when the assessment does not
  // exist.
  S->AffecterCorrige(n + 100, u"x", p);
  S->SupprimerCorrige(n);
  EXPECT_EQ(Lire(n).NumeroFichierExterneCorrige, 0u);
  // Cleared first, because the pointer still holds the earlier buffer. The double would return
  // that buffer if asked, so a null result shows that the service gave back no file.
  LLu = nullptr;
  E.Service<IServiceDevoirServeur>()->RecupererCorrige(n, LLu);
  EXPECT_EQ(LLu, nullptr);
}

TEST_F(Devoirs, MasquesDesNotes) {
  const uint32_t n = Devoir(ServiceClasse);
  // A grade has at most one mask row, and has one only while a mask is set. The steps below cover
  // its creation, its change in place and its removal.
  TXiMasqueNote* m = E.Base->XiMasqueNote();
  const uint32_t a = Noter(n, Eleves[0], N(10));
  EXPECT_TRUE(m->MasquesDeLaNote(a).empty());
  const uint32_t b = Noter(n, Eleves[1], N(10), 5);
  EXPECT_EQ(m->MasquesDeLaNote(b).size(), 1u);
  // Changing the value without giving a mask must not create an empty mask row.
  Notes->ModifierValeur(a, N(11), KSansMasque, false);
  EXPECT_TRUE(m->MasquesDeLaNote(a).empty());
  Notes->ModifierValeur(a, N(11), 4, false);
  EXPECT_EQ(m->MasqueNote(a), 4);
  Notes->ModifierValeur(b, N(12), 6, false);
  EXPECT_EQ(m->MasqueNote(b), 6);
  // Still one row after the mask goes from 5 to 6: it is replaced, not added to.
  EXPECT_EQ(m->MasquesDeLaNote(b).size(), 1u);
  Notes->ModifierValeur(b, N(12), KSansMasque, false);
  EXPECT_TRUE(m->MasquesDeLaNote(b).empty());
  Notes->Supprimer(a, false);
  EXPECT_FALSE(E.Base->XiNoteDEleve()->ArticleExiste(a));
  EXPECT_TRUE(m->MasquesDeLaNote(a).empty());
}

// A word with the sign bit that is no code is refused; codes and values
// pass. A refused or failing call leaves nothing.
TEST_F(Devoirs, NotesRefusees) {
  const uint32_t n = Devoir(ServiceClasse);
  struct TCas {
    uint16_t Note;
    bool Acceptee;
  } Cas[] = {{N(12, 50), true}, {KNoteAbsent, true}, {KNoteDispense, true}, {KNoteSansValeur, true},
             {0x8100, false},   {0xFFF8, false},     {0x8000, false}};
  for (const TCas& c : Cas) {
    SCOPED_TRACE(c.Note);
    // A new pupil for each case, so a grade left by an earlier one cannot influence the result.
    const uint32_t e = Eleve(Classe);
    const uint32_t LAvant = E.Base->XiNoteDEleve()->GetNumerosArticles().size();
    uint32_t g = 0;
    if (c.Acceptee) {
      Notes->Creer(c.Note, 2, e, n, true, g);
      EXPECT_NE(g, 0u);
      Notes->ModifierValeur(g, c.Note, 3, true);
      continue;
    }
    EXPECT_THROW(Notes->Creer(c.Note, 2, e, n, true, g), EArgumentInvalide);
    EXPECT_EQ(E.Base->XiNoteDEleve()->GetNumerosArticles().size(), LAvant);
    // A valid grade is made first, then changed to the refused word with mask 3. Both the value 1
    // and the absence of a mask must remain, so the check has to come before either write.
    Notes->Creer(N(1), KSansMasque, e, n, false, g);
    EXPECT_THROW(Notes->ModifierValeur(g, c.Note, 3, false), EArgumentInvalide);
    EXPECT_EQ(E.Base->XiNoteDEleve()->Article(g).Note, N(1));
    EXPECT_EQ(E.Base->XiMasqueNote()->MasqueDeLaNote(g), 0u);
  }
  uint32_t g = 0;
  EXPECT_THROW(Notes->Creer(N(1), 2, Eleves[0] + 1000, n, true, g), Exception);
  EXPECT_THROW(Notes->Creer(N(1), 2, Eleves[0], n + 1000, true, g), Exception);
}

TEST_F(Devoirs, PeriodesDesRattachements) {
  const uint32_t n = Devoir(ServiceClasse);
  IPtr<IServiceRelationDevoirService> s = E.Service<IServiceRelationDevoirService>();
  const uint32_t r = E.Base->XiRelationDevoirService()->ChercherRelation(n, ServiceClasse);
  // Reads the relation again at each call, main period first, so every check sees what is stored
  // at that moment.
  auto Periodes = [&] {
    const TypeRelationDevoirService& x = E.Base->XiRelationDevoirService()->Article(r);
    return std::pair{x.NumeroPeriodeNotationPrincipale, x.NumeroPeriodeNotationSecondaire};
  };
  s->ModifierPeriodeSecondaire(r, T2);
  EXPECT_EQ(Periodes(), std::pair(T1, T2));
  s->ModifierPeriodeSecondaire(r, T1);  // the main one: nothing written
  EXPECT_EQ(Periodes(), std::pair(T1, T2));
  s->ModifierPeriodePrincipale(r, T2);  // onto the secondary: it is cleared
  EXPECT_EQ(Periodes(), std::pair(T2, 0u));
  // The main period is mandatory, while 0 is a valid secondary period.
  EXPECT_THROW(s->ModifierPeriodePrincipale(r, 0), Exception);

  // Through the assessment, over all its attachments; locked, nothing.
  S->ModifierPeriode(n, false, T1);
  EXPECT_EQ(Periodes(), std::pair(T2, T1));
  S->ModifierVerrouillage(n, true);
  // Without the lock this would make T1 the main period and clear the secondary, so the unchanged
  // pair proves that the lock was respected.
  S->ModifierPeriode(n, true, T1);
  EXPECT_EQ(Periodes(), std::pair(T2, T1));
}

// Taken out of a class service: the grades of that class's pupils on the
// assessment's date go; out of a group service, the link alone.
TEST_F(Devoirs, RetraitDUnService) {
  const std::vector<uint32_t> s{ServiceClasse, ServiceGroupe}, p1{T1, T1}, p2{0, 0};
  uint32_t n = 0;
  S->Creer(ServiceClasse, KDebut + 10, N(1), false, false, false, u"", N(20), false, KDebut, false,
           2, s, p1, p2, n);
  // The same assessment receives a grade from a pupil of the class and one from a pupil of the
  // other class, to separate the two outcomes of the removal.
  const uint32_t a = Noter(n, Eleves[0], N(10)), b = Noter(n, EleveAutreClasse, N(11));
  IPtr<IServiceRelationDevoirService> r = E.Service<IServiceRelationDevoirService>();
  TXiRelationDevoirService* t = E.Base->XiRelationDevoirService();
  r->Supprimer(t->ChercherRelation(n, ServiceGroupe));
  EXPECT_TRUE(E.Base->XiNoteDEleve()->ArticleExiste(a));
  EXPECT_TRUE(E.Base->XiNoteDEleve()->ArticleExiste(b));
  r->Supprimer(t->ChercherRelation(n, ServiceClasse));
  EXPECT_FALSE(E.Base->XiNoteDEleve()->ArticleExiste(a));
  // The grade of the other class's pupil stays, although the assessment has no service left.
  EXPECT_TRUE(E.Base->XiNoteDEleve()->ArticleExiste(b));
  EXPECT_TRUE(t->RelationsDuDevoir(n).empty());
}

// Each source is copied in a level of its own: a failure at the second
// leaves the first copy whole with its grades, and nothing of the second.
TEST_F(Devoirs, DuplicationSourceParSource) {
  // Both the source and the destination service are given T1, the period asked for in the first
  // duplication.
  for (uint32_t v : {ServiceClasse, ServiceAutre})
    Creer(E.Base->XiRelationPeriodeNotationService(), [&](TypeRelationPeriodeNotationService& r) {
      r.NumeroService = v;
      r.NumeroPeriodeNotation = T1;
    });
  const uint32_t a = Devoir(ServiceClasse), b = Devoir(ServiceClasse);
  Noter(a, Eleves[0], N(9), 4);
  Noter(a, Eleves[1], N(13));
  Noter(a, EleveAutreClasse, N(15));  // not a pupil of the destination
  const uint32_t g = Noter(b, Eleves[0], N(10));
  TypeNoteDEleve LNegative = E.Base->XiNoteDEleve()->Article(g);
  // Written directly in the table because the grades' service refuses this word; copying it must
  // therefore fail on the second source.
  LNegative.Note = 0x8100;  // as an old base may hold it
  E.Base->XiNoteDEleve()->Modifier(g, LNegative);

  EXPECT_THROW(
      S->DupliquerDevoirsVersServiceEtPeriode(std::vector<uint32_t>{a, b}, ServiceAutre, T1),
      EArgumentInvalide);
  const std::vector<uint32_t> LCopies = E.Base->XiDevoir()->DevoirsDuService(ServiceAutre);
  ASSERT_EQ(LCopies.size(), 1u);
  const uint32_t c = LCopies[0];
  // The copy has an identity of its own but keeps the creation moment of its source.
  EXPECT_NE(Lire(c).IdentifiantGUID, Lire(a).IdentifiantGUID);
  EXPECT_EQ(Lire(c).DateCreation.Valeur, Lire(a).DateCreation.Valeur);
  EXPECT_EQ(E.Base->XiRelationDevoirService()->ServicesDuDevoir(c),
            std::vector<uint32_t>{ServiceAutre});
  TXiNoteDEleve* t = E.Base->XiNoteDEleve();
  // The grade of 15 is left out because its pupil is not in the destination's class. The two
  // others follow, and the mask 4 goes with the first.
  EXPECT_EQ(t->ElevesDuDevoir(c), (std::vector<uint32_t>{Eleves[0], Eleves[1]}));
  EXPECT_EQ(E.Base->XiMasqueNote()->MasqueNote(t->ChercherNote(c, Eleves[0])), 4);

  // A period that is none of the source's copies nothing.
  S->DupliquerDevoirsVersServiceEtPeriode(std::vector<uint32_t>{a}, ServiceAutre, T2);
  EXPECT_EQ(E.Base->XiDevoir()->DevoirsDuService(ServiceAutre).size(), 1u);
}

TEST_F(Devoirs, CoefficientsGeneraux) {
  IPtr<IServiceCoefficientGeneral> s = E.Service<IServiceCoefficientGeneral>();
  TXiPeriodeNotation* p = E.Base->XiPeriodeNotation();
  // T1 takes standard rank 0 and T2 rank 1; the period stored by the creation below depends on
  // these ranks.
  p->SetNumeroStd(0, T1);
  p->SetNumeroStd(1, T2);
  for (uint16_t v : {uint16_t(0xFFFF), uint16_t(0xFFFE)}) {
    // Not 0, so the check after the failure shows that the service reset the output number.
    uint32_t n = 5;
    try {
      s->Creer(Matiere, 0, 0, Classe, v, T1, n);
      // Records a failure without throwing, so the catch below receives only what the service
      // raises. A catch is used because the message itself is checked.
      ADD_FAILURE() << "accepté " << v;
    } catch (const Exception& x) {
      EXPECT_EQ(x.Message(), u"Le Coefficient général a une valeur incorrecte.");
    }
    EXPECT_EQ(n, 0u);
  }
  uint32_t n = 0;
  s->Creer(Matiere, 0, 0, Classe, N(2), T2, n);
  // T2 was requested, yet the coefficient is stored under T1, the period of standard rank 0.
  EXPECT_EQ(E.Base->XiCoefficientGeneral()->Article(n).NumeroPeriodeNotation, T1);
  EXPECT_THROW(s->ModifierValeurCoefficient(n, 0xFFFF), Exception);
  EXPECT_EQ(E.Base->XiCoefficientGeneral()->Article(n).Coefficient, N(2));
  s->ModifierValeurCoefficient(n, N(3));
  EXPECT_EQ(E.Base->XiCoefficientGeneral()->Article(n).Coefficient, N(3));
}

// Over the dispatch: a consultation connection's change is refused before
// the service runs; a modifying one's is made.
TEST_F(Devoirs, AppelsDistants) {
  const uint32_t n = Devoir(ServiceClasse);
  // Distant calls carry the identifier given by GetIdent, not the table number used by direct
  // calls.
  const uint32_t LIdent = E.Base->XiDevoir()->GetIdent(n);
  {
    TAppelantDistant<IServiceDevoir> c(E, DeclarationServiceDevoir(), TConnexion::Consultation);
    EXPECT_THROW(c->ModifierCommentaire(LIdent, u"refusé"), Exception);
    // Devoir creates the assessment with an empty comment, so an unchanged text shows that nothing
    // was written before the refusal.
    EXPECT_EQ(Lire(n).Commentaire, u"");
  }
  TAppelantDistant<IServiceDevoir> c(E, DeclarationServiceDevoir(), TConnexion::Modification);
  c->ModifierCommentaire(LIdent, u"accepté");
  EXPECT_EQ(Lire(n).Commentaire, u"accepté");
}

// The aggregate's arithmetic in the grade encoding.
TEST(CumulsProfesseur, PartsDUnDevoir) {
  using note::TStatistiquesDevoir;
  TypeRelationProfMetaMatiere a;
  // The three figures are the average, the deviations above and the deviations below. Each is
  // multiplied by the coefficient: 12.50 x 2 = 25, 3.25 x 2 = 6.50 and 2.75 x 2 = 5.50.
  note::AjouterPartDevoir(a, {N(12, 50), N(3, 25), N(2, 75)}, N(2));
  EXPECT_EQ(a.Moyennes, N(25));
  EXPECT_EQ(a.EcartsSup, N(6, 50));
  EXPECT_EQ(a.EcartsInf, N(5, 50));
  EXPECT_EQ(a.Coefficients, N(2));
  note::AjouterPartDevoir(a, {N(12, 50), N(3, 25), N(2, 75)}, N(2));
  EXPECT_EQ(a.Moyennes, N(50));
  note::AjouterPartDevoir(a, {KNoteAbsent, 0, 0}, N(2));  // a code adds nothing
  // The coefficient is skipped along with the average; counting it would lower the teacher's
  // average with an assessment that has none.
  EXPECT_EQ(a.Coefficients, N(4));

  // x.70 + 0.60 carries.
  TypeRelationProfMetaMatiere b;
  b.Moyennes = N(3, 70);
  b.Coefficients = N(5);
  note::AjouterPartDevoir(b, {N(0, 60), 0, 0}, N(1));
  // The hundredths add up to 130, which gives one unit and 30 hundredths: 4.30 and not 3 with 130
  // hundredths.
  EXPECT_EQ(b.Moyennes, N(4, 30));

  // Taken off again: the only contributor zeroes the row.
  TypeRelationProfMetaMatiere c;
  note::AjouterPartDevoir(c, {N(12), N(1), 0}, N(2));
  // Neither the old share nor the new one has a value, so nothing moves and the result is false.
  EXPECT_FALSE(note::DeplacerPartDevoir(c, {KNoteAbsent, 0, 0}, {KNoteSansValeur, 0, 0}, N(2)));
  EXPECT_TRUE(note::DeplacerPartDevoir(c, {N(12), N(1), 0}, {N(14), N(1), 0}, N(2)));
  // The old share is taken off before the new one counts: 24 - 24 + 28 = 28, with the coefficient
  // still at 2.
  EXPECT_EQ(c.Moyennes, N(28));
  // A new share without a value amounts to a removal, and the coefficient is taken off as well.
  EXPECT_TRUE(note::DeplacerPartDevoir(c, {N(14), N(1), 0}, {KNoteSansValeur, 0, 0}, N(2)));
  EXPECT_EQ(c.Moyennes, 0u);
  EXPECT_EQ(c.Coefficients, 0u);
}

// Averages and mean deviations of an assessment's grades, codes apart.
TEST(StatistiquesDevoir, MoyennesEtEcarts) {
  // A grade equal to the average enters neither deviation: for 8, 12 and 16 the mean deviation
  // above is 4, where counting the 12 would give 2. When all the grades are the same code, that
  // code is the average; different codes or no grade at all give no value.
  struct TCas {
    std::vector<uint16_t> Notes;
    note::TStatistiquesDevoir Attendu;
  } Cas[] = {
      {{N(8), N(12), N(16)}, {N(12), N(4), N(4)}},
      {{N(10), N(15)}, {N(12, 50), N(2, 50), N(2, 50)}},
      {{KNoteAbsent, KNoteAbsent}, {KNoteAbsent, 0, 0}},
      {{KNoteAbsent, KNoteDispense}, {KNoteSansValeur, 0, 0}},
      {{}, {KNoteSansValeur, 0, 0}},
  };
  TBaseScoEssai b;
  for (const TCas& c : Cas) EXPECT_EQ(StatistiquesDesNotes(&*b, c.Notes), c.Attendu);
}

}  // namespace essai_devoirs
}  // namespace tessaron
