// The services of the day's sequences and recesses, of the zones and of the
// simulations, over a small school with a day of 8 places in 4 sequences:
// the zone's deletion emptying establishments and wishes, the predefined
// zones protected, the rebuilds of the timetable sequences, the move of a
// recess towards midday (its cursor kept inside the day), the copy and deletion of a simulation,
// and the rights of remote callers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/base/ServicesInscrits.h"
#include "school/frame/ProxiesServicesLocauxSco.h"
#include "school/interfaces/grading/ServiceSco_CoefficientGeneral.h"
#include "school/interfaces/grading/ServiceSco_Simulation.h"
#include "school/interfaces/structure/ServiceSco_SequenceHoraire.h"
#include "school/interfaces/structure/ServiceSco_Zone.h"
#include "school/interfaces/timetable/ServiceSco_Recreation.h"
#include "school/interfaces/timetable/ServiceSco_Sequence.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_SequenceHoraire.h"
#include "school/model/structure/TableSco_Zone.h"
#include "school/model/timetable/TableSco_Recreation.h"
#include "school/model/timetable/TableSco_Sequence.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {

// These declarations stand in namespace tessaron, outside the anonymous namespace below. Moved
// inside it, they would name new functions with internal linkage that have no definition, and the
// remote callers' tests would not build.
const TDeclarationService& DeclarationServiceZone();
const TDeclarationService& DeclarationServiceRecreation();

namespace essai_journee {
namespace {

using essai::Refus;
using essai_structure::TAppelantDistant;
using essai_structure::TConnexion;
using essai_structure::TEcoleEssai;

// gtest builds a new fixture for each test, so the school, its grid and its tables start afresh
// and no test sees the records of another.
class Journee : public ::testing::Test {
 protected:
  // 8 places a day, in 4 sequences of 2 places.
  void SetUp() override {
    // The day is the product of the two settings, 2 places times 4 sequences, which gives places 0
    // to 7. The recess tests and the expected lists of sequences rest on these numbers, and the
    // fatal check stops a test of this fixture before its body when the product differs.
    auto* g = E.Base->ParametresGrille();
    g->SetPlacesParSequence(2);
    g->SetSequencesParJour(4);
    ASSERT_EQ(g->GetPlacesParJour(), 8u);
  }
  // The record is taken by value, so whatever E.Refs.Creer writes into it stays out of the
  // caller's variable.
  template <class T>
  uint32_t Creer(TXiClientServeur<T>* ATable, T r) {
    return E.Refs.Creer(ATable, r);
  }
  // The zone is written straight into its table. IServiceZone::Creer, as called below, takes a
  // label only, so a predefined origin could not be given through it.
  uint32_t Zone(const char16_t* ALibelle, TypeOrigineCreationZone AOrigine = OCZ_Utilisateur) {
    TypeZone z;
    E.Base->XiZone()->ValeursParDefaut(z);
    z.Libelle = ALibelle;
    z.OrigineCreation = AOrigine;
    return E.Base->XiZone()->CreerArticle(z);
  }

