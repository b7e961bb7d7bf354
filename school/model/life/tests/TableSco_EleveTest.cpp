// The pupils table: the name index that ignores case, the partial unique
// indexes, the mandatory references and the defaults of a new pupil, the
// tolerant search that stops at the first mismatch, the lookups by one
// field, the division names compared exactly, the address and town of a
// pupil, and the presence dates against an injected clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "school/model/life/tests/BaseElevesEssai.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

namespace table_sco_eleve_test {

using namespace base_eleves_essai;
using V = std::vector<uint32_t>;

// Checks the pupils table from creation to lookup. A test usually takes a ready record from
// EleveEssai, changes the fields it is about, passes it to CreerEleve and compares the number it
// gets back with what the table's lists and getters answer. Googletest builds a new fixture for
// each test, so rows and numbers do not carry over from one test to the next. Creation refusals
// mostly go through VerifierCreationRefusee, which pairs the expected exception with an unchanged
// row count. In lookups, 0 or an empty list means that nothing was found.
class EleveTest : public ::testing::Test {
 protected:
  TBaseElevesEssaiPossedee Base;
  // Members are initialised in the order of declaration and this initialiser reads Base, so Base
  // has to stay declared above it.
  TXiEleve* Table = Base->Eleves;

  // The creation is refused with AException and the table is unchanged.
  template <class E>
  void VerifierCreationRefusee(TypeEleve AEleve, const char* ACas) {
    // The helper is called from loops over cases, where the line number alone would not tell which
    // case failed; the trace adds its name.
    SCOPED_TRACE(ACas);
    const int32_t LAvant = Table->NbArticles();
    // EXPECT_THROW accepts E or a class derived from it. It does not end the function when it
    // fails, so the row count is still compared when the creation went through.
    EXPECT_THROW(Base->CreerEleve(AEleve), E);
    EXPECT_EQ(Table->NbArticles(), LAvant);
  }
};

TEST_F(EleveTest, UnNouvelEleveAUnRegimeDeSortieEtUnEtablissementSansIdentifiantPrive) {
  TypeEleve e;
  Table->ValeursParDefaut(e);
  // Checked first because the next comparison would also hold if both sides were 0: the empty
  // regime has to be a real row with a number of its own.
  EXPECT_NE(Base->RegimesSortie->RegimeVide(), 0u);
  EXPECT_EQ(e.ScolariteActive.NumeroRegimeSortie, Base->RegimesSortie->RegimeVide());
  EXPECT_EQ(e.NumeroDefautEtablissementBase, Base->EtablissementPrincipal);
  // The private identifier is the exception among these defaults: its unset value has all 32 bits
  // set, while the photo, for example, uses 0.
  EXPECT_EQ(e.IdPrv, 0xFFFFFFFFu);
  EXPECT_EQ(e.NumeroFichierExternePhoto, 0u);
  EXPECT_EQ(e.Attestations.APER, TE_Inconnu);
  EXPECT_FALSE(e.EstExportePostBac);
  EXPECT_FALSE(e.EstExtrait);
  EXPECT_NE(Base->CreerEleve(u"MARTIN", u"Paul"), 0u) << "the defaults make a valid pupil";
}

TEST_F(EleveTest, LeNomLePrenomEtLaDateSontUniquesSansEgardALaCasse) {
  const TDateTime d = DateEssai(2011, 5, 4);
  const uint32_t n = Base->CreerEleve(u"DURAND", u"Jean", d);
  VerifierCreationRefusee<EExceptionCreationImpossible>(Base->EleveEssai(u"Durand", u"JEAN", d),
                                                        "same day");
  // The birth date is part of the unique key, so the spelling refused for 4 May is accepted for 5
  // May.
  EXPECT_NE(Base->CreerEleve(u"Durand", u"JEAN", DateEssai(2011, 5, 5)), 0u) << "another day";
  // A third spelling, all in lower case, still finds n, the first pupil. An unknown date gives 0
  // below, although the names match.
  EXPECT_EQ(Table->TrouverParNomPrenomDate(u"durand", u"jean", d), n);
  EXPECT_EQ(Table->TrouverParNomPrenomDate(u"DURAND", u"Jean", DateEssai(2012, 1, 1)), 0u);
}

// Any number of pupils without national number, CAS login or photo; a
// second holder of the same one is refused, by creation and by
// modification, the table left as it was.
TEST_F(EleveTest, LesIdentifiantsVidesCoexistentLesAutresSontUniques) {
  const uint32_t LCas1 = Base->CreerAuthentifiant(), LCas2 = Base->CreerAuthentifiant();
  const uint32_t LPhoto1 = Base->CreerLigne(Base->FichiersExternes, u"a.jpg");
  const uint32_t LPhoto2 = Base->CreerLigne(Base->FichiersExternes, u"b.jpg");
  // The first names differ so that the unique name index accepts all three; what the pupils share
  // is the empty national number, CAS login and photo.
  for (const char16_t* p : {u"Un", u"Deux", u"Trois"}) Base->CreerEleve(u"SANS", p);
  EXPECT_EQ(Table->NbArticles(), 3);
  EXPECT_EQ(Table->ListerParAuthentifiantCAS(0), V{})
      << "the pupils without CAS login are not in its index";
  // Each case sets one field, with k choosing between two values, so the same loop can provoke the
  // clash and then lift it. The lambdas that capture by reference read locals of this test, which
  // outlive the loop.
  const struct {
    const char* Cas;
    std::function<void(TypeEleve&, int)> Donner;  // 0: the first value, 1: the other one
  } LCas[] = {
      {"national number",
       [](TypeEleve& e, int k) { e.NumeroNational = k == 0 ? u"0123456789A" : u"987"; }},
      {"CAS login",
       [&](TypeEleve& e, int k) { e.NumeroAuthentifiantCAS = k == 0 ? LCas1 : LCas2; }},
      {"photo",
       [&](TypeEleve& e, int k) { e.NumeroFichierExternePhoto = k == 0 ? LPhoto1 : LPhoto2; }},
  };
  int i = 0;
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Cas);
    // A new surname for each round: AVECA for the national number, AVECB for the CAS login, AVECC
    // for the photo. The lookups after the loop use AVECB and AVECC, so reordering the cases means
    // changing them too.
    const UString LNom = u"AVEC" + UString(1, char16_t(u'A' + i++));
    TypeEleve a = Base->EleveEssai(LNom, u"Un");
    c.Donner(a, 0);
    const uint32_t na = Base->CreerEleve(a);
    // Same surname but another first name: the name index has nothing to refuse, so the exception
    // below can be put down to the field under test.
    TypeEleve b = Base->EleveEssai(LNom, u"Deux");
    c.Donner(b, 0);
    VerifierCreationRefusee<EExceptionCreationImpossible>(b, c.Cas);
    // Changing that one field is enough for the refused record to be accepted, which confirms what
    // caused the refusal.
    c.Donner(b, 1);
    const uint32_t nb = Base->CreerEleve(b);
    TypeEleve m = Table->Article(nb);
    // Now the clash comes from a modification: row nb, read into a local copy, is given the value
    // that row na already holds.
    c.Donner(m, 0);
    EXPECT_THROW(Table->Modifier(nb, m), EExceptionModificationImpossible);
    TypeEleve r;
    // Row nb is read again and has to match b, the record it was created from. The assertion is
    // fatal because comparing a record that could not be read would prove nothing.
    ASSERT_TRUE(Table->Lire(nb, r));
    EXPECT_EQ(r.NumeroNational, b.NumeroNational);
    EXPECT_EQ(r.NumeroAuthentifiantCAS, b.NumeroAuthentifiantCAS);
    EXPECT_EQ(r.NumeroFichierExternePhoto, b.NumeroFichierExternePhoto);
    EXPECT_NE(na, nb);
  }
  // AVECB Deux was created with LCas2 and then refused LCas1, so it has to be still listed under
  // LCas2. The date is 0 because these pupils were made without one.
  EXPECT_EQ(Table->ListerParAuthentifiantCAS(LCas2),
            V{Table->TrouverParNomPrenomDate(u"AVECB", u"Deux", 0)});
  EXPECT_EQ(Table->TrouverParPhoto(LPhoto1), Table->TrouverParNomPrenomDate(u"AVECC", u"Un", 0));
  // Many pupils here have no photo, yet a search for 0 returns none of them.
  EXPECT_EQ(Table->TrouverParPhoto(0), 0u);
}

