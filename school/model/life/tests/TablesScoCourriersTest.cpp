// The correspondence tables: the Integer fields' conversions, the headers,
// signatures and e-mail models, the letter and SMS models with their
// predefined lists, and the journals of letters and SMS sent, over a small
// base whose genre map gives pupils and responsibles stand-in tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "database/BaseXi.h"
#include "database/InfosChamps.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron {

namespace tables_sco_courriers_test {

using base_sco_essai::TXiEssaiSco;
using base_sco_essai::TypeEssaiSco;
using V = std::vector<uint32_t>;

// A base reduced to the correspondence tables and the two tables of persons they refer to. Its
// tables come from CreerTables and its links between kinds and tables from DeclarerGenres, both
// overrides of the base class. The fixture releases it through Detruire.
class TBaseCourriersEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseCourriersEssai, TBaseXi)
  TBaseCourriersEssai() : TBaseXi(0) {}
  // The order matters: the letter models receive the headers and the files, the sent letters also
  // receive the letter models, and the sent SMS receive their models. Moving one of these up would
  // pass it a null pointer.
  void CreerTables() override {
    Eleves = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Responsables = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Entetes = CreerNonCompte<TXiEntete>();
    Fichiers = CreerNonCompte<TXiFichierExterne>();
    Signatures = CreerNonCompte<TXiSignature>();
    Mails = CreerNonCompte<TXiMailType>();
    Lettres = CreerNonCompte<TXiLettreType>(Entetes, Fichiers);
    Envoyees = CreerNonCompte<TXiLettreEnvoyee>(Entetes, Fichiers, Lettres);
    SMSTypes = CreerNonCompte<TXiSMSType>();
    SMSEnvoyes = CreerNonCompte<TXiSMSEnvoye>(SMSTypes);
    // Creating a table does not make the base know it, so a table added above also has to be added
    // to this list. Here too the tables referred to come before those that refer to them.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Eleves, Responsables, Entetes, Fichiers, Signatures, Mails, Lettres, Envoyees,
             SMSTypes, SMSEnvoyes})
      AjouterTable(t);
  }
  // Two kinds have a table here. A number given under another kind, such as GI_Academie, has
  // nothing to be checked against, which the journal tests rely on.
  void DeclarerGenres() override {
    GenresAssoc()->Associer(GI_Eleve, Eleves);
    GenresAssoc()->Associer(GI_Responsable, Responsables);
  }

  // These pointers stay null until CreerTables has run. The tests use them without checking.
  TXiEssaiSco* Eleves = nullptr;
  TXiEssaiSco* Responsables = nullptr;
  TXiEntete* Entetes = nullptr;
  TXiFichierExterne* Fichiers = nullptr;
  TXiSignature* Signatures = nullptr;
  TXiMailType* Mails = nullptr;
  TXiLettreType* Lettres = nullptr;
  TXiLettreEnvoyee* Envoyees = nullptr;
  TXiSMSType* SMSTypes = nullptr;
  TXiSMSEnvoye* SMSEnvoyes = nullptr;

 protected:
  // Being protected, it prevents the tests from deleting the base directly or placing one on the
  // stack.
  ~TBaseCourriersEssai() override = default;
};

// Creates a row from the table's defaults and the caller's changes, and returns its number. The
// defaults have to be set before AFiller runs, or they would erase what it wrote. A refusal by
// CreerArticle passes through as an exception.
template <class T, class F>
uint32_t Ligne(TXiClientServeur<T>* ATable, F AFiller) {
  T r;
  ATable->InitialiserArticle(&r);
  AFiller(r);
  return ATable->CreerArticle(r);
}

class CourriersTest : public ::testing::Test {
 protected:
  // Base is a plain pointer, so the fixture has to release it itself. This runs at the end of a
  // test even when an expectation has failed.
  ~CourriersTest() override { Base->Detruire(); }

  // A letter model is given an external file, so the tests make one here before creating their
  // models.
  uint32_t Fichier(const char16_t* AChemin) {
    return Ligne(Base->Fichiers, [&](TypeFichierExterne& r) {
      r.Genre = CGenreFichierLettresTypes;
      r.CheminRelatif = AChemin;
    });
  }
  uint32_t Personne(TXiEssaiSco* ATable, const char16_t* ANom) {
    return Ligne(ATable, [&](TypeEssaiSco& r) { r.Nom = ANom; });
  }
  // AFichier is the number of a row, but ASuivante is the Ident of the following letter. Zero
  // means that no letter follows.
  uint32_t Lettre(const char16_t* ALibelle, TypeGenreIndividu ADestinataire,
                  TypeProduitsUtilisateurs AProduits, uint32_t AFichier, uint32_t ASuivante = 0) {
    return Ligne(Base->Lettres, [&](TypeLettreType& r) {
      r.Libelle = ALibelle;
      r.GenreDestinataire = ADestinataire;
      r.ProduitsUtilisateurs = AProduits;
      r.NumeroFichierExterne = AFichier;
      r.IdentLettreTypeSuivante = ASuivante;
    });
  }
  // The kind and the category are plain integers in this record, hence the conversions, which
  // reject a value outside the enumeration before it is stored.
  uint32_t SMSType(const char16_t* ALibelle, TypeGenreIndividu AGenre,
                   TypeCategorieMessage ACategorie, TypeProduitsUtilisateurs AProduits) {
    return Ligne(Base->SMSTypes, [&](TypeSMSTypeCP& r) {
      r.Libelle = ALibelle;
      r._GenreDestinataire = EntierDeEnumere(AGenre);
      r._Categorie = EntierDeEnumere(ACategorie);
      r.ProduitsUtilisateurs = AProduits;
    });
  }

