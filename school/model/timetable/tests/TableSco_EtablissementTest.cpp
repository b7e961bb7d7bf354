// The establishment and staff reference tables: national numbers, the
// principal and secondary establishments of the base, what the predefined
// and designated rows protect, the order of statuses, and the masking of
// the synchronisation's secrets in dumps.
#include <gtest/gtest.h>

#include <algorithm>

#include "database/InfosChamps.h"
#include "database/XiObj.h"
#include "school/model/timetable/tests/BaseGrilleEtablissementsEssai.h"

namespace tessaron {

namespace table_sco_etablissement_test {

using namespace base_grille_etablissements_essai;

// Checks the establishment and staff tables of a base owned by the fixture, with rows made by
// small helpers that let the tables' exceptions through. Rows of the base refer to establishments
// and to a header, which they take from the header table's current default, so that default must
// be designated before they are created. Protection comes from a row's origin in some tables and
// from an explicit designation in others, and the tests cover both. Designations are state kept
// beside the rows, which is why emptying a table and rolling back a transaction are checked as
// well.
uint32_t EnteteEssai(TXiEntete* ATable) {
  TypeEntete r;
  return ATable->CreerArticle(r);
}

class EtablissementTest : public ::testing::Test {
 protected:
  // Must stay the first member: the two pointers below are read from it during initialisation.
  TBaseGrilleEtablissementsEssaiPossedee Base;
  TXiEtablissement* Etablissements = Base->Etablissements;
  TXiEtablissementBase* EtablissementsBase = Base->EtablissementsBase;
};

TEST_F(EtablissementTest, UnNumeroNationalEstUniqueQuandIlEstDonne) {
  // Two establishments without a national number coexist, since uniqueness applies only to a
  // number that is given.
  const uint32_t a = EtablissementEssai(Etablissements, u"Collège A", u"");
  const uint32_t b = EtablissementEssai(Etablissements, u"Collège B", u"");
  const uint32_t c = EtablissementEssai(Etablissements, u"Lycée C", u"0750001A");
  EXPECT_NE(a, b);
  EXPECT_THROW(EtablissementEssai(Etablissements, u"Lycée D", u"0750001A"),
               EExceptionCreationImpossible);
  TypeEtablissement r;
  // Loads the whole stored row so that the modification changes nothing but the national number.
  Etablissements->LireExistant(a, r);
  r.NumeroRNE = u"0750001A";
  EXPECT_THROW(Etablissements->Modifier(a, r), EExceptionModificationImpossible);
  EXPECT_EQ(Etablissements->GetNumeroParRNE(u"0750001A"), c);
  // An empty number finds nothing, although a and b both have none.
  EXPECT_EQ(Etablissements->GetNumeroParRNE(u""), 0u);
  EXPECT_EQ(Etablissements->GetNumeroParRNE(u"0750002B"), 0u);
  // The refused creation left no row behind: only a, b and c remain.
  EXPECT_EQ(Etablissements->NbArticles(), 3);
}

TEST_F(EtablissementTest, LesReferencesDUnEtablissement) {
  const uint32_t z = LigneOrigineEssai(Base->Zones, u"Secteur", OCZ_Pre_PUSecteur);
  const uint32_t g = LigneOrigineEssai(Base->Genres, u"Collège", OCGE_Pre_College);
  TypeEtablissement r;
  Etablissements->InitialiserArticle(&r);
  r.Nom = u"Collège A";
  r.NumeroZone = z;
  r.NumeroGenreEtablissement = g;
  r.Utilisation.Inclure(UE_Accueil);
  const uint32_t a = Etablissements->CreerArticle(r);
  const uint32_t b = EtablissementEssai(Etablissements, u"Collège B", u"");
  EXPECT_EQ(Etablissements->ListerParZone(z), std::vector<uint32_t>{a});
  EXPECT_EQ(Etablissements->ListerParGenreEtablissement(g), std::vector<uint32_t>{a});
  // Unlike the lookup by an empty national number, zone 0 can be queried and lists the
  // establishments without a zone, here b.
  EXPECT_EQ(Etablissements->ListerParZone(0), std::vector<uint32_t>{b});
  EXPECT_TRUE(Etablissements->ListerParCoordonnees(5).empty());
  r.Nom = u"Collège C";
  r.NumeroZone = 999;
  EXPECT_THROW(Etablissements->CreerArticle(r), EExceptionReferencementInvalide);
  // The set of uses is stored in one byte.
  EXPECT_EQ(InfoType<TypeUtilisationsEtablissement>()->Taille32, 1u);
}

TEST_F(EtablissementTest, LEtablissementPrincipalEtLesSecondaires) {
  const uint32_t LEntete = EnteteEssai(Base->Entetes);
  // Has to come before the rows of the base are created, because they copy the default header at
  // that moment.
  Base->Entetes->SetNumeroEnteteParDefaut(LEntete);
  const uint32_t e1 = EtablissementEssai(Etablissements, u"A", u"0750001A");
  const uint32_t e2 = EtablissementEssai(Etablissements, u"B", u"0750002B");
  const uint32_t p = EtablissementBaseEssai(EtablissementsBase, Et_Principal, e1);
  EXPECT_FALSE(EtablissementsBase->EstMultiEtablissement());
  // e2 is not used yet, so the refusal is due to the second principal row and not to the
  // establishment.
  EXPECT_THROW(EtablissementBaseEssai(EtablissementsBase, Et_Principal, e2),
               EExceptionCreationImpossible);
  const uint32_t s1 = EtablissementBaseEssai(EtablissementsBase, Et_Secondaire, e2);
  // Two secondary rows may refer to the same establishment; only the principal one is limited to a
  // single row.
  const uint32_t s2 = EtablissementBaseEssai(EtablissementsBase, Et_Secondaire, e2);
  EXPECT_TRUE(EtablissementsBase->EstMultiEtablissement());
  EXPECT_EQ(EtablissementsBase->GetNumeroEtablissementPrincipal(), p);
  // Two secondary rows exist, yet the answer is 0: this rank does not designate a single row.
  EXPECT_EQ(EtablissementsBase->GetNumeroParRang(Et_Secondaire), 0u);
  EXPECT_EQ(EtablissementsBase->GetNumeroEtablissement(s1), e2);
  EXPECT_EQ(EtablissementsBase->GetNumeroEtablissement(999), 0u);
  // A new row takes the default header.
  TypeEtablissementBase r;
  EtablissementsBase->LireExistant(s2, r);
  EXPECT_EQ(r.NumeroEnteteParDefaut, LEntete);
  EXPECT_EQ(r.OrigineConstruction, OC_NouvelleBase);
  EXPECT_EQ(EtablissementsBase->ListerParEnteteParDefaut(LEntete),
            (std::vector<uint32_t>{p, s1, s2}));
  // The header is both the designated default and referred to by three rows.
  EXPECT_FALSE(Base->Entetes->PeutSupprimer(LEntete));

  EXPECT_FALSE(EtablissementsBase->PeutSupprimer(p));
  EXPECT_TRUE(EtablissementsBase->PeutSupprimer(s1));
  ASSERT_TRUE(EtablissementsBase->Supprimer(s1));
  // One secondary row, s2, is still there; the base stops being multiple only when the last one
  // goes.
  EXPECT_TRUE(EtablissementsBase->EstMultiEtablissement());
  ASSERT_TRUE(EtablissementsBase->Supprimer(s2));
  EXPECT_FALSE(EtablissementsBase->EstMultiEtablissement());
  // Neither reference accepts 0.
  EXPECT_THROW(EtablissementBaseEssai(EtablissementsBase, Et_Secondaire, 0),
               EExceptionReferencementInvalide);
  // With no default header, a new row gets header 0 and is refused, even though e2 is a valid
  // establishment.
  Base->Entetes->SetNumeroEnteteParDefaut(0);
  EXPECT_THROW(EtablissementBaseEssai(EtablissementsBase, Et_Secondaire, e2),
               EExceptionReferencementInvalide);
}

TEST_F(EtablissementTest, LesSecretsDeLaSynchronisationSontMasquesDansLesDumps) {
  const uint32_t LEntete = EnteteEssai(Base->Entetes);
  Base->Entetes->SetNumeroEnteteParDefaut(LEntete);
  TypeEtablissementBase r;
  EtablissementsBase->InitialiserArticle(&r);
  r.NumeroEtablissement = EtablissementEssai(Etablissements, u"A", u"");
  r.NumeroRNESconet = u"0750001A";
  // Recognisable bytes: 0xC1 is 193 in decimal, the text searched for in the dump below.
  r.CertificatSynchroSconetChiffre = {0xC1, 0xC2, 0xC3};
  r.MotDePasseSynchroSconet.SetEnClair(u"motdepasse");
  const uint32_t n = EtablissementsBase->CreerArticle(r);
  // The table's dump: every value, neither secret among them.
  const std::vector<uint8_t> LDump =
      TDbgXi::Contenu(EtablissementsBase, EtablissementsBase->RangDeNumero(n), 1);
  // The first 8 bytes are skipped before decoding. The size is unsigned, so without this check a
  // shorter dump would make the subtraction wrap around.
  ASSERT_GT(LDump.size(), 8u);
  const std::vector<UString> LValeurs = TDebugStream::Decoder(LDump.data() + 8, LDump.size() - 8);
  // A control: an ordinary value must be found, otherwise the absence of the secrets would prove
  // nothing.
  EXPECT_NE(std::find(LValeurs.begin(), LValeurs.end(), u"0750001A"), LValeurs.end());
  for (const UString& s : LValeurs) {
    EXPECT_EQ(s.find(u"motdepasse"), UString::npos) << VersUtf8(s);
    // Looks for the first certificate byte written as a decimal number.
    EXPECT_EQ(s.find(u"193"), UString::npos) << VersUtf8(s);
  }
  // The texts of the fields, by name.
  const std::vector<UString> LTextes = EtablissementsBase->GetInfosChamps().StrContenu(&r, true);
  // Finds the text "name:value" and returns what follows the colon. Requiring the colon right
  // after the name keeps a longer field name with the same beginning from matching:
  // "NumeroRNESconet:0750001A" gives "0750001A".
  const auto Texte = [&](UStringView ANom) {
    for (const UString& s : LTextes)
      if (s.starts_with(ANom) && s.size() > ANom.size() && s[ANom.size()] == u':')
        return s.substr(ANom.size() + 1);
    // A field that is not listed gives a visible mark instead of an empty text.
    return UString(u"?");
  };
  EXPECT_EQ(Texte(u"CertificatSynchroSconetChiffre"), TexteValeurMasquee);
  EXPECT_EQ(Texte(u"MotDePasseSynchroSconet"), TexteValeurMasquee);
  EXPECT_EQ(Texte(u"NumeroRNESconet"), u"0750001A");
  // The mark is the field's: other byte arrays are shown.
  EXPECT_FALSE(Base->Autorisations->GetInfosChamps().GetInfoChamp(u"AutKiv")->EstMasque());
}

TEST_F(EtablissementTest, CeQueProtegentLesTablesDeReference) {
  TBaseGrilleEtablissementsEssai* b = Base.get();
  const uint32_t LContratDefaut = [&] {
    TypeContrat r;
    return b->Contrats->CreerArticle(r);
  }();
  // The default contract is protected by this designation, not by its content.
  b->Contrats->SetNumeroContratParDefaut(LContratDefaut);
  const uint32_t LContrat = [&] {
    TypeContrat r;
    r.Code = u"PR";
    return b->Contrats->CreerArticle(r);
  }();
  const uint32_t LGenreVide = LigneOrigineEssai(b->Genres, u"", OCGE_Vide);
  b->Genres->SetNumeroGenreEtablissementVide(LGenreVide);
  const uint32_t LFonctionPre = LigneOrigineEssai(
      b->Fonctions, u"Direction", TypeOrigineCreationFonctionProf::OCFP_Pre_Direction);
  // Only this function is added to the protected ones. The next one also has a predefined origin
  // but is left out, to show that the origin alone protects no function.
  b->Fonctions->AjouterNumeroProtege(LFonctionPre);
  const uint32_t LFonctionPreLibre = LigneOrigineEssai(
      b->Fonctions, u"Documentation", TypeOrigineCreationFonctionProf::OCFP_Pre_Documentation);
  // A number with no row. The tables differ on it: genres, grades and statuses answer that it may
  // be changed and deleted, zones that it may not.
  constexpr uint32_t KAbsent = 999;
  struct TCas {
    const char* Nom;
    // The common base class lets one loop question tables of different kinds.
    TXiClientServeur_* Table;
    uint32_t Numero;
    bool Modifiable;
    bool Supprimable;
  };
  // Some rows are created while this array is being filled, so they all exist before the first
  // check runs. The default contract is the one case where the two answers differ: it can be
  // modified but not deleted.
  const TCas LCas[] = {
      {"contrat par défaut", b->Contrats, LContratDefaut, true, false},
      {"contrat", b->Contrats, LContrat, true, true},
      {"genre vide", b->Genres, LGenreVide, false, false},
      {"genre prédéfini", b->Genres, LigneOrigineEssai(b->Genres, u"Lycée", OCGE_Pre_Lycee), false,
       false},
      {"genre utilisateur", b->Genres, LigneOrigineEssai(b->Genres, u"Erea", OCGE_Utilisateur),
       true, true},
      {"genre absent", b->Genres, KAbsent, true, true},
      {"zone prédéfinie", b->Zones, LigneOrigineEssai(b->Zones, u"Étranger", OCZ_Pre_Etranger),
       false, false},
      {"zone utilisateur", b->Zones, LigneOrigineEssai(b->Zones, u"Nord", OCZ_Utilisateur), true,
       true},
      {"zone absente", b->Zones, KAbsent, false, false},
      {"fonction protégée", b->Fonctions, LFonctionPre, false, false},
      {"fonction prédéfinie non protégée", b->Fonctions, LFonctionPreLibre, true, true},
      {"fonction utilisateur", b->Fonctions,
       LigneOrigineEssai(b->Fonctions, u"Cantine",
                         TypeOrigineCreationFonctionProf::OCFP_Utilisateur),
       true, true},
      {"grade prédéfini", b->Grades, LigneOrigineEssai(b->Grades, u"Agrégé", OCG_Pre_AGREGE), false,
       false},
      {"grade utilisateur", b->Grades, LigneOrigineEssai(b->Grades, u"Vacataire", OCG_Utilisateur),
       true, true},
      {"grade absent", b->Grades, KAbsent, true, true},
      {"statut prédéfini", b->Statuts,
       LigneOrigineEssai(b->Statuts, u"Définitif", OCST_Pre_Definitif), false, false},
      {"statut utilisateur", b->Statuts,
       LigneOrigineEssai(b->Statuts, u"Stagiaire", OCST_Utilisateur), true, true},
      {"statut absent", b->Statuts, KAbsent, true, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(c.Table->PeutModifier(c.Numero), c.Modifiable);
    EXPECT_EQ(c.Table->PeutSupprimer(c.Numero), c.Supprimable);
  }
  // The empty genre counts as predefined, while a grade that does not exist does not.
  EXPECT_TRUE(b->Genres->EstPredefini(LGenreVide));
  EXPECT_FALSE(b->Grades->EstPredefini(KAbsent));
  // An empty code does find a row here: the default contract was created without a code.
  EXPECT_EQ(b->Contrats->GetNumeroParCode(u""), LContratDefaut);
  EXPECT_EQ(b->Contrats->GetNumeroParCode(u"PR"), LContrat);
  // A second row of a predefined origin, or of a label, is refused.
  EXPECT_THROW(LigneOrigineEssai(b->Zones, u"Ailleurs", OCZ_Pre_Etranger),
               EExceptionCreationImpossible);
  // The origin is the users', which may repeat, so the label already taken causes this refusal.
  EXPECT_THROW(LigneOrigineEssai(b->Grades, u"Agrégé", OCG_Utilisateur),
               EExceptionCreationImpossible);
  // A user's row gets origin 0 by default.
  TypeZone z;
  b->Zones->InitialiserArticle(&z);
  EXPECT_EQ(z.OrigineCreation, OCZ_Utilisateur);
  // After Vider the contracts protect no row until one is designated again.
  b->Contrats->Vider();
  TypeContrat r;
  const uint32_t LNouveau = b->Contrats->CreerArticle(r);
  // Emptying the table also cleared the designation, and creating a contract does not restore it.
  EXPECT_EQ(b->Contrats->NumeroContratParDefaut(), 0u);
  EXPECT_TRUE(b->Contrats->PeutSupprimer(LNouveau));
}

TEST_F(EtablissementTest, UneFonctionProtegeeDansUneTransactionAnnuleeRedevientSupprimable) {
  TXiFonctionProf* f = Base->Fonctions;
  // Created before the transaction, so the rollback undoes the protection and keeps the row, which
  // is then really deleted.
  const uint32_t n =
      LigneOrigineEssai(f, u"Enseignement", TypeOrigineCreationFonctionProf::OCFP_Pre_Enseignement);
  f->DebutTransaction();
  f->AjouterNumeroProtege(n);
  EXPECT_FALSE(f->PeutSupprimer(n));
  f->Rollback();
  EXPECT_TRUE(f->PeutSupprimer(n));
  EXPECT_TRUE(f->Supprimer(n));
}

TEST_F(EtablissementTest, LesStatutsPredefinisViennentEnTete) {
  TXiStatut* s = Base->Statuts;
  const uint32_t a = LigneOrigineEssai(s, u"Contractuel", OCST_Utilisateur);
  const uint32_t p = LigneOrigineEssai(s, u"Provisoire", OCST_Pre_Provisoire);
  const uint32_t b = LigneOrigineEssai(s, u"Auxiliaire", OCST_Utilisateur);
  const uint32_t d = LigneOrigineEssai(s, u"Titulaire", OCST_Pre_Definitif);
  // Origin ranks before label: d precedes p although Provisoire sorts before Titulaire. Within the
  // users' origin the label decides, so Auxiliaire precedes Contractuel whatever the order of
  // creation.
  EXPECT_EQ(s->IndexOrigineLibelle()->ListeNumeros(), (std::vector<uint32_t>{d, p, b, a}));
  TypeStatut r;
  s->LireExistant(a, r);
  // Gives one user's row a different status, so that the second index has something to sort on
  // within the same origin.
  r.Statut = STP_Aucun;
  s->Modifier(a, r);
  EXPECT_EQ(s->IndexOrigineStatut()->ListeNumeros(), (std::vector<uint32_t>{d, p, b, a}));
  EXPECT_EQ(s->GetNumeroStatutDefinitif(), d);
  EXPECT_EQ(s->GetNumeroStd(OCST_Pre_Provisoire), p);
  // Two rows carry the users' origin, and the lookup gives 0 rather than choosing one of them.
  EXPECT_EQ(s->GetNumeroStd(OCST_Utilisateur), 0u);
  TypeStatut n;
  s->InitialiserArticle(&n);
  EXPECT_EQ(n.Statut, STP_Definitif);
  EXPECT_EQ(n.OrigineCreation, OCST_Utilisateur);
}

}  // namespace table_sco_etablissement_test

}  // namespace tessaron