TEST_F(EleveTest, LesLoginsSontObligatoiresLesAutresReferencesExistent) {
  // Each case breaks one reference of an otherwise valid pupil: the first two clear a login that
  // is required, the others name a row that does not exist.
  const struct {
    const char* Cas;
    std::function<void(TypeEleve&)> Casser;
  } LCas[] = {
      {"no login", [](TypeEleve& e) { e.NumeroAuthentifiant = 0; }},
      {"no workspace login", [](TypeEleve& e) { e.NumeroAuthentifiantENT = 0; }},
      {"a missing login", [](TypeEleve& e) { e.NumeroAuthentifiant = 999; }},
      {"a missing exit regime", [](TypeEleve& e) { e.ScolariteActive.NumeroRegimeSortie = 999; }},
      {"a missing civility", [](TypeEleve& e) { e.NumeroCivilite = 999; }},
      {"a missing photo", [](TypeEleve& e) { e.NumeroFichierExternePhoto = 999; }},
  };
  for (const auto& c : LCas) {
    // A new record for each case keeps the faults from adding up. The same name can serve every
    // time because a refused creation leaves no row behind.
    TypeEleve e = Base->EleveEssai(u"REFUS", u"Zoé");
    c.Casser(e);
    VerifierCreationRefusee<EExceptionReferencementInvalide>(e, c.Cas);
  }
  // The same pupil with nothing broken is accepted, so the refusals above came from the broken
  // fields and not from the name.
  const uint32_t n = Base->CreerEleve(u"REFUS", u"Zoé");
  TypeEleve e = Table->Article(n);
  // The workspace login is required on modification as well, and the stored row keeps the login it
  // had.
  e.NumeroAuthentifiantENT = 0;
  EXPECT_THROW(Table->Modifier(n, e), EExceptionReferencementInvalide);
  EXPECT_EQ(Table->Article(n).NumeroAuthentifiantENT, Base->Authentifiant);
  EXPECT_THROW(Base->Authentifiants->Supprimer(Base->Authentifiant),
               EExceptionReferencementArticleSurSuppression)
      << "a login of a pupil stays";
}