  // Each test has its own base, so numbers and protections do not carry over from one test to the
  // next.
  TBaseCourriersEssai* Base = CreerNonCompte<TBaseCourriersEssai>();
};

// Checks both directions of the conversion for one enumeration: the ordinals from 0 to the count
// minus one come back unchanged, and the count itself and -1 are refused. With nine values, 0 to 8
// pass while 9 and -1 throw.
template <class E>
void VerifierAllerRetour() {
  for (int64_t v = 0; v < static_cast<int64_t>(NombreValeursEnum<E>()); ++v)
    EXPECT_EQ(EntierDeEnumere(EnumereDeEntier<E>(v)), v);
  EXPECT_THROW(EnumereDeEntier<E>(static_cast<int64_t>(NombreValeursEnum<E>())), ERangeError);
  EXPECT_THROW(EnumereDeEntier<E>(-1), ERangeError);
  // The cast makes an enumerated value beyond the last one, to show that the way back to an
  // integer is checked as well.
  EXPECT_THROW(EntierDeEnumere(static_cast<E>(NombreValeursEnum<E>())), ERangeError);
}

TEST(ChampEntierEnumere, ChaqueOrdinalEtChaqueEnsembleFontLAllerRetour) {
  VerifierAllerRetour<TypeGenreIndividu>();
  VerifierAllerRetour<TypeCategorieMessage>();
  VerifierAllerRetour<TypeOrigineCreationLettreType>();
  VerifierAllerRetour<TypeOrigineCreationSMSType>();
  VerifierAllerRetour<TypeCategorieModeleMail>();
  // These counts pin the size of the two enumerations. Adding an origin has to be followed here
  // and in the tests of the predefined lists.
  EXPECT_EQ(NombreValeursEnum<TypeOrigineCreationLettreType>(), 45u);
  EXPECT_EQ(NombreValeursEnum<TypeOrigineCreationSMSType>(), 16u);
  // Six options fill bits 0 to 5, so the 64 values from 0 to 63 are the possible sets, and they
  // are tried in full.
  for (uint32_t b = 0; b < 64; ++b)
    EXPECT_EQ(EntierDeEnsemble(EnsembleDeEntier<TypeOptionsVisibiliteMessage>(b)), b);
  // The two options stand on bits 2 and 5, that is 4 + 32 = 36.
  EXPECT_EQ(EntierDeEnsemble(TypeOptionsVisibiliteMessage{OVM_Eleves, OVM_VS}), 0b100100u);
  // Each of these sets a single bit above bit 5. The extra bit must cause an exception and not be
  // dropped silently.
  for (uint32_t b : {64u, 128u, 0x100u, 0x80000000u})
    EXPECT_THROW(EnsembleDeEntier<TypeOptionsVisibiliteMessage>(b), ERangeError) << b;
  // Written as a try block because the text of the message is checked as well as the type.
  // ADD_FAILURE covers the case where nothing is thrown.
  try {
    EnumereDeEntier<TypeGenreIndividu>(9);
    ADD_FAILURE();
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Valeur hors limites");
  }
}

TEST(ChampEntierEnumere, UnEnregistrementStockeHorsLimitesLeve) {
  // The fields are plain integers, so a record can hold values outside the enumerations. The
  // accessors detect this when the value is read. For instance 16 is one past the last SMS origin,
  // and 1u << 6 is the first bit that no option uses.
  TypeSMSTypeCP m;
  m._GenreDestinataire = 9;
  m._Categorie = 26;
  m._OrigineCreation = 16;
  m._OptionsVisibilite = 1u << 6;
  EXPECT_THROW(TXiSMSType::GenreDestinataire(m), ERangeError);
  EXPECT_THROW(TXiSMSType::Categorie(m), ERangeError);
  EXPECT_THROW(TXiSMSType::OrigineCreation(m), ERangeError);
  EXPECT_THROW(TXiSMSType::OptionsVisibilite(m), ERangeError);
  // The journal's kinds are their fields' low byte.
  TypeSMSEnvoyeCP s;
  // The bits above the low byte are ignored: 0x100 + GI_Eleve reads as GI_Eleve. The model's
  // accessors differ from this, as they check the whole integer.
  s._GenreDestinataire = 0x100 + GI_Eleve;
  s._GenreCible = 0x7FFFFF00 + GI_Academie;
  EXPECT_EQ(TXiSMSEnvoye::GenreDestinataire(s), GI_Eleve);
  EXPECT_EQ(TXiSMSEnvoye::GenreCible(s), GI_Academie);
  // The low byte is 9, one past the last kind, so the range check comes after the higher bits have
  // been dropped.
  s._GenreCible = 0x109;
  EXPECT_THROW(TXiSMSEnvoye::GenreCible(s), ERangeError);
  TypeLettreEnvoyee l;
  // This record stores the enumerated type itself. A cast can still put a wrong value in it, and
  // the accessor checks it all the same.
  l.GenreDestinataire = static_cast<TypeGenreIndividu>(12);
  EXPECT_THROW(TXiLettreEnvoyee::GenreDestinataire(l), ERangeError);
  TypeMailType mt;
  // The field is declared with the message categories but holds a category of mail models.
  // CategorieModele reads it as the latter, and therefore refuses 5.
  mt.Categorie = static_cast<TypeCategorieMessage>(CMM_Divers);
  EXPECT_EQ(TXiMailType::CategorieModele(mt), CMM_Divers);
  mt.Categorie = static_cast<TypeCategorieMessage>(5);
  EXPECT_THROW(TXiMailType::CategorieModele(mt), ERangeError);
}

