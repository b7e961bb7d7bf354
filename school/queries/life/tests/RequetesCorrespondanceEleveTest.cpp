// Tests of the pupils' table (its references and indexes) and of the
// matching of an incoming pupil with a pupil of the base.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/InfosChamps.h"
#include "school/queries/life/tests/BaseCorrespondanceEleveEssai.h"

namespace tessaron {
namespace {

using base_correspondance_eleve_essai::NaissanceEssai;
using base_correspondance_eleve_essai::TBaseCorrespondanceElevePossedee;

// 4 March 2010, given as year, month, day. It is the birth date an incoming pupil gets from
// Entrant by default.
const TDateTime KNaissance = NaissanceEssai(2010, 3, 4);
// Differs from KNaissance in year, month and day, so it stands for a pupil who is plainly not born
// on the same date.
const TDateTime KAutreNaissance = NaissanceEssai(2011, 5, 6);

// GoogleTest builds a new fixture for each test, so every test starts with an empty base of its
// own, freed with the Base member.
class TEssaiCorrespondanceEleve : public ::testing::Test {
 protected:
  TBaseCorrespondanceElevePossedee Base;

  // Builds the incoming record without storing it as a pupil. Mind the defaults: Entrant gives
  // KNaissance, whereas the base's EleveEssai and CreerEleve give no birth date. Several tests
  // rely on this difference to set a dated incoming pupil against an undated stored one.
  TypeEleve Entrant(UStringView ANom, UStringView APrenom, TDateTime ADate = KNaissance) {
    return Base->EleveEssai(ANom, APrenom, ADate);
  }
  // Gives the number of the matching pupil, or 0. When several pupils match, the result is 0
  // unless AAccepterAmbigu is true, in which case one of them is given.
  uint32_t Chercher(const TypeEleve& AEleve, TypeCriteresIdentificationEleve ACriteres,
                    bool AAccepterAmbigu = false) {
    return Base->RequetesEleve->ChercherEleveCorrespondant(AEleve, ACriteres, AAccepterAmbigu);
  }
};

// --- The table

TEST_F(TEssaiCorrespondanceEleve, LaPurgeGardeLesAdressesIdentifiantsEtDossiersDesEleves) {
  // Two rows of each kind are created, one the pupil will refer to and one left free, so the purge
  // has something to keep and something to remove in each table.
  TypeCoordonnees c;
  Base->Coordonnees->InitialiserArticle(&c);
  const uint32_t LAdresse = Base->Coordonnees->CreerArticle(c);
  const uint32_t LAdresseLibre = Base->Coordonnees->CreerArticle(c);
  TypeDossierMedical d;
  const uint32_t LDossier = Base->DossiersMedicaux->CreerArticle(d);
  const uint32_t LDossierLibre = Base->DossiersMedicaux->CreerArticle(d);
  TypeAuthentifiant a;
  Base->Authentifiants->InitialiserArticle(&a);
  const uint32_t LCas = Base->Authentifiants->CreerArticle(a);
  const uint32_t LLoginLibre = Base->Authentifiants->CreerArticle(a);

  TypeEleve e = Base->EleveEssai(u"Martin", u"Léa");
  e.NumeroCoordonnees = LAdresse;
  e.NumeroDossierMedical = LDossier;
  e.NumeroAuthentifiantCAS = LCas;
  Base->CreerEleve(e);
  // The purge must follow the creation of the pupil: until then no stored row refers to the
  // address, the medical file or the logins.
  Base->PurgerArticlesNonReferences();

  EXPECT_TRUE(Base->Coordonnees->ArticleExiste(LAdresse));
  EXPECT_FALSE(Base->Coordonnees->ArticleExiste(LAdresseLibre));
  EXPECT_TRUE(Base->DossiersMedicaux->ArticleExiste(LDossier));
  EXPECT_FALSE(Base->DossiersMedicaux->ArticleExiste(LDossierLibre));
  // Authentifiant() returns the number remembered when EleveEssai first asked for it, so this
  // checks the shared login and doesn't create another.
  EXPECT_TRUE(Base->Authentifiants->ArticleExiste(Base->Authentifiant()));
  EXPECT_TRUE(Base->Authentifiants->ArticleExiste(LCas));
  EXPECT_FALSE(Base->Authentifiants->ArticleExiste(LLoginLibre));
}

TEST_F(TEssaiCorrespondanceEleve, UnEleveSansSesIdentifiantsObligatoiresEstRefuse) {
  TypeEleve e = Base->EleveEssai(u"Martin", u"Léa");
  e.NumeroAuthentifiantENT = 0;
  EXPECT_ANY_THROW(Base->CreerEleve(e));
  // The record is built afresh so that the unknown address is its sole defect; with the ENT login
  // still 0, the refusal would prove nothing about addresses.
  e = Base->EleveEssai(u"Martin", u"Léa");
  e.NumeroCoordonnees = 999;  // no such address
  EXPECT_ANY_THROW(Base->CreerEleve(e));
  // A refused creation must leave no row behind.
  EXPECT_EQ(Base->Eleves->NbArticles(), 0);
}

TEST_F(TEssaiCorrespondanceEleve, LIndexDesNomsIgnoreLaCasseEtLeNumeroNationalVideNEstPasUnique) {
  Base->CreerEleve(u"DURAND", u"Jean", KNaissance);
  // Name, first name and date together are unique whatever the case, so this is a duplicate of
  // DURAND Jean. The next line changes just the date and is accepted.
  EXPECT_ANY_THROW(Base->CreerEleve(u"Durand", u"JEAN", KNaissance));
  EXPECT_NE(Base->CreerEleve(u"Durand", u"JEAN", KAutreNaissance), 0u);

  TypeEleve e = Base->EleveEssai(u"Petit", u"Luc");
  e.NumeroNational = u"123";
  Base->CreerEleve(e);
  // Another first name keeps the name index out of play: the refusal can then come only from the
  // repeated national number.
  TypeEleve f = Base->EleveEssai(u"Petit", u"Marc");
  f.NumeroNational = u"123";
  EXPECT_ANY_THROW(Base->CreerEleve(f));
  f.NumeroNational.clear();
  Base->CreerEleve(f);
  EXPECT_NE(Base->CreerEleve(u"Petit", u"Paul"), 0u);  // a second empty number
}

TEST_F(TEssaiCorrespondanceEleve, LeNumeroNationalEtLaNaissanceSontMasques) {
  TypeEleve e = Base->EleveEssai(u"Martin", u"Léa", NaissanceEssai(2010, 3, 4));
  e.NumeroNational = u"1234567890A";
  e.InfoNaissance.NumeroVilleNaissance = 31415;
  // The row is read back from the table, as the masking is checked on a stored pupil.
  const TypeEleve& LLigne = Base->Eleves->Article(Base->CreerEleve(e));
  const TInfosChamps& LInfos = Base->Eleves->GetInfosChamps();
  UString v;
  // The whole InfoNaissance group is tested along with its inner fields, because the text of a
  // group could otherwise reveal a value that its fields hide.
  for (const char16_t* c : {u"NumeroNational", u"InfoNaissance", u"InfoNaissance.Date",
                            u"InfoNaissance.NumeroVilleNaissance"}) {
    LInfos.GetInfoChamp(c)->StrContenuChamp(&LLigne, v);
    EXPECT_EQ(v, TexteValeurMasquee) << VersUtf8(c);
  }
  // Names are personal data too.
  LInfos.GetInfoChamp(u"Nom")->StrContenuChamp(&LLigne, v);
  EXPECT_EQ(v, TexteValeurMasquee);
}

// --- National identifiers

TEST_F(TEssaiCorrespondanceEleve, LIdentifiantSconetLEmporteSurLeNumeroNational) {
  TypeEleve a = Base->EleveEssai(u"Alpha", u"Anne");
  a.NumeroNational = u"INE-1";
  const uint32_t LParNumero = Base->CreerEleve(a);
  TypeEleve b = Base->EleveEssai(u"Beta", u"Bruno");
  b.IdentSconet = 77;
  b.NumeroDefautEtablissementBase = 3;
  const uint32_t LParSconet = Base->CreerEleve(b);

  // The incoming pupil carries the national number of one stored pupil and the Sconet identifier
  // of the other, under a name that neither has, so each result shows which identifier decided.
  TypeEleve e = Entrant(u"Gamma", u"Gil");
  e.NumeroNational = u"INE-1";
  e.IdentSconet = 77;
  e.NumeroDefautEtablissementBase = 3;
  EXPECT_EQ(Chercher(e, CIE_NumeroNational), LParNumero);
  EXPECT_EQ(Chercher(e, CIE_IdentSconet), LParSconet);
  EXPECT_EQ(Chercher(e, CIE_NumeroNational | CIE_IdentSconet), LParSconet);
  // The Sconet identifier counts only together with its establishment: 77 in 3 is Bruno, 77 in 4
  // is nobody, and the national number then decides.
  e.NumeroDefautEtablissementBase = 4;  // another establishment
  EXPECT_EQ(Chercher(e, CIE_NumeroNational | CIE_IdentSconet), LParNumero);
}

TEST_F(TEssaiCorrespondanceEleve, DeuxElevesDeMemeIdentifiantSconetSontAmbigus) {
  TypeEleve a = Base->EleveEssai(u"Alpha", u"Anne");
  a.IdentSconet = 5;
  a.NumeroNational = u"INE-A";
  const uint32_t LPremier = Base->CreerEleve(a);
  TypeEleve b = Base->EleveEssai(u"Beta", u"Bruno");
  b.IdentSconet = 5;
  Base->CreerEleve(b);
  // This undated pupil bears the name of the incoming one, so the name criterion has someone to
  // find if the search gets that far.
  const uint32_t LSansDate = Base->CreerEleve(u"Gamma", u"Gil");

  TypeEleve e = Entrant(u"Gamma", u"Gil");
  e.IdentSconet = 5;
  EXPECT_EQ(Chercher(e, CIE_IdentSconet), 0u);
  EXPECT_EQ(Chercher(e, CIE_IdentSconet, true), LPremier);
  // Several pupils found: the criteria after the first names are left.
  EXPECT_EQ(Chercher(e, CIE_IdentSconet | CIE_NomPrenomSansDate), 0u);
  // Without the Sconet criterion the same incoming pupil is found by name, which shows that the 0
  // above comes from the ambiguity.
  EXPECT_EQ(Chercher(e, CIE_NomPrenomSansDate), LSansDate);
  // The national number found beforehand stays.
  e.NumeroNational = u"INE-A";
  EXPECT_EQ(Chercher(e, CIE_NumeroNational | CIE_IdentSconet), LPremier);
}

TEST_F(TEssaiCorrespondanceEleve, SansIdentifiantNiNumeroPersonneNEstDesigne) {
  // Pupils without any identifier: an incoming pupil without any is none of
  // them, and the name criteria still run.
  Base->CreerEleve(u"Alpha", u"Anne", KNaissance);
  Base->CreerEleve(u"Beta", u"Bruno", KNaissance);
  const uint32_t LGil = Base->CreerEleve(u"Gamma", u"Gil");
  TypeEleve e = Entrant(u"Gamma", u"Gil");
  // Ambiguity is accepted on purpose. Were empty identifiers taken as equal, the three stored
  // pupils would all match, and a strict search would still give 0; here the 0 means that none
  // matched.
  EXPECT_EQ(Chercher(e, CIE_NumeroNational | CIE_IdentSconet | CIE_NumeroDansEtablissement, true),
            0u);
  EXPECT_EQ(Chercher(e, CIE_Tous), LGil);
}

// --- Number in the establishment

TEST_F(TEssaiCorrespondanceEleve, LeNumeroDansLEtablissementVeutDeuxAccordsSurTrois) {
  TypeEleve b = Base->EleveEssai(u"Durand", u"Paul", KNaissance);
  b.NumeroDansEtablissement = u"N42";
  const uint32_t LDurand = Base->CreerEleve(b);
  // The rows go from no agreement, through one (name, then date), to the three possible pairs and
  // finally all three. Case doesn't count: DURAND PAUL agrees with Durand Paul on two points even
  // with the other date.
  const struct {
    const char16_t* Nom;
    const char16_t* Prenom;
    TDateTime Date;
    bool Trouve;
  } LCas[] = {
      {u"Autre", u"Pierre", KAutreNaissance, false}, {u"DURAND", u"Pierre", KAutreNaissance, false},
      {u"Autre", u"Pierre", KNaissance, false},      {u"DURAND", u"PAUL", KAutreNaissance, true},
      {u"Durand", u"Pierre", KNaissance, true},      {u"Autre", u"paul", KNaissance, true},
      {u"Durand", u"Paul", KNaissance, true},
  };
  // The loop variable has to stay a reference: the case number in the message is its distance from
  // the start of the array.
  for (const auto& c : LCas) {
    TypeEleve e = Entrant(c.Nom, c.Prenom, c.Date);
    e.NumeroDansEtablissement = u"N42";
    EXPECT_EQ(Chercher(e, CIE_NumeroDansEtablissement), c.Trouve ? LDurand : 0u)
        << "case " << (&c - LCas);
  }
  // Name, first name and date all agree but the number differs, so the three agreements count for
  // nothing without the number.
  TypeEleve e = Entrant(u"Durand", u"Paul");
  e.NumeroDansEtablissement = u"N43";
  EXPECT_EQ(Chercher(e, CIE_NumeroDansEtablissement), 0u);
}

// --- Names

TEST_F(TEssaiCorrespondanceEleve, UnNomAccentueEnMinusculesRepondAuxCapitalesSansAccent) {
  // Dupré and Duprez are neighbours once accents are dropped. DUPRE must reach the first, DUPREZ
  // the second and DUPRES neither, so the whole name is compared and not just its beginning.
  const uint32_t LDupre = Base->CreerEleve(u"Dupré", u"élodie", KNaissance);
  const uint32_t LDuprez = Base->CreerEleve(u"Duprez", u"Élodie", KNaissance);
  const uint32_t LLeve = Base->CreerEleve(u"lévêque", u"zoé", KNaissance);
  const struct {
    const char16_t* Nom;
    const char16_t* Prenom;
    uint32_t Attendu;
  } LCas[] = {
      {u"DUPRE", u"ELODIE", LDupre}, {u"DUPREZ", u"ELODIE", LDuprez}, {u"Dupré", u"Elodie", LDupre},
      {u"DUPRES", u"ELODIE", 0},     {u"LEVEQUE", u"ZOE", LLeve},     {u"DUPRE", u"ELODIA", 0},
  };
  for (const auto& c : LCas) {
    EXPECT_EQ(Chercher(Entrant(c.Nom, c.Prenom), CIE_NomPrenomDate), c.Attendu)
        << "case " << (&c - LCas);
    // The same names with another birth date find nobody, since this criterion requires the date
    // as well.
    EXPECT_EQ(Chercher(Entrant(c.Nom, c.Prenom, KAutreNaissance), CIE_NomPrenomDate), 0u)
        << "case " << (&c - LCas);
  }
}

TEST_F(TEssaiCorrespondanceEleve, LesPrenomsSeComparentALaProfondeurDemandee) {
  TypeEleve b = Base->EleveEssai(u"Morel", u"Jean");
  b.Prenom2 = u"Marc";
  b.Prenom3 = u"Louis";
  const uint32_t LMorel = Base->CreerEleve(b);
  // Not the same first name to the letter: the exact entry is not met.
  TypeEleve e = Entrant(u"MOREL", u"JÉAN", TDateTime());
  e.Prenom2 = u"Marc";
  e.Prenom3 = u"Luc";
  // Only the third first name differs, Luc against Louis: the Prenom criteria accept the pair and
  // the Prenoms criteria refuse it.
  EXPECT_EQ(Chercher(e, CIE_NomPrenomSansDate), LMorel);
  EXPECT_EQ(Chercher(e, CIE_NomPrenomsSansDate), 0u);
  EXPECT_EQ(Chercher(e, CIE_NomPrenom), LMorel);
  EXPECT_EQ(Chercher(e, CIE_NomPrenoms), 0u);
  // The third name now agrees apart from its case, which is enough for the Prenoms criteria.
  e.Prenom3 = u"louis";
  EXPECT_EQ(Chercher(e, CIE_NomPrenomsSansDate), LMorel);
  EXPECT_EQ(Chercher(e, CIE_NomPrenoms), LMorel);
  // With a birth date the base lacks: only the criteria that leave it.
  e.InfoNaissance.Date = KNaissance;
  // A birth date missing in the base is not taken as equal to the incoming one, so the dated
  // criteria fail.
  EXPECT_EQ(Chercher(e, CIE_NomPrenomDate | CIE_NomPremierMotPrenomDate), 0u);
  EXPECT_EQ(Chercher(e, CIE_NomPrenomSansDate), LMorel);
  EXPECT_EQ(Chercher(e, CIE_NomPrenom), LMorel);
}

TEST_F(TEssaiCorrespondanceEleve, UnEleveSansPrenomSeTrouveParSonNomEtSaDate) {
  const uint32_t LSansPrenom = Base->CreerEleve(u"Roux", u"", KNaissance);
  // A pupil of the same name who does have a first name. The second search below uses her birth
  // date and must not give her, as the criterion is meant for pupils stored without first name.
  Base->CreerEleve(u"Roux", u"Anna", KAutreNaissance);
  EXPECT_EQ(Chercher(Entrant(u"ROUX", u"Zoé"), CIE_NomDateSansPrenom), LSansPrenom);
  EXPECT_EQ(Chercher(Entrant(u"ROUX", u"Zoé", KAutreNaissance), CIE_NomDateSansPrenom), 0u);
  // With this one criterion masked out, no other brings the empty first name and Zoé together.
  EXPECT_EQ(Chercher(Entrant(u"ROUX", u"Zoé"), CIE_Tous & ~CIE_NomDateSansPrenom), 0u);
}

TEST_F(TEssaiCorrespondanceEleve, LePremierMotDuPrenomAmbiguArreteLaRecherche) {
  const uint32_t LJeanLuc = Base->CreerEleve(u"Martin", u"Jean Luc", KNaissance);
  const uint32_t LJeanPaul = Base->CreerEleve(u"Martin", u"Jean Paul", KNaissance);
  // Has the same first word but no birth date, so the dated criterion below doesn't count this
  // pupil among its candidates.
  const uint32_t LSansDate = Base->CreerEleve(u"Martin", u"Jean");
  const TypeEleve e = Entrant(u"MARTIN", u"Jean");
  EXPECT_EQ(Chercher(e, CIE_NomPremierMotPrenomDate), 0u);
  // The undated Jean would satisfy the later criteria, yet the result is 0: two candidates on the
  // first word end the search instead of passing it on.
  EXPECT_EQ(Chercher(e, CIE_NomPremierMotPrenomDate | CIE_NomPrenomSansDate | CIE_NomPrenom), 0u);
  EXPECT_EQ(Chercher(e, CIE_NomPremierMotPrenomDate, true), LJeanLuc);
  EXPECT_EQ(Chercher(e, CIE_NomPrenomSansDate), LSansDate);
  // One of them left: the first word designates the other.
  Base->Eleves->Supprimer(LJeanLuc);
  EXPECT_EQ(Chercher(e, CIE_NomPremierMotPrenomDate), LJeanPaul);
}

TEST_F(TEssaiCorrespondanceEleve, DesAccentsDifferentsNeFontPasDeuxCandidats) {
  // The pupil met by both walks (same name, then from its ASCII form) counts
  // once.
  const uint32_t LDupre = Base->CreerEleve(u"Dupre", u"Marc Antoine");
  // A close name with the right first name, which must not be taken for a second candidate.
  Base->CreerEleve(u"Duprez", u"Marc");
  EXPECT_EQ(Chercher(Entrant(u"Dupre", u"Marc", TDateTime()), CIE_NomPremierMotPrenomDate), LDupre);
  EXPECT_EQ(Chercher(Entrant(u"Dupre", u"Marc Antoine", KAutreNaissance), CIE_NomPrenom), LDupre);
  const uint32_t LDupreAccent = Base->CreerEleve(u"Dupré", u"Marc");
  // DUPRE now stands for both Dupre and Dupré, each with Marc as first word, so there really are
  // two candidates.
  EXPECT_EQ(Chercher(Entrant(u"DUPRE", u"Marc", TDateTime()), CIE_NomPremierMotPrenomDate), 0u);
  EXPECT_EQ(Chercher(Entrant(u"DUPRE", u"Marc", TDateTime()), CIE_NomPremierMotPrenomDate, true),
            LDupre);
  // With ambiguity accepted, the spelling decides which one is given: DUPRE gave the earlier
  // pupil, while Dupré gives the one written exactly so.
  EXPECT_EQ(Chercher(Entrant(u"Dupré", u"Marc", TDateTime()), CIE_NomPremierMotPrenomDate, true),
            LDupreAccent);
}

TEST_F(TEssaiCorrespondanceEleve, LesNomsQuelconquesNeFontPasDeFaute) {
  Base->CreerEleve(u"Dupré", u"élodie", KNaissance);
  Base->CreerEleve(u"", u"", TDateTime());
  // Half surrogate pairs are stored too, so the odd texts meet odd names on both sides of the
  // comparison.
  Base->CreerEleve(u"a\xD800", u"\xDC00", KNaissance);
  const std::u16string LLong(20000, u'é');
  // Ten texts: empty, blank, lone or reversed surrogates, Greek letters, 20000 accented letters, a
  // ligature. The null character is built by count, because a literal would end at it and give an
  // empty text.
  const std::u16string LTextes[] = {u"",        u" ",          u"\xD800", u"\xDFFF\xD800",
                                    u"a\xD800", u"Ωμέγα",      LLong,     std::u16string(1, u'\0'),
                                    u"ﬀ",       u"Dupré\xD800"};
  for (const std::u16string& n : LTextes)
    for (const std::u16string& p : LTextes) {
      TypeEleve e = Entrant(n, p);
      // The same texts fill the number fields, so the identifier criteria receive them as well as
      // the name criteria.
      e.NumeroDansEtablissement = n;
      e.NumeroNational = p;
      // The results of these 200 searches are ignored: what counts is that each one returns, as an
      // exception would fail the test.
      Chercher(e, CIE_Tous);
      Chercher(e, CIE_Tous, true);
    }
  // For such names the search must agree with the table's own lookup by name, first name and date.
  EXPECT_EQ(Chercher(Entrant(u"", u"", TDateTime()), CIE_NomPrenomDate),
            Base->Eleves->TrouverParNomPrenomDate(u"", u"", TDateTime()));
  EXPECT_EQ(Chercher(Entrant(u"a\xD800", u"\xDC00"), CIE_NomPrenomDate),
            Base->Eleves->TrouverParNomPrenomDate(u"a\xD800", u"\xDC00", KNaissance));
}

}  // namespace
}  // namespace tessaron
