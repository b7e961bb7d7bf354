// The responsibles table: its identity and private-identifier indexes, the
// lookups by reference and by name (exact and tolerant), the address
// getters and comparison, and the personal fields masked in dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "database/InfosChamps.h"
#include "database/XiObj.h"
#include "school/model/people/tests/BaseResponsablesEssai.h"

namespace tessaron {

namespace table_sco_responsable_test {

using namespace base_responsables_essai;
using V = std::vector<uint32_t>;

// The second base supplies B and the helpers that create responsibles, addresses and civilities;
// protected inheritance keeps them for the tests' own use.
class ResponsableTest : public ::testing::Test, protected TResponsablesEssai {
 protected:
  TXiResponsable* T() const { return B->Responsables; }
  // Creates a city with its label alone and returns the number that an address refers to.
  uint32_t Ville(const char16_t* ALibelle) {
    TypeVille r;
    B->Villes->InitialiserArticle(&r);
    r.Libelle = ALibelle;
    return B->Villes->CreerArticle(r);
  }
};

TEST_F(ResponsableTest, UnNouveauResponsableEstExtraitSansIdentifiantPriveEtSesLoginsSontRequis) {
  TypeResponsable r;
  T()->InitialiserArticle(&r);
  EXPECT_TRUE(r.EstExtrait);
  EXPECT_TRUE(r.DestinataireInfosGenerales);
  EXPECT_EQ(r.IdPrv, CIdPrvAucun);
  EXPECT_FALSE(r.EstDelegue);
  EXPECT_EQ(r.NumeroCoordonnees, 0u);

  // Each login is set to 0 in turn through a pointer to member. The record is built anew for each
  // turn, so the other login stays as Nouveau gave it and the exception comes from the one
  // cleared.
  for (uint32_t TypeResponsable::*c :
       {&TypeResponsable::NumeroAuthentifiant, &TypeResponsable::NumeroAuthentifiantENT}) {
    TypeResponsable x = Nouveau(u"DURAND", u"Luc");
    x.*c = 0;
    EXPECT_THROW(T()->CreerArticle(x), EExceptionReferencementInvalide);
  }
  TypeResponsable x = Nouveau(u"DURAND", u"Luc");
  // An unknown civility is refused, whereas 0 stands for no civility and is accepted, as the
  // responsibles created without one in the tests below show.
  x.NumeroCivilite = 999;
  EXPECT_THROW(T()->CreerArticle(x), EExceptionReferencementInvalide);
  // The three refused creations must leave the table empty.
  EXPECT_EQ(T()->NbArticles(), 0);
}

// The identity index holds name, first names, civility and address: the same
// four (case ignored) are refused, one of them changed is accepted.
TEST_F(ResponsableTest, LIdentiteEstUniqueParAdresse) {
  const uint32_t LMme = Civilite(u"Mme"), LM = Civilite(u"M.");
  const uint32_t a1 = Adresse({u"1 rue Haute"}), a2 = Adresse({u"2 rue Basse"});
  const uint32_t r = Responsable(u"DURAND", u"Anne", LMme, a1);
  EXPECT_THROW(Responsable(u"DURAND", u"Anne", LMme, a1), EExceptionCreationImpossible);
  // Case alone does not make another person.
  EXPECT_THROW(Responsable(u"Durand", u"ANNE", LMme, a1), EExceptionCreationImpossible);
  const uint32_t LAutreAdresse = Responsable(u"DURAND", u"Anne", LMme, a2);
  const uint32_t LAutreCivilite = Responsable(u"DURAND", u"Anne", LM, a1);
  // Having no address counts as a value of its own in the identity, so this row stands beside
  // those at a1 and a2.
  const uint32_t LSansAdresse = Responsable(u"DURAND", u"Anne", LMme);
  EXPECT_EQ((V{r, LAutreAdresse, LAutreCivilite, LSansAdresse}).size(), 4u);
  EXPECT_EQ(T()->NbArticles(), 4);
  // Moved onto an existing identity: refused, the row unchanged.
  TypeResponsable x = T()->Article(LAutreAdresse);
  // With a1 in place of a2 this row would equal r in all four parts, so the uniqueness rule must
  // hold on modification as well as on creation.
  x.NumeroCoordonnees = a1;
  EXPECT_THROW(T()->Modifier(LAutreAdresse, x), EExceptionModificationImpossible);
  // The stored row is read again, since x is a copy that still holds the refused address.
  EXPECT_EQ(T()->Article(LAutreAdresse).NumeroCoordonnees, a2);
}

TEST_F(ResponsableTest, LIdentifiantPriveNonAttribueEstPartageLesAutresUniques) {
  // The name varies from call to call, so that a refusal comes from the identifier and not from a
  // repeated identity.
  auto LAvecIdPrv = [&](const char16_t* ANom, uint32_t AIdPrv) {
    TypeResponsable r = Nouveau(ANom, u"");
    r.IdPrv = AIdPrv;
    return T()->CreerArticle(r);
  };
  const uint32_t a = LAvecIdPrv(u"A", CIdPrvAucun);
  const uint32_t b = LAvecIdPrv(u"B", CIdPrvAucun);
  const uint32_t c = LAvecIdPrv(u"C", 42);
  // 0 is an ordinary identifier here: it can be given once, is found by the lookup, and a second
  // row with it is refused. CIdPrvAucun alone marks the absence of one.
  const uint32_t z = LAvecIdPrv(u"Z", 0);
  EXPECT_THROW(LAvecIdPrv(u"D", 42), EExceptionCreationImpossible);
  EXPECT_THROW(LAvecIdPrv(u"E", 0), EExceptionCreationImpossible);
  EXPECT_EQ(T()->TrouverParIdPrv(42), c);
  EXPECT_EQ(T()->TrouverParIdPrv(0), z);
  EXPECT_EQ(T()->TrouverParIdPrv(7), 0u);
  // Rows a and b both hold this value, yet the lookup answers 0, so a search for "no identifier"
  // cannot return some arbitrary row.
  EXPECT_EQ(T()->TrouverParIdPrv(CIdPrvAucun), 0u);

  // An identifier given, then taken back: the row is unique no more.
  TypeResponsable x = T()->Article(a);
  // 42 belongs to c, so a cannot take it; 43 is free and the same change then succeeds.
  x.IdPrv = 42;
  EXPECT_THROW(T()->Modifier(a, x), EExceptionModificationImpossible);
  x.IdPrv = 43;
  T()->Modifier(a, x);
  EXPECT_EQ(T()->TrouverParIdPrv(43), a);
  x = T()->Article(c);
  // Going back to CIdPrvAucun must free the old number: 42 is no longer found, and the new row d
  // can take it. If the old entry stayed in the index, this creation would be refused.
  x.IdPrv = CIdPrvAucun;
  T()->Modifier(c, x);
  EXPECT_EQ(T()->TrouverParIdPrv(42), 0u);
  const uint32_t d = LAvecIdPrv(u"D", 42);
  EXPECT_EQ(T()->TrouverParIdPrv(42), d);
  EXPECT_EQ(T()->TrouverParIdPrv(CIdPrvAucun), 0u);
  // Row b was not touched by the changes made around it.
  EXPECT_EQ(T()->Article(b).IdPrv, CIdPrvAucun);
}

// Each lookup by reference finds the rows holding that number, and only
// them.
TEST_F(ResponsableTest, LesListesParReference) {
  const uint32_t LCivilite = Civilite(u"Mme");
  const uint32_t LPaysVille = Ville(u"Lyon");
  const uint32_t LAdresse = Adresse({u"1 rue Haute", u"", u"", LPaysVille});
  const uint32_t LProfession = Generique(B->Professions), LSituation = Generique(B->Situations);
  const uint32_t LCAS = Generique(B->Authentifiants), LImport = Generique(B->Authentifiants);
  // Rows a and c share the optional references, while b keeps what Nouveau gives. The logins are
  // not set here, so each row has those of its own record.
  auto LResponsable = [&](const char16_t* ANom, bool AAvec) {
    TypeResponsable r = Nouveau(ANom, u"");
    if (AAvec) {
      r.NumeroCivilite = LCivilite;
      r.NumeroCoordonnees = LAdresse;
      r.NumeroProfession = LProfession;
      r.NumeroSituation = LSituation;
      r.NumeroAuthentifiantCAS = LCAS;
      r.NumeroAuthentifiantImportENT = LImport;
    }
    return T()->CreerArticle(r);
  };
  const uint32_t a = LResponsable(u"A", true), b = LResponsable(u"B", false),
                 c = LResponsable(u"C", true);
  // The reference is taken once the three rows exist, and no row is added while it is in use.
  const TypeResponsable& rb = T()->Article(b);
  // The city is not a field of the responsible: ListerParVille reaches it through the address, so
  // a and c are found by the city of LAdresse. City 0 finds b, which has no address. LCivilite + 1
  // is the number of no civility, and the list is empty.
  const struct {
    const char* Nom;
    std::function<V(uint32_t)> Lister;
    uint32_t Valeur;
    V Attendu;
  } LCas[] = {
      {"civilite", [&](uint32_t n) { return T()->ListerParCivilite(n); }, LCivilite, {a, c}},
      {"coordonnees", [&](uint32_t n) { return T()->ListerParCoordonnees(n); }, LAdresse, {a, c}},
      {"profession", [&](uint32_t n) { return T()->ListerParProfession(n); }, LProfession, {a, c}},
      {"situation", [&](uint32_t n) { return T()->ListerParSituation(n); }, LSituation, {a, c}},
      {"CAS", [&](uint32_t n) { return T()->ListerParAuthentifiantCAS(n); }, LCAS, {a, c}},
      {"ville", [&](uint32_t n) { return T()->ListerParVille(n); }, LPaysVille, {a, c}},
      {"sans ville", [&](uint32_t n) { return T()->ListerParVille(n); }, 0, {b}},
      {"login",
       [&](uint32_t n) { return T()->ListerParAuthentifiant(n); },
       rb.NumeroAuthentifiant,
       {b}},
      {"login ENT",
       [&](uint32_t n) { return T()->ListerParAuthentifiantENT(n); },
       rb.NumeroAuthentifiantENT,
       {b}},
      {"autre civilite", [&](uint32_t n) { return T()->ListerParCivilite(n); }, LCivilite + 1, {}},
  };
  for (const auto& k : LCas) EXPECT_EQ(k.Lister(k.Valeur), k.Attendu) << k.Nom;
}

TEST_F(ResponsableTest, LesChampsDeLAdresseEtSesValeursParDefaut) {
  const uint32_t LVille = Ville(u"Lyon");
  // The mobile number is stored with its outer blanks, which the getter must return as they are.
  const uint32_t LAdresse =
      Adresse({u"1 rue Haute", u"Bât. B", u"69001", LVille, true, u" 0601020304 "});
  const uint32_t r = Responsable(u"A", u"", 0, LAdresse);
  const uint32_t LSansAdresse = Responsable(u"B", u"");
  EXPECT_EQ(T()->GetAdresse1(r), u"1 rue Haute");
  EXPECT_EQ(T()->GetAdresse2(r), u"Bât. B");
  EXPECT_EQ(T()->GetCodePostal(r), u"69001");
  EXPECT_EQ(T()->GetNumeroVille(r), LVille);
  EXPECT_EQ(T()->GetTelephonePortable(r), u" 0601020304 ");
  EXPECT_TRUE(T()->GetSMSAutorise(r));
  EXPECT_TRUE(T()->ATelephonePortable(r));

  // No address, or no responsible: the defaults of a new address.
  TypeCoordonnees LDefaut;
  // The expected defaults come from the address table itself and are not written out here, so the
  // test follows them if they change.
  B->Coordonnees->InitialiserArticle(&LDefaut);
  // A responsible without an address and a number that no row has must give the same answers,
  // without an exception, so callers need not check first.
  for (uint32_t n : {LSansAdresse, 999u}) {
    EXPECT_EQ(T()->GetNumeroVille(n), 0u);
    EXPECT_EQ(T()->GetAdresse1(n), u"");
    EXPECT_EQ(T()->GetCourrierPapierAutorise(n), LDefaut.CourrierPapierAutorise);
    EXPECT_FALSE(T()->ATelephonePortable(n));
    EXPECT_FALSE(T()->EstDelegue(n));
  }
  // This default is true, so the comparison in the loop shows that real defaults are returned and
  // not just a zeroed record.
  EXPECT_TRUE(LDefaut.CourrierPapierAutorise);
  // Spaces and a tab do not make a mobile number, even where SMS is allowed.
  const uint32_t LBlanc = Responsable(u"C", u"", 0, Adresse({u"", u"", u"", 0, true, u" \t "}));
  EXPECT_FALSE(T()->ATelephonePortable(LBlanc));
}

// Only the fields B fills can differ; texts are compared trimmed, case and
// accents ignored.
TEST_F(ResponsableTest, AdresseDifferenteSelonLesChampsRemplisDeB) {
  const uint32_t LLyon = Ville(u"Lyon"), LNice = Ville(u"Nice");
  // A has all four compared fields filled, so each case below depends on what B holds.
  const uint32_t a =
      Responsable(u"A", u"", 0, Adresse({u"12 rue de l'Église", u"Bât. B", u"69001", LLyon}));
  // An empty text or a city of 0 in B means unknown and is skipped: "la ville seule" matches on
  // Lyon although its lines are empty, while one filled field that differs, such as 69002 against
  // 69001, is enough for a difference.
  const struct {
    const char* Nom;
    TAdresseEssai AdresseB;
    bool Attendu;
  } LCas[] = {
      {"vide", {}, false},
      {"la meme, autrement ecrite", {u" 12 RUE DE L'EGLISE ", u"bat. b", u"69001 ", LLyon}, false},
      {"la ville seule", {u"", u"", u"", LLyon}, false},
      {"ligne 1", {u"13 rue de l'Église"}, true},
      {"ligne 2", {u"", u"Bât. C"}, true},
      {"code postal", {u"", u"", u"69002"}, true},
      {"ville", {u"", u"", u"", LNice}, true},
  };
  for (const auto& k : LCas) {
    // The case's name serves as first names, which gives each B an identity of its own.
    const uint32_t b = Responsable(u"B", U(k.Nom), 0, Adresse(k.AdresseB));
    EXPECT_EQ(T()->AdresseDifferente(a, b), k.Attendu) << k.Nom;
  }
  const uint32_t LSansAdresse = Responsable(u"C", u"");
  EXPECT_FALSE(T()->AdresseDifferente(a, LSansAdresse));
  EXPECT_FALSE(T()->AdresseDifferente(a, 999));
  // The comparison is not symmetric, so the order of the arguments matters: without an address B
  // has nothing to compare and the answer is false, but with the two swapped B's filled fields
  // meet an empty A.
  EXPECT_TRUE(T()->AdresseDifferente(LSansAdresse, a));
}

TEST_F(ResponsableTest, LaRechercheParNomsExacteOuTolerante) {
  // The first two rows differ in their accents, which the tolerant search ignores and the exact
  // one does not. LEFEVRES begins with the searched name and must still be kept out.
  const uint32_t LHelene = Responsable(u"LEFEVRE", u"HELENE");
  const uint32_t LAccents = Responsable(u"Lefèvre", u"Hélène", Civilite(u"Mme"));
  const uint32_t LHenri = Responsable(u"LEFEVRE", u"HENRI");
  const uint32_t LAutre = Responsable(u"LEFEVRES", u"Hélène");
  EXPECT_EQ(T()->ListerParNomEtPrenoms(u"Lefèvre", u"Hélène", true), (V{LHelene, LAccents}));
  EXPECT_EQ(T()->ListerParNomEtPrenoms(u"lefevre", u"helene", true), (V{LHelene, LAccents}));
  // Exact still ignores case: "lefevre" finds LEFEVRE, but not the accented row.
  EXPECT_EQ(T()->ListerParNomEtPrenoms(u"lefevre", u"helene", false), (V{LHelene}));
  EXPECT_EQ(T()->ListerParNomEtPrenoms(u"Lefèvre", u"Hélène", false), (V{LAccents}));
  EXPECT_EQ(T()->ListerParNomEtPrenoms(u"Lefevre", u"Henri", true), (V{LHenri}));
  EXPECT_EQ(T()->ListerParNomEtPrenoms(u"Lefevres", u"Helene", true), (V{LAutre}));
  // The first names match a row but the name does not; both are needed.
  EXPECT_TRUE(T()->ListerParNomEtPrenoms(u"Martin", u"Helene", true).empty());
}

// "Œ" reduces to "O" but collates as "oe": a reduced name sorts after the
// rows of its own name, which a tolerant search still finds.
TEST_F(ResponsableTest, LaRechercheToleranteTrouveLesNomsALigature) {
  const uint32_t LMme = Civilite(u"Mme");
  // Once reduced, CŒUR and COUR are the same text, so these two rows check that the tolerant
  // search neither misses one nor returns the other.
  const uint32_t LCoeur = Responsable(u"CŒUR", u"Lætitia", LMme, Adresse({u"1 rue Haute"}));
  const uint32_t LCour = Responsable(u"COUR", u"Anne");
  EXPECT_EQ(T()->ListerParNomEtPrenoms(u"Cœur", u"Lætitia", true), (V{LCoeur}));
  // The ligatures may also be typed as two letters, in the name and the first names alike.
  EXPECT_EQ(T()->ListerParNomEtPrenoms(u"coeur", u"laetitia", true), (V{LCoeur}));
  EXPECT_EQ(T()->ListerParNomEtPrenoms(u"Cour", u"Anne", true), (V{LCour}));
  EXPECT_EQ(T()->TrouverParIdentite(u"Cœur", u"Lætitia", true, LMme, u"1 RUE HAUTE"), LCoeur);
  // Civility 0 and an empty line match the row that has neither a civility nor an address.
  EXPECT_EQ(T()->TrouverParIdentite(u"Cour", u"Anne", true, 0, u""), LCour);
}

TEST_F(ResponsableTest, TrouverParIdentiteToleranteAuxAccentsDesNomsEtDeLAdresse) {
  const uint32_t LMme = Civilite(u"Mme"), LM = Civilite(u"M.");
  // The three rows share name and first names and are told apart by address or civility alone. The
  // tolerant search must therefore go on past the first row of that name, unlike the one on the
  // national copies.
  const uint32_t LZoe = Responsable(u"LEFÈVRE", u"Zoé", LMme, Adresse({u"12 rue de l'Église"}));
  const uint32_t LAilleurs = Responsable(u"LEFÈVRE", u"Zoé", LMme, Adresse({u"3 place du Marché"}));
  const uint32_t LMonsieur = Responsable(u"LEFÈVRE", u"Zoé", LM, Adresse({u"12 rue de l'Église"}));
  // In exact mode case is ignored but accents count, in the address as in the names. In tolerant
  // mode the address is trimmed as well. Civility 0 means none and not any: "sans civilite" finds
  // nothing, since the three rows all have one. "Zoel" shows that a longer first name is no match.
  const struct {
    const char* Nom;
    const char16_t* NomCherche;
    const char16_t* Prenoms;
    bool Tolerant;
    uint32_t Civilite;
    const char16_t* Ligne1;
    uint32_t Attendu;
  } LCas[] = {
      {"exacte", u"LEFÈVRE", u"Zoé", false, LMme, u"12 rue de l'Église", LZoe},
      {"exacte, casse de l'adresse", u"lefèvre", u"ZOÉ", false, LMme, u"12 RUE DE L'ÉGLISE", LZoe},
      {"exacte, accents absents", u"LEFEVRE", u"Zoe", false, LMme, u"12 rue de l'Église", 0},
      {"exacte, accents de l'adresse", u"LEFÈVRE", u"Zoé", false, LMme, u"12 rue de l'Eglise", 0},
      {"tolerante", u"Lefevre", u"ZOE", true, LMme, u" 12 RUE DE L'EGLISE ", LZoe},
      {"tolerante, autre adresse", u"lefevre", u"zoe", true, LMme, u"3 Place du Marche", LAilleurs},
      {"tolerante, civilite", u"Lefevre", u"Zoe", true, LM, u"12 rue de l'Eglise", LMonsieur},
      {"tolerante, sans civilite", u"Lefevre", u"Zoe", true, 0, u"12 rue de l'Eglise", 0},
      {"tolerante, autre prenom", u"Lefevre", u"Zoel", true, LMme, u"12 rue de l'Eglise", 0},
      {"tolerante, adresse inconnue", u"Lefevre", u"Zoe", true, LMme, u"14 rue de l'Eglise", 0},
  };
  for (const auto& k : LCas)
    EXPECT_EQ(T()->TrouverParIdentite(k.NomCherche, k.Prenoms, k.Tolerant, k.Civilite, k.Ligne1),
              k.Attendu)
        << k.Nom;
}

TEST_F(ResponsableTest, LesIdentifiantsSontMasquesDansLesVidages) {
  TypeResponsable r = Nouveau(u"DURAND", u"Anne");
  r.IdPrv = 31415;
  r.IdentSconet = 27182;
  const uint32_t n = T()->CreerArticle(r);
  const std::vector<uint8_t> LContenu = TDbgXi::Contenu(T(), 1, T()->NbArticles());
  // The size is checked before 8 is subtracted from it: the type is unsigned, and a shorter
  // content would wrap round to a huge length.
  ASSERT_GE(LContenu.size(), 8u);
  const std::vector<UString> LTextes =
      TDebugStream::Decoder(LContenu.data() + 8, LContenu.size() - 8);
  // Looks inside each decoded text, so a value is found even when it is only part of a longer one.
  auto LContient = [&](UStringView ATexte) {
    return std::any_of(LTextes.begin(), LTextes.end(),
                       [&](const UString& t) { return t.find(ATexte) != UString::npos; });
  };
  // Without any decoded text the negative checks below would all pass and prove nothing.
  ASSERT_FALSE(LTextes.empty());
  // The names are personal data too.
  EXPECT_FALSE(LContient(u"DURAND"));
  EXPECT_FALSE(LContient(u"Anne"));
  EXPECT_FALSE(LContient(u"31415"));
  EXPECT_FALSE(LContient(u"27182"));
  // The dump is checked for what it must not contain; here each field is asked for its text
  // directly, which must be exactly the mask, for texts and numbers alike.
  for (const char16_t* c : {u"Nom", u"Prenoms", u"IdPrv", u"IdentSconet"}) {
    UString v;
    T()->GetInfosChamps().GetInfoChamp(c)->StrContenuChamp(&T()->Article(n), v);
    EXPECT_EQ(v, TexteValeurMasquee) << VersUtf8(c);
  }
}

}  // namespace table_sco_responsable_test

}  // namespace tessaron