TEST_F(CourriersTest, LEnteteParDefautEtLEntetePrincipale) {
  TypeEntete r;
  // The values expected below come from InitialiserArticle alone, before a row exists. A header
  // created with nothing else filled in would have them.
  Base->Entetes->InitialiserArticle(&r);
  EXPECT_EQ(r.OrigineCreation, OCE_Utilisateur);
  EXPECT_TRUE(r.AfficherLeLogo && r.AfficherLeTexte && r.Proportions && r.AffichageADroite &&
              r.AffichageCadre);
  EXPECT_EQ(r.AlignementTexte, at_Gauche);
  EXPECT_EQ(r.AutorisationTexte, (TypeLogoAutorisationTexte{true, true, true, true, true}));
  EXPECT_EQ(r.Height, (TypeLogoTaille{9, 9, 8, 8, 8}));
  EXPECT_EQ(r.Style, (TypeLogoStyle{2, 2, 0, 1, 0}));
  EXPECT_EQ(r.TailleR, 84u);
  EXPECT_EQ(r.TailleB, 84u);
  EXPECT_EQ(r.Couleur, (TypeLogoCouleur{}));
  EXPECT_TRUE(r.Libelle.empty() && r.Police[0].empty() && r.Logo.empty());

  // The initial rows: the principal header made and designated.
  const auto Entete = [&](const char16_t* ALibelle, TypeOrigineCreationEntete AOrigine) {
    return Ligne(Base->Entetes, [&](TypeEntete& e) {
      e.Libelle = ALibelle;
      e.OrigineCreation = AOrigine;
    });
  };
  const uint32_t p = Entete(u"Principal", OCE_Pre_Principal);
  const uint32_t u = Entete(u"Lettres", OCE_Utilisateur);
  // The labels differ, so it is the second principal origin that is refused. The next line tests
  // the other rule, a label repeated in another case under the user's origin.
  EXPECT_THROW(Entete(u"Second principal", OCE_Pre_Principal), EExceptionCreationImpossible);
  EXPECT_THROW(Entete(u"LETTRES", OCE_Utilisateur), EExceptionCreationImpossible);
  EXPECT_EQ(Base->Entetes->GetNumeroStd(OCE_Pre_Principal), p);
  // The principal origin does not protect the row; being designated as the default does. The
  // designation belongs to the transaction, so undoing it makes the row deletable again.
  Base->Entetes->DebutTransaction();
  Base->Entetes->SetNumeroEnteteParDefaut(p);
  EXPECT_FALSE(Base->Entetes->PeutSupprimer(p));
  Base->Entetes->Rollback();
  EXPECT_TRUE(Base->Entetes->PeutSupprimer(p)) << "the designation rolled back";
  Base->Entetes->SetNumeroEnteteParDefaut(p);
  EXPECT_FALSE(Base->Entetes->PeutSupprimer(p));
  // Designation prevents deletion but leaves the header open to changes, which the modification
  // below carries out.
  EXPECT_TRUE(Base->Entetes->PeutModifier(p));
  EXPECT_TRUE(Base->Entetes->PeutSupprimer(u));
  // A copy is changed and handed back with the row's number.
  TypeEntete m = Base->Entetes->Article(p);
  m.Texte[0] = u"Collège Jean Moulin";
  EXPECT_NO_THROW(Base->Entetes->Modifier(p, m));
  // A rollback of a later level keeps the designation of the level below.
  Base->Entetes->DebutTransaction();
  // This designation replaces p inside a new transaction. The rollback has to bring back p, the
  // earlier value, and not merely clear the designation.
  Base->Entetes->SetNumeroEnteteParDefaut(u);
  Base->Entetes->Rollback();
  EXPECT_EQ(Base->Entetes->NumeroEnteteParDefaut(), p);
  Base->Entetes->Vider();
  EXPECT_EQ(Base->Entetes->NumeroEnteteParDefaut(), 0u);
  // Numbering starts again after Vider, so the new header receives the number p. A designation
  // left behind would then protect a row that nobody designated.
  EXPECT_EQ(Entete(u"Principal", OCE_Pre_Principal), p);
  EXPECT_TRUE(Base->Entetes->PeutSupprimer(p)) << "nothing protected after Vider";
}

TEST_F(CourriersTest, LesSignaturesEtLesModelesDeMails) {
  const auto Signature = [&](const char16_t* ALibelle) {
    return Ligne(Base->Signatures, [&](TypeSignatureCP& r) { r.Libelle = ALibelle; });
  };
  const uint32_t s2 = Signature(u"Signature 2");
  EXPECT_EQ(Base->Signatures->TrouverParLibelle(u"Signature 2"), s2);
  // The search ignores case, in line with the uniqueness rule tested two lines below. An unknown
  // label gives 0.
  EXPECT_EQ(Base->Signatures->TrouverParLibelle(u"signature 2"), s2);
  EXPECT_EQ(Base->Signatures->TrouverParLibelle(u"Signature 1"), 0u);
  EXPECT_THROW(Signature(u"SIGNATURE 2"), EExceptionCreationImpossible);
  const auto Mail = [&](const char16_t* ALibelle, TypeCategorieModeleMail ACategorie) {
    return Ligne(Base->Mails, [&](TypeMailType& r) {
      r.Libelle = ALibelle;
      // The record's field has the type of the message categories, so a category of mail models
      // has to be cast to be stored in it.
      r.Categorie = static_cast<TypeCategorieMessage>(ACategorie);
    });
  };
  Mail(u"Fiche", CMM_FicheCours);
  EXPECT_NE(Mail(u"Fiche", CMM_FicheAbsences), 0u) << "per category";
  // Within one category the case of the label does not make it different. The same label was
  // accepted just above because the category changed.
  EXPECT_THROW(Mail(u"fiche", CMM_FicheCours), EExceptionCreationImpossible);
}