// The walk starts at the names through US-ASCII and stops at the first
// entry that differs: HELENE ZOEY stops it before Hélène Zoé.
TEST_F(EleveTest, LaRechercheTolerantePrendLaPremiereSuiteDEntrees) {
  // These two differ by case and date only. The search for Hélène Zoé looks for HELENE ZOE, passes
  // over HELEN ZOE, which sorts before it, takes a and b, and ends at HELENE ZOEY. The accented
  // pupil comes later in the index and is left out.
  const uint32_t a = Base->CreerEleve(u"HELENE", u"ZOE", DateEssai(2010, 1, 1));
  const uint32_t b = Base->CreerEleve(u"helene", u"zoe", DateEssai(2010, 2, 1));
  Base->CreerEleve(u"HELENE", u"ZOEY", DateEssai(2010, 1, 1));
  Base->CreerEleve(u"Hélène", u"Zoé", DateEssai(2010, 3, 1));
  Base->CreerEleve(u"HELEN", u"ZOE", DateEssai(2010, 1, 1));
  EXPECT_EQ(Table->ListerParNomEtPrenom(u"Hélène", u"Zoé"), (V{a, b}));
  EXPECT_EQ(Table->ListerParNomEtPrenom(u"  Hélène", u"Zoé"), V{})
      << "the given names are not trimmed";
  EXPECT_EQ(Table->ListerParNomEtPrenom(u"INCONNU", u"Zoé"), V{});
}