  TEcoleEssai E;
};

// --- Zones

TEST_F(Journee, SupprimerUneZoneVideEtablissementsEtVoeux) {
  // The second zone is the control: a reference to it has to survive the deletion of the first.
  const uint32_t z = Zone(u"Nord"), LAutre = Zone(u"Sud");
  std::vector<uint32_t> LEtablissements, LVoeux;
  for (int i = 0; i < 3; ++i) {
    TypeEtablissement e;
    E.Base->XiEtablissement()->ValeursParDefaut(e);
    e.Nom = u"Lycée " + U(std::to_string(i));
    // Establishments 0 and 1 refer to the zone to be deleted, and establishment 2 to the other
    // one.
    e.NumeroZone = i < 2 ? z : LAutre;
    LEtablissements.push_back(Creer(E.Base->XiEtablissement(), e));
  }
  for (uint32_t i = 0; i < 3; ++i) {
    TypeOrientationEleve o;
    E.Base->XiOrientationEleve()->ValeursParDefaut(o);
    // The loop gives the orders 1, 2 and 3, so no two wishes share one.
    o.Ordre = i + 1;
    o.NumeroZone = z;
    LVoeux.push_back(Creer(E.Base->XiOrientationEleve(), o));
  }
  // The records that refer to the zone are kept. Only their reference is cleared, to 0, which
  // stands for no zone.
  E.Service<IServiceZone>()->Supprimer(z, false);
  EXPECT_FALSE(E.Base->XiZone()->ArticleExiste(z));
  EXPECT_EQ(E.Base->XiEtablissement()->Article(LEtablissements[0]).NumeroZone, 0u);
  EXPECT_EQ(E.Base->XiEtablissement()->Article(LEtablissements[1]).NumeroZone, 0u);
  EXPECT_EQ(E.Base->XiEtablissement()->Article(LEtablissements[2]).NumeroZone, LAutre);
  for (uint32_t v : LVoeux) EXPECT_EQ(E.Base->XiOrientationEleve()->Article(v).NumeroZone, 0u);
}

TEST_F(Journee, ZonesPredefiniesProtegeesEtModificationEntiere) {
  const uint32_t p = Zone(u"Etranger", OCZ_Pre_Etranger);
  for (bool LForcer : {false, true}) {
    SCOPED_TRACE(LForcer);
    // Refus returns the text of the refusal, or "(rien)" when nothing was raised. Both values of
    // the second argument are tried, because forcing must not lift the protection of a predefined
    // zone.
    EXPECT_NE(Refus([&] { E.Service<IServiceZone>()->Supprimer(p, LForcer); }).find("par défaut"),
              std::string::npos);
    EXPECT_TRUE(E.Base->XiZone()->ArticleExiste(p));
  }
  // The whole record written under the zone's own Ident, given back.
  uint32_t z = 0;
  E.Service<IServiceZone>()->Creer(u"Est", z);
  ASSERT_NE(z, 0u);
  TypeZone r = E.Base->XiZone()->Article(z);
  const uint32_t LIdent = r.Ident;
  // A foreign Ident is put in the record on purpose. The service has to write the zone's own Ident
  // back into the caller's variable, so the record must be passed as one that can be modified.
  r.Ident = 999;
  r.Libelle = u"Est lointain";
  r.OrigineCreation = OCZ_Pre_PUSecteur;
  E.Service<IServiceZone>()->Modifier(z, r);
  EXPECT_EQ(r.Ident, LIdent);
  EXPECT_EQ(E.Base->XiZone()->Article(z).Libelle, u"Est lointain");
  // Now predefined: protected from then on.
  r.Libelle = u"Est";
  // The record carries the same predefined origin as in the call accepted above. What has changed
  // is the stored zone, so the protection is judged on what the table holds and not on what the
  // caller sends.
  EXPECT_NE(Refus([&] { E.Service<IServiceZone>()->Modifier(z, r); }).find("par défaut"),
            std::string::npos);
}

TEST_F(Journee, ZonesDUnAppelantDistant) {
  const uint32_t z = Zone(u"Ouest");
  const uint32_t LIdent = E.Base->XiZone()->Article(z).Ident;
  // The GUID is written out in full, so a change in the identity of the interface fails here.
  EXPECT_EQ(IServiceZone::IID, TGUID::Depuis("{2C25FF07-E67B-4C56-B771-2F43F28226A3}"));
  {
    // The remote caller names the zone by its Ident and not by its number in the table. The block
    // ends this connection before the administrator's one opens.
    TAppelantDistant<IServiceZone> c(E, DeclarationServiceZone(), TConnexion::Modification);
    uint32_t n = 0;
    c->Creer(u"Centre", n);
    EXPECT_NE(n, 0u);
    EXPECT_NE(Refus([&] { c->Supprimer(LIdent, false); }).find("refusé"), std::string::npos);
    EXPECT_TRUE(E.Base->XiZone()->ArticleExiste(z));
  }
  TAppelantDistant<IServiceZone> c(E, DeclarationServiceZone(), TConnexion::Administrateur);
  // The call and the Ident are those refused above, and only the connection's right differs, so
  // the refusal can have come only from the right.
  c->Supprimer(LIdent, false);
  EXPECT_FALSE(E.Base->XiZone()->ArticleExiste(z));
}

// --- Sequences

std::vector<std::string> Sequences(TBaseXiSco* B) {
  std::vector<TypeSequenceHoraire> t;
  B->XiSequenceHoraire()->TableauSequencesHoraires(t);
  std::vector<std::string> r;
  for (const TypeSequenceHoraire& s : t)
    r.push_back(std::to_string(s.Sequence) + ":" + VersUtf8(s.Code) +
                (s.AffichageEcran ? "E" : "") + (s.AffichageImpression ? "I" : ""));
  return r;
}

TEST_F(Journee, SequencesHorairesReconstruites) {
  IPtr<IServiceSequenceHoraire> S = E.Service<IServiceSequenceHoraire>();
  TypeSequenceHoraire LVieille;
  // This leftover sequence has a rank outside the day's 0 to 3. It has to be gone after the
  // rebuild, which empties the table instead of adding to it.
  LVieille.Sequence = 9;
  LVieille.Code = u"X";
  E.Base->XiSequenceHoraire()->CreerArticle(LVieille);

  // By default the code is the rank plus one, and both displays are on.
  S->RemplirSequencesParDefaut();
  EXPECT_EQ(Sequences(&*E.Base), (std::vector<std::string>{"0:1EI", "1:2EI", "2:3EI", "3:4EI"}));

  TypeSequenceHoraire a, b;
  // The rank given here is ignored: the position in the list decides, so M1 lands at 0 and M2 at
  // 1. The day has four sequences, so ranks 2 and 3 are still created, without code or display.
  a.Sequence = 7;
  a.Code = u"M1";
  a.AffichageEcran = true;
  b.Code = u"M2";
  b.AffichageImpression = true;
  const std::vector<TypeSequenceHoraire> LDeux{a, b};
  S->InitialiserSequencesDepuis(LDeux);
  EXPECT_EQ(Sequences(&*E.Base), (std::vector<std::string>{"0:M1E", "1:M2I", "2:", "3:"}));
  // An empty list is accepted and still yields the day's four sequences, all blank.
  S->InitialiserSequencesDepuis({});
  EXPECT_EQ(Sequences(&*E.Base), (std::vector<std::string>{"0:", "1:", "2:", "3:"}));

  // The setters find the sequence by its rank and change one field each, so rank 2 ends as "2:CE"
  // and rank 3 as "3:I". Rank 7 is past the last sequence and is refused.
  S->ModifierCode(2, u"C");
  S->ModifierAffichageEcran(2, true);
  S->ModifierAffichageImpression(3, true);
  EXPECT_EQ(Sequences(&*E.Base), (std::vector<std::string>{"0:", "1:", "2:CE", "3:I"}));
  EXPECT_EQ(Refus([&] { S->ModifierCode(7, u"Z"); }), "Sequence incorrecte");
}

TEST_F(Journee, SequencesNommees) {
  IPtr<IServiceSequence> S = E.Service<IServiceSequence>();
  uint32_t n = 0;
  S->Creer(u"M1", 0, 2, n);
  ASSERT_NE(n, 0u);
  TypeSequence r = E.Base->XiSequence()->Article(n);
  EXPECT_EQ(r.PlaceDebut, 0u);
  EXPECT_EQ(r.DureeSequence, 2u);
  const uint32_t LIdent = r.Ident;
  r.Ident = 4242;
  r.CodeSequence = u"M2";
  S->Modifier(n, r);
  EXPECT_EQ(r.Ident, LIdent);
  EXPECT_EQ(E.Base->XiSequence()->Article(n).CodeSequence, u"M2");
  uint32_t m = 77;
  // The code M2 now belongs to the first sequence, while places 2 and 3 do not overlap its places
  // 0 and 1. Only the fact of a refusal is checked, not its text.
  EXPECT_NE(Refus([&] { S->Creer(u"M2", 2, 2, m); }), "(rien)");
  S->Supprimer(n);
  EXPECT_FALSE(E.Base->XiSequence()->ArticleExiste(n));
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
}

// --- Recesses

class Recreations : public Journee {
 protected:
  // The service is asked for at each call. A test that has to keep the real one across a
  // substitution holds the pointer itself.
  IPtr<IServiceRecreation> S() { return E.Service<IServiceRecreation>(); }
  // This overload hides the template Creer of the base fixture. The label is built from the place,
  // "R5" for place 5, so recesses at different places never share a label.
  uint32_t Creer(uint32_t APlace, TypeOrigineCreationRecre AOrigine = OCR_Utilisateur) {
    uint32_t n = 0;
    S()->Creer(u"R" + U(std::to_string(APlace)), APlace, true, AOrigine, n);
    return n;
  }
  uint32_t Place(uint32_t ARecreation) {
    return E.Base->XiRecreation()->Article(ARecreation).Place;
  }
  TXiRecreation* T() { return E.Base->XiRecreation(); }
};

TEST_F(Recreations, PlaceLaPlusProcheVersMidi) {
  struct Cas {
    const char* Nom;
    std::vector<uint32_t> Occupees;  // the other recesses, at these places
    uint32_t Depart;                 // where the moved recess stands
    uint32_t Demande;
    uint32_t Attendue;
  };
  // In the second row the move asks for place 2. Places 2 and 3 are taken, so the search climbs to
  // 4. In the third it asks for 6, finds 6 and 5 taken and goes down to 4. A morning place is
  // searched upwards and an afternoon place downwards, both towards the middle of the day.
  const Cas LCas[] = {
      {"a free place taken", {2, 3}, 6, 5, 5},
      {"the first free place forwards", {2, 3}, 7, 2, 4},
      {"the first free place backwards", {5, 6}, 0, 6, 4},
      {"its own place is free to it", {2}, 3, 3, 3},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // All rows share one fixture, so the recesses of the previous row have to go first.
    for (uint32_t n : T()->GetNumerosArticles()) T()->Supprimer(n);
    for (uint32_t p : c.Occupees) Creer(p);
    const uint32_t r = Creer(c.Depart, OCR_Matin);
    ASSERT_NE(r, 0u);
    S()->ModifierPlaceDePreexistante(r, c.Demande);
    EXPECT_EQ(Place(r), c.Attendue);
    // Since a free place was found, no other recess was deleted to make room.
    EXPECT_EQ(T()->NbArticles(), c.Occupees.size() + 1);
  }
}

TEST_F(Recreations, UneRecreationSupprimablePrendSaPlace) {
  // Places 0 to 5 and 7 hold recesses; the one at 5 is protected, so the
  // one at 4 goes (backwards from 5, no free place on the way).
  std::vector<uint32_t> LAutres;
  // With the moved recess at 7, only place 6 stays free. It lies away from midday, so the search
  // from 5 passes it by and has to delete a recess.
  for (uint32_t p : {0u, 1u, 2u, 3u, 4u, 5u}) LAutres.push_back(Creer(p));
  T()->MarquerNonSupprimable(LAutres[5]);
  const uint32_t r = Creer(7, OCR_ApresMidi);
  S()->ModifierPlaceDePreexistante(r, 5);
  EXPECT_EQ(Place(r), 4u);
  EXPECT_FALSE(T()->ArticleExiste(LAutres[4]));
  EXPECT_TRUE(T()->ArticleExiste(LAutres[5]));
}

TEST_F(Recreations, SansPlaceRienNeChangeEtLeCurseurResteDansLaJournee) {
  // Forwards from 3: places 3 to 7 hold protected recesses; the day's last
  // place is 7, so the cursor never reaches place 8, which the move would
  // take.
  std::vector<uint32_t> LAutres;
  for (uint32_t p : {3u, 4u, 5u, 6u, 7u}) {
    LAutres.push_back(Creer(p));
    T()->MarquerNonSupprimable(LAutres.back());
  }
  const uint32_t r = Creer(0, OCR_Matin);
  // The refusal has to leave everything standing: the moved recess at 0 and the five protected
  // ones, six in all.
  EXPECT_EQ(Refus([&] { S()->ModifierPlaceDePreexistante(r, 3); }),
            "Problème pour trouver une nouvelle place à une récréation pré-définie");
  EXPECT_EQ(Place(r), 0u);
  EXPECT_EQ(T()->NbArticles(), 6u);

  // A recess that is no recess is refused before any recess makes room.
  T()->Supprimer(LAutres[0]);
  // Place 3 now holds a recess that may be deleted, which the search would remove if it ran before
  // the check on recess 999.
  const uint32_t LDeletable = Creer(3);
  EXPECT_NE(Refus([&] { S()->ModifierPlaceDePreexistante(999, 3); }), "(rien)");
  EXPECT_TRUE(T()->ArticleExiste(LDeletable));
}

// The recesses' service as the move calls it: a deletion made in the
// table, a move refused.
class TRecreationsEssai : public essai_structure::TDouble,
                          public TNonApplicable_IServiceRecreation {
 public:
  // Only the two calls that the move hands to the service are overridden. The rest of the
  // interface comes from the TNonApplicable base.
  TS_CLASSE(TRecreationsEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceRecreation)
  using TDouble::TDouble;
  void Supprimer(uint32_t n) override {
    J->Noter("Recreation.Supprimer " + N(n));
    B->XiRecreation()->Supprimer(n);
  }
  // The call is noted before it raises, so the test can see that the move was attempted after the
  // deletion.
  void ModifierPlace(uint32_t n, uint32_t APlace) override {
    J->Noter("Recreation.ModifierPlace " + N(n) + " " + N(APlace));
    throw Exception(u"déplacement refusé");
  }
};

// A move that fails after a recess made room gives that recess back.
TEST_F(Recreations, UnDeplacementEchoueRendLaRecreationSupprimee) {
  std::vector<uint32_t> LAutres;
  for (uint32_t p : {3u, 4u, 5u, 6u, 7u}) LAutres.push_back(Creer(p));
  const uint32_t r = Creer(0, OCR_Matin);
  // The real service is taken before the double replaces it in the proxies. Its own method then
  // runs for real, while the deletion and the move it asks for reach the double.
  const IPtr<IServiceRecreation> LVrai = S();
  essai_structure::SubstituerDouble<IServiceRecreation, TRecreationsEssai>(&E.Proxies, &*E.Base,
                                                                           &E.Journal);
  EXPECT_EQ(Refus([&] { LVrai->ModifierPlaceDePreexistante(r, 3); }), "déplacement refusé");
  ASSERT_EQ(E.Journal.De("Recreation.").size(), 2u);
  EXPECT_EQ(E.Journal.De("Recreation.")[0], "Recreation.Supprimer " + std::to_string(LAutres[0]));
  // The double did delete the recess in the table. Finding it there again, under the same number
  // and at place 3, shows that the failed move undid the deletion.
  EXPECT_TRUE(T()->ArticleExiste(LAutres[0]));
  EXPECT_EQ(Place(LAutres[0]), 3u);
  EXPECT_EQ(Place(r), 0u);
}

TEST_F(Recreations, CreationRefuseeSurUnePlacePrise) {
  Creer(2);
  // The variable starts at 77, so a 0 after the refusal shows that the service cleared it.
  uint32_t n = 77;
  EXPECT_NE(Refus([&] { S()->Creer(u"Bis", 2, true, OCR_Utilisateur, n); }), "(rien)");
  EXPECT_EQ(n, 0u);
}

TEST_F(Recreations, DroitsDUnAppelantDistant) {
  const uint32_t r = Creer(2, OCR_Matin);
  const uint32_t LIdent = T()->Article(r).Ident;
  TAppelantDistant<IServiceRecreation> c(E, DeclarationServiceRecreation(),
                                         TConnexion::Modification);
  c->ModifierLibelle(LIdent, u"Pause");
  EXPECT_EQ(T()->Article(r).Libelle, u"Pause");
  // Place 5 is free, so the refusal comes from the right. Changing the label passes with the
  // modification right, and moving a predefined recess does not.
  EXPECT_NE(Refus([&] { c->ModifierPlaceDePreexistante(LIdent, 5); }).find("refusé"),
            std::string::npos);
  EXPECT_EQ(Place(r), 2u);
}

// --- Simulations

class Simulations : public Journee {
 protected:
  void SetUp() override {
    // The base fixture's set-up comes first, because it gives the school its grid.
    Journee::SetUp();
    for (const char16_t* n : {u"6A", u"6B", u"6C"}) {
      TypeClasse c;
      E.Base->XiClasse()->ValeursParDefaut(c);
      c.Nom = n;
      LesClasses.push_back(Creer(E.Base->XiClasse(), c));
    }
    TypeProfesseur p;
    E.Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"Martin";
    Professeur = Creer(E.Base->XiProfesseur(), p);
    TypeRelationClassePP pp;
    // The teacher is linked to 6B alone, so a copy made for this teacher should keep that one
    // class out of three.
    pp.NumeroClasse = LesClasses[1];
    pp.NumeroProfesseur = Professeur;
    E.Base->XiRelationClassePP()->CreerArticle(pp);
    for (const char16_t* m : {u"Maths", u"Français", u"Anglais", u"Histoire"}) {
      TypeMatiere x;
      E.Base->XiMatiere()->ValeursParDefaut(x);
      x.Libelle = m;
      Matieres.push_back(Creer(E.Base->XiMatiere(), x));
    }
    // The first standard period, and a user's period the source uses.
    for (const char16_t* l : {u"T1", u"Bilan"}) {
      TypePeriodeNotation x;
      E.Base->XiPeriodeNotation()->ValeursParDefaut(x);
      x.Libelle = l;
      Periodes.push_back(Creer(E.Base->XiPeriodeNotation(), x));
    }
    // The first period becomes the standard one, while the source's coefficients use the second. A
    // copy that merely repeated the source's period would therefore show.
    E.Base->XiPeriodeNotation()->SetNumeroStd(0, Periodes[0]);
    S()->Creer(0, u"Source", Source);
    for (uint32_t c : LesClasses) {
      TypeRelationClasseSimulation r;
      r.NumeroSimulation = Source;
      r.NumeroClasse = c;
      E.Base->XiRelationClasseSimulation()->CreerArticle(r);
    }
    for (size_t i = 0; i < Matieres.size(); ++i) {
      uint32_t n = 0;
      // The coefficients are 256, 512, 768 and 1024, a different one for each subject, so that a
      // value copied to another subject is noticed.
      E.Service<IServiceCoefficientGeneral>()->Creer(
          Matieres[i], Source, 0, 0, static_cast<uint16_t>(0x100 * (i + 1)), Periodes[1], n);
    }
  }
  IPtr<IServiceSimulation> S() { return E.Service<IServiceSimulation>(); }
  std::vector<uint32_t> ClassesDe(uint32_t s) {
    return E.Base->XiRelationClasseSimulation()->ClassesDeLaSimulation(s);
  }
  std::vector<uint32_t> CoefficientsDe(uint32_t s) {
    return E.Base->XiCoefficientGeneral()->CoefficientsDeLaSimulation(s);
  }