TEST_F(CourriersTest, LesModelesDeLettres) {
  const uint32_t f = Fichier(u"RETENUE.COU");
  const TypeProduitsUtilisateurs LKiv{PCV_KIV}, LMalvero{PCV_MALVERO};
  // The reference row for the checks that follow. A model is unique by its label, its recipient
  // kind and its products together: changing the kind or the products allows the label again,
  // changing its case does not.
  const uint32_t r1 = Lettre(u"Retenue", GI_Responsable, LMalvero, f);
  EXPECT_NE(Lettre(u"Retenue", GI_Eleve, LMalvero, f), 0u) << "another recipient kind";
  EXPECT_NE(Lettre(u"Retenue", GI_Responsable, LKiv, f), 0u) << "other products";
  EXPECT_THROW(Lettre(u"RETENUE", GI_Responsable, LMalvero, f), EExceptionCreationImpossible);
  // Two models with an empty label and the same kind and products are both accepted: the
  // uniqueness rule skips empty labels.
  Lettre(u"", GI_Responsable, LMalvero, f);
  EXPECT_NE(Lettre(u"", GI_Responsable, LMalvero, f), 0u) << "unnamed models of older bases";
  const uint32_t LSansEntete = Lettre(u"Entête perdue", GI_Responsable, LMalvero, f);
  TypeLettreType e = Base->Lettres->Article(LSansEntete);
  // The model was accepted without a header, but 999 names a row that does not exist. The
  // reference is checked on modification as well as on creation.
  e.NumeroEntete = 999;
  EXPECT_THROW(Base->Lettres->Modifier(LSansEntete, e), EExceptionReferencementInvalide);
  // The following letter, by its Ident: the models that lead to one.
  const uint32_t LIdent1 = Base->Lettres->Article(r1).Ident;
  const uint32_t a = Lettre(u"Rappel 2", GI_Responsable, LMalvero, f, LIdent1);
  const uint32_t b = Lettre(u"Rappel 3", GI_Responsable, LMalvero, f);
  const uint32_t c = Lettre(u"Rappel 1", GI_Responsable, LMalvero, f, LIdent1);
  TypeLettreType x = Base->Lettres->Article(b);
  // This model was created without a following letter and gets one by modification, so the list
  // below also shows that the search follows later changes.
  x.IdentLettreTypeSuivante = LIdent1;
  Base->Lettres->Modifier(b, x);
  // The order is that of the row numbers: by label, c, named Rappel 1, would come first.
  EXPECT_EQ(Base->Lettres->ListerModelesPrecedents(LIdent1), (V{a, b, c}));
  EXPECT_EQ(Base->Lettres->ListerModelesPrecedents(Base->Lettres->Article(a).Ident), V{});
  // Zero means that no letter follows. Several models here hold it, yet asking for it must not
  // return them.
  EXPECT_EQ(Base->Lettres->ListerModelesPrecedents(0), V{});
  EXPECT_THROW(Lettre(u"Suite perdue", GI_Eleve, LKiv, f, 9999), EExceptionReferencementInvalide);
  // The models a, b and c lead to r1, so deleting it would leave them pointing at nothing.
  EXPECT_THROW(Base->Lettres->Supprimer(r1), EExceptionReferencementArticleSurSuppression);
  // A protected model: modified, not deleted; free again after Vider.
  Base->Lettres->ProtegerArticle(c);
  EXPECT_TRUE(Base->Lettres->PeutModifier(c));
  EXPECT_FALSE(Base->Lettres->PeutSupprimer(c));
  EXPECT_TRUE(Base->Lettres->PeutSupprimer(a));
  Base->Lettres->Vider();
  EXPECT_TRUE(Base->Lettres->ArticlesProteges().empty());
  // A stored file name is returned as it stands, its space included.
  EXPECT_EQ(TXiLettreType::NomFichierStocke(u"a b.COU"), u"a b.COU");
}