// Each lookup by one field reads the index of that field: a pupil holding
// the value in that field only is found, and no other.
TEST_F(EleveTest, ChaqueRechercheParUnChampLitSonIndex) {
  using L = std::vector<uint32_t> (TXiEleve::*)(uint32_t);
  // Each case pairs a search method with the setter of the field it has to read. Cas also becomes
  // the surname of the pupils created for it.
  const struct {
    const char* Cas;
    L Lister;
    std::function<void(TypeEleve&, uint32_t)> Donner;
  } LCas[] = {
      {"CompagnieAssurance", &TXiEleve::ListerParCompagnieAssurance,
       [](TypeEleve& e, uint32_t v) { e.NumeroCompagnieAssurance = v; }},
      {"DossierMedical", &TXiEleve::ListerParDossierMedical,
       [](TypeEleve& e, uint32_t v) { e.NumeroDossierMedical = v; }},
      {"EleveGEP", &TXiEleve::ListerParEleveGEP,
       [](TypeEleve& e, uint32_t v) { e.NumeroEleveGEP = v; }},
      {"DernierEtablissement", &TXiEleve::ListerParDernierEtablissement,
       [](TypeEleve& e, uint32_t v) { e.NumeroDernierEtablissement = v; }},
      {"ExamenScolaire", &TXiEleve::ListerParExamenScolaire,
       [](TypeEleve& e, uint32_t v) { e.NumeroExamenScolaire = v; }},
      {"MEFScolariteActive", &TXiEleve::ListerParMEFScolariteActive,
       [](TypeEleve& e, uint32_t v) { e.ScolariteActive.NumeroMEF = v; }},
      {"MEFScolaritePrecedente", &TXiEleve::ListerParMEFScolaritePrecedente,
       [](TypeEleve& e, uint32_t v) { e.ScolaritePrecedente.NumeroMEF = v; }},
      {"MotifDeSortie", &TXiEleve::ListerParMotifDeSortie,
       [](TypeEleve& e, uint32_t v) { e.NumeroMotifDeSortie = v; }},
      {"Mutuelle", &TXiEleve::ListerParMutuelle,
       [](TypeEleve& e, uint32_t v) { e.NumeroMutuelle = v; }},
      {"Provenance", &TXiEleve::ListerParProvenance,
       [](TypeEleve& e, uint32_t v) { e.NumeroProvenance = v; }},
      {"RaisonNonCotisationMutuelle", &TXiEleve::ListerParRaisonNonCotisationMutuelle,
       [](TypeEleve& e, uint32_t v) { e.NumeroRaisonNonCotisationMutuelle = v; }},
      {"RegimeEleve", &TXiEleve::ListerParRegimeEleve,
       [](TypeEleve& e, uint32_t v) { e.ScolariteActive.NumeroRegimeEleve = v; }},
      {"StatutEleveScolariteActive", &TXiEleve::ListerParStatutEleveScolariteActive,
       [](TypeEleve& e, uint32_t v) { e.ScolariteActive.NumeroStatutEleve = v; }},
      {"StatutEleveScolaritePrecedente", &TXiEleve::ListerParStatutEleveScolaritePrecedente,
       [](TypeEleve& e, uint32_t v) { e.ScolaritePrecedente.NumeroStatutEleve = v; }},
  };
  // The counter goes up before use, so the first case gets 41, the second 42 and EleveGEP, the
  // third, 43. As no value serves twice, a method that read the index of another listed field
  // would find nothing.
  uint32_t v = 40;
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Cas);
    ++v;
    V LAttendus;
    for (const char16_t* p : {u"Un", u"Deux"}) {
      TypeEleve e = Base->EleveEssai(U(c.Cas), p);
      c.Donner(e, v);
      LAttendus.push_back(Base->CreerEleve(e));
    }
    EXPECT_EQ((Table->*c.Lister)(v), LAttendus);
    // Adding 1000 gives 1041 and above, which no pupil holds in any of these fields.
    EXPECT_EQ((Table->*c.Lister)(v + 1000), V{});
  }
  const uint32_t n = Base->CreerEleve(u"PAYS", u"Un");
  // The pupils made in this test all carry the base's login, so the list has to be as long as the
  // table. The cast avoids comparing a signed count with an unsigned size.
  EXPECT_EQ(Table->ListerParAuthentifiant(Base->Authentifiant).size(), size_t(Table->NbArticles()));
  EXPECT_EQ(Table->ListerParAuthentifiantENT(Base->Authentifiant).size(),
            size_t(Table->NbArticles()));
  EXPECT_EQ(Table->ListerParAuthentifiantIManuel(Base->Authentifiant), V{});
  EXPECT_EQ(Table->ListerParRegimeSortie(Base->RegimesSortie->RegimeVide()).size(),
            size_t(Table->NbArticles()));
  // All the pupils share this establishment; the list ends with n, the last one created.
  EXPECT_EQ(Table->ListerParDefautEtablissementBase(Base->EtablissementPrincipal).back(), n);
  TypeEleve LCopie;
  // A marker value: the next call has to replace it with the surname of the pupil found.
  LCopie.Nom = u"rien";
  // 41 + 2 is the value of the third case, so inserting a case before EleveGEP shifts it. Two
  // pupils hold 43 and the first of the list is returned.
  EXPECT_EQ(Table->TrouverParEleveGEP(41 + 2, LCopie), Table->ListerParEleveGEP(43).front());
  EXPECT_EQ(LCopie.Nom, u"EleveGEP");
  EXPECT_EQ(Table->TrouverParEleveGEP(0, LCopie), 0u);
  // One past the last index rank gives a null pointer.
  EXPECT_EQ(Table->Index(TypeRangIndexEleve(RIE_Dernier + 1)), nullptr);
}