  std::vector<uint32_t> LesClasses, Matieres, Periodes;
  uint32_t Professeur = 0, Source = 0;
};

TEST_F(Simulations, DupliquerCopieClassesEtCoefficients) {
  uint32_t LToutes = 0, LSiennes = 0;
  S()->Dupliquer(Source, 0, u"Copie", LToutes);
  S()->Dupliquer(Source, Professeur, u"Sienne", LSiennes);
  EXPECT_EQ(ClassesDe(LToutes), LesClasses);
  EXPECT_EQ(ClassesDe(LSiennes), std::vector<uint32_t>{LesClasses[1]});
  EXPECT_EQ(E.Base->XiSimulation()->Article(LSiennes).NumeroProfesseur, Professeur);
  // The teacher's copy has a single class but still receives all four coefficients.
  ASSERT_EQ(CoefficientsDe(LSiennes).size(), 4u);
  for (uint32_t n : CoefficientsDe(LSiennes)) {
    const TypeCoefficientGeneral& c = E.Base->XiCoefficientGeneral()->Article(n);
    // The source's coefficient is found again by its subject, so the comparison does not depend on
    // the order in which the copy was written.
    const uint32_t s =
        E.Base->XiCoefficientGeneral()->ChercherCoefficientDeSimulation(c.NumeroMatiere, Source);
    EXPECT_EQ(c.Coefficient, E.Base->XiCoefficientGeneral()->Article(s).Coefficient);
    EXPECT_EQ(c.NumeroClasse, 0u);
    EXPECT_EQ(c.NumeroJeuCoefficient, 0u);
    EXPECT_EQ(c.NumeroPeriodeNotation, Periodes[0]);
  }
}

TEST_F(Simulations, UnCoefficientReserveAnnuleLaCopie) {
  // The third of the four coefficients is the one refused, so copying in that order has already
  // written records by the time it fails.
  const uint32_t c = CoefficientsDe(Source)[2];
  TypeCoefficientGeneral r = E.Base->XiCoefficientGeneral()->Article(c);
  r.Coefficient = 65535;
  E.Base->XiCoefficientGeneral()->Modifier(c, r);
  const size_t LAvant = E.Base->XiSimulation()->NbArticles();
  uint32_t n = 77;
  EXPECT_EQ(Refus([&] { S()->Dupliquer(Source, 0, u"Copie", n); }),
            "Le Coefficient général a une valeur incorrecte.");
  EXPECT_EQ(n, 0u);
  // The source is left as the only simulation with classes: no copy remains, and the three class
  // links are its own.
  EXPECT_EQ(E.Base->XiSimulation()->NbArticles(), LAvant);
  EXPECT_EQ(E.Base->XiRelationClasseSimulation()->NbArticles(), 3u);
}

TEST_F(Simulations, SupprimerPrendClassesEtCoefficients) {
  S()->Supprimer(Source);
  EXPECT_FALSE(E.Base->XiSimulation()->ArticleExiste(Source));
  EXPECT_EQ(E.Base->XiRelationClasseSimulation()->NbArticles(), 0u);
  EXPECT_EQ(E.Base->XiCoefficientGeneral()->NbArticles(), 0u);
  // Once deleted, the number names nothing, so a second deletion raises instead of passing
  // silently.
  EXPECT_THROW(S()->Supprimer(Source), EExceptionArticleInexistant);
}

// Every service of this unit stands at its row of the container.
TEST(JourneeInscriptions, ServicesAuxLignesDuConteneur) {
  std::vector<UString> LNonConstruites;
  // The names of the services that were not built come back in the list. Only the five of this
  // unit are looked for, so other names in it do not fail the test.
  ServicesEnOrdreSco(RegistreServices(), &LNonConstruites);
  for (const char16_t* n : {u"TServiceZone", u"TServiceSequence", u"TServiceSequenceHoraire",
                            u"TServiceRecreation", u"TServiceSimulation"}) {
    SCOPED_TRACE(VersUtf8(n));
    EXPECT_EQ(std::count(LNonConstruites.begin(), LNonConstruites.end(), UString(n)), 0);
  }
}

}  // namespace
}  // namespace essai_journee
}  // namespace tessaron