TEST(NomFichierModele, LePrefixeLeCodeEtUnSeulNom) {
  // The codes are indexed by the ordinal of the kind, so their order has to follow the
  // enumeration. PCV_NEBRIX is used in the loop because it adds no product prefix, which leaves
  // the kind's code alone in front.
  const char16_t* const KCodes[] = {u"PROF", u"RESP",  u"ELEVE",  u"PERS", u"MDS",
                                    u"IPR",  u"RPENT", u"PRSENT", u"ACAD"};
  for (int g = 0; g < 9; ++g)
    EXPECT_EQ(
        TXiLettreType::NomFichierModele(u"Lettre", static_cast<TypeGenreIndividu>(g), PCV_NEBRIX),
        UString(KCodes[g]) + u"_Lettre.COU");
  // Two products put a prefix before the kind's code, KIV and MALV; the other ones tried here put
  // none. Blanks and control characters at the ends are removed, while slashes, backslashes and
  // control characters inside become underscores. So "../../secret" gives ".._.._secret": the dots
  // stay, but the result is a single name and not a path.
  const struct {
    const char16_t* Nom;
    TypeGenreIndividu Genre;
    TypeProduitCorvalis Produit;
    const char16_t* Fichier;
  } LCas[] = {
      {u" Retenue ", GI_Responsable, PCV_KIV, u"KIV_RESP_Retenue.COU"},
      {u"Retenue", GI_Eleve, PCV_MALVERO, u"MALV_ELEVE_Retenue.COU"},
      {u"Retenue", GI_Professeur, PCV_QT, u"PROF_Retenue.COU"},
      {u"Info signalement académie", GI_Responsable, PCV_MALVERO,
       u"MALV_RESP_Info signalement académie.COU"},
      {u"Taxe d'apprentissage", GI_PersonnelEntreprise, PCV_NONASSIGNE,
       u"PRSENT_Taxe d'apprentissage.COU"},
      {u"../../secret", GI_Eleve, PCV_KIV, u"KIV_ELEVE_.._.._secret.COU"},
      {u"a\\b", GI_Eleve, PCV_KIV, u"KIV_ELEVE_a_b.COU"},
      {u"\tRetenue\x01 du\x7F jour\r\n", GI_Eleve, PCV_KIV, u"KIV_ELEVE_Retenue_ du_ jour.COU"},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(TXiLettreType::NomFichierModele(c.Nom, c.Genre, c.Produit), c.Fichier)
        << VersUtf8(c.Nom);
  // One past the last kind: an exception, and not a read beyond the list of codes.
  EXPECT_THROW(TXiLettreType::NomFichierModele(u"X", static_cast<TypeGenreIndividu>(9), PCV_KIV),
               ERangeError);
}

TEST(LettresTypesPredefinies, LesModelesLivres) {
  const auto c = LettresTypesPredefiniesCommunes();
  const auto m = LettresTypesPredefiniesMalvero();
  // 9 common models and 35 others make 44, which with the user's origin accounts for the 45
  // origins.
  ASSERT_EQ(c.size(), 9u);
  ASSERT_EQ(m.size(), 35u);
  // Every origin but the user's exactly once.
  std::vector<int> LVues(45, 0);
  // Each origin serves as an index into the tally. A model listed twice, or present in both lists,
  // gives a count of 2, and a forgotten one gives 0.
  for (const auto& x : c) ++LVues[x.Origine];
  for (const auto& x : m) ++LVues[x.Origine];
  EXPECT_EQ(LVues[OCLT_Utilisateur], 0);
  for (int o = 1; o < 45; ++o) EXPECT_EQ(LVues[o], 1) << o;
  // A few rows against the tables.
  const struct {
    TypeOrigineCreationLettreType Origine;
    const char16_t* Libelle;
    const char16_t* Fichier;
    TypeCategorieMessage Categorie;
    TypeGenreIndividu Cible, Destinataire;
    TypeOptionsVisibiliteMessage Options;
  } LAttendus[] = {
      {OCLT_Pre_ProfMotDePasseKIV,
       u"Mot de passe",
       u"PROF_MDP.COU",
       CM_MotDePasse,
       GI_Professeur,
       GI_Professeur,
       {OVM_Client}},
      {OCLT_Pre_RespConvocationsConseils,
       u"Convocations aux conseils",
       u"RESP_CONSEIL.COU",
       CM_Conseil,
       GI_Responsable,
       GI_Responsable,
       {OVM_Eleves, OVM_VS}},
      {OCLT_Pre_EleveCertifScoDouble,
       u"Certificat de scolarité",
       u"ELEVE_CERTIF.COU",
       CM_Divers,
       GI_Eleve,
       GI_Eleve,
       {OVM_Eleves, OVM_VS}},
      {OCLT_Pre_RespAbsenceEleve1erEnvoi,
       u"1er envoi-Absence",
       u"ABS_ENV.COU",
       CM_Absence,
       GI_Eleve,
       GI_Responsable,
       {OVM_Eleves, OVM_VS}},
      {OCLT_Pre_RespSanctionBlame,
       u"Blâme",
       u"BLAME.COU",
       CM_Sanction,
       GI_Eleve,
       GI_Responsable,
       {OVM_Eleves, OVM_VS}},
      {OCLT_Pre_RespDecharge,
       u"Décharge",
       u"DECHARGE.COU",
       CM_Divers,
       GI_Eleve,
       GI_Responsable,
       {}},
      {OCLT_Pre_RespSiteInternet,
       u"Espace Parents",
       u"INTERNET.COU",
       CM_ResponsableSansEleve,
       GI_Responsable,
       GI_Responsable,
       {OVM_Eleves, OVM_HTTP}},
      {OCLT_Pre_ProfStage,
       u"Ordre de mission",
       u"OrdreDeMission.COU",
       CM_Stage,
       GI_Eleve,
       GI_Professeur,
       {OVM_Eleves, OVM_Stages}},
      {OCLT_Pre_MDSEspaceEntreprise,
       u"Espace Entreprise",
       u"MDP_MDS.COU",
       CM_MotDePasse,
       GI_MaitreDeStage,
       GI_MaitreDeStage,
       {OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages}},
      {OCLT_Pre_IPREspaceAcademie,
       u"Espace Académie",
       u"ACADEMIE.COU",
       CM_Divers,
       GI_IPR,
       GI_IPR,
       {OVM_Administrateur, OVM_HTTP, OVM_VS}},
      {OCLT_Pre_PrsENT_TaxeApprentissage,
       u"Taxe d'apprentissage",
       u"PRSENT_Taxe d'apprentissage.COU",
       CM_Divers,
       GI_PersonnelEntreprise,
       GI_PersonnelEntreprise,
       {OVM_Stages}},
      {OCLT_Pre_AcadSignalementAcademie,
       u"Signalement Académique",
       u"ACAD_Signalement Académique.COU",
       CM_Alerte,
       GI_Eleve,
       GI_Academie,
       {OVM_Eleves, OVM_VS}},
  };
  for (const auto& a : LAttendus) {
    const TLettreTypePredefinie* t = nullptr;
    // The origin is looked up in both lists, because an expected row does not say which one it
    // belongs to. The pointer kept in t stays valid as c and m last until the end of the test.
    for (const auto* l : {&c, &m})
      for (const auto& x : *l)
        if (x.Origine == a.Origine) t = &x;
    // An assertion and not a mere expectation: t is dereferenced just below, so the test has to
    // stop when the origin is not found.
    ASSERT_NE(t, nullptr) << a.Origine;
    EXPECT_EQ(UString(t->Libelle), a.Libelle);
    EXPECT_EQ(UString(t->Fichier), a.Fichier);
    EXPECT_EQ(t->Categorie, a.Categorie) << VersUtf8(a.Libelle);
    EXPECT_EQ(t->Cible, a.Cible) << VersUtf8(a.Libelle);
    EXPECT_EQ(t->Destinataire, a.Destinataire) << VersUtf8(a.Libelle);
    EXPECT_EQ(t->Options, a.Options) << VersUtf8(a.Libelle);
  }
  // Pins the head of the common list. The order of the other models is not tested.
  const bool LCommuneEstPremiere = c[0].Origine == OCLT_Pre_ProfMotDePasseKIV;
  EXPECT_TRUE(LCommuneEstPremiere);
}

TEST(SMSTypesPredefinis, TreizeModelesDuSeulProduitVieScolaire) {
  // Four products have no predefined SMS. They get an empty list and no exception, so the initial
  // rows can loop over the result whatever the product.
  for (TypeProduitCorvalis p : {PCV_NONASSIGNE, PCV_NEBRIX, PCV_KIV, PCV_QT})
    EXPECT_TRUE(SMSTypesPredefinis(p).empty()) << p;
  const auto s = SMSTypesPredefinis(PCV_MALVERO);
  ASSERT_EQ(s.size(), 13u);
  for (const auto& x : s) {
    // There are 16 origins for 13 models. These two exist in the enumeration but must not appear
    // among the models delivered.
    EXPECT_NE(x.Origine, OCSMST_Expl_ProfBonneRentree);
    EXPECT_NE(x.Origine, OCSMST_Pre_RespAlerteEleve);
  }
  // A missing origin gives "?", so the comparison fails with a readable message and the test goes
  // on.
  const auto Texte = [&](TypeOrigineCreationSMSType o) {
    for (const auto& x : s)
      if (x.Origine == o) return UString(x.Texte);
    return UString(u"?");
  };
  // The texts are compared character by character, line breaks included. The codes 00AB and 00BB
  // are the French quotation marks that enclose the names of the fields.
  EXPECT_EQ(Texte(OCSMST_Pre_ProfMotDePasse),
            u"Espace Professeurs\r\nIdentifiant : \u00ABIdentifiantProf\u00BB Mot de passe : "
            u"\u00ABMotDePasseProf\u00BB");
  EXPECT_EQ(Texte(OCSMST_Pre_RespExclusionEleve),
            u"\u00ABPr\u00E9nom de l'\u00E9l\u00E8ve\u00BB a \u00E9t\u00E9 exclu(e) de "
            u"\u00ABMati\u00E8re "
            u"cours\u00BB par \u00ABDemandeur exclusion\u00BB \u00ABHoraires exclusion\u00BB. "
            u"Motif : \u00ABMotif "
            u"exclusion\u00BB.");
  EXPECT_EQ(Texte(OCSMST_Pre_RespAbsenceInternatEleve),
            u"\u00ABPr\u00E9nom de l'\u00E9l\u00E8ve\u00BB a \u00E9t\u00E9 absent(e) \u00E0 "
            u"l'internat \u00ABDate "
            u"absence\u00BB.");
  EXPECT_EQ(Texte(OCSMST_Pre_PersMotDePasse),
            u"Espace Vie scolaire\r\nIdentifiant : \u00ABIdentifiantPers\u00BB Mot de passe : "
            u"\u00ABMotDePassePers\u00BB");
  for (const auto& x : s) {
    if (x.Origine == OCSMST_Pre_RespExclusionEleve) {
      EXPECT_EQ(UString(x.Libelle), u"SMS Exlusion");
    }
  }
}

TEST_F(CourriersTest, LesModelesDeSMS) {
  const TypeProduitsUtilisateurs LMalvero{PCV_MALVERO};
  // The predefined models, made and protected as the initial rows do.
  for (const auto& m : SMSTypesPredefinis(PCV_MALVERO)) {
    // The order is fixed: the defaults first, then the predefined values over them, then the
    // creation, whose number is what ProtegerArticle needs.
    TypeSMSTypeCP r;
    Base->SMSTypes->InitialiserArticle(&r);
    TXiSMSType::RemplirPredefini(m, r);
    Base->SMSTypes->ProtegerArticle(Base->SMSTypes->CreerArticle(r));
  }
  const uint32_t n = Base->SMSTypes->TrouverModele(GI_Responsable, u"SMS retard", LMalvero);
  // The record is read with this number further down, so the test stops here if the model was not
  // found.
  ASSERT_NE(n, 0u);
  // The kind can be given as an enumerated value or as its integer, and the case of the label is
  // ignored. The kind and the products have to match, as the two searches giving 0 show.
  EXPECT_EQ(Base->SMSTypes->TrouverModele(EntierDeEnumere(GI_Responsable), u"sms retard", LMalvero),
            n);
  EXPECT_EQ(Base->SMSTypes->TrouverModele(GI_Eleve, u"SMS retard", LMalvero), 0u);
  EXPECT_EQ(Base->SMSTypes->TrouverModele(GI_Responsable, u"SMS retard",
                                          TypeProduitsUtilisateurs{PCV_KIV}),
            0u);
  const TypeSMSTypeCP& r = Base->SMSTypes->Article(n);
  // The kind, category, origin and options are integers in the record, so they are read through
  // the accessors, which check their range.
  EXPECT_EQ(TXiSMSType::OrigineCreation(r), OCSMST_Pre_RespRetardEleve);
  EXPECT_EQ(TXiSMSType::Categorie(r), CM_Retard);
  EXPECT_EQ(TXiSMSType::OptionsVisibilite(r), (TypeOptionsVisibiliteMessage{OVM_Eleves, OVM_VS}));
  // A protected SMS model can be neither modified nor deleted, unlike a protected letter model,
  // which stays open to changes.
  for (uint32_t p : Base->SMSTypes->Predefinis()) {
    EXPECT_FALSE(Base->SMSTypes->PeutModifier(p));
    EXPECT_FALSE(Base->SMSTypes->PeutSupprimer(p));
  }
  EXPECT_EQ(Base->SMSTypes->Predefinis().size(), 13u);
  // Unique by (kind, name, products) and by (category, name, products).
  EXPECT_THROW(SMSType(u"SMS retard", GI_Responsable, CM_Divers, LMalvero),
               EExceptionCreationImpossible);
  // Here the recipient kind is new but the category is that of the existing model, so the second
  // key refuses it. In the case before, the category was new and the first key refused it.
  EXPECT_THROW(SMSType(u"SMS retard", GI_Eleve, CM_Retard, LMalvero), EExceptionCreationImpossible);
  // Both the kind and the category differ from the existing model, so neither key is hit although
  // the label and the products are the same.
  EXPECT_NE(SMSType(u"SMS retard", GI_Eleve, CM_Divers, LMalvero), 0u);
  const uint32_t u = SMSType(u"Mon SMS", GI_Eleve, CM_Divers, LMalvero);
  EXPECT_TRUE(Base->SMSTypes->PeutModifier(u) && Base->SMSTypes->PeutSupprimer(u));
  // Vider forgets the protected numbers along with the rows. Otherwise a model created later under
  // one of these numbers would be locked.
  Base->SMSTypes->Vider();
  EXPECT_TRUE(Base->SMSTypes->Predefinis().empty());
}

TEST_F(CourriersTest, LesJournauxDesLettresEtDesSMS) {
  const uint32_t e = Personne(Base->Eleves, u"Zoé");
  const uint32_t p = Personne(Base->Responsables, u"M. Durand");
  // The recipient and the target are each given as a kind and a number: the kind chooses the table
  // in which the number is looked up.
  const auto Envoyee = [&](TypeGenreIndividu ADest, uint32_t ANumDest, TypeGenreIndividu ACible,
                           uint32_t ANumCible) {
    return Ligne(Base->Envoyees, [&](TypeLettreEnvoyee& r) {
      r.GenreDestinataire = ADest;
      r.NumeroDestinataire = ANumDest;
      r.GenreCible = ACible;
      r.NumeroCible = ANumCible;
    });
  };
  const uint32_t l1 = Envoyee(GI_Responsable, p, GI_Eleve, e);
  // No table is associated with GI_Academie in this base, so its number is accepted without being
  // checked. The creation below does the same for a recipient.
  const uint32_t l2 = Envoyee(GI_Responsable, p, GI_Academie, 123456);
  const uint32_t l3 = Envoyee(GI_Eleve, e, GI_Eleve, e);
  EXPECT_NE(Envoyee(GI_Academie, 77, GI_Academie, 0), 0u);
  EXPECT_THROW(Envoyee(GI_Responsable, 999, GI_Eleve, e), EExceptionReferencementInvalide);
  EXPECT_THROW(Envoyee(GI_Responsable, p, GI_Eleve, 999), EExceptionReferencementInvalide);
  // The recipient is a pupil here, so p + 10 is looked up among the pupils, where no row has that
  // number.
  EXPECT_THROW(Envoyee(GI_Eleve, p + 10, GI_Eleve, e), EExceptionReferencementInvalide);
  // The letters are found by number and kind together, since a pupil and a responsible may have
  // the same number.
  EXPECT_EQ(Base->Envoyees->ListerLettresDuDestinataire(p, GI_Responsable), (V{l1, l2}));
  EXPECT_EQ(Base->Envoyees->ListerLettresDuDestinataire(p, EntierDeEnumere(GI_Responsable)),
            (V{l1, l2}));
  EXPECT_EQ(Base->Envoyees->ListerLettresDeLaCible(e, GI_Eleve), (V{l1, l3}));
  EXPECT_EQ(Base->Envoyees->ListerLettresDeLaCible(e, EntierDeEnumere(GI_Eleve)), (V{l1, l3}));
  // The integer form of the kind is converted with a range check, so a wrong kind raises an
  // exception and does not pass for an empty list.
  EXPECT_THROW(Base->Envoyees->ListerLettresDeLaCible(e, 9), ERangeError);
  // The pupil is named by letters already in the journal. The deletion is refused although these
  // references depend on a kind and not on a fixed table.
  EXPECT_THROW(Base->Eleves->Supprimer(e), EExceptionReferencementArticleSurSuppression);

  const uint32_t m =
      SMSType(u"Mon SMS", GI_Responsable, CM_Divers, TypeProduitsUtilisateurs{PCV_MALVERO});
  // The recipient is the same responsible in every SMS made here; the target varies. Its kind is
  // taken as an integer so that the tests below can add higher bits to it. A zero model means
  // none.
  const auto SMS = [&](const char16_t* AId, int32_t ACible, uint32_t ANumCible,
                       uint32_t AModele = 0) {
    return Ligne(Base->SMSEnvoyes, [&](TypeSMSEnvoyeCP& r) {
      r.MvSMID = AId;
      r._GenreDestinataire = GI_Responsable;
      r.NumeroDestinataire = p;
      r._GenreCible = ACible;
      r.NumeroCible = ANumCible;
      r.NumeroSMSType = AModele;
      r.TelDestinataire = u"0601020304";
      r.Texte = u"Identifiant : jdurand Mot de passe : s3cret";
    });
  };
  const uint32_t s1 = SMS(u"A1", GI_Academie, 424242, m);
  const uint32_t s2 = SMS(u"A2", GI_Eleve, e);
  // The gateway's identifier is unique, the empty one included.
  EXPECT_NE(SMS(u"", GI_Academie, 1), 0u);
  EXPECT_THROW(SMS(u"", GI_Academie, 2), EExceptionCreationImpossible);
  // The target differs from the first SMS, so the refusal comes from the identifier A1 already in
  // use.
  EXPECT_THROW(SMS(u"A1", GI_Academie, 3), EExceptionCreationImpossible);
  EXPECT_THROW(SMS(u"A3", GI_Eleve, 999), EExceptionReferencementInvalide);
  // The pupil exists this time; it is the number of the model that has no row.
  EXPECT_THROW(SMS(u"A4", GI_Eleve, e, 999), EExceptionReferencementInvalide);
  EXPECT_EQ(Base->SMSEnvoyes->ListerSMSDuModele(m), (V{s1}));
  EXPECT_EQ(Base->SMSEnvoyes->ListerSMSDeLaCible(e, GI_Eleve), (V{s2}));
  EXPECT_EQ(Base->SMSEnvoyes->ListerSMSDeLaCible(e, EntierDeEnumere(GI_Eleve)), (V{s2}));
  // The rows A1 and A2 and the one with an empty identifier. The creations refused in between have
  // left nothing in the journal.
  EXPECT_EQ(Base->SMSEnvoyes->ListerSMSDuDestinataire(p, GI_Responsable).size(), 3u);
  // The model is held by the first SMS, so a model already used for a sent message cannot be
  // deleted.
  EXPECT_THROW(Base->SMSTypes->Supprimer(m), EExceptionReferencementArticleSurSuppression);
  // The reference reads the kind as the accessors do, by its low byte: a
  // stored kind with higher bits names a pupil all the same.
  EXPECT_THROW(SMS(u"A5", 0x100 + GI_Eleve, 999), EExceptionReferencementInvalide);
  EXPECT_NE(SMS(u"A6", 0x100 + GI_Eleve, e), 0u);
  // The low byte gives a kind without a table, so 999 is accepted here while it was refused under
  // the pupil's kind.
  EXPECT_NE(SMS(u"A7", 0x100 + GI_Academie, 999), 0u);
  // And a pupil so named cannot be deleted; the same number under a kind
  // without table holds nothing.
  const uint32_t e2 = Personne(Base->Eleves, u"Léa");
  const uint32_t e3 = Personne(Base->Eleves, u"Noé");
  SMS(u"A8", 0x7F00 + GI_Eleve, e2);
  SMS(u"A9", 0x100 + GI_Academie, e3);
  EXPECT_THROW(Base->Eleves->Supprimer(e2), EExceptionReferencementArticleSurSuppression);
  // The number of this pupil does appear in the journal, but under a kind without a table.
  // Treating that as a reference would wrongly prevent the deletion.
  EXPECT_TRUE(Base->Eleves->Supprimer(e3));

  // Personal fields masked in dumps.
  const struct {
    // The untyped row pointer lets one list mix two types of record. The compiler cannot check the
    // pairing, so Infos and Ligne have to come from the same table.
    const TInfosChamps* Infos;
    const void* Ligne;
    const char16_t* Champ;
    bool Masque;
  } LCas[] = {
      {&Base->SMSEnvoyes->GetInfosChamps(), &Base->SMSEnvoyes->Article(s1), u"Texte", true},
      {&Base->SMSEnvoyes->GetInfosChamps(), &Base->SMSEnvoyes->Article(s1), u"TelDestinataire",
       true},
      {&Base->SMSEnvoyes->GetInfosChamps(), &Base->SMSEnvoyes->Article(s1), u"NomDestinataire",
       true},
      {&Base->SMSEnvoyes->GetInfosChamps(), &Base->SMSEnvoyes->Article(s1), u"NomCible", true},
      {&Base->SMSEnvoyes->GetInfosChamps(), &Base->SMSEnvoyes->Article(s1), u"MvSMID", false},
      {&Base->Envoyees->GetInfosChamps(), &Base->Envoyees->Article(l1), u"NomDestinataire", true},
      {&Base->Envoyees->GetInfosChamps(), &Base->Envoyees->Article(l1), u"NomCible", true},
      {&Base->Envoyees->GetInfosChamps(), &Base->Envoyees->Article(l1), u"NumeroCible", false},
  };
  for (const auto& c : LCas) {
    UString v;
    // StrContenuChamp writes the field's text into v, and a masked field gives the fixed text
    // TexteValeurMasquee. The names were not filled in by the helpers above, yet they are expected
    // to be masked too. Identifiers and numbers have to stay readable.
    c.Infos->GetInfoChamp(c.Champ)->StrContenuChamp(c.Ligne, v);
    EXPECT_EQ(v == TexteValeurMasquee, c.Masque) << VersUtf8(c.Champ) << ": " << VersUtf8(v);
  }
}

}  // namespace tables_sco_courriers_test

}  // namespace tessaron