TEST_F(EleveTest, LaDivisionSeCompareExactement) {
  TypeDivisionGEP d;
  Base->DivisionsGEP->InitialiserArticle(&d);
  // Pupils carry the name of their division, not its number. The search is given the number, and
  // the pupils it returns are those whose text equals that row's name.
  d.Nom = u"3A";
  const uint32_t LDivision = Base->DivisionsGEP->CreerArticle(d);
  V LAttendus;
  // Gives the pupils the first names 0, 1, 2 and 3, so that four pupils called DIV can coexist.
  char16_t LRang = u'0';
  for (const char16_t* LNom : {u"3A", u"3a", u"3A", u"3A "}) {
    TypeEleve e = Base->EleveEssai(u"DIV", UString(1, LRang++));
    e.NomDivisionGEP = LNom;
    const uint32_t n = Base->CreerEleve(e);
    // The pupils of ranks 0 and 2 are expected; 3a fails on case and the last one on its trailing
    // space.
    if (UString(LNom) == u"3A") LAttendus.push_back(n);
  }
  EXPECT_EQ(Table->ListerParDivisionGEP(LDivision), LAttendus);
  EXPECT_EQ(Table->ListerParDivisionGEP(LDivision + 1), V{});
}

TEST_F(EleveTest, LAdresseEtLaVilleDUnEleve) {
  TypeVille v;
  v.Libelle = u"Lyon";
  const uint32_t LVille = Base->Villes->CreerArticle(v);
  TypeCoordonnees c;
  Base->Coordonnees->InitialiserArticle(&c);
  c.Adresse1 = u"1 rue Haute";
  // The town hangs on the address, not on the pupil: reaching it means going from pupil to
  // address, then from address to town.
  c.NumeroVille = LVille;
  const uint32_t LAdresse = Base->Coordonnees->CreerArticle(c);
  TypeEleve e = Base->EleveEssai(u"LYON", u"Un");
  e.NumeroCoordonnees = LAdresse;
  const uint32_t a = Base->CreerEleve(e);
  const uint32_t b = Base->CreerEleve(u"AILLEURS", u"Un");
  // The record is reused with its address, so two pupils share one row of the address table. Pupil
  // b was created between them and must not appear in their lists.
  e.Prenom = u"Deux";
  const uint32_t d = Base->CreerEleve(e);
  EXPECT_EQ(Table->GetCoordonnees(a).Adresse1, u"1 rue Haute");
  EXPECT_EQ(Table->GetNumeroVille(a), LVille);
  EXPECT_EQ(Table->ListerParVille(LVille), (V{a, d}));
  EXPECT_EQ(Table->ListerParVille(0), V{b}) << "the pupils whose address has no town";
  EXPECT_EQ(Table->ListerParCoordonnees(LAdresse), (V{a, d}));
  // Pupil b exists but has no address and 999 is no pupil at all; both get the same answer.
  for (uint32_t n : {b, 999u}) {
    const TypeCoordonnees LDefaut = Table->GetCoordonnees(n);
    EXPECT_TRUE(LDefaut.Adresse1.empty());
    EXPECT_TRUE(LDefaut.CourrierPapierAutorise) << "the address table's default record";
    EXPECT_EQ(Table->GetNumeroVille(n), 0u);
  }
}

// Entry on 1 September, exit on 30 June; today is 15 March.
TEST_F(EleveTest, LesDatesDePresence) {
  // Sets today to 15 March 2025, so the cases that rely on the current date give the same result
  // whatever the day of the run.
  TSourceAujourdhuiModele LAujourdhui([] { return DateEssai(2025, 3, 15); });
  const TDateTime E = DateEssai(2024, 9, 1), S = DateEssai(2025, 6, 30);
  TypeEleve r = Base->EleveEssai(u"SORTI", u"Un");
  r.DateEntreeEtablissement = E;
  r.DateSortieEtablissement = S;
  const uint32_t LSorti = Base->CreerEleve(r);
  // The record is made anew so that the exit date of the previous pupil does not pass to this one.
  r = Base->EleveEssai(u"PRESENT", u"Un");
  r.DateEntreeEtablissement = E;
  const uint32_t LPresent = Base->CreerEleve(r);
  r = Base->EleveEssai(u"PARTI", u"Un");
  // The day before the injected today; this pupil has no entry date set by the test.
  r.DateSortieEtablissement = DateEssai(2025, 3, 14);
  const uint32_t LParti = Base->CreerEleve(r);
  const uint32_t LAbsent = 999;
  // Both ends of the stay count as present. Borne is the date brought back into the stay: the day
  // before entry becomes the entry, the day after exit becomes the exit. Without an exit there is
  // no upper limit, and for a missing pupil the date comes back unchanged.
  const struct {
    const char* Cas;
    uint32_t Eleve;
    TDateTime Date;
    bool Present;
    TDateTime Borne;
  } LCas[] = {
      {"before entry", LSorti, E - 1, false, E},
      {"on entry", LSorti, E, true, E},
      {"between", LSorti, E + 10, true, E + 10},
      {"on exit", LSorti, S, true, S},
      {"after exit", LSorti, S + 1, false, S},
      {"without exit, long after", LPresent, S + 1000, true, S + 1000},
      {"without exit, before entry", LPresent, E - 1, false, E},
      {"missing pupil", LAbsent, E, false, E},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(Table->EstPresentALaDate(c.Eleve, c.Date), c.Present);
    EXPECT_EQ(Table->BornerDateAPresence(c.Eleve, c.Date).Valeur, c.Borne.Valeur);
  }
  // Being out means an exit strictly before the reference: an exit on 30 June is not before 30
  // June but is before 1 July. A reference of 0 is taken as today, 15 March, so an exit on 14
  // March counts and one on 30 June does not.
  const struct {
    const char* Cas;
    uint32_t Eleve;
    TDateTime Reference;
    bool Sorti;
  } LSorties[] = {
      {"exit on the reference date", LSorti, S, false},
      {"exit before the reference date", LSorti, S + 1, true},
      {"no exit date", LPresent, S + 1, false},
      {"today, before the exit", LSorti, 0, false},
      {"today, after the exit", LParti, 0, true},
      {"missing pupil", LAbsent, S + 1, false},
  };
  for (const auto& c : LSorties) {
    SCOPED_TRACE(c.Cas);
    // A value that neither outcome returns: the method has to overwrite it, with the exit date
    // when the answer is true and with 0 when it is false, even for a pupil who has an exit date.
    TDateTime LSortie = 12345;
    EXPECT_EQ(Table->EstSortiAvant(c.Eleve, c.Reference, LSortie), c.Sorti);
    EXPECT_EQ(LSortie.Valeur, c.Sorti ? Table->GetDateSortie(c.Eleve).Valeur : 0.0);
  }
  // For a missing pupil the entry is a value far later than the dates used here and the exit is 0,
  // in keeping with the absence tested above.
  EXPECT_EQ(Table->GetDateEntree(LAbsent).Valeur, 9223372036854775808.0);
  EXPECT_EQ(Table->GetDateSortie(LAbsent).Valeur, 0.0);
  EXPECT_EQ(Table->GetDateEntree(LSorti).Valeur, E.Valeur);
}

TEST_F(EleveTest, LesLecturesDUnEleveAbsent) {
  TypeEleve r = Base->EleveEssai(u"LU", u"Un");
  r.EstDelegue = true;
  r.Attestations.RencontresSepareesDesResponsables = true;
  r.NumeroNational = u"123";
  // The values 4, 5 and 6 differ so that a getter reading a neighbouring field would be noticed.
  r.NumeroDossierMedical = 4;
  r.NumeroExamenScolaire = 5;
  r.NumeroFiliere = 6;
  const uint32_t n = Base->CreerEleve(r);
  // The same reads for a real pupil and for a number without a row, which has to give false, empty
  // text or 0 and not throw.
  for (uint32_t LNumero : {n, 999u}) {
    const bool e = LNumero == n;
    EXPECT_EQ(Table->EstDelegue(LNumero), e);
    EXPECT_EQ(Table->GetRencontresSepareesDesResponsables(LNumero), e);
    EXPECT_EQ(Table->GetNumeroNational(LNumero), e ? u"123" : u"");
    EXPECT_EQ(Table->GetNumeroDossierMedical(LNumero), e ? 4u : 0u);
    EXPECT_EQ(Table->GetNumeroExamenScolaire(LNumero), e ? 5u : 0u);
    EXPECT_EQ(Table->GetNumeroFiliere(LNumero), e ? 6u : 0u);
    EXPECT_EQ(Table->GetNumeroFichierExternePhoto(LNumero), 0u);
  }
}

TEST_F(EleveTest, LesChampsPersonnelsSontMasquesDansLesDumps) {
  TypeEleve r = Base->EleveEssai(u"SECRET", u"Cachee", DateEssai(2011, 5, 4));
  r.NumeroNational = u"0123456789A";
  r.NumeroSecuriteSociale.Numero = u"2110575123456";
  r.NumeroSecuriteSociale.Cle = u"42";
  r.PoliceAssurance = u"POL-778899";
  r.Dortoir = u"DORT-5";
  r.NumeroFiliere = 6;
  bool LAutreVu = false;
  // The record is dumped directly, without being put in the table. Each text returned describes a
  // field as its name, a colon and its value.
  for (const UString& t : Table->GetInfosChamps().StrContenu(&r, true)) {
    LAutreVu = LAutreVu || t == u"NumeroFiliere:6";
    // The secrets are looked for in every text, so a value copied into the dump of another field
    // would also be caught.
    for (const char16_t* LSecret :
         {u"SECRET", u"Cachee", u"0123456789A", u"2110575123456", u"POL-778899", u"DORT-5"})
      EXPECT_EQ(t.find(LSecret), UString::npos) << VersUtf8(t);
    // The colon after Nom keeps NomDivisionGEP out of the match. The names without a colon also
    // match texts in which more characters follow the name.
    for (const char16_t* LChamp : {u"Nom:", u"Prenom:", u"NumeroNational", u"InfoNaissance",
                                   u"NumeroSecuriteSociale", u"PoliceAssurance", u"Dortoir"})
      if (t.starts_with(LChamp)) {
        EXPECT_TRUE(t.ends_with(u"********")) << VersUtf8(t);
      }
  }
  // Without this check the test would pass on an empty dump or on one that masked everything.
  EXPECT_TRUE(LAutreVu) << "the other fields are shown";
}

}  // namespace table_sco_eleve_test

}  // namespace tessaron
